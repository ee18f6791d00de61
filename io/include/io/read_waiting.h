// Reading from a file descriptor that may have been left non-blocking by
// whoever started the program (a shell, a parent sharing its standard input):
// no input yet is then a wait, not an error.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace io {

// Reads up to `size` bytes into `buffer`, waiting until some come, through
// interrupting signals. Returns read()'s count: at least 1, 0 at the end of
// the input, or -1 with errno set on an error (never EINTR or EAGAIN).
ssize_t readWaiting(int fd, char* buffer, std::size_t size);

}  // namespace io
