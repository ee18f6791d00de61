// The in-memory back-end: keys come from a script of bytes, decoded as a
// terminal's, and the screen stays in memory. Used by the tests and when a
// program reads its keys from a pipe or a file.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "screen/backend.h"
#include "screen/keys.h"

namespace script {

// Where the script's bytes come from.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Appends the next bytes to `bytes`, waiting for them if need be; false
  // (nothing appended) when the input has ended.
  virtual bool read(std::string& bytes) = 0;
};

// All the bytes at once, from memory.
class StringKeySource : public KeySource {
 public:
  explicit StringKeySource(std::string_view bytes) : bytes_(bytes) {}
  bool read(std::string& bytes) override;

 private:
  std::string bytes_;
  bool done_ = false;
};

// The bytes of a file descriptor (standard input), read as they arrive.
class FdKeySource : public KeySource {
 public:
  explicit FdKeySource(int fd) : fd_(fd) {}
  bool read(std::string& bytes) override;

 private:
  int fd_;
};

class ScriptBackend : public console::Backend {
 public:
  // With `keepFrames`, a copy of the screen is kept each time a key is taken.
  explicit ScriptBackend(KeySource& source, bool keepFrames = false)
      : source_(source), keepFrames_(keepFrames) {}

  // Both give the next key of the script at once: a script has no pauses.
  // The break key (code 3) sets the break flag and the suspend key (code 26)
  // is dropped; when the script has ended, ProgramExit{kExitNoInput}.
  numbers::Text pollKey() override { return nextKey(); }
  numbers::Text waitKey() override { return nextKey(); }
  void show(const console::Screen& screen, bool cursorVisible, bool now) override;
  void bell() override { ++bells_; }
  void finish(const console::Screen& screen, int status) override;

  const console::Screen& screen() const { return screen_; }  // as of finish()
  bool cursorVisible() const { return cursorVisible_; }  // as of finish()
  int bells() const { return bells_; }
  int status() const { return status_; }
  std::vector<console::Screen>& frames() { return frames_; }

 private:
  numbers::Text nextKey();
  bool fill();  // decodes more keys; false when the script has ended

  KeySource& source_;
  bool keepFrames_;
  console::KeyDecoder decoder_{console::KeyOrigin::script};  // Esc is always Esc
  std::deque<numbers::Text> keys_;
  bool ended_ = false;
  const console::Screen* shown_ = nullptr;  // the model, valid while the program runs
  console::Screen screen_;
  bool cursorVisible_ = false;
  int bells_ = 0;
  int status_ = numbers::kExitNormal;
  std::vector<console::Screen> frames_;
};

}  // namespace script
