// Writing to a file descriptor: the one place the console library's output
// (the terminal's frames, the screen of script use, batch lines) is written.
#pragma once

#include <string_view>

namespace io {

// Writes all of `data` to `fd`, through partial writes, interruptions and a
// descriptor that is not ready; false, with errno set, when the file cannot
// take it (full, closed, its reader gone, the terminal hung up).
bool writeAll(int fd, std::string_view data);

}  // namespace io
