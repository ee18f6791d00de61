#include "batch.h"

#include "numbers/arith.h"
#include "tempconv_help.h"
#include "conversions.h"
#include "shown.h"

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
    {'u', Option::choice, "SCALE", kNames},
};
// As at the prompt, a value beyond the single-precision range is refused.
constexpr Field kFields[] = {{.name = "t", .single = true}};

std::string configure(const Options& given, std::span<const Field>& fields) {
  fields = kFields;
  from = static_cast<Scale>(given.choice('u').value_or(0));
  return {};
}

const char* compute(std::span<const double> in, Results& out) {
  // Read as a double and kept in single precision, as the entry screen does.
  const Temperatures t = convert(from, console::storeFloat(in[0]));
  for (const float value : t) out.addSingle(value, shown::kTemperature);
  return nullptr;
}

Columns columns() { return {kNames}; }

}  // namespace

const console::batch::Program batchProgram = {
    kOptions,
    configure,
    compute,
    help::kBatchUsage,
    columns,
};

}  // namespace tempconv
