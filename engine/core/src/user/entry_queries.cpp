// The pattern tests, the root look-up and the entry operations of the
// user's dictionary.
#include "qob/entry_queries.h"

#include <vector>

#include "platform/system/pump.h"
#include "platform/text/case_table.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/inp_out_dic.h"
#include "qob/pattern/entry_field.h"
#include "qob/pattern/text_utils.h"
#include "qob/sentence.h"
#include "qob/stages/translation_modes.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

const std::string& TypeOf(const WordNode* node) {
  static const std::string kNone;
  return node && node->Word() ? node->Word()->Type : kNone;
}

bool ItemHolds(const std::string& item, const std::string& type) {
  return item.find(type) != std::string::npos;
}

// True when `list` holds `separator` + `item` + `separator`.
bool ListHolds(const std::string& list, const std::string& item, char separator) {
  std::string probe(1, separator);
  probe += item;
  probe += separator;
  return list.find(probe) != std::string::npos;
}

// ReturnText := field `letter` of the current entry of the user's
// dictionary (empty when there is none).
const std::string& CurrentField(CTranslationUser& user, char letter) {
  std::string data;
  user.UserDictionary().ReadCurrentData(data);
  GetEntryField(user.ReturnText, data, letter);
  return user.ReturnText;
}

}  // namespace

int MatchTypePattern(const COracion& sentence, std::string_view pattern) {
  if (pattern.size() < 2) return 0;
  std::vector<std::string> items;
  SplitToArray(pattern, items, " \t");
  DropEmptyPieces(items);
  if (items.empty()) return 0;
  for (const WordNode* start = sentence.Words.Head(); start; start = start->Next()) {
    platform::system::PumpMessages();
    const WordNode* node = start;
    size_t k = 0;
    while (k < items.size() && node && ItemHolds(items[k], TypeOf(node))) {
      ++k;
      node = node->Next();
    }
    if (k == items.size()) return 1;
  }
  return 0;
}

int MatchWordPattern(const COracion& sentence, std::string_view pattern) {
  std::string list(1, ';');
  list += platform::text::ToLower(pattern);
  list += ';';
  for (const WordNode* node = sentence.Words.Head(); node; node = node->Next()) {
    platform::system::PumpMessages();
    const CWord* word = node->Word();
    if (!word) continue;
    if (ListHolds(list, word->Root, ';') || ListHolds(list, word->Key, ';')) {
      return 1;
    }
  }
  return 0;
}

int FindPattern(CTranslationUser& user, std::string_view pattern, int kind) {
  if (kind != 0 && kind != 1) return 0;
  COracion* sentence = user.Sentence();
  if (!sentence || user.IsBusy()) return 0;
  {
    CTranslationUser::BusyScope busy(user);
    user.ByStatistics = false;
    CTranslateToFindPrimaryGramaticalType mode(&user, sentence, nullptr);
    mode.Translate();
  }
  if (sentence->Words.IsEmpty()) return 0;
  return kind == 0 ? MatchTypePattern(*sentence, pattern) : MatchWordPattern(*sentence, pattern);
}

const std::string& FindRootWord(CTranslationUser& user, std::string_view word) {
  user.ReturnText.clear();
  if (user.IsBusy()) return user.ReturnText;
  COracion sentence{std::string(word), 0};
  {
    CTranslationUser::BusyScope busy(user);
    CFindRootWordInGeneralDic mode(&user, &sentence, nullptr);
    mode.Translate();
  }
  if (const CWord* first = sentence.GetFirstWord()) user.ReturnText = first->Root;
  return user.ReturnText;
}

int FindItem(CTranslationUser& user, std::string_view key) {
  CInpOutDic item(&user, key);
  return item.Find();
}

int InsertItem(CTranslationUser& user, std::string_view key, std::string_view type,
               std::string_view translation) {
  if (type.find('#') != std::string_view::npos || translation.find('#') != std::string_view::npos) {
    return 0;
  }
  // An insertion goes to the user's own part only. The main part is the
  // installed pair dictionary, shared by every user and every program: an
  // entry written there would change everyone's translations.
  if (user.UserDictionary().UserPartHandle == 0) return 0;
  CInpOutDic item(&user, key);
  // The existing entry's fields survive; type and translation are new.
  item.Read();
  item.SetEquivalent(translation);
  item.SetType(type);
  item.BuildData();
  return item.Add();
}

int DeleteItem(CTranslationUser& user, std::string_view key) {
  CInpOutDic item(&user, key);
  if (item.Find() != 1) return 0;
  // Only an entry of the user's own part (Parts[0] when there is one) is
  // deleted; the speciality and installed parts are read-only here.
  CHugeDic& dictionary = user.UserDictionary();
  if (dictionary.UserPartHandle == 0 || dictionary.CurrentPart != 0) return 0;
  return dictionary.DeleteCurrent() == 1 ? 1 : 0;
}

int DicFind(CTranslationUser& user, std::string_view word) {
  if (word.find_first_of(" ,") != std::string_view::npos) return FindItem(user, word);
  const std::string root = FindRootWord(user, word);
  return FindItem(user, root);
}

const std::string& DicGetWord(CTranslationUser& user) {
  std::string data;
  user.UserDictionary().ReadCurrentEntry(user.ReturnText, data);
  return user.ReturnText;
}

const std::string& DicGetType(CTranslationUser& user) { return CurrentField(user, 'T'); }

const std::string& DicGetTrans(CTranslationUser& user) { return CurrentField(user, 'E'); }

}  // namespace qob
