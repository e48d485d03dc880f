// Everyday text in every bundled direction: how much of it this system
// leaves untranslated and how close its translation comes to a written
// reference, beside apertium where Debian has the pair.
//
// The text is bench/data/everyday: five files holding the same sentences in
// the same order, one per line, so that each file is the source of its
// language's directions and the reference of the others. For each of the
// eight directions a fresh translation session (the engine loaded by name,
// the pair and a user opened, as a client of the engine does) translates
// the source file sentence by sentence and gives each sentence's not-found
// word list; apertium translates the same file with its own mode, as a
// program through the peer runner (bench/peer). From each output come:
//   - the untranslated share: source words the system reported unknown
//     (our engine's not-found list, apertium's "*") and every word of a
//     sentence it gave back unchanged, over all source words, with and
//     without names; the method is in bench_quality/unknown_words.h and
//     the program prints it;
//   - chrF (n = 6, beta = 2) of the output, marks removed, against the
//     target language's file (bench_quality/chrf.h).
// Then the ratio of ours to apertium's for both.
//
// Beside the figures it writes, per direction, the untranslated words with
// their counts and both outputs into <build>/everyday/: <Pair>.unknown.txt,
// <Pair>.apertium.unknown.txt, <Pair>.txt and <Pair>.apertium.txt.
//
//   everyday_bench [PAIR...]      (default: the eight directions)
//
// Environment: QOB_DATA_ROOT (the data root; default the build's),
// QOB_BENCH_EVERYDAY (the folder of the five files; default the source
// tree's), QOB_BENCH_OUT (where the lists go; default <build>/everyday).
// A direction whose apertium mode is not installed runs our side alone and
// says which package to install.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bench_peer/runner.h"
#include "bench_quality/chrf.h"
#include "bench_quality/unknown_words.h"
#include "platform/system/files.h"
#include "platform/text/codec.h"
#include "qob_translate/session.h"

