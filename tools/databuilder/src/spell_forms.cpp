// The conjugation library's forms of the spelling words (see spell_forms.h).
#include "spell_forms.h"

#include <array>
#include <string_view>

#include "platform/system/files.h"
#include "platform/text/case_table.h"
#include "qob/langdata/language_codes.h"
#include "qob/types/word_types.h"
#include "verbforge/verbforge.h"

namespace databuilder {
namespace {

// The simple types whose entries are conjugated; a combination code counts
// when one of its groups is one of them ("YF": noun or verb).
constexpr std::array<std::string_view, 9> kVerbTypes = {"VT", "VI", "VR", "VA", "VV",
                                                        "BE", "HA", "HT", "HI"};
constexpr std::string_view kNounType = "SS";
constexpr std::string_view kAdjectiveType = "AA";

// Each call answers at most this many variants ("people", "persons"); more
// would be a fault of the data, not forms to keep.
constexpr unsigned kMaxVariants = 16;

bool IsOfType(std::string_view type, std::string_view simple) {
  return qob::WordTypeIncludes(type, simple);
}

bool IsVerb(std::string_view type) {
  for (std::string_view verb : kVerbTypes) {
    if (IsOfType(type, verb)) return true;
  }
  return false;
}

// One open language of the conjugation library with a user handle of its
// own; both are released by the destructor.
class Inflector {
 public:
  Inflector(std::string language, std::map<std::string, std::string>& words)
      : language_(std::move(language)), words_(words) {
    open_ = VfOpen(language_.c_str()) == 1;
    // Opening only finds the language's files; the first call reads them.
    // Every language lists its tenses, so one with none did not load.
    loads_ = open_ && VfTenseCount(language_.c_str()) > 0;
    if (loads_) user_ = VfOpenUser();
  }
  ~Inflector() {
    if (user_ != 0) VfCloseUser(user_);
    if (open_) VfClose(language_.c_str());
  }
  Inflector(const Inflector&) = delete;
  Inflector& operator=(const Inflector&) = delete;

  bool ok() const { return loads_ && user_ != 0; }
  const char* language() const { return language_.c_str(); }

  // Keeps a form of one word in small letters; the library's "no form",
  // empty texts and forms of several words ("will walk", a separable
  // verb's "komme.an") are no spelling words.
  void Keep(const char* form) {
    if (form == nullptr) return;
    const std::string_view text(form);
    if (text.empty() || text == VF_NO_FORM || text.find_first_of(" \t.") != std::string_view::npos) {
      return;
    }
    words_.emplace(platform::text::ToLower(text), std::string());
  }

  // Every personal form of each enumerated tense, then the non-personal
  // forms; the participle's agreement where the language has it.
  void Verb(const std::string& verb, bool participle_agrees) {
    const char* v = verb.c_str();
    const short rows = VfTenseCount(language());
    for (short row = 0; row < rows; ++row) {
      if (VfTenseFlag(language(), row) == VF_TENSE_NOT_ENUMERATED) continue;
      const int mood = VfTenseMood(language(), row);
      const int time = VfTenseTime(language(), row);
      if (VfIsNonPersonalMood(mood)) continue;
      for (int person = VF_PERSON_FIRST; person <= VF_PERSON_THIRD; ++person) {
        for (int number = VF_NUMBER_SINGULAR; number <= VF_NUMBER_PLURAL; ++number) {
          Keep(VfUserConjugaVerb(user_, language(), v, mood, time, person, number,
                                 VF_NEGATION_NONE, VF_FEATURE_SIMPLE));
        }
      }
    }
    for (const int mood : {VF_MOOD_INFINITIVE, VF_MOOD_GERUND, VF_MOOD_PARTICIPLE}) {
      Keep(VfUserConjugaVerb(user_, language(), v, mood, VF_TIME_PRESENT, VF_PERSON_NONE,
                             VF_NUMBER_NONE, VF_NEGATION_NONE, VF_FEATURE_SIMPLE));
    }
    if (!participle_agrees) return;
    const char* participle =
        VfUserConjugaVerb(user_, language(), v, VF_MOOD_PARTICIPLE, VF_TIME_PRESENT,
                          VF_PERSON_NONE, VF_NUMBER_NONE, VF_NEGATION_NONE, VF_FEATURE_SIMPLE);
    if (participle == nullptr || std::string_view(participle) == VF_NO_FORM) return;
    Agreements(std::string(participle));
  }

