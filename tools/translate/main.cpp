// qob_translate: translates text through the engine's exported functions.
//
//   qob_translate [options] PAIR [TEXT...]
//
// The text is the arguments after the pair (joined by blanks), else the
// input file, else standard input; each line is one sentence, and each
// translation is written on a line of its own. Text is UTF-8 at the edges
// and Windows-1252 inside the engine.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "platform/text/codec.h"
#include "qob_translate/line_driver.h"
#include "qob_translate/session.h"

namespace {

const char kUsage[] =
    "usage: qob_translate [options] PAIR [TEXT...]\n"
    "  PAIR                  the language pair: En2Es, Es2En (also en-es, es_en ...)\n"
    "  TEXT                  the text to translate; without it the input file or\n"
    "                        standard input is read. One sentence per line.\n"
    "options:\n"
    "  -d, --data DIR        the data root (default: $QOB_DATA_ROOT, else the data\n"
    "                        folder of the build the program belongs to)\n"
    "  -i, --input FILE      read the text from FILE\n"
    "  -o, --output FILE     write the translations to FILE\n"
    "  --not-found BEGIN END marks put around words no dictionary holds\n"
    "  --specialities LIST   the specialities to prefer (\"AR,MD\")\n"
    "  --meanings LIST       the meanings to prefer (\"hogar;banco\")\n"
    "  -t, --threads N       translate on up to N threads (1: one; default:\n"
    "                        $QOB_TRANSLATE_THREADS, else the cores it may use,\n"
    "                        at most 8); a short text uses one\n"
    "  --stats               report words and seconds on standard error\n"
    "  -h, --help            this text\n";

struct Options {
  std::string pair;
  std::string text;  // from the arguments
  bool has_text = false;
  std::string data_root;
  std::string input;
  std::string output;
  bool not_found_marks = false;
  std::string not_found_begin, not_found_end;
  std::string specialities;
  std::string meanings;
  bool stats = false;
  unsigned threads = 0;  // 0: the default
};

// A thread count from the command line or the environment: 1 to 1000.
bool ParseThreads(const std::string& text, unsigned& threads) {
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const unsigned value = static_cast<unsigned>(std::stoul(text));
  if (value == 0 || value > 1000) return false;
  threads = value;
  return true;
}

// The data folder of the build: <build>/data beside <build>/bin.
std::string DefaultDataRoot() {
  if (const char* env = std::getenv("QOB_DATA_ROOT"); env && *env) return env;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "data";
  return (exe.parent_path().parent_path() / "data").string();
}

// 0 when parsed; otherwise the exit code (2 usage, 0 for --help).
int ParseArguments(int argc, char** argv, Options& o, bool& done) {
  done = false;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    if (a == "-h" || a == "--help") {
      std::cout << kUsage;
      done = true;
      return 0;
    } else if (a == "-d" || a == "--data") {
      if (!value(o.data_root)) return 2;
    } else if (a == "-i" || a == "--input") {
      if (!value(o.input)) return 2;
    } else if (a == "-o" || a == "--output") {
      if (!value(o.output)) return 2;
    } else if (a == "--not-found") {
      if (!value(o.not_found_begin) || !value(o.not_found_end)) return 2;
      o.not_found_marks = true;
    } else if (a == "--specialities") {
      if (!value(o.specialities)) return 2;
    } else if (a == "--meanings") {
      if (!value(o.meanings)) return 2;
    } else if (a == "-t" || a == "--threads") {
      std::string text;
      if (!value(text)) return 2;
      if (!ParseThreads(text, o.threads)) {
        std::cerr << "qob_translate: not a thread count: " << text << "\n";
        return 2;
      }
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a == "--") {
      for (++i; i < argc; ++i) positional.push_back(argv[i]);
    } else if (a.size() > 1 && a[0] == '-') {
      std::cerr << "qob_translate: unknown option " << a << "\n";
      return 2;
    } else {
      positional.push_back(a);
    }
  }
  if (positional.empty()) return 2;
  o.pair = positional[0];
  for (size_t i = 1; i < positional.size(); ++i) {
    if (i > 1) o.text += ' ';
    o.text += positional[i];
    o.has_text = true;
  }
  if (o.has_text && !o.input.empty()) {
    std::cerr << "qob_translate: give the text or an input file, not both\n";
    return 2;
  }
  return 0;
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The pair opened on the data root, its user set up as the command line
// asks; null with the reason in `error`.
std::unique_ptr<qob::tools::TranslationSession> OpenSession(const Options& o,
                                                            const std::string& source,
                                                            const std::string& target,
                                                            std::string* error) {
  auto session = qob::tools::TranslationSession::Open(o.data_root, source, target, error);
  if (!session) return nullptr;
  using platform::text::Utf8ToCp1252;
  if (o.not_found_marks) {
    session->SetNotFoundMarks(Utf8ToCp1252(o.not_found_begin), Utf8ToCp1252(o.not_found_end));
  }
  if (!o.specialities.empty()) session->SetSpecialities(Utf8ToCp1252(o.specialities));
  if (!o.meanings.empty()) session->SetMeanings(Utf8ToCp1252(o.meanings));
  return session;
}

}  // namespace

