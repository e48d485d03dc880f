// Everyday text in every bundled direction: how much of it this system
// leaves untranslated and how close its translation comes to a written
// reference, beside apertium where Debian has the pair.
//
// Two texts: bench/data/everyday (the default), five files holding the same
// sentences in the same order, one per line, so that each file is the
// source of its language's directions and the reference of the others; and
// with --tatoeba, bench/data/tatoeba-dev, real sentences with human
// translations, a file per language pair ("it-es.tsv": Italian TAB
// Spanish), read either way round. For each direction a fresh translation
// session (the engine loaded by name,
// the pair and a user opened, as a client of the engine does) translates
// the source file sentence by sentence and gives each sentence's not-found
// word list; apertium translates the same file with its own mode, as a
// program through the peer runner (bench/peer). From each output come:
//   - the untranslated share: source words the system reported unknown
//     (our engine's not-found list, apertium's "*") and every word of a
//     sentence it gave back unchanged, over all source words, with and
//     without names; the method is in bench_quality/unknown_words.h and
//     the program prints it;
//   - the words passed through, counted from the output alone and alike for
//     both systems: unchanged, made of letters, no name and no word of the
//     target language by its hunspell dictionary (bench_quality's
//     PassThroughTally; "-" where the build has no libhunspell or the
//     dictionary is not installed);
//   - chrF (n = 6, beta = 2) of the output, marks removed, against the
//     reference (bench_quality/chrf.h), over all sentences and over those
//     in which the system left no word untranslated.
// Then the ratio of ours to apertium's for the untranslated share and chrF,
// and per direction the CPU time and resident memory of opening our pair
// (the first direction also pays for loading the engine).
//
// Beside the figures it writes, per direction, the untranslated words with
// their counts and both outputs into <build>/everyday/ (with --tatoeba
// <build>/tatoeba/): <Pair>.unknown.txt, <Pair>.apertium.unknown.txt (the
// words passed through at their end), <Pair>.txt and <Pair>.apertium.txt.
//
//   everyday_bench [--tatoeba] [PAIR...]   (default: every bundled direction)
//
// Environment: QOB_DATA_ROOT (the data root; default the build's),
// QOB_BENCH_EVERYDAY and QOB_BENCH_TATOEBA (the folders of the texts;
// default the source tree's), QOB_BENCH_OUT (where the lists go).
// A direction whose apertium mode is not installed runs our side alone and
// says which package to install.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "bench_peer/runner.h"
#include "bench_quality/chrf.h"
#include "bench_quality/unknown_words.h"
#include "platform/system/files.h"
#include "platform/text/codec.h"
#include "qob_translate/session.h"

#ifdef QOB_BENCH_HUNSPELL
#include <hunspell/hunspell.h>
#endif

namespace {

namespace fs = std::filesystem;
using qob::bench::ChrfCounter;
using qob::bench::PassThroughTally;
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
    {"En2It", "en", "it", nullptr, nullptr},
    {"It2En", "it", "en", nullptr, nullptr},
    {"En2Fr", "en", "fr", nullptr, nullptr},
    {"Fr2En", "fr", "en", nullptr, nullptr},
    {"It2Fr", "it", "fr", nullptr, nullptr},
    {"Fr2It", "fr", "it", nullptr, nullptr},
};

// The hunspell dictionary of each target language, for the words passed
// through.
struct SpellingDictionary {
  const char* language;
  const char* path;     // the dictionary's base path
  const char* package;  // its Debian package
};

constexpr SpellingDictionary kSpelling[] = {
    {"en", "/usr/share/hunspell/en_US", "hunspell-en-us"},
    {"es", "/usr/share/hunspell/es_ES", "hunspell-es"},
    {"it", "/usr/share/hunspell/it_IT", "hunspell-it"},
    {"fr", "/usr/share/hunspell/fr_FR", "hunspell-fr"},
    {"de", "/usr/share/hunspell/de_DE", "hunspell-de-de"},
};

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : fallback;
}