namespace {

namespace fs = std::filesystem;
using qob::bench::ChrfCounter;
using qob::bench::ReportedLine;
using qob::bench::UnknownTally;

// No file of this benchmark comes near this; a larger one is refused.
constexpr size_t kMaxFileBytes = size_t{16} << 20;

struct Direction {
  const char* pair;     // "En2Es"
  const char* source;   // the source file's language: "en"
  const char* target;   // the reference's language
  const char* mode;     // apertium's mode, or null where Debian has no pair
  const char* package;  // its Debian package
};

constexpr Direction kDirections[] = {
    {"En2Es", "en", "es", "eng-spa", "apertium-eng-spa"},
    {"Es2En", "es", "en", "spa-eng", "apertium-eng-spa"},
    {"It2Es", "it", "es", "ita-spa", "apertium-spa-ita"},
    {"Es2It", "es", "it", "spa-ita", "apertium-spa-ita"},
    {"Fr2Es", "fr", "es", "fr-es", "apertium-fr-es"},
    {"Es2Fr", "es", "fr", "es-fr", "apertium-fr-es"},
    {"It2De", "it", "de", nullptr, nullptr},
    {"De2It", "de", "it", nullptr, nullptr},
};

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

std::string BuildFolder() { return fs::path(qob::bench::ProgramFolder()).parent_path().string(); }

std::string DataRoot() { return EnvOr("QOB_DATA_ROOT", BuildFolder() + "/data"); }

// The lines of a UTF-8 file, without line ends; false when it cannot be
// read or is too large.
bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string& error) {
  std::string data;
  if (!platform::system::ReadWholeFile(path, data, &error, kMaxFileBytes)) return false;
  lines.clear();
  size_t start = 0;
  while (start < data.size()) {
    size_t end = data.find('\n', start);
    if (end == std::string::npos) end = data.size();
    std::string line = data.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return true;
}

bool Write(const std::string& path, std::string_view text) {
  std::string error;
  if (platform::system::WriteFileAtomic(path, text, 0644, &error)) return true;
  std::fprintf(stderr, "everyday_bench: cannot write %s: %s\n", path.c_str(), error.c_str());
  return false;
}

// What one system made of one direction.
struct SystemResult {
  bool ran = false;
  std::string note;  // why it did not run, or what went wrong
  double seconds = 0;
  UnknownTally tally;
  double chrf = 0;
};

// Scores one system's output: each line (Windows-1252) split into its text
// and the spans reported unknown, against the sources and references.
void Score(const std::vector<ReportedLine>& lines, const std::vector<std::string>& sources,
           const std::vector<std::string>& references, SystemResult& r) {
  using platform::text::Cp1252ToUtf8;
  using platform::text::Utf8ToCp1252;
  ChrfCounter chrf;
  for (size_t i = 0; i < lines.size(); ++i) {
    r.tally.Add(Utf8ToCp1252(sources[i]), Utf8ToCp1252(references[i]), lines[i]);
    chrf.Add(Cp1252ToUtf8(lines[i].text), references[i]);
  }
  r.chrf = chrf.Score();
  r.ran = true;
}

// Our side: a fresh session on the pair translates every sentence; its
// translations go to `output` (UTF-8, a line each).
SystemResult RunOurs(const Direction& d, const std::vector<std::string>& sources,
                     const std::vector<std::string>& references, const std::string& output) {
  SystemResult r;
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  const std::string pair = d.pair;
  auto session =
      qob::tools::TranslationSession::Open(DataRoot(), pair.substr(0, 2), pair.substr(3), &error);
  if (!session) {
    r.note = "the pair does not open: " + error;
    return r;
  }
  std::vector<ReportedLine> lines;
  std::string text;
  for (const std::string& source : sources) {
    ReportedLine line;
    line.text = session->Translate(platform::text::Utf8ToCp1252(source));
    const std::string list = session->NotFoundWords();
    for (size_t at = 0; at < list.size();) {
      size_t end = list.find(';', at);
      if (end == std::string::npos) end = list.size();
      if (end > at) line.unknown.push_back(list.substr(at, end - at));
      at = end + 1;
    }
    text += platform::text::Cp1252ToUtf8(line.text) + "\n";
    lines.push_back(std::move(line));
  }
  r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Write(output, text);
  Score(lines, sources, references, r);
  return r;
}

// Apertium's side: its program on the source file through the peer runner;
// its output is kept in `output`.
SystemResult RunApertium(const qob::bench::Step& step, const std::string& source_file,
                         const std::vector<std::string>& sources,
                         const std::vector<std::string>& references, const std::string& output) {
  SystemResult r;
  double cpu = 0;
  std::string error;
  std::vector<std::string> out;
  if (!qob::bench::RunStepOnce(step, source_file, output, r.seconds, cpu, error) ||
      !ReadLines(output, out, error)) {
    r.note = step.label + ": " + error;
    return r;
  }
  if (out.size() != sources.size()) {
    r.note = step.label + ": " + std::to_string(out.size()) + " lines out of " +
             std::to_string(sources.size());
    return r;
  }
  std::vector<ReportedLine> lines;
  for (const std::string& line : out) {
    lines.push_back(qob::bench::TakeApertiumMarks(platform::text::Utf8ToCp1252(line)));
  }
  Score(lines, sources, references, r);
  return r;
}

// The list of untranslated words (UTF-8), then, after a comment line, the
// words reported that are no word of their sentence.
std::string UnknownList(const UnknownTally& tally) {
  std::string list = tally.List();
  if (!tally.NotInSource().empty()) {
    list += "# reported unknown, but no word of the source sentence (not counted):\n" +
            UnknownTally::ListOf(tally.NotInSource());
  }
  return platform::text::Cp1252ToUtf8(list);
}

// printf into a string; a row's cells are short.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// ours / peer's, or "-" when the peer did not run or its figure is 0.
std::string RatioOf(double ours, double peer, bool peer_ran) {
  return peer_ran && peer > 0 ? Format("%6.2fx", ours / peer) : Format("%7s", "-");
}

// One system's cells of a row: untranslated share with and without names,
// sentences with an untranslated word, sentences given back whole, chrF and
// time; dashes when it did not run.
std::string Cells(const SystemResult& r) {
  if (!r.ran) return Format("%8s %8s %5s %5s %6s %6s", "-", "-", "-", "-", "-", "-");
  return Format("%7.1f%% %7.1f%% %5lld %5lld %6.1f %5.1fs", r.tally.Share(),
                r.tally.ShareWithoutNames(), static_cast<long long>(r.tally.SentencesWithUnknown()),
                static_cast<long long>(r.tally.Whole()), r.chrf, r.seconds);
}

const char kHeader[] =
    "pair    words  untrans no names sents whole   chrF   time | apertium           untrans "
    "no names sents whole   chrF   time |  untr.   chrF\n";

const char kMethod[] =
    "Method: a source word is a run of letters, digits, apostrophes and hyphens holding a\n"
    "letter (\"l'ultimo\", \"don't\", \"trente-deux\" are one word; numbers are not words).\n"
    "Untranslated = source words the system itself reported unknown in that sentence (our\n"
    "engine's not-found list, apertium's \"*\"), and every word of a sentence it gave back\n"
    "unchanged (\"whole\"), over all source words. \"no names\" leaves out those written\n"
    "capitalised in the source and the same in the reference (Tom, Madrid; not German nouns,\n"
    "not London / Londres). \"sents\": sentences with an untranslated word. chrF: character\n"
    "1- to 6-grams, whitespace removed, beta 2, counts summed over the text, marks removed,\n"
    "against the target language's file. Time: ours in this process with the pair's\n"
    "opening, apertium's as a program. Ratios are ours / apertium's.\n";

}  // namespace

