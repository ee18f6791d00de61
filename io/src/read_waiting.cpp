#include "io/read_waiting.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace io {

ssize_t readWaiting(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = read(fd, buffer, size);
    if (n >= 0) return n;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd ready{fd, POLLIN, 0};
      poll(&ready, 1, -1);  // readable, at its end, or in error: read tells which
    } else if (errno != EINTR) {
      return -1;
    }
  }
}

}  // namespace io
