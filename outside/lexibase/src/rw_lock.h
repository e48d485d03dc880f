// The library lock: a reader-writer lock whose shared side costs one atomic
// operation to enter and one to leave.
//
// state_ counts the readers inside; its high bit says a writer holds the
// lock or waits for the readers to leave. Writers take turns on a mutex,
// set the bit, which keeps new readers out (so a stream of readers cannot
// starve a writer), and wait until the count falls to zero; the last reader
// out wakes them. Waiting uses the futex-based waits of std::atomic.
// Meets the Lockable and SharedLockable requirements of std::unique_lock
// and std::shared_lock; not recursive.
//
// A reader's entry and a writer's announcement are sequentially consistent
// (free on x86, where every locked instruction is a full barrier), so that a
// reader that enters and then checks a flag a writer cleared before
// announcing itself either sees the flag cleared or is waited for (the
// library's handle table relies on it).
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace lexibase {

class RwLock {
 public:
  void lock_shared() noexcept {
    uint32_t s = state_.load(std::memory_order_relaxed);
    for (;;) {
      if ((s & kWriter) == 0) {
        if (state_.compare_exchange_weak(s, s + 1, std::memory_order_seq_cst,
                                         std::memory_order_relaxed)) {
          return;
        }
      } else {
        state_.wait(s, std::memory_order_relaxed);
        s = state_.load(std::memory_order_relaxed);
      }
    }
  }

  // Enters as a reader unless a writer holds or awaits the lock.
  bool try_lock_shared() noexcept {
    uint32_t s = state_.load(std::memory_order_relaxed);
    while ((s & kWriter) == 0) {
      if (state_.compare_exchange_weak(s, s + 1, std::memory_order_seq_cst,
                                       std::memory_order_relaxed)) {
        return true;
      }
    }
    return false;
  }

  void unlock_shared() noexcept {
    const uint32_t before = state_.fetch_sub(1, std::memory_order_release);
    if (before == (kWriter | 1)) state_.notify_all();  // the last reader lets the writer in
  }

  void lock() {
    writers_.lock();
    uint32_t s = state_.fetch_or(kWriter, std::memory_order_seq_cst) | kWriter;
    while (s != kWriter) {
      state_.wait(s, std::memory_order_acquire);
      s = state_.load(std::memory_order_acquire);
    }
  }

  void unlock() noexcept {
    // No reader is inside or can enter while the bit is set.
    state_.store(0, std::memory_order_release);
    state_.notify_all();
    writers_.unlock();
  }

 private:
  static constexpr uint32_t kWriter = 0x80000000u;

  std::atomic<uint32_t> state_{0};
  std::mutex writers_;
};

}  // namespace lexibase
