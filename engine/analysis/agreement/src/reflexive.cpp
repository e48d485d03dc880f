// Stage 27: reflexive pronouns (CReflexiveVerbInSentence).
//
// The "(se)"/"(si)" places of a translation take the pronoun of the word's
// person and number; a reflexive verb takes its pronoun where the target
// language puts it: attached to a Spanish or Italian infinitive or gerund,
// before a French infinitive, after an imperative, before a finite form,
// after a German finite form. English takes none.
#include <string>
#include <string_view>

#include "inflection.h"
#include "qob/pattern/text_utils.h"
#include "qob/agreement/agreement_stages.h"
#include "qob/langdata/language_data.h"
#include "qob/pattern/language_acronyms.h"
#include "qob/pattern/sgrep_array.h"
#include "verbforge/codes.h"

namespace qob {
namespace {

enum Target { kSpanish = 0, kEnglish = 1, kItalian = 2, kGerman = 3, kFrench = 4 };

// The pronouns by pronoun index (see PronounIndex), per language.
constexpr const char* kSpanishPronouns[] = {"me", "nos", "se", "te", "vos"};
constexpr const char* kItalianPronouns[] = {"mi", "ci", "si", "ti", "vi"};
constexpr const char* kFrenchPronouns[] = {"me", "nous", "(se)", "te", "vous"};
constexpr const char* kGermanPronouns[] = {"mich", "uns", "sich", "dich", "euch"};

// Pattern and replacement pairs, applied in order ("#" is the pronoun's
// place, "~" a mark stage 27 removes at the end). A French infinitive
// before the rest of its meaning keeps the blank after it ("se moquer de").
constexpr const char* kVerbEndings[] = {
    "(ar|er|ir) ", "?1# ", "(ar|er|ir)$", "?1#", "(ando|endo) ", "?1# ", "(ando|endo)$", "?1#",
    nullptr};
constexpr const char* kItalianVerbEndings[] = {
    "(ar|er|ir)e ", "?1# ", "(ar|er|ir)e$", "?1#", "(ando|endo) ", "?1# ", "(ando|endo)$", "?1#",
    nullptr};
constexpr const char* kFrenchVerbEndings[] = {"([^ ]+)(ar|er|ir) ",
                                              "# ?1?2~ ",
                                              "([^ ]+)(ar|er|ir)$",
                                              "# ?1?2~",
                                              "([^ ]+)(ando|endo) ",
                                              "# ?1?2~ ",
                                              "([^ ]+)(ando|endo)$",
                                              "# ?1?2~",
                                              nullptr};
// A Spanish gerund with an attached pronoun takes the written accent.
constexpr const char* kGerundAccents[] = {
    "endose$",   "\xE9ndose",   "andose$",   "\xE1ndose",   "endole$",   "\xE9ndole",
    "andole$",   "\xE1ndole",   "endola$",   "\xE9ndola",   "andola$",   "\xE1ndola",
    "endolas$",  "\xE9ndolas",  "andolas$",  "\xE1ndolas",  "endoles$",  "\xE9ndoles",
    "andoles$",  "\xE1ndoles",  "endonos$",  "\xE9ndonos",  "andonos$",  "\xE1ndonos",
    "endolo$",   "\xE9ndolo",   "andolo$",   "\xE1ndolo",   "endolos$",  "\xE9ndolos",
    "andolos$",  "\xE1ndolos",  "endose ",   "\xE9ndose ",  "andose ",   "\xE1ndose ",
    nullptr};

// The tables, built once; their const operations keep no state.
const CSGrepArray& Patterns(const char* const* texts) {
  static const CSGrepArray general(kVerbEndings, true, false);
  static const CSGrepArray italian(kItalianVerbEndings, true, false);
  static const CSGrepArray french(kFrenchVerbEndings, true, false);
  static const CSGrepArray accents(kGerundAccents, true, false);
  if (texts == kItalianVerbEndings) return italian;
  if (texts == kFrenchVerbEndings) return french;
  if (texts == kGerundAccents) return accents;
  return general;
}

void ApplyTable(std::string& text, const char* const* table) { Patterns(table).Apply(text, true); }

// 0 first person singular, 1 first plural; 3 and 4 for the second person;
// 2 for every other person. The second person takes its own pronoun in
// every language that puts one, as the placeholders do: the verb beside it
// is conjugated in that person ("te levantas", never "se levantas"; "du
// setzt dich", never "du setzt sich").
int PronounIndex(const CWord& word, int language) {
  if (word.Person == VF_PERSON_FIRST) return word.Number == 1 ? 1 : 0;
  const bool own = language == kSpanish || language == kItalian || language == kFrench ||
                   language == kGerman;
  if (word.Person == VF_PERSON_SECOND && own) return word.Number == 1 ? 4 : 3;
  return 2;
}

// The pronoun column of a target language (the Spanish one for a language
// the engine does not name); null for English, which puts none.
const char* const* PronounsOf(int language) {
  switch (language) {
    case kEnglish: return nullptr;
    case kItalian: return kItalianPronouns;
    case kGerman: return kGermanPronouns;
    case kFrench: return kFrenchPronouns;
    default: return kSpanishPronouns;
  }
}

// Fills the "(se)"/"(si)" places by person and number.
void FillPlaces(std::string& translation, const CWord& word, int language) {
  const char* place = language == kItalian ? "(si)" : "(se)";
  if ((language != kSpanish && language != kItalian && language != kFrench) ||
      translation.find(place) == std::string::npos) {
    return;
  }
  static constexpr const char* kSpanish3[2][3] = {{"me", "te", "se"}, {"nos", "vos", "se"}};
  static constexpr const char* kItalian3[2][3] = {{"mi", "ti", "si"}, {"ci", "vi", "si"}};
  static constexpr const char* kFrench3[2][3] = {{"me", "te", "se"}, {"nous", "vous", "se"}};
  const auto& table = language == kSpanish ? kSpanish3 : language == kItalian ? kItalian3 : kFrench3;
  const int number = word.Number == 1 ? 1 : 0;
  const int person = word.Person >= 0 && word.Person <= 2 ? word.Person : 2;
  ReplaceEvery(translation, place, table[number][person]);
}

}  // namespace

CReflexiveVerbInSentence::CReflexiveVerbInSentence(CTranslationUser* user, COracion* sentence,
                                                   WordNode* first, WordNode* end)
    : CStepInSentence(user, sentence, first, end) {}

WordNode* CReflexiveVerbInSentence::Step(WordNode* node, CWord* word) {
  if (!agreement::WrittenAsIs(word->TokenClass)) ReflexiveWord(*word);
  return node;
}

void CReflexiveVerbInSentence::ReflexiveWord(CWord& word) {
  const CLanguageData* target = agreement::TargetOf(User);
  const int language = target ? LanguageCodeToId(5, target->GetName()) : -1;
  FillPlaces(word.Translation, word, language);

  const char* const* pronouns = PronounsOf(language);
  if (word.Reflexive && target != nullptr && pronouns != nullptr) {
    const std::string pronoun = pronouns[PronounIndex(word, language)];
    const std::string& verbs = target->GetVerbTypes();
    const std::string& participles = target->GetParticipleTypes();
    const bool verb = agreement::InList(verbs, word.Type);
    const bool participle = agreement::InList(participles, word.Type);
    std::string& t = word.Translation;
    if (word.Mood == VF_MOOD_GERUND && language == kSpanish &&
        agreement::InList(target->GetGerundTypes(), word.Type)) {
      ApplyTable(t, kVerbEndings);
      ReplaceEvery(t, "#", pronoun);
      ApplyTable(t, kGerundAccents);
    } else if (word.Mood == VF_MOOD_INFINITIVE && verb && language == kGerman) {
      // A German infinitive keeps its pronoun before it ("mich setzen");
      // the Romance ending tables would find no ending and drop it.
      t = pronoun + " " + t;
    } else if (word.Mood == VF_MOOD_INFINITIVE && verb) {
      ApplyTable(t, language == kItalian  ? kItalianVerbEndings
                    : language == kFrench ? kFrenchVerbEndings
                                          : kVerbEndings);
      ReplaceEvery(t, "#", pronoun);
    } else if (word.Mood == VF_MOOD_IMPERATIVE && verb && !participle) {
      // A French imperative joins its pronoun by a hyphen, "te" as "toi"
      // ("LÃ¨ve-toi", "Asseyons-nous"); a negation before it moves the
      // pronoun back before the verb in the French details.
      const bool joined = language == kFrench && pronoun != "(se)";
      const std::string stressed = pronoun == "te" ? "toi" : pronoun == "me" ? "moi" : pronoun;
      // A French imperative of several words joins it to its first word
      // ("Occupons-nous du chien"); elsewhere such a meaning stays as it is.
      const size_t blank = t.find(' ');
      if (blank == std::string::npos) {
        t += joined ? "-" + stressed : " " + pronoun;
      } else if (joined) {
        t.insert(blank, "-" + stressed);
      }
    } else if (word.Mood != VF_MOOD_GERUND && word.Mood != VF_MOOD_PARTICIPLE && verb &&
               !participle) {
      // German puts it right after the finite verb, which opens a meaning of
      // several words ("lässt sich scheiden", "macht sich schmutzig").
      const size_t blank = t.find(' ');
      if (language != kGerman) {
        t = pronoun + " " + t;
      } else if (blank == std::string::npos) {
        t += " " + pronoun;
      } else {
        t.insert(blank, " " + pronoun);
      }
    }
    // The French third person's "(se)" is itself a place to fill.
    FillPlaces(t, word, language);
  }
  RemoveChars(word.Translation, "~");
}

}  // namespace qob
