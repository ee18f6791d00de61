#include "batch_parallel.h"

#include <sched.h>

#include <chrono>
#include <new>
#include <system_error>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "language/language.h"

namespace batch {

using language::fill;
using language::tr;
using numbers::Result;

namespace {

// A block is handed over at this many lines, or once its input and
// expected results fill this room: large enough that a thread spends its
// time computing (some 0.1 to 0.5 ms a block), small enough that the blocks
// in flight stay well under a megabyte even when each line's results are
// ten times its input (-v --full).
constexpr std::size_t kBlockLines = 512;
constexpr std::size_t kBlockRoom = 16 * 1024;
// In flight: two blocks for each job (one computed, one waiting) and two
// more. With fewer, one slow block (lines that take the library's slow
// routes, a thread put aside by the system) holds the others up behind it.
constexpr std::size_t kBlocksPerJob = 2;
// When computing a block is cheap, the reader hands them over some
// microseconds apart, and waking a thread that sleeps costs it more than
// reading a block: a thread that finds nothing to do looks again for this
// long before it sleeps.
constexpr auto kLookAgain = std::chrono::microseconds(50);

void cpuPause() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#endif
}

}  // namespace

void Block::Results::clear() {
  out.clear();
  ends.clear();
  messages.clear();
  refused = false;
  outOfMemory = false;
}

void Block::clear() {
  text.clear();
  lines = 0;
  firstFlags = 0;
  typed = false;
}

void BlockPool::Slot::clear() {
  block.clear();
  for (Block::Results& copy : copies) copy.clear();
  decided.store(0, std::memory_order_relaxed);
}

BlockPool::BlockPool(std::size_t jobs, ThreadHook begin, Compute compute)
    : begin_(std::move(begin)), compute_(std::move(compute)), self_(jobs - 1),
      limit_(jobs * kBlocksPerJob + 2) {
  fillingSlot_ = spare();
  threads_.reserve(self_);
}

Result<std::unique_ptr<BlockPool>> BlockPool::start(std::size_t jobs, ThreadHook begin,
                                                    Compute compute) {
  std::unique_ptr<BlockPool> pool(new BlockPool(jobs, std::move(begin), std::move(compute)));
  try {
    for (std::size_t i = 0; i < pool->self_; ++i)
      pool->threads_.emplace_back([p = pool.get(), i] { p->work(i); });
  } catch (const std::system_error& e) {
    // The threads that did start end with the pool.
    return fill(tr("{1} threads cannot be started: {2}"), {std::to_string(pool->self_), e.what()});
  }
  return pool;
}

BlockPool::~BlockPool() { stop(); }

void BlockPool::stop() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  workToDo_.notify_all();
  for (std::thread& t : threads_)
    if (t.joinable()) t.join();
}

bool BlockPool::full(std::size_t held) const {
  const Block& b = fillingSlot_->block;
  const std::size_t bytes = b.text.size() + held;
  return b.lines >= kBlockLines || bytes + bytes * resultsPerByte_ / 16 >= kBlockRoom;
}

std::unique_ptr<BlockPool::Slot> BlockPool::spare() {
  for (auto it = lingering_.begin(); it != lingering_.end();) {
    if ((*it)->computing.load(std::memory_order_acquire) == 0) {
      spares_.push_back(std::move(*it));
      it = lingering_.erase(it);
    } else {
      ++it;
    }
  }
  if (spares_.empty()) return std::make_unique<Slot>();
  std::unique_ptr<Slot> slot = std::move(spares_.back());
  spares_.pop_back();
  slot->clear();
  return slot;
}