std::string BuildFolder() { return fs::path(qob::bench::ProgramFolder()).parent_path().string(); }

std::string DataRoot() { return EnvOr("QOB_DATA_ROOT", BuildFolder() + "/data"); }

// A target language's word check through its hunspell dictionary, opened
// once for the run; empty (no check) where the build has no libhunspell or
// the dictionary is not installed, and `note` says why.
class TargetWords {
 public:
  explicit TargetWords(const std::string& language) {
    const SpellingDictionary* d = nullptr;
    for (const SpellingDictionary& s : kSpelling) {
      if (language == s.language) d = &s;
    }
    if (!d) {
      note_ = "no spelling dictionary is set for " + language;
      return;
    }
#ifdef QOB_BENCH_HUNSPELL
    const std::string aff = std::string(d->path) + ".aff";
    const std::string dic = std::string(d->path) + ".dic";
    std::error_code ec;
    if (!fs::exists(aff, ec) || !fs::exists(dic, ec)) {
      note_ = "hunspell " + language + " is not installed (" + dic + "); Debian: apt-get install " +
              d->package;
      return;
    }
    handle_ = Hunspell_create(aff.c_str(), dic.c_str());
    utf8_ = handle_ && std::string_view(Hunspell_get_dic_encoding(handle_)) == "UTF-8";
#else
    note_ = std::string("no libhunspell at build time; Debian: apt-get install libhunspell-dev ") +
            d->package;
#endif
  }
  ~TargetWords() {
#ifdef QOB_BENCH_HUNSPELL
    if (handle_) Hunspell_destroy(handle_);
#endif
  }
  TargetWords(const TargetWords&) = delete;
  TargetWords& operator=(const TargetWords&) = delete;

  bool Usable() const { return note_.empty(); }
  const std::string& Note() const { return note_; }

  // Whether the Windows-1252 `word` is a word of the language (a
  // dictionary in another 8-bit encoding reads it as it stands).
  bool Knows(std::string_view word) const {
#ifdef QOB_BENCH_HUNSPELL
    const std::string text =
        utf8_ ? platform::text::Cp1252ToUtf8(word) : std::string(word);
    return handle_ && Hunspell_spell(handle_, text.c_str()) != 0;
#else
    (void)word;
    return false;
#endif
  }

 private:
  std::string note_;
#ifdef QOB_BENCH_HUNSPELL
  Hunhandle* handle_ = nullptr;
  bool utf8_ = false;
#endif
};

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

// The process's resident memory in megabytes (Linux), 0 when unknown.
double ResidentMegabytes() {
  std::string statm;
  std::string error;
  if (!platform::system::ReadWholeFile("/proc/self/statm", statm, &error, 4096)) return 0;
  const size_t space = statm.find(' ');
  if (space == std::string::npos) return 0;
  const double pages = std::strtod(statm.c_str() + space + 1, nullptr);
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What one system made of one direction.
struct SystemResult {
  explicit SystemResult(const TargetWords& target)
      : passed([&target](std::string_view w) { return target.Knows(w); }) {}
  bool ran = false;
  std::string note;  // why it did not run, or what went wrong
  double seconds = 0;
  double open_cpu_ms = 0;  // ours: the CPU time of opening the pair
  double open_mb = 0;      // ours: the resident memory the opened pair added
  UnknownTally tally;
  PassThroughTally passed;
  double chrf = 0;
  double clean_chrf = 0;  // over the sentences with no word left untranslated
};

// Scores one system's output: each line (Windows-1252) split into its text
// and the spans reported unknown, against the sources and references.
void Score(const std::vector<ReportedLine>& lines, const std::vector<std::string>& sources,
           const std::vector<std::string>& references, SystemResult& r) {
  using platform::text::Cp1252ToUtf8;
  using platform::text::Utf8ToCp1252;
  ChrfCounter chrf, clean;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string source = Utf8ToCp1252(sources[i]);
    const std::string reference = Utf8ToCp1252(references[i]);
    const int64_t before = r.tally.Unknown();
    r.tally.Add(source, reference, lines[i]);
    r.passed.Add(source, reference, lines[i].text);
    const std::string text = Cp1252ToUtf8(lines[i].text);
    chrf.Add(text, references[i]);
    if (r.tally.Unknown() == before) clean.Add(text, references[i]);
  }
  r.chrf = chrf.Score();
  r.clean_chrf = clean.Score();
  r.ran = true;
}

