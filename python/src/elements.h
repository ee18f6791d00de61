// One computation over every element of a call's arrays, on the threads the
// call asks for, without Python's lock: each element computed and refused as
// the batch driver computes and refuses a line.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cfenv>
#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "numbers/arith.h"
#include "numbers/refusal.h"

namespace geosuite_python {

namespace py = pybind11;

// An input column: any array-like, as contiguous doubles.
using Array = py::array_t<double, py::array::c_style | py::array::forcecast>;

// The first element refused (-1: none) and why.
struct Refused {
  std::ptrdiff_t index = -1;
  std::string reason;
};

// The columns of one call: its inputs, each as long as the others, and the
// outputs made for them.
class Columns {
 public:
  Columns(const std::vector<Array>& inputs, std::size_t outputs);
  std::size_t size() const { return size_; }
  double in(std::size_t column, std::size_t i) const { return in_[column][i]; }
  double& out(std::size_t column, std::size_t i) const { return out_[column][i]; }
  void blank(std::size_t i) const {
    for (double* column : out_) column[i] = std::numeric_limits<double>::quiet_NaN();
  }
  // The outputs, then the index and reason of the first refusal.
  py::tuple result(const Refused& refused) const;

 private:
  std::size_t size_ = 0;
  std::vector<const double*> in_;
  std::vector<double*> out_;
  std::vector<py::array_t<double>> made_;
};

// The batch driver's words for a fault of the arithmetic.
const char* faultReason(int error);

// An input that is not a finite number, or lies outside [low, high]: the
// reason, or none.
numbers::Refusal fieldRefusal(const char* name, double value,
                              double low = -std::numeric_limits<double>::infinity(),
                              double high = std::numeric_limits<double>::infinity());

// `compute(i)` with the flags tested once at its end; after a fault, again
// with every stored quantity checked, which names the fault.
template <class Compute>
numbers::Refusal computeChecked(Compute& compute, std::size_t i) {
  try {
    numbers::clearFaultFlags();
    numbers::Refusal reason = compute(i);
    numbers::checkFaults();
    return reason;
  } catch (const numbers::ArithmeticFault&) {
    const numbers::UseFaultHandler eachStore({numbers::throwFault, true});
    try {
      numbers::clearFaultFlags();
      numbers::Refusal reason = compute(i);
      numbers::checkFaults();
      return reason;
    } catch (const numbers::ArithmeticFault& f) {
      return faultReason(f.error);
    }
  }
}

// While alive, the floating-point environment a program starts with (round
// to nearest, the x87 unit's full precision), whatever the caller's thread
// had set; the caller's again after.
class ProgramArithmetic {
 public:
  ProgramArithmetic() {
    std::fegetenv(&saved_);
    std::fesetenv(FE_DFL_ENV);
  }
  ~ProgramArithmetic() { std::fesetenv(&saved_); }
  ProgramArithmetic(const ProgramArithmetic&) = delete;
  ProgramArithmetic& operator=(const ProgramArithmetic&) = delete;

 private:
  std::fenv_t saved_;
};

// Elements [begin, end) by `compute`, a refused one blanked with NaN; with
// `stopAtFirst` the run ends at its first refusal.
template <class Compute>
Refused runElements(const Columns& columns, std::size_t begin, std::size_t end, bool stopAtFirst,
                    Compute& compute) {
  const ProgramArithmetic environment;
  const numbers::FaultsAsErrors quiet;
  Refused first;
  for (std::size_t i = begin; i < end; ++i) {
    numbers::Refusal reason = computeChecked(compute, i);
    if (!reason) continue;
    columns.blank(i);
    if (first.index < 0) first = {static_cast<std::ptrdiff_t>(i), std::string(reason.reason())};
    if (stopAtFirst) break;
  }
  return first;
}

// Every element, in `threads` equal runs of consecutive elements, Python's
// lock released. `make()` makes each run's computation before any thread
// starts (a run may need state of its own, such as a PROJ context). The
// first refusal of the lowest run that has one is the first of all.
template <class Make>
Refused forEachElement(const Columns& columns, int threads, bool stopAtFirst, Make make) {
  const py::gil_scoped_release unlocked;
  const std::size_t n = columns.size();
  const std::size_t runs = threads < 1 ? 1 : std::min<std::size_t>(threads, n == 0 ? 1 : n);
  std::vector<decltype(make())> computes;
  for (std::size_t r = 0; r < runs; ++r) computes.push_back(make());
  std::vector<Refused> refused(runs);
  std::vector<std::exception_ptr> failed(runs);
  const auto run = [&](std::size_t r) {
    try {
      refused[r] = runElements(columns, n * r / runs, n * (r + 1) / runs, stopAtFirst, computes[r]);
    } catch (...) {
      failed[r] = std::current_exception();
    }
  };
  std::vector<std::thread> started;
  const auto joinAll = [&started] {
    for (std::thread& t : started) t.join();
  };
  try {
    for (std::size_t r = 1; r < runs; ++r) started.emplace_back(run, r);
  } catch (...) {  // no more threads: the ones started end before the error is raised
    joinAll();
    throw;
  }
  run(0);
  joinAll();
  for (std::size_t r = 0; r < runs; ++r)
    if (failed[r]) std::rethrow_exception(failed[r]);
  for (const Refused& r : refused)
    if (r.index >= 0) return r;
  return {};
}

}  // namespace geosuite_python
