// The desktop translator's translation run on a 10,000-word English RTF
// document (made from bench/data/en_10k.txt: one paragraph a line, every
// fifth word bold and every seventh italic), as pages 7 and 8 do it: the
// source pane streamed out and split into items, every translatable item
// translated through the staged installation's application object
// (InitTranslation, then per item SelectTranslator / Translate /
// ReleaseTranslators), and the target rebuilt from the items and loaded
// into a pane of the target's limit, then saved as RTF.
//
// First, in this process, the split alone and the rebuild alone in words
// per second (best of QOB_BENCH_RUNS). Then, through the peer runner, this
// program as a client (`translation_run_bench --run INPUT OUTPUT`: load,
// split, translate, rebuild, save) beside `apertium -f rtf eng-spa` on the
// same file, with the ratio; the peer's row is skipped, naming the
// package, when apertium or its RTF formatter is not installed.
//
// Environment: QOB_BENCH_TEXT (the English text; default
// bench/data/en_10k.txt), QOB_BENCH_STAGE (the staged installation;
// default <build>/stage), QOB_BENCH_RUNS (default 5).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "bench_peer/runner.h"
#include "platform/system/files.h"
#include "platform/ui/services.h"
#include "stage/document_job.h"
#include "stage/layout.h"
#include "translator/memory_pane.h"
#include "translator/rtf_ed.h"
#include "translator/sentence_splitter.h"
#include "translator/target_page.h"
#include "translator/txt_ini.h"

namespace {

namespace fs = std::filesystem;
using namespace translator;

constexpr int kEnglish = 1;
constexpr int kSpanish = 0;
constexpr int32_t kEn2Es = kEnglish | (kSpanish << 16);

std::string StageRoot() { return qob::bench::StagedInstallation(); }

std::string TextPath() {
  if (const char* env = std::getenv("QOB_BENCH_TEXT"); env && *env) return env;
  return QOB_BENCH_TEXT;
}

// The English text as an RTF letter: one paragraph a line, some words bold
// and some italic, so the split keeps formatting inside sentences.
std::string MakeDocument(const std::string& text) {
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\n";
  std::istringstream lines(text);
  long word = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    rtf += "\\pard\\sa120\\f0\\fs22 ";
    std::istringstream words(line);
    bool first = true;
    for (std::string w; words >> w; ++word) {
      if (!first) rtf += ' ';
      first = false;
      if (word % 5 == 4)
        rtf += "{\\b " + w + "}";
      else if (word % 7 == 6)
        rtf += "{\\i " + w + "}";
      else
        rtf += w;
    }
    rtf += "\\par\n";
  }
  return rtf + "}\n";
}

// The source pane's text limit and loading, as the source page has them.
bool LoadSource(CRtfEd& source, MemoryRichPane& pane, const std::string& path) {
  pane.LimitText(kSourcePaneLimit);
  return source.LoadFile(path) == 1;
}

void Split(CRtfEd& source, ItemList& items) {
  std::string rtf;
  source.StreamOutToMemory(StreamFormat::kRtf, rtf);
  items.clear();
  SplitTextIntoItems(rtf, items);
}

bool Rebuild(const ItemList& items, CRtfEd& target) {
  return target.LoadFromString(BuildTargetRtf(items)) == kStreamOk;
}

// The client the peer runner times. Exit status 0 when the document was
// split, translated, rebuilt and saved.
int RunAsClient(const std::string& input, const std::string& output) {
  platform::ui::ServiceHooks silent{platform::ui::SilentServices(), {}};
  std::string error;
  const std::string root = StageRoot();
  if (!fs::exists(fs::path(root) / stage::kRegistryFolder)) {
    std::fprintf(stderr, "translation_run_bench: %s holds no staged installation\n", root.c_str());
    return 1;
  }
  stage::UseStage(root);
  stage::LingoportSession session;
  if (!session.Open(kEnglish, kSpanish, &error)) {
    std::fprintf(stderr, "translation_run_bench: %s\n", error.c_str());
    return 1;
  }
  lingoport::IVlmApplication* application = session.Application();
  intptr_t handle = -1;
  if (!application || application->InitTranslation(kEn2Es, &handle) < 0 || handle == 0 ||
      handle == -1) {
    std::fprintf(stderr, "translation_run_bench: the direction does not open\n");
    return 1;
  }
  application->SetProgressStatus(0);
  MemoryRichPane source_pane;
  CRtfEd source(source_pane);
  if (!LoadSource(source, source_pane, input)) {
    std::fprintf(stderr, "translation_run_bench: %s does not load\n", input.c_str());
    return 1;
  }
  ItemList items;
  Split(source, items);
  const long offset = items.empty() ? 0 : items.back()->Sentence().empty() ? 2 : 1;
  const long last = static_cast<long>(items.size()) - offset;
  for (long i = 0; i <= last; ++i) {
    CItem& item = *items[static_cast<size_t>(i)];
    item.SelectTranslator(application);
    item.Translate(-1, static_cast<int>(i));
    item.ReleaseTranslators();
  }
  MemoryRichPane target_pane;
  target_pane.LimitText(kTargetPaneLimit);
  CRtfEd target(target_pane);
  if (!Rebuild(items, target) || target.SaveToFile(output, StreamFormat::kRtf) != 1) {
    std::fprintf(stderr, "translation_run_bench: the target was not written\n");
    return 1;
  }
  return 0;
}

