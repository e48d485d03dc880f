/*
 * Implements the Translate object. It finds a language data folder, lists the pairs installed
 * there, opens one pair in the engine and forwards translating and dictionary calls to an inner
 * UserTranslate. The constructor makes the inner object and records whether its registered class
 * could be created; only then can Open succeed. SearchPairs both fills pairs_ and moves
 * data_folder_ to the folder it found, so a later Open gives that folder to the engine. ClosePair
 * ends the inner user before the engine pair and runs on Open, Close and destruction.
 */
#include "translate.h"

#include "app.h"
#include "conventions.h"
#include "module.h"
#include "user_translate.h"

namespace glosshub {

using platform::component::ComPtr;
using platform::component::S_OK;

namespace {
// SetInfo codes the Translate object handles itself.
constexpr int32_t kDataFolder = 0;
// Code 1 names a registry key path whose root-directory value gives the data folder.
constexpr int32_t kDataFolderKey = 1;
// The registry value below the key path of SetInfo code 1.
constexpr const char* kRootDirValue = "\\QobRootDir";
}  // namespace

platform::component::IClassFactory* CTranslate::ClassObject() {
  static platform::component::ClassObject<CTranslate> factory(CGlosshubModule::Counts());
  return &factory;
}

// Delegates with the application's module folder, which also starts out as the data folder.
CTranslate::CTranslate(platform::component::ServerModule& module)
    : CTranslate(module, CGlosshubApp::Instance().ModuleFolder()) {}

CTranslate::CTranslate(platform::component::ServerModule& module, std::string module_folder)
    : Object(module), module_folder_(std::move(module_folder)), data_folder_(module_folder_) {
  inner_ = NewObjectOf<IUserTranslate>(CLSID_UserTranslate);
  // Success here is what lets Open open pairs later.
  inner_registered_ = static_cast<bool>(inner_);
  if (!inner_) {
    // Fallback: the object made directly translates without a pair.
    CUserTranslate::ClassObject()->CreateInstance(nullptr, IUserTranslate::kIid,
                                                  inner_.PutVoid());
  }
  // Neither way gave an object, so construction fails; inner_ is therefore never null afterwards.
  if (!inner_) throw std::bad_alloc();
}

CTranslate::~CTranslate() { ClosePair(); }

void CTranslate::ClosePair() {
  // The inner user is closed before its pair, since the user works on that pair.
  inner_->CloseUser();
  if (IsPair(pair_)) QobCloseTranslate(pair_);
  pair_ = -1;
}

int32_t CTranslate::SearchPairs() {
  pairs_.clear();
  std::vector<std::string> offered;
  auto offer = [&](const std::string& candidate) {
    if (candidate.empty()) return false;
    for (const auto& seen : offered) {
      if (seen == candidate) return false;
    }
    offered.push_back(candidate);
    std::vector<InstalledPair> found;
    if (!ListPairFiles(candidate, found)) return false;
    pairs_ = std::move(found);
    data_folder_ = candidate;
    return true;
  };
  // Candidates are tried in this order: a data folder set apart from the module folder, the config
  // folder, the module folder, then the shared engine folder. The first holding pair files wins
  // and becomes data_folder_, and a folder that repeats is not listed twice.
  if (data_folder_ != module_folder_ && offer(data_folder_)) return int32_t(pairs_.size());
  if (offer(ConfigFolder(module_folder_))) return int32_t(pairs_.size());
  if (offer(module_folder_)) return int32_t(pairs_.size());
  if (offer(SharedEngineFolder())) return int32_t(pairs_.size());
  // When no folder has pair files, pairs_ stays empty and data_folder_ is unchanged.
  return 0;
}

bool CTranslate::Installed(int32_t from, int32_t to) {
  // An empty list triggers a search, so where no pairs exist, every call searches again.
  if (pairs_.empty()) SearchPairs();
  for (const auto& p : pairs_) {
    if (p.source == from && p.target == to) return true;
  }
  return false;
}

HRESULT CTranslate::SetInfo(BSTR info, int32_t sw) {
  return Guarded([&] {
    if (sw == kDataFolder) {
      data_folder_ = NormaliseFolder(InText(info));
    } else if (sw == kDataFolderKey) {
      // For key path "X" this reads "X\QobRootDir"; an empty result keeps the old folder.
      const std::string folder = ReadRegPath(InText(info) + kRootDirValue);
      if (!folder.empty()) data_folder_ = NormaliseFolder(folder);
    } else {
      inner_->SetInfo(info, sw);
    }
    return S_OK;
  });
}

HRESULT CTranslate::Open(int32_t from, int32_t to, int16_t* ret) {
  return Guarded([&] {
    ClosePair();
    // A pair whose code cell is empty would open pair 0, another direction.
    const std::string code = PairIdOf(from, to);
    if (inner_registered_ && Installed(from, to) && !code.empty()) {
      // The engine gets the folder where SearchPairs found the pair before the pair is opened.
      QobSetDataPath(data_folder_.c_str());
      pair_ = QobOpenTranslate(code.c_str());
      if (IsPair(pair_)) {
        intptr_t user = 0;
        inner_->InitUser(pair_, &user);
      } else {
        // A failed open leaves -1, so Open reports 0.
        pair_ = -1;
      }
    }
    // -1 means the pair is open, 0 that it is not.
    return Out(IsPair(pair_) ? -1 : 0, ret);
  });
}

HRESULT CTranslate::Translate(BSTR text, BSTR* translation) {
  inner_->Translate(text, translation);
  return S_OK;
}

HRESULT CTranslate::Close() {
  return Guarded([&] {
    ClosePair();
    return S_OK;
  });
}

HRESULT CTranslate::IsInstalled(int32_t from, int32_t to, VARIANT_BOOL* ret) {
  return Guarded([&] { return OutBool(Installed(from, to), ret); });
}

HRESULT CTranslate::GetTrdHandle(intptr_t* ret) {
  return Out(IsPair(pair_) ? pair_ : intptr_t{-1}, ret);
}

HRESULT CTranslate::GetNSents(int32_t* ret) {
  return Guarded([&] { return Out(SearchPairs(), ret); });
}

HRESULT CTranslate::GetSentFrom(int32_t index, int16_t* ret) {
  // Indexes outside pairs_ give -1; the list is the one from the last search.
  const bool inside = index >= 0 && static_cast<size_t>(index) < pairs_.size();
  return Out(inside ? pairs_[static_cast<size_t>(index)].source : -1, ret);
}

HRESULT CTranslate::GetSentTo(int32_t index, int16_t* ret) {
  const bool inside = index >= 0 && static_cast<size_t>(index) < pairs_.size();
  return Out(inside ? pairs_[static_cast<size_t>(index)].target : -1, ret);
}

HRESULT CTranslate::TranslateText(ITrdParse* parse, int32_t* ret) {
  inner_->TranslateText(parse, ret);
  return S_OK;
}

HRESULT CTranslate::GetWordRoot(BSTR word, BSTR* root) {
  inner_->GetWordRoot(word, root);
  return S_OK;
}

HRESULT CTranslate::GetDict(int32_t dict_type, int32_t index, IVlmDict** dict) {
  inner_->GetDict(dict_type, index, dict);
  return S_OK;
}

HRESULT CTranslate::GetDictList(int32_t dict_type, IVlmListDicts** list) {
  inner_->GetDictList(dict_type, list);
  return S_OK;
}

HRESULT CTranslate::AddDict(BSTR path, int32_t dict_type, int32_t* index) {
  inner_->AddDict(path, dict_type, index);
  return S_OK;
}

HRESULT CTranslate::ClearDict(int32_t dict_type) {
  inner_->ClearDict(dict_type);
  return S_OK;
}

HRESULT CTranslate::GetUserTranslate(IUserTranslate** user) {
  return Guarded([&] {
    ComPtr<IUserTranslate> fresh;
    if (IsPair(pair_)) fresh = NewObjectOf<IUserTranslate>(CLSID_UserTranslate);
    if (fresh) {
      intptr_t handle = 0;
      fresh->InitUser(pair_, &handle);
      // A handle of 0 or -1 means no user could be made on the pair, so a null object is returned.
      if (handle == 0 || handle == -1) fresh.Reset();
    }
    return OutObject(std::move(fresh), user);
  });
}

HRESULT CTranslate::GetInfo(int32_t sw, int32_t* count) {
  inner_->GetInfo(sw, count);
  return S_OK;
}

HRESULT CTranslate::GetInfoStr(int32_t type, int32_t index, BSTR* text) {
  // Type 0 answers with the current data folder; other types go to the inner object.
  if (type == 0) return Guarded([&] { return OutText(data_folder_, text); });
  inner_->GetInfoStr(type, index, text);
  return S_OK;
}

HRESULT CTranslate::AddDictObj(IVlmDict* dict, int32_t dict_type, VARIANT_BOOL no_free) {
  inner_->AddDictObj(dict, dict_type, no_free);
  return S_OK;
}

}  // namespace glosshub
