// How long work on one dictionary waits for a large job on another: the
// longest LbFind and LbAdd on a small dictionary while a large one
// (a million entries) is flushed, and the longest LbCreate of a small file
// while the large one is opened from disk.
//
//   lexibase_wait_bench [entries] [folder]
//
// Prints each large job's length and the longest wait seen beside it; a
// wait near the job's length means the small dictionary was stalled.
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "lexibase/lexibase.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

LbHandle CreateAt(const std::string& path) {
  const LbCreateBlock block{path.c_str(), 34, 25, 16, 15000000};
  return LbCreate(&block, 2);
}

// Runs `job` on this thread while another thread repeats `probe`; returns
// the job's length and the longest single probe, in milliseconds.
template <typename Job, typename Probe>
std::pair<double, double> Measure(Job&& job, Probe&& probe) {
  std::atomic<bool> running{true};
  std::atomic<bool> started{false};
  Clock::duration longest{};
  std::thread prober([&] {
    while (running.load()) {
      const auto start = Clock::now();
      probe();
      longest = std::max(longest, Clock::now() - start);
      started = true;
    }
  });
  while (!started.load()) std::this_thread::yield();
  const auto start = Clock::now();
  job();
  const auto length = Clock::now() - start;
  running = false;
  prober.join();
  return {Ms(length), Ms(longest)};
}

}  // namespace

int main(int argc, char** argv) {
  const long n = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
  std::string folder;
  if (argc > 2) {
    folder = argv[2];
  } else {
    folder = (std::filesystem::temp_directory_path() / "lexibase-wait-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return 1;
  }
  const std::string large_path = folder + "/large.dic";
  const LbHandle large = CreateAt(large_path);
  char key[32];
  for (long i = 0; i < n; ++i) {
    std::snprintf(key, sizeof key, "key%09ld", (i * 7919) % n);
    LbAdd(large, key, "some data of a typical entry", 29);
  }
  const LbHandle small = CreateAt(folder + "/small.dic");
  for (int i = 0; i < 1000; ++i) {
    std::snprintf(key, sizeof key, "s%04d", i);
    LbAdd(small, key, "x", 2);
  }
  std::printf("%ld entries in the large dictionary\n", n);

  long probes = 0;
  auto [flush_ms, find_ms] = Measure([&] { LbFlush(large, nullptr); }, [&] {
    std::snprintf(key, sizeof key, "s%04ld", probes++ % 1000);
    LbFind(small, key, nullptr, 0);
  });
  std::printf("flush of the large dictionary %8.1f ms | longest LbFind on another %8.3f ms\n",
              flush_ms, find_ms);

  LbAdd(large, "changed", "again", 6);
  auto [flush2_ms, add_ms] = Measure([&] { LbFlush(large, nullptr); }, [&] {
    std::snprintf(key, sizeof key, "a%06ld", probes++);
    LbAdd(small, key, "y", 2);
  });
  std::printf("flush of the large dictionary %8.1f ms | longest LbAdd on another  %8.3f ms\n",
              flush2_ms, add_ms);
  LbClose(large);

  int created = 0;
  auto [open_ms, create_ms] = Measure([&] { LbClose(LbOpen(large_path.c_str(), 2, 0)); }, [&] {
    const LbHandle h = CreateAt(folder + "/new" + std::to_string(created++ % 8) + ".dic");
    LbClose(h);
  });
  std::printf("open of the large dictionary  %8.1f ms | longest LbCreate beside it %6.3f ms\n",
              open_ms, create_ms);
  LbClose(small);
  if (argc <= 2) std::filesystem::remove_all(folder);
  return 0;
}
