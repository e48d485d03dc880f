// Lexibase speed and size on a dictionary of a million entries, with LMDB
// run on the same keys in the same program for comparison.
//
//   lexibase_bench [entries] [folder]
//
// Keys of 4-20 bytes and data of 10-60 bytes, added in random order; then
// the file is opened, looked up at random, walked in order and read by
// position. Prints each rate, the file sizes and Lexibase over LMDB.
// Opening is timed in a fresh process (this program run again with
// "--open-once lexibase|lmdb <path>", five times, the best kept), so that
// nothing of the first open is still mapped or allocated.
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "lexibase/lexibase.h"

#ifdef LEXIBASE_BENCH_LMDB
#include <lmdb.h>
#endif

// Declared here so posix_spawn can hand this process's environment on to each fresh process.
extern "C" char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Entry {
  std::string key;
  std::string data;
};

// Builds n entries with distinct keys: a key already in `seen` is drawn again, so the loop runs
// until n different keys exist, and seed 42 gives the same set every run. Keys are lowercase
// letters and data is printable ASCII, so neither holds a zero byte and c_str() passes each one
// whole.
std::vector<Entry> MakeEntries(size_t n) {
  std::mt19937_64 rng(42);
  std::uniform_int_distribution<int> key_len(4, 20), data_len(10, 60), letter('a', 'z');
  std::uniform_int_distribution<int> byte(32, 126);
  std::unordered_set<std::string> seen;
  seen.reserve(n * 2);
  std::vector<Entry> out;
  out.reserve(n);
  while (out.size() < n) {
    std::string key(static_cast<size_t>(key_len(rng)), ' ');
    for (auto& c : key) c = static_cast<char>(letter(rng));
    if (!seen.insert(key).second) continue;
    std::string data(static_cast<size_t>(data_len(rng)), ' ');
    for (auto& c : data) c = static_cast<char>(byte(rng));
    out.push_back({std::move(key), std::move(data)});
  }
  return out;
}

