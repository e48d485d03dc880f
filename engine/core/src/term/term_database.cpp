// CTermDataBase: its file, its key test and the reader of its term units.
// The file format is described in qob/term_database.h.
#include "qob/term_database.h"

#include "archive_file.h"
#include "in_memory.h"
#include "qob/archive_util.h"

namespace qob {
namespace {

using platform::archive::Archive;

// A header text: its bytes complemented in the file.
void TransferComplemented(Archive& ar, std::string& text) {
  if (ar.IsStoring()) {
    std::string stored = text;
    for (char& c : stored) c = static_cast<char>(~c);
    ar.WriteString(stored);
    return;
  }
  text = ar.ReadString();
  for (char& c : text) c = static_cast<char>(~c);
}

}  // namespace

PLATFORM_IMPLEMENT_SERIAL(CTermDataBase, "CTermDataBase", 1)

CTermDataBase::CTermDataBase() {
  CreateInMemory(MainDictionary, kMainDictionaryName);
  for (int i = 0; i < kSubDictionaryCount; ++i) {
    auto sub = std::make_unique<CHugeDic>();
    CreateInMemory(*sub, "name" + std::to_string(i));
    SubDictionaries.push_back(std::move(sub));
  }
}

CTermDataBase::~CTermDataBase() = default;

void CTermDataBase::Clear() {
  MainDictionary.Close();
  for (auto& sub : SubDictionaries) sub.reset();
  for (std::string& text : HeaderTexts) text.clear();
  TextList.clear();
}

bool CTermDataBase::Load(const std::string& path) {
  Clear();
  // A database always stores its main dictionary.
  if (LoadArchiveFile(path, *this) && MainDictionary.MainHandle != 0) return true;
  Clear();
  return false;
}

void CTermDataBase::Serialize(Archive& ar) {
  TransferComplemented(ar, HeaderTexts[0]);
  for (int i = 2; i <= 6; ++i) TransferComplemented(ar, HeaderTexts[static_cast<size_t>(i)]);
  TransferComplemented(ar, HeaderTexts[1]);
  ar.Transfer(HeaderNumber);
  TransferComplemented(ar, HeaderTexts[7]);
  TransferComplemented(ar, HeaderTexts[8]);
  TransferTextList(ar, TextList);
  MainDictionary.Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteCount(kSubDictionaryCount);
    // A cleared slot is stored as an empty dictionary, so the file always
    // holds its 21. The fillers live until the end, so that no two of them
    // share an address (the archive would store a later one as a reference
    // to the earlier).
    std::vector<std::unique_ptr<CHugeDic>> fillers;
    for (int i = 0; i < kSubDictionaryCount; ++i) {
      const size_t slot = static_cast<size_t>(i);
      const CHugeDic* sub = slot < SubDictionaries.size() ? SubDictionaries[slot].get() : nullptr;
      if (!sub) sub = fillers.emplace_back(std::make_unique<CHugeDic>()).get();
      ar.WriteObject(sub);
    }
    return;
  }
  SubDictionaries.clear();
  if (!ar.ok()) return;
  if (ar.ReadCount(2) != kSubDictionaryCount) {
    ar.Fail("CTermDataBase: a term database holds 21 sub-dictionaries");
    return;
  }
  for (int i = 0; i < kSubDictionaryCount && ar.ok(); ++i) {
    std::unique_ptr<CHugeDic> sub = ar.ReadOwnedObjectAs<CHugeDic>();
    if (!sub) {
      if (ar.ok()) ar.Fail("CTermDataBase: a sub-dictionary is missing");
      return;
    }
    SubDictionaries.push_back(std::move(sub));
  }
}

bool CTermDataBase::IsKey(const std::string& text) const {
  return MainDictionary.MainHandle != 0 && MainDictionary.ContainsKey(text) == 1;
}

bool CTermDataBase::ReadTermUnit(int32_t index, CTranslationUnit& unit) {
  unit.Clear();
  if (index < 0 || MainDictionary.MainHandle == 0 || index >= MainDictionary.GetCount()) {
    return false;
  }
  std::string key;
  std::string data;
  if (MainDictionary.SetPosition(index) != 1 || MainDictionary.ReadCurrentEntry(key, data) != 1) {
    return false;
  }
  int language = 0;
  size_t start = 0;
  for (;;) {
    const size_t tab = data.find('\t', start);
    CSentenceUnit* sentence = unit.Unit(language);
    if (!sentence) {
      unit.Clear();
      return false;
    }
    sentence->Text = data.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    if (tab == std::string::npos) return true;
    start = tab + 1;
    ++language;
  }
}

}  // namespace qob
