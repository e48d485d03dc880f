// What the add-in's tests share: a recording engine, the fake message box
// installed as the UI bundle's, and in-memory hosts made from fixture texts
// written on the spot. Every case starts from a freshly loaded state.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../../apps/translator/splitter/tests/silent_translators.h"
#include "office_hosts/memory/office_host.h"
#include "platform/component/bstr.h"
#include "platform/component/error_info.h"
#include "platform/system/files.h"
#include "platform/ui/fakes.h"
#include "platform/ui/services.h"
#include "test_support.h"
#include "platform/component/conventions.h"
#include "vlmtrd_addin/connection.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd::test {

namespace pc = platform::component;
using pc::BSTR;

// The engine: registry values by "key|value", parameters by code, and every
// call that changes or initialises something, in order. It lives in the
// fixture and counts its references.
class FakeEngine : public translator::test::SilentApplication {
 public:
  // Looked up by ReadRegKeyStr under the key text, a bar, then the value name. A missing pair
  // reads back as an empty string with S_OK, not as a failure.
  std::map<std::string, std::string> registry;  // "key|value" -> text
  std::map<int32_t, std::string> params;        // GetParamStr
  std::string ribbon;                           // GetOfficeRibbon's answer
  std::vector<std::string> calls;
  // Raised by QueryInterface and AddRef and lowered by Release. Nothing is freed at zero, since
  // the fixture owns the engine.
  uint32_t references = 0;
  // Counts every ReadRegKeyStr call, including those refused for another root, so a case can check
  // how often the registry was read.
  size_t registry_reads = 0;

