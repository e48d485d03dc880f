// The routing of every button and ribbon command of the nine designers: a
// spy in place of the routines, the forms of the designers that keep them,
// and InfoPath's commands against the real routines.
#include <array>
#include <string>
#include <vector>

#include "office_hosts/addin.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/command_bars.h"
#include "vlmtrd_addin/command_routing.h"
#include "web_fakes.h"

namespace vlmtrd::test {
namespace {

using namespace office_hosts;

// A form that writes what is done with it into a shared log.
class SpyForm final : public AddInForm {
 public:
  // Logs its creation, so the log shows each form's lifetime from 'made' to 'released'.
  SpyForm(std::string name, std::vector<std::string>& log, IUnknown*& host)
      : name_(std::move(name)), log_(log), host_(host) {
    log_.push_back(name_ + " made");
  }
  // The destructor's entry closes the lifetime in the log.
  ~SpyForm() override { log_.push_back(name_ + " released"); }
  void SetActiveOfficeApp(IUnknown* host) override { host_ = host; }
  // Showing and unloading only log, so no form is displayed.
  void ShowModal() override { log_.push_back(name_ + " shown"); }
  void Unload() override { log_.push_back(name_ + " unloaded"); }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  // A reference to the fixture's form_host, written by SetActiveOfficeApp; a SpyForm must not
  // outlive the fixture that made it.
  IUnknown*& host_;
};

struct HostKindCase {
  const char* kind;
  int16_t number;
};
// Listed in host-number order: each number minus one indexes the reaches arrays below.
constexpr HostKindCase kHosts[] = {{"word", kHostWord},         {"excel", kHostExcel},
                                   {"powerpoint", kHostPowerPoint}, {"access", kHostAccess},
                                   {"outlook", kHostOutlook},   {"frontpage", kHostFrontPage},
                                   {"publisher", kHostPublisher}, {"visio", kHostVisio},
                                   {"infopath", kHostInfoPath}};

// What each command reaches, host by host (Word, Excel, PowerPoint, Access,
// Outlook, FrontPage, Publisher, Visio, InfoPath); "" for nothing. A
// button is listed only in the hosts that bind it.
struct Expectation {
  const char* member;
  // One entry per host, in kHosts order.
  std::array<const char*, 9> reaches;
};
// Marks a host that binds no button for the member, so AllRouteCases makes no case for it; an
// empty string instead means the command exists there but reaches nothing.
constexpr const char* kNoButton = "-";
const Expectation kExpected[] = {
    {"menuBtnMark", {"WordMark", "ExcelMark", "PPointMark", kNoButton, kNoButton, kNoButton, "PublisherMark",
                     "VisioMark", ""}},
    {"RibbonMark", {"WordMark", "ExcelMark", "PPointMark", "", "", "", "PublisherMark", "VisioMark", ""}},
    {"menuBtnUnMark", {"WordUnMark", "ExcelUnMark", "PPointUnMark", kNoButton, kNoButton, kNoButton,
                       "PublisherUnMark", "VisioUnMark", ""}},
    {"RibbonUnMark", {"WordUnMark", "ExcelUnMark", "PPointUnMark", "", "", "", "PublisherUnMark", "VisioUnMark", ""}},
    {"menuBtnTranslate", {"TranslateWordDocument", "TranslateExcelWorkbook", "TranslatePowerPointPresentation",
                          kNoButton, "TranslateOutlookMail", kNoButton, "TranslatePublisherDocument",
                          "TranslateVisioDocument", ""}},
    {"menuBtnNetglot", {kNoButton, kNoButton, kNoButton, kNoButton, kNoButton, "TranslateFrontPagePage", kNoButton,
                        kNoButton, kNoButton}},
    {"RibbonTranslate", {"TranslateWordDocument", "TranslateExcelWorkbook", "TranslatePowerPointPresentation",
                         "Translate_Text shown", "TranslateOutlookMail", "TranslateFrontPagePage",
                         "TranslatePublisherDocument", "TranslateVisioDocument", ""}},
    {"menuBtnTrdText", {kNoButton, kNoButton, kNoButton, "Translate_Text shown", "Translate_Text shown",
                        "Translate_Text shown", kNoButton, kNoButton, kNoButton}},
    {"FormTranslateText", {kNoButton, kNoButton, kNoButton, "Translate_Text shown", kNoButton, kNoButton, kNoButton,
                           kNoButton, kNoButton}},
    {"menuBtnTrdTable", {kNoButton, kNoButton, kNoButton, "Translate_Table shown", kNoButton, kNoButton, kNoButton,
                         kNoButton, kNoButton}},
    {"RibbonTables", {kNoButton, kNoButton, kNoButton, "Translate_Table shown", kNoButton, kNoButton, kNoButton,
                      kNoButton, kNoButton}},
    {"RibbonHumanTrd", {"SendHumanTranslation", "", "", "", "", "", "", "", ""}},
};

// The commands that reach one routine in every host (all bind their
// buttons).
const std::pair<const char*, const char*> kCommon[] = {
    {"menuBtnOptions", "TrdOptions"},           {"RibbonOptions", "TrdOptions"},
    {"menuBtnGlossmith", "EditDictionaryCommand"}, {"RibbonDictEdit", "EditDictionaryCommand"},
    {"menuBtnWEBVerbs", "OpenConjugationSite"}, {"RibbonWebConj", "OpenConjugationSite"},
    {"menuBtnWEBDict", "OpenDictionarySite"},   {"RibbonWebDict", "OpenDictionarySite"},
    {"menuBtnWEBSite", "OpenCompanySite"},      {"RibbonWebSite", "OpenCompanySite"},
    {"menuBtnAbout", "ShowAbout"},              {"RibbonAbout", "ShowAbout"},
};

struct RouteCase {
  HostKindCase host;
  std::string member;
  std::string reaches;
};

// Builds one case per member a host binds, plus the twelve common commands for every host: Word
// gets 7 from kExpected and 12 from kCommon, 19 cases.
std::vector<RouteCase> AllRouteCases() {
  std::vector<RouteCase> out;
  for (const HostKindCase& host : kHosts) {
    for (const Expectation& e : kExpected) {
      const std::string reaches = e.reaches[static_cast<size_t>(host.number - 1)];
      if (reaches != kNoButton) out.push_back({host, e.member, reaches});
    }
    for (const auto& [member, reaches] : kCommon) out.push_back({host, member, reaches});
  }
  return out;
}

// A host of each kind with the designer connected to it (Velmora, every
// host enabled, the menu built), the routines replaced by a spy and the
// forms by spy forms.
class CommandRoutingTest : public AddInTest, public ::testing::WithParamInterface<RouteCase> {
 protected:
  CommandRoutingTest() {
    // Every form is a SpyForm named by its kind, sharing the fixture's log and form_host.
    State().make_form = [this](FormKind kind) -> std::unique_ptr<AddInForm> {
      return std::make_unique<SpyForm>(kind == FormKind::kTranslateText ? "Translate_Text" : "Translate_Table", log,
                                       form_host);
    };
    // Form routines go to the library, which shows the designer's spy form; any other routine is
    // only logged by name with the host it was given.
    State().run_routine = [this](Routine routine, IUnknown* host, DesignerForms* forms) {
      if (routine == Routine::kTextForm || routine == Routine::kTableForm) {
        RunLibraryRoutine(routine, host, forms);
      } else {
        log.push_back(std::string(RoutineName(routine)));
        routine_host = host;
      }
    };
  }

