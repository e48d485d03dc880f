// The desktop translator's sentence splitter on a generated RTF document of
// about 1 MB in the rich-text document's dialect (toggle words inside
// paragraphs, paragraph words after \pard, 8-bit bytes as \'hh, a line end
// after each \par), in MB and sentences per second, then, through the peer
// runner (bench/peer), this program splitting the file as a process of its
// own (`splitter_bench --split INPUT OUTPUT`) beside apertium-desrtf
// (Debian package apertium) deformatting the same file, with the ratio. The
// two do comparable work: cut RTF into the text to translate and the markup
// around it. apertium is skipped, naming the package, when not installed.
//
//   splitter_bench [--benchmark_filter=...]
//
// Environment: QOB_BENCH_RUNS (runs per peer figure, default 5).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench_peer/runner.h"
#include "platform/system/files.h"
#include "translator/sentence_splitter.h"

namespace {

constexpr size_t kTargetBytes = 1024 * 1024;

std::string MakeDocument() {
  std::string doc =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Times New "
      "Roman;}}{\\colortbl;\\red255\\green0\\blue0;}\n";
  for (int i = 0; doc.size() < kTargetBytes; ++i) {
    const std::string n = std::to_string(i);
    doc += "\\pard\\plain\\f0\\fs20 The \\b quick\\b0  brown fox number " + n +
           " jumps over the \\i lazy\\i0  dog. Mr. Smith paid 1.5 euros at 10:30 for a "
           "caf\\'e9 au\\~lait! Did he like it? He said: \"Yes, \\ul very\\ulnone  much.\" "
           "[Keep this. Untranslated] and go on.\\par\n"
           "\\pard\\plain\\f1\\fs24\\cf1 1. First point of the list number " + n +
           "\\par\n\\pard\\plain\\f1\\fs24 a) \\strike Second\\strike0  point\\tab ends "
           "here\\par\n";
  }
  return doc + "}\n";
}

const std::string& Document() {
  static const std::string doc = MakeDocument();
  return doc;
}

void BM_SplitTextIntoItems(benchmark::State& state) {
  const std::string& doc = Document();
  size_t sentences = 0;
  for (auto _ : state) {
    translator::ItemList items;
    translator::SplitTextIntoItems(doc, items);
    sentences = items.size();
    benchmark::DoNotOptimize(items.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
  state.counters["sentences/s"] = benchmark::Counter(
      static_cast<double>(sentences), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["MB/s"] =
      benchmark::Counter(static_cast<double>(doc.size()) / (1024.0 * 1024.0),
                         benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SplitTextIntoItems)->Unit(benchmark::kMillisecond)->UseRealTime();

// The process the peer runner times: INPUT split, each item written to
// OUTPUT as its raw part and its sentence on a line of their own.
int SplitFile(const std::string& input, const std::string& output) {
  std::string text, error;
  if (!platform::system::ReadWholeFile(input, text, &error)) {
    std::fprintf(stderr, "splitter_bench: %s\n", error.c_str());
    return 1;
  }
  translator::ItemList items;
  translator::SplitTextIntoItems(text, items);
  std::string out;
  for (const auto& item : items) out += item->RawPart() + "\n" + item->Sentence() + "\n";
  // A plain write, as the peer writes its standard output: no flush to disk.
  std::FILE* file = std::fopen(output.c_str(), "wb");
  const bool written = file && std::fwrite(out.data(), 1, out.size(), file) == out.size();
  if (!file || std::fclose(file) != 0 || !written) {
    std::fprintf(stderr, "splitter_bench: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--split") == 0) return SplitFile(argv[2], argv[3]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::printf("document: %zu bytes of RTF\n", Document().size());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const qob::bench::ScratchFolder scratch("qob-splitter-bench-");
  const std::string input = scratch.Path() + "/document.rtf";
  std::string error;
  if (scratch.Path().empty() ||
      !platform::system::WriteFileAtomic(input, Document(), 0644, &error)) {
    std::fprintf(stderr, "splitter_bench: no scratch file: %s\n", error.c_str());
    return 1;
  }
  qob::bench::PeerRunner runner(scratch.Path(), qob::bench::RunsFromEnvironment());
  qob::bench::Comparison c;
  c.name = "RTF 1 MB";
  c.input_file = input;
  c.startup_text = "{\\rtf1\\ansi Hi.\\par}\n";
  c.work = static_cast<double>(Document().size()) / (1024.0 * 1024.0);
  c.unit = "MB";
  c.ours.label = "splitter_bench --split";
  c.ours.programs = {{qob::bench::ProgramFolder() + "/splitter_bench", "--split",
                      qob::bench::kInput, qob::bench::kOutput}};
  c.peer.label = "apertium-desrtf";
  c.peer.programs = {{"apertium-desrtf"}};
  c.peer.input_on_stdin = true;
  c.peer.output_on_stdout = true;
  c.peer_install = {"apertium-desrtf", {"/usr/share/apertium/format.dtd"}, "apertium"};
  runner.Run(c);
  std::printf("\nSplitting a %zu-byte RTF document, %d runs per figure\n%s", Document().size(),
              runner.Runs(), runner.Summary().c_str());
  std::printf(
      "Whole figures hold each program's start and the file's reading and writing; net\n"
      "figures leave out a one-line run. apertium-desrtf only separates markup from text;\n"
      "the splitter also finds the sentences inside the text.\n");
  return 0;
}
