/*
 * Both functions decline one word by the language's data, and both hand the work to Concord when
 * the language has no such data. DeclineNoun finds the word's noun entry in the form index and
 * takes that entry's declension class, or the class named "default". It then picks base texts for
 * the asked number and runs the class's rule list for that number and case over each base.
 * DeclineAdjective first looks the lowered word up among the determiner tables; otherwise it
 * appends the ending for kind, gender, number and case to the adjective stem. Codes out of range
 * give back the word unchanged as the only form.
 */
#include "declension.h"

#include "concord.h"
#include "rules.h"
#include "text.h"

namespace verbforge {
namespace {

using Forms = std::vector<std::string>;

// Longer words are not looked up; they come back unchanged.
constexpr size_t kMaxDeclinedBytes = 128;

// The noun entry listing `word`, with the cell it was found in.
const FormHit* FindNoun(const Language& lang, const std::string& word) {
  // The first hit whose entry is a noun wins, so the same text listed earlier by a non-noun entry
  // is passed over.
  const FormHits* hits = lang.form_index.Find(word);
  if (hits == nullptr) return nullptr;
  for (const FormHit& hit : *hits) {
    if (lang.entries[static_cast<size_t>(hit.entry)].noun) return &hit;
  }
  return nullptr;
}

// Rules are indexed by number (0 or 1) and by case minus one, so case 1, the nominative, reads
// column 0. A declension of -1 leaves the base undeclined.
std::string CaseForm(const Language& lang, int declension, int number, int grammatical_case,
                     const std::string& base) {
  if (declension < 0) return base;
  const auto& rules = lang.declensions[static_cast<size_t>(declension)]
                          .rules[static_cast<size_t>(number)][static_cast<size_t>(grammatical_case - 1)];
  return ApplyRuleList(rules, lang.phonology, base);
}

// The class of nouns the data does not list: "default", when declared.
int DefaultDeclension(const Language& lang) {
  for (size_t i = 0; i < lang.declensions.size(); ++i) {
    if (lang.declensions[i].name == "default") return static_cast<int>(i);
  }
  // Without a "default" class, unlisted nouns keep their base text in every case.
  return -1;
}

}  // namespace

Forms DeclineNoun(const Language& lang, std::string_view word, int /*gender*/, int number,
                  int grammatical_case) {
  // Without declension classes, only the number is applied; gender and degree 0 leave the word's
  // own.
  if (lang.declensions.empty()) return Concord(lang, word, 0, number, 0);
  // Cases 0 and 5 become the nominative before the range check, so they pass it.
  if (grammatical_case == 0 || grammatical_case == 5) grammatical_case = 1;
  if (word.empty() || word.size() > kMaxDeclinedBytes || number < 0 || number > 1 ||
      grammatical_case < 1 || grammatical_case > kCases) {
    return {std::string(word)};
  }
  const std::string text(word);
  Forms bases;
  int declension = DefaultDeclension(lang);
  int declined_number = number;
  if (const FormHit* hit = FindNoun(lang, text)) {
    const FormEntry& e = lang.entries[static_cast<size_t>(hit->entry)];
    if (e.declension >= 0) declension = e.declension;
    if (hit->cell == 1) {
      // A word found in the plural cell is declined with the plural rules even when the singular
      // is asked.
      declined_number = 1;  // a plural stays one
      bases.push_back(text);
    } else if (number == 1 && e.cells[1].front() != "-") {
      for (const std::string& plural : e.cells[1]) bases.push_back(plural);
    } else {
      declined_number = 0;  // a noun without plural ("Musik") keeps its singular
      bases.push_back(text);
    }
  } else {
    // An unlisted noun takes its plural from Concord's spelling rules, possibly several variants,
    // each declined by the default class.
    bases = number == 1 ? Concord(lang, word, 0, 1, 0) : Forms{text};
  }
  Forms out;
  // Bases are never empty here, so out holds at least one text, and callers may take front().
  for (const std::string& base : bases) {
    out.push_back(CaseForm(lang, declension, declined_number, grammatical_case, base));
  }
  return out;
}

Forms DeclineAdjective(const Language& lang, std::string_view word, int gender, int number,
                       int grammatical_case, int kind) {
  if (!lang.has_adjective_endings && lang.determiners.empty()) {
    return Concord(lang, word, gender, number, 0);
  }
  // Case 0 is not mapped here: it fails the range check below and returns the plain word.
  if (grammatical_case == 5) grammatical_case = 1;
  if (word.empty() || word.size() > kMaxDeclinedBytes || grammatical_case == 0 || gender < 0 ||
      gender > 2 || number < 0 || number > 1 || grammatical_case < 1 ||
      grammatical_case > kCases || kind < 0 || kind > 2) {
    return {std::string(word)};
  }
  // The lookup is done in lower case; a capitalised or upper-case word gets its shape back at the
  // end.
  const CaseShape shape = ShapeOf(word);
  const bool reshape = shape == CaseShape::kCapitalised || shape == CaseShape::kUpper;
  const std::string text = reshape ? Lowered(word) : std::string(word);
  const size_t c = static_cast<size_t>(grammatical_case - 1);
  std::string form;
  if (const auto d = lang.determiner_index.find(text); d != lang.determiner_index.end()) {
    const DeterminerTable& table = lang.determiners[static_cast<size_t>(d->second)];
    // A table holds rows for genders 0 to 2 and row 3 for the plural, each kCases wide; the plural
    // dative reads index 3 * kCases + 2.
    const size_t row = number == 1 ? 3 : static_cast<size_t>(gender);
    form = table[row * kCases + c];
    // A missing determiner form gives the empty text, not the word.
    if (form == "-") return {std::string()};
  } else {
    // The plural has one ending for every gender: the masculine's.
    const std::string& ending =
        lang.adjective_endings[static_cast<size_t>(kind)][number == 1 ? 0 : static_cast<size_t>(gender)]
                              [static_cast<size_t>(number)][c];
    // An empty ending keeps the word whole, without the stem rules.
    form = ending.empty() ? text : ApplyRules(lang, kAdjectiveStem, text) + ending;
  }
  return {reshape ? WithShape(form, shape) : form};
}

}  // namespace verbforge