// Gives 0 when stat fails, so a missing file prints as 0.0 MB instead of stopping the run.
uint64_t FileSize(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

// build, lookup, walk and by_position are operations per second, open_ms is milliseconds and size
// is bytes. by_position stays 0 for LMDB, and Print leaves that column out when it is 0.
struct Rates {
  double build = 0, open_ms = 0, lookup = 0, walk = 0, by_position = 0;
  uint64_t size = 0;
};

// Runs `body` three times and keeps the best rate (operations per second).
template <typename Body>
double BestRate(size_t operations, Body&& body) {
  double best = 0;
  // Example: a million operations done in 0.5 s gives 2,000,000 per second; the fastest of the
  // three passes is kept.
  for (int i = 0; i < 3; ++i) {
    const auto start = Clock::now();
    body();
    best = std::max(best, static_cast<double>(operations) / Seconds(start));
  }
  return best;
}

// volatile, so each store of a result must really happen and the reads feeding it can't be
// dropped.
volatile size_t g_sink;  // keeps the reads from being optimised away

std::string g_self;  // this program, for the fresh processes

// Opens `path` once in a fresh process; the time it reports, in ms.
double OpenInFreshProcess(const char* engine, const std::string& path) {
  // The child's stdout (fd 1) becomes the pipe's write end, and the parent reads the printed
  // milliseconds from the read end.
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  const char* argv[] = {g_self.c_str(), "--open-once", engine, path.c_str(), nullptr};
  pid_t child = 0;
  const int rc = posix_spawn(&child, g_self.c_str(), &actions, nullptr,
                             const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end, so read sees end of file if the child exits without printing.
  close(fds[1]);
  char out[64] = {};
  // One read of at most 63 bytes; the zeroed buffer stays terminated for strtod. A failed spawn
  // leaves n at -1, and the result is -1.
  const ssize_t n = rc == 0 ? read(fds[0], out, sizeof out - 1) : -1;
  close(fds[0]);
  if (rc == 0) waitpid(child, nullptr, 0);
  return n > 0 ? std::strtod(out, nullptr) : -1;
}

// Best of five, skipping negative results; if every open fails, the 1e9 start value is returned.
double BestFreshOpen(const char* engine, const std::string& path) {
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    const double ms = OpenInFreshProcess(engine, path);
    if (ms >= 0) best = std::min(best, ms);
  }
  return best;
}

Rates RunLexibase(const std::vector<Entry>& entries, const std::vector<size_t>& order,
                  const std::string& folder) {
  Rates r;
  const std::string path = folder + "/bench.dic";
  const size_t n = entries.size();
  auto start = Clock::now();
  const LbCreateBlock block{path.c_str(), 34, 25, 16, 15000000};
  LbHandle h = LbCreate(&block, 2);
  for (const size_t i : order) {
    const Entry& e = entries[i];
    // The length counts the terminating zero, so the stored data ends with it and reads give back
    // a C string.
    LbAdd(h, e.key.c_str(), e.data.c_str(), static_cast<int32_t>(e.data.size() + 1));
  }
  LbClose(h);
  // The build time includes LbClose, so writing the file out counts as part of the build.
  r.build = static_cast<double>(n) / Seconds(start);
  r.size = FileSize(path);

  // Opening is timed in fresh processes before this one maps the file again.
  r.open_ms = BestFreshOpen("lexibase", path);
  h = LbOpen(path.c_str(), 2, 0);
  if (LbCount(h) != static_cast<int32_t>(n)) std::fprintf(stderr, "lexibase: wrong count\n");

  char key[64];
  char data[128];
  // Look-ups go in reverse of insertion order, over every key that was added.
  std::vector<size_t> lookups(order.rbegin(), order.rend());
  r.lookup = BestRate(n, [&] {
    size_t found = 0;
    // found is compared to n, so each key found is expected to add 1 from LbFind.
    for (const size_t i : lookups) found += LbFind(h, entries[i].key.c_str(), data, sizeof data);
    if (found != n) std::fprintf(stderr, "lexibase: %zu of %zu found\n", found, n);
    g_sink = found;
  });
  r.walk = BestRate(n, [&] {
    size_t bytes = 0;
    // The walk reads the entry at position 0 before the first LbNext, so every entry is counted;
    // it stops when LbNext gives anything but 1.
    LbSetPosition(h, 0);
    do {
      LbRead(h, LbGetPosition(h), key, sizeof key, data, sizeof data);
      bytes += static_cast<unsigned char>(key[0]) + static_cast<unsigned char>(data[0]);
    } while (LbNext(h) == 1);
    g_sink = bytes;
  });
  std::mt19937 rng(7);
  // Positions are drawn once with seed 7, so the three passes read the same positions and the
  // random draws are not timed.
  std::vector<int32_t> positions(n);
  for (auto& p : positions) p = static_cast<int32_t>(rng() % n);
  r.by_position = BestRate(n, [&] {
    size_t bytes = 0;
    for (const int32_t p : positions) {
      LbSetPosition(h, p);
      LbRead(h, LbGetPosition(h), key, sizeof key, data, sizeof data);
      bytes += static_cast<unsigned char>(key[0]);
    }
    g_sink = bytes;
  });
  LbClose(h);
  return r;
}

#ifdef LEXIBASE_BENCH_LMDB
bool Check(int rc, const char* what) {
  if (rc != 0) std::fprintf(stderr, "lmdb %s: %s\n", what, mdb_strerror(rc));
  return rc == 0;
}

Rates RunLmdb(const std::vector<Entry>& entries, const std::vector<size_t>& order,
              const std::string& folder) {
  Rates r;
  const size_t n = entries.size();
  const std::string dir = folder + "/lmdb";
  std::filesystem::create_directories(dir);
  MDB_env* env = nullptr;
  MDB_dbi dbi;
  MDB_txn* txn = nullptr;
  // Used twice, for the build and again for the reads, each time with a 4 GiB map (4 << 30 bytes).
  auto open_env = [&] {
    Check(mdb_env_create(&env), "env_create");
    Check(mdb_env_set_mapsize(env, size_t{4} << 30), "set_mapsize");
    Check(mdb_env_open(env, dir.c_str(), 0, 0644), "env_open");
  };
  auto start = Clock::now();
  open_env();
  Check(mdb_txn_begin(env, nullptr, 0, &txn), "txn_begin");
  Check(mdb_dbi_open(txn, nullptr, 0, &dbi), "dbi_open");
  for (const size_t i : order) {
    const Entry& e = entries[i];
    MDB_val k{e.key.size(), const_cast<char*>(e.key.data())};
    // The value keeps the zero byte, as Lexibase stores it, while the key is stored without one.
    MDB_val v{e.data.size() + 1, const_cast<char*>(e.data.c_str())};
    mdb_put(txn, dbi, &k, &v, 0);
  }
  // One write transaction holds all n puts, committed once, and the environment is closed so the
  // reads start from a fresh open.
  Check(mdb_txn_commit(txn), "commit");
  mdb_env_close(env);
  r.build = static_cast<double>(n) / Seconds(start);
  // Only data.mdb is counted as the file size.
  r.size = FileSize(dir + "/data.mdb");

  r.open_ms = BestFreshOpen("lmdb", dir);
  open_env();
  // One read-only transaction serves the look-ups and the walk, so every read sees the same
  // snapshot.
  Check(mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn), "txn_begin");
  Check(mdb_dbi_open(txn, nullptr, 0, &dbi), "dbi_open");
  // The same work per entry as Lexibase: data (and key) copied out.
  char key[64];
  char data[128];
  std::vector<size_t> lookups(order.rbegin(), order.rend());
  r.lookup = BestRate(n, [&] {
    size_t found = 0;
    for (const size_t i : lookups) {
      MDB_val k{entries[i].key.size(), const_cast<char*>(entries[i].key.data())};
      MDB_val v;
      if (mdb_get(txn, dbi, &k, &v) == 0) {
        // The copy is capped at the 128-byte buffer; data of at most 61 bytes always fits.
        std::memcpy(data, v.mv_data, std::min(v.mv_size, sizeof data));
        ++found;
      }
    }
    if (found != n) std::fprintf(stderr, "lmdb: %zu of %zu found\n", found, n);
    g_sink = found;
  });
  MDB_cursor* cursor = nullptr;
  Check(mdb_cursor_open(txn, dbi, &cursor), "cursor_open");
  r.walk = BestRate(n, [&] {
    size_t bytes = 0;
    MDB_val k, v;
    for (int rc = mdb_cursor_get(cursor, &k, &v, MDB_FIRST); rc == 0;
         rc = mdb_cursor_get(cursor, &k, &v, MDB_NEXT)) {
      // Keys are copied with a zero appended, at most 63 bytes, to match what LbRead fills into
      // the same buffer.
      const size_t ks = std::min(k.mv_size, sizeof key - 1);
      std::memcpy(key, k.mv_data, ks);
      key[ks] = 0;
      std::memcpy(data, v.mv_data, std::min(v.mv_size, sizeof data));
      bytes += static_cast<unsigned char>(key[0]) + static_cast<unsigned char>(data[0]);
    }
    g_sink = bytes;
  });
  mdb_cursor_close(cursor);
  // Aborting is how the read-only transaction ends; nothing was written in it.
  mdb_txn_abort(txn);
  mdb_env_close(env);
  return r;
}
#endif

