# The list GEOSUITE_PROGRAMS for the C++ side, as two headers of the
# interface library suite_programs:
#   geosuite/programs.h  geosuite::kPrograms, the names in the list's order
#   geosuite/flows.h     geosuite::kFlows, each name with its program's run(),
#                        for code that links every NAME_core
set(names "")
set(declarations "")
set(flows "")
foreach(program IN LISTS GEOSUITE_PROGRAMS)
  string(APPEND names "\n    \"${program}\",")
  string(APPEND declarations "namespace ${program} { void run(); }\n")
  string(APPEND flows "\n    ProgramFlow{\"${program}\", ${program}::run},")
endforeach()
list(LENGTH GEOSUITE_PROGRAMS count)
set(generated ${PROJECT_BINARY_DIR}/generated)
set(written "// Written by CMake from GEOSUITE_PROGRAMS in the top CMakeLists.txt.")

file(CONFIGURE OUTPUT ${generated}/geosuite/programs.h @ONLY CONTENT
"@written@
#pragma once

#include <array>
#include <string_view>

namespace geosuite {

inline constexpr std::array<std::string_view, @count@> kPrograms = {@names@
};

}  // namespace geosuite
")

file(CONFIGURE OUTPUT ${generated}/geosuite/flows.h @ONLY CONTENT
"@written@
#pragma once

#include <array>
#include <string_view>

@declarations@
namespace geosuite {

struct ProgramFlow {
  std::string_view name;
  void (*run)();
};

inline constexpr std::array<ProgramFlow, @count@> kFlows = {@flows@
};

}  // namespace geosuite
")

add_library(suite_programs INTERFACE)
target_include_directories(suite_programs INTERFACE ${generated})
