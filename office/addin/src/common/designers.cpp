// The nine designers: one class over the host kind. Each keeps its host
// member, binds its command members to the built controls, answers the
// ribbon's callbacks and sends every command to the routing entry.
#include <algorithm>

#include "office_hosts/access.h"
#include "office_hosts/excel.h"
#include "office_hosts/frontpage.h"
#include "office_hosts/outlook.h"
#include "office_hosts/powerpoint.h"
#include "office_hosts/publisher.h"
#include "office_hosts/visio.h"
#include "platform/component/bstr.h"
#include "platform/component/conventions.h"
#include "vlmtrd_addin/command_bars.h"
#include "vlmtrd_addin/command_routing.h"
#include "vlmtrd_addin/connection.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;

namespace {

// The nine designer kinds, each with its class name, host number, host member, class identifier,
// host registry key and description. A row's index is also its class-object index in
// DesignerClassObject and its row in the class table.
constexpr std::array<DesignerKind, 9> kDesigners = {{
    {"dsrTrdWord", kHostWord, "currWordApp", CLSID_dsrTrdWord, "Software\\Microsoft\\Office\\Word",
     "Language Translation from Microsoft Office Word"},
    {"dsrTrdExcel", kHostExcel, "currExcelApp", CLSID_dsrTrdExcel,
     "Software\\Microsoft\\Office\\Excel", "Language Translation from Microsoft Office Excel"},
    {"dsrTrdPpt", kHostPowerPoint, "currPowerPointApp", CLSID_dsrTrdPpt,
     "Software\\Microsoft\\Office\\PowerPoint",
     "Language Translation from Microsoft Office PowerPoint"},
    {"dsrTrdAccess", kHostAccess, "currAccessApp", CLSID_dsrTrdAccess,
     "Software\\Microsoft\\Office\\Access", "Language Translation from Microsoft Office Access"},
    {"dsrTrdOutlook", kHostOutlook, "currOutlookApp", CLSID_dsrTrdOutlook,
     "Software\\Microsoft\\Office\\Outlook", "Language Translation from Microsoft Office Outlook"},
    {"dsrTrdFrontPage", kHostFrontPage, "currFrontPageApp", CLSID_dsrTrdFrontPage,
     "Software\\Microsoft\\Office\\FrontPage",
     "Language Translation from Microsoft Office FrontPage"},
    {"dsrTrdPublisher", kHostPublisher, "currPublisherApp", CLSID_dsrTrdPublisher,
     "Software\\Microsoft\\Office\\Publisher",
     "Language Translation from Microsoft Office Publisher"},
    // Visio's key has no Office level, and InfoPath's description names no host.
    {"dsrTrdVisio", kHostVisio, "currVisioApp", CLSID_dsrTrdVisio, "Software\\Microsoft\\Visio",
     "Language Translation from Microsoft Office Visio"},
    {"dsrTrdInfoPath", kHostInfoPath, "currInfoPathApp", CLSID_dsrTrdInfoPath,
     "Software\\Microsoft\\Office\\InfoPath",
     "Language Translation from Microsoft Office 2000 & XP"},
}};

using Members = std::vector<std::string_view>;

// The interface the host member is typed to; Word's and InfoPath's hosts
// are held by what every host answers.
const IID& HostInterface(int16_t host_number) {
  // Hosts with no case here, Word and InfoPath among them, are checked only for the interface that
  // every host answers.
  switch (host_number) {
    case kHostExcel:
      return IExcelApplication::kIid;
    case kHostPowerPoint:
      return IPowerPointApplication::kIid;
    case kHostAccess:
      return IAccessApplication::kIid;
    case kHostOutlook:
      return IOutlookApplication::kIid;
    case kHostFrontPage:
      return IFrontPageApplication::kIid;
    case kHostPublisher:
      return IPublisherApplication::kIid;
    case kHostVisio:
      return IVisioApplication::kIid;
    default:
      return IOfficeApplication::kIid;
  }
}

bool IsRibbonCommand(int16_t host_number, std::string_view name) {
  static constexpr std::string_view kCommands[] = {
      "RibbonMark",    "RibbonUnMark",  "RibbonTranslate", "RibbonOptions",  "RibbonDictEdit",
      "RibbonWebConj", "RibbonWebDict", "RibbonWebSite",   "RibbonHumanTrd", "RibbonAbout"};
  // "RibbonTables" counts as a command only under Access; on other hosts InvokeCallback goes on
  // and ends with kUnknownName.
  if (name == "RibbonTables") return host_number == kHostAccess;
  return std::find(std::begin(kCommands), std::end(kCommands), name) != std::end(kCommands);
}

bool SameObject(IUnknown* a, IUnknown* b) {
  ComPtr<IUnknown> ia, ib;
  // Compares COM identity through IUnknown; a null argument or a failed query gives false.
  if (a == nullptr || b == nullptr) return false;
  a->QueryInterface(IUnknown::kIid, ia.PutVoid());
  b->QueryInterface(IUnknown::kIid, ib.PutVoid());
  return ia && ia.Get() == ib.Get();
}

class Designer : public pc::Object<IDTExtensibility2, IRibbonExtensibility, IRibbonCallbacks,
                                   ICommandBarButtonEvents> {
 public:
  // The designer object's start and end: the forms of its text and table
  // commands live exactly as long as it does.
  Designer(pc::ServerModule& module, const DesignerKind& kind)
      : Object(module), kind_(kind), forms_(MakeDesignerForms(kind.host_number)) {}

 protected:
  // The sinks are dropped before the forms are released, so no click can route to released forms.
  ~Designer() override {
    Unbind();
    ReleaseDesignerForms(forms_);
  }

 public:
  HRESULT OnConnection(IUnknown* application, int32_t, IAddInInstance* addin) override {
    // Bindings and host from an earlier connection are dropped first, so reconnecting leaves no
    // stale sinks.
    Unbind();
    host_.Reset();
    if (application == nullptr) return pc::E_POINTER;
    ComPtr<IUnknown> typed;
    // This only checks that the host answers its kind's interface; `typed` is dropped, and the
    // host is kept as the plain IUnknown.
    HRESULT hr = application->QueryInterface(HostInterface(kind_.host_number), typed.PutVoid());
    if (pc::Failed(hr)) return hr;
    host_ = ComPtr<IUnknown>(application);
    // ConnectAddIn writes its failure into hr; a refusal such as a "None" edition or a disabled
    // host returns S_OK with nothing bound.
    if (!ConnectAddIn(host_.Get(), kind_.host_number, addin, hr)) return hr;
    Bind();
    return pc::S_OK;
  }
  // Nothing is done here; the bars, sinks and engine are released in OnBeginShutdown.
  HRESULT OnDisconnection(int32_t) override { return pc::S_OK; }
  HRESULT OnAddInsUpdate() override { return pc::S_OK; }
  HRESULT OnStartupComplete() override { return pc::S_OK; }
  HRESULT OnBeginShutdown() override {
    // The controls go with the bars; their sinks are dropped first, so no
    // control keeps this designer alive.
    Unbind();
    DisconnectAddIn(host_.Get());
    return pc::S_OK;
  }

  HRESULT GetCustomUI(BSTR, BSTR* xml) override {
    // The XML comes from the engine, and it is empty when no engine is held.
    return pc::OutText(GetRibbonXml(kind_.host_number), xml);
  }

  HRESULT InvokeCallback(BSTR name, IUnknown* object, const Variant* argument,
                         Variant* result) override {
    const std::string callback = pc::BstrToAnsi(name);
    if (callback == "RibbonLoaded") {
      ribbon_.Reset();
      // An object that does not answer IRibbonUI leaves ribbon_ empty.
      if (object != nullptr) object->QueryInterface(IRibbonUI::kIid, ribbon_.PutVoid());
      return pc::S_OK;
    }
    // "GetButtonIconOLD" is answered only under Word; on other hosts it falls through to
    // kUnknownName.
    if (callback == "GetButtonIcon" ||
        (callback == "GetButtonIconOLD" && kind_.host_number == kHostWord)) {
      if (result == nullptr) return pc::E_POINTER;
      ComPtr<IUnknown> picture;
      const HRESULT hr =
          GetRibbonIcon(IconNumber(argument ? argument->text() : std::string()), picture.Put());
      if (pc::Failed(hr)) return hr;
      *result = Variant::Object(picture.Get());
      return pc::S_OK;
    }
    if (IsRibbonCommand(kind_.host_number, callback)) {
      // The callback name itself is the command that gets routed.
      Route(callback);
      return pc::S_OK;
    }
    // Access's macros open the text form through this; it answers 0.
    if (callback == "FormTranslateText" && kind_.host_number == kHostAccess) {
      Route(callback);
      // The result is optional here; when it is null, only the routing happens.
      if (result != nullptr) *result = Variant::Number(0);
      return pc::S_OK;
    }
    // Every other name is answered kUnknownName.
    return kUnknownName;
  }

  // Finds the clicked control among the bound ones by COM identity; a control that is not bound is
  // ignored and still gives S_OK.
  HRESULT Click(ICommandBarControl* control, VARIANT_BOOL*) override {
    for (const Bound& b : bound_) {
      if (SameObject(b.control.Get(), control)) {
        Route(b.member);
        return pc::S_OK;
      }
    }
    return pc::S_OK;
  }

 private:
  void Route(std::string_view command) {
    // Passes this designer's own forms, so its text and table forms are the ones the commands use.
    RouteCommand(host_.Get(), command, kind_.host_number, &forms_);
  }

  // One bound control: the member name routed on a click, the control kept alive, and the cookie
  // that Unadvise needs.
  struct Bound {
    std::string member;
    ComPtr<ICommandBarControl> control;
    uint32_t cookie = 0;
  };

  // Controls 1, 2, ... of the menu when it was built, else of the toolbar.
  void Bind() {
    const SharedState& s = State();
    if (!s.MenuBuilt && !s.ToolBarBuilt) return;
    const Members members = BoundMembers(kind_.host_number);
    // Member i is bound to control i + 1; for QuintorPro under Access, control 2 routes
    // "menuBtnTrdTable".
    for (size_t i = 0; i < members.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      ComPtr<ICommandBarControl> control =
          s.MenuBuilt ? GetMenuControl(host_.Get(), n) : GetToolBarControl(host_.Get(), n);
      if (!control) continue;
      Bound b{std::string(members[i]), control, 0};
      // A missing control or a failed Advise is skipped, so bound_ holds only sinks that were set
      // up and Unbind undoes only those.
      if (pc::Succeeded(control->Advise(this, &b.cookie))) bound_.push_back(std::move(b));
    }
  }
  void Unbind() {
    // Unadvise results are ignored; the list is cleared either way.
    for (Bound& b : bound_) b.control->Unadvise(b.cookie);
    bound_.clear();
  }

  // Refers to a row of kDesigners, a namespace constant that outlives every designer.
  const DesignerKind& kind_;
  ComPtr<IUnknown> host_;
  ComPtr<IRibbonUI> ribbon_;  // kept; nothing reads it
  std::vector<Bound> bound_;
  // Owned by this designer: made in the constructor, released in the destructor.
  DesignerForms forms_;
};

// Designer `kIndex` of the table, as its class object makes it.
template <size_t kIndex>
class DesignerOf final : public Designer {
 public:
  // kIndex picks the table row this class serves.
  explicit DesignerOf(pc::ServerModule& module) : Designer(module, kDesigners[kIndex]) {}
};

template <size_t kIndex>
pc::IClassFactory* ClassObjectOf() {
  // One static class object per index, made on first request and kept for the process.
  static pc::ClassObject<DesignerOf<kIndex>> object(AddInModule());
  return &object;
}

template <size_t... kIndex>
constexpr std::array<ClassObjectFn, 9> ClassObjects(std::index_sequence<kIndex...>) {
  return {&ClassObjectOf<kIndex>...};
}

}  // namespace

