// Generates every form of every verb in the bundled data (each tense row,
// each person) and reports forms per second, through the engine directly
// and through the exported C interface with a user handle. A second pair of
// benchmarks measures agreement over every listed word.
//
//   verbforge_bench [--benchmark_filter=...]   (data from VERBFORGE_DATA or
//                                               the source tree)
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "concord.h"
#include "conjugator.h"
#include "declension.h"
#include "loader.h"
#include "verbforge/verbforge.h"

namespace {

// A set VERBFORGE_DATA takes precedence over the data root compiled in as VERBFORGE_BENCH_DATA.
std::string DataRoot() {
  const char* env = std::getenv("VERBFORGE_DATA");
  return env != nullptr ? env : VERBFORGE_BENCH_DATA;
}

// Folder names by LanguageId.
const char* Code(int id) {
  // The registered arguments 0 to 4 select these five folders, so the index stays within the
  // table.
  static const char* const kCodes[] = {"es", "en", "it", "de", "fr"};
  return kCodes[id];
}

std::shared_ptr<const verbforge::Language> Load(int id) {
  // Each language loads once per process and is shared by every benchmark. A failed load leaves
  // its slot empty, so the next call tries again.
  static std::shared_ptr<const verbforge::Language> cache[5];
  if (!cache[id]) {
    verbforge::LoadResult r =
        verbforge::LoadLanguageFolder(DataRoot() + "/verbforge/" + Code(id), id);
    if (!r.ok()) return nullptr;
    cache[id] = r.language;
  }
  return cache[id];
}

// One request per form: verb, mood, time, person, number.
struct Request {
  // Points into a cached Language's verb list, which stays alive because the cache holds its
  // shared_ptr.
  const std::string* verb;
  int mood, time, person, number;
};

std::vector<Request> AllForms(const verbforge::Language& lang) {
  std::vector<Request> out;
  for (const verbforge::Verb& v : lang.verbs) {
    for (const verbforge::TenseRow& t : lang.tenses) {
      // Each tense row yields SlotCount forms per verb. A single slot becomes person 3, number 2.
      // Otherwise the slot index splits into person s % 3 and number s / 3; for example, s = 4
      // gives person 1, number 1.
      const int slots = verbforge::SlotCount(t.mood);
      for (int s = 0; s < slots; ++s) {
        out.push_back({&v.infinitive, t.mood, t.time, slots == 1 ? 3 : s % 3,
                       slots == 1 ? 2 : s / 3});
      }
    }
  }
  return out;
}

void BM_ConjugateEngine(benchmark::State& state) {
  const auto lang = Load(static_cast<int>(state.range(0)));
  if (!lang) return state.SkipWithError("cannot load the data");
  // The request list is built before the timed loop, so only the conjugation calls are measured.
  const std::vector<Request> forms = AllForms(*lang);
  for (auto _ : state) {
    for (const Request& r : forms) {
      benchmark::DoNotOptimize(
          verbforge::Conjugate(*lang, *r.verb, r.mood, r.time, r.person, r.number, 0, 0));
    }
  }
  // Counting every request as an item makes the report's items per second equal to forms per
  // second.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(forms.size()));
  state.SetLabel(std::string(Code(static_cast<int>(state.range(0)))) + ": " +
                 std::to_string(lang->verbs.size()) + " verbs, " + std::to_string(forms.size()) +
                 " forms");
}
BENCHMARK(BM_ConjugateEngine)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_ConjugateExport(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  const auto lang = Load(id);
  if (!lang) return state.SkipWithError("cannot load the data");
  const std::vector<Request> forms = AllForms(*lang);
  // The data path and the language must be set and opened before a user handle is taken. The
  // language is named by its decimal id, for example "3".
  VfSetDataPath(DataRoot().c_str());
  const std::string language_text = std::to_string(id);
  const char* language = language_text.c_str();
  if (VfOpen(language) != 1) return state.SkipWithError("VfOpen failed");
  // One user handle serves every call in the loop and is closed once timing ends.
  const intptr_t user = VfOpenUser();
  for (auto _ : state) {
    for (const Request& r : forms) {
      benchmark::DoNotOptimize(VfUserConjugaVerb(user, language, r.verb->c_str(), r.mood, r.time,
                                                 r.person, r.number, 0, 0));
    }
  }
  VfCloseUser(user);
  VfClose(language);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(forms.size()));
}
BENCHMARK(BM_ConjugateExport)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// Plural, feminine and comparative of every listed word.
void BM_Concord(benchmark::State& state) {
  const auto lang = Load(static_cast<int>(state.range(0)));
  if (!lang) return state.SkipWithError("cannot load the data");
  std::vector<std::string_view> words;
  // The listed words are gathered as views before timing, so the loop covers only the agreement
  // calls.
  for (size_t i = 0; i < lang->form_index.size(); ++i) words.push_back(lang->form_index.Form(i));
  for (auto _ : state) {
    for (const std::string_view w : words) {
      benchmark::DoNotOptimize(verbforge::Concord(*lang, w, 0, 1, 0));
      benchmark::DoNotOptimize(verbforge::Concord(*lang, w, 1, 0, 0));
      benchmark::DoNotOptimize(verbforge::Concord(*lang, w, 0, 0, 1));
    }
  }
  // Each word costs three calls: plural, feminine and comparative.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(words.size()) * 3);
}
// German declension: every listed noun in both numbers and four cases, and
// every listed adjective in the 144 forms word reduction tries.
void BM_Decline(benchmark::State& state) {
  // Id 3 is the "de" folder.
  const auto lang = Load(3);
  if (!lang) return state.SkipWithError("cannot load the data");
  std::vector<std::string_view> words;
  for (size_t i = 0; i < lang->form_index.size(); ++i) words.push_back(lang->form_index.Form(i));
  int64_t forms = 0;
  for (auto _ : state) {
    for (const std::string_view w : words) {
      for (int n = 0; n < 2; ++n) {
        for (int c = 1; c <= 4; ++c) {
          benchmark::DoNotOptimize(verbforge::DeclineNoun(*lang, w, 0, n, c));
          for (int g = 0; g < 3; ++g) {
            for (int k = 0; k < 3; ++k) {
              benchmark::DoNotOptimize(verbforge::DeclineAdjective(*lang, w, g, n, c, k));
            }
          }
          // Each number and case pair makes one noun call and nine adjective calls (three genders
          // by three k values). That gives 80 items per word per iteration.
          forms += 10;
        }
      }
    }
  }
  // The count already sums every iteration, so it is passed on without multiplying.
  state.SetItemsProcessed(forms);
}
BENCHMARK(BM_Decline)->Unit(benchmark::kMillisecond);

// Registered with the same five language ids as the conjugation benchmarks.
BENCHMARK(BM_Concord)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
