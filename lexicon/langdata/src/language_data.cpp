// CLanguageData: construction, the outside libraries, the data file.
#include "qob/langdata/language_data.h"

#include <filesystem>
#include <system_error>

#include "dictionary_member.h"
#include "platform/system/paths.h"
#include "platform/system/pump.h"
#include "qob/langdata/language_codes.h"
#include "qob/pattern/text_utils.h"

namespace qob {

using platform::archive::Archive;
using platform::system::PumpMessages;

PLATFORM_IMPLEMENT_SERIAL(CLanguageData, "CLanguageData", 1)

CLanguageData::CLanguageData() : CLanguageData(std::string(), std::string(), nullptr) {}

CLanguageData::CLanguageData(std::string code, std::string root_folder,
                             const LibraryBinding* binding)
    : CRootLanguageData(std::move(code), std::move(root_folder)) {
  language_number_ = std::to_string(LanguageCodeToId(kPairLanguageCount, GetName()));
  if (binding != nullptr) Bind(*binding);
}

CLanguageData::~CLanguageData() { Release(); }

void CLanguageData::Bind(const LibraryBinding& binding) {
  conjugation_ = binding.conjugation;
  word_reduction_ = binding.word_reduction;
  // The libraries keep their paths between calls and prefer a data path,
  // so a language bound through the registry first clears the data path an
  // earlier language may have left there.
  if (!binding.data_path.empty()) {
    if (conjugation_) conjugation_->SetDataPath(binding.data_path);
    if (word_reduction_) word_reduction_->SetDataPath(binding.data_path);
  } else if (!binding.reg_path.empty()) {
    if (conjugation_) {
      conjugation_->SetDataPath(std::string());
      conjugation_->SetRegPath(binding.reg_path);
    }
    if (word_reduction_) {
      word_reduction_->SetDataPath(std::string());
      word_reduction_->SetRegPath(binding.reg_path);
    }
  }
  if (conjugation_) conjugation_open_ = conjugation_->Open(language_number_);
  if (word_reduction_) word_reduction_open_ = word_reduction_->Open(language_number_);
  if (conjugation_) conjugation_user_ = conjugation_->OpenUser();
}

// Only what was opened is closed: the conjugation library counts opens per
// language, so closing a language this object never opened would take it
// away from another pair that did.
void CLanguageData::Release() {
  if (conjugation_) {
    if (conjugation_user_ != 0) conjugation_->CloseUser(conjugation_user_);
    if (conjugation_open_ == 1) conjugation_->Close(language_number_);
  }
  if (word_reduction_ && word_reduction_open_ == 1) word_reduction_->Close(language_number_);
  conjugation_user_ = 0;
  conjugation_ = nullptr;
  word_reduction_ = nullptr;
}

void CLanguageData::Serialize(Archive& ar) {
  PumpMessages();
  if (ar.IsLoading()) {
    // The arrays are made first, so a load that stops early leaves them
    // owned here.
    for (auto& patterns : pattern_arrays_) patterns = std::make_unique<CSGrepArray>();
  }
  SerializeMembers(ar);
}

void CLanguageData::SerializeMembers(Archive& ar) {
  for (const int index : {2, 0, 1, 3}) {
    rule_dictionaries_[static_cast<size_t>(index)].Serialize(ar);
    PumpMessages();
  }
  for (int index = 0; index <= kSettingsDictionary; ++index) {
    langdata_internal::SerializeDictionaryMember(dictionaries_[static_cast<size_t>(index)], ar);
    PumpMessages();
  }
  for (auto& patterns : pattern_arrays_) {
    if (ar.IsStoring() && !patterns) {
      // A language that was never loaded stores empty arrays.
      CSGrepArray empty;
      empty.Serialize(ar);
    } else {
      patterns->Serialize(ar);
    }
    PumpMessages();
  }
}

bool CLanguageData::LoadLanguage() {
  PumpMessages();
  // Without its conjugation or word reduction data the language would
  // translate without verb and agreement forms or without finding inflected
  // words, silently, so a bound library that could not open it, or that is
  // not there at all, fails the load.
  if (conjugation_ != nullptr && (conjugation_open_ != 1 || conjugation_user_ == 0)) return false;
  if (word_reduction_ != nullptr && word_reduction_open_ != 1) return false;
  const int32_t mode = GetWindowsMajorVersion() > 5 ? 6 : 5;
  if (!OpenDictionary(dictionaries_[kProperNounDictionary], "PNoun", mode, false)) return false;
  const bool loaded = LoadArchive(BuildPath("Data", true, false, ".dat"));
  ReadSettings();
  LoadStatistics(mode);
  return loaded;
}

void CLanguageData::LoadStatistics(int32_t mode) {
  for (const StatisticsFile& file : kStatisticsFiles) {
    CHugeDic& dictionary = dictionaries_[static_cast<size_t>(file.index)];
    dictionary.Close();
    // Only a file that is there is opened: opening a missing one must not
    // leave an empty file behind in the data folder.
    const std::string path = BuildPath(file.name, true, false, ".DIC");
    std::string native;
    std::error_code error;
    if (!platform::system::ToNativePath(path, native) ||
        !std::filesystem::is_regular_file(native, error)) {
      continue;
    }
    dictionary.Name = platform::system::FromNativePath(native);
    // A statistics file that does not open leaves its dictionary empty, so
    // the statistical mode translates as the normal one instead of failing.
    if (dictionary.Open(mode, 0) != 1) dictionary.Close();
    PumpMessages();
  }
}

void CLanguageData::ReadSettings() {
  CHugeDic& settings = dictionaries_[kSettingsDictionary];
  const auto& keys = LanguageSettingKeys();
  for (size_t i = 0; i < kLanguageSettingCount; ++i) {
    std::string text;
    if (settings.MainHandle != 0) settings.Lookup(std::string(keys[i]), text);
    settings_[i] = std::move(text);
  }
}

CDccComodin* CLanguageData::RuleDictionary(int index) {
  if (index < 0 || index >= kRuleDictionaryCount) return nullptr;
  return &rule_dictionaries_[static_cast<size_t>(index)];
}

CHugeDic* CLanguageData::Dictionary(int index) {
  if (index < 0 || index >= kDictionaryCount) return nullptr;
  return &dictionaries_[static_cast<size_t>(index)];
}

CSGrepArray* CLanguageData::PatternArray(int index) const {
  if (index < 0 || index >= kPatternArrayCount) return nullptr;
  return pattern_arrays_[static_cast<size_t>(index)].get();
}

bool CLanguageData::SetPatternArray(int index, std::unique_ptr<CSGrepArray> patterns) {
  if (index < 0 || index >= kPatternArrayCount) return false;
  pattern_arrays_[static_cast<size_t>(index)] = std::move(patterns);
  return true;
}

const std::string& CLanguageData::GetSetting(LanguageSetting setting) const {
  return settings_[static_cast<size_t>(setting)];
}

void CLanguageData::SetSetting(LanguageSetting setting, std::string_view text) {
  settings_[static_cast<size_t>(setting)] = text;
}

}  // namespace qob
