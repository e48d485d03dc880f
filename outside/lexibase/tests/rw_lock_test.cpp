// The library lock under contention: readers never see a half-done change,
// and a writer gets in while readers keep coming.
#include "rw_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <shared_mutex>
#include <thread>
#include <vector>

namespace {

TEST(RwLock, ReadersSeeOnlyWholeChangesAndWritersAreNotStarved) {
  lexibase::RwLock lock;
  long a = 0, b = 0;  // a writer changes both; readers must see them equal
  std::atomic<bool> stop{false};
  std::atomic<long> torn{0}, reads{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 4; ++t) {
    readers.emplace_back([&] {
      while (!stop.load()) {
        std::shared_lock guard(lock);
        if (a != b) ++torn;
        ++reads;
      }
    });
  }
  std::vector<std::thread> writers;
  for (int t = 0; t < 2; ++t) {
    writers.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        std::unique_lock guard(lock);
        ++a;
        ++b;
      }
    });
  }
  for (auto& w : writers) w.join();
  stop = true;
  for (auto& r : readers) r.join();
  EXPECT_EQ(a, 40000);
  EXPECT_EQ(b, 40000);
  EXPECT_EQ(torn.load(), 0);
  EXPECT_GT(reads.load(), 0);
}

}  // namespace
