/*
 * Wraps one translation-engine user, opened by InitUser for a language-pair handle, behind
 * IUserTranslate. SetInfo only stores marks, specialities and the informal switch;
 * TranslateSentence pushes all of them to the engine before every sentence, so a change applies to
 * the next translation. Translate and TranslateText run sentences and record the time taken;
 * GetInfo and GetInfoStr read the engine's counts and ';'-separated result lists, which ResultList
 * splits into lists_ and ClearLists empties when a new translation starts. The dictionary methods
 * reach the engine's CHugeDic lists and hand their parts out as IVlmDict and IVlmListDicts
 * objects. Without an open user, translations return their input and queries return 0, null or
 * empty text.
 */
#include "user_translate.h"

#include <algorithm>

#include "conventions.h"
#include "module.h"
#include "platform/system/clock.h"
#include "qob/dictionary/huge_dic.h"

namespace glosshub {

using platform::component::ComPtr;
using platform::component::S_FALSE;
using platform::component::S_OK;

namespace {

// The settings codes of SetInfo.
enum InfoCode : int32_t {
  // Codes 1 and 5 are not handled, so SetInfo answers them, like any unknown code, with S_FALSE.
  kBeginNFMark = 2,
  kEndNFMark = 3,
  kSpecialities = 4,
  kBeginNTMark = 6,
  kEndNTMark = 7,
  // Only a text starting with a lowercase 'y' turns informal pronouns on: "yes" does, while "Yes"
  // and an empty text do not.
  kInformal = 8,
};

// The engine's selector of the user's own word-dictionary list.
constexpr int kUserWordList = 100;
// GetInfoStr types from this one on retranslate in mode type - 100.
constexpr int32_t kRetranslateBase = 100;
// The type GetDict reads as "the user part itself".
constexpr int32_t kUserPartType = 2;

// The number of ";"-separated items of an engine text (0 for none).
int32_t ItemCount(const char* text) {
  // Counts separators plus one, matching how ResultList splits: "a;b;c" gives 3 and "a;" gives 2,
  // its empty last item included.
  if (!text || !*text) return 0;
  return static_cast<int32_t>(std::count(text, text + std::char_traits<char>::length(text), ';')) +
         1;
}

// The engine text of result list `slot` (0..5: types 1, 2, 3, 21, 22, 23).
const char* EngineList(QobUserHandle user, size_t slot) {
  // The slot order here must match SlotOf and the lists_ indices, because ResultList caches slot n
  // in lists_[n].
  switch (slot) {
    case 0: return QobGetUserTranslatedWordList(user);
    case 1: return QobGetUserNotFoundWordList(user);
    case 2: return QobGetUserTranslatedPhraseList(user);
    case 3: return QobGetUserDocTranslatedWordList(user);
    case 4: return QobGetUserDocNotFoundWordList(user);
    case 5: return QobGetUserDocTranslatedPhraseList(user);
  }
  return nullptr;
}

// The list slot of a GetInfoStr type; -1 for other types.
int SlotOf(int32_t type) {
  // GetInfoStr types 1, 2, 3, 21, 22 and 23 map to slots 0 to 5, while GetInfo counts the same
  // lists under codes 3, 4, 5, 23, 24 and 25, so the two numberings differ.
  switch (type) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 21: return 3;
    case 22: return 4;
    case 23: return 5;
  }
  return -1;
}

// A null engine text becomes an empty string.
std::string EngineText(const char* text) { return text ? text : ""; }

// Removes every part between the user part and the main part.
void RemoveMiddleParts(qob::CHugeDic& list) {
  // Keeps position 0 when it holds the user part, and the last part, removing at `first` until
  // only those remain: a user part, two specialities and a last part (4 parts, first 1) loses
  // index 1 twice and ends with 2 parts. A failed RemovePart stops the loop instead of spinning on
  // it.
  const int32_t first = list.UserPartHandle != 0 ? 1 : 0;
  while (list.PartCount > first + 1) {
    if (list.RemovePart(first) == 0) break;
  }
}

}  // namespace

platform::component::IClassFactory* CUserTranslate::ClassObject() {
  // Built once on the first call, the same way as the CTrdParse factory.
  static platform::component::ClassObject<CUserTranslate> factory(CGlosshubModule::Counts());
  return &factory;
}

CUserTranslate::~CUserTranslate() {
  // A user still open when the object goes is closed here, so releasing the object without
  // CloseUser still closes it.
  if (HasUser()) QobCloseUser(user_);
}

