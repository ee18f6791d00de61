#include "geodesy/datum_shift.h"

#include <dlfcn.h>
#include <proj.h>

#include <atomic>
#include <cmath>
#include <mutex>

#include "numbers/arith.h"

namespace geodesy {
namespace {

// PROJ's functions, looked up in its library when first needed.
struct Proj {
  decltype(&proj_context_create) contextCreate = nullptr;
  decltype(&proj_context_destroy) contextDestroy = nullptr;
  decltype(&proj_log_func) logFunction = nullptr;
  decltype(&proj_create) create = nullptr;
  decltype(&proj_create_crs_to_crs_from_pj) crsToCrs = nullptr;
  decltype(&proj_normalize_for_visualization) normalize = nullptr;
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
      !find(library, "proj_create_crs_to_crs_from_pj", p.crsToCrs) ||
      !find(library, "proj_normalize_for_visualization", p.normalize) ||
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

std::atomic<unsigned long> shiftsMade{0};

}  // namespace

struct DatumShift::Steps {
  PJ_CONTEXT* context = nullptr;
  PJ* step[2] = {nullptr, nullptr};  // applied in this order, the second may be none
  int count = 0;
  std::string said;  // what PROJ said first, kept for our message instead of its stderr

  static void hear(void* steps, int, const char* message) {
    std::string& said = static_cast<Steps*>(steps)->said;
    if (said.empty() && message != nullptr) said = message;
  }

  // The operation from `from` to `to`, longitude first; why not, or "".
  std::string add(Datum from, Datum to) {
    const Proj& p = proj();
    said.clear();
    PJ* source = p.create(context, datumName(from).crs);
    PJ* target = p.create(context, datumName(to).crs);
    const char* const options[] = {"ALLOW_BALLPARK=NO", nullptr};
    PJ* operation = source != nullptr && target != nullptr
                        ? p.crsToCrs(context, source, target, nullptr, options)
                        : nullptr;
    PJ* ordered = operation != nullptr ? p.normalize(context, operation) : nullptr;
    for (PJ* made : {source, target, operation})
      if (made != nullptr) p.destroy(made);
    if (ordered == nullptr && said.find("proj.db") != std::string::npos)
      return "PROJ's database proj.db cannot be found: install the Debian package proj-data "
             "(or set PROJ_DATA to the folder that holds proj.db)";
    if (ordered == nullptr) {
      const int error = p.contextErrno(context);
      return std::string("PROJ cannot shift from ") + datumName(from).shown + " to " +
             datumName(to).shown + ": " +
             (!said.empty() ? said : error != 0 ? p.errnoString(context, error) : "no operation");
    }
    step[count++] = ordered;
    return {};
  }
};

DatumShift::DatumShift() : identity_(++shiftsMade) {}

// PROJ's library and a context of this object's own; false, with the
// trouble said, when either cannot be had.
bool DatumShift::startContext() {
  const Proj& p = proj();
  if (!p.trouble.empty()) {
    trouble_ = p.trouble;
    return false;
  }
  steps_ = std::make_unique<Steps>();
  steps_->context = p.contextCreate();
  if (steps_->context == nullptr) {
    trouble_ = "PROJ cannot make a context";
    return false;
  }
  p.logFunction(steps_->context, steps_.get(), Steps::hear);
  return true;
}

DatumShift::DatumShift(Datum from, Datum to) : DatumShift() {
  const console::ForeignArithmetic aside;
  if (!startContext() || from == to) return;
  if (from == Datum::wgs84 || to == Datum::wgs84) {
    trouble_ = steps_->add(from, to);
  } else {
    trouble_ = steps_->add(from, Datum::wgs84);
    if (trouble_.empty()) trouble_ = steps_->add(Datum::wgs84, to);
  }
}

std::unique_ptr<DatumShift> DatumShift::copy() const {
  static std::mutex oneAtATime;  // the original's operations are read while copied
  const std::lock_guard lock(oneAtATime);
  const console::ForeignArithmetic aside;
  std::unique_ptr<DatumShift> made(new DatumShift());
  made->trouble_ = trouble_;
  if (!trouble_.empty() || !made->startContext()) return made;
  const Proj& p = proj();
  for (int i = 0; i < steps_->count; ++i) {
    PJ* step = p.clone(made->steps_->context, steps_->step[i]);
    if (step == nullptr) {
      made->trouble_ = "PROJ cannot copy its shift for another thread";
      return made;
    }
    made->steps_->step[made->steps_->count++] = step;
  }
  return made;
}

DatumShift::~DatumShift() {
  if (!steps_) return;
  const console::ForeignArithmetic aside;
  const Proj& p = proj();
  for (int i = 0; i < steps_->count; ++i) p.destroy(steps_->step[i]);
  if (steps_->context != nullptr) p.contextDestroy(steps_->context);
}

bool DatumShift::shift(double& lat, double& lon, bool back) const {
  if (!trouble_.empty()) return false;
  const console::ForeignArithmetic aside;
  const Proj& p = proj();
  PJ_COORD c;
  c.v[0] = lon;
  c.v[1] = lat;
  c.v[2] = 0;
  // No epoch: a shift that moves with time is taken at its own reference
  // epoch (a time of 0 would be the year 0).
  c.v[3] = HUGE_VAL;
  for (int i = 0; i < steps_->count; ++i) {
    PJ* step = steps_->step[back ? steps_->count - 1 - i : i];
    c = p.trans(step, back ? PJ_INV : PJ_FWD, c);
    // PROJ says it could not by HUGE_VAL.
    if (!std::isfinite(c.xy.x) || !std::isfinite(c.xy.y)) return false;
  }
  lon = c.xy.x;
  lat = c.xy.y;
  return true;
}

}  // namespace geodesy