int main(int argc, char** argv) {
  const std::string corpus =
      EnvOr("QOB_BENCH_EVERYDAY", std::string(QOB_BENCH_SOURCE_DIR) + "/bench/data/everyday");
  const std::string out_dir = EnvOr("QOB_BENCH_OUT", BuildFolder() + "/everyday");
  std::error_code ec;
  fs::create_directories(out_dir, ec);
  if (ec) {
    std::fprintf(stderr, "everyday_bench: cannot make %s: %s\n", out_dir.c_str(),
                 ec.message().c_str());
    return 1;
  }

  std::vector<const Direction*> chosen;
  for (const Direction& d : kDirections) {
    bool wanted = argc < 2;
    for (int i = 1; i < argc; ++i) wanted |= std::string_view(argv[i]) == d.pair;
    if (wanted) chosen.push_back(&d);
  }
  if (chosen.empty()) {
    std::fprintf(stderr, "usage: everyday_bench [PAIR...]   (En2Es Es2En It2Es Es2It Fr2Es "
                         "Es2Fr It2De De2It)\n");
    return 2;
  }

  int failures = 0;
  std::string table, notes;
  size_t sentences = 0;
  for (const Direction* d : chosen) {
    const std::string source_file = corpus + "/" + d->source + ".txt";
    std::vector<std::string> sources, references;
    std::string error;
    if (!ReadLines(source_file, sources, error) ||
        !ReadLines(corpus + "/" + d->target + ".txt", references, error) ||
        sources.size() != references.size() || sources.empty()) {
      notes += std::string(d->pair) + ": the text cannot be used: " +
               (error.empty() ? "files of unequal length" : error) + "\n";
      ++failures;
      continue;
    }
    sentences = sources.size();
    std::fprintf(stderr, "everyday_bench: %s ...\n", d->pair);

    SystemResult our = RunOurs(*d, sources, references, out_dir + "/" + d->pair + ".txt");
    if (!our.ran) {
      notes += std::string(d->pair) + ": " + our.note + "\n";
      ++failures;
      continue;
    }
    Write(out_dir + "/" + d->pair + ".unknown.txt", UnknownList(our.tally));

    // A peer that does not run this time leaves no figures of an earlier run.
    const std::string peer_output = out_dir + "/" + d->pair + ".apertium.txt";
    const std::string peer_list = out_dir + "/" + d->pair + ".apertium.unknown.txt";
    fs::remove(peer_output, ec);
    fs::remove(peer_list, ec);
    SystemResult peer;
    std::string peer_label = "-";
    if (d->mode) {
      peer_label = std::string("apertium ") + d->mode;
      const qob::bench::InstallCheck check = qob::bench::CheckInstall(
          peer_label, {"apertium",
                       {std::string("/usr/share/apertium/modes/") + d->mode + ".mode"},
                       d->package});
      if (check.installed) {
        qob::bench::Step step;
        step.label = peer_label;
        step.programs = {{"apertium", d->mode, qob::bench::kInput, qob::bench::kOutput}};
        peer = RunApertium(step, source_file, sources, references, peer_output);
        if (peer.ran) {
          Write(peer_list, UnknownList(peer.tally));
        } else {
          notes += std::string(d->pair) + ": " + peer.note + "\n";
        }
      } else {
        notes += std::string(d->pair) + ": " + check.note + "\n";
      }
    } else {
      notes += std::string(d->pair) + ": Debian has no apertium pair for this direction\n";
    }

    table += Format("%-6s %6lld ", d->pair, static_cast<long long>(our.tally.Words())) +
             Cells(our) + " | " + Format("%-17s ", peer_label.c_str()) + Cells(peer) + " | " +
             RatioOf(our.tally.Share(), peer.tally.Share(), peer.ran) + " " +
             RatioOf(our.chrf, peer.chrf, peer.ran) + "\n";
    if (const auto& other = our.tally.NotInSource(); !other.empty()) {
      int64_t count = 0;
      for (const auto& entry : other) count += entry.second;
      notes += std::string(d->pair) + ": " + std::to_string(count) +
               " words the engine reported are no word of their sentence (not counted; listed" +
               " at the end of " + d->pair + ".unknown.txt)\n";
    }
  }

  std::printf("\nEveryday text: %zu sentences per language (%s), one run per system\n\n",
              sentences, corpus.c_str());
  std::printf("%s", kHeader);
  std::printf("%s\n%s", table.c_str(), kMethod);
  std::printf("Untranslated words with their counts, and the outputs: %s/<Pair>.unknown.txt,\n"
              "<Pair>.apertium.unknown.txt, <Pair>.txt, <Pair>.apertium.txt\n",
              out_dir.c_str());
  if (!notes.empty()) std::printf("\nNotes:\n%s", notes.c_str());
  return failures == 0 ? 0 : 1;
}
