// Stage 44: the anagram search of the sentence's text over the pair's
// dictionary #0.
#include <string>
#include <unordered_map>

#include "qob/dictionary/huge_dic.h"
#include "qob/langdata/translation_data.h"
#include "qob/statistics/alternatives.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// Takes the characters of `key`, in order, out of `rest` (the first
// occurrence of each); false, at the first one `rest` lacks.
bool TakeLetters(std::string& rest, const std::string& key) {
  for (char c : key) {
    const size_t at = rest.find(c);
    if (rest.empty() || at == std::string::npos) return false;
    rest.erase(at, 1);
  }
  return true;
}

// The key at `position` of `dictionary` (empty when none).
std::string KeyAt(CHugeDic& dictionary, int32_t position) {
  std::string key, data;
  if (dictionary.SetPosition(position)) dictionary.ReadCurrentEntry(key, data);
  return key;
}

}  // namespace

void CMakeDiferentWords::Run() {
  if (!User || !Sentence) return;
  CHugeDic* words = User->PairData().PairDictionary(0);
  CHugeDic* found_list = User->ScanFoundList();
  if (!found_list) return;
  const std::string& text = Sentence->Text;
  const int32_t count = words ? words->GetCount() : 0;
  // The keys that spell each rest exactly, found once per rest.
  std::unordered_map<std::string, std::string> spelled;
  for (int32_t k = 0; k < count; ++k) {
    std::string rest = text;
    TakeLetters(rest, KeyAt(*words, k));
    if (rest.empty()) {
      found_list->PutEntry(text, KeyAt(*words, k));
      continue;
    }
    auto [it, fresh] = spelled.try_emplace(rest);
    if (fresh) {
      for (int32_t t = 0; t < count; ++t) {
        const std::string other = KeyAt(*words, t);
        std::string copy = rest;
        if (other.size() == rest.size() && TakeLetters(copy, other)) it->second += other + ";";
      }
    }
    if (!it->second.empty()) found_list->PutEntry(text, it->second);
  }
  // The list goes into the user's own folder: a fixed path shared by every
  // user (and every program) would mix and overwrite their lists.
  const std::string path = User->Folder().PathOf(kExportFile);
  if (!path.empty()) found_list->ExportText(path);
}

}  // namespace qob
