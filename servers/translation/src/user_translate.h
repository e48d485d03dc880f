// CUserTranslate: the UserTranslate object, one engine user on an opened
// language pair, behind IUserTranslate.
//
// Ownership. The object owns its engine user (a UserHandle of libqob) from
// InitUser to CloseUser or destruction; the pair handle it was given stays
// its caller's. The dictionary lists it edits belong to the engine user: the
// VlmDict and VlmListDicts objects it hands out borrow them and never close
// them.
//
// State. The marks, the informal-pronoun flag and the specialities are
// handed to the engine again before every sentence. The six result lists of
// GetInfoStr are fetched from the engine once per translation: every
// Translate, TranslateText, retranslation and InitUser empties them, so they
// always describe the sentence GetInfo counts.
//
// Used on its creating thread; no locks of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "glosshub/interfaces.h"
#include "platform/component/object.h"
#include "qob/qob.h"

namespace qob {
class CHugeDic;
}

namespace glosshub {

class CUserTranslate final : public platform::component::Object<IUserTranslate> {
 public:
  explicit CUserTranslate(platform::component::ServerModule& module) : Object(module) {}

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  HRESULT Translate(BSTR text, BSTR* translation) override;
  HRESULT TranslateText(ITrdParse* parse, int32_t* ret) override;
  HRESULT GetDict(int32_t dict_type, int32_t index, IVlmDict** dict) override;
  HRESULT GetDictList(int32_t dict_type, IVlmListDicts** list) override;
  HRESULT AddDict(BSTR path, int32_t dict_type, int32_t* index) override;
  HRESULT ClearDict(int32_t dict_type) override;
  HRESULT SetInfo(BSTR info, int32_t sw) override;
  HRESULT GetInfo(int32_t sw, int32_t* count) override;
  HRESULT GetInfoStr(int32_t type, int32_t index, BSTR* text) override;
  HRESULT AddDictObj(IVlmDict* dict, int32_t dict_type, VARIANT_BOOL no_free) override;
  HRESULT InitUser(intptr_t pair, intptr_t* user) override;
  HRESULT GetWordRoot(BSTR word, BSTR* root) override;
  HRESULT CloseUser() override;

  // The open mode of user and speciality dictionary files.
  static constexpr int32_t kDictOpenMode = 2;

 private:
  ~CUserTranslate() override;

  bool HasUser() const { return user_ != 0 && user_ != -1; }
  // The translation of one sentence (the text itself without a user).
  std::string TranslateSentence(const std::string& text);
  // Empties the six result lists.
  void ClearLists();
  // The word-dictionary list (type 3: the not-translate list); null without
  // a user or a list.
  qob::CHugeDic* ListOf(int32_t dict_type) const;
  // The cached result list of GetInfoStr type 1, 2, 3, 21, 22 or 23, fetched
  // from the engine when empty; null for any other type.
  const std::vector<std::string>* ResultList(int32_t type);

  QobTranslateHandle pair_ = -1;
  QobUserHandle user_ = -1;
  std::string begin_nf_mark_;
  std::string end_nf_mark_;
  std::string begin_nt_mark_ = "[";
  std::string end_nt_mark_ = "]";
  bool informal_ = false;
  std::string specialities_;
  std::array<std::vector<std::string>, 6> lists_;
  int32_t elapsed_ms_ = 0;
};

}  // namespace glosshub
