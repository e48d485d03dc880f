// The spell checker beside the hunspell library on one list per language:
// the words of the fixed benchmark texts (bench/data/en_10k.txt,
// es_10k.txt) and a few hundred one-edit misspellings made from them with
// a fixed seed. Ours runs through its exports over the staged installation
// (<build>/stage), alone and with the pair dictionary as general dictionary
// (the translator's way); each word goes to a checker in the encoding it
// expects (Windows-1252 for ours, the dictionary's declared one for
// hunspell).
//
// Per language and configuration: words checked per second (option bits 0
// against spell), milliseconds per suggestion request on the misspellings
// (option bits 1 against suggest), the share of the words each accepts, and
// the open time in a fresh process. QOB_BENCH_RUNS sets the runs per figure
// (default 5; the best run counts). Without hunspell or its dictionaries our
// rows stand alone with a note naming the Debian packages.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench_peer/runner.h"
#include "platform/system/files.h"
#include "platform/text/codec.h"
#include "spellrun/spell_session.h"
#include "stage/layout.h"

#ifdef QOB_BENCH_HUNSPELL
#include <hunspell/hunspell.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

struct Language {
  const char* code;  // "En"
  int number;
  const char* pair;      // the pair dictionary used as general dictionary
  const char* text;      // below bench/data
  const char* hunspell;  // the dictionary's base path
  const char* package;
};

constexpr Language kLanguages[] = {
    {"En", 1, "En2Es", "en_10k.txt", "/usr/share/hunspell/en_US", "hunspell-en-us"},
    {"Es", 0, "Es2En", "es_10k.txt", "/usr/share/hunspell/es_ES", "hunspell-es"},
};
constexpr size_t kMisspellings = 300;

// The words of a UTF-8 text, punctuation dropped.
std::vector<std::string> WordsOf(const std::string& utf8) {
  std::string text = utf8;
  for (char& c : text) {
    if (std::string_view(".,;:!?\"()\n\r\t").find(c) != std::string_view::npos) c = ' ';
  }
  // The inverted question and exclamation marks (UTF-8 C2 BF, C2 A1) become
  // blanks: the lead byte C2 starts no letter of these languages.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '\xC2' && (text[i + 1] == '\xBF' || text[i + 1] == '\xA1')) {
      text[i] = ' ';
      text[i + 1] = ' ';
    }
  }
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// One-edit misspellings (deletion, transposition, replacement, insertion)
// of words of at least four letters, in Windows-1252, from a fixed seed.
std::vector<std::string> Misspell(const std::vector<std::string>& cp1252_words) {
  std::mt19937 random(88);
  std::vector<std::string> out;
  const std::string letters = "abcdefghijklmnopqrstuvwxyz";
  for (size_t guard = 0; out.size() < kMisspellings && guard < 100000; ++guard) {
    std::string word = cp1252_words[random() % cp1252_words.size()];
    if (word.size() < 4) continue;
    const size_t at = 1 + random() % (word.size() - 2);
    switch (random() % 4) {
      case 0: word.erase(at, 1); break;
      case 1: std::swap(word[at], word[at + 1]); break;
      case 2: word[at] = letters[random() % letters.size()]; break;
      default: word.insert(at, 1, letters[random() % letters.size()]); break;
    }
    out.push_back(word);
  }
  return out;
}

// The best of `runs` timings of `work`, in seconds.
double Best(int runs, const std::function<void()>& work) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

// Seconds `open` takes in a fresh child process (best of `runs`).
double OpenTime(int runs, const std::function<bool()>& open) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      const auto start = Clock::now();
      double seconds = open() ? std::chrono::duration<double>(Clock::now() - start).count() : -1;
      (void)!write(fds[1], &seconds, sizeof seconds);
      _exit(0);
    }
    close(fds[1]);
    double seconds = -1;
    if (child < 0 || read(fds[0], &seconds, sizeof seconds) != sizeof seconds) seconds = -1;
    close(fds[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    if (seconds >= 0) best = std::min(best, seconds);
  }
  return best == 1e300 ? -1 : best;
}

struct Figures {
  double check_rate = -1;  // words per second
  double suggest_ms = -1;  // per misspelled word
  double accepted = -1;    // share of the text's words accepted
  double open_ms = -1;
};

struct Checker {
  std::function<bool(const std::string&)> check;    // word in the checker's encoding
  std::function<void(const std::string&)> suggest;  // one request
  std::function<std::string(const std::string&)> encode;  // from UTF-8
};

Figures Measure(int runs, Checker& checker, const std::vector<std::string>& utf8_words,
                const std::vector<std::string>& utf8_misspellings) {
  std::vector<std::string> words, misspellings;
  for (const std::string& w : utf8_words) words.push_back(checker.encode(w));
  for (const std::string& w : utf8_misspellings) misspellings.push_back(checker.encode(w));
  Figures f;
  size_t accepted = 0;
  const double check_seconds = Best(runs, [&] {
    accepted = 0;
    for (const std::string& w : words) accepted += checker.check(w) ? 1 : 0;
  });
  f.check_rate = words.size() / check_seconds;
  f.accepted = 100.0 * accepted / words.size();
  const double suggest_seconds = Best(runs, [&] {
    for (const std::string& w : misspellings) checker.suggest(w);
  });
  f.suggest_ms = 1000.0 * suggest_seconds / misspellings.size();
  return f;
}

