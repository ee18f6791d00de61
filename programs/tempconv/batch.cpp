#include "batch.h"

#include "numbers/arith.h"
#include "tempconv_help.h"
#include "geodesy/temperature.h"
#include "options.h"
#include "shown.h"

namespace tempconv {
namespace {

using namespace geodesy::temperature;

using batch::Field;
using batch::Options;
using batch::Results;
using batch::LineSetup;

// As at the prompt, a value beyond the single-precision range is refused.
constexpr Field kFields[] = {{.name = "t", .single = true}};
// A temperature keeps its mask's decimals under -p: single precision holds
// no more than seven digits.
constexpr auto kColumns = batch::columnsNamed(kScaleNames);

numbers::Refusal compute(Scale from, std::span<const double> in, Results& out) {
  // Read as a double and kept in single precision, as the entry screen does.
  const Temperatures t = convert(from, numbers::storeFloat(in[0]));
  for (const float value : t) out.addSingle(value, shown::kTemperature);
  return nullptr;
}

numbers::Refusal configure(const Options& given, LineSetup& setup) {
  const Scale from = static_cast<Scale>(given.choice('u').value_or(0));
  setup = {kFields, [from](std::span<const double> in, Results& out) { return compute(from, in, out); },
           {kColumns}};
  return {};
}

}  // namespace

const batch::Program batchProgram = {
    kOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace tempconv
