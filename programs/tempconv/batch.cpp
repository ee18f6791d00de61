#include "batch.h"

#include "console/arith.h"
#include "conversions.h"

namespace tempconv {
namespace {

using console::batch::Columns;
using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::Results;

constexpr const char* kNames[kScales] = {"C", "Re", "K", "Ra", "F"};
Scale from = Scale::celsius;

constexpr Option kOptions[] = {
    {'u', Option::choice, "SCALE", "the scale of the values: C, Re, K, Ra or F; required", kNames},
};
// As at the prompt, a value beyond the single-precision range is refused.
constexpr Field kFields[] = {{.name = "t", .single = true}};

Columns columns() { return {kNames}; }

std::string configure(const Options& given, std::span<const Field>& fields) {
  fields = kFields;
  from = static_cast<Scale>(given.choice('u').value_or(0));
  return {};
}

const char* compute(std::span<const double> in, Results& out) {
  // Read as a double and kept in single precision, as the entry screen does.
  const Temperatures t = convert(from, console::storeFloat(in[0]));
  for (const float value : t) out.addSingle(value, "#####.###");
  return nullptr;
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    compute,
    "  t               the temperature in the scale of -u\n",
    "  C Re K Ra F     the temperature in the five scales, three decimals (the\n"
    "                  value given as single precision keeps it, as on the screens)\n",
    "  $ echo 100 | tempconv -b -u C\n"
    "  100.000 80.000 373.150 671.670 212.000\n",
    columns,
};

}  // namespace tempconv
