#include "form_match.h"

#include <memory>

#include "verbforge/codes.h"

namespace stemora {
namespace {

// One user handle of the conjugation library, closed when it goes.
class UserHandle {
 public:
  explicit UserHandle(Conjugator& conjugator)
      : conjugator_(conjugator), id_(conjugator.OpenUser()) {}
  ~UserHandle() {
    if (id_ != 0) conjugator_.CloseUser(id_);
  }
  UserHandle(const UserHandle&) = delete;
  UserHandle& operator=(const UserHandle&) = delete;
  intptr_t id() const { return id_; }

 private:
  Conjugator& conjugator_;
  intptr_t id_;
};

// A generated form that may stand for the word: not the "no form" text,
// which would otherwise match a word written "-".
bool IsForm(const std::string& form) { return !form.empty() && form != VF_NO_FORM; }

bool SameForm(const std::string& form, const std::string& word) {
  return IsForm(form) && form == word;
}

std::string WithoutSharpS(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (static_cast<unsigned char>(c) == 0xDF) {
      out += "ss";
    } else {
      out += c;
    }
  }
  return out;
}

bool SameVerbForm(const std::string& form, const std::string& word) {
  return IsForm(form) && EqualsIgnoringSharpS(form, word);
}

void AddAdjective(CHandleData& handle, const std::string& root, const std::string& type, int gender,
                  int number, int degree) {
  CType& added = handle.Add(root, type);
  added.Gender = gender;
  added.Number = number;
  added.Degree = degree;
}

// The singular spellings the declension tables give in one variant only:
// the short genitive and the old dative in -e of a noun whose genitive
// takes an ending ("des Anspruchs" beside "des Anspruches", "nach Hause",
// "im Grunde"). Asked only when no case of either number is the word, so
// that a plural in -e ("Sterne") stays the plural; a feminine noun, whose
// genitive is the noun itself, has no such spelling ("Arbeits").
bool IsOtherSingularSpelling(const std::string& root, const std::string& genitive,
                             const std::string& word) {
  if (!IsForm(genitive) || genitive == root) return false;
  if (root.empty() || word.size() <= root.size() || word.compare(0, root.size(), root) != 0) {
    return false;
  }
  const std::string_view ending = std::string_view(word).substr(root.size());
  return ending == "s" || ending == "es" || ending == "e";
}

// The German noun forms: the declensions of `root` in the singular, then of
// each plural variant in the plural. A form that is every oblique case of
// the singular and also the plural (a weak noun's "Menschen", "Kunden") is
// read as the plural, which everyday text means far more often; "Namen",
// whose genitive is "Namens", stays singular.
int MatchGermanNoun(Conjugator& conjugator, intptr_t user, CHandleData& handle,
                    const std::string& root) {
  const std::string language = handle.Language();
  const auto declines_to_word = [&](const std::string& base, int number, int grammatical_case) {
    unsigned short count = 0;
    int variant = 0;
    do {
      const std::string form = conjugator.DeclineNounIndex(
          user, language.c_str(), base, VF_GENDER_MASCULINE, number, grammatical_case, &count,
          variant);
      if (SameForm(form, handle.Word)) return true;
      ++variant;
    } while (variant < count);
    return false;
  };
  const auto any_case = [&](const std::string& base, int number) {
    for (int grammatical_case = VF_CASE_NOMINATIVE; grammatical_case <= VF_CASE_GENITIVE;
         ++grammatical_case) {
      if (declines_to_word(base, number, grammatical_case)) return true;
    }
    return false;
  };
  const bool singular = any_case(root, VF_NUMBER_SINGULAR);
  const bool weak_oblique =
      singular && !declines_to_word(root, VF_NUMBER_SINGULAR, VF_CASE_NOMINATIVE) &&
      declines_to_word(root, VF_NUMBER_SINGULAR, VF_CASE_GENITIVE);
  if (singular && !weak_oblique) {
    handle.Add(root, "SS").Number = VF_NUMBER_SINGULAR;
    return 1;
  }
  unsigned short plurals = 0;
  int variant = 0;
  do {
    const std::string base =
        conjugator.ConcordWordsIndex(user, language.c_str(), root, VF_GENDER_MASCULINE,
                                     VF_NUMBER_PLURAL, VF_DEGREE_POSITIVE, &plurals, variant);
    ++variant;
    if (any_case(base, VF_NUMBER_PLURAL)) {
      handle.Add(root, "SS").Number = VF_NUMBER_PLURAL;
      return 1;
    }
  } while (variant < plurals);
  if (!singular) {
    if (handle.CompoundPart) return 0;
    unsigned short count = 0;
    const std::string genitive = conjugator.DeclineNounIndex(
        user, language.c_str(), root, VF_GENDER_MASCULINE, VF_NUMBER_SINGULAR, VF_CASE_GENITIVE,
        &count, 0);
    if (!IsOtherSingularSpelling(root, genitive, handle.Word)) return 0;
  }
  handle.Add(root, "SS").Number = VF_NUMBER_SINGULAR;
  return 1;
}

// Every agreeing form of the adjective `root` that form matching tries, in
// the order it tries them, given to `take(gender, number, degree, form)`
// until it returns true (then true). German: each degree, gender, number,
// case and declension kind, the plural only with gender 0; English: the
// degrees only; the others: each degree, gender and number.
template <class Take>
bool ForEachAdjectiveForm(Conjugator& conjugator, intptr_t user, int slot,
                          const std::string& language, const std::string& root, Take&& take) {
  if (slot == kGermanSlot) {
    for (int degree = VF_DEGREE_POSITIVE; degree <= VF_DEGREE_SUPERLATIVE; ++degree) {
      // The stem of the degree, the same for every form declined from it.
      const std::string base =
          degree == VF_DEGREE_POSITIVE
              ? root
              : conjugator.ConcordWords(user, language.c_str(), root, VF_GENDER_MASCULINE,
                                        VF_NUMBER_SINGULAR, degree);
      for (int gender = VF_GENDER_MASCULINE; gender <= VF_GENDER_NEUTER; ++gender) {
        for (int number = VF_NUMBER_SINGULAR; number <= VF_NUMBER_PLURAL; ++number) {
          if (gender > VF_GENDER_MASCULINE && number == VF_NUMBER_PLURAL) continue;
          for (int grammatical_case = VF_CASE_NOMINATIVE; grammatical_case <= VF_CASE_GENITIVE;
               ++grammatical_case) {
            for (int kind = VF_DECLENSION_STRONG; kind <= VF_DECLENSION_MIXED; ++kind) {
              if (take(gender, number, degree,
                       conjugator.DeclineAdjective(user, language.c_str(), base, gender, number,
                                                   grammatical_case, kind))) {
                return true;
              }
            }
          }
        }
      }
    }
    return false;
  }
  // English adjectives have neither gender nor number.
  const int last = slot == kEnglishSlot ? 0 : 1;
  for (int degree = VF_DEGREE_POSITIVE; degree <= VF_DEGREE_SUPERLATIVE; ++degree) {
    for (int gender = 0; gender <= last; ++gender) {
      for (int number = 0; number <= last; ++number) {
        if (take(gender, number, degree,
                 conjugator.ConcordWords(user, language.c_str(), root, gender, number, degree))) {
          return true;
        }
      }
    }
  }
  return false;
}

// The forms MatchVerbForms compares for `infinitive`, asked of the library
// on `user`: personal forms of every row that form matching enumerates,
// then the non-personal ones (in the time of the last personal row), then
// the participle's agreeing forms where they are a list.
std::shared_ptr<const VerbForms> MakeVerbForms(Conjugator& conjugator, intptr_t user, int slot,
                                               const std::string& language,
                                               const std::string& infinitive, int rows) {
  auto forms = std::make_shared<VerbForms>();
  forms->rows = rows;
  int last_time = 0;
  for (int row = 0; row < rows; ++row) {
    if (conjugator.TenseFlag(language.c_str(), row) == VF_TENSE_NOT_ENUMERATED) continue;
    const int mood = conjugator.TenseMood(language.c_str(), row);
    if (VfIsNonPersonalMood(mood)) continue;
    const int time = conjugator.TenseTime(language.c_str(), row);
    last_time = time;
    for (int person = VF_PERSON_FIRST; person <= VF_PERSON_THIRD; ++person) {
      for (int number = VF_NUMBER_SINGULAR; number <= VF_NUMBER_PLURAL; ++number) {
        std::string form = conjugator.ConjugateVerb(user, language.c_str(), infinitive, mood, time,
                                                    person, number, 0, 0);
        if (!IsForm(form)) continue;
        VerbForms::Form& added = forms->personal.emplace_back();
        added.mood = mood;
        added.time = time;
        added.person = person;
        added.number = number;
        added.text = std::move(form);
      }
    }
  }
  const int moods[] = {VF_MOOD_INFINITIVE, VF_MOOD_GERUND, VF_MOOD_PARTICIPLE};
  for (int i = 0; i < 3; ++i) {
    forms->non_personal[i] =
        conjugator.ConjugateVerb(user, language.c_str(), infinitive, moods[i], last_time,
                                 VF_PERSON_NONE, VF_NUMBER_NONE, 0, 0);
  }
  const std::string& participle = forms->non_personal[2];
  if (slot != kEnglishSlot && IsForm(participle)) {
    forms->has_participle_adjective = true;
    ForEachAdjectiveForm(conjugator, user, slot, language, participle,
                         [&forms](int gender, int number, int degree, std::string form) {
                           if (!IsForm(form)) return false;
                           VerbForms::Form& added = forms->participle_adjective.emplace_back();
                           added.gender = gender;
                           added.number = number;
                           added.degree = degree;
                           added.text = std::move(form);
                           return false;
                         });
  }
  return forms;
}

// The participle of `forms` as the root of an adjective equal to the word,
// as MatchAdjectiveForms finds it: from the list of its agreeing forms where
// there is one, else asked of the library.
int MatchParticipleAdjective(Conjugator& conjugator, CHandleData& handle, const VerbForms& forms,
                             const std::string& type) {
  const std::string& participle = forms.non_personal[2];
  if (!forms.has_participle_adjective) {
    return MatchAdjectiveForms(conjugator, handle, participle, type);
  }
  for (const VerbForms::Form& form : forms.participle_adjective) {
    if (SameForm(form.text, handle.Word)) {
      AddAdjective(handle, participle, type, form.gender, form.number, form.degree);
      return 1;
    }
  }
  return 0;
}

}  // namespace

