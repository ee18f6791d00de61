#include "batch_parallel.h"

#include <sched.h>

namespace console::batch {
namespace {

// A block is handed over at this many lines or bytes of input: large enough
// that a thread spends its time computing (some 0.1 to 1 ms a block), small
// enough that its room (input, results, line table) stays near 64 KiB.
constexpr std::size_t kBlockLines = 512;
constexpr std::size_t kBlockBytes = 24 * 1024;
// In flight: two blocks for each thread (one computed, one waiting) and two
// more. With fewer, one slow block (a thread put aside by the system, lines
// that take the library's slow routes) holds the others up behind it: with
// one for each thread and two more, 15 threads took twice as long.
constexpr std::size_t kBlocksPerThread = 2;

}  // namespace

void Block::clear() {
  text.clear();
  lines.clear();
  refusals.clear();
  out.clear();
  messages.clear();
  refused = false;
}

BlockPool::BlockPool(std::size_t threads, ThreadHook begin, Compute compute)
    : begin_(std::move(begin)), compute_(std::move(compute)),
      limit_(threads * kBlocksPerThread + 2) {
  fillingSlot_ = spare();
  filling_ = &fillingSlot_->block;
  threads_.reserve(threads);
  for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this, i] { work(i); });
}

BlockPool::~BlockPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  workToDo_.notify_all();
  for (std::thread& t : threads_) t.join();
}

bool BlockPool::full() const {
  return filling_->lines.size() >= kBlockLines || filling_->text.size() >= kBlockBytes;
}

std::unique_ptr<BlockPool::Slot> BlockPool::spare() {
  if (spares_.empty()) return std::make_unique<Slot>();
  std::unique_ptr<Slot> slot = std::move(spares_.back());
  spares_.pop_back();
  slot->block.clear();
  slot->done = false;
  return slot;
}

void BlockPool::work(std::size_t worker) {
  if (begin_) begin_(worker);
  for (;;) {
    Slot* slot = nullptr;
    {
      std::unique_lock lock(mutex_);
      workToDo_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
      if (queued_.empty()) break;
      slot = queued_.front();
      queued_.pop_front();
    }
    compute_(slot->block, worker);
    {
      const std::lock_guard lock(mutex_);
      slot->done = true;
    }
    blockDone_.notify_all();
  }
}

void BlockPool::writeOldest(const std::function<void(Block&)>& write) {
  {
    std::unique_lock lock(mutex_);
    blockDone_.wait(lock, [this] { return flight_.front()->done; });
  }
  std::unique_ptr<Slot> slot = std::move(flight_.front());
  flight_.pop_front();
  write(slot->block);
  spares_.push_back(std::move(slot));
}

void BlockPool::submit(const std::function<void(Block&)>& write) {
  if (!filling_->lines.empty()) {
    Slot* slot = fillingSlot_.get();
    {
      const std::lock_guard lock(mutex_);
      flight_.push_back(std::move(fillingSlot_));
      queued_.push_back(slot);
    }
    workToDo_.notify_one();
    fillingSlot_ = spare();
    filling_ = &fillingSlot_->block;
  }
  for (;;) {
    bool ready;
    {
      const std::lock_guard lock(mutex_);
      ready = !flight_.empty() && (flight_.front()->done || flight_.size() >= limit_);
    }
    if (!ready) return;
    writeOldest(write);
  }
}

void BlockPool::drain(const std::function<void(Block&)>& write) {
  submit(write);
  while (!flight_.empty()) writeOldest(write);
}

std::size_t availableProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
    return static_cast<std::size_t>(CPU_COUNT(&set));
  const unsigned n = std::thread::hardware_concurrency();
  return n > 0 ? n : 1;
}

}  // namespace console::batch
