/*
 * Holds one language pair: the pair's own dictionaries and rule sets, plus a CLanguageData for
 * each of its two languages. LoadPair names the main pair dictionary and reads the pair archive
 * (for example "Es2En.dat" under the root). It then loads the source and the target language,
 * stopping at the first failure.
 */
#include "qob/langdata/translation_data.h"

#include "dictionary_member.h"
#include "platform/system/pump.h"
#include "qob/langdata/language_codes.h"
#include "qob/pattern/text_utils.h"

namespace qob {

using platform::archive::Archive;

PLATFORM_IMPLEMENT_SERIAL(CTranslationData, "CTranslationData", 1)

CTranslationData::CTranslationData()
    : CTranslationData(std::string(), std::string(), std::string(), nullptr) {}

// The base is built before the members, so PairName reads source and target before they are moved
// into source_ and target_. The base keeps the caller's spelling, as "es2EN".
CTranslationData::CTranslationData(std::string source, std::string target, std::string root_folder,
                                   const LibraryBinding* binding)
    : CRootLanguageData(qob::PairName(source, target), root_folder),
      source_(std::move(source), root_folder, binding),
      target_(std::move(target), root_folder, binding) {
  command_phrases_.IsCmdPhrase = true;
}

CTranslationData::~CTranslationData() = default;

void CTranslationData::Serialize(Archive& ar) {
  // Dictionary 0 is not part of the archive; LoadPair only sets its file name.
  for (int index = 1; index < kPairDictionaryCount; ++index) {
    langdata_internal::SerializeDictionaryMember(pair_dictionaries_[static_cast<size_t>(index)],
                                                 ar);
  }
  for (auto& rules : wildcard_rules_) rules.Serialize(ar);
  agreement_rules_.Serialize(ar);
  command_phrases_.Serialize(ar);
}

bool CTranslationData::LoadPair() {
  platform::system::PumpMessages();
  pair_dictionary_mode_ = GetWindowsMajorVersion() > 5 ? 6 : 5;
  // With language_after false the file is the canonical pair name plus ".DIC", as "Es2En.DIC"
  // under the root.
  SetDictionaryFileName(pair_dictionaries_[0], ".DIC", pair_dictionary_mode_, false);
  if (!LoadArchive(BuildPath("", true, false, ".dat"))) return false;
  if (!source_.LoadLanguage()) return false;
  return target_.LoadLanguage();
}

CHugeDic* CTranslationData::PairDictionary(int index) {
  if (index < 0 || index >= kPairDictionaryCount) return nullptr;
  return &pair_dictionaries_[static_cast<size_t>(index)];
}

const CHugeDic* CTranslationData::PairDictionary(int index) const {
  if (index < 0 || index >= kPairDictionaryCount) return nullptr;
  return &pair_dictionaries_[static_cast<size_t>(index)];
}

CDccComodin* CTranslationData::RuleDictionary(int index) {
  if (index < 0 || index >= kRuleDictionaryCount) return nullptr;
  // Indexes 0 to 4 are the wildcard rule sets, kCommandPhraseDictionary is the command phrases,
  // and any other valid index is the agreement rules.
  if (index < 5) return &wildcard_rules_[static_cast<size_t>(index)];
  if (index == kCommandPhraseDictionary) return &command_phrases_;
  return &agreement_rules_;
}

}  // namespace qob