ClassObjectFn DesignerClassObject(size_t index) {
  static constexpr std::array<ClassObjectFn, 9> kClassObjects =
      ClassObjects(std::make_index_sequence<9>());
  // Any index from 9 up gives nullptr.
  return index < kClassObjects.size() ? kClassObjects[index] : nullptr;
}

const std::array<DesignerKind, 9>& Designers() { return kDesigners; }

std::string ProgIdOf(const DesignerKind& kind) {
  // The ProgID is the prefix followed by the class name.
  return std::string(kProgIdPrefix) + kind.class_name;
}

std::string AddInKeyOf(const DesignerKind& kind) {
  // For the Excel row this is "Software\\Microsoft\\Office\\Excel\\Addins\\" followed by the
  // prefix and "dsrTrdExcel".
  return std::string(kind.host_key) + "\\Addins\\" + ProgIdOf(kind);
}

// The list order is the control order that Bind follows, so member i must match control i + 1.
Members BoundMembers(int16_t host_number) {
  const bool access = host_number == kHostAccess;
  const bool mail_or_page = host_number == kHostOutlook || host_number == kHostFrontPage;
  // FrontPage's first control routes "menuBtnNetglot"; Outlook's routes "menuBtnTranslate".
  const std::string_view first =
      host_number == kHostFrontPage ? "menuBtnNetglot" : "menuBtnTranslate";
  if (IsProductEdition("Velmora")) {
    if (access) {
      return {"menuBtnTrdText",  "menuBtnTrdTable", "menuBtnOptions", "menuBtnGlossmith",
              "menuBtnWEBVerbs", "menuBtnWEBDict",  "menuBtnWEBSite", "menuBtnAbout"};
    }
    if (mail_or_page) {
      return {first,
              "menuBtnTrdText",
              "menuBtnOptions",
              "menuBtnGlossmith",
              "menuBtnWEBVerbs",
              "menuBtnWEBDict",
              "menuBtnWEBSite",
              "menuBtnAbout"};
    }
    return {"menuBtnMark",    "menuBtnUnMark",    "menuBtnTranslate",
            "menuBtnOptions", "menuBtnGlossmith", "menuBtnWEBVerbs",
            "menuBtnWEBDict", "menuBtnWEBSite",   "menuBtnAbout"};
  }
  // Lumbra binds the three web members on every host, Access included.
  if (IsProductEdition("Lumbra")) return {"menuBtnWEBVerbs", "menuBtnWEBDict", "menuBtnWEBSite"};
  if (IsProductEdition("QuintorPro")) {
    if (access)
      return {"menuBtnTrdText", "menuBtnTrdTable", "menuBtnOptions", "menuBtnGlossmith",
              "menuBtnAbout"};
    if (mail_or_page)
      return {first, "menuBtnTrdText", "menuBtnOptions", "menuBtnGlossmith", "menuBtnAbout"};
    return {"menuBtnMark",    "menuBtnUnMark",    "menuBtnTranslate",
            "menuBtnOptions", "menuBtnGlossmith", "menuBtnAbout"};
  }
  // An edition matching none of the names binds nothing.
  return {};
}

}  // namespace vlmtrd
