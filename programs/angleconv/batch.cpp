#include "batch.h"

#include "angleconv_help.h"

#include "geodesy/angle_units.h"
#include "options.h"
#include "shown.h"

namespace angleconv {
namespace {

using namespace geodesy::angles;

using batch::Column;
using batch::Field;
using batch::Kind;
using batch::Options;
using batch::Results;
using batch::LineSetup;

constexpr Field kSexagesimal[] = {{"degrees"}, {"minutes"}, {"seconds"}};
constexpr Field kHours[] = {{"hours"}, {"minutes"}, {"seconds"}};
constexpr Field kValue[] = {{"value"}};
constexpr Column kShown[] = {
    {"sex_d"},   {"sex_m"},   {"sex_s", Kind::arcSeconds},   {"dec", Kind::degrees},
    {"cent", Kind::gon},      {"rad", Kind::radians},        {"hours_h"},
    {"hours_m"}, {"hours_s", Kind::timeSeconds}, {"mils", Kind::mils}, {"milsconv", Kind::mils}};

void addParts(const Parts& p, const char* secondsMask, Results& out) {
  out.addParts({p.whole, p.minutes, p.seconds}, nullptr, nullptr, secondsMask);
}

numbers::Refusal compute(Unit from, std::span<const double> in, Results& out) {
  const Angle a = from == Unit::sexagesimal ? fromSexagesimal({in[0], in[1], in[2]})
                  : from == Unit::hours     ? fromHours({in[0], in[1], in[2]})
                                            : fromValue(from, in[0]);
  addParts(a.sex, shown::kArcSeconds, out);
  out.add(a.degDec, shown::kValue);
  out.add(a.gon, shown::kValue);
  out.add(a.rad, shown::kValue);
  addParts(a.hms, shown::freeTimeSeconds(from) ? nullptr : shown::kTimeSeconds, out);
  out.add(a.milsExact, shown::kValue);
  out.add(a.milsConv, shown::kValue);
  return nullptr;
}

numbers::Refusal configure(const Options& given, LineSetup& setup) {
  const Unit from = static_cast<Unit>(given.choice('u').value_or(0));
  setup.fields = kValue;
  if (from == Unit::sexagesimal) setup.fields = kSexagesimal;
  if (from == Unit::hours) setup.fields = kHours;
  setup.compute = [from](std::span<const double> in, Results& out) { return compute(from, in, out); };
  setup.columns = {kShown};
  return {};
}

}  // namespace

const batch::Program batchProgram = {
    kOptions,
    configure,
    help::kBatchUsage,
};

}  // namespace angleconv
