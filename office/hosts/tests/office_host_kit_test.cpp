// The host kit: add-in loading and shutdown, command bars and their clicks,
// ribbon callbacks by name, language settings, and failures by member name.
#include <algorithm>

#include "../src/kit/ribbon_xml.h"
#include "host_test_support.h"
#include "platform/component/error_info.h"

namespace office_hosts_test {
namespace {

using platform::component::Bstr;
using platform::component::ComPtr;
using platform::component::E_FAIL;
using platform::component::TakeErrorDescription;

// Counts the add-in's logged events that start with `prefix`; rfind(prefix, 0) == 0 is the
// starts-with test. For example, "Click" matches both "Click TrdMark" and "Click TrdAbout".
size_t CountEvents(const std::string& prefix) {
  const auto events = HostTest::Events();
  return static_cast<size_t>(std::count_if(events.begin(), events.end(),
                                           [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
}

class OfficeHostKitTest : public HostTest {
 protected:
  // Registers the test add-in's classes before each test so that a host can create the prog ids
  // the tests register as add-ins.
  void SetUp() override { RegisterAddinClasses(); }
};

// Follows one add-in from Start to Quit: its load, its command bars while connected, the exact
// event sequence, and what is left once it has gone.
TEST_F(OfficeHostKitTest, UserAddinIsCreatedConnectedAndShutDownInOrder) {
  RegisterAddin(sys::Hive::kCurrentUser, kAddinProgId, 3);
  auto host = OpenExcel("a\tb\n");
  host->Start();
  EXPECT_TRUE(host->problems().empty()) << host->problems().front();
  EXPECT_EQ(host->LoadedAddins(), std::vector<std::string>{kAddinProgId});

  // While connected: its popup on the menu bar and its toolbar.
  auto bars = host->CommandBars();
  int32_t count = 0;
  ASSERT_EQ(bars->get_Count(&count), S_OK);
  // Two bars while the add-in is connected against one after Quit, so the add-in's toolbar is the
  // bar that gets removed.
  EXPECT_EQ(count, 2);

  host->Quit();
  // Compared as a whole vector, so any extra, missing or reordered event fails. Connection and UI
  // setup come before the update and startup-complete notices, and the shutdown pair comes from
  // Quit.
  const std::vector<std::string> expected = {
      "OnConnection 1 QobTest.OfficeAddin",
      "language 1033",
      "GetCustomUI Microsoft.Excel.Workbook",
      "RibbonLoaded",
      "GetButtonIcon 3",
      "OnAddInsUpdate QobTest.OfficeAddin",
      "OnStartupComplete QobTest.OfficeAddin",
      "OnBeginShutdown QobTest.OfficeAddin",
      "OnDisconnection 0 QobTest.OfficeAddin",
  };
  EXPECT_EQ(Events(), expected);
  EXPECT_TRUE(host->LoadedAddins().empty());

  // The temporary toolbar and popup went with the host's session.
  ASSERT_EQ(bars->get_Count(&count), S_OK);
  EXPECT_EQ(count, 1);
  ComPtr<ICommandBar> menu_bar;
  ComPtr<ICommandBarControls> menus;
  ASSERT_EQ(bars->get_ActiveMenuBar(menu_bar.Put()), S_OK);
  ASSERT_EQ(menu_bar->get_Controls(menus.Put()), S_OK);
  ASSERT_EQ(menus->get_Count(&count), S_OK);
  // The menu bar is back to 9 controls once the add-in's popup is gone.
  EXPECT_EQ(count, 9);
  // Press returns how many controls carry the tag. Zero shows that none of the add-in's controls
  // survive Quit.
  EXPECT_EQ(host->Press("TrdMark"), 0u);
}

// One registry layout for an add-in and the number of connections it should produce.
struct LoadCase {
  const char* name;
  int user;     // LoadBehavior under HKEY_CURRENT_USER, -1 for no key
  int machine;  // under HKEY_LOCAL_MACHINE
  // Each expected count is checked three times: OnConnection events, the loaded list's size, and
  // OnDisconnection events after Quit.
  size_t connections;
};

class AddinLoadTest : public OfficeHostKitTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AddinLoadTest, LoadBehaviorAndRootDecide) {
  const LoadCase& c = GetParam();
  // A value of -1 writes no key for that root; any other value is written as that root's
  // LoadBehavior.
  if (c.user >= 0) RegisterAddin(sys::Hive::kCurrentUser, kAddinProgId, static_cast<uint32_t>(c.user));
  if (c.machine >= 0) RegisterAddin(sys::Hive::kLocalMachine, kAddinProgId, static_cast<uint32_t>(c.machine));
  auto host = OpenExcel("x\n");
  host->Start();
  EXPECT_EQ(CountEvents("OnConnection"), c.connections);
  EXPECT_EQ(host->LoadedAddins().size(), c.connections);
  host->Quit();
  EXPECT_EQ(CountEvents("OnDisconnection"), c.connections);
}

// BothRootsLoadOnce (3, 3) gives 1 connection, not 2, so one prog id under both roots loads once.
// UserEntryWins (2, 3) gives 0 and UserEntryWinsTheOtherWay (3, 0) gives 1, so the user root's
// value decides whenever it exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddinLoadTest,
    ::testing::Values(LoadCase{"UserLoadAtStart", 3, -1, 1}, LoadCase{"UserNotAtStart", 2, -1, 0},
                      LoadCase{"MachineLoadAtStart", -1, 3, 1}, LoadCase{"BothRootsLoadOnce", 3, 3, 1},
                      LoadCase{"UserEntryWins", 2, 3, 0}, LoadCase{"UserEntryWinsTheOtherWay", 3, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A prog id with no registered class cannot be created. It is reported as the only problem, and
// the second add-in still loads.
TEST_F(OfficeHostKitTest, AnAddinThatCannotBeMadeIsSkippedAndTheOthersLoad) {
  RegisterAddin(sys::Hive::kCurrentUser, "QobTest.NotRegistered", 3);
  RegisterAddin(sys::Hive::kCurrentUser, kSecondAddinProgId, 3);
  auto host = OpenExcel("x\n");
  host->Start();
  EXPECT_EQ(host->LoadedAddins(), std::vector<std::string>{kSecondAddinProgId});
  ASSERT_EQ(host->problems().size(), 1u);
  EXPECT_NE(host->problems()[0].find("QobTest.NotRegistered: not created"), std::string::npos);
}

TEST_F(OfficeHostKitTest, ACorruptUserHiveIsSaidAndTheMachinesAddinsLoad) {
  RegisterAddin(sys::Hive::kLocalMachine, kAddinProgId, 3);
  // Garbage is written where the user hive file lives, under the "registry" folder that HostTest
  // points QOB_REGISTRY_ROOT at.
  ASSERT_TRUE(sys::WriteFileAtomic(Folder() + "/registry/HKEY_CURRENT_USER.hive", "not a hive"));
  auto host = OpenExcel("x\n");
  host->Start();
  EXPECT_EQ(host->LoadedAddins(), std::vector<std::string>{kAddinProgId});
  ASSERT_EQ(host->problems().size(), 1u);
  // A prefix test, so the reason that follows the colon may vary.
  EXPECT_EQ(host->problems()[0].rfind("add-ins of HKEY_CURRENT_USER not read: ", 0), 0u) << host->problems()[0];
}

TEST_F(OfficeHostKitTest, ClickReachesEveryAdvisedControlOfItsTag) {
  RegisterAddin(sys::Hive::kCurrentUser, kAddinProgId, 3);
  auto host = OpenExcel("first\tsecond\n");
  host->Start();
  // Message box answers are handed out in order: Yes to the first box shown and No to the second.
  ui_.message_box.answers = {platform::ui::kIdYes, platform::ui::kIdNo};

  // The menu's and the toolbar's copy share the tag; only the menu's is
  // advised, and pressing either copy's tag reaches it once.
  EXPECT_EQ(host->Press("TrdMark"), 2u);
  EXPECT_EQ(CountEvents("Click TrdMark"), 1u);
  // After the Yes answer, the add-in writes its result into cell (1, 1) of the book.
  EXPECT_EQ(host->book().sheet.Get(1, 1).text, "clicked TrdMark");
  EXPECT_EQ(host->Press("TrdAbout"), 1u);
  // The second answer, No, produces "declined" in the same cell.
  EXPECT_EQ(host->book().sheet.Get(1, 1).text, "declined TrdAbout");
  EXPECT_EQ(host->Press("NoSuchTag"), 0u);
  // Two Click events in all, one for each existing tag; "NoSuchTag" reaches nothing and shows no
  // box.
  EXPECT_EQ(CountEvents("Click"), 2u);
  EXPECT_EQ(ui_.message_box.calls.size(), 2u);
}

TEST_F(OfficeHostKitTest, RibbonCallbacksAreCalledByName) {
  RegisterAddin(sys::Hive::kCurrentUser, kAddinProgId, 3);
  auto host = OpenExcel("x\n");
  host->Start();
  ui_.message_box.answers = {platform::ui::kIdYes};
  std::string error;
  // Calls a ribbon callback by its name in the markup. "RibbonMark" is logged with the control id
  // and does the same work as the menu click.
  EXPECT_TRUE(host->CallRibbon("RibbonMark", &error)) << error;
  EXPECT_EQ(CountEvents("RibbonMark btnMark"), 1u);
  EXPECT_EQ(host->book().sheet.Get(1, 1).text, "clicked TrdMark");

  EXPECT_FALSE(host->CallRibbon("RibbonMissing", &error));
  // A name the markup uses but the add-in does not answer fails with the dispatch code and
  // "unknown name".
  EXPECT_NE(error.find("RibbonMissing: 0x80020006 unknown name"), std::string::npos) << error;
  EXPECT_FALSE(host->CallRibbon("NamedNowhere", &error));
  // A name used by no ribbon control fails before any call is made, with a different message.
  EXPECT_NE(error.find("no ribbon control names"), std::string::npos) << error;
}

// Each host lives only inside its own block. The events of both are read once the second block has
// ended.
TEST_F(OfficeHostKitTest, LanguageSettingsFollowTheHostsMaking) {
  RegisterAddin(sys::Hive::kCurrentUser, kAddinProgId, 3);
  {
    // In a spreadsheet fixture, a "#language" header line sets the language id the add-in reads.
    // "none" makes that read fail, and the add-in logs the failure's description.
    auto host = OpenExcel("#language\t2058\nx\n");
    host->Start();
  }
  {
    auto host = OpenExcel("#language\tnone\nx\n");
    host->Start();
  }
  const auto events = Events();
  EXPECT_NE(std::find(events.begin(), events.end(), "language 2058"), events.end());
  EXPECT_NE(std::find(events.begin(), events.end(), "language failed The application has no language settings."),
            events.end());
}

TEST_F(OfficeHostKitTest, NamedFailureGivesItsResultAndDescription) {
  auto host = OpenExcel("x\n");
  auto bars = host->CommandBars();
  // Arms a failure on the member "CommandBars.Count" with E_FAIL and a description for its second
  // call. The first and third calls succeed, and CountCalls counts all three, including the failed
  // one.
  host->runtime().InjectFailure("CommandBars.Count", E_FAIL, "the second count fails", 2);
  int32_t count = 0;
  EXPECT_EQ(bars->get_Count(&count), S_OK);
  EXPECT_EQ(bars->get_Count(&count), E_FAIL);
  // The description set with the injected failure is what the caller receives as error info.
  EXPECT_EQ(TakeErrorDescription(), "the second count fails");
  EXPECT_EQ(bars->get_Count(&count), S_OK);
  EXPECT_EQ(host->runtime().CountCalls("CommandBars.Count"), 3u);

  // Through an add-in: its toolbar cannot be added, and it is told why.
  RegisterAddinClasses();
  RegisterAddin(sys::Hive::kCurrentUser, kAddinProgId, 3);
  // The add-in's own toolbar add fails with kHostError, and the add-in logs the failure's
  // description once.
  host->runtime().InjectFailure("CommandBars.Add", kHostError, "no room for another bar");
  host->Start();
  EXPECT_EQ(CountEvents("bars failed no room for another bar"), 1u);
}

TEST_F(OfficeHostKitTest, CancelledCallAnswersSuccessAndDoesNothing) {
  auto host = OpenExcel("x\n");
  auto bars = host->CommandBars();
  // Cancels the second call to "CommandBars.Add".
  host->runtime().InjectCancel("CommandBars.Add", 2);
  ComPtr<ICommandBar> bar;
  ASSERT_EQ(bars->Add(Bstr::FromAnsi("First").Get(), kBarPositionTop, platform::component::VARIANT_TRUE, bar.Put()),
            S_OK);
  int32_t before = 0, after = 0;
  ASSERT_EQ(bars->get_Count(&before), S_OK);
  // The second add is the cancelled one: success, no bar, nothing handed out.
  ComPtr<ICommandBar> none;
  EXPECT_EQ(bars->Add(Bstr::FromAnsi("Second").Get(), kBarPositionTop, platform::component::VARIANT_TRUE,
                      none.Put()), S_OK);
  // The cancelled add reports success but leaves the out pointer null and the bar count unchanged.
  EXPECT_EQ(none.Get(), nullptr);
  ASSERT_EQ(bars->get_Count(&after), S_OK);
  EXPECT_EQ(after, before);
  // The cancelled call still counts as a call.
  EXPECT_EQ(host->runtime().CountCalls("CommandBars.Add"), 2u);
}

TEST_F(OfficeHostKitTest, ControlsKeepTheirPropertiesUntilDeleted) {
  auto host = OpenExcel("x\n");
  auto bars = host->CommandBars();
  ComPtr<ICommandBar> bar;
  ComPtr<ICommandBarControls> controls;
  ComPtr<ICommandBarControl> button;
  ASSERT_EQ(bars->Add(Bstr::FromAnsi("Velmora").Get(), kBarPositionTop, platform::component::VARIANT_TRUE,
                      bar.Put()), S_OK);
  // A second bar with the same name is refused with kHostError.
  EXPECT_EQ(bars->Add(Bstr::FromAnsi("Velmora").Get(), 1, 0, ComPtr<ICommandBar>().Put()), kHostError);
  ASSERT_EQ(bar->get_Controls(controls.Put()), S_OK);
  // The second argument of controls->Add is what get_Parameter reads back below.
  ASSERT_EQ(controls->Add(kControlButton, Bstr::FromAnsi("TrdAbout").Get(), 0, button.Put()), S_OK);
  ASSERT_EQ(button->put_Caption(Bstr::FromAnsi("&About").Get()), S_OK);
  ASSERT_EQ(button->put_Style(kButtonStyleIcon), S_OK);
  platform::component::BSTR text = nullptr;
  ASSERT_EQ(button->get_Parameter(&text), S_OK);
  // Bstr::Attach takes ownership of each returned string, so `text` can be reused for the next
  // get.
  EXPECT_EQ(Bstr::Attach(text).ToAnsi(), "TrdAbout");
  ASSERT_EQ(button->get_Caption(&text), S_OK);
  EXPECT_EQ(Bstr::Attach(text).ToAnsi(), "&About");

  // A face is a PNG picture or nothing.
  EXPECT_EQ(button->SetFace("GIF89a", 6), platform::component::E_INVALIDARG);
  EXPECT_EQ(button->SetFace("\x89PNG\r\n\x1a\nrest", 12), S_OK);
  const char* face = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(button->GetFace(&face, &size), S_OK);
  // GetFace hands back the stored bytes unchanged, with their size.
  EXPECT_EQ(std::string(face, size), std::string("\x89PNG\r\n\x1a\nrest", 12));

  // The bar found by name; deleted, it and its controls answer no more.
  ComPtr<ICommandBar> found;
  ASSERT_EQ(bars->ItemByName(Bstr::FromAnsi("Velmora").Get(), found.Put()), S_OK);
  // Lookup by name is case-sensitive: the lowercased name gives kBadIndex.
  EXPECT_EQ(bars->ItemByName(Bstr::FromAnsi("velmora").Get(), found.Put()), kBadIndex);
  ASSERT_EQ(bar->Delete(), S_OK);
  // Once its bar is deleted, a control answers kHostError and sets an error description.
  EXPECT_EQ(button->put_Caption(Bstr::FromAnsi("x").Get()), kHostError);
  EXPECT_EQ(TakeErrorDescription(), "The control has been deleted.");
  EXPECT_EQ(bar->get_Name(&text), kHostError);
  int32_t count = 0;
  ASSERT_EQ(bars->get_Count(&count), S_OK);
  // Only one bar is left after the delete.
  EXPECT_EQ(count, 1);
}

TEST(RibbonXmlTest, NamesAreReadAndHostileXmlIsRefused) {
  RibbonMarkup markup;
  std::string error;
  ASSERT_TRUE(
      ReadRibbonXml("<customUI onLoad=\"Loaded\" loadImage=\"Img\"><ribbon><tabs><tab id=\"t\">"
                    "<button id=\"b\" tag=\"T\" image=\"7\" onAction=\"Act\" getLabel=\"Lbl\"/>"
                    "</tab></tabs></ribbon></customUI>",
                    markup, &error))
      << error;
  EXPECT_EQ(markup.on_load, "Loaded");
  EXPECT_EQ(markup.load_image, "Img");
  // The tab with an id counts as a control too, which makes the button the second entry.
  ASSERT_EQ(markup.controls.size(), 2u);
  EXPECT_EQ(markup.controls[1].tag, "T");
  EXPECT_EQ(markup.controls[1].image, "7");
  // Callbacks are kept in attribute order as pairs of attribute name and callback name. id, tag
  // and image are not among them.
  const std::vector<std::pair<std::string, std::string>> callbacks = {{"onAction", "Act"}, {"getLabel", "Lbl"}};
  EXPECT_EQ(markup.controls[1].callbacks, callbacks);

  // Markup with any DOCTYPE is refused, whether it declares an internal entity or points to an
  // external one. So are a root other than customUI, an unclosed element and empty input.
  const struct {
    const char* xml;
    const char* error;
  } refused[] = {
      {"<!DOCTYPE customUI [<!ENTITY x \"boom\">]><customUI onLoad=\"&x;\"/>", "DOCTYPE"},
      {"<!DOCTYPE customUI SYSTEM \"http://example.org/x.dtd\"><customUI/>", "DOCTYPE"},
      {"<ribbon/>", "root is not customUI"},
      {"<customUI><button id=\"b\"></customUI>", "does not parse"},
      {"", "does not parse"},
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(ReadRibbonXml(c.xml, markup, &error)) << c.xml;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.xml << " -> " << error;
  }
  // One byte over kMaxRibbonXmlBytes is refused; only the refusal is checked here, not its
  // message.
  EXPECT_FALSE(ReadRibbonXml(std::string(kMaxRibbonXmlBytes + 1, ' '), markup, &error));
}

}  // namespace
}  // namespace office_hosts_test