int main(int argc, char** argv) {
  // On several threads the input is read by a thread of its own while
  // translations are written: standard input needs a buffer of its own,
  // which says how much is there without waiting.
  std::ios::sync_with_stdio(false);
  Options o;
  bool done = false;
  if (const int code = ParseArguments(argc, argv, o, done); done || code != 0) {
    if (code == 2) std::cerr << kUsage;
    return code;
  }
  std::string source, target;
  if (!qob::tools::ParsePairName(o.pair, source, target)) {
    std::cerr << "qob_translate: not a language pair: " << o.pair << "\n";
    return 2;
  }
  if (o.data_root.empty()) o.data_root = DefaultDataRoot();
  // The engine takes the data root as a full path.
  std::error_code ec;
  if (const auto full = std::filesystem::absolute(o.data_root, ec); !ec) {
    o.data_root = full.lexically_normal().string();
  }

  qob::tools::LineThreads threads;
  threads.count = o.threads;
  if (const char* env = std::getenv("QOB_TRANSLATE_THREADS"); threads.count == 0 && env && *env) {
    if (!ParseThreads(env, threads.count)) {
      std::cerr << "qob_translate: QOB_TRANSLATE_THREADS is not a thread count: " << env << "\n";
      return 2;
    }
  }
  if (threads.count == 0) threads.count = qob::tools::DefaultLineThreads();

  std::string error;
  auto session = OpenSession(o, source, target, &error);
  if (!session) {
    std::cerr << "qob_translate: " << error << "\n";
    return 1;
  }
  // A thread whose session does not open is left out; the others do its
  // share.
  threads.open_session = [&o, &source, &target] { return OpenSession(o, source, target, nullptr); };

  // With an output file, the translations are written at the end, whole.
  std::ostringstream collected;
  std::ostream& out = o.output.empty() ? std::cout : collected;
  qob::tools::LineRun run;
  const auto wall_start = std::chrono::steady_clock::now();
  const double cpu_start = CpuSeconds();
  if (o.has_text) {
    std::istringstream in(o.text);
    run = qob::tools::TranslateLines(in, *session, out, std::cerr, threads);
  } else if (!o.input.empty()) {
    std::ifstream in(o.input, std::ios::binary);
    if (!in) {
      std::cerr << "qob_translate: cannot read " << o.input << "\n";
      return 1;
    }
    run = qob::tools::TranslateLines(in, *session, out, std::cerr, threads);
  } else {
    run = qob::tools::TranslateLines(std::cin, *session, out, std::cerr, threads);
  }
  const double cpu = CpuSeconds() - cpu_start;
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();
  if (!run.complete) return 1;
  if (!o.output.empty() &&
      !platform::system::WriteFileAtomic(o.output, collected.str(), 0644, &error)) {
    std::cerr << "qob_translate: cannot write " << o.output << ": " << error << "\n";
    return 1;
  }
  if (o.stats) {
    std::fprintf(stderr, "qob_translate: %zu sentences, %zu words, %.3f s, %.3f CPU s\n",
                 run.lines, run.words, wall, cpu);
  }
  std::cout.flush();
  // A refused line is a failure the caller sees, after the other lines.
  return std::cout && run.refused == 0 ? 0 : 1;
}
