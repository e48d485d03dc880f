// Counting a key's sub-keys and values by index, as the registry helpers do
// (one enumeration call per index): 5,000 and 40,000 of them. The time
// should grow linearly with the count (ratio near 8; the complexity line of
// the report says which order was fitted).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/system/registry.h"
#include "qob/common/registry_helpers.h"

namespace {

namespace sys = platform::system;

// A registry root of its own, holding one key with `count` sub-keys and
// `count` values, made in one change.
class Fixture {
 public:
  explicit Fixture(int64_t count) {
    std::string folder = (std::filesystem::temp_directory_path() / "qob_registry_bench_XXXXXX").string();
    if (!mkdtemp(folder.data())) return;
    folder_ = folder;
    setenv("QOB_REGISTRY_ROOT", (folder_ + "/registry").c_str(), 1);
    sys::EditHive(sys::Hive::kCurrentUser, [&](sys::HiveEditor& hive) {
      for (int64_t i = 0; i < count; ++i) {
        const std::string name = "Item" + std::to_string(i);
        if (hive.CreateKey(std::string(kKey) + "\\" + name) != sys::ERROR_SUCCESS ||
            hive.WriteValue(kKey, name, sys::RegValue::Dword(static_cast<uint32_t>(i))) != sys::ERROR_SUCCESS)
          return sys::ERROR_WRITE_FAULT;
      }
      return sys::ERROR_SUCCESS;
    });
  }
  ~Fixture() {
    unsetenv("QOB_REGISTRY_ROOT");
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  static constexpr const char* kKey = "Software\\Velmora\\Bench";

 private:
  std::string folder_;
};

using Counter = uint32_t (*)(qob::common::HKEY, std::string_view);

void BM_Count(benchmark::State& state, Counter count_items) {
  Fixture fixture(state.range(0));
  for (auto _ : state) {
    const uint32_t count = count_items(sys::HKEY_CURRENT_USER, Fixture::kKey);
    if (count != state.range(0)) state.SkipWithError("wrong count");
    benchmark::DoNotOptimize(count);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(BM_Count, SubKeys, &qob::common::RegCountSubKeys)
    ->Arg(5000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK_CAPTURE(BM_Count, Values, &qob::common::RegCountValues)
    ->Arg(5000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
