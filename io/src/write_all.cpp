#include "io/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace io {

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n > 0) {
      data.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{fd, POLLOUT, 0};
      poll(&p, 1, 100);
    } else if (n == 0 || errno != EINTR) {
      return false;  // the terminal or file is gone or full
    }
  }
  return true;
}

}  // namespace io
