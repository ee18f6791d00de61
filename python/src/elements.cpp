/*
 * Checks and holds the arrays of one call, makes its outputs and words its refusals. Columns takes
 * raw pointers to the data, which the element loops can use without Python's lock; the constructor
 * and result handle Python objects and need it.
 */
#include "elements.h"

#include <stdexcept>

#include "numbers/format.h"

namespace geosuite_python {

// in_ points into the callers' arrays, so these must outlive the object. made_ owns the outputs;
// when it grows only handles move, so the pointers in out_ stay good.
Columns::Columns(const std::vector<Array>& inputs, std::size_t outputs) {
  if (!inputs.empty()) size_ = static_cast<std::size_t>(inputs[0].size());
  for (const Array& a : inputs) {
    if (static_cast<std::size_t>(a.size()) != size_)
      throw std::invalid_argument("the inputs differ in length");
    in_.push_back(a.data());
  }
  for (std::size_t k = 0; k < outputs; ++k) {
    made_.emplace_back(static_cast<py::ssize_t>(size_));
    out_.push_back(made_.back().mutable_data());
  }
}

// With three outputs the tuple has five entries, the index at 3 and the reason at 4.
py::tuple Columns::result(const Refused& refused) const {
  py::tuple t(made_.size() + 2);
  for (std::size_t k = 0; k < made_.size(); ++k) t[k] = made_[k];
  t[made_.size()] = py::int_(refused.index);
  t[made_.size() + 1] = py::str(refused.reason);
  return t;
}

const char* faultReason(int error) {
  switch (error) {
    case numbers::kDivisionByZero:
      return "arithmetic fault: division by zero (error 11)";
    case numbers::kOverflow:
      return "arithmetic fault: overflow (error 6)";
    default:
      return "arithmetic fault: a square root, logarithm or power of an unsuitable value (error 5)";
  }
}

namespace {

std::string shortest(double value) {
  numbers::Text text;
  numbers::appendShortest(text, value);
  return text;
}

}  // namespace

numbers::Refusal fieldRefusal(const char* name, double value, double low, double high) {
  // Tested first, since a NaN would fail the comparisons below and be reported as out of range.
  if (!std::isfinite(value)) return std::string(name) + " is not a finite number";
  if (value >= low && value <= high) [[likely]]
    return {};
  const auto limit = [](double v) { return std::isinf(v) ? std::string("any") : shortest(v); };
  return std::string(name) + " out of range: " + shortest(value) + " (from " + limit(low) + " to " +
         limit(high) + ")";
}

}  // namespace geosuite_python