void CUserTranslate::ClearLists() {
  // Emptied lists are read again from the engine on the next ResultList call.
  for (auto& list : lists_) list.clear();
}

std::string CUserTranslate::TranslateSentence(const std::string& text) {
  // With no user the sentence comes back unchanged.
  if (!HasUser()) return text;
  QobSetUserBeginNFMark(user_, begin_nf_mark_.c_str());
  QobSetUserEndNFMark(user_, end_nf_mark_.c_str());
  QobSetUserBeginNTMark(user_, begin_nt_mark_.c_str());
  QobSetUserEndNTMark(user_, end_nt_mark_.c_str());
  QobUserUseInformalPronoun(user_, informal_ ? 1 : 0);
  QobSetUserEspecialities(user_, specialities_.c_str());
  // The sentence goes in after every setting and mode 0 then translates it; GetInfoStr can later
  // translate the same sentence again in another mode.
  QobSetUserSentence(user_, text.c_str(), 0xFFFF);
  QobTranslateUserSentence(user_, 0);
  return EngineText(QobGetUserSentence(user_));
}

HRESULT CUserTranslate::Translate(BSTR text, BSTR* translation) {
  return Guarded([&] {
    // TickCount values are unsigned, so the difference stays right across a wrap of the counter;
    // GetInfo code 8 reads the result.
    const uint32_t start = platform::system::TickCount();
    // Clearing first makes the lists that GetInfoStr builds afterwards describe this sentence.
    ClearLists();
    const std::string result = TranslateSentence(InText(text));
    elapsed_ms_ = static_cast<int32_t>(platform::system::TickCount() - start);
    return OutText(result, translation);
  });
}

HRESULT CUserTranslate::TranslateText(ITrdParse* parse, int32_t* ret) {
  return Guarded([&] {
    // A null parser translates nothing and reports 0.
    if (!parse) return Out(0, ret);
    const uint32_t start = platform::system::TickCount();
    ClearLists();
    int32_t count = 0;
    int32_t items = 0;
    // The parser's HRESULTs are not checked: a failed GetItemType leaves type 0, so that item is
    // skipped.
    parse->GetNumItems(&items);
    for (int32_t i = 0; i < items; ++i) {
      uint8_t type = 0;
      parse->GetItemType(i, &type);
      // Only items of type 't' or 'T' are translated, and the count returned covers only these.
      if (type != 't' && type != 'T') continue;
      BSTR source = nullptr;
      parse->GetItemText(i, &source);
      const std::string text = platform::component::Bstr::Attach(source).ToAnsi();
      platform::component::Bstr result =
          platform::component::Bstr::FromAnsi(TranslateSentence(text));
      parse->SetItemTrd(i, result.Get());
      ++count;
    }
    ClearLists();
    elapsed_ms_ = static_cast<int32_t>(platform::system::TickCount() - start);
    return Out(count, ret);
  });
}

qob::CHugeDic* CUserTranslate::ListOf(int32_t dict_type) const {
  if (!HasUser()) return nullptr;
  // Type 3 selects the engine's NT word list and every other type the word list.
  void* list = dict_type == 3 ? QobUserGetNTWordDict(user_) : QobUserGetWordDict(user_);
  return static_cast<qob::CHugeDic*>(list);
}

HRESULT CUserTranslate::GetDict(int32_t dict_type, int32_t index, IVlmDict** dict) {
  return Guarded([&] {
    if (!dict) return platform::component::E_POINTER;
    *dict = nullptr;
    if (!HasUser()) return S_OK;
    void* object = nullptr;
    // Types below 3 use the user's word list (selector kUserWordList), 100 and above the user's
    // list with that selector, and 3 to 99 the language pair's own dictionary.
    if (dict_type < 3) {
      object = QobUserGetDictionaryHandle(user_, kUserWordList);
    } else if (dict_type >= 100) {
      object = QobUserGetDictionaryHandle(user_, static_cast<int16_t>(dict_type));
    } else {
      object = QobGetDictionaryHandle(pair_, static_cast<int16_t>(dict_type));
    }
    if (!object) return S_OK;
    const auto& list = *static_cast<const qob::CHugeDic*>(object);
    LbHandle handle = 0;
    if (dict_type == 1) {
      // Part indices skip a user part at position 0: with a user part, index 0 gives Parts[1], the
      // first speciality. The sum is taken in 64 bits so index INT32_MAX cannot overflow, and a
      // position outside 0 to PartCount - 1 leaves handle 0.
      const int64_t position = int64_t{index} + (list.UserPartHandle != 0 ? 1 : 0);
      if (position >= 0 && position < list.PartCount) handle = list.Parts[position];
    } else if (dict_type == kUserPartType) {
      handle = list.UserPartHandle;
    } else {
      handle = list.MainHandle;
    }
    // Finding no handle is not an error: the call returns S_OK with *dict null.
    if (handle == 0) return S_OK;
    ComPtr<IVlmDict> result = NewObjectOf<IVlmDict>(CLSID_VlmDict);
    if (result) result->Attach(handle, platform::component::VARIANT_FALSE);
    return OutObject(std::move(result), dict);
  });
}

