// Parallel batch: the reader gathers lines in blocks, threads compute them,
// and the reader's thread writes each block's results in input order. The
// reader's thread computes too whenever it would wait, so that N jobs are N
// busy threads; when the oldest block is still being computed and nothing
// else waits, it computes that block again itself, and whichever copy is
// done first is written: a thread the system puts aside does not hold the
// others up. Two blocks for each job and two more are in flight, each cut to
// a fixed room: memory stays bounded whatever the input's length.
#pragma once

#include <atomic>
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

#include "numbers/refusal.h"

namespace batch {

struct Block {
  // What else a file's first line is (firstFlags).
  static constexpr unsigned kHeader = 1;         // a file's header (--header)
  static constexpr unsigned kByteOrderMark = 2;  // after a mark that stays
  static constexpr unsigned kHeaderAgain = 4;    // a later file's header, the first's again
  static constexpr unsigned kOtherHeader = 8;    // a later file's header, another
  // A message on standard error, written once `out` holds `at` bytes.
  struct Message {
    std::size_t at;
    std::string text;
  };
  // What computing the block gives.
  struct Results {
    std::string out;
    std::vector<std::uint32_t> ends;  // where each line's results end in `out`
    std::vector<Message> messages;
    bool refused = false;
    bool outOfMemory = false;  // the block could not be computed for want of it
    void clear();
  };

  // Filled by the reader: its lines as they stand in the input, ends and
  // all (a line too long as its first kMaxLine + 1 bytes and its end), to
  // be read again by the thread that computes them.
  std::string_view file;
  std::string text;
  std::size_t lines = 0;
  unsigned long firstNumber = 0;          // the first line's number in the file
  unsigned firstFlags = 0;                // when it is the file's first
  std::string_view endingBefore = "\n";  // the end of the line before it
  bool typed = false;                     // read from a terminal that edits lines
  void clear();
};

class BlockPool {
 public:
  // `begin` runs on each started thread before its first block. `compute`
  // fills a block's results as job `worker` (0 to jobs - 1: jobs - 1
  // threads are started, and job jobs - 1 is the caller's own thread); it
  // may stop early once `decided` is no longer 0, the other copy being done.
  using ThreadHook = std::function<void(std::size_t worker)>;
  using Compute = std::function<void(const Block&, Block::Results&, std::size_t worker,
                                     const std::atomic<int>& decided)>;
  using Write = std::function<void(const Block::Results&)>;
  // The pool with its threads started, or why they cannot be.
  static numbers::Result<std::unique_ptr<BlockPool>> start(std::size_t jobs, ThreadHook begin,
                                                 Compute compute);
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  // The block the reader fills; whether it is full enough to hand over,
  // with `held` more bytes of its lines still to come.
  Block& filling() { return fillingSlot_->block; }
  bool full(std::size_t held) const;
  // Hands the filling block to the threads (an empty one is kept), passes
  // every done block at the head of the input to `write`, and while too
  // many are in flight computes one itself.
  void submit(const Write& write);
  // Hands over the filling block and writes every block.
  void drain(const Write& write);

 private:
  struct Slot {
    Block block;
    Block::Results copies[2];  // the first computation's, and the reader's second
    std::atomic<int> decided = 0;  // 1 + which copy is written; 0: neither is done
    std::atomic<int> computing = 0;  // threads computing it
    void clear();
  };
  BlockPool(std::size_t jobs, ThreadHook begin, Compute compute);
  void work(std::size_t worker);
  void stop();  // ends and joins the threads
  void handOver();
  void writeDone(const Write& write);  // the done blocks at the head
  void help();                         // computes a queued block, or the oldest again
  void computeCopy(Slot& slot, int copy, std::size_t worker);
  void lookAgain() const;              // a while, for a block to be queued
  std::unique_ptr<Slot> spare();

  ThreadHook begin_;
  Compute compute_;
  std::size_t self_;   // the caller's job number
  std::size_t limit_;  // blocks in flight
  std::mutex mutex_;
  std::condition_variable workToDo_;
  std::deque<Slot*> queued_;                  // not yet taken by a thread
  std::atomic<std::size_t> queuedCount_ = 0;  // queued_.size(), looked at without the lock
  std::size_t idle_ = 0;                      // threads waiting for a block
  std::deque<std::unique_ptr<Slot>> flight_;  // in input order, taken or not
  // Written, their room kept; the lingering ones are still being computed
  // by a thread whose copy came second.
  std::vector<std::unique_ptr<Slot>> spares_, lingering_;
  std::unique_ptr<Slot> fillingSlot_;
  // The results written per byte of input, in sixteenths, of the last block
  // written: what a block's room is reckoned with. Until one is written,
  // eight: a block too small at first costs little, one too large keeps
  // its room to the end.
  std::size_t resultsPerByte_ = 8 * 16;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The processors this process may run on: what -j 0 asks for.
std::size_t availableProcessors();

}  // namespace batch
