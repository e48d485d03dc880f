// The translate commands' bridge to the engine and the options command,
// against the recording engine and the in-memory spreadsheet host.
#include <string>
#include <vector>

#include "addin_fakes.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/hookline.h"
#include "vlmtrd_addin/trd_options.h"

namespace vlmtrd::test {
namespace {

// The fixture's engine is created as a connection creates it, and the add-in title is set before
// the call log is emptied, so each test sees only the calls its own steps make.
class EngineBridgeTest : public AddInTest {
 protected:
  // The engine made as a connection makes it, with the English texts.
  void UseEngine() {
    CreateEngine();
    State().AddInTitle = "Office Translator";
    engine.calls.clear();
  }
};

TEST_F(EngineBridgeTest, TheLocaleIdFollowsTheTargetLanguage) {
  UseEngine();
  // Each pair is a target as the engine reports it and the locale id expected: 0, 2, 3 and 4 map
  // to 1034, 1040, 1031 and 1036, those four ids map to themselves, and every other value in the
  // table, including 1, 5, 65535 and -1, falls back to 1033.
  const struct {
    int32_t target;
    int32_t lcid;
  } cases[] = {{0, 1034}, {1034, 1034}, {1, 1033}, {5, 1033}, {65535, 1033}, {2, 1040}, {1040, 1040},
               {3, 1031}, {1031, 1031}, {4, 1036}, {1036, 1036}, {-1, 1033}};
  for (const auto& c : cases) {
    engine.target_language = c.target;
    EXPECT_EQ(GetLanguageLcid(), c.lcid) << c.target;
  }
  // The target is read through GetParamLong with parameter 130, so the last recorded call is the
  // final lookup's read.
  EXPECT_EQ(engine.calls.back(), "GetParamLong(130)");
}

TEST_F(EngineBridgeTest, StartTranslationTellsAnOpenedDirectionAndAlwaysStopsTheServersProgress) {
  UseEngine();
  // The handle InitTranslation hands back, and whether StartTranslation reports the direction
  // opened: 0, -1 and -2 count as not opened, while -3 and a positive handle count as opened.
  const struct {
    intptr_t handle;
    bool opened;
  } cases[] = {{-3, true}, {0, false}, {-1, false}, {-2, false}, {0x5000, true}};
  for (const auto& c : cases) {
    engine.calls.clear();
    engine.init_handle = c.handle;
    engine.target_language = 3;
    // TargetLcid is cleared on every pass, so the check below shows that each call sets it again.
    State().TargetLcid = 0;
    EXPECT_EQ(StartTranslation(0x30001), c.opened) << c.handle;
    // The call order is the same for every handle. The direction is opened with 0x30001, recorded
    // in decimal as 196609, the server's own progress is switched off, and the target is read.
    // Target 3 gives 1031 by the table above.
    EXPECT_EQ(engine.calls, (std::vector<std::string>{"InitTranslation(196609)", "SetTrdAutoProgress(0)",
                                                      "GetParamLong(130)"}))
        << c.handle;
    // The direction is kept even when it did not open.
    EXPECT_EQ(State().CurrentDirection, 0x30001);
    EXPECT_EQ(State().TargetLcid, 1031);
  }
}

TEST_F(EngineBridgeTest, ShowProgressClosesTheWindowStillOpenFirst) {
  UseEngine();
  // The four calls that open a progress window: the status is reset to -1, the parent is brought
  // forward, the caption and title come from the add-in title and the given text, and then the
  // dialog is shown.
  const std::vector<std::string> show = {"SetProgressStatus(-1)", "SetParentForeground()",
                                         "SetCaptionAndTitle(Office Translator,Translating...)",
                                         "ShowDlgProgress()"};
  ShowProgress("Translating...");
  EXPECT_EQ(engine.calls, show);
  engine.calls.clear();
  // A second show while the first window is still open ends that window and restores its parent
  // before the four opening calls are repeated.
  ShowProgress("Translating...");
  std::vector<std::string> again = {"EndDlgProgress()", "RestoreParent()"};
  again.insert(again.end(), show.begin(), show.end());
  EXPECT_EQ(engine.calls, again);
  // Once ended, the next window opens without closing anything.
  EndProgress();
  engine.calls.clear();
  ShowProgress("Translating...");
  EXPECT_EQ(engine.calls, show);
}

TEST_F(EngineBridgeTest, AUnitIsTranslatedInTheStartedDirectionWithProgress) {
  UseEngine();
  // 0x10000 is 65536. SetTrdLanguage with that value appears in the log only after the clear
  // below, so it is sent when the text is translated, not when the translation starts.
  StartTranslation(0x10000);
  ShowProgress("Translating...");
  SetProgressRange(2);
  engine.calls.clear();
  SetTextToTranslate("Hello");
  // The recording engine wraps what it translates in angle brackets.
  EXPECT_EQ(TranslateStoredText(), "<Hello>");
  SetProgressPos(1);
  EXPECT_FALSE(IsProgressCancelled());
  // The cancel flag is asked afresh on each call, so only the second IsCancelled sees it set. Both
  // asks are logged.
  engine.cancelled = 1;
  EXPECT_TRUE(IsProgressCancelled());
  EndProgress();
  EXPECT_EQ(engine.calls, (std::vector<std::string>{"SetTrdLanguage(65536)", "TranslateText(Hello)",
                                                    "SetProgressPos(1)", "IsCancelled()", "IsCancelled()",
                                                    "EndDlgProgress()", "RestoreParent()"}));
  // The current language answers the started direction, and 1 << 16 is the 0x10000 passed above.
  EXPECT_EQ(GetCurrentLanguage(), 1 << 16);
}

TEST_F(EngineBridgeTest, AKeptTextTheServerDidNotTranslateIsTheCallingCommandsError) {
  UseEngine();
  StartTranslation(0x10000);
  // 0: the direction did not open or the text could not be parsed; -1: the
  // user closed the server's direction choice.
  for (int32_t code : {0, -1}) {
    // Either code makes a non-empty text throw AutomationError rather than come back untranslated.
    engine.translate_code = code;
    SetTextToTranslate("Hello");
    EXPECT_THROW(TranslateStoredText(), AutomationError) << code;
    // An empty text has nothing to lose.
    SetTextToTranslate("");
    EXPECT_EQ(TranslateStoredText(), "") << code;
  }
}

TEST_F(EngineBridgeTest, WithoutAnEngineTheAnsweringWrappersAnswerTheirNeutralValues) {
  // Engine creation is made to fail, so every wrapper below runs without an engine object.
  engine_available = false;
  CreateEngine();
  EXPECT_FALSE(IsProgressCancelled());
  SetTextToTranslate("Hello");
  EXPECT_EQ(TranslateStoredText(), "");
  EXPECT_EQ(GetCurrentLanguage(), -1);
  // The others are the calling command's error: there is no object.
  try {
    // Unlike the wrappers above, StartTranslation has no neutral answer and throws with
    // kNoObjectError.
    StartTranslation(1);
    ADD_FAILURE() << "no error";
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.error().number, kNoObjectError);
  }
}

TEST_F(EngineBridgeTest, AFailingProgressCallIsTheCallingCommandsError) {
  UseEngine();
  for (const char* method : {"ShowDlgProgress", "SetProgressRange", "SetProgressPos", "RestoreParent"}) {
    // Assigning the set replaces the previous one, so exactly one method fails per pass. The whole
    // sequence must throw at that method with "<method> failed" as its description, whichever step
    // it is.
    engine.failing = {method};
    try {
      ShowProgress("Translating...");
      SetProgressRange(3);
      SetProgressPos(1);
      EndProgress();
      ADD_FAILURE() << method << ": no error";
    } catch (const AutomationError& e) {
      EXPECT_EQ(e.error().description, std::string(method) + " failed");
    }
  }
  // A command that leaves it uncaught shows the error box, and the host's
  // call returns normally.
  engine.failing = {"ShowDlgProgress"};
  // The route makes RouteCommand run ShowProgress, so the failure escapes a command instead of the
  // test.
  State().route = [](IUnknown*, std::string_view) { ShowProgress("Translating..."); };
  RouteCommand(nullptr, "menuBtnTranslate");
  // RouteCommand catches the error and shows one box. Its text names the command id as the
  // procedure, then CR LF, then the description.
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_NE(box.calls[0].text.find("Procedure:menuBtnTranslate\r\nShowDlgProgress failed"), std::string::npos)
      << box.calls[0].text;
}

// The options command: settings before, the dialog, settings after.
class TrdOptionsTest : public EngineBridgeTest {
 protected:
  struct Bars {
    bool menu, toolbar;
  };
  // A bar counts as shown when its word occurs exactly once: the translator word among the menu
  // captions, and the product word among the bar names.
  Bars Shown(office_hosts::memory::OfficeHost& host) {
    return {CountOf(MenuCaptions(host), State().TranslatorWord) == 1,
            CountOf(BarNames(host), State().ProductWord) == 1};
  }
};

TEST_F(TrdOptionsTest, BarsTheNewSettingsDropGoAtOnceAndNewOnesWaitForTheNextConnection) {
  const struct {
    const char* what;
    const char *menu_before, *toolbar_before;
    const char *hosts_after, *menu_after, *toolbar_after;
    // Each case gives the settings installed before connecting, the settings the dialog writes,
    // and the bars expected afterwards. Clearing the menu or the toolbar, or changing the second
    // host switch, removes at once. "menu asked for" turns the menu on but it stays hidden. "1"
    // and "ON" count as switched on, just as "YES" does.
    bool menu, toolbar;  // shown afterwards
  } cases[] = {
      {"menu cleared", "YES", "YES", "YYYYYYYYY", "NO", "YES", false, true},
      {"toolbar cleared", "YES", "YES", "YYYYYYYYY", "YES", "", true, false},
      {"host disabled", "YES", "YES", "YNYYYYYYY", "YES", "YES", false, false},
      {"menu asked for", "NO", "YES", "YYYYYYYYY", "YES", "YES", false, true},
      {"nothing changed", "1", "ON", "YYYYYYYYY", "1", "ON", true, true},
  };
  for (const auto& c : cases) {
    // ResetState clears the create_engine hook too, so it is set again before every Connect to
    // hand out the fixture's engine.
    ResetState();
    State().create_engine = [this](ComPtr<lingoport::IVlmApplication>& out) {
      out = ComPtr<lingoport::IVlmApplication>(&engine);
      return pc::S_OK;
    };
    InstallProduct("Velmora Office 4.5", c.menu_before, c.toolbar_before);
    auto host = Host("excel", "a\n");
    ASSERT_TRUE(Connect(*host, kHostExcel)) << c.what;
    // on_options runs while the options dialog is open and writes the settings the user would
    // choose.
    engine.on_options = [&] { engine.Settings(c.hosts_after, c.menu_after, c.toolbar_after); };
    engine.calls.clear();
    TrdOptions(host->Application());
    const Bars shown = Shown(*host);
    EXPECT_EQ(shown.menu, c.menu) << c.what;
    EXPECT_EQ(shown.toolbar, c.toolbar) << c.what;
    // The dialog is shown once per command, with the argument 1.
    EXPECT_EQ(CountOf(engine.calls, "ShowDlgOptions(1)"), 1u) << c.what;
    EXPECT_TRUE(box.calls.empty()) << c.what;
  }
}

TEST_F(TrdOptionsTest, TheDialogIsParentedToTheHostAndItsErrorsNameTheCommand) {
  InstallProduct();
  auto host = Host("excel", "a\n");
  ASSERT_TRUE(Connect(*host, kHostExcel));
  engine.calls.clear();
  TrdOptions(host->Application());
  const auto dialog = std::find(engine.calls.begin(), engine.calls.end(), "ShowDlgOptions(1)");
  ASSERT_NE(dialog, engine.calls.end());
  // The dialog call sits between bringing the parent forward and restoring it.
  EXPECT_EQ(*(dialog - 1), "SetParentForeground()");
  EXPECT_EQ(*(dialog + 1), "RestoreParent()");

  // A failing dialog ends the command in the error box naming TrdOptions. The bars were not
  // touched, so the menu stays.
  engine.failing = {"ShowDlgOptions"};
  TrdOptions(host->Application());
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_NE(box.calls[0].text.find("Procedure:TrdOptions\r\nShowDlgOptions failed"), std::string::npos);
  EXPECT_EQ(Shown(*host).menu, true) << "an error removes nothing";

  engine.failing = {"GetParamStr"};
  TrdOptions(host->Application());
  // A failing settings read also ends in a second box rather than escaping the command.
  EXPECT_EQ(box.calls.size(), 2u) << "a settings read that fails is the command's error too";
  box.calls.clear();
  // With no application, the command does nothing and shows no box.
  TrdOptions(nullptr);
  EXPECT_TRUE(box.calls.empty());
}

}  // namespace
}  // namespace vlmtrd::test