std::string Number(double value, const char* format) {
  if (value < 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

int main() {
  const int runs = qob::bench::RunsFromEnvironment();
  const std::string root = std::string(QOB_BENCH_BINARY_DIR) + "/stage";
  const std::string engine = root + "/" + stage::kEngineFolder;
  stage::UseStage(root);
  std::vector<std::string> lines, notes;
  for (const Language& language : kLanguages) {
    std::string text;
    if (!platform::system::ReadWholeFile(
            std::string(QOB_BENCH_SOURCE_DIR) + "/bench/data/" + language.text, text)) {
      std::fprintf(stderr, "spell_bench: cannot read %s\n", language.text);
      return 1;
    }
    const std::vector<std::string> words = WordsOf(text);
    std::vector<std::string> cp1252;
    for (const std::string& w : words) cp1252.push_back(platform::text::Utf8ToCp1252(w));
    std::vector<std::string> misspellings;
    for (const std::string& w : Misspell(cp1252)) {
      misspellings.push_back(platform::text::Cp1252ToUtf8(w));
    }

    Figures peer;
    bool peer_ran = false;
#ifdef QOB_BENCH_HUNSPELL
    const std::string aff = std::string(language.hunspell) + ".aff";
    const std::string dic = std::string(language.hunspell) + ".dic";
    if (access(aff.c_str(), R_OK) == 0 && access(dic.c_str(), R_OK) == 0) {
      Hunhandle* h = Hunspell_create(aff.c_str(), dic.c_str());
      const bool utf8 = std::string(Hunspell_get_dic_encoding(h)) == "UTF-8";
      Checker checker{
          [&](const std::string& w) { return Hunspell_spell(h, w.c_str()) != 0; },
          [&](const std::string& w) {
            char** list = nullptr;
            const int n = Hunspell_suggest(h, &list, w.c_str());
            Hunspell_free_list(h, &list, n);
          },
          [&](const std::string& w) { return utf8 ? w : platform::text::Utf8ToCp1252(w); }};
      peer = Measure(runs, checker, words, misspellings);
      Hunspell_destroy(h);
      peer.open_ms = 1000.0 * OpenTime(runs, [&] {
                       Hunhandle* fresh = Hunspell_create(aff.c_str(), dic.c_str());
                       const bool ok = fresh != nullptr;
                       if (fresh) Hunspell_destroy(fresh);
                       return ok;
                     });
      peer_ran = true;
    } else {
      notes.push_back(std::string("hunspell ") + language.code + " is not installed: " + dic +
                      " missing; Debian: apt-get install " + language.package);
    }
#else
    notes.push_back(std::string("hunspell is not installed: no libhunspell at build time; ") +
                    "Debian: apt-get install libhunspell-dev " + language.package);
#endif

    for (const char* configuration : {"alone", "gendict"}) {
      const std::string pair = std::string(configuration) == "gendict" ? language.pair : "";
      std::string error;
      auto session = spellrun::SpellSession::Open(engine, language.number, pair, &error);
      if (!session) {
        std::fprintf(stderr, "spell_bench: %s\n", error.c_str());
        return 1;
      }
      Checker checker{
          [&](const std::string& w) { return session->Check(w) != 0; },
          [&](const std::string& w) { session->Check(w); },
          [](const std::string& w) { return platform::text::Utf8ToCp1252(w); }};
      // Checking alone: no suggestions made (option bits 0).
      Figures ours;
      {
        session->SetOptions(0);
        Checker plain = checker;
        plain.suggest = [](const std::string&) {};
        ours = Measure(runs, plain, words, {});
        session->SetOptions(1);
        const Figures suggest = Measure(runs, checker, {}, misspellings);
        ours.suggest_ms = suggest.suggest_ms;
      }
      ours.open_ms = 1000.0 * OpenTime(runs, [&] {
                       return spellrun::SpellSession::Open(engine, language.number, pair,
                                                           nullptr) != nullptr;
                     });
      char line[400];
      std::snprintf(line, sizeof line,
                    "spell %s %s: check %s vs %s words/s (%s); suggest %s vs %s ms; accepted "
                    "%s%% vs %s%%; open %s vs %s ms",
                    language.code, configuration, Number(ours.check_rate, "%.0f").c_str(),
                    Number(peer_ran ? peer.check_rate : -1, "%.0f").c_str(),
                    qob::bench::Ratio(ours.check_rate, peer_ran ? peer.check_rate : -1).c_str(),
                    Number(ours.suggest_ms, "%.2f").c_str(),
                    Number(peer_ran ? peer.suggest_ms : -1, "%.2f").c_str(),
                    Number(ours.accepted, "%.1f").c_str(),
                    Number(peer_ran ? peer.accepted : -1, "%.1f").c_str(),
                    Number(ours.open_ms, "%.1f").c_str(),
                    Number(peer_ran ? peer.open_ms : -1, "%.1f").c_str());
      lines.push_back(line);
    }
  }
  for (const std::string& note : notes) std::printf("%s\n", note.c_str());
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  return 0;
}
