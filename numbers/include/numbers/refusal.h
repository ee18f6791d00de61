// Why something is refused: what setting up a batch run, computing a line,
// shifting a datum and opening the exact geodesic give back in place of
// throwing. A Result is a value or the refusal that stands for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace numbers {

// Marks a fixed reason of a layer that has no language of its own, so that
// the message catalogue holds it and a program can show it translated.
constexpr const char* translatable(const char* text) { return text; }

// A reason, or none. A fixed text (a literal, which lasts the whole run) is
// kept as its pointer, so that computing a line copies no text; nullptr and
// the empty text stand for none.
class Refusal {
 public:
  Refusal() = default;
  Refusal(const char* fixed) : fixed_(fixed != nullptr && *fixed != '\0' ? fixed : nullptr) {}
  Refusal(std::string made) : made_(std::move(made)) {}

  explicit operator bool() const { return fixed_ != nullptr || !made_.empty(); }
  std::string_view reason() const {
    return fixed_ != nullptr ? std::string_view(fixed_) : std::string_view(made_);
  }

 private:
  const char* fixed_ = nullptr;
  std::string made_;
};

template <class T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Refusal refusal) : refusal_(std::move(refusal)) {}
  Result(const char* reason) : refusal_(reason) {}
  Result(std::string reason) : refusal_(std::move(reason)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  // Why there is no value: a Result made from no reason still has none.
  const Refusal& refusal() const { return refusal_; }

 private:
  std::optional<T> value_;
  Refusal refusal_;
};

}  // namespace numbers