HRESULT CUserTranslate::GetDictList(int32_t dict_type, IVlmListDicts** list) {
  return Guarded([&] {
    if (!list) return platform::component::E_POINTER;
    *list = nullptr;
    // Here type 1 picks the word list and 2 the NT list, while ListOf takes 3 for the NT list; any
    // other type gives S_OK and null.
    if (!HasUser() || (dict_type != 1 && dict_type != 2)) return S_OK;
    void* engine_list =
        dict_type == 1 ? QobUserGetWordDict(user_) : QobUserGetNTWordDict(user_);
    if (!engine_list) return S_OK;
    ComPtr<IVlmListDicts> result = NewObjectOf<IVlmListDicts>(CLSID_VlmListDicts);
    if (result) {
      int32_t attached = 0;
      // The count AttachHandle reports is not used.
      result->AttachHandle(reinterpret_cast<intptr_t>(engine_list),
                           platform::component::VARIANT_TRUE, &attached);
    }
    return OutObject(std::move(result), list);
  });
}

HRESULT CUserTranslate::AddDict(BSTR path, int32_t dict_type, int32_t* index) {
  return Guarded([&] {
    // -1 is what is returned on failure and for types other than 1, 2 and 3.
    int32_t result = -1;
    qob::CHugeDic* list = ListOf(dict_type);
    const std::string file = InText(path);
    if (list && (dict_type == 1 || dict_type == 3)) {
      // A list that takes no further part closes the file again.
      if (list->AddSpecialityDictionary(file, kDictOpenMode) != 0) result = list->PartCount - 1;
    } else if (list && dict_type == 2) {
      if (list->SetUserDictionary(file, kDictOpenMode) != 0) result = 0;
    }
    return Out(result, index);
  });
}

HRESULT CUserTranslate::ClearDict(int32_t dict_type) {
  return Guarded([&] {
    qob::CHugeDic* list = ListOf(dict_type);
    if (!list) return S_OK;
    // Types 1 and 3 drop every speciality part; type 2 removes only the user part at position 0,
    // and only when one is attached.
    if (dict_type == 1 || dict_type == 3) {
      RemoveMiddleParts(*list);
    } else if (dict_type == 2 && list->UserPartHandle != 0) {
      list->RemovePart(0);
    }
    return S_OK;
  });
}

HRESULT CUserTranslate::SetInfo(BSTR info, int32_t sw) {
  return Guarded([&] {
    std::string text = InText(info);
    switch (sw) {
      case kBeginNFMark: begin_nf_mark_ = std::move(text); break;
      case kEndNFMark: end_nf_mark_ = std::move(text); break;
      case kSpecialities: specialities_ = std::move(text); break;
      case kBeginNTMark: begin_nt_mark_ = std::move(text); break;
      case kEndNTMark: end_nt_mark_ = std::move(text); break;
      case kInformal: informal_ = !text.empty() && text[0] == 'y'; break;
      // An unknown code drops the text and returns S_FALSE rather than an error.
      default: return S_FALSE;
    }
    return S_OK;
  });
}

