// Word reduction speed: every word form of an English word list reduced
// through StmReduceWord, in words per second, beside lt-proc (apertium's
// morphological analyser, Debian's apertium-en-es) analysing the same forms
// in the same run, with the ratio.
//
//   stemora_bench [seconds]      (default 2 seconds of reduction)
//
// The word list: every verb of the bundled conjugation data, the nouns and
// adjectives that data lists, and a fixed list of common regular nouns and
// adjectives. Their forms (each tense row and person, the non-personal
// forms, plurals, degrees) come from the conjugation library itself, and
// the root dictionary handed to the library holds exactly the list, so each
// form has a root to find. lt-proc runs as a program of its own on the forms
// repeated to 100,000 words or more; a run on an empty input gives its fixed
// start-up cost, which the net figure leaves out. lt-proc is skipped, with a
// note, when it or the eng-spa analyser is not installed.
//
// Environment: STEMORA_BENCH_SOURCE (the source tree; default this build's),
// STEMORA_BENCH_DATA (the built data folder; default this build's).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bench_peer/runner.h"
#include "loader.h"
#include "platform/system/files.h"
#include "platform/text/codec.h"
#include "qob/dictionary/huge_dic.h"
#include "stemora/stemora.h"
#include "verbforge/verbforge.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string Setting(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : fallback;
}

// Common English nouns and adjectives with regular forms.
constexpr const char* kNouns[] = {
    "house",    "car",     "book",     "table",      "chair",       "window",  "door",   "city",
    "country",  "family",  "friend",   "school",     "student",     "teacher", "day",    "night",
    "morning",  "week",    "month",    "year",       "hour",        "minute",  "letter", "word",
    "sentence", "story",   "question", "answer",     "problem",     "idea",    "plan",   "project",
    "computer", "program", "file",     "page",       "picture",     "song",    "river",  "mountain",
    "tree",     "flower",  "garden",   "street",     "road",        "bridge",  "train",  "ship",
    "box",      "glass",   "dish",     "church",     "watch",       "bus",     "kiss",   "baby",
    "lady",     "party",   "company",  "factory",    "key",         "boy",     "toy",    "day",
    "hero",     "potato",  "photo",    "piano",      "leaf",        "knife",   "life",   "wife",
    "shelf",    "wolf",    "roof",     "chief",      "dog",         "cat",     "horse",  "bird",
    "fish",     "animal",  "hand",     "head",       "eye",         "face",    "arm",    "leg",
    "heart",    "voice",   "name",     "number",     "price",       "market",  "shop",   "office",
    "job",      "game",    "team",     "match",      "player",      "doctor",  "nurse",  "hospital",
    "bank",     "account", "language", "dictionary", "translation", "machine", "engine", "rule",
};
constexpr const char* kAdjectives[] = {
    "big",    "small",  "large",  "long",  "short", "high",  "low",    "old",   "young",
    "new",    "fast",   "slow",   "hot",   "cold",  "warm",  "cool",   "happy", "sad",
    "easy",   "busy",   "early",  "late",  "nice",  "fine",  "wide",   "safe",  "strong",
    "weak",   "rich",   "poor",   "clean", "dark",  "light", "bright", "quick", "thin",
    "fat",    "wet",    "dry",    "hard",  "soft",  "loud",  "quiet",  "kind",  "clever",
    "simple", "gentle", "pretty", "heavy", "funny", "dirty", "angry",  "lucky", "green",
};

// One lemma of the list with its category code.
struct Lemma {
  std::string text;
  std::string type;
};

struct WordList {
  std::vector<Lemma> lemmas;
  std::vector<std::string> forms;  // distinct, in order of generation
  size_t verbs = 0, nouns = 0, adjectives = 0;
};

bool Usable(const char* form) {
  return form != nullptr && *form != '\0' && std::string(form) != VF_NO_FORM &&
         std::string(form).find(' ') == std::string::npos;
}