  // The feminine, plural and feminine plural, each with all its variants
  // (a feature given as 0 is left as the word has it).
  void Agreements(const std::string& word) {
    static constexpr std::array<std::array<int, 2>, 3> kGenderNumber = {
        {{VF_GENDER_FEMININE, 0}, {0, VF_NUMBER_PLURAL}, {VF_GENDER_FEMININE, VF_NUMBER_PLURAL}}};
    for (const auto& features : kGenderNumber) {
      const int gender = features[0];
      const int number = features[1];
      Variants([&](unsigned short* count, int index) {
        return VfUserConcordWordsIndex(user_, language(), word.c_str(), 0, 0, gender, number, 0,
                                       count, index);
      });
    }
  }

  void Degrees(const std::string& adjective) {
    for (const int degree : {VF_DEGREE_COMPARATIVE, VF_DEGREE_SUPERLATIVE}) {
      Keep(VfUserConcordWords(user_, language(), adjective.c_str(), 0, 0, 0, 0, degree));
    }
  }

  // A noun of a language with cases: the four cases of the singular and of
  // each plural; the capital of a noun is the sentence's matter.
  void DeclinedNoun(const std::string& noun) {
    std::vector<std::pair<std::string, int>> bases = {{noun, VF_NUMBER_SINGULAR}};
    Variants([&](unsigned short* count, int index) {
      const char* plural = VfUserConcordWordsIndex(user_, language(), noun.c_str(), 0, 0, 0,
                                                   VF_NUMBER_PLURAL, 0, count, index);
      if (plural != nullptr && *plural != '\0') bases.emplace_back(plural, VF_NUMBER_PLURAL);
      return plural;
    });
    for (const auto& declined : bases) {
      const std::string& base = declined.first;
      const int number = declined.second;
      for (int grammatical_case = 1; grammatical_case <= 4; ++grammatical_case) {
        Variants([&](unsigned short* count, int index) {
          return VfUserDeclineNounIndex(user_, language(), base.c_str(), 0, number,
                                        grammatical_case, count, index);
        });
      }
    }
  }

  void DeclinedAdjective(const std::string& adjective) {
    for (int gender = VF_GENDER_MASCULINE; gender <= VF_GENDER_NEUTER; ++gender) {
      for (int number = VF_NUMBER_SINGULAR; number <= VF_NUMBER_PLURAL; ++number) {
        for (int grammatical_case = 1; grammatical_case <= 4; ++grammatical_case) {
          for (int kind = VF_DECLENSION_STRONG; kind <= VF_DECLENSION_MIXED; ++kind) {
            Keep(VfUserDeclineAdjective(user_, language(), adjective.c_str(), gender, number,
                                        grammatical_case, kind));
          }
        }
      }
    }
  }

 private:
  // Keeps every variant an indexed call answers; `call` (count, index)
  // gives the text of one variant and sets the count.
  template <typename Call>
  void Variants(Call call) {
    unsigned short count = 0;
    unsigned index = 0;
    do {
      Keep(call(&count, static_cast<int>(index)));
    } while (++index < count && index < kMaxVariants);
  }

  std::string language_;
  std::map<std::string, std::string>& words_;
  bool open_ = false;
  bool loads_ = false;  // open, and its files read
  intptr_t user_ = 0;
};

}  // namespace

bool AddInflectedForms(const std::string& data_folder, int language_id,
                       const std::vector<TypedHeadword>& headwords,
                       std::map<std::string, std::string>& words, std::vector<SourceError>& errors) {
  const std::string code = platform::text::ToLower(qob::LanguageIdToCode(language_id));
  const std::string language_file = data_folder + "/verbforge/" + code + "/language.txt";
  if (!platform::system::PathExists(language_file)) return true;
  VfSetDataPath(data_folder.c_str());
  Inflector inflector(std::to_string(language_id), words);
  if (!inflector.ok()) {
    errors.push_back(SourceError{language_file, 0, "the conjugation data does not load"});
    return false;
  }
  const bool has_cases = language_id == VF_LANGUAGE_GERMAN;
  const bool participle_agrees = language_id != VF_LANGUAGE_ENGLISH && !has_cases;
  for (const TypedHeadword& headword : headwords) {
    if (IsVerb(headword.type)) inflector.Verb(headword.word, participle_agrees);
    const bool noun = IsOfType(headword.type, kNounType);
    const bool adjective = IsOfType(headword.type, kAdjectiveType);
    if (has_cases) {
      if (noun) inflector.DeclinedNoun(headword.word);
      if (adjective) inflector.DeclinedAdjective(headword.word);
      continue;
    }
    if (noun || adjective) inflector.Agreements(headword.word);
    if (adjective && language_id == VF_LANGUAGE_ENGLISH) inflector.Degrees(headword.word);
  }
  return true;
}

}  // namespace databuilder
