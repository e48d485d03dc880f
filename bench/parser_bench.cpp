// The text parser's throughput: parse and rebuild of a generated HTML page
// and a generated RTF document of about 5 MB each, in MB per second, beside
// apertium's deformatters on the same files in the same run
// (apertium-deshtml into apertium-rehtml, apertium-desrtf into
// apertium-rertf), with the ratio. The two do comparable work: cut a marked
// text into translatable stretches and put it back together. apertium is
// skipped, with a note, when its programs are not installed.
//
// The HTML page once more with the link rewriter attached (links routed and
// two rules), and its cost beside the bare parse.
//
// Then the cost of one sentence as it grows: 4,000 and 16,000 literal "x"
// signs (0xD7) among inline tags, and as many alt attributes on inline
// tags, parsed and rebuilt with a translation; the time of the larger over
// the smaller is printed, near 4 when the cost is linear.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "glosshub/text_parser.h"
#include "html_modify.h"
#include "platform/component/bstr.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

extern char** environ;

namespace {

constexpr size_t kTargetBytes = 5 * 1024 * 1024;

std::string MakeHtml() {
  std::string page = "<html><head><title>Bench</title><style>p{color:red}</style></head><body>\n";
  for (int i = 0; page.size() < kTargetBytes; ++i) {
    page += "<p>The quick <b>brown</b> fox jumps over the <i>lazy</i> dog number " +
            std::to_string(i) +
            ". Caf&eacute; &amp; cr&egrave;me at <a href=\"http://a.b/c\">the shop</a>.</p>\n"
            "<img src=\"x.png\" alt=\"A picture of a fox\"><script>var x = 1 < 2;</script>\n"
            "<h2>Section " + std::to_string(i) + "</h2><ul><li>First point</li><li>Second one"
            "</li></ul>\n";
  }
  return page + "</body></html>\n";
}

std::string MakeRtf() {
  std::string doc =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}{\\colortbl;\\red0\\green0\\blue0;}\n";
  for (int i = 0; doc.size() < kTargetBytes; ++i) {
    doc += "\\pard\\sa120 The quick {\\b brown} fox jumps over the {\\i lazy} dog number " +
           std::to_string(i) +
           ". Caf\\'e9 don\\u8217?t stop\\~here.\\par\n"
           "{\\listtext 1.\\tab }First point of the list\\par\n";
  }
  return doc + "}\n";
}

struct Files {
  std::string folder, html, rtf;
};

const Files& Inputs() {
  static const Files files = [] {
    Files f;
    char name[] = "/tmp/qob-parser-bench-XXXXXX";
    f.folder = mkdtemp(name) ? name : "/tmp";
    f.html = f.folder + "/page.html";
    f.rtf = f.folder + "/doc.rtf";
    platform::system::WriteFileAtomic(f.html, MakeHtml());
    platform::system::WriteFileAtomic(f.rtf, MakeRtf());
    return f;
  }();
  return files;
}

// MB per second of each run, by label, for the ratio printed at the end.
std::map<std::string, double>& Rates() {
  static std::map<std::string, double> rates;
  return rates;
}

// Parses `text` and rebuilds it, every translatable item translated when
// `translate` (its source and " x"), once per benchmark iteration, the tags
// going through `modify` when given; the seconds all runs took.
double ParseAndRebuild(benchmark::State& state, const std::string& text, bool translate,
                       glosshub::IHtmlModify* modify = nullptr) {
  size_t out_size = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    glosshub::CTextParser parser;
    parser.SetHtmlModify(modify);
    parser.Load(text, "bench");
    parser.Parse();
    for (glosshub::CItem& item : parser.Items()) {
      if (translate &&
          (item.type == glosshub::kItemSentence || item.type == glosshub::kItemAttribute)) {
        item.translation = item.source + " x";
      }
    }
    out_size = parser.Rebuild().size();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  benchmark::DoNotOptimize(out_size);
  return seconds;
}

void BM_Parser(benchmark::State& state, bool html) {
  std::string text;
  platform::system::ReadWholeFile(html ? Inputs().html : Inputs().rtf, text);
  const double seconds = ParseAndRebuild(state, text, false);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  Rates()[html ? "qob html" : "qob rtf"] =
      text.size() * state.iterations() / seconds / (1024.0 * 1024.0);
}

// The HTML page with the link rewriter attached: links routed (option
// 0x01) and two rules, one on images and one on script blocks.
void BM_ParserRewritten(benchmark::State& state) {
  using platform::component::Bstr;
  std::string text;
  platform::system::ReadWholeFile(Inputs().html, text);
  void* out = nullptr;
  glosshub::CHtmlModify::ClassObject()->CreateInstance(nullptr, glosshub::IHtmlModify::kIid, &out);
  auto* modify = static_cast<glosshub::IHtmlModify*>(out);
  modify->SetOptions(0x01);
  modify->SetInfo(Bstr::FromAnsi("http://site.example/dir/page.htm").Get(), 10);
  modify->AddRE(Bstr::FromAnsi("<IMG>").Get(), Bstr::FromAnsi("alt=\"([^\"]*)\"").Get(),
                Bstr::FromAnsi("alt=\"$1 (|Page|)\"").Get());
  modify->AddRE(Bstr::FromAnsi("<SCRIPT>").Get(), Bstr::FromAnsi("var\\s+(\\w+)").Get(),
                Bstr::FromAnsi("let $1").Get());
  const double seconds = ParseAndRebuild(state, text, false, modify);
  modify->Release();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  Rates()["qob html rewritten"] = text.size() * state.iterations() / seconds / (1024.0 * 1024.0);
}

