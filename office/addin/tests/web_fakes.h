// The web commands' test kit: an engine with service addresses, text
// languages, registered browser commands and the about box, and a fixture
// that installs a recording launcher beside the fake message box.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "addin_fakes.h"
#include "office_hosts/word.h"

namespace vlmtrd::test {

namespace ui = platform::ui;
using office_hosts::ISelection;
using office_hosts::IWordApplication;
using office_hosts::memory::OfficeHost;

constexpr int32_t kClassesRoot = static_cast<int32_t>(0x80000000u);

// The engine with service addresses, text languages, the browser's
// registered commands (below HKEY_CLASSES_ROOT) and the about box.
class WebEngine : public FakeEngine {
 public:
  std::map<std::string, std::string> urls;       // service key -> address
  std::map<std::string, int32_t> languages;      // text -> language; -1 otherwise
  std::map<std::string, std::string> browser;    // key below the root -> default value (else E_FAIL)

  HRESULT GetUrlAddress(BSTR key, int32_t language, BSTR* url) override {
    const std::string name = pc::BstrToAnsi(key);
    const HRESULT hr = Record("GetUrlAddress", name + "," + std::to_string(language));
    const auto it = urls.find(name);
    *url = pc::BstrFromAnsi(it == urls.end() ? "" : it->second);
    return hr;
  }
  HRESULT GetTextLanguage(BSTR text, int32_t* language) override {
    const std::string word = pc::BstrToAnsi(text);
    const HRESULT hr = Record("GetTextLanguage", word);
    const auto it = languages.find(word);
    *language = it == languages.end() ? -1 : it->second;
    return hr;
  }
  HRESULT ReadRegKeyStr(int32_t root, BSTR key, BSTR value, BSTR* out) override {
    if (root != kClassesRoot) return FakeEngine::ReadRegKeyStr(root, key, value, out);
    const std::string name = pc::BstrToAnsi(key);
    const HRESULT hr = Record("ReadRegKeyStr", name + "|" + pc::BstrToAnsi(value));
    const auto it = browser.find(name);
    *out = pc::BstrFromAnsi(it == browser.end() ? "" : it->second);
    // As the server: a key that is not there fails the read.
    return it == browser.end() ? pc::E_FAIL : hr;
  }
  HRESULT ShowDlgAbout() override { return Record("ShowDlgAbout"); }
};

class WebTest : public AddInTest {
 protected:
  WebTest() {
    services_ = ui::InstalledServices();
    services_.launcher = &launcher;
    hooks_ = std::make_unique<ui::ServiceHooks>(services_, platform::system::PumpHook());
    SharedState& s = State();
    s.EngineApp = ComPtr<lingoport::IVlmApplication>(&web);
    s.ProductEdition = "Velmora";
    s.IfazLng = kLangEnglish;
    s.AddInTitle = "Office Translator";
    s.MsgNothingToTranslate = "Nothing to Translate!";
    s.MsgSendToWeb = "Send it?";
    web.urls = {{"UrlCompany", "http://company.example/"},
                {"UrlDictionary", "http://dict.example/look"},
                {"UrlVerbforges", "https://verbs.example/conj?src=addin"},
                {"UrlHumanTrd", "http://human.example/send"}};
    web.browser["htmlfile\\shell\\open\\command"] = "/usr/bin/browser %1";
  }
  ~WebTest() override { State().EngineApp.Reset(); }

  static ComPtr<IWordApplication> Word(OfficeHost& host) {
    ComPtr<IWordApplication> word;
    EXPECT_EQ(host.Application()->QueryInterface(IWordApplication::kIid, word.PutVoid()), pc::S_OK);
    return word;
  }
  static void Select(OfficeHost& host, int32_t start, int32_t end) {
    ComPtr<ISelection> selection;
    ASSERT_EQ(Word(host)->get_Selection(selection.Put()), pc::S_OK);
    ASSERT_EQ(selection->SetRange(start, end), pc::S_OK);
  }
  // The addresses handed to the browser (the argument after the program).
  std::vector<std::string> Opened() const {
    std::vector<std::string> out;
    for (const auto& argv : launcher.launched) out.push_back(argv.size() == 2 ? argv[1] : "<argv of " + std::to_string(argv.size()) + ">");
    return out;
  }
  size_t ErrorBoxes() const {
    return static_cast<size_t>(std::count_if(box.calls.begin(), box.calls.end(),
                                             [](const auto& c) { return c.caption == "Error!"; }));
  }

  WebEngine web;
  ui::RecordingLauncher launcher;

 private:
  ui::UiServices services_;
  std::unique_ptr<ui::ServiceHooks> hooks_;
};

}  // namespace vlmtrd::test
