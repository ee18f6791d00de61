// The option names of a table's rows, for an option that names one of them.
#pragma once

#include <array>
#include <cstddef>

namespace geodesy {

// The `name` of each row, in the rows' order.
template <class Row, std::size_t N>
constexpr std::array<const char*, N> namesOf(const Row (&rows)[N]) {
  std::array<const char*, N> names{};
  for (std::size_t i = 0; i < N; ++i) names[i] = rows[i].name;
  return names;
}

}  // namespace geodesy
