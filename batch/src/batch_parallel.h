// Parallel batch: the reader gathers lines in blocks, a few threads compute
// them, and the reader's thread writes each block's results in input order.
// Two blocks for each thread and two more are in flight, their room reused:
// memory stays bounded whatever the input's length.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace console::batch {

struct Block {
  // What else a line is (Line::flags).
  static constexpr unsigned kHeader = 1;         // a file's header (--header)
  static constexpr unsigned kByteOrderMark = 2;  // the first line, after a mark that stays
  struct Line {
    std::uint32_t at, size;   // within `text`, its end after it
    std::uint32_t refusal;    // 1 + its place in `refusals` when the reader refused it, or 0
    std::uint32_t outEnd;     // where its results end in `out`
    unsigned long number;
    std::uint8_t endSize = 1;  // its end: LF, CR LF or CR
    std::uint8_t flags = 0;
  };
  // A message on standard error, written once `out` holds `at` bytes.
  struct Message {
    std::size_t at;
    std::string text;
  };

  // Filled by the reader.
  std::string_view file;
  std::string text;
  std::vector<Line> lines;
  std::vector<std::string> refusals;  // why the reader refused a line
  // Filled by the thread that computes it.
  std::string out;
  std::vector<Message> messages;
  bool refused = false;

  std::string_view line(const Line& l) const { return {text.data() + l.at, l.size}; }
  std::string_view ending(const Line& l) const { return {text.data() + l.at + l.size, l.endSize}; }
  void clear();
};

class BlockPool {
 public:
  // `begin` runs on each thread before its first block; `compute` fills a
  // block's results on thread `worker` (0 to threads - 1).
  using ThreadHook = std::function<void(std::size_t worker)>;
  using Compute = std::function<void(Block&, std::size_t worker)>;
  BlockPool(std::size_t threads, ThreadHook begin, Compute compute);
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  // The block the reader fills; whether it is full enough to hand over.
  Block& filling() { return *filling_; }
  bool full() const;
  // Hands the filling block to the threads (an empty one is kept). Then, as
  // long as the oldest block is done, or while too many are in flight, the
  // oldest block is passed to `write`.
  void submit(const std::function<void(Block&)>& write);
  // Hands over the filling block and writes every block, waiting for each.
  void drain(const std::function<void(Block&)>& write);

 private:
  struct Slot {
    Block block;
    bool done = false;
  };
  void work(std::size_t worker);
  void writeOldest(const std::function<void(Block&)>& write);  // waits for it
  std::unique_ptr<Slot> spare();

  ThreadHook begin_;
  Compute compute_;
  std::size_t limit_;  // blocks in flight
  std::mutex mutex_;
  std::condition_variable workToDo_, blockDone_;
  std::deque<Slot*> queued_;                   // not yet taken by a thread
  std::deque<std::unique_ptr<Slot>> flight_;   // in input order, taken or not
  std::vector<std::unique_ptr<Slot>> spares_;  // written, their room kept
  std::unique_ptr<Slot> fillingSlot_;
  Block* filling_ = nullptr;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The processors this process may run on: what -j 0 asks for.
std::size_t availableProcessors();

}  // namespace console::batch