  // Only the application interface and IUnknown are answered. Any other IID leaves *out null and
  // returns E_NOINTERFACE without touching the count.
  HRESULT QueryInterface(const pc::IID& iid, void** out) override {
    *out = nullptr;
    if (iid != IVlmApplication::kIid && iid != pc::IUnknown::kIid) return pc::E_NOINTERFACE;
    *out = static_cast<IVlmApplication*>(this);
    AddRef();
    return pc::S_OK;
  }
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }

  HRESULT ReadRegKeyStr(int32_t root, BSTR key, BSTR value, BSTR* out) override {
    ++registry_reads;
    // Any root other than this one fails with E_FAIL before any lookup, leaving *out unwritten.
    if (root != static_cast<int32_t>(0x80000002u)) return pc::E_FAIL;
    auto it = registry.find(pc::BstrToAnsi(key) + "|" + pc::BstrToAnsi(value));
    *out = pc::BstrFromAnsi(it == registry.end() ? "" : it->second);
    return pc::S_OK;
  }
  HRESULT GetParamStr(int32_t code, BSTR* out) override {
    // Codes are recorded in hex, so the first code Settings stores shows as
    // "GetParamStr(0xF0000001)".
    calls.push_back("GetParamStr(" + Hex(code) + ")");
    auto it = params.find(code);
    *out = pc::BstrFromAnsi(it == params.end() ? "" : it->second);
    // The text is written out before the failure check, so a failing call still hands back the
    // stored value, or an empty one, along with its error.
    if (failing.count("GetParamStr") != 0) return pc::SetErrorDescription(pc::E_FAIL, "GetParamStr failed");
    return pc::S_OK;
  }
  HRESULT Init(int32_t root, BSTR key, int32_t lng, int32_t* type) override {
    // Recorded with the root in hex and the language in decimal. The reported type is always 0.
    calls.push_back("Init(" + Hex(root) + "," + pc::BstrToAnsi(key) + "," + std::to_string(lng) + ")");
    *type = 0;
    return pc::S_OK;
  }
  HRESULT SetParamStr(int32_t code, BSTR text) override {
    calls.push_back("SetParamStr(" + std::to_string(code) + "," + pc::BstrToAnsi(text) + ")");
    return pc::S_OK;
  }
  // Not recorded in `calls`, so a case sees no trace of this method.
  HRESULT TranslateSentence(BSTR, BSTR*, int32_t*) override { return pc::E_NOTIMPL; }
  HRESULT GetOfficeRibbon(int32_t app, BSTR* out) override {
    calls.push_back("GetOfficeRibbon(" + std::to_string(app) + ")");
    *out = pc::BstrFromAnsi(ribbon);
    return pc::S_OK;
  }

  // The engine bridge's calls, recorded in `calls`. A method named in
  // `failing` fails with E_FAIL and a description instead.
  std::set<std::string> failing;
  intptr_t init_handle = 1;          // InitTranslation's handle
  int32_t target_language = 1;       // parameter 130
  int32_t current_direction = 1 << 16;  // En2Es
  int32_t chosen_direction = -1;     // SelTrdLanguage's answer
  int32_t cancelled = 0;             // IsCancelled's answer
  int32_t translate_code = 1;        // TranslateText's result code (1: translated)
  std::function<void()> on_options;  // what the user does in the options dialog

  // Every bridge method below goes through here. The call is appended first, so a failing method
  // still shows in `calls`, and only names in `failing` get E_FAIL with "<method> failed" as the
  // description.
  HRESULT Record(const std::string& method, const std::string& arguments = "") {
    calls.push_back(method + "(" + arguments + ")");
    if (failing.count(method) == 0) return pc::S_OK;
    return pc::SetErrorDescription(pc::E_FAIL, method + " failed");
  }
  // Any code is recorded, but only code 130 can succeed and write `target_language`. Every other
  // code returns E_FAIL and leaves *out untouched.
  HRESULT GetParamLong(int32_t code, int32_t* out) override {
    const HRESULT hr = Record("GetParamLong", std::to_string(code));
    if (pc::Succeeded(hr) && code == 130) *out = target_language;
    return code == 130 ? hr : pc::E_FAIL;
  }
  HRESULT InitTranslation(int32_t direction, intptr_t* handle) override {
    // The handle is written even when the call is made to fail.
    const HRESULT hr = Record("InitTranslation", std::to_string(direction));
    *handle = init_handle;
    return hr;
  }
  HRESULT SetTrdAutoProgress(int32_t flag) override { return Record("SetTrdAutoProgress", std::to_string(flag)); }
  HRESULT SetTrdLanguage(int32_t direction) override { return Record("SetTrdLanguage", std::to_string(direction)); }
  // With translate_code 1, "The dog" comes back as "<The dog>", so a case can see which text
  // reached the engine. The output and code are written even when the call is made to fail.
  HRESULT TranslateText(BSTR text, BSTR* out, int32_t* code) override {
    const HRESULT hr = Record("TranslateText", pc::BstrToAnsi(text));
    // The server gives an empty text with any code but 1.
    *out = pc::BstrFromAnsi(translate_code == 1 ? "<" + pc::BstrToAnsi(text) + ">" : std::string());
    *code = translate_code;
    return hr;
  }
  // The direction is written before Record, so it is set whether or not the call fails.
  HRESULT GetCurrTrdLang(int32_t* direction) override {
    *direction = current_direction;
    return Record("GetCurrTrdLang");
  }
  HRESULT SetProgressStatus(int32_t status) override { return Record("SetProgressStatus", std::to_string(status)); }
  HRESULT SetParentForeground() override { return Record("SetParentForeground"); }
  HRESULT RestoreParent() override { return Record("RestoreParent"); }
  HRESULT SetCaptionAndTitle(BSTR caption, BSTR title) override {
    return Record("SetCaptionAndTitle", pc::BstrToAnsi(caption) + "," + pc::BstrToAnsi(title));
  }
  HRESULT ShowDlgProgress() override { return Record("ShowDlgProgress"); }
  HRESULT SetProgressRange(int32_t range) override { return Record("SetProgressRange", std::to_string(range)); }
  HRESULT SetProgressPos(int32_t position) override { return Record("SetProgressPos", std::to_string(position)); }
  // A case sets `cancelled` to make the walk see a cancel. The flag is written even on failure.
  HRESULT IsCancelled(int32_t* flag) override {
    *flag = cancelled;
    return Record("IsCancelled");
  }
  HRESULT EndDlgProgress() override { return Record("EndDlgProgress"); }
  HRESULT ShowDlgOptions(int32_t tab) override {
    const HRESULT hr = Record("ShowDlgOptions", std::to_string(tab));
    // The options callback runs only when the call succeeds, so a failing ShowDlgOptions leaves
    // the user's dialog actions undone.
    if (pc::Succeeded(hr) && on_options) on_options();
    return hr;
  }
  HRESULT SelTrdLanguage(BSTR text, int32_t* direction) override {
    const HRESULT hr = Record("SelTrdLanguage", pc::BstrToAnsi(text));
    // Like GetParamLong, a failing call leaves *direction as the caller had it.
    if (pc::Succeeded(hr)) *direction = chosen_direction;
    return hr;
  }
  HRESULT ShowDlgEditDictionary(BSTR word, int32_t direction) override {
    return Record("ShowDlgEditDictionary", pc::BstrToAnsi(word) + "," + std::to_string(direction));
  }

  // The installed product of one key.
  void Product(const std::string& key, const std::string& name) { registry[key + "|ProductName"] = name; }
  // The three settings: host letters, menu, toolbar.
  void Settings(const std::string& hosts, const std::string& menu, const std::string& toolbar) {
    // These are the codes GetParamStr answers for the three settings. A second call overwrites the
    // earlier values.
    params[static_cast<int32_t>(0xF0000001u)] = hosts;
    params[static_cast<int32_t>(0xF0000002u)] = menu;
    params[static_cast<int32_t>(0xF0000004u)] = toolbar;
  }

  static std::string Hex(int32_t code) {
    char text[16];
    // The longest result is "0xFFFFFFFF" plus its terminator, eleven characters, so the
    // sixteen-character buffer always holds it. The cast to unsigned prints negative codes as
    // their two's-complement bits.
    snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(code));
    return text;
  }
};

