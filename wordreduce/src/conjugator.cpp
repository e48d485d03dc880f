/*
 * Binds the Conjugator interface to libverbforge: each method forwards to the matching Vf call and
 * turns the returned C text into an owned string, with null becoming empty. The one instance also
 * owns the VerbFormCache that form matching reaches through FormCache(). That cache guards its
 * two-level map with a mutex, so Find, Keep and Size may run from any thread, and it drops
 * everything once it holds kMaxVerbs verbs.
 */
#include "conjugator.h"

#include "verbforge/verbforge.h"

namespace stemora {
namespace {

// A null result becomes the empty text; any other text is copied at once, before a later call on
// the same user handle can reuse the library's buffer.
std::string Copy(const char* text) { return text == nullptr ? std::string() : std::string(text); }

// Forwards every call to libverbforge, copying each result at once (the
// library's text is only valid until the next call on the user handle).
class VerbforgeConjugator final : public Conjugator {
 public:
  intptr_t OpenUser() override { return VfOpenUser(); }
  void CloseUser(intptr_t user) override { VfCloseUser(user); }

  std::string ConjugateVerb(intptr_t user, const char* language, const std::string& infinitive,
                            int mood, int time, int person, int number, int negation,
                            int feature) override {
    return Copy(VfUserConjugaVerb(user, language, infinitive.c_str(), mood, time, person, number,
                                  negation, feature));
  }
  std::string DeclineNounIndex(intptr_t user, const char* language, const std::string& word,
                               int gender, int number, int grammatical_case,
                               unsigned short* variant_count, int variant) override {
    return Copy(VfUserDeclineNounIndex(user, language, word.c_str(), gender, number,
                                       grammatical_case, variant_count, variant));
  }
  std::string DeclineAdjective(intptr_t user, const char* language, const std::string& word,
                               int gender, int number, int grammatical_case, int kind) override {
    return Copy(VfUserDeclineAdjective(user, language, word.c_str(), gender, number,
                                       grammatical_case, kind));
  }
  std::string ConcordWords(intptr_t user, const char* language, const std::string& word, int gender,
                           int number, int degree) override {
    return Copy(VfUserConcordWords(user, language, word.c_str(), 0, 0, gender, number, degree));
  }
  std::string ConcordWordsIndex(intptr_t user, const char* language, const std::string& word,
                                int gender, int number, int degree, unsigned short* variant_count,
                                int variant) override {
    return Copy(VfUserConcordWordsIndex(user, language, word.c_str(), 0, 0, gender, number, degree,
                                        variant_count, variant));
  }

  short TenseCount(const char* language) override { return VfTenseCount(language); }
  short TenseMood(const char* language, int row) override { return VfTenseMood(language, row); }
  short TenseTime(const char* language, int row) override { return VfTenseTime(language, row); }
  short TenseFlag(const char* language, int row) override { return VfTenseFlag(language, row); }

  qob::CHugeDic* GetDictionary(const char* language, int number) override {
    // Verbforge hands out its dictionaries in the CHugeDic layout that both
    // libraries build from the same code.
    return static_cast<qob::CHugeDic*>(VfGetDictionary(language, number));
  }

  // The cache is a member, so it lives as long as this conjugator, which Verbforge never destroys;
  // callers must not delete it.
  VerbFormCache* FormCache() override { return &forms_; }

 private:
  VerbFormCache forms_;
};

}  // namespace

std::shared_ptr<const VerbForms> VerbFormCache::Find(const std::string& language,
                                                     const std::string& infinitive,
                                                     int rows) const {
  const std::lock_guard lock(mu_);
  const auto of = verbs_.find(language);
  if (of == verbs_.end()) return nullptr;
  const auto found = of->second.find(infinitive);
  // A set made while the language had a different number of tense rows counts as absent, so stale
  // forms are never handed out.
  if (found == of->second.end() || found->second->rows != rows) return nullptr;
  return found->second;
}

void VerbFormCache::Keep(const std::string& language, const std::string& infinitive,
                         std::shared_ptr<const VerbForms> forms) {
  const std::lock_guard lock(mu_);
  // A full cache is emptied before the insert, even when this verb is already kept: with 2048
  // verbs kept, the next Keep leaves size_ at 1. Holders of dropped sets still keep them through
  // their shared pointers.
  if (size_ >= kMaxVerbs) {
    verbs_.clear();
    size_ = 0;
  }
  auto& kept = verbs_[language][infinitive];
  // size_ counts distinct verbs; replacing the forms of a kept verb does not raise it.
  if (kept == nullptr) ++size_;
  kept = std::move(forms);
}

size_t VerbFormCache::Size() const {
  const std::lock_guard lock(mu_);
  return size_;
}

Conjugator& Verbforge() {
  // The function-local static is initialised once even when first calls race, and leaking it keeps
  // the conjugator usable during process exit.
  static VerbforgeConjugator* library = new VerbforgeConjugator();  // never destroyed
  return *library;
}

}  // namespace stemora