// Rates are printed in thousands per second and the file size in millions of bytes.
void Print(const char* name, const Rates& r) {
  std::printf("%-9s build %8.0f k adds/s | open %7.1f ms | lookup %8.0f k/s | walk %8.0f k/s", name,
              r.build / 1e3, r.open_ms, r.lookup / 1e3, r.walk / 1e3);
  if (r.by_position > 0) std::printf(" | by position %8.0f k/s", r.by_position / 1e3);
  std::printf(" | file %.1f MB\n", static_cast<double>(r.size) / 1e6);
}

}  // namespace

// The fresh process: opens once (with a first look-up, so that the open
// is usable) and prints the milliseconds it took.
int OpenOnce(const std::string& engine, const std::string& path) {
  // The time covers the open and a first look-up of "m", whose result goes to g_sink.
  const auto start = Clock::now();
  if (engine == "lexibase") {
    const LbHandle h = LbOpen(path.c_str(), 2, 0);
    g_sink = static_cast<size_t>(LbFind(h, "m", nullptr, 0));
    const double ms = Seconds(start) * 1000;
    // A zero handle prints -1, which BestFreshOpen skips.
    std::printf("%.4f\n", h != 0 ? ms : -1.0);
    return 0;
  }
#ifdef LEXIBASE_BENCH_LMDB
  MDB_env* env = nullptr;
  MDB_txn* txn = nullptr;
  MDB_dbi dbi;
  bool ok = mdb_env_create(&env) == 0 && mdb_env_set_mapsize(env, size_t{4} << 30) == 0 &&
            mdb_env_open(env, path.c_str(), 0, 0644) == 0 &&
            mdb_txn_begin(env, nullptr, MDB_RDONLY, &txn) == 0 &&
            mdb_dbi_open(txn, nullptr, 0, &dbi) == 0;
  // The key "m" is one byte long, without a zero byte, as RunLmdb stored its keys.
  MDB_val k{1, const_cast<char*>("m")}, v;
  if (ok) g_sink = static_cast<size_t>(mdb_get(txn, dbi, &k, &v));
  const double ms = Seconds(start) * 1000;
  std::printf("%.4f\n", ok ? ms : -1.0);
#endif
  // Without LMDB built in, an "lmdb" request prints nothing, so the parent reads no bytes and
  // counts -1.
  return 0;
}

