// The test add-in: builds a popup on the menu bar and a toolbar, answers
// clicks and ribbon callbacks, and shows every event it sees as a message
// box (see test_addin.h). Its menu and toolbar both carry a control tagged
// "TrdMark", of which only the menu's is advised.
#include "test_addin.h"

#include <string>

#include "office_hosts/addin.h"
#include "office_hosts/command_bars.h"
#include "office_hosts/excel.h"
#include "platform/component/conventions.h"
#include "platform/component/error_info.h"
#include "platform/component/object.h"
#include "platform/component/server.h"
#include "platform/ui/services.h"

namespace office_hosts_test {
namespace {

using namespace platform::component;
using namespace office_hosts;

// The module that every object and class object of this library is built on.
ServerModule g_module;

// The events of every add-in object of the process, one line each.
std::string& EventLog() {
  // A function-local static holds one log for the whole process. Every object of both add-in
  // classes appends to it.
  static std::string log;
  return log;
}

// The bytes contain zeros, so every length is taken as sizeof minus the literal's closing NUL
// rather than by strlen.
const char kPng[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
// Only the first class returns this ribbon. RibbonMissing has no branch in InvokeCallback, so it
// is answered with kUnknownName.
const char kRibbon[] =
    "<customUI xmlns=\"http://schemas.microsoft.com/office/2006/01/customui\" onLoad=\"RibbonLoaded\" "
    "loadImage=\"GetButtonIcon\"><ribbon><tabs><tab id=\"tabQob\" label=\"Qob\"><group id=\"grp\">"
    "<button id=\"btnMark\" tag=\"TrdMark\" image=\"3\" onAction=\"RibbonMark\"/>"
    "<button id=\"btnMissing\" onAction=\"RibbonMissing\"/>"
    "</group></tab></tabs></ribbon></customUI>";

// Turns a BSTR into a std::string and frees the BSTR. It is meant for BSTRs that a callee handed
// over through an out-parameter.
std::string Text(BSTR b) {
  std::string s = BstrToAnsi(b);
  BstrFree(b);
  return s;
}

// Gives kPng, without its closing NUL, as the icon of a ribbon button.
class Picture final : public Object<IPicture> {
 public:
  explicit Picture(ServerModule& module) : Object(module) {}
  HRESULT GetPng(const char** png, uint32_t* size) override {
    *png = kPng;
    *size = sizeof kPng - 1;
    return S_OK;
  }
};

// Two add-in classes come from one template. The second builds no bars and returns an empty
// ribbon.
template <bool kSecond>
class CAddin final
    : public Object<IDTExtensibility2, IRibbonExtensibility, IRibbonCallbacks, ICommandBarButtonEvents> {
 public:
  // The message box service is fetched once, here. A service installed later is not seen by this
  // object.
  explicit CAddin(ServerModule& module)
      : Object(module), box_(platform::ui::InstalledServices().message_box) {}

  // Logs the connection and the language ID for argument 2, or the error description if that
  // lookup fails. It then builds the bars unless kSecond is set. A host without the Office
  // application interface gets E_NOINTERFACE after the connection is logged. A failure to build
  // the bars is only logged, and the connection still succeeds.
  HRESULT OnConnection(IUnknown* application, int32_t mode, IAddInInstance* addin) override {
    app_ = ComPtr<IUnknown>(application);
    BSTR prog_id = nullptr;
    addin->get_ProgId(&prog_id);
    prog_id_ = Text(prog_id);
    Log("OnConnection " + std::to_string(mode) + " " + prog_id_);
    ComPtr<IOfficeApplication> office;
    if (Failed(app_.As(office))) return E_NOINTERFACE;
    ComPtr<ILanguageSettings> language;
    HRESULT hr = office->get_LanguageSettings(language.Put());
    int32_t id = 0;
    if (Succeeded(hr)) hr = language->LanguageID(2, &id);
    Log(Succeeded(hr) ? "language " + std::to_string(id) : "language failed " + TakeErrorDescription());
    if (kSecond) return S_OK;  // the second class builds no bars
    hr = BuildBars(*office.Get());
    if (Failed(hr)) Log("bars failed " + TakeErrorDescription());
    return S_OK;
  }
  // Releases the application taken in OnConnection.
  HRESULT OnDisconnection(int32_t mode) override {
    Log("OnDisconnection " + std::to_string(mode) + " " + prog_id_);
    app_.Reset();
    return S_OK;
  }
  HRESULT OnAddInsUpdate() override { return Log("OnAddInsUpdate " + prog_id_); }
  HRESULT OnStartupComplete() override { return Log("OnStartupComplete " + prog_id_); }
  // Deletes the toolbar made in BuildBars, if there is one. The popup on the menu bar is not
  // removed here.
  HRESULT OnBeginShutdown() override {
    if (toolbar_) toolbar_->Delete();
    toolbar_.Reset();
    return Log("OnBeginShutdown " + prog_id_);
  }

  HRESULT GetCustomUI(BSTR ribbon_id, BSTR* xml) override {
    Log("GetCustomUI " + BstrToAnsi(ribbon_id));
    return OutText(kSecond ? "" : kRibbon, xml);
  }

  // Dispatches on the callback's name. GetButtonIcon logs its argument, which is the image
  // attribute from the XML, and returns a new Picture. RibbonMark logs the control's id and
  // answers as the tag TrdMark.
  HRESULT InvokeCallback(BSTR name, IUnknown* object, const Variant* argument, Variant* result) override {
    const std::string callback = BstrToAnsi(name);
    if (callback == "RibbonLoaded") return Log("RibbonLoaded");
    if (callback == "GetButtonIcon") {
      Log("GetButtonIcon " + (argument ? argument->text() : std::string()));
      ComPtr<IPicture> picture(new Picture(g_module));
      *result = Variant::Object(picture.Get());
      return S_OK;
    }
    if (callback == "RibbonMark") {
      ComPtr<IRibbonControl> control;
      BSTR id = nullptr;
      // If object is null or is not a ribbon control, id stays null.
      if (object) object->QueryInterface(IRibbonControl::kIid, control.PutVoid());
      if (control) control->get_Id(&id);
      Log("RibbonMark " + Text(id));
      return Answer("TrdMark");
    }
    return kUnknownName;
  }

  // Reached only for controls this object advised, and it answers with the clicked control's tag.
  HRESULT Click(ICommandBarControl* control, VARIANT_BOOL*) override {
    BSTR tag = nullptr;
    control->get_Tag(&tag);
    const std::string text = Text(tag);
    Log("Click " + text);
    return Answer(text);
  }

 private:
  // Returns S_OK, so callbacks can return its result directly.
  HRESULT Log(const std::string& event) {
    EventLog() += event + "\n";
    return S_OK;
  }

  // Asks the question and writes the answer into the first cell.
  HRESULT Answer(const std::string& tag) {
    // The question is asked in every host, but the answer is written only in Excel. A Yes for
    // TrdMark writes "clicked TrdMark" to cell A1. Any other answer writes "declined TrdMark".
    const int answer = box_->Show(kClickQuestion, kAddinCaption, platform::ui::kMbYesNo);
    ComPtr<IExcelApplication> excel;
    if (Failed(app_.As(excel))) return S_OK;
    ComPtr<IRange> cell;
    HRESULT hr = excel->Cells(1, 1, cell.Put());
    if (Failed(hr)) return hr;
    const Variant value = Variant::Text((answer == platform::ui::kIdYes ? "clicked " : "declined ") + tag);
    return cell->put_Value(&value);
  }

  // Adds a button, using the tag as its Add parameter and setting tag, caption and OnAction
  // "!<ProgId>". Only the results of Add and SetFace are returned, and failed setters are not
  // reported.
  HRESULT AddButton(ICommandBarControls& controls, const char* tag, const char* caption,
                    ComPtr<ICommandBarControl>& out) {
    HRESULT hr = controls.Add(kControlButton, Bstr::FromAnsi(tag).Get(), VARIANT_TRUE, out.Put());
    if (Failed(hr)) return hr;
    out->put_Tag(Bstr::FromAnsi(tag).Get());
    out->put_Caption(Bstr::FromAnsi(caption).Get());
    out->put_OnAction(Bstr::FromAnsi("!<" + prog_id_ + ">").Get());
    return out->SetFace(kPng, sizeof kPng - 1);
  }

  // Each step runs only if the ones before it succeeded, so hr returns the first failure. toolbar_
  // is stored as soon as it exists, so OnBeginShutdown can delete it even if a later step fails.
  // Of the three buttons, only the menu's Mark button and the toolbar's About button are advised.
  // The cookie from each Advise is overwritten and not kept.
  HRESULT BuildBars(IOfficeApplication& office) {
    ComPtr<ICommandBars> bars;
    ComPtr<ICommandBar> menu_bar;
    ComPtr<ICommandBarControls> menu_controls, popup_controls, toolbar_controls;
    ComPtr<ICommandBarControl> popup, mark, copy, about;
    HRESULT hr;
    uint32_t cookie = 0;
    if (Failed(hr = office.get_CommandBars(bars.Put())) || Failed(hr = bars->get_ActiveMenuBar(menu_bar.Put())) ||
        Failed(hr = menu_bar->get_Controls(menu_controls.Put())) ||
        Failed(hr = menu_controls->Add(kControlPopup, nullptr, VARIANT_TRUE, popup.Put())) ||
        Failed(hr = popup->put_Caption(Bstr::FromAnsi("Translator").Get())) ||
        Failed(hr = popup->get_Controls(popup_controls.Put())) ||
        Failed(hr = AddButton(*popup_controls.Get(), "TrdMark", "Mark", mark)) ||
        Failed(hr = mark->Advise(this, &cookie)) ||
        Failed(hr = bars->Add(Bstr::FromAnsi("Velmora").Get(), kBarPositionTop, VARIANT_TRUE, toolbar_.Put())) ||
        Failed(hr = toolbar_->get_Controls(toolbar_controls.Put())) ||
        Failed(hr = AddButton(*toolbar_controls.Get(), "TrdMark", "Mark", copy)) ||
        Failed(hr = AddButton(*toolbar_controls.Get(), "TrdAbout", "About", about)) ||
        Failed(hr = about->Advise(this, &cookie))) {
      return hr;
    }
    return S_OK;
  }

  // Taken at construction, and never released by this class.
  platform::ui::MessageBoxService* box_;
  ComPtr<IUnknown> app_;
  // Set in BuildBars, then deleted and reset in OnBeginShutdown.
  ComPtr<ICommandBar> toolbar_;
  // Used in the log lines and in each button's OnAction.
  std::string prog_id_;
};

ClassObject<CAddin<false>> g_addin_class(g_module);
ClassObject<CAddin<true>> g_second_class(g_module);

// Row 0 registers the first class, and every other row registers the second. Each class gets a
// versioned ProgId ending in ".1" and a version-independent one.
Script ClassRowScript(size_t row) {
  if (row == 0) {
    return ClassScript({GuidToString(kAddinClsid), "Office Addin Class", std::string(kAddinProgId) + ".1",
                        kAddinProgId, "Apartment", "%APPID%", ""});
  }
  return ClassScript({GuidToString(kSecondAddinClsid), "Office Addin Two Class",
                      std::string(kSecondAddinProgId) + ".1", kSecondAddinProgId, "Apartment", "%APPID%", ""});
}

// Maps each CLSID to the class object of its template instance.
const ServerClass kClassTable[] = {
    {kAddinClsid, [] { return static_cast<IClassFactory*>(&g_addin_class); }},
    {kSecondAddinClsid, [] { return static_cast<IClassFactory*>(&g_second_class); }},
};

// Ties the module, the class table and the registration rows to the add-in's AppID.
const ServerDefinition kServer = {&g_module, kClassTable, ClassRowScript, kAddinAppId, nullptr, nullptr, nullptr};

}  // namespace
}  // namespace office_hosts_test

PLATFORM_COMPONENT_SERVER(Office_test_addin, office_hosts_test::kServer)

// The events so far, for the tests (found by name in the loaded library).
extern "C" PLATFORM_EXPORT const char* QobTestAddinEvents() { return office_hosts_test::EventLog().c_str(); }

// Forgets the events so far: the library can stay loaded from one test to
// the next in one process, and each test reads only its own.
extern "C" PLATFORM_EXPORT void QobTestAddinClearEvents() { office_hosts_test::EventLog().clear(); }
