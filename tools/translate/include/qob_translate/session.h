// A translation session through the engine's exported functions, as a
// client of the engine uses them: the engine library is loaded by name
// ("Qob"), its exports are found by name, the data root is set, one
// language pair and one user on it are opened, and each sentence is set,
// translated with the normal mode (0) and read back.
//
// Texts in and out are Windows-1252, the engine's own encoding; the
// program around a session converts at its edges.
//
// Ownership: the session owns the loaded library, the pair and the user;
// its destructor closes the user, then the pair (the library unloads with
// the session). A text returned is a copy. One session per thread; not
// thread-safe.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qob::tools {

// The two language acronyms of a pair written "En2Es", "en-es", "en_es"
// or "en:es" (any letter case). False when the text has another form.
bool ParsePairName(std::string_view text, std::string& source, std::string& target);

class TranslationSession {
 public:
  // Opens `source` to `target` with the data below `data_root`. Null, with
  // a reason in `error`, when the engine library cannot be loaded, lacks an
  // export, or the pair or its user cannot be opened.
  static std::unique_ptr<TranslationSession> Open(const std::string& data_root,
                                                  const std::string& source,
                                                  const std::string& target, std::string* error);
  ~TranslationSession();
  TranslationSession(const TranslationSession&) = delete;
  TranslationSession& operator=(const TranslationSession&) = delete;

  // The translation of a line of text (mode 0), each of its sentences
  // translated on its own and the translations joined by the blanks that
  // stood between them; empty when the engine gives no text.
  std::string Translate(std::string_view text);

  // The user's options; each applies from the next sentence on, except the
  // meanings text, which every new sentence clears (Translate sets it
  // again before each sentence).
  void SetNotFoundMarks(std::string_view begin, std::string_view end);
  void SetSpecialities(std::string_view specialities);
  void SetMeanings(std::string_view meanings);

  // The words of the last text translated that no dictionary held,
  // ";"-separated.
  std::string NotFoundWords() const;

 private:
  struct Exports;
  TranslationSession();
  // One sentence through the engine.
  std::string TranslateSentence(std::string_view sentence);

  std::unique_ptr<Exports> exports_;
  intptr_t pair_ = -1;
  intptr_t user_ = 0;
  std::string meanings_;
  std::string not_found_;  // of the last text translated
  bool ordinal_dots_ = false;  // the source writes "3." for "third"
};

}  // namespace qob::tools
