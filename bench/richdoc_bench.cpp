// The translator's rich-text document: reading and writing RTF in MB per
// second over two generated files, a 1 MB document as a word processor
// writes it (groups, escapes, \u characters, a field, a picture) and one of
// 1,240,000 characters (the source pane's limit) in the document's own
// dialect. Then each file loaded whole and saved as plain text by this
// program as a client (CRtfEd::LoadFile into a pane, streamed out as text)
// beside Debian's `unrtf --text` on the same file in the same run, through
// the peer runner, with the ratio (unrtf skipped, with a note, when it is
// not installed).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/system/files.h"
#include "bench_peer/runner.h"
#include "translator/memory_pane.h"
#include "translator/rich_text.h"
#include "translator/rtf_ed.h"
#include "translator/rtf_reader.h"
#include "translator/rtf_writer.h"

namespace {

constexpr long kPaneLimit = 1240000;

// About 1 MB of RTF with the constructs outside documents bring.
std::string MakeWordProcessorRtf() {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
      "{\\f1\\fswiss\\fcharset0 Arial;}}{\\colortbl;\\red192\\green0\\blue0;}"
      "{\\*\\generator Bench;}{\\info{\\title Bench}}\n";
  for (int i = 0; rtf.size() < (1u << 20); ++i) {
    rtf += "\\pard\\sa120\\qj\\li360 The {\\b quick} brown fox number " + std::to_string(i) +
           " jumps over the {\\i lazy} dog at the caf\\'e9 na\\'efve\\tab r\\u233\\'e9sum\\u233"
           "\\'e9, \\cf1 don\\rquote t\\cf0  {\\field{\\*\\fldinst HYPERLINK \"http://a.b\"}"
           "{\\fldrslt {\\ul the shop}}}.\\line Prices: 10 \\'80 \\{net\\}.\\par\n";
    if (i % 50 == 0) rtf += "{\\pict\\pngblip 89504e470d0a1a0a0000000d49484452}\n";
  }
  return rtf + "}";
}

// A document of exactly kPaneLimit characters in the writer's dialect.
std::string MakePaneLimitRtf() {
  translator::RichDocument d;
  d.fonts.push_back(translator::FontEntry{"Arial", 0, 0x22});
  d.paragraphs.clear();
  translator::RunFormat plain, bold;
  bold.bold = true;
  bold.font = 1;
  const std::string sentence = "Der B\xE4r l\xE4uft \xFC" "ber die Stra\xDF" "e, caf\xE9 cr\xE8me. ";
  long length = 0;
  while (length < kPaneLimit) {
    if (length > 0) length += 2;  // the paragraph end
    translator::Paragraph& p = d.paragraphs.emplace_back();
    for (int k = 0; k < 6 && length < kPaneLimit; ++k) {
      std::string piece = sentence;
      if (static_cast<long>(piece.size()) > kPaneLimit - length) {
        piece.resize(static_cast<size_t>(kPaneLimit - length));
      }
      translator::AppendRunText(p, k % 3 == 1 ? bold : plain, piece);
      length += static_cast<long>(piece.size());
    }
  }
  return translator::WriteRtf(d);
}

struct Inputs {
  qob::bench::ScratchFolder folder{"qob-richdoc-bench-"};
  std::string word_processor, pane_limit;  // file paths
  std::string word_processor_rtf = MakeWordProcessorRtf();
  std::string pane_limit_rtf = MakePaneLimitRtf();
  Inputs() {
    word_processor = folder.Path() + "/word_processor.rtf";
    pane_limit = folder.Path() + "/pane_limit.rtf";
    platform::system::WriteFileAtomic(word_processor, word_processor_rtf);
    platform::system::WriteFileAtomic(pane_limit, pane_limit_rtf);
  }
};

Inputs& Files() {
  static Inputs inputs;
  return inputs;
}

const std::string& Rtf(int which) {
  return which == 0 ? Files().word_processor_rtf : Files().pane_limit_rtf;
}

void BM_ReadRtf(benchmark::State& state) {
  const std::string& rtf = Rtf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    translator::RichDocument d;
    if (!translator::ReadRtf(rtf, d)) state.SkipWithError("refused");
    benchmark::DoNotOptimize(d);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}

void BM_WriteRtf(benchmark::State& state) {
  translator::RichDocument d;
  translator::ReadRtf(Rtf(static_cast<int>(state.range(0))), d);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = translator::WriteRtf(d);
    bytes += out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

// 0: the 1 MB word-processor file; 1: the pane's limit in the own dialect.
BENCHMARK(BM_ReadRtf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRtf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The client the peer runner times: INPUT loaded into a pane at the source
// pane's limit and written to OUTPUT as plain text.
int RunAsClient(const std::string& input, const std::string& output) {
  translator::MemoryRichPane pane;
  pane.LimitText(kPaneLimit);
  translator::CRtfEd ed(pane);
  if (ed.LoadFile(input) != 1) {
    std::fprintf(stderr, "richdoc_bench: %s refused: %s\n", input.c_str(),
                 pane.LastStreamError().c_str());
    return 1;
  }
  std::string text;
  pane.StreamOut(translator::StreamFormat::kText, [&text](const char* data, long size) {
    text.append(data, static_cast<size_t>(size));
    return true;
  });
  return platform::system::WriteFileAtomic(output, text) ? 0 : 1;
}

void RunComparisons(qob::bench::PeerRunner& runner) {
  const struct {
    const char* name;
    const std::string& path;
  } files[] = {{"1 MB document", Files().word_processor},
               {"1,240,000 chars", Files().pane_limit}};
  for (const auto& file : files) {
    std::string data;
    platform::system::ReadWholeFile(file.path, data);
    qob::bench::Comparison c;
    c.name = file.name;
    c.input_file = file.path;
    c.startup_text = "{\\rtf1 x}\n";
    c.work = static_cast<double>(data.size()) / 1e3;  // kB: the summary prints whole numbers
    c.unit = "kB";
    c.ours.label = "richdoc_bench --text";
    c.ours.programs = {{qob::bench::ProgramFolder() + "/richdoc_bench", "--text",
                        qob::bench::kInput, qob::bench::kOutput}};
    c.peer.label = "unrtf --text";
    c.peer.programs = {{"unrtf", "--text", qob::bench::kInput}};
    c.peer.output_on_stdout = true;
    c.peer_install = {"unrtf", {"/usr/share/unrtf/text.conf"}, "unrtf"};
    runner.Run(c);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--text") == 0) return RunAsClient(argv[2], argv[3]);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const qob::bench::ScratchFolder scratch("qob-richdoc-peer-");
  qob::bench::PeerRunner runner(scratch.Path(), qob::bench::RunsFromEnvironment());
  RunComparisons(runner);
  std::printf(
      "\nLoading RTF and saving it as plain text, %d runs per figure\n%s"
      "Ours: the document's reader into a pane at the source pane's limit, streamed out as\n"
      "text; unrtf builds its own tree and writes text. Net figures leave out a one-word run.\n",
      runner.Runs(), runner.Summary().c_str());
  return 0;
}
