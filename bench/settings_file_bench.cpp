// The uninstall log's way of writing a settings file: one key line appended
// after another into its last section (CIniFile::AppendKey, auto refresh
// off), 10,000 and 80,000 lines; the one save at the end is not timed (it
// flushes the file to disk). The time per line stays flat: the 80,000 run
// takes about eight times the 10,000 one.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/system/files.h"
#include "qob/common/ini_file.h"

namespace {

void BM_AppendKey(benchmark::State& state) {
  std::string folder;
  if (!platform::system::MakePrivateTempDirectory("settings_file_bench", folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = folder + "/Uninstall.log";
  const int64_t lines = state.range(0);
  for (auto _ : state) {
    qob::common::CIniFile log;
    log.CreateNew(path);
    log.SetAutoRefresh(false);
    for (int64_t i = 0; i < lines; ++i) {
      if (!log.AppendKey("Files", "File", "/opt/velmora/qob/lib/part" + std::to_string(i) + ".so")) {
        state.SkipWithError("AppendKey failed");
        break;
      }
    }
    state.PauseTiming();
    if (!log.Save()) state.SkipWithError("Save failed");
    state.ResumeTiming();
  }
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
  platform::system::RemovePath(path);
  platform::system::RemovePath(path + ".lock");
  platform::system::RemovePath(folder);
}

BENCHMARK(BM_AppendKey)->Arg(10000)->Arg(80000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