  ComPtr<IDTExtensibility2> NewDesigner(int16_t host_number) {
    ComPtr<IDTExtensibility2> designer;
    // Designer class objects are indexed by host number minus one.
    EXPECT_EQ(DesignerClassObject(static_cast<size_t>(host_number - 1))()->CreateInstance(
                  nullptr, IDTExtensibility2::kIid, designer.PutVoid()),
              pc::S_OK);
    return designer;
  }
  static HRESULT Connect(IDTExtensibility2& designer, OfficeHost& host) {
    // A fake add-in instance stands for the one a host passes at a startup connection.
    FakeAddInInstance addin("VlmTrdCOMAddIn.designer");
    return designer.OnConnection(host.Application(), kConnectStartup, &addin);
  }
  // Presses the menu control bound to `member`; false when none is.
  static bool PressButton(OfficeHost& host, int16_t host_number, std::string_view member) {
    // BoundMembers lists the members in control order, so the member at index i is menu control i
    // + 1.
    const std::vector<std::string_view> members = BoundMembers(host_number);
    const auto it = std::find(members.begin(), members.end(), member);
    if (it == members.end()) return false;
    ComPtr<ICommandBarControl> control = GetMenuControl(host.Application(), static_cast<int>(it - members.begin()) + 1);
    if (!control) return false;
    pc::BSTR tag = nullptr;
    control->get_Tag(&tag);
    const std::string text = pc::BstrToAnsi(tag);
    pc::BstrFree(tag);
    // The control's tag is what the host presses; a press that reaches no control counts 0.
    return host.Press(text) > 0;
  }
  static HRESULT Callback(IDTExtensibility2& designer, const std::string& name, Variant& result) {
    ComPtr<IRibbonCallbacks> callbacks;
    EXPECT_EQ(designer.QueryInterface(IRibbonCallbacks::kIid, callbacks.PutVoid()), pc::S_OK);
    // The callback gets an empty-text control and writes its answer into result.
    const Variant control = Variant::Text("");
    return callbacks->InvokeCallback(pc::Bstr::FromAnsi(name).Get(), nullptr, &control, &result);
  }
  // Objects are compared by their IUnknown pointers, since other interfaces of one object may
  // differ; null never matches.
  static bool SameObject(IUnknown* a, IUnknown* b) {
    ComPtr<IUnknown> ia, ib;
    if (a == nullptr || b == nullptr) return false;
    a->QueryInterface(IUnknown::kIid, ia.PutVoid());
    b->QueryInterface(IUnknown::kIid, ib.PutVoid());
    return ia && ia.Get() == ib.Get();
  }

