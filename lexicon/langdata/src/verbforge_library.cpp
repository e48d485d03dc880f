// The conjugation library as linked into the program.
#include "qob/langdata/outside_libraries.h"
#include "verbforge/verbforge.h"

namespace qob {
namespace {

// Forwards each interface call straight to the linked Vf functions, passing strings as C strings
// and returning their results unchanged.
class LinkedVerbforge final : public ConjugationLibrary {
 public:
  void SetDataPath(const std::string& folder) override { VfSetDataPath(folder.c_str()); }
  void SetRegPath(const std::string& key_path) override { VfSetRegPath(key_path.c_str()); }
  // VfOpen's result comes back as it is; CLanguageData treats only 1 as opened.
  int Open(const std::string& language) override { return VfOpen(language.c_str()); }
  void Close(const std::string& language) override { VfClose(language.c_str()); }
  // CLanguageData keeps this handle as conjugation_user_ and passes it to the conjugation calls; 0
  // is treated there as no handle.
  intptr_t OpenUser() override { return VfOpenUser(); }
  void CloseUser(intptr_t user) override { VfCloseUser(user); }
  const char* ConjugateVerb(intptr_t user, const std::string& language,
                            const std::string& infinitive, int mood, int time, int person,
                            int number, int negation, int feature) override {
    return VfUserConjugaVerb(user, language.c_str(), infinitive.c_str(), mood, time, person, number,
                             negation, feature);
  }
  const char* DeclineNoun(intptr_t user, const std::string& language, const std::string& word,
                          int gender, int number, int grammatical_case) override {
    return VfUserDeclineNoun(user, language.c_str(), word.c_str(), gender, number,
                             grammatical_case);
  }
  const char* DeclineAdjective(intptr_t user, const std::string& language, const std::string& word,
                               int gender, int number, int grammatical_case, int kind) override {
    return VfUserDeclineAdjective(user, language.c_str(), word.c_str(), gender, number,
                                  grammatical_case, kind);
  }
  const char* ConcordWords(intptr_t user, const std::string& language, const std::string& word,
                           int gender, int number, int degree) override {
    // The two zeros are fixed arguments placed between the word and the gender, and callers have
    // no way to set them.
    return VfUserConcordWords(user, language.c_str(), word.c_str(), 0, 0, gender, number, degree);
  }
};

}  // namespace

ConjugationLibrary::~ConjugationLibrary() = default;

ConjugationLibrary& Verbforge() {
  // Made on the first call and never deleted, so the returned reference stays usable for the whole
  // run, even while other static objects are destroyed.
  static auto* library = new LinkedVerbforge();  // never destroyed: see the header
  return *library;
}

}  // namespace qob
