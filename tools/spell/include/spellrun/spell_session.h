// A spell checker session over the exports of an installation: the spell
// library (and, for a general dictionary, the engine) loaded by name from
// the installation's engine folder, as the suite's programs load them.
//
// The session owns the spell and homophone handles and, with a pair, the
// engine pair and user whose word dictionary it hands the checker as general
// dictionary; the user outlives every check, as the checker requires. The
// caller points the registry store at the installation first
// (stage::UseStage). Texts are Windows-1252. One thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace spellrun {

struct Homophone {
  std::string word;
  std::optional<std::string> meaning;  // none when the entry gives none
};

class SpellSession {
 public:
  ~SpellSession();
  SpellSession(const SpellSession&) = delete;
  SpellSession& operator=(const SpellSession&) = delete;

  // Opens language `language` (0 Spanish, 1 English ...) with the libraries
  // of `engine_folder`; with a non-empty `pair` ("En2Es") the pair's user
  // dictionary list becomes the general dictionary. Null, with the reason
  // in `error`, when a library, an export, the language or the pair fails.
  static std::unique_ptr<SpellSession> Open(const std::string& engine_folder, int language,
                                            const std::string& pair, std::string* error);

  // The checker's answer for `word`: 0 unknown, 1 correct, 2 from the
  // change list.
  int Check(const std::string& word);
  // The suggestions of the last check, in order.
  std::vector<std::string> Suggestions();
  // Sets the checker's option bits (1: make suggestions, 2 with 1: stop at
  // the first); a session opens with 1.
  void SetOptions(int32_t bits);
  // The homophones of `word` (the word itself left out), each with its
  // meaning; empty when the word has none or no homophone handle opened.
  std::vector<Homophone> Homophones(const std::string& word);

 private:
  struct Exports;
  SpellSession();

  std::unique_ptr<Exports> exports_;
  intptr_t spell_ = 0;
  intptr_t homophones_ = 0;
  intptr_t pair_ = 0;
  intptr_t user_ = 0;
};

// The language number of `text`: a decimal number, or an acronym ("En",
// "es"); -1 when it is neither.
int ParseLanguage(const std::string& text);

}  // namespace spellrun