void BlockPool::work(std::size_t worker) {
  if (begin_) begin_(worker);
  for (;;) {
    lookAgain();
    Slot* slot = nullptr;
    bool wake;
    {
      std::unique_lock lock(mutex_);
      ++idle_;
      workToDo_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
      --idle_;
      if (queued_.empty()) break;
      slot = queued_.front();
      queued_.pop_front();
      queuedCount_.store(queued_.size(), std::memory_order_relaxed);
      slot->computing.fetch_add(1, std::memory_order_relaxed);
      wake = !queued_.empty() && idle_ > 0;  // the next thread, rather than the reader
    }
    if (wake) workToDo_.notify_one();
    computeCopy(*slot, 0, worker);
  }
}

void BlockPool::lookAgain() const {
  const auto until = std::chrono::steady_clock::now() + kLookAgain;
  while (queuedCount_.load(std::memory_order_relaxed) == 0) {
    for (int i = 0; i < 64; ++i) cpuPause();
    if (std::chrono::steady_clock::now() >= until) return;
  }
}

// The copy done first is the one written; the other stops where it sees that.
// Memory that runs out while a block is computed ends the run, which the
// writer tells from the block's results: it never ends a thread.
void BlockPool::computeCopy(Slot& slot, int copy, std::size_t worker) {
  try {
    compute_(slot.block, slot.copies[copy], worker, slot.decided);
  } catch (const std::bad_alloc&) {
    slot.copies[copy].outOfMemory = true;
  }
  int neither = 0;
  slot.decided.compare_exchange_strong(neither, copy + 1);
  slot.computing.fetch_sub(1, std::memory_order_release);
}

void BlockPool::handOver() {
  if (fillingSlot_->block.lines == 0) return;
  Slot* slot = fillingSlot_.get();
  bool wake;
  {
    const std::lock_guard lock(mutex_);
    flight_.push_back(std::move(fillingSlot_));
    queued_.push_back(slot);
    queuedCount_.store(queued_.size(), std::memory_order_relaxed);
    // Waking a thread costs the reader a system call that takes longer
    // than reading a block: it wakes one only when every thread sleeps, or
    // when more blocks wait than the busy ones will soon take. A thread
    // that takes a block with more behind it wakes the next.
    wake = idle_ > 0 && (idle_ == threads_.size() || queued_.size() > threads_.size() - idle_);
  }
  if (wake) workToDo_.notify_one();
  fillingSlot_ = spare();
}

void BlockPool::writeDone(const Write& write) {
  while (!flight_.empty()) {
    Slot& slot = *flight_.front();
    const int decided = slot.decided.load(std::memory_order_acquire);
    if (decided == 0) return;
    const Block::Results& results = slot.copies[decided - 1];
    write(results);
    if (!slot.block.text.empty()) resultsPerByte_ = results.out.size() * 16 / slot.block.text.size();
    auto& room = slot.computing.load(std::memory_order_acquire) == 0 ? spares_ : lingering_;
    room.push_back(std::move(flight_.front()));
    flight_.pop_front();
  }
}

// Blocks waiting are computed in their order; when none waits, the oldest
// is being computed by a thread, and is computed here again.
void BlockPool::help() {
  Slot* slot = nullptr;
  int copy = 0;
  {
    const std::lock_guard lock(mutex_);
    if (!queued_.empty()) {
      slot = queued_.front();
      queued_.pop_front();
      queuedCount_.store(queued_.size(), std::memory_order_relaxed);
    } else {
      slot = flight_.front().get();
      copy = 1;
    }
    slot->computing.fetch_add(1, std::memory_order_relaxed);
  }
  computeCopy(*slot, copy, self_);
}

void BlockPool::submit(const Write& write) {
  handOver();
  for (;;) {
    writeDone(write);
    if (flight_.size() < limit_) return;
    help();
  }
}

void BlockPool::drain(const Write& write) {
  handOver();
  for (;;) {
    writeDone(write);
    if (flight_.empty()) return;
    help();
  }
}

std::size_t availableProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
    return static_cast<std::size_t>(CPU_COUNT(&set));
  const unsigned n = std::thread::hardware_concurrency();
  return n > 0 ? n : 1;
}

}  // namespace batch