WordList MakeWordList(const verbforge::Language& english) {
  WordList list;
  std::set<std::string> seen_lemmas;
  const auto add_lemma = [&](const std::string& text, const std::string& type, size_t& count) {
    if (text.empty() || !seen_lemmas.insert(text).second) return;
    list.lemmas.push_back({text, type});
    ++count;
  };
  for (const verbforge::Verb& verb : english.verbs) {
    const std::string type = verb.infinitive == "be"     ? "BE"
                             : verb.infinitive == "have" ? "HA"
                                                         : "VV";
    add_lemma(verb.infinitive, type, list.verbs);
  }
  for (const verbforge::FormEntry& entry : english.entries) {
    if (entry.cells.empty() || entry.cells[0].empty()) continue;
    if (entry.noun) add_lemma(entry.cells[0][0], "SS", list.nouns);
    if (!entry.noun && entry.degree == 0 && entry.degree_entry[1] >= 0) {
      add_lemma(entry.cells[0][0], "AA", list.adjectives);
    }
  }
  for (const char* noun : kNouns) add_lemma(noun, "SS", list.nouns);
  for (const char* adjective : kAdjectives) add_lemma(adjective, "AA", list.adjectives);

  std::set<std::string> seen_forms;
  const auto add_form = [&](const char* form) {
    if (Usable(form) && seen_forms.insert(form).second) list.forms.push_back(form);
  };
  const intptr_t user = VfOpenUser();
  const int rows = VfTenseCount("1");
  for (const Lemma& lemma : list.lemmas) {
    add_form(lemma.text.c_str());
    const char* word = lemma.text.c_str();
    if (lemma.type == "SS") {
      add_form(VfUserConcordWords(user, "1", word, 0, 0, 0, 1, 0));
    } else if (lemma.type == "AA") {
      add_form(VfUserConcordWords(user, "1", word, 0, 0, 0, 0, 1));
      add_form(VfUserConcordWords(user, "1", word, 0, 0, 0, 0, 2));
    } else {
      for (int row = 0; row < rows; ++row) {
        if (VfTenseFlag("1", row) == VF_TENSE_NOT_ENUMERATED) continue;
        const int mood = VfTenseMood("1", row);
        const int time = VfTenseTime("1", row);
        if (VfIsNonPersonalMood(mood)) {
          add_form(VfUserConjugaVerb(user, "1", word, mood, time, 3, 2, 0, 0));
          continue;
        }
        for (int slot = 0; slot < 6; ++slot) {
          add_form(VfUserConjugaVerb(user, "1", word, mood, time, slot % 3, slot / 3, 0, 0));
        }
      }
    }
  }
  VfCloseUser(user);
  return list;
}

// Our side: every form reduced, pass after pass, for at least `seconds`.
struct OurFigures {
  double words_per_second = 0;
  size_t analysed = 0;
  int passes = 0;
  double wall = 0;
};

OurFigures RunStemora(const WordList& list, qob::CHugeDic& roots, double seconds) {
  OurFigures figures;
  size_t words = 0;
  const Clock::time_point start = Clock::now();
  do {
    size_t analysed = 0;
    for (const std::string& form : list.forms) {
      const StmHandle handle = StmReduceWord("1", &roots, form.c_str());
      if (handle != 0) ++analysed;
      StmDestroyHandle(handle);
    }
    words += list.forms.size();
    figures.analysed = analysed;
    ++figures.passes;
  } while (Seconds(start) < seconds);
  figures.wall = Seconds(start);
  figures.words_per_second = static_cast<double>(words) / figures.wall;
  return figures;
}

// The peer: lt-proc with the English analyser of the eng-spa pair.
const qob::bench::PeerInstall kLtProc = {
    "lt-proc",
    {"/usr/share/apertium/apertium-eng-spa/eng-spa.automorf.bin",
     "/usr/share/apertium/apertium-en-es/en-es.automorf.bin"},
    "apertium apertium-eng-spa"};