// Runs argv with stdin from `in` and stdout to `out`; false on failure.
bool Run(const std::vector<std::string>& argv, const std::string& in, const std::string& out) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  return rc == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string folders = path ? path : "";
  for (size_t from = 0; from <= folders.size();) {
    const size_t colon = std::min(folders.find(':', from), folders.size());
    if (platform::system::PathExists(folders.substr(from, colon - from) + "/" + program)) return true;
    from = colon + 1;
  }
  return false;
}

void BM_Apertium(benchmark::State& state, bool html) {
  const std::string des = html ? "apertium-deshtml" : "apertium-desrtf";
  const std::string re = html ? "apertium-rehtml" : "apertium-rertf";
  if (!OnPath(des) || !OnPath(re)) {
    state.SkipWithError("apertium is not installed (apt-get install apertium)");
    return;
  }
  const std::string& in = html ? Inputs().html : Inputs().rtf;
  const std::string mid = in + ".des", out = in + ".re";
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!Run({des}, in, mid) || !Run({re}, mid, out)) {
      state.SkipWithError((des + " or " + re + " failed").c_str());
      return;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double bytes = static_cast<double>(std::filesystem::file_size(in));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
  Rates()[html ? "apertium html" : "apertium rtf"] =
      bytes * state.iterations() / seconds / (1024.0 * 1024.0);
}

// One HTML sentence holding `n` of the growing part.
std::string GrowingSentence(bool alt, int n) {
  std::string page = "<p>Start ";
  for (int i = 0; i < n; ++i) {
    page += alt ? "<span alt=\"a picture\"></span> " : "\xD7<b>\xD7</b>\xD7 ";
  }
  return page + "end.</p>";
}

// Seconds per run of each growing sentence, by kind and size.
std::map<std::pair<bool, int>, double>& GrowingTimes() {
  static std::map<std::pair<bool, int>, double> times;
  return times;
}

void BM_Growing(benchmark::State& state, bool alt) {
  const int n = static_cast<int>(state.range(0));
  const double seconds = ParseAndRebuild(state, GrowingSentence(alt, n), true);
  GrowingTimes()[{alt, n}] = seconds / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(BM_Growing, times_among_tags, false)->Arg(4000)->Arg(16000)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Growing, alt_attributes, true)->Arg(4000)->Arg(16000)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Parser, html, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParserRewritten)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Apertium, html, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Parser, rtf, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Apertium, rtf, false)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::printf("inputs: %s (HTML, %lld bytes), %s (RTF, %lld bytes)\n", Inputs().html.c_str(),
              static_cast<long long>(std::filesystem::file_size(Inputs().html)),
              Inputs().rtf.c_str(), static_cast<long long>(std::filesystem::file_size(Inputs().rtf)));
  benchmark::RunSpecifiedBenchmarks();
  auto& r = Rates();
  for (const char* kind : {"html", "rtf"}) {
    const std::string q = std::string("qob ") + kind, a = std::string("apertium ") + kind;
    if (r.count(q)) std::printf("%-14s %8.1f MB/s\n", q.c_str(), r[q]);
    if (r.count(a)) std::printf("%-14s %8.1f MB/s\n", a.c_str(), r[a]);
    if (r.count(q) && r.count(a) && r[a] > 0) {
      std::printf("ratio qob / apertium (%s): %.2fx\n", kind, r[q] / r[a]);
    }
  }
  if (r.count("qob html") && r.count("qob html rewritten") && r["qob html rewritten"] > 0) {
    std::printf("%-14s %8.1f MB/s (link rewriter, option 0x01 and two rules): %.2fx the time "
                "of the bare parse\n", "qob html rewritten", r["qob html rewritten"],
                r["qob html"] / r["qob html rewritten"]);
  }
  for (const bool alt : {false, true}) {
    auto& t = GrowingTimes();
    if (t.count({alt, 4000}) && t.count({alt, 16000}) && t[{alt, 4000}] > 0) {
      std::printf("%s: 16,000 take %.2fx the time of 4,000 (4 is linear)\n",
                  alt ? "alt attributes in one sentence" : "\"x\" among inline tags",
                  t[{alt, 16000}] / t[{alt, 4000}]);
    }
  }
  std::remove((Inputs().html + ".des").c_str());
  std::remove((Inputs().html + ".re").c_str());
  std::remove((Inputs().rtf + ".des").c_str());
  std::remove((Inputs().rtf + ".re").c_str());
  std::remove(Inputs().html.c_str());
  std::remove(Inputs().rtf.c_str());
  rmdir(Inputs().folder.c_str());
  return 0;
}
