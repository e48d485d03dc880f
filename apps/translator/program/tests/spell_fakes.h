// Fakes of the spell check page's tests: a recording checker behind fake
// entry points (one test's at a time, through `fake`), the translation
// object that gives the general dictionary's address, and an application
// object with the calls the page makes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "client_fixture.h"
#include "translator/orthokit_binding.h"

namespace translator::test {

using platform::component::HRESULT;
using platform::component::S_OK;

// The checker behind the fake entry points: one test's at a time.
struct FakeChecker {
  // `unknown` words make Check answer 0. `suggestions` gives the list offered for each word.
  std::set<std::string> unknown;
  std::map<std::string, std::vector<std::string>> suggestions;
  // `change` is the live change list that Check, Count and Suggestion consult; `changed` records
  // only what AddChange put in.
  std::map<std::string, std::string> change, changed;  // the list and what was added
  std::set<std::string> ignored, added;
  std::vector<std::string> calls;    // opens, closes, options, the registry path
  std::vector<std::string> checked;  // every word checked
  void* general = nullptr;
  bool open_fails = false;
  intptr_t handles = 0;
  std::string last;
};
// The entry points are plain functions with no context, so each one reads this pointer. A test
// must set it before anything calls them.
inline FakeChecker* fake = nullptr;

namespace entry {
// Answers 0 when open_fails is set. Otherwise it gives handles 1, 2, … from the `handles` counter.
inline intptr_t Open(const char* language, int32_t) {
  fake->calls.push_back(std::string("OtOpen(") + language + ")");
  return fake->open_fails ? 0 : ++fake->handles;
}
inline void Close(intptr_t h) { fake->calls.push_back("OtClose(" + std::to_string(h) + ")"); }
inline int32_t Options(intptr_t, int32_t o) {
  fake->calls.push_back("OtOptions(" + std::to_string(o) + ")");
  return o;
}
inline void SetRegPath(const char* path) { fake->calls.push_back(std::string("OtSetRegPath(") + path + ")"); }
inline void SetGeneral(intptr_t, void* dictionary) { fake->general = dictionary; }
// Ignored or added words answer 1, words on the change list 2, unknown words 0 and all others 1.
// The word is kept in `last` for Count and Suggestion.
inline int32_t Check(intptr_t, const char* word) {
  fake->checked.push_back(word);
  fake->last = word;
  if (fake->ignored.contains(word) || fake->added.contains(word)) return 1;
  if (fake->change.contains(word)) return 2;
  return fake->unknown.contains(word) ? 0 : 1;
}
// A change-list word has one suggestion, its replacement. Otherwise operator[] inserts an empty
// list for a word without suggestions, which gives 0.
inline uint16_t Count(intptr_t) {
  if (fake->change.contains(fake->last)) return 1;
  return static_cast<uint16_t>(fake->suggestions[fake->last].size());
}
// Gives nullptr past the end of the list, and for any index but 0 on a change-list word.
inline const char* Suggestion(intptr_t, uint32_t i) {
  if (fake->change.contains(fake->last)) return i == 0 ? fake->change[fake->last].c_str() : nullptr;
  const auto& list = fake->suggestions[fake->last];
  return i < list.size() ? list[i].c_str() : nullptr;
}
// Goes into both maps, so a later Check of the word answers 2.
inline void AddChange(intptr_t, const char* word, const char* to) {
  fake->change[word] = to;
  fake->changed[word] = to;
}
inline void AddIgnore(intptr_t, const char* word) { fake->ignored.insert(word); }
inline void AddDic(intptr_t, const char* word) { fake->added.insert(word); }
}  // namespace entry

// Listed in the order the OrthokitEntryPoints initializer takes them.
inline OrthokitEntryPoints AllEntryPoints() {
  return {entry::Open,   entry::SetRegPath, entry::Options,    entry::SetGeneral,
          entry::Check,  entry::Count,      entry::Suggestion, entry::AddChange,
          entry::AddIgnore, entry::AddDic,  entry::Close};
}

// The translation object: only the general dictionary's address.
class FakeTranslation final : public lingoport::IVlmTranslation {
 public:
  uint64_t general = 0;
  // Refuses every interface. AddRef and Release only count and never delete, since the object is a
  // member of SpellApplication.
  HRESULT QueryInterface(const platform::component::IID&, void** out) override {
    *out = nullptr;
    return platform::component::E_NOINTERFACE;
  }
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }
  HRESULT Init(lingoport::IVlmApplication*) override { return S_OK; }
  HRESULT InitTranslation(int32_t, intptr_t*) override { return S_OK; }
  HRESULT InitTranslationData() override { return S_OK; }
  HRESULT CloseTranslate() override { return S_OK; }
  HRESULT GetCurITrdTranslate(platform::component::IUnknown**) override { return S_OK; }
  HRESULT GetTrdHandle(intptr_t*) override { return S_OK; }
  HRESULT SetTrdAutoProgress(int32_t) override { return S_OK; }
  HRESULT SetTrdLanguage(int32_t) override { return S_OK; }
  HRESULT SetTrdLanguages(int32_t, int32_t) override { return S_OK; }
  HRESULT GetCurrTrdLang(int32_t*) override { return S_OK; }
  HRESULT SetTextFormat(int32_t) override { return S_OK; }
  HRESULT SetDictPath(platform::component::BSTR) override { return S_OK; }
  HRESULT TranslateText(platform::component::BSTR, platform::component::BSTR*, int32_t*) override {
    return S_OK;
  }
  HRESULT TranslateSentence(platform::component::BSTR, platform::component::BSTR*, int32_t*) override {
    return S_OK;
  }
  HRESULT FindWordInDict(platform::component::BSTR, platform::component::BSTR*,
                         platform::component::BSTR*) override {
    return S_OK;
  }
  HRESULT InitEditDict() override { return S_OK; }
  // Hands back whatever address the test stored in `general`.
  HRESULT GetPtrGenDict(uint64_t* out) override {
    *out = general;
    return S_OK;
  }
  uint32_t references = 0;
};

// The application object of the spell page: the engine handle it opens, the
// translation object, the download address.
class SpellApplication final : public client::test::FakeApplication {
 public:
  intptr_t engine = 0;
  std::string download;
  FakeTranslation translation;
  // Logs the direction and returns the test's `engine` handle.
  HRESULT InitTranslation(int32_t direction, intptr_t* out) override {
    calls.push_back("InitTranslation(" + std::to_string(direction) + ")");
    *out = engine;
    return S_OK;
  }
  HRESULT InitEditDict() override {
    calls.push_back("InitEditDict");
    return S_OK;
  }
  // Each handout adds a reference, so `references` counts the ones not yet released.
  HRESULT GetIVlmTranslation(lingoport::IVlmTranslation** out) override {
    translation.AddRef();
    *out = &translation;
    return S_OK;
  }
  HRESULT GetUrlDownloadDicts(platform::component::BSTR* out) override {
    *out = platform::component::BstrFromAnsi(download);
    return S_OK;
  }
};

}  // namespace translator::test