int main(int argc, char** argv) {
  g_self = argv[0];
  // Child mode is checked first, so a fresh process only opens and prints.
  if (argc == 4 && std::string(argv[1]) == "--open-once") return OpenOnce(argv[2], argv[3]);
  // A count that is not a number parses as 0 entries.
  const size_t n = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
  std::string folder;
  if (argc > 2) {
    folder = argv[2];
  } else {
    // mkdtemp replaces the XXXXXX in place, which is why the string's own buffer is passed.
    folder = (std::filesystem::temp_directory_path() / "lexibase-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return 1;
  }
  const auto entries = MakeEntries(n);
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  // Shuffled once with seed 1, so both engines add the same keys in the same order.
  std::shuffle(order.begin(), order.end(), std::mt19937_64(1));
  std::printf("%zu entries: keys 4-20 bytes, data 10-60 bytes, added in random order\n", n);

  const Rates ours = RunLexibase(entries, order, folder);
  Print("Lexibase", ours);
#ifdef LEXIBASE_BENCH_LMDB
  const Rates lmdb = RunLmdb(entries, order, folder);
  Print("LMDB", lmdb);
  std::printf(
      "Lexibase / LMDB: random lookup %.2f, ordered walk %.2f, build %.2f, "
      "open in a fresh process %.2f (time), file size %.2f\n",
      ours.lookup / lmdb.lookup, ours.walk / lmdb.walk, ours.build / lmdb.build,
      ours.open_ms / lmdb.open_ms,
      static_cast<double>(ours.size) / static_cast<double>(lmdb.size));
#else
  std::printf("LMDB not found at build time: no comparison\n");
#endif
  // Only a folder this run made itself is removed; a folder given on the command line is kept.
  if (argc <= 2) std::filesystem::remove_all(folder);
  return 0;
}
