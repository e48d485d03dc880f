// CTranslationUser: the work dictionaries, the not-translate list, the scan
// list reads and the dictionary selectors.
#include <new>
#include <string>

#include "qob/translation_user.h"

namespace qob {

std::unique_ptr<CHugeDic> CTranslationUser::MakeWorkDictionary(const char* file_name) const {
  std::unique_ptr<CHugeDic> dictionary;
  try {
    dictionary = std::make_unique<CHugeDic>();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  // Without a folder (or when the file cannot be created) the object stays
  // empty: look-ups find nothing and adds fail.
  const std::string path = folder_.PlannedPathOf(file_name);
  if (!path.empty()) dictionary->Create(path, kTemporaryWorkMode, CHugeDic::kDefaultPartSize);
  return dictionary;
}

void CTranslationUser::CreateWorkDictionaries() {
  for (int i = 0; i < kNgramDictionaryCount; ++i) {
    const std::string name = "NGRAM" + std::to_string(i + 1) + "$$.DCC";
    ngram_dictionaries_[static_cast<size_t>(i)] = MakeWorkDictionary(name.c_str());
  }
  scan_list_ = MakeWorkDictionary(kScanListFile);
  scan_found_list_ = MakeWorkDictionary(kScanFoundListFile);
  // A second object on the scan list's file name: the storage library keeps
  // it apart from ScanList.
  proper_noun_scan_list_ = MakeWorkDictionary(kScanListFile);
  semantic_scan_list_ = MakeWorkDictionary(kSemanticScanListFile);
  type_scan_list_ = MakeWorkDictionary(kTypeScanListFile);
  phrase_scan_list_ = MakeWorkDictionary(kPhraseScanListFile);
  statistics_list_ = MakeWorkDictionary(kStatisticsListFile);
  not_translate_list_ = MakeWorkDictionary(kNotTranslateListFile);
  main_tmt_list_ = MakeWorkDictionary(kMainTmtListFile);
  RecreateNotTranslateList();
}

CHugeDic* CTranslationUser::NgramDictionary(int n) const {
  if (n < 1 || n > kNgramDictionaryCount) return nullptr;
  return ngram_dictionaries_[static_cast<size_t>(n - 1)].get();
}

CHugeDic* CTranslationUser::DictionaryBySelector(uint16_t selector) {
  switch (selector) {
    case 100: return &user_dictionary_;
    case 101: return scan_list_.get();
    case 102: return scan_found_list_.get();
    case 103: return proper_noun_scan_list_.get();
    case 104: return semantic_scan_list_.get();
    case 105: return type_scan_list_.get();
    case 106: return phrase_scan_list_.get();
    case 107: return statistics_list_.get();
    case 108: return not_translate_list_.get();
    case 109: return main_tmt_list_.get();
    default: return nullptr;
  }
}

bool CTranslationUser::AddWordToNotTranslateList(std::string_view word) {
  if (!not_translate_list_) return false;
  // The word goes between double quotes into the entry's fields, so a word
  // holding a field mark or a quote would corrupt the entry.
  if (word.empty() || word.find_first_of("#\"") != std::string_view::npos) return false;
  std::string data = "#TNP#E\"";
  data.append(word);
  data += '"';
  return not_translate_list_->AddEntry(std::string(word), data) == 1;
}

bool CTranslationUser::RecreateNotTranslateList() {
  if (busy_) return false;
  not_translate_list_.reset();
  not_translate_dictionary_ = nullptr;
  not_translate_list_ = MakeWorkDictionary(kNotTranslateListFile);
  SetNotTranslateDictionary(not_translate_list_.get());
  return true;
}

bool CTranslationUser::RecreateScanList() {
  if (busy_) return false;
  scan_list_.reset();
  scan_list_ = MakeWorkDictionary(kScanListFile);
  return true;
}

bool CTranslationUser::ReadScanEntry(uint32_t index, std::string* key, std::string* data) const {
  if (!scan_list_) return false;
  const int32_t count = scan_list_->GetCount();
  if (count <= 0 || index >= static_cast<uint32_t>(count)) return false;
  if (!scan_list_->SetPosition(static_cast<int32_t>(index))) return false;
  std::string k, d;
  scan_list_->ReadCurrentEntry(k, d);
  if (key) *key = std::move(k);
  if (data) *data = std::move(d);
  return true;
}

uint32_t CTranslationUser::ScanCount() const {
  if (!scan_list_) return 0;
  const int32_t count = scan_list_->GetCount();
  return count > 0 ? static_cast<uint32_t>(count) : 0;
}

bool CTranslationUser::IsWordInScanList(const std::string& word) const {
  return scan_list_ && scan_list_->Find(word) != 0;
}

}  // namespace qob
