/*
 * Tests for connecting the add-in's designers to in-memory office hosts. Each test installs a
 * product, builds a host from a fixture text, then creates a designer through its class object and
 * connects it. It then checks what the engine was asked, which menu and toolbar controls were
 * built and bound, and which commands pressed tags route into State(). Tests that create designers
 * by hand end them with OnBeginShutdown or Reset before the next case reuses the shared engine and
 * State().
 */
#include <string>

#include "addin_fakes.h"
#include "office_hosts/variant.h"
#include "platform/component/bstr.h"
#include "platform/component/picture.h"
#include "vlmtrd_addin/command_bars.h"
#include "vlmtrd_addin/connection.h"

namespace vlmtrd::test {
namespace {

using namespace office_hosts;
using office_hosts::memory::OfficeHost;

// Helpers shared by the tests: designer creation and connection, pressing tags, and calling ribbon
// callbacks by name.
class AddInConnectionTest : public AddInTest {
 protected:
  // A designer of the table, as its class object makes it.
  static ComPtr<IDTExtensibility2> NewDesigner(int16_t host_number) {
    ComPtr<IDTExtensibility2> designer;
    // Designer class objects are indexed from zero while host numbers start at one, hence the
    // minus one; on failure the test goes on with an empty pointer.
    EXPECT_EQ(DesignerClassObject(host_number - 1)()->CreateInstance(nullptr, IDTExtensibility2::kIid,
                                                                   designer.PutVoid()),
              pc::S_OK);
    return designer;
  }
  static HRESULT ConnectDesigner(IDTExtensibility2& designer, OfficeHost& host) {
    // The fake add-in instance is passed as the connecting add-in, with a startup connect mode;
    // the HRESULT is returned unchanged so tests can check failures.
    FakeAddInInstance addin("VlmTrdCOMAddIn.designer");
    return designer.OnConnection(host.Application(), kConnectStartup, &addin);
  }
  // Presses every tag in turn; the commands routed.
  std::vector<std::string> PressAll(OfficeHost& host, std::initializer_list<const char*> tags) {
    // Clearing first makes the returned list hold only what these presses routed; a tag whose
    // controls are unbound adds nothing.
    State().routed.clear();
    for (const char* tag : tags) host.Press(tag);
    return State().routed;
  }
  static HRESULT Callback(IUnknown* designer, const std::string& name, const std::string& argument,
                          Variant& result) {
    ComPtr<IRibbonCallbacks> callbacks;
    EXPECT_EQ(designer->QueryInterface(IRibbonCallbacks::kIid, callbacks.PutVoid()), pc::S_OK);
    // The argument always goes as a text variant, so numeric names like "2.5" reach the designer
    // as strings it must parse itself.
    const Variant arg = Variant::Text(argument);
    return callbacks->InvokeCallback(pc::Bstr::FromAnsi(name).Get(), nullptr, &arg, &result);
  }
  static std::string PictureBytes(const Variant& picture) {
    ComPtr<IPicture> png;
    // "no picture" cannot equal any icon's bytes, so a missing or non-picture result fails the
    // comparison rather than crashing.
    if (picture.object() == nullptr ||
        pc::Failed(picture.object()->QueryInterface(IPicture::kIid, png.PutVoid()))) {
      return "no picture";
    }
    const char* bytes = nullptr;
    uint32_t size = 0;
    png->GetPng(&bytes, &size);
    return std::string(bytes, size);
  }
};

TEST_F(AddInConnectionTest, ConnectAddInRunsItsStepsInOrder) {
  InstallProduct();
  auto host = Host("excel", "#language\t2058\na\n");
  ASSERT_TRUE(Connect(*host, kHostExcel));
  // The engine calls must appear in exactly this order: creation, then Init with the product's
  // registry key, then one setting written and three read.
  EXPECT_EQ(engine.calls, (std::vector<std::string>{
                              "create",
                              "Init(0x80000002,Software\\Velmora LLC\\Velmora Office 4.5,0)",
                              "SetParamStr(8192,Traductor de Office Velmora)",
                              "GetParamStr(0xF0000004)",
                              "GetParamStr(0xF0000002)",
                              "GetParamStr(0xF0000001)",
                          }));
  // The fixture's language line leads to the Spanish interface, and the menu caption and bar name
  // follow it.
  EXPECT_EQ(State().IfazLng, kLangSpanish);
  EXPECT_EQ(CountOf(MenuCaptions(*host), "Traductor"), 1u);
  EXPECT_EQ(CountOf(BarNames(*host), "Velmora"), 1u);
  // Connecting again releases the engine it held before creating one.
  ASSERT_TRUE(Connect(*host, kHostExcel));
  // A single reference after a second connect shows the first engine was released rather than
  // leaked.
  EXPECT_EQ(engine.references, 1u);
}

TEST_F(AddInConnectionTest, AccessGetsTheMenuOnly) {
  InstallProduct();
  auto host = Host("access");
  ASSERT_TRUE(Connect(*host, kHostAccess));
  EXPECT_TRUE(State().MenuBuilt);
  EXPECT_FALSE(State().ToolBarBuilt);
  EXPECT_EQ(CountOf(BarNames(*host), "Velmora"), 0u);
  // Access gets a menu but never a toolbar, so no bar named after the product appears.
  EXPECT_EQ(State().MenuCommandCount, 8);
}

// Each case leaves the connection succeeding yet binding no control; only the edition case keeps
// its engine afterwards.
TEST_F(AddInConnectionTest, AnInertConnectionBindsNothing) {
  struct Case {
    const char* name;
    const char* product;
    const char* hosts;
    const char* fixture;
    bool engine_kept;
  } cases[] = {
      {"edition None", "Another Suite", "YYYYYYYYY", "a\n", true},
      {"host not enabled", "Velmora Office 4.5", "YNNNNNNNN", "a\n", false},
      {"nothing wanted", "Velmora Office 4.5", "YYYYYYYYY", "a\n", false},
  };
  for (const Case& c : cases) {
    ResetState();
    // ResetState clears the factory too, so each case reinstalls one handing out the shared fake
    // engine.
    State().create_engine = [this](ComPtr<lingoport::IVlmApplication>& out) {
      out = ComPtr<lingoport::IVlmApplication>(&engine);
      return pc::S_OK;
    };
    engine.registry.clear();
    // An empty menu setting is how the "nothing wanted" case asks for neither menu nor toolbar.
    InstallProduct(c.product, std::string(c.name) == "nothing wanted" ? "" : "YES", "", c.hosts);
    auto host = Host("excel", c.fixture);
    auto designer = NewDesigner(kHostExcel);
    EXPECT_EQ(ConnectDesigner(*designer.Get(), *host), pc::S_OK) << c.name;
    EXPECT_EQ(static_cast<bool>(State().EngineApp), c.engine_kept) << c.name;
    EXPECT_EQ(host->runtime().CountCalls("CommandBarControl.Advise"), 0u) << c.name;
    EXPECT_EQ(CountOf(MenuCaptions(*host), "Translator"), 0u) << c.name;
    // Press returns how many controls carried the tag; zero means none was built.
    EXPECT_EQ(host->Press("Options"), 0u) << c.name;
    designer.Reset();
  }
}

// Each case presses more tags than it expects routed: tags missing from the routed list name
// controls this product and host leave unbound.
TEST_F(AddInConnectionTest, DesignersBindTheirMembersToTheBuiltControls) {
  struct Case {
    const char* what;
    const char* product;
    const char* menu;
    const char* toolbar;
    const char* kind;
    int16_t designer;
    std::initializer_list<const char*> tags;
    std::vector<std::string> routed;
  } cases[] = {
      {"Word, QuintorPro, toolbar only", "QuintorPro", "", "YES", "excel", kHostWord,
       {"Mark", "UnMark", "Translate", "Options", "Glossmith", "ProgAbout", "WEBSite"},
       {"1 menuBtnMark", "1 menuBtnUnMark", "1 menuBtnTranslate", "1 menuBtnOptions", "1 menuBtnGlossmith",
        "1 menuBtnAbout"}},
      {"Outlook, toolbar only", "Velmora Office", "", "YES", "outlook", kHostOutlook,
       {"TranslateEMail", "TranslateText", "Options", "Glossmith", "WEBVerbforges", "WEBDict", "WEBSite",
        "ProgAbout"},
       {"5 menuBtnTranslate", "5 menuBtnTrdText", "5 menuBtnOptions", "5 menuBtnGlossmith", "5 menuBtnWEBVerbs",
        "5 menuBtnWEBDict", "5 menuBtnWEBSite", "5 menuBtnAbout"}},
      {"Excel, Lumbra", "Lumbra", "YES", "YES", "excel", kHostExcel,
       {"Mark", "Options", "WEBVerbforges", "WEBDict", "WEBSite"},
       {"2 menuBtnWEBVerbs", "2 menuBtnWEBDict", "2 menuBtnWEBSite"}},
      {"FrontPage", "Velmora", "YES", "", "frontpage", kHostFrontPage, {"TranslateWeb", "TranslateText"},
       {"6 menuBtnNetglot", "6 menuBtnTrdText"}},
      {"Access, QuintorPro", "QuintorPro", "YES", "YES", "access", kHostAccess,
       {"TranslateText", "TranslateTable", "ProgAbout"},
       {"4 menuBtnTrdText", "4 menuBtnTrdTable", "4 menuBtnAbout"}},
  };
  for (const Case& c : cases) {
    engine.registry.clear();
    InstallProduct(c.product, c.menu, c.toolbar);
    auto host = Host(c.kind);
    auto designer = NewDesigner(c.designer);
    ASSERT_EQ(ConnectDesigner(*designer.Get(), *host), pc::S_OK) << c.what;
    // Routed entries carry a leading number that differs per designer, so a command routed by the
    // wrong designer fails the comparison.
    EXPECT_EQ(PressAll(*host, c.tags), c.routed) << c.what;
    // Shutdown releases this designer's controls and engine before the next case installs another
    // product.
    designer->OnBeginShutdown();
  }
}

TEST_F(AddInConnectionTest, WithMenuAndToolbarOnlyTheMenuIsBound) {
  InstallProduct();
  auto host = Host("excel", "a\n");
  auto designer = NewDesigner(kHostExcel);
  ASSERT_EQ(ConnectDesigner(*designer.Get(), *host), pc::S_OK);
  ASSERT_TRUE(State().MenuBuilt && State().ToolBarBuilt);
  // With both menu and toolbar built, nine controls are advised, all of them menu copies.
  EXPECT_EQ(host->runtime().CountCalls("CommandBarControl.Advise"), 9u);
  // Pressing the tag presses both copies; the one binding on the menu's
  // copy brings the command once.
  EXPECT_EQ(host->Press("Options"), 2u);
  EXPECT_EQ(State().routed, (std::vector<std::string>{"2 menuBtnOptions"}));

  // Shutdown takes down the menu and the bar and drops the engine.
  designer->OnBeginShutdown();
  EXPECT_EQ(CountOf(MenuCaptions(*host), "Translator"), 0u);
  EXPECT_EQ(CountOf(BarNames(*host), "Velmora"), 0u);
  EXPECT_FALSE(State().EngineApp);
}

// A failing engine step surfaces as the connection's own HRESULT instead of being swallowed.
TEST_F(AddInConnectionTest, AnEngineThatFailsItsInitialisationFailsTheConnection) {
  struct FailingInit : FakeEngine {
    HRESULT Init(int32_t, BSTR, int32_t, int32_t*) override { return pc::E_FAIL; }
  } failing;
  failing.Product("Software\\Velmora LLC\\Velmora Office 4.5", "Velmora");
  // The fake lives on the stack; the factory wraps it in place of the shared engine.
  State().create_engine = [&failing](ComPtr<lingoport::IVlmApplication>& out) {
    out = ComPtr<lingoport::IVlmApplication>(&failing);
    return pc::S_OK;
  };
  auto host = Host("excel", "a\n");
  auto designer = NewDesigner(kHostExcel);
  EXPECT_EQ(ConnectDesigner(*designer.Get(), *host), pc::E_FAIL);
  // Dropping the held engine makes the next connect create a fresh one from the new factory.
  State().EngineApp.Reset();

  // Nor does a settings read that fails stay inside the set-up.
  struct FailingSettings : FakeEngine {
    HRESULT GetParamStr(int32_t, BSTR*) override { return pc::E_ACCESSDENIED; }
  } unreadable;
  unreadable.Product("Software\\Velmora LLC\\Velmora Office 4.5", "Velmora");
  State().create_engine = [&unreadable](ComPtr<lingoport::IVlmApplication>& out) {
    out = ComPtr<lingoport::IVlmApplication>(&unreadable);
    return pc::S_OK;
  };
  // A failed settings read stops set-up before any control is advised.
  EXPECT_EQ(ConnectDesigner(*designer.Get(), *host), pc::E_ACCESSDENIED);
  EXPECT_EQ(host->runtime().CountCalls("CommandBarControl.Advise"), 0u);
  State().EngineApp.Reset();
  // A designer refuses a host of another kind.
  auto access = Host("access");
  // An Excel designer given an Access host refuses it with E_NOINTERFACE.
  EXPECT_EQ(ConnectDesigner(*designer.Get(), *access), pc::E_NOINTERFACE);
}

// Before connecting the ribbon XML is empty; after connecting it comes from the engine, and after
// shutdown it is empty again.
TEST_F(AddInConnectionTest, RibbonAnswersXmlPicturesAndCommands) {
  InstallProduct();
  engine.ribbon = "<customUI/>";
  auto host = Host("excel", "a\n");
  auto designer = NewDesigner(kHostExcel);
  ComPtr<IRibbonExtensibility> ribbon;
  ASSERT_EQ(designer->QueryInterface(IRibbonExtensibility::kIid, ribbon.PutVoid()), pc::S_OK);
  BSTR xml = nullptr;
  ASSERT_EQ(ribbon->GetCustomUI(pc::Bstr::FromAnsi("Microsoft.Excel.Workbook").Get(), &xml), pc::S_OK);
  EXPECT_EQ(pc::BstrToAnsi(xml), "") << "no engine yet";
  pc::BstrFree(xml);

  ASSERT_EQ(ConnectDesigner(*designer.Get(), *host), pc::S_OK);
  ASSERT_EQ(ribbon->GetCustomUI(pc::Bstr::FromAnsi("Microsoft.Excel.Workbook").Get(), &xml), pc::S_OK);
  EXPECT_EQ(pc::BstrToAnsi(xml), "<customUI/>");
  pc::BstrFree(xml);
  // The ribbon request passes an argument of 2 to the engine for this Excel designer.
  EXPECT_EQ(engine.calls.back(), "GetOfficeRibbon(2)");

  // Icon names are parsed as numbers: 7 and 14 are used as given, while 0, 15, -3, 70000 and
  // "seven" all fall back to icon 1, and fractions round half to even, so 2.5 gives 2 and 3.5
  // gives 4.
  struct Image {
    const char* name;
    int picture;
  } images[] = {{"7", 7}, {"0", 1}, {"15", 1}, {"14", 14}, {"2.4", 2}, {"2.5", 2}, {"3.5", 4},
                {"-3", 1}, {"70000", 1}, {"seven", 1}};
  for (const Image& image : images) {
    Variant result;
    ASSERT_EQ(Callback(designer.Get(), "GetButtonIcon", image.name, result), pc::S_OK) << image.name;
    EXPECT_EQ(PictureBytes(result), BigIcon(image.picture)) << image.name;
    ComPtr<pc::IPngPicture> png;
    EXPECT_EQ(result.object()->QueryInterface(pc::IPngPicture::kIid, png.PutVoid()), pc::S_OK);
  }
  // Icons 7 and 1 must differ, or the fallback cases would pass whatever was returned.
  EXPECT_NE(BigIcon(7), BigIcon(1));
  Variant ignored;
  // Callbacks a designer does not own answer kUnknownName; the old icon callback belongs to the
  // Word designer.
  EXPECT_EQ(Callback(designer.Get(), "GetButtonIconOLD", "7", ignored), kUnknownName) << "Word's only";
  EXPECT_EQ(Callback(NewDesigner(kHostWord).Get(), "GetButtonIconOLD", "7", ignored), pc::S_OK);
  EXPECT_EQ(PictureBytes(ignored), BigIcon(7));

  State().routed.clear();
  EXPECT_EQ(Callback(designer.Get(), "RibbonAbout", "", ignored), pc::S_OK);
  EXPECT_EQ(Callback(designer.Get(), "RibbonTables", "", ignored), kUnknownName) << "Access's only";
  EXPECT_EQ(Callback(NewDesigner(kHostAccess).Get(), "RibbonTables", "", ignored), pc::S_OK);
  // Two entries: RibbonAbout from the Excel designer and RibbonTables from the Access one; the
  // refused call routes nothing.
  EXPECT_EQ(State().routed.size(), 2u);
  EXPECT_EQ(State().routed[0], "2 RibbonAbout");

  designer->OnBeginShutdown();
  ASSERT_EQ(ribbon->GetCustomUI(pc::Bstr::FromAnsi("Microsoft.Excel.Workbook").Get(), &xml), pc::S_OK);
  EXPECT_EQ(pc::BstrToAnsi(xml), "") << "released at shutdown";
  pc::BstrFree(xml);
}

}  // namespace
}  // namespace vlmtrd::test