// Runs lt-proc over `input`; its wall time, or a negative value on failure.
double RunLtProc(const std::string& lt_proc, const std::string& analyser, const std::string& input,
                 const std::string& output) {
  qob::bench::Step step;
  step.label = "lt-proc";
  step.programs = {{lt_proc, analyser, qob::bench::kInput, qob::bench::kOutput}};
  double wall = 0, cpu = 0;
  std::string error;
  if (!qob::bench::RunStepOnce(step, input, output, wall, cpu, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return -1;
  }
  return wall;
}

// Lexical units of lt-proc's output ("^form/analysis/...$") and how many
// have an analysis (unknown forms read "^form/*form$").
void CountUnits(const std::string& text, size_t& units, size_t& known) {
  units = 0;
  known = 0;
  size_t at = 0;
  while ((at = text.find('^', at)) != std::string::npos) {
    const size_t end = text.find('$', at);
    if (end == std::string::npos) break;
    const std::string unit = text.substr(at, end - at);
    ++units;
    if (unit.find("/*") == std::string::npos) ++known;
    at = end + 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::max(0.1, std::atof(argv[1])) : 2.0;
  const std::string source = Setting("STEMORA_BENCH_SOURCE", STEMORA_BENCH_SOURCE);
  const std::string data = Setting("STEMORA_BENCH_DATA", STEMORA_BENCH_DATA);

  VfSetDataPath((source + "/data").c_str());
  if (VfOpen("1") != 1) {
    std::fprintf(stderr, "cannot open the English conjugation data under %s/data\n",
                 source.c_str());
    return 1;
  }
  StmSetDataPath(data.c_str());
  if (StmOpen("1") != 1) {
    std::fprintf(stderr, "cannot open %s/StmDataEn.dat\n", data.c_str());
    return 1;
  }
  const verbforge::LoadResult loaded =
      verbforge::LoadLanguageFolder(source + "/data/verbforge/en", 1);
  if (!loaded.ok()) {
    std::fprintf(stderr, "%s\n", loaded.error.c_str());
    return 1;
  }
  const WordList list = MakeWordList(*loaded.language);

  std::string scratch;
  std::string error;
  if (!platform::system::MakePrivateTempDirectory("stemora-bench-", scratch, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  int status = 0;
  {
    qob::CHugeDic roots(scratch + "/roots.lxb", 0, qob::CHugeDic::kDefaultPartSize);
    for (const Lemma& lemma : list.lemmas) roots.AddEntry(lemma.text, "#T" + lemma.type);

    std::printf("word list: %zu lemmas (%zu verbs, %zu nouns, %zu adjectives), %zu word forms\n",
                list.lemmas.size(), list.verbs, list.nouns, list.adjectives, list.forms.size());
    const OurFigures ours = RunStemora(list, roots, seconds);
    std::printf(
        "stemora : %zu forms x %d passes in %.2f s: %.0f words/s; %zu of %zu analysed "
        "(%.1f%%)\n",
        list.forms.size(), ours.passes, ours.wall, ours.words_per_second, ours.analysed,
        list.forms.size(),
        100.0 * static_cast<double>(ours.analysed) / static_cast<double>(list.forms.size()));

    const qob::bench::InstallCheck peer = qob::bench::CheckInstall("lt-proc", kLtProc);
    const std::string& lt_proc = peer.program_path;
    const std::string& analyser = peer.data_file;
    if (!peer.installed) {
      std::printf("lt-proc : skipped (%s)\n", peer.note.c_str());
    } else {
      std::string once;
      for (const std::string& form : list.forms) once += platform::text::Cp1252ToUtf8(form) + "\n";
      const size_t repeats =
          std::max<size_t>(1, (100000 + list.forms.size() - 1) / list.forms.size());
      std::string text;
      for (size_t i = 0; i < repeats; ++i) text += once;
      const std::string input = scratch + "/forms.txt";
      const std::string empty = scratch + "/empty.txt";
      const std::string output = scratch + "/analyses.txt";
      std::string output_once;
      if (!platform::system::WriteFileAtomic(input, text, 0644, &error) ||
          !platform::system::WriteFileAtomic(empty, "", 0644, &error) ||
          !platform::system::WriteFileAtomic(scratch + "/once.txt", once, 0644, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        status = 1;
      } else {
        const double startup = RunLtProc(lt_proc, analyser, empty, output);
        const double once_wall =
            RunLtProc(lt_proc, analyser, scratch + "/once.txt", scratch + "/once.out");
        const double wall = RunLtProc(lt_proc, analyser, input, output);
        size_t units = 0;
        size_t known = 0;
        if (once_wall >= 0 &&
            platform::system::ReadWholeFile(scratch + "/once.out", output_once, &error)) {
          CountUnits(output_once, units, known);
        }
        if (startup < 0 || wall < 0) {
          status = 1;
        } else {
          const double words = static_cast<double>(repeats * list.forms.size());
          const double gross = words / wall;
          const double net = wall > startup ? words / (wall - startup) : gross;
          std::printf(
              "lt-proc : %.0f words in %.2f s (start-up %.3f s): %.0f words/s, %.0f "
              "words/s without start-up; %zu of %zu analysed (%.1f%%)\n",
              words, wall, startup, gross, net, known, units,
              units == 0 ? 0.0 : 100.0 * static_cast<double>(known) / static_cast<double>(units));
          std::printf("ratio stemora / lt-proc: %.3f (%.3f against lt-proc without start-up)\n",
                      ours.words_per_second / gross, ours.words_per_second / net);
        }
      }
    }
  }
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  VfClose("1");
  return status;
}
