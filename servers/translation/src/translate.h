// CTranslate: the Translate object, one language direction over the engine,
// behind ITranslate.
//
// It finds the folder of the engine's language data (data_folders.h), lists
// the pairs installed there, opens one pair in the engine and hands out new
// UserTranslate objects on it. What a user translates goes to one inner
// UserTranslate object, created by its class identifier at construction.
// When that creation fails, the object answers as a UserTranslate without
// user (an object of this library made directly) and opens no pair.
//
// Ownership. The object owns the open pair (a TranslateHandle of libqob)
// and its inner object; the UserTranslate objects of GetUserTranslate
// belong to the caller, who closes their users before the pair is closed.
//
// Used on its creating thread; no locks of its own.
#pragma once

#include <string>
#include <vector>

#include "data_folders.h"
#include "glosshub/interfaces.h"
#include "platform/component/object.h"
#include "qob/qob.h"

namespace glosshub {

class CTranslate final : public platform::component::Object<ITranslate> {
 public:
  // An object whose module folder is the library's.
  explicit CTranslate(platform::component::ServerModule& module);
  // An object whose module folder is `module_folder` (a folder text ending
  // in its separator).
  CTranslate(platform::component::ServerModule& module, std::string module_folder);

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  HRESULT SetInfo(BSTR info, int32_t sw) override;
  HRESULT Open(int32_t from, int32_t to, int16_t* ret) override;
  HRESULT Translate(BSTR text, BSTR* translation) override;
  HRESULT Close() override;
  HRESULT IsInstalled(int32_t from, int32_t to, VARIANT_BOOL* ret) override;
  HRESULT GetTrdHandle(intptr_t* ret) override;
  HRESULT GetNSents(int32_t* ret) override;
  HRESULT GetSentFrom(int32_t index, int16_t* ret) override;
  HRESULT GetSentTo(int32_t index, int16_t* ret) override;
  HRESULT TranslateText(ITrdParse* parse, int32_t* ret) override;
  HRESULT GetWordRoot(BSTR word, BSTR* root) override;
  HRESULT GetDict(int32_t dict_type, int32_t index, IVlmDict** dict) override;
  HRESULT GetDictList(int32_t dict_type, IVlmListDicts** list) override;
  HRESULT AddDict(BSTR path, int32_t dict_type, int32_t* index) override;
  HRESULT ClearDict(int32_t dict_type) override;
  HRESULT GetUserTranslate(IUserTranslate** user) override;
  HRESULT GetInfo(int32_t sw, int32_t* count) override;
  HRESULT GetInfoStr(int32_t type, int32_t index, BSTR* text) override;
  HRESULT AddDictObj(IVlmDict* dict, int32_t dict_type, VARIANT_BOOL no_free) override;

 private:
  ~CTranslate() override;

  static bool IsPair(QobTranslateHandle h) { return h != 0 && h != -1; }
  // Rebuilds the installed pairs from the first candidate folder holding
  // pair files; their number.
  int32_t SearchPairs();
  bool Installed(int32_t from, int32_t to);
  void ClosePair();

  std::string module_folder_;
  std::string data_folder_;
  QobTranslateHandle pair_ = -1;
  std::vector<InstalledPair> pairs_;
  platform::component::ComPtr<IUserTranslate> inner_;
  // False when the inner object could not be created by its class
  // identifier: no pair is opened then.
  bool inner_registered_ = false;
};

}  // namespace glosshub
