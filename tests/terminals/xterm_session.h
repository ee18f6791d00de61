// A built program in xterm on a virtual X display (Xvfb) of its own: the
// program draws on xterm, takes its keys from a pseudo-terminal of the test,
// and the window is read back as a screenshot and as xterm's own printout of
// its screen. xterm has 80 x 25 cells of a fixed font without a border and
// the colours of the PC palette (its default background is a colour no cell
// should show).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "xwd.h"

namespace terminals {

class XtermSession {
 public:
  // The programs this needs that are not installed, or empty.
  static std::string missing();
  // The colour the window shows for PC colour `colour` (0-15).
  static std::uint32_t rgb(int colour);

  // Starts the program at `path`; throws std::runtime_error when it cannot.
  explicit XtermSession(const std::string& path);
  ~XtermSession();
  XtermSession(const XtermSession&) = delete;
  XtermSession& operator=(const XtermSession&) = delete;

  void type(std::string_view keys);
  std::optional<Image> screenshot() const;
  // xterm's printout of its screen: rows of text with colour sequences,
  // trailing blanks left out; empty when none came.
  std::string printout();

 private:
  std::string file(const char* name) const;

  std::string dir_, display_, window_;
  pid_t xvfb_ = -1, xterm_ = -1;
  int keys_ = -1, keysSlave_ = -1;
};

}  // namespace terminals
