#include "geodesy/datum_shift.h"

#include <dlfcn.h>
#include <proj.h>
#include <proj_experimental.h>
#include <sys/mman.h>

#include <cmath>
#include <mutex>
#include <new>

#include "numbers/arith.h"
#include "numbers/foreign_arithmetic.h"

namespace geodesy {
namespace {

// PROJ's functions, looked up in its library when first needed.
struct Proj {
  decltype(&proj_context_create) contextCreate = nullptr;
  decltype(&proj_context_destroy) contextDestroy = nullptr;
  decltype(&proj_log_func) logFunction = nullptr;
  decltype(&proj_create) create = nullptr;
  decltype(&proj_crs_promote_to_3D) to3D = nullptr;
  decltype(&proj_create_crs_to_crs_from_pj) crsToCrs = nullptr;
  decltype(&proj_destroy) destroy = nullptr;
  decltype(&proj_clone) clone = nullptr;
  decltype(&proj_trans) trans = nullptr;
  decltype(&proj_context_errno) contextErrno = nullptr;
  decltype(&proj_context_errno_string) errnoString = nullptr;
  std::string trouble;  // why it could not be loaded
};

template <class F>
bool find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

Proj load() {
  Proj p;
  void* library = dlopen(GEOSUITE_PROJ_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    p.trouble = std::string("PROJ's library cannot be loaded (Debian package ") +
                GEOSUITE_PROJ_PACKAGE + "): " + dlerror();
    return p;
  }
  if (!find(library, "proj_context_create", p.contextCreate) ||
      !find(library, "proj_context_destroy", p.contextDestroy) ||
      !find(library, "proj_log_func", p.logFunction) ||
      !find(library, "proj_create", p.create) ||
      !find(library, "proj_crs_promote_to_3D", p.to3D) ||
      !find(library, "proj_create_crs_to_crs_from_pj", p.crsToCrs) ||
      !find(library, "proj_destroy", p.destroy) || !find(library, "proj_clone", p.clone) ||
      !find(library, "proj_trans", p.trans) ||
      !find(library, "proj_context_errno", p.contextErrno) ||
      !find(library, "proj_context_errno_string", p.errnoString))
    p.trouble = std::string("PROJ's library ") + GEOSUITE_PROJ_LIBRARY + " lacks " + dlerror();
  return p;
}

// Loaded once per process, whichever thread asks first.
const Proj& proj() {
  static const Proj loaded = load();
  return loaded;
}

// PROJ's database queries (SQLite's) do not survive memory that runs out in
// their middle: a shift is made only while this much more address space
// could be had, some three times what making one takes.
constexpr std::size_t kRoomForDatabase = std::size_t{32} << 20;

bool roomForDatabase() {
  void* room = mmap(nullptr, kRoomForDatabase, PROT_NONE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) return false;
  munmap(room, kRoomForDatabase);
  return true;
}

}  // namespace

struct DatumShift::Steps {
  PJ_CONTEXT* context = nullptr;
  PJ* step[2] = {nullptr, nullptr};  // applied in this order, the second may be none
  int count = 0;
  const char* notShifted = numbers::translatable("PROJ cannot shift this point to the other datum");
  std::string said;  // what PROJ said first, kept for our message instead of its stderr

  static void hear(void* steps, int, const char* message) {
    std::string& said = static_cast<Steps*>(steps)->said;
    if (said.empty() && message != nullptr) said = message;
  }

