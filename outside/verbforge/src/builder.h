// Turns directive lines into a Language (the loader's inner part).
//
// One Builder reads the files of one language in order and then checks the
// whole. Each directive is handled by one member, grouped by file:
// builder.cpp (settings and dispatch), builder_verbs.cpp (paradigms and
// verbs), builder_agreement.cpp (rules and listed forms). Not thread-safe;
// used by one load at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lines.h"
#include "model.h"

namespace verbforge {

// Bounds on the tables of one language.
inline constexpr size_t kMaxWordBytes = 64;
inline constexpr size_t kMaxVerbs = 50000;
inline constexpr size_t kMaxEntries = 200000;
inline constexpr size_t kMaxRulesPerKind = 1000;
inline constexpr size_t kMaxParadigms = 64;
inline constexpr size_t kMaxJoinsPerParadigm = 256;
inline constexpr size_t kMaxChanges = 256;
inline constexpr size_t kMaxTenseRows = 32;
inline constexpr size_t kMaxDefaults = 32;
inline constexpr size_t kMaxRegularWords = 100000;
inline constexpr size_t kMaxDeclensions = 32;
inline constexpr size_t kMaxDeterminers = 1000;

class Builder {
 public:
  Builder();

  // Reads one file; `allow_include` only for the language's first file.
  bool Read(std::string_view text, const std::string& file, bool allow_include);

  // Checks the whole language after the last file.
  bool Finish();

  const std::string& error() const { return error_; }
  const std::vector<std::string>& includes() const { return includes_; }
  std::shared_ptr<Language> language() const { return lang_; }

 private:
  bool Handle(const Line& line);
  bool Fail(const Line& line, const std::string& message);

  // Settings (builder.cpp).
  bool OnLanguage(const Line& line);
  bool OnLetters(const Line& line);
  bool OnClass(const Line& line);
  bool OnGenders(const Line& line);
  bool OnNegation(const Line& line);
  bool OnNegative(const Line& line);
  bool OnElision(const Line& line);
  bool OnTense(const Line& line);
  bool OnDefault(const Line& line);
  bool OnInclude(const Line& line);

  // Verbs (builder_verbs.cpp).
  bool OnParadigm(const Line& line);
  bool OnRow(const Line& line);
  bool OnStem(const Line& line);
  bool OnJoin(const Line& line);
  bool OnChange(const Line& line);
  bool OnVerb(const Line& line);
  bool OnLike(const Line& line);
  bool OnForm(const Line& line, bool negative);
  bool ParseRow(const Line& line, int mood, bool allow_keep, Row& row);
  bool VerbField(const Line& line, std::string_view field, Verb& verb);
  // Files the verb the line made at the end of the verb table.
  bool FileVerb(const Line& line);
  int FindParadigm(std::string_view name) const;
  // "base+mix-in+..." -> paradigm numbers appended to `out`.
  bool Paradigms(const Line& line, std::string_view names, std::vector<int>& out);

  // Agreement (builder_agreement.cpp).
  bool OnRule(const Line& line, RuleKind kind);
  bool OnForms(const Line& line);
  bool OnDegree(const Line& line);
  bool OnNoun(const Line& line);
  // A noun line read from its text: true when it was plain (fields and
  // words as OnNoun accepts them) and its entry is made; false, with
  // nothing changed, for any other line, which OnNoun then reads.
  bool TakePlainNoun(std::string_view text);
  // The entry of a checked noun line.
  void AddNoun(std::string_view singular, int gender, int declension,
               const std::vector<std::string_view>& plurals);
  bool OnRegularWords(const Line& line, bool nouns);
  // The head fields from `first_field` (conditions, actions) and the list
  // (strip; result) of a spelling rule.
  bool ParseSuffixRule(const Line& line, size_t first_field, SuffixRule& rule);

  // Declension (builder_declension.cpp).
  bool OnCase(const Line& line);
  bool OnEnding(const Line& line);
  bool OnDeterminer(const Line& line);
  int FindDeclension(std::string_view name) const;
  // Lists the words of `nouns` and `adjectives` lines with the forms the
  // rules give them (once every rule is read).
  void ListRegularWords();
  int AddEntry(FormEntry entry);
  int FindEntry(const std::string& form, bool nouns) const;

  // Shared field checks.
  bool Number(const Line& line, std::string_view text, int lo, int hi, int& out);
  // Head fields `at` and `at + 1` as a mood (0-6) and a time (0-3).
  bool MoodTime(const Line& line, size_t at, int& mood, int& time);
  bool Word(const Line& line, std::string_view text, std::string& out);
  // The checks of Word without the copy.
  bool CheckWord(const Line& line, std::string_view text);

  std::shared_ptr<Language> lang_;
  const LineReader* reader_ = nullptr;
  std::string error_;
  std::vector<std::string> includes_;
  bool include_allowed_ = false;
  bool id_seen_ = false;
  // Words of `nouns` / `adjectives` lines, listed at Finish.
  std::vector<std::pair<std::string, bool>> regular_words_;
  // The plurals of the plain noun line being read (storage kept between
  // lines).
  std::vector<std::string_view> noun_plurals_;
  // The declension the last noun line named: nouns come in runs of one.
  int last_declension_ = -1;
};

}  // namespace verbforge