// The host's record of the add-in: its ProgID.
class FakeAddInInstance : public office_hosts::IAddInInstance {
 public:
  explicit FakeAddInInstance(std::string prog_id) : prog_id_(std::move(prog_id)) {}
  HRESULT QueryInterface(const pc::IID& iid, void** out) override {
    *out = nullptr;
    if (iid != IAddInInstance::kIid && iid != pc::IUnknown::kIid) return pc::E_NOINTERFACE;
    *out = static_cast<IAddInInstance*>(this);
    return pc::S_OK;
  }
  // Fixed counts: the instance lives on the caller's stack, so references are neither tracked nor
  // acted on.
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }
  HRESULT get_ProgId(BSTR* out) override { return pc::OutText(prog_id_, out); }
  HRESULT get_Description(BSTR* out) override { return pc::OutText("", out); }

 private:
  std::string prog_id_;
};

// The captions of the host's menu bar and the names of its bars, in order.
inline std::vector<std::string> MenuCaptions(office_hosts::memory::OfficeHost& host) {
  std::vector<std::string> out;
  ComPtr<office_hosts::ICommandBar> menu_bar;
  ComPtr<office_hosts::ICommandBarControls> controls;
  int32_t count = 0;
  // Walks the active menu bar's controls with the host's one-based indexes, freeing each caption
  // after copying it.
  host.CommandBars()->get_ActiveMenuBar(menu_bar.Put());
  menu_bar->get_Controls(controls.Put());
  controls->get_Count(&count);
  for (int32_t i = 1; i <= count; ++i) {
    ComPtr<office_hosts::ICommandBarControl> control;
    BSTR caption = nullptr;
    controls->Item(i, control.Put());
    control->get_Caption(&caption);
    out.push_back(pc::BstrToAnsi(caption));
    pc::BstrFree(caption);
  }
  return out;
}
inline std::vector<std::string> BarNames(office_hosts::memory::OfficeHost& host) {
  std::vector<std::string> out;
  int32_t count = 0;
  host.CommandBars()->get_Count(&count);
  // Indexes run from 1 to the bar count inclusive, matching the host's one-based collections.
  for (int32_t i = 1; i <= count; ++i) {
    ComPtr<office_hosts::ICommandBar> bar;
    BSTR name = nullptr;
    host.CommandBars()->Item(i, bar.Put());
    bar->get_Name(&name);
    out.push_back(pc::BstrToAnsi(name));
    pc::BstrFree(name);
  }
  return out;
}
inline size_t CountOf(const std::vector<std::string>& texts, const std::string& text) {
  // Counts exact matches only. For example, two "create" entries in engine.calls give 2.
  return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
}

