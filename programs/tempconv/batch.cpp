#include "batch.h"

#include "numbers/arith.h"
#include "conversions.h"

namespace tempconv {
namespace {

using console::batch::Field;
using console::batch::Option;
using console::batch::Options;
using console::batch::Results;
using console::batch::LineSetup;

constexpr const char* kNames[kScales] = {"C", "Re", "K", "Ra", "F"};

constexpr Option kOptions[] = {
    {'u', Option::choice, "SCALE", "the scale of the values: C, Re, K, Ra or F; required", kNames},
};
// As at the prompt, a value beyond the single-precision range is refused.
constexpr Field kFields[] = {{.name = "t", .single = true}};

const char* compute(Scale from, std::span<const double> in, Results& out) {
  // Read as a double and kept in single precision, as the entry screen does.
  const Temperatures t = convert(from, console::storeFloat(in[0]));
  for (const float value : t) out.add(value, "#####.###");
  return nullptr;
}

std::string configure(const Options& given, LineSetup& setup) {
  const Scale from = static_cast<Scale>(given.choice('u').value_or(0));
  setup = {kFields, [from](std::span<const double> in, Results& out) { return compute(from, in, out); }};
  return {};
}

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    "  t               the temperature in the scale of -u\n",
    "  C Re K Ra F     the temperature in the five scales, three decimals (the\n"
    "                  value given as single precision keeps it, as on the screens)\n",
    "  $ echo 100 | tempconv -b -u C\n"
    "  100.000 80.000 373.150 671.670 212.000\n",
};

}  // namespace tempconv