bool EqualsIgnoringSharpS(std::string_view a, std::string_view b) {
  if (a == b) return true;
  // Without a sharp s in either text the spellings are the texts.
  const char sharp_s = static_cast<char>(0xDF);
  if (a.find(sharp_s) == std::string_view::npos && b.find(sharp_s) == std::string_view::npos) {
    return false;
  }
  return WithoutSharpS(a) == WithoutSharpS(b);
}

int MatchNounForms(Conjugator& conjugator, CHandleData& handle, const std::string& root) {
  const UserHandle user(conjugator);
  if (user.id() == 0) return 0;
  if (handle.Slot == kGermanSlot) return MatchGermanNoun(conjugator, user.id(), handle, root);
  // The singular is the root itself, which the analysis of a known word
  // has already seen; only the plurals are generated, each variant the noun
  // tables name (a noun of both genders has its feminine plural as the
  // second: "turisti", "turiste").
  const std::string language = handle.Language();
  unsigned short plurals = 0;
  int variant = 0;
  do {
    const std::string plural =
        conjugator.ConcordWordsIndex(user.id(), language.c_str(), root, VF_GENDER_MASCULINE,
                                     VF_NUMBER_PLURAL, VF_DEGREE_POSITIVE, &plurals, variant);
    ++variant;
    if (SameForm(plural, handle.Word)) {
      handle.Add(root, "SS").Number = VF_NUMBER_PLURAL;
      return 1;
    }
  } while (variant < plurals);
  return 0;
}