class AddInTest : public ::testing::Test {
 protected:
  AddInTest() {
    // Clears the shared add-in state before the hooks and engine factory are installed, so nothing
    // from an earlier case carries over.
    ResetState();
    services_ = platform::ui::SilentServices();
    services_.message_box = &box;
    // The hooks install `services_` with its message box replaced by `box`, so every message the
    // add-in shows lands in the case's fake.
    hooks_ = std::make_unique<platform::ui::ServiceHooks>(services_, platform::system::PumpHook());
    State().create_engine = [this](ComPtr<lingoport::IVlmApplication>& out) {
      // Recorded even when creation fails, so a case can see that an engine was asked for.
      engine.calls.push_back("create");
      // With engine_available false the add-in gets E_FAIL and no engine. This lets a case model
      // an engine that cannot be created.
      if (!engine_available) return pc::E_FAIL;
      out = ComPtr<lingoport::IVlmApplication>(&engine);
      return pc::S_OK;
    };
  }
  // Clears the shared state again, so whatever this case left behind does not reach the next one.
  ~AddInTest() override { ResetState(); }

  // A host of `kind` on the fixture `text` (the page host needs a body).
  std::unique_ptr<office_hosts::memory::OfficeHost> Host(const std::string& kind, const std::string& text = "") {
    // The counter gives each host its own file. For example, the first "word" host in a case
    // writes "word1.txt" in the temporary folder.
    const std::string path = folder_.path() + "/" + kind + std::to_string(++hosts_) + ".txt";
    // A page host opened with no text gets an empty HTML body. Other kinds get the text as given,
    // empty or not.
    const std::string fixture = kind == "frontpage" && text.empty() ? "<html><body></body></html>\n" : text;
    EXPECT_TRUE(platform::system::WriteFileAtomic(path, fixture));
    std::string error;
    auto host = office_hosts::memory::OpenHost(kind, path, &error);
    EXPECT_TRUE(host) << error;
    return host;
  }

  // An installed Velmora product, enabled in every host with menu and
  // toolbar.
  void InstallProduct(const std::string& name = "Velmora Office 4.5", const std::string& menu = "YES",
                      const std::string& toolbar = "YES", const std::string& hosts = "YYYYYYYYY") {
    engine.Product("Software\\Velmora LLC\\Velmora Office 4.5", name);
    engine.Settings(hosts, menu, toolbar);
  }
  // ConnectAddIn as the designer of `host_number` calls it.
  bool Connect(office_hosts::memory::OfficeHost& host, int16_t host_number,
               const std::string& prog_id = "VlmTrdCOMAddIn.dsrTrdExcel") {
    FakeAddInInstance addin(prog_id);
    HRESULT failure = pc::S_OK;
    // The add-in instance lives only for this call. ConnectAddIn reports a failure code through
    // `failure`, which must stay S_OK, while the return value tells whether the add-in was built.
    const bool built = ConnectAddIn(host.Application(), host_number, &addin, failure);
    EXPECT_EQ(failure, pc::S_OK);
    return built;
  }

  FakeEngine engine;
  bool engine_available = true;
  platform::ui::FakeMessageBox box;

 private:
  platform::system::testing::TempFolder folder_;
  platform::ui::UiServices services_;  // outlives the hooks that install it
  std::unique_ptr<platform::ui::ServiceHooks> hooks_;
  // Numbers the fixture files that Host writes. It only grows within a case.
  int hosts_ = 0;
};

}  // namespace vlmtrd::test