// The best time of `runs` calls of `work`, in seconds.
template <typename Work>
double Best(int runs, Work work) {
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    best = std::min(best, spent.count());
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--run") == 0) return RunAsClient(argv[2], argv[3]);
  std::string text;
  if (!platform::system::ReadWholeFile(TextPath(), text)) {
    std::fprintf(stderr, "translation_run_bench: %s cannot be read\n", TextPath().c_str());
    return 1;
  }
  const qob::bench::ScratchFolder scratch("qob-translation-run-bench-");
  const std::string document = scratch.Path() + "/en_10k.rtf";
  std::string error;
  if (!platform::system::WriteFileAtomic(document, MakeDocument(text), 0644, &error)) {
    std::fprintf(stderr, "translation_run_bench: %s\n", error.c_str());
    return 1;
  }
  const double words = qob::bench::CountWordsInFile(TextPath());
  const int runs = qob::bench::RunsFromEnvironment();

  // In this process: the split and the rebuild alone.
  MemoryRichPane source_pane;
  CRtfEd source(source_pane);
  if (!LoadSource(source, source_pane, document)) {
    std::fprintf(stderr, "translation_run_bench: the document does not load\n");
    return 1;
  }
  ItemList items;
  const double split = Best(runs, [&] { Split(source, items); });
  MemoryRichPane target_pane;
  target_pane.LimitText(kTargetPaneLimit);
  CRtfEd target(target_pane);
  bool rebuilt = true;
  const double rebuild = Best(runs, [&] { rebuilt = rebuilt && Rebuild(items, target); });
  std::printf("Translation run of a %.0f-word English RTF document (%zu items), best of %d\n",
              words, items.size(), runs);
  std::printf("  split (stream-out and SplitTextIntoItems)  %10.0f words/s\n", words / split);
  std::printf("  rebuild (BuildTargetRtf and the pane load)  %10.0f words/s%s\n", words / rebuild,
              rebuilt ? "" : "  (the pane refused the target)");

  qob::bench::PeerRunner runner(scratch.Path(), runs);
  qob::bench::Comparison c;
  c.name = "En2Es RTF";
  c.input_file = document;
  c.startup_text = "{\\rtf1\\ansi The house is big.\\par}\n";
  c.work = words;
  c.ours.label = "translation_run_bench --run";
  c.ours.programs = {{qob::bench::ProgramFolder() + "/translation_run_bench", "--run",
                      qob::bench::kInput, qob::bench::kOutput}};
  c.peer.label = "apertium -f rtf eng-spa";
  c.peer.programs = {{"apertium", "-f", "rtf", "eng-spa", qob::bench::kInput, qob::bench::kOutput}};
  c.peer_install = {"apertium", {"/usr/share/apertium/modes/eng-spa.mode"}, "apertium-eng-spa"};
  runner.Run(c);
  std::printf("\nSplit, translation and rebuild as a client of %s beside apertium, %d runs per "
              "figure\n%s",
              StageRoot().c_str(), runner.Runs(), runner.Summary().c_str());
  std::printf(
      "Whole figures hold the process start, the installation's activation and the pair's\n"
      "loading; net figures leave out a one-sentence document. The ratio is indicative only:\n"
      "apertium's dictionaries and rules are far larger than the data bundled here.\n");
  return 0;
}