  std::vector<std::string> log;  // routines run and what was done with forms
  IUnknown* routine_host = nullptr;
  IUnknown* form_host = nullptr;
};

TEST_P(CommandRoutingTest, EveryCommandReachesItsRoutineWithTheHost) {
  const RouteCase& c = GetParam();
  // Only the menu is wanted, so buttons are pressed on the menu.
  InstallProduct("Velmora Office 4.5", "YES", "");
  auto host = Host(c.host.kind);
  ComPtr<IDTExtensibility2> designer = NewDesigner(c.host.number);
  ASSERT_EQ(Connect(*designer.Get(), *host), pc::S_OK);
  // The connection's own activity is cleared so the log holds only the command's effect.
  log.clear();
  if (c.member.rfind("menuBtn", 0) == 0) {
    ASSERT_TRUE(PressButton(*host, c.host.number, c.member)) << "no control bound to " << c.member;
  } else {
    Variant result = Variant::Text("untouched");
    ASSERT_EQ(Callback(*designer.Get(), c.member, result), pc::S_OK);
    if (c.member == "FormTranslateText") {
      EXPECT_EQ(result.type(), kVtNumber);
      // FormTranslateText answers with the number 0 in place of the preset text.
      EXPECT_EQ(result.number(), 0.0);
    }
  }
  if (c.reaches.empty()) {
    EXPECT_TRUE(log.empty()) << log.front();
  } else {
    EXPECT_EQ(log, std::vector<std::string>{c.reaches});
    // Forms get the host through SetActiveOfficeApp and routines as their argument; either must be
    // the host's application object.
    EXPECT_TRUE(SameObject(c.reaches.find("shown") != std::string::npos ? form_host : routine_host,
                           host->Application()));
  }
  // Every command is recorded as host number and member, even one that reaches nothing.
  EXPECT_EQ(State().routed, (std::vector<std::string>{std::to_string(c.host.number) + " " + c.member}));
  EXPECT_TRUE(box.calls.empty());
  designer->OnBeginShutdown();
}

INSTANTIATE_TEST_SUITE_P(HostsAndCommands, CommandRoutingTest, ::testing::ValuesIn(AllRouteCases()),
                         [](const ::testing::TestParamInfo<RouteCase>& info) {
                           // Test names join host kind and member, unique because each host lists
                           // a member once.
                           return std::string(info.param.host.kind) + "_" + info.param.member;
                         });

class DesignerFormsTest : public CommandRoutingTest {};

// Access makes both forms when its designer is created, Outlook and FrontPage only the text form,
// the others none.
TEST_F(DesignerFormsTest, FormsLiveAsLongAsTheDesignerObject) {
  const struct {
    int16_t host;
    std::vector<std::string> made;
  } cases[] = {
      {kHostAccess, {"Translate_Text made", "Translate_Table made"}},
      {kHostOutlook, {"Translate_Text made"}},
      {kHostFrontPage, {"Translate_Text made"}},
      {kHostWord, {}},
      {kHostExcel, {}},
      {kHostPowerPoint, {}},
      {kHostPublisher, {}},
      {kHostVisio, {}},
      {kHostInfoPath, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    log.clear();
    ComPtr<IDTExtensibility2> designer = NewDesigner(c.host);
    EXPECT_EQ(log, c.made);
    log.clear();
    // Dropping the last reference destroys the designer, which unloads and then releases each form
    // in the order they were made.
    designer.Reset();
    std::vector<std::string> released;
    for (const std::string& made : c.made) {
      const std::string name = made.substr(0, made.find(' '));
      released.push_back(name + " unloaded");
      released.push_back(name + " released");
    }
    EXPECT_EQ(log, released);
  }
}

TEST_F(DesignerFormsTest, WithoutAFactoryTheDesignersKeepTheLibraryForms) {
  // Without a factory the designers build the library's own forms.
  State().make_form = nullptr;
  DesignerForms access = MakeDesignerForms(kHostAccess);
  EXPECT_TRUE(access.text);
  EXPECT_TRUE(access.table);
  DesignerForms outlook = MakeDesignerForms(kHostOutlook);
  EXPECT_TRUE(outlook.text);
  EXPECT_FALSE(outlook.table);
  EXPECT_FALSE(MakeDesignerForms(kHostWord).text);
  // Without a display a form shows nothing; without forms a command does nothing.
  RunLibraryRoutine(Routine::kTextForm, nullptr, &access);
  RunLibraryRoutine(Routine::kTableForm, nullptr, nullptr);
  ReleaseDesignerForms(access);
  ReleaseDesignerForms(outlook);
  EXPECT_FALSE(access.text);
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(DesignerFormsTest, AnErrorLeftByARoutineShowsTheBoxNamingTheCommand) {
  // The routine throws an automation error; RouteCommand catches it and shows one box naming the
  // member as the procedure, with the error's description.
  State().run_routine = [](Routine, IUnknown*, DesignerForms*) { throw AutomationError({5, "broken"}); };
  State().HostNumber = kHostWord;
  RouteCommand(nullptr, "menuBtnTranslate");
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_NE(box.calls[0].text.find("Procedure:menuBtnTranslate\r\nbroken"), std::string::npos);
  // Host 0, an unknown member and an empty member all map to no routine.
  EXPECT_EQ(RoutineOf(0, "menuBtnAbout"), Routine::kNothing);
  EXPECT_EQ(RoutineOf(kHostWord, "menuBtnUnknown"), Routine::kNothing);
  EXPECT_EQ(RoutineOf(kHostWord, ""), Routine::kNothing);
}

// InfoPath's designer against the library's own routines.
class InfoPathCommandsTest : public WebTest {};

TEST_F(InfoPathCommandsTest, OptionsDictionaryWebAndAboutWorkMarkingAndTranslatingDoNothing) {
  InstallProduct("Velmora Office 4.5", "YES", "");
  web.Product("Software\\Velmora LLC\\Velmora Office 4.5", "Velmora Office 4.5");
  web.Settings("YYYYYYYYY", "YES", "");
  // The engine is dropped and create_engine hands over the web fake, so the connection gets its
  // engine through the hook.
  State().EngineApp.Reset();
  State().create_engine = [this](ComPtr<lingoport::IVlmApplication>& out) {
    out = ComPtr<lingoport::IVlmApplication>(&web);
    return pc::S_OK;
  };
  auto host = Host("infopath");
  ComPtr<IDTExtensibility2> designer;
  ASSERT_EQ(DesignerClassObject(kHostInfoPath - 1)()->CreateInstance(nullptr, IDTExtensibility2::kIid,
                                                                     designer.PutVoid()),
            pc::S_OK);
  FakeAddInInstance addin("VlmTrdCOMAddIn.dsrTrdInfoPath");
  ASSERT_EQ(designer->OnConnection(host->Application(), kConnectStartup, &addin), pc::S_OK);
  ComPtr<IRibbonCallbacks> callbacks;
  ASSERT_EQ(designer->QueryInterface(IRibbonCallbacks::kIid, callbacks.PutVoid()), pc::S_OK);
  // Clears both fakes' records before each callback so each check sees one command only; the
  // control argument is null here.
  const auto call = [&](const char* name) {
    web.calls.clear();
    launcher.launched.clear();
    Variant result;
    EXPECT_EQ(callbacks->InvokeCallback(pc::Bstr::FromAnsi(name).Get(), nullptr, nullptr, &result), pc::S_OK);
  };
  // On InfoPath these commands reach nothing: no engine call and no launch.
  for (const char* nothing : {"RibbonMark", "RibbonUnMark", "RibbonTranslate", "RibbonHumanTrd"}) {
    call(nothing);
    EXPECT_TRUE(web.calls.empty()) << nothing;
    EXPECT_TRUE(launcher.launched.empty()) << nothing;
  }
  call("RibbonOptions");
  EXPECT_EQ(CountOf(web.calls, "ShowDlgOptions(1)"), 1u);
  call("RibbonDictEdit");
  EXPECT_EQ(CountOf(web.calls, "ShowDlgEditDictionary(,-1)"), 1u);
  call("RibbonWebSite");
  // The browser is launched with the configured company address.
  EXPECT_EQ(launcher.launched, (std::vector<std::vector<std::string>>{{"/usr/bin/browser", "http://company.example/"}}));
  call("RibbonWebDict");  // no selection: the base address alone
  EXPECT_EQ(launcher.launched, (std::vector<std::vector<std::string>>{{"/usr/bin/browser", "http://dict.example/look"}}));
  call("RibbonAbout");
  EXPECT_EQ(CountOf(web.calls, "ShowDlgAbout()"), 1u);
  EXPECT_TRUE(box.calls.empty());
  designer->OnBeginShutdown();
}

}  // namespace
}  // namespace vlmtrd::test
