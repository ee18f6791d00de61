// The in-memory back-end with its key sources.
#include "script/scriptbackend.h"

#include "io/read_waiting.h"

namespace script {

using console::ProgramExit;
using console::Screen;
using console::kBreakCode;
using console::kSuspendCode;
using console::requestBreak;
using io::readWaiting;
using numbers::Text;
using numbers::kExitNoInput;

bool StringKeySource::read(std::string& bytes) {
  if (done_) return false;
  done_ = true;
  bytes += bytes_;
  return !bytes_.empty();
}

bool FdKeySource::read(std::string& bytes) {
  char buffer[256];
  const ssize_t n = readWaiting(fd_, buffer, sizeof buffer);
  if (n <= 0) return false;
  bytes.append(buffer, static_cast<std::size_t>(n));
  return true;
}

bool ScriptBackend::fill() {
  if (ended_) return false;
  std::vector<Text> decoded;
  std::string bytes;
  if (source_.read(bytes)) {
    decoder_.feed(bytes, decoded);
  } else {
    decoder_.finish(decoded);
    ended_ = true;
  }
  keys_.insert(keys_.end(), decoded.begin(), decoded.end());
  return true;
}

Text ScriptBackend::nextKey() {
  for (;;) {
    while (keys_.empty())
      if (!fill()) throw ProgramExit{kExitNoInput};
    Text key = std::move(keys_.front());
    keys_.pop_front();
    if (key == Text(1, kBreakCode)) {
      requestBreak();
    } else if (key != Text(1, kSuspendCode)) {
      if (keepFrames_ && shown_ != nullptr) frames_.push_back(*shown_);
      return key;
    }
  }
}

void ScriptBackend::show(const Screen& screen, bool cursorVisible, bool) {
  shown_ = &screen;
  cursorVisible_ = cursorVisible;
}

void ScriptBackend::finish(const Screen& screen, int status) {
  screen_ = screen;
  status_ = status;
  // Every end shows the cursor at the print position. When the keys ran out
  // the program did not end by itself: the cursor stays as it was while the
  // program waited, which tells a test whether it was typing a line.
  if (status != kExitNoInput) cursorVisible_ = true;
  shown_ = nullptr;
}

}  // namespace script