HRESULT CUserTranslate::GetInfo(int32_t sw, int32_t* count) {
  return Guarded([&] {
    if (!HasUser()) return Out(0, count);
    int32_t result = 0;
    switch (sw) {
      case 1: result = QobGetUserTranslatedByteCount(user_); break;
      case 2: result = QobGetUserTranslatedWordCant(user_); break;
      case 3: result = ItemCount(QobGetUserTranslatedWordList(user_)); break;
      case 4: result = ItemCount(QobGetUserNotFoundWordList(user_)); break;
      case 5: result = ItemCount(QobGetUserTranslatedPhraseList(user_)); break;
      case 6:
      case 7: {
        const auto* list = static_cast<const qob::CHugeDic*>(QobUserGetWordDict(user_));
        const int32_t parts = list ? list->PartCount : 0;
        if (sw == 7) {
          result = parts;
        } else if (parts > 1) {
          result = parts - 1 - (list->UserPartHandle != 0 ? 1 : 0);
        }
        break;
      }
      case 8: result = elapsed_ms_; break;
      case 21: result = QobGetUserDocTranslatedByteCount(user_); break;
      case 22: result = QobGetUserDocTranslatedWordCount(user_); break;
      case 23: result = ItemCount(QobGetUserDocTranslatedWordList(user_)); break;
      case 24: result = ItemCount(QobGetUserDocNotFoundWordList(user_)); break;
      case 25: result = ItemCount(QobGetUserDocTranslatedPhraseList(user_)); break;
      // Unknown codes give 0.
      default: break;
    }
    return Out(result, count);
  });
}

const std::vector<std::string>* CUserTranslate::ResultList(int32_t type) {
  const int slot = SlotOf(type);
  if (slot < 0) return nullptr;
  auto& list = lists_[static_cast<size_t>(slot)];
  // An empty list counts as not read yet, so a list whose engine text is empty is asked for again
  // on each call.
  if (list.empty()) {
    const std::string text = EngineText(EngineList(user_, static_cast<size_t>(slot)));
    if (!text.empty()) {
      size_t start = 0;
      for (;;) {
        // With no further ';' end is npos and substr takes the rest: "cat;dog" gives "cat" and
        // then "dog".
        const size_t end = text.find(';', start);
        list.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
      }
    }
  }
  return &list;
}

HRESULT CUserTranslate::GetInfoStr(int32_t type, int32_t index, BSTR* text) {
  return Guarded([&] {
    std::string result;
    if (HasUser()) {
      // Types from 100 on translate the sentence already in the engine again in mode type - 100,
      // so 101 is mode 1, and the cached lists are emptied so they are read again afterwards.
      if (type >= kRetranslateBase) {
        ClearLists();
        QobTranslateUserSentence(user_, static_cast<int16_t>(type - kRetranslateBase));
        result = EngineText(QobGetUserSentence(user_));
      } else if (const auto* list = ResultList(type)) {
        // An index outside the list, or a type with no list, gives an empty text.
        if (index >= 0 && static_cast<size_t>(index) < list->size()) {
          result = (*list)[static_cast<size_t>(index)];
        }
      }
    }
    return OutText(result, text);
  });
}

HRESULT CUserTranslate::AddDictObj(IVlmDict* dict, int32_t dict_type, VARIANT_BOOL no_free) {
  return Guarded([&] {
    qob::CHugeDic* list = ListOf(dict_type);
    // A missing list, a null object or a zero handle does nothing and still returns S_OK.
    if (!list || !dict) return S_OK;
    intptr_t handle = 0;
    dict->GetHandle(&handle);
    if (handle == 0) return S_OK;
    const bool keep = no_free != 0;
    const auto lb = static_cast<LbHandle>(handle);
    if (dict_type == 1 || dict_type == 3) {
      // The part goes in before the last one, at PartCount - 1 but never below 0: with 3 parts it
      // lands at 2. no_free becomes the list's keep flag.
      list->InsertPart(lb, std::max(list->PartCount - 1, 0), keep);
    } else if (dict_type == 2) {
      list->AttachUserHandle(lb, keep);
    }
    return S_OK;
  });
}

HRESULT CUserTranslate::InitUser(intptr_t pair, intptr_t* user) {
  return Guarded([&] {
    // Any earlier user is closed and the cache emptied before the new one opens; the new handle is
    // returned as the engine gave it.
    if (HasUser()) QobCloseUser(user_);
    ClearLists();
    pair_ = pair;
    user_ = QobOpenUser(pair);
    return Out(user_, user);
  });
}

HRESULT CUserTranslate::GetWordRoot(BSTR word, BSTR* root) {
  return Guarded([&] {
    std::string text = InText(word);
    // Without a user the word itself is returned as its root.
    if (HasUser()) text = EngineText(QobUserFindRootWord(user_, text.c_str()));
    return OutText(text, root);
  });
}

HRESULT CUserTranslate::CloseUser() {
  return Guarded([&] {
    if (HasUser()) QobCloseUser(user_);
    // user_ becomes -1 whether or not a user was open.
    user_ = -1;
    return S_OK;
  });
}

}  // namespace glosshub
