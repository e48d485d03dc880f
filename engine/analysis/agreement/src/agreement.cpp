// Stage 26: agreement of the translated words (CCoordinateWords).
//
// A translation marks each word to inflect with a character right after
// it: "*" full agreement, "^" gender only, "~" number only. The markers are
// processed once each, from left to right: the search for the next marker
// starts after the word just inflected, so a form holding a marker
// character is never taken for a new marker.
#include <string>
#include <string_view>

#include "inflection.h"
#include "qob/pattern/text_utils.h"
#include "platform/text/case_table.h"
#include "qob/agreement/agreement_stages.h"
#include "qob/langdata/language_data.h"

namespace qob {
namespace {

using agreement::InList;
using agreement::IsNoForm;

// Token classes stage 26 leaves alone: signs, numbers, marks and the other
// classes whose text is not a translated word.
bool SkippedTokenClass(int32_t token_class) {
  if (agreement::WrittenAsIs(token_class)) return true;
  switch (token_class) {
    case 1: case 5: case 6: case 7: case 8: case 12: case 13: case 14: case 15: case 18:
    case 25: case 26: case 40: case 41: case 42:
      return true;
    default:
      return token_class >= 28 && token_class <= 37;
  }
}

// The settings of the target language that decide the inflections, read
// once per word where the language data keeps them.
struct AgreementLists {
  explicit AgreementLists(const CLanguageData& target)
      : grade(target.GetGradeTypes()),
        feminine(target.GetFeminineTypes()),
        plural(target.GetPluralTypes()),
        noun_declension(target.GetNounDeclensionTypes()),
        adjective_declension(target.GetAdjectiveDeclensionTypes()),
        feminine_if_asterisk(target.GetFeminineIfAsteriskTypes()),
        plural_if_asterisk(target.GetPluralIfAsteriskTypes()),
        german(target.GetName().find("De") != std::string::npos) {}

  const std::string &grade, &feminine, &plural, &noun_declension, &adjective_declension;
  const std::string &feminine_if_asterisk, &plural_if_asterisk;
  bool german;
};

// Applies one conjugation wrapper to `w`; a missing form keeps `w`.
template <class Call>
void Inflect(std::string& w, Call call) {
  std::string form = w;
  call(form);
  if (!IsNoForm(form)) w = std::move(form);
}

// The inflections of one word marked "*" (in this order, on the same text:
// a later capital test sees what the earlier inflections made of it).
void FullAgreement(const CLanguageData& target, const AgreementLists& lists, const CWord& word,
                   std::string& w) {
  const std::string lower = platform::text::ToLower(w);
  auto capitalised = [&] { return w != lower; };
  const std::string_view type = word.Type;
  if (word.Grade != 0 && InList(lists.grade, type)) {
    Inflect(w, [&](std::string& t) { target.ConcordWordsC(t, word.Grade); });
  }
  if (word.Gender != 0 &&
      (InList(lists.feminine, type) || InList(lists.feminine_if_asterisk, type))) {
    Inflect(w, [&](std::string& t) { target.ConcordWordsA(t, word.Gender); });
  }
  if (word.Number == 1 &&
      ((!lists.german && (InList(lists.plural, type) || InList(lists.plural_if_asterisk, type))) ||
       (lists.german && InList(lists.plural, type) && capitalised()))) {
    Inflect(w, [&](std::string& t) { target.ConcordWordsB(t, word.Number); });
  }
  if (word.Declension != 0 && lists.german &&
      (InList(lists.adjective_declension, type) ||
       (!capitalised() && InList(lists.noun_declension, type)))) {
    Inflect(w, [&](std::string& t) {
      target.DeclineAdjective(t, word.Gender, word.Number, word.Declension, word.Article);
    });
  }
  if (word.Declension != 0 && lists.german && InList(lists.noun_declension, type) &&
      capitalised()) {
    Inflect(w, [&](std::string& t) {
      target.DeclineNoun(t, word.Gender, word.Number, word.Declension);
    });
  }
}

// Takes every marker out of `r`, left to right, giving the word before each
// (the text after the last blank before it) and the marker to `inflect`
// unless the word is already agreed. The search goes on after the word
// just inflected, so what an inflection writes is never read as a marker.
template <class Inflection>
void EachMarker(std::string& r, bool agreed, Inflection inflect) {
  static constexpr const char* kMarkers = "*^~";
  size_t from = 0;
  for (size_t u = r.find_first_of(kMarkers, from); u != std::string::npos;
       u = r.find_first_of(kMarkers, from)) {
    const size_t blank = u == 0 ? std::string::npos : r.rfind(' ', u - 1);
    const size_t start = blank == std::string::npos ? 0 : blank + 1;
    std::string w = r.substr(start, u - start);
    if (!agreed) inflect(w, r[u]);
    r = r.substr(0, start) + w + r.substr(u + 1);
    from = start + w.size();
  }
}

}  // namespace

CCoordinateWords::CCoordinateWords(CTranslationUser* user, COracion* sentence, WordNode* first,
                                   WordNode* end)
    : CStepInSentence(user, sentence, first, end) {}

WordNode* CCoordinateWords::Step(WordNode* node, CWord* word) {
  if (!SkippedTokenClass(word->TokenClass)) AgreeWord(*word);
  return node;
}

void CCoordinateWords::AgreeWord(CWord& word) {
  std::string r = word.Translation;
  ReplaceEvery(r, "**", "*");
  const bool one_word = r.find(' ') == std::string::npos && r.find('*') == std::string::npos;
  if ((word.Type == "FS" || word.Type == "FO") && one_word) {
    word.Translation = r;
    word.Agreed = true;
    return;
  }
  if (word.Type == "NP") RemoveChars(r, "*");

  const CLanguageData* target = agreement::TargetOf(User);
  // Without a conjugation library the markers only go.
  const bool agreed = word.Agreed || target == nullptr || target->ConjugationUser() == 0;
  if (target != nullptr) {
    const AgreementLists lists(*target);
    const std::string_view type = word.Type;
    // A word no dictionary holds is given back as written, never inflected.
    const bool needs = !word.NotFound && ((InList(lists.feminine, type) && word.Gender != 0) ||
                       (InList(lists.plural, type) && word.Number == 1) ||
                       (InList(lists.grade, type) && word.Grade != 0) ||
                       (InList(lists.adjective_declension, type) && word.Declension != 0) ||
                       (InList(lists.noun_declension, type) && word.Declension != 0));
    if (needs && (r.empty() || (r.find(' ') == std::string::npos &&
                                r.find('*') == std::string::npos))) {
      r += '*';
    }
    EachMarker(r, agreed, [&](std::string& w, char marker) {
      if (marker == '*') {
        FullAgreement(*target, lists, word, w);
      } else if (marker == '^') {
        if (word.Gender != 0 && InList(lists.feminine, type)) {
          Inflect(w, [&](std::string& t) { target->ConcordWordsA(t, word.Gender); });
        }
      } else if (word.Number == 1 && InList(lists.plural, type) &&
                 (!lists.german || w != platform::text::ToLower(w))) {
        Inflect(w, [&](std::string& t) { target->ConcordWordsB(t, word.Number); });
      }
    });
  } else {
    RemoveChars(r, "*^~");
  }
  word.Translation = std::move(r);
  word.Agreed = true;
}

}  // namespace qob