int MatchAdjectiveForms(Conjugator& conjugator, CHandleData& handle, const std::string& root,
                        const std::string& type) {
  const UserHandle user(conjugator);
  if (user.id() == 0) return 0;
  const bool found =
      ForEachAdjectiveForm(conjugator, user.id(), handle.Slot, handle.Language(), root,
                           [&](int gender, int number, int degree, const std::string& form) {
                             if (!SameForm(form, handle.Word)) return false;
                             AddAdjective(handle, root, type, gender, number, degree);
                             return true;
                           });
  return found ? 1 : 0;
}

int MatchVerbForms(Conjugator& conjugator, CHandleData& handle, const std::string& infinitive,
                   const std::string& type) {
  const std::string language = handle.Language();
  VerbFormCache* cache = conjugator.FormCache();
  const int rows = conjugator.TenseCount(language.c_str());
  std::shared_ptr<const VerbForms> forms;
  if (cache != nullptr) forms = cache->Find(language, infinitive, rows);
  if (forms == nullptr) {
    const UserHandle user(conjugator);
    if (user.id() == 0) return 0;
    forms = MakeVerbForms(conjugator, user.id(), handle.Slot, language, infinitive, rows);
    // A language that is not open has no rows and gives no forms now, but
    // may give them once it is opened.
    if (cache != nullptr && rows > 0) cache->Keep(language, infinitive, forms);
  }
  const size_t before = handle.Types.size();

  for (const VerbForms::Form& form : forms->personal) {
    if (!EqualsIgnoringSharpS(form.text, handle.Word)) continue;
    CType& added = handle.Add(infinitive, type);
    added.Mood = form.mood;
    added.Time = form.time;
    added.Person = form.person;
    added.Number = form.number;
  }

  // The non-personal forms; the participle outside English also as the
  // root of an adjective ("cansadas" is a form of "cansado").
  const int moods[] = {VF_MOOD_INFINITIVE, VF_MOOD_GERUND, VF_MOOD_PARTICIPLE};
  for (int i = 0; i < 3; ++i) {
    const std::string& form = forms->non_personal[i];
    if (SameVerbForm(form, handle.Word)) {
      handle.Add(infinitive, type).Mood = moods[i];
    } else if (moods[i] == VF_MOOD_PARTICIPLE && handle.Slot != kEnglishSlot && IsForm(form) &&
               MatchParticipleAdjective(conjugator, handle, *forms, type) == 1) {
      CType& adjective = handle.Types.back();
      adjective.Root = infinitive;
      adjective.Mood = VF_MOOD_PARTICIPLE;
    }
  }
  return handle.Types.size() > before ? 1 : 0;
}

int MatchShortImperative(Conjugator& conjugator, CHandleData& handle,
                         const std::string& infinitive, const std::string& type) {
  const std::string language = handle.Language();
  const UserHandle user(conjugator);
  if (user.id() == 0) return 0;
  const std::string form =
      conjugator.ConjugateVerb(user.id(), language.c_str(), infinitive, VF_MOOD_IMPERATIVE,
                               VF_TIME_PRESENT, VF_PERSON_SECOND, VF_NUMBER_SINGULAR, 0, 0);
  if (!SameVerbForm(form, handle.Word + "e")) return 0;
  CType& added = handle.Add(infinitive, type);
  added.Mood = VF_MOOD_IMPERATIVE;
  added.Time = VF_TIME_PRESENT;
  added.Person = VF_PERSON_SECOND;
  added.Number = VF_NUMBER_SINGULAR;
  return 1;
}

}  // namespace stemora