// Our side: a fresh session on the pair translates every sentence; its
// translations go to `output` (UTF-8, a line each).
SystemResult RunOurs(const Direction& d, const std::vector<std::string>& sources,
                     const std::vector<std::string>& references, const TargetWords& target,
                     const std::string& output) {
  SystemResult r(target);
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  const std::string pair = d.pair;
  const std::clock_t open_start = std::clock();
  const double resident_before = ResidentMegabytes();
  auto session =
      qob::tools::TranslationSession::Open(DataRoot(), pair.substr(0, 2), pair.substr(3), &error);
  if (!session) {
    r.note = "the pair does not open: " + error;
    return r;
  }
  r.open_cpu_ms = 1000.0 * static_cast<double>(std::clock() - open_start) / CLOCKS_PER_SEC;
  r.open_mb = ResidentMegabytes() - resident_before;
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
                         const std::vector<std::string>& references,
                         const TargetWords& target, const std::string& output) {
  SystemResult r(target);
  double cpu = 0;
  std::string error;
  std::vector<std::string> out;
  if (!qob::bench::RunStepOnce(step, source_file, output, r.seconds, cpu, &error) ||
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

// The list of untranslated words (UTF-8), then, after a comment line each,
// the words reported that are no word of their sentence and the words
// passed through.
std::string UnknownList(const SystemResult& r, const TargetWords& target) {
  std::string list = r.tally.List();
  if (!r.tally.NotInSource().empty()) {
    list += "# reported unknown, but no word of the source sentence (not counted):\n" +
            UnknownTally::ListOf(r.tally.NotInSource());
  }
  if (target.Usable()) {
    list += "# passed through (unchanged, no name, no word of the target language):\n" +
            UnknownTally::ListOf(r.passed.Counts());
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
// words passed through, sentences with an untranslated word, sentences
// given back whole, chrF over all sentences and over the clean ones, and
// time; dashes when it did not run.
std::string Cells(const SystemResult& r, const TargetWords& target) {
  if (!r.ran) {
    return Format("%7s %7s %6s %5s %5s %6s %6s %6s", "-", "-", "-", "-", "-", "-", "-", "-");
  }
  const std::string passed =
      target.Usable() ? Format("%5.1f%%", r.passed.Share()) : Format("%6s", "-");
  return Format("%6.1f%% %6.1f%% ", r.tally.Share(), r.tally.ShareWithoutNames()) + passed +
         Format(" %5lld %5lld %6.1f %6.1f %5.1fs",
                static_cast<long long>(r.tally.SentencesWithUnknown()),
                static_cast<long long>(r.tally.Whole()), r.chrf, r.clean_chrf, r.seconds);
}

const char kHeader[] =
    "pair    words untrans nonames passed sents whole   chrF  clean   time | apertium          "
    " untrans nonames passed sents whole   chrF  clean   time |  untr.   chrF\n";

const char kMethod[] =
    "Method: a source word is a run of letters, digits, apostrophes and hyphens holding a\n"
    "letter (\"l'ultimo\", \"don't\", \"trente-deux\" are one word; numbers are not words).\n"
    "Untranslated = source words the system itself reported unknown in that sentence (our\n"
    "engine's not-found list, apertium's \"*\"), and every word of a sentence it gave back\n"
    "unchanged (\"whole\"), over all source words. \"no names\" leaves out those written\n"
    "capitalised in the source and the same in the reference (Tom, Madrid; not German nouns,\n"
    "not London / Londres). \"passed\": source words made of letters, no name, that come out\n"
    "unchanged and are no word of the target language by its hunspell dictionary, over all\n"
    "source words (counted from the output alone, alike for both systems). \"sents\":\n"
    "sentences with an untranslated word. chrF: character 1- to 6-grams, whitespace removed,\n"
    "beta 2, counts summed over the text, marks removed, against the reference; \"clean\" over\n"
    "the sentences with no word untranslated. Time: ours in this process with the pair's\n"
    "opening, apertium's as a program. Ratios are ours / apertium's.\n";

// A direction's text: the source sentences, their references, and a file
// of the sources alone, a sentence a line (apertium's input).
struct Text {
  std::vector<std::string> sources, references;
  std::string source_file;
};

// The everyday text: the source language's file and the target's.
bool LoadEveryday(const std::string& folder, const Direction& d, Text& text, std::string& error) {
  text.source_file = folder + "/" + d.source + ".txt";
  if (!ReadLines(text.source_file, text.sources, error) ||
      !ReadLines(folder + "/" + d.target + ".txt", text.references, error)) {
    return false;
  }
  if (text.sources.size() != text.references.size()) error = "files of unequal length";
  return error.empty();
}

// The Tatoeba sample: "<source>-<target>.tsv", or "<target>-<source>.tsv"
// read the other way round; the sources are written to `source_file`.
bool LoadTatoeba(const std::string& folder, const Direction& d, const std::string& source_file,
                 Text& text, std::string& error) {
  std::string path = folder + "/" + d.source + "-" + d.target + ".tsv";
  size_t source_column = 0;
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    path = folder + "/" + d.target + "-" + d.source + ".tsv";
    source_column = 1;
  }
  std::vector<std::string> lines;
  if (!ReadLines(path, lines, error)) return false;
  text.sources.clear();
  text.references.clear();
  std::string sources;
  for (size_t i = 0; i < lines.size(); ++i) {
    const size_t tab = lines[i].find('\t');
    if (tab == std::string::npos || lines[i].find('\t', tab + 1) != std::string::npos) {
      error = path + ": line " + std::to_string(i + 1) + " is not two columns";
      return false;
    }
    std::string columns[2] = {lines[i].substr(0, tab), lines[i].substr(tab + 1)};
    sources += columns[source_column] + "\n";
    text.sources.push_back(std::move(columns[source_column]));
    text.references.push_back(std::move(columns[1 - source_column]));
  }
  text.source_file = source_file;
  return platform::system::WriteFileAtomic(source_file, sources, 0644, &error);
}

}  // namespace

int main(int argc, char** argv) {
  bool tatoeba = false;
  std::vector<std::string_view> wanted;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--tatoeba") {
      tatoeba = true;
    } else {
      wanted.emplace_back(argv[i]);
    }
  }
  const std::string corpus =
      tatoeba ? EnvOr("QOB_BENCH_TATOEBA",
                      std::string(QOB_BENCH_SOURCE_DIR) + "/bench/data/tatoeba-dev")
              : EnvOr("QOB_BENCH_EVERYDAY",
                      std::string(QOB_BENCH_SOURCE_DIR) + "/bench/data/everyday");
  const std::string out_dir =
      EnvOr("QOB_BENCH_OUT", BuildFolder() + (tatoeba ? "/tatoeba" : "/everyday"));
  std::error_code ec;
  fs::create_directories(out_dir, ec);
  if (ec) {
    std::fprintf(stderr, "everyday_bench: cannot make %s: %s\n", out_dir.c_str(),
                 ec.message().c_str());
    return 1;
  }

  std::vector<const Direction*> chosen;
  for (const Direction& d : kDirections) {
    bool take = wanted.empty();
    for (std::string_view w : wanted) take |= w == d.pair;
    if (take) chosen.push_back(&d);
  }
  if (chosen.empty()) {
    std::fprintf(stderr, "usage: everyday_bench [--tatoeba] [PAIR...]   (En2Es Es2En It2Es "
                         "Es2It Fr2Es Es2Fr It2De De2It En2It It2En En2Fr Fr2En It2Fr Fr2It)\n");
    return 2;
  }

  int failures = 0;
  std::string table, notes, opening;
  size_t sentences = 0;
  std::map<std::string, std::unique_ptr<TargetWords>> spelling;
  for (const Direction* d : chosen) {
    Text text;
    std::string error;
    const bool loaded =
        tatoeba ? LoadTatoeba(corpus, *d, out_dir + "/" + d->pair + ".source.txt", text, error)
                : LoadEveryday(corpus, *d, text, error);
    if (!loaded || text.sources.empty()) {
      notes += std::string(d->pair) + ": the text cannot be used: " +
               (error.empty() ? "no sentences" : error) + "\n";
      ++failures;
      continue;
    }
    const std::vector<std::string>& sources = text.sources;
    const std::vector<std::string>& references = text.references;
    const std::string& source_file = text.source_file;
    sentences = std::max(sentences, sources.size());
    auto& target = spelling[d->target];
    if (!target) {
      target = std::make_unique<TargetWords>(d->target);
      if (!target->Usable()) notes += std::string(d->target) + ": " + target->Note() + "\n";
    }
    std::fprintf(stderr, "everyday_bench: %s ...\n", d->pair);

    SystemResult our =
        RunOurs(*d, sources, references, *target, out_dir + "/" + d->pair + ".txt");
    if (!our.ran) {
      notes += std::string(d->pair) + ": " + our.note + "\n";
      ++failures;
      continue;
    }
    Write(out_dir + "/" + d->pair + ".unknown.txt", UnknownList(our, *target));

    // A peer that does not run this time leaves no figures of an earlier run.
    const std::string peer_output = out_dir + "/" + d->pair + ".apertium.txt";
    const std::string peer_list = out_dir + "/" + d->pair + ".apertium.unknown.txt";
    fs::remove(peer_output, ec);
    fs::remove(peer_list, ec);
    SystemResult peer(*target);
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
        peer = RunApertium(step, source_file, sources, references, *target, peer_output);
        if (peer.ran) {
          Write(peer_list, UnknownList(peer, *target));
        } else {
          notes += std::string(d->pair) + ": " + peer.note + "\n";
        }
      } else {
        notes += std::string(d->pair) + ": " + check.note + "\n";
      }
    } else {
      notes += std::string(d->pair) + ": Debian has no apertium pair for this direction\n";
    }

    opening += Format("%-6s %6.1f ms CPU %6.1f MB\n", d->pair, our.open_cpu_ms, our.open_mb);
    table += Format("%-6s %6lld ", d->pair, static_cast<long long>(our.tally.Words())) +
             Cells(our, *target) + " | " + Format("%-17s ", peer_label.c_str()) + Cells(peer, *target) + " | " +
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

  std::printf("\n%s: up to %zu sentences per direction (%s), one run per system\n\n",
              tatoeba ? "Real sentences" : "Everyday text", sentences, corpus.c_str());
  std::printf("%s", kHeader);
  std::printf("%s\n%s", table.c_str(), kMethod);
  std::printf("Untranslated words with their counts, and the outputs: %s/<Pair>.unknown.txt,\n"
              "<Pair>.apertium.unknown.txt, <Pair>.txt, <Pair>.apertium.txt\n",
              out_dir.c_str());
  std::printf("\nOpening each pair (ours; CPU time of the session's opening, resident memory it"
              " added):\n%s", opening.c_str());
  if (!notes.empty()) std::printf("\nNotes:\n%s", notes.c_str());
  return failures == 0 ? 0 : 1;
}
