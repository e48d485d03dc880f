// Runs conjugation, agreement and the reflexive pronouns (stages 25 to 27,
// one word each) on a word whose translation, features and conjugation
// library answers come from the input:
//   byte 0: the target language (mod 6: Es, En, It, De, Fr, and Pt, which
//   the engine does not name); bytes 1 to 11: mood, tense, person, number,
//   gender, grade, declension, article, reflexive, negative, complex;
//   then the translation, a line feed, and the answer the library gives to
//   every call ("" gives back the word it was asked).
// Any crash, leak or hang is a finding, and so is a stage whose output grows
// beyond what its input's markers allow: each stage processes each marker of
// the text it is given once, and never reads what it wrote itself. Each
// stage is held to its own bound, from the text the stage before gave it:
// the stages hand each other plain text, so a marker character inside a form
// the library gave at stage 25 is a marker to stage 26 (as the "*" stage 25
// itself writes after a participle is meant to be), and a bound taken from
// the first translation alone would not hold for such forms.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "qob/agreement/agreement_stages.h"
#include "qob/langdata/outside_libraries.h"
#include "qob/translation_user.h"

namespace {

// A conjugation library that gives the same answer to every call.
class EchoLibrary : public qob::ConjugationLibrary {
 public:
  void SetDataPath(const std::string&) override {}
  void SetRegPath(const std::string&) override {}
  int Open(const std::string&) override { return 1; }
  void Close(const std::string&) override {}
  intptr_t OpenUser() override { return 1; }
  void CloseUser(intptr_t) override {}
  const char* ConjugateVerb(intptr_t, const std::string&, const std::string& w, int, int, int, int,
                            int, int) override {
    return Give(w);
  }
  const char* DeclineNoun(intptr_t, const std::string&, const std::string& w, int, int,
                          int) override {
    return Give(w);
  }
  const char* DeclineAdjective(intptr_t, const std::string&, const std::string& w, int, int, int,
                               int) override {
    return Give(w);
  }
  const char* ConcordWords(intptr_t, const std::string&, const std::string& w, int, int,
                           int) override {
    return Give(w);
  }
  std::string answer;

 private:
  const char* Give(const std::string& w) {
    result_ = answer.empty() ? w : answer;
    return result_.c_str();
  }
  std::string result_;
};

EchoLibrary& Library() {
  static EchoLibrary* library = new EchoLibrary();
  return *library;
}

// One user per target language, with the lists of the bundled settings.
qob::CTranslationUser& User(int target) {
  static const char* const kCodes[] = {"Es", "En", "It", "De", "Fr", "Pt"};
  static std::unique_ptr<qob::CTranslationUser> users[6];
  if (!users[target]) {
    qob::LibraryBinding binding;
    binding.conjugation = &Library();
    auto data = std::make_shared<qob::CTranslationData>(target == 1 ? "Es" : "En",
                                                        kCodes[target], "/nonexistent", &binding);
    for (qob::CLanguageData* language : {&data->Source(), &data->Target()}) {
      language->SetSetting(qob::LanguageSetting::kVerb, "VT,VI,VR,VA,HT,HI,BE,HA");
      language->SetSetting(qob::LanguageSetting::kGerund, "GT,GI");
      language->SetSetting(qob::LanguageSetting::kParticiple, "PT,PI");
      language->SetSetting(qob::LanguageSetting::kGrade, "AA,DD");
      language->SetSetting(qob::LanguageSetting::kFeminine, "SS,AA,RD,RI,PT,PI,AP,OO");
      language->SetSetting(qob::LanguageSetting::kPlural, "SS,AA,RD,RI,PT,PI,AP,OO");
      language->SetSetting(qob::LanguageSetting::kNounDeclension, "SS");
      language->SetSetting(qob::LanguageSetting::kAdjectiveDeclension, "AA");
      language->SetSetting(qob::LanguageSetting::kFeminineIfAsterisk, "SS");
    }
    users[target] = std::make_unique<qob::CTranslationUser>(data);
  }
  return *users[target];
}

// How many of the characters `of` the text holds.
size_t Count(std::string_view text, std::string_view of) {
  size_t n = 0;
  for (char c : text) n += of.find(c) != std::string_view::npos;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHeader = 12;
  if (size < kHeader || size > (size_t{1} << 16)) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + kHeader, size - kHeader);
  const size_t line = input.find('\n');
  const std::string translation(input.substr(0, line));
  Library().answer = line == std::string_view::npos ? "" : std::string(input.substr(line + 1));

  qob::CTranslationUser& user = User(data[0] % 6);
  qob::CWord word("w");
  word.Translation = translation;
  word.Mood = data[1] % 18;
  word.Tense = data[2] % 5;
  word.Person = data[3] % 4;
  word.Number = data[4] % 3;
  word.Gender = data[5] % 3;
  word.Grade = data[6] % 3;
  word.Declension = data[7] % 6;
  word.Article = data[8] % 3;
  word.Reflexive = data[9] & 1;
  word.Negative = data[10] & 1;
  word.Complex = data[11] & 1;
  static const char* const kTypes[] = {"VT", "AA", "SS", "GT", "PT", "FO", "NP", "BE"};
  word.Type = kTypes[(data[1] >> 5) & 7];

  // The library's answer as the engine takes it: a C string.
  const size_t answer = std::strlen(Library().answer.c_str());

  // Stage 25: each pass puts one form (or the verb itself) and perhaps a "*"
  // in the place of one marked verb, or of the whole one-word translation.
  size_t before = word.Translation.size();
  qob::CConjugateVerbsInSentence(&user, nullptr).ConjugateWord(word);
  if (word.Translation.size() >
      before + qob::CConjugateVerbsInSentence::kMaxPasses * (answer + 1)) {
    abort();
  }

  // Stage 26: each marker, and the "*" a lone word may be given, puts one
  // answer in the place of the word before it.
  before = word.Translation.size();
  const size_t markers = Count(word.Translation, "*^~") + 1;
  qob::CCoordinateWords(&user, nullptr).AgreeWord(word);
  if (word.Translation.size() > before + 1 + markers * answer) abort();

  // Stage 27: each word, and each pronoun place "#", takes at most one
  // pronoun ("nous", "mich" ...) with the marks and the blank it may write.
  before = word.Translation.size();
  const size_t places = Count(word.Translation, " #") + 2;
  qob::CReflexiveVerbInSentence(&user, nullptr).ReflexiveWord(word);
  if (word.Translation.size() > before + places * 8) abort();
  return 0;
}
