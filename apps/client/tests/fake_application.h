// A recording application object for the client's tests: identification
// answers a set app type, parameters come from a map, and every call the
// client makes is logged in order. It lives on the test's stack and counts
// its references.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../../translator/splitter/tests/silent_translators.h"
#include "platform/component/bstr.h"

namespace client::test {

using platform::component::BSTR;
using platform::component::BstrToAnsi;
using platform::component::IID;
using platform::component::IUnknown;
using platform::component::S_OK;

class FakeApplication : public translator::test::SilentApplication {
 public:
  int32_t app_type = 1;                  // what identification answers
  std::map<int32_t, std::string> strings;  // GetParamStr
  std::map<int32_t, int32_t> longs;        // GetParamLong
  std::string help_path;                 // GetFileFormatPath's answer
  // SelectFileType by path: the type, whether the file is missing, the
  // converter. A path not listed is a missing file of type 0.
  struct FileAnswer {
    int32_t type = 0;
    bool missing = true;
    std::string converter;
  };
  std::map<std::string, FileAnswer> files;
  // GetDocTypeData by type number: name, converter, extension. A type not
  // listed has no name, "FIND" and no extension, as the server answers.
  struct DocTypeAnswer {
    std::string name;
    std::string converter;
    std::string ext;
  };
  std::map<int32_t, DocTypeAnswer> doc_types;
  std::string doc_filter;                // GetDocFilterString's answer
  std::vector<std::string> calls;        // "name(args)" in order
  uint32_t references = 0;

  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = nullptr;
    if (iid != IVlmApplication::kIid && iid != IUnknown::kIid) return platform::component::E_NOINTERFACE;
    *out = static_cast<IVlmApplication*>(this);
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }

  HRESULT InitAppType(int32_t type, int32_t lng, int32_t* out) override {
    calls.push_back("InitAppType(" + std::to_string(type) + "," + std::to_string(lng) + ")");
    *out = app_type;
    return S_OK;
  }
  HRESULT InitAppExecPath(BSTR path, int32_t lng, int32_t* out) override {
    calls.push_back("InitAppExecPath(" + BstrToAnsi(path) + "," + std::to_string(lng) + ")");
    *out = app_type;
    return S_OK;
  }
  HRESULT GetParamStr(int32_t param, BSTR* out) override {
    *out = platform::component::BstrFromAnsi(strings[param]);
    return S_OK;
  }
  HRESULT GetParamLong(int32_t param, int32_t* out) override {
    *out = longs[param];
    return S_OK;
  }
  HRESULT SetParamStr(int32_t param, BSTR text) override {
    calls.push_back("SetParamStr(" + std::to_string(param) + "," + BstrToAnsi(text) + ")");
    return S_OK;
  }
  HRESULT GetFileFormatPath(BSTR format, int32_t lng, BSTR, BSTR value, BSTR, BSTR* out) override {
    calls.push_back("GetFileFormatPath(" + BstrToAnsi(format) + "," + std::to_string(lng) + "," +
                    BstrToAnsi(value) + ")");
    *out = platform::component::BstrFromAnsi(help_path);
    return S_OK;
  }
  HRESULT SelectFileType(BSTR file, int32_t start, BSTR* converter, int32_t* missing,
                         int32_t* type) override {
    const std::string path = BstrToAnsi(file);
    calls.push_back("SelectFileType(" + path + "," + std::to_string(start) + ")");
    const FileAnswer answer = files.contains(path) ? files[path] : FileAnswer{};
    *converter = platform::component::BstrFromAnsi(answer.converter);
    *missing = answer.missing ? 1 : 0;
    *type = answer.type;
    return S_OK;
  }
  // The type of a filter is 100 plus its index.
  HRESULT GetFilterType(int32_t open, int32_t index, int32_t* type) override {
    calls.push_back("GetFilterType(" + std::to_string(open) + "," + std::to_string(index) + ")");
    *type = 100 + index;
    return S_OK;
  }
  HRESULT GetDocTypeData(int32_t type, BSTR* name, BSTR* converter, int32_t* save,
                         BSTR* ext) override {
    calls.push_back("GetDocTypeData(" + std::to_string(type) + ")");
    const auto found = doc_types.find(type);
    const DocTypeAnswer answer =
        found == doc_types.end() ? DocTypeAnswer{"", "FIND", ""} : found->second;
    *name = platform::component::BstrFromAnsi(answer.name);
    *converter = platform::component::BstrFromAnsi(answer.converter);
    *save = 0;
    *ext = platform::component::BstrFromAnsi(answer.ext);
    return S_OK;
  }
  HRESULT GetDocFilterString(int32_t open, BSTR* filter) override {
    calls.push_back("GetDocFilterString(" + std::to_string(open) + ")");
    *filter = platform::component::BstrFromAnsi(doc_filter);
    return S_OK;
  }
  HRESULT TranslateSentence(BSTR, BSTR*, int32_t*) override { return platform::component::E_NOTIMPL; }
  HRESULT SetParent(intptr_t window) override {
    calls.push_back("SetParent(" + std::to_string(window) + ")");
    return S_OK;
  }
  HRESULT RestoreParent() override {
    calls.push_back("RestoreParent");
    return S_OK;
  }
  HRESULT ShowDlgAbout() override {
    calls.push_back("ShowDlgAbout");
    return S_OK;
  }
  HRESULT ShowDlgEditDictionary(BSTR word, int32_t direction) override {
    calls.push_back("ShowDlgEditDictionary(" + std::string(word ? "\"" + BstrToAnsi(word) + "\"" : "null") +
                    "," + std::to_string(direction) + ")");
    return S_OK;
  }
  HRESULT ShowHelpTopic(intptr_t window, BSTR help, BSTR popup, int32_t topic, int32_t type) override {
    calls.push_back("ShowHelpTopic(" + std::to_string(window) + "," + BstrToAnsi(help) + "," +
                    BstrToAnsi(popup) + "," + std::to_string(topic) + "," + std::to_string(type) + ")");
    return S_OK;
  }
};

}  // namespace client::test