  // The operation from `from` to `to`, or why not. It takes the datums' own
  // axis order, latitude first: PROJ's reordering for longitude first
  // (proj_normalize_for_visualization) dereferences an object it could not
  // make when memory runs out, and only swaps the two.
  //
  // The datums are taken with a height: the operation then leaves out the
  // steps that keep a flat point's height aside and put it back, an eighth
  // of a shift, and gives the same latitude and longitude.
  numbers::Refusal add(Datum from, Datum to) {
    const Proj& p = proj();
    said.clear();
    PJ* flat[2] = {p.create(context, datumName(from).crs), p.create(context, datumName(to).crs)};
    PJ* withHeight[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i)
      if (flat[i] != nullptr) withHeight[i] = p.to3D(context, nullptr, flat[i]);
    const char* const options[] = {"ALLOW_BALLPARK=NO", nullptr};
    PJ* operation = withHeight[0] != nullptr && withHeight[1] != nullptr
                        ? p.crsToCrs(context, withHeight[0], withHeight[1], nullptr, options)
                        : nullptr;
    for (PJ* made : {flat[0], flat[1], withHeight[0], withHeight[1]})
      if (made != nullptr) p.destroy(made);
    if (operation == nullptr && said.find("proj.db") != std::string::npos)
      return "PROJ's database proj.db cannot be found: install the Debian package proj-data "
             "(or set PROJ_DATA to the folder that holds proj.db)";
    if (operation == nullptr) {
      const int error = p.contextErrno(context);
      return std::string("PROJ cannot shift from ") + datumName(from).shown + " to " +
             datumName(to).shown + ": " +
             (!said.empty() ? said : error != 0 ? p.errnoString(context, error) : "no operation");
    }
    step[count++] = operation;
    return {};
  }
};

// PROJ's library and a context of this object's own, or why either cannot
// be had.
numbers::Refusal DatumShift::startContext() {
  const Proj& p = proj();
  if (!p.trouble.empty()) return p.trouble;
  steps_ = std::make_unique<Steps>();
  steps_->context = p.contextCreate();
  if (steps_->context == nullptr) return "PROJ cannot make a context";
  p.logFunction(steps_->context, steps_.get(), Steps::hear);
  return {};
}

// PROJ is C++ behind its C functions: memory it cannot have comes through
// them as std::bad_alloc, which ends only the making of the shift.
constexpr const char* kNoMemory = "PROJ cannot have the memory it needs for the shift";

numbers::Result<std::unique_ptr<DatumShift>> DatumShift::make(Datum from, Datum to) {
  const numbers::ForeignArithmetic aside;
  if (!roomForDatabase()) return kNoMemory;
  try {
    std::unique_ptr<DatumShift> made(new DatumShift());
    numbers::Refusal why = made->startContext();
    if (!why && from != to) {
      if (from == Datum::wgs84 || to == Datum::wgs84) {
        why = made->steps_->add(from, to);
      } else {
        why = made->steps_->add(from, Datum::wgs84);
        if (!why) why = made->steps_->add(Datum::wgs84, to);
      }
    }
    if (why) return why;
    return made;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

// Degrees latitude first in and out, as the other shifts take them; the
// grid's own direction, from its source datum, is the way back.
std::string gridPipeline(const std::string& file) {
  return "+proj=pipeline +step +proj=axisswap +order=2,1 "
         "+step +proj=unitconvert +xy_in=deg +xy_out=rad "
         "+step +inv +proj=hgridshift +grids=" + file +
         " +step +proj=unitconvert +xy_in=rad +xy_out=deg +step +proj=axisswap +order=2,1";
}

numbers::Result<std::unique_ptr<DatumShift>> DatumShift::fromGridFile(const std::string& file) {
  const numbers::ForeignArithmetic aside;
  if (file.empty() || file.find_first_of(" \t\n+") != std::string::npos)
    return "--shift-grid takes a file name without blanks or +: '" + file + "'";
  try {
    std::unique_ptr<DatumShift> made(new DatumShift());
    if (numbers::Refusal why = made->startContext()) return why;
    const Proj& p = proj();
    Steps& steps = *made->steps_;
    PJ* operation = p.create(steps.context, gridPipeline(file).c_str());
    if (operation == nullptr) {
      const int error = p.contextErrno(steps.context);
      return "PROJ cannot read " + file + " as a shift grid: " +
             (!steps.said.empty() ? steps.said : error != 0 ? p.errnoString(steps.context, error) : "no grid");
    }
    steps.step[steps.count++] = operation;
    steps.notShifted = numbers::translatable("the point lies outside the shift grid");
    return made;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

numbers::Result<std::unique_ptr<DatumShift>> DatumShift::copy() const {
  static std::mutex oneAtATime;  // the original's operations are read while copied
  const std::lock_guard lock(oneAtATime);
  const numbers::ForeignArithmetic aside;
  try {
    std::unique_ptr<DatumShift> made(new DatumShift());
    if (numbers::Refusal why = made->startContext()) return why;
    const Proj& p = proj();
    made->steps_->notShifted = steps_->notShifted;
    for (int i = 0; i < steps_->count; ++i) {
      PJ* step = p.clone(made->steps_->context, steps_->step[i]);
      if (step == nullptr) return "PROJ cannot copy its shift for another thread";
      made->steps_->step[made->steps_->count++] = step;
    }
    return made;
  } catch (const std::bad_alloc&) {
    return kNoMemory;
  }
}

DatumShift::~DatumShift() {
  if (!steps_) return;
  const numbers::ForeignArithmetic aside;
  const Proj& p = proj();
  for (int i = 0; i < steps_->count; ++i) p.destroy(steps_->step[i]);
  if (steps_->context != nullptr) p.contextDestroy(steps_->context);
}

numbers::Refusal DatumShift::shift(double& lat, double& lon, bool back) const {
  const numbers::ForeignArithmetic aside;
  const Proj& p = proj();
  PJ_COORD c;
  c.v[0] = lat;
  c.v[1] = lon;
  // No epoch: a shift that moves with time is taken at its own reference
  // epoch (a time of 0 would be the year 0).
  c.v[3] = HUGE_VAL;
  for (int i = 0; i < steps_->count; ++i) {
    PJ* step = steps_->step[back ? steps_->count - 1 - i : i];
    c.v[2] = 0;  // on the ellipsoid: the height a first step gave is left out
    c = p.trans(step, back ? PJ_INV : PJ_FWD, c);
    // PROJ says it could not by HUGE_VAL.
    if (!std::isfinite(c.xy.x) || !std::isfinite(c.xy.y)) return steps_->notShifted;
  }
  lat = c.xy.x;
  lon = c.xy.y;
  return {};
}

}  // namespace geodesy
