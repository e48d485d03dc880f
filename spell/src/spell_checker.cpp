/*
 * Loads one language into a spell object and keeps its lists. Load reads the language key's values
 * and opens the main dictionary, then the optional user dictionary, the change table and the
 * rules; a failure once the main dictionary is open goes through Close, which flushes and frees it
 * and empties the lists, table and rules. The ignore list and change keys hold lower-cased words,
 * and change_values_ stays at the same indices as change_keys_. The general dictionary is kept as
 * an address with its serial and checked against the live-object table at each use.
 */
#include "spell_checker.h"

#include "language_settings.h"
#include "platform/modules/live_objects.h"
#include "platform/text/case_table.h"

namespace orthokit {

namespace live = platform::modules;

int CSpellChecker::Load(const std::string& key_path, int32_t open_value) {
  // Options are reset even when the load then fails.
  options_ = 0;
  LanguageSettings settings(key_path);
  std::string dict;
  if (!settings.Read("Dict", dict)) return 0;

  auto main = std::make_unique<qob::CHugeDic>();
  main->Name = dict;
  if (!main->Open(5, open_value)) return 0;
  main_ = std::move(main);

  std::string user;
  // A user dictionary that neither opens nor can be made leaves the object
  // without a user part; that is no reason to refuse the language.
  if (settings.Read("DUser", user)) main_->SetUserDictionary(user, 2);

  // Example: a key ending in "\Language3" gives the slot "3"; the 8 skips the letters of
  // "Language". A key without "Language" gives an empty slot.
  const size_t at = key_path.rfind("Language");
  language_slot_ = at == std::string::npos ? std::string() : key_path.substr(at + 8);

  std::string ctable;
  std::string rules;
  // A missing value leaves its path empty, which the loader takes as nothing to load.
  settings.Read("CTable", ctable);
  settings.Read("Rules", rules);
  if (!LoadCTable(ctable) || !LoadRules(rules)) {
    Close();
    return 0;
  }
  settings.Read("Alphabet", alphabet_);
  // Longer alphabets keep only their first kMaxAlphabetChars bytes.
  if (alphabet_.size() > kMaxAlphabetChars) alphabet_.resize(kMaxAlphabetChars);
  return 1;
}

void CSpellChecker::Close() {
  if (main_) {
    main_->Flush();
    main_.reset();
  }
  for (auto& cell : table_) cell.reset();
  rules_ = RuleList();
  suggestions_.clear();
  ignore_.RemoveAll();
  ClearChangeList();
}

namespace {

// An empty path loads nothing and succeeds; an unreadable file fails.
template <class Parse>
int LoadSpellFile(const std::string& path, Parse parse) {
  if (path.empty()) return 1;
  std::string text;
  if (!ReadSpellFile(path, text)) return 0;
  parse(text);
  return 1;
}

}  // namespace

int CSpellChecker::LoadCTable(const std::string& path) {
  return LoadSpellFile(path, [this](const std::string& text) { ParseChangeTable(text, table_); });
}

int CSpellChecker::LoadRules(const std::string& path) {
  return LoadSpellFile(path, [this](const std::string& text) { ParseRules(text, rules_); });
}

void CSpellChecker::AddToIgnoreList(const std::string& word) {
  const std::string lower = platform::text::ToLower(word);
  if (ignore_.Find(lower) < 0) ignore_.Add(lower);
}

void CSpellChecker::AddToChangeList(const std::string& word, const std::string& replacement) {
  const std::string lower = platform::text::ToLower(word);
  // A word already listed keeps its first replacement.
  if (change_keys_.Find(lower) >= 0) return;
  const int at = change_keys_.Add(lower);
  // Inserting at the index Add returned keeps each replacement at the index of its key.
  change_values_.insert(change_values_.begin() + at, replacement);
}

void CSpellChecker::ClearChangeList() {
  change_keys_.RemoveAll();
  change_values_.clear();
}

void CSpellChecker::AddWordToDic(const std::string& word) {
  if (!main_ || word.empty()) return;
  const std::string lower = platform::text::ToLower(word);
  if (!main_->Find(lower)) main_->AddEntry(lower, std::string());
}

void CSpellChecker::SetGeneralDictionary(const void* dictionary) {
  const uint64_t serial = live::LiveSerial(live::LiveKind::kDictionary, dictionary);
  // A serial of 0 means the table does not list this address as a dictionary.
  if (serial == 0) return;
  general_ = dictionary;
  general_serial_ = serial;
}

qob::CHugeDic* CSpellChecker::GeneralDictionary() const {
  if (!live::IsSameLiveObject(live::LiveKind::kDictionary, general_, general_serial_)) return nullptr;
  // Listed under this serial, so it is the CHugeDic that was handed in.
  return static_cast<qob::CHugeDic*>(const_cast<void*>(general_));
}

}  // namespace orthokit
