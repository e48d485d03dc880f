// The Options dialog's logic and its three pages over a scripted
// application and options object and memory views (options_fakes.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "directions.h"
#include "lingoport/options_dialog.h"
#include "lingoport/options_pages.h"
#include "lingoport/ui_presenters.h"
#include "options_fakes.h"

namespace lingoport {
namespace {

using platform::ui::kIdCancel;
using platform::ui::kIdNo;
using platform::ui::kIdOk;
using platform::ui::kIdYes;
using testing::MemoryDialog;
using testing::MemoryPage;
using testing::ScriptedApplication;
using testing::ScriptedOptions;

// Keys of the scripted application's number and text tables; they appear in the logged calls in
// hex, so kParamIfazLng is written as "SetParamLong 80 0".
constexpr int32_t kParamIfazLng = 0x80;
constexpr int32_t kParamCompany = 0x100;
// The help path read from here shows up in every help call with one space on each side.
constexpr int32_t kParamHelpFile = 0x4000;
constexpr int32_t kAllPages = kGeneralTabBit | kTranslationTabBit | kOfficeTabBit;

class OptionsDialogTest : public ::testing::Test {
 protected:
  // The options object is reached only through the application, and it logs into the application's
  // list, so each expected list holds both objects' calls in the order they were made.
  OptionsDialogTest() {
    app.options = &options;
    options.log = &app.calls;
    options.texts[1] = "YNY";
    app.texts[kParamMacroStatus] = "YNY";
    // Menu bar ON with toolbar OFF is what the office page reads as radio 0.
    app.texts[kParamMenubarStatus] = "ON";
    app.texts[kParamToolbarStatus] = "OFF";
    app.texts[kParamHelpFile] = "/help/LingoportEn.chm";
    app.numbers[kParamIfazLng] = 1;
    options.languages = {{"Espa\xF1ol", 0}, {"English", 1}, {"Deutsch", 3}};
    // Only languages 0 and 1 are installed, so Deutsch is never offered on the general page.
    options.installed_languages = {0, 1};
    options.current = kEs2En;
    options.directions = {kEs2En, kEn2Es, kEn2De};
    // kEn2De has no entry here, which is what makes that direction be refused.
    options.dictionaries = {{kEs2En, 2}, {kEn2Es, 2}};
    // Each time the page fills its direction choice, the offered directions are copied into the
    // last control the view made, so Pick and ChoiceData can work on them.
    options.fill = [this](intptr_t window, const std::vector<int32_t>& directions) {
      EXPECT_EQ(window, MemoryPage::kChoiceWindow);
      view.last_made->entries.assign(directions.begin(), directions.end());
    };
    options.specs[kEs2En] = {{"Law", "C:\\dic\\SpEs2EnLaw.dic"}, {"Medicine", "/dic/SpEs2EnMed.dic"}};
    // The selection names the file in upper case and without a folder, yet the page opens with
    // Medicine chosen.
    options.selected[kEs2En] = {{"Medicine", "SPES2ENMED.DIC"}};
    options.specs[kEn2Es] = {{"Sports", "/dic/SpEn2EsSpo.dic"}};
  }

  // Opens the dialog on `tab` with the pages of `mask`; the calls made
  // while it opened are kept in `opened`.
  COptionsDlg& Open(int32_t mask, int32_t tab) {
    // The old dialog is destroyed first so its closing SetDialogStatus call comes before the new
    // dialog opens; assigning the new one directly would build it while the old one still exists.
    dialog.reset();
    dialog = std::make_unique<COptionsDlg>(view);
    OptionsPresenter presenter;
    presenter.application = &app;
    presenter.ini_tab = tab;
    presenter.tab_mask = mask;
    presenter.status_name = "OptionDlgActive";
    // A stub that records "flags unregister" and reports success, so registration can be checked
    // without a registry.
    presenter.office_registration = [this](const std::string& flags, int unregister) {
      registered.push_back(flags + " " + std::to_string(unregister));
      return 1;
    };
    EXPECT_TRUE(dialog->Setup(presenter));
    dialog->OnInitDialog();
    // The calls made while opening are kept apart and then cleared, so each test compares only
    // what happens after the dialog is open.
    opened = app.calls;
    app.calls.clear();
    return *dialog;
  }
  template <class Page>
  Page& PageAt(int index) {
    // The reference cast throws if the page at `index` is not a `Page`, and gtest reports that as
    // a failure.
    return dynamic_cast<Page&>(*dialog->tabs().GetPage(index));
  }

  ScriptedApplication app;
  ScriptedOptions options;
  MemoryDialog view;
  std::vector<std::string> registered;
  std::vector<std::string> opened;
  std::unique_ptr<COptionsDlg> dialog;
};

TEST_F(OptionsDialogTest, TabsFollowTheMaskAndTheInitialTab) {
  struct Case {
    const char* what;
    int32_t mask;
    int32_t tab;
    std::string office_status;
    std::vector<std::string> tabs;
    int current;
    uint32_t shown_template;
  };
  const Case cases[] = {
      {"the translation page alone; tab 1 opens page 0", kTranslationTabBit, 1, "YNY",
       {"tab 101"}, 0, kTranslationPageTemplate},
      {"all three, the office page first", kAllPages, 2, "YNY",
       {"tab 100", "tab 101", "tab 102"}, 2, kOfficePageTemplate},
      {"an office status of one character leaves the office page out", kAllPages, 2, "Y",
       {"tab 100", "tab 101"}, 0, kGeneralPageTemplate},
      {"no office status at all, the same", kGeneralTabBit | kOfficeTabBit, 1, "",
       {"tab 100"}, 0, kGeneralPageTemplate},
      {"general and office", kGeneralTabBit | kOfficeTabBit, 1, "YNY", {"tab 100", "tab 102"},
       1, kOfficePageTemplate},
      {"a negative tab opens the first page", kAllPages, -3, "YNY",
       {"tab 100", "tab 101", "tab 102"}, 0, kGeneralPageTemplate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view = MemoryDialog();
    // Text key 1 holds the office status; erasing it tests a missing status, which is not the same
    // as an empty one.
    if (c.office_status.empty()) {
      options.texts.erase(1);
    } else {
      options.texts[1] = c.office_status;
    }
    COptionsDlg& dlg = Open(c.mask, c.tab);
    EXPECT_EQ(view.tabs, c.tabs);
    EXPECT_EQ(view.current, c.current);
    // Pages get a window only when shown, so the pages that were never shown are never applied.
    EXPECT_EQ(view.pages.size(), 1u);  // only the page shown has a window
    EXPECT_EQ(dlg.tabs().GetPage(c.current)->template_id(), c.shown_template);
    EXPECT_EQ(dlg.help_id, c.shown_template);
    EXPECT_EQ(view.answer, 0);
    EXPECT_EQ(view.raised, 1);
    EXPECT_EQ(opened.back(), "SetDialogStatus OptionDlgActive 77");
    // Destroying the dialog must reset the status that opening set to 77.
    dialog.reset();
    EXPECT_EQ(app.calls.back(), "SetDialogStatus OptionDlgActive 0");
  }
}

TEST_F(OptionsDialogTest, OkAppliesOnlyOpenedPagesAndARefusalKeepsTheDialogOpen) {
  COptionsDlg& dlg = Open(kAllPages, 1);
  auto& translation = PageAt<COptionsTrd>(1);
  translation.begin_marker = "<<";
  // Showing tab 0 creates the general page, so two pages are open when OK is pressed.
  dlg.OnTabChanged(0);
  EXPECT_EQ(view.visible, std::set<int>{0});
  EXPECT_EQ(dlg.help_id, kGeneralPageTemplate);

  // The translation page refuses its marker: it comes back, the dialog
  // stays open and nothing is written.
  dlg.OnOK();
  EXPECT_EQ(view.answer, 0);
  EXPECT_EQ(view.current, 1);
  EXPECT_EQ(view.Page(1)->focused, std::vector<int>{kTranslationBeginMarker});
  EXPECT_EQ(app.calls, (std::vector<std::string>{"Options.SetSoundStatus 0",
                                                 "Options.SetParamLong 32 0", "Message 547"}));

  // Corrected, OK applies both opened pages and never the office page.
  app.calls.clear();
  translation.begin_marker = "|";
  dlg.OnOK();
  EXPECT_EQ(view.answer, kIdOk);
  EXPECT_EQ(app.calls,
            (std::vector<std::string>{"Options.SetSoundStatus 0", "Options.SetParamLong 32 0",
                                      "Options.SetMarkers | |",
                                      "Options.IsInstalledDict " + std::to_string(kEs2En),
                                      "Options.SetCurrTrdLang " + std::to_string(kEs2En),
                                      "Options.ResetSelSpecialty"}));
  // The office page was never shown, so OK neither applies it nor registers the add-in.
  EXPECT_TRUE(registered.empty());
  EXPECT_FALSE(dlg.tabs().GetPage(2)->created());
}

TEST_F(OptionsDialogTest, APageThatCannotInitialiseCancelsTheDialog) {
  COptionsDlg unbound(view);
  // Without an application, Init fails.
  EXPECT_FALSE(unbound.Init(nullptr, 0, kAllPages));

  // Without an options object the pages cannot initialise, and the dialog answers Cancel even
  // though its tabs were added.
  app.options = nullptr;  // no options object
  Open(kGeneralTabBit | kTranslationTabBit, 0);
  EXPECT_EQ(view.answer, kIdCancel);
  EXPECT_EQ(view.tabs.size(), 2u);  // added all the same
}

TEST_F(OptionsDialogTest, OfficePageReadsWritesAndRegistersOnlyOnAChange) {
  struct Case {
    const char* what;
    std::string status, menubar, toolbar;
    int radio_read;
    std::function<void(COptionsOffice&)> user;
    std::vector<std::string> calls;  // of the application, in order
  };
  // Turns a box id into its index in the page's checked and enabled arrays; the first box has id
  // 50.
  const auto box = [](int id) { return static_cast<size_t>(id - kOfficeFirstBox); };
  // A change always writes three values in this order, then shows Message 140.
  const auto written = [](const std::string& status, const char* menu, const char* tool) {
    return std::vector<std::string>{"SetParamStr F0000001 " + status,
                                    std::string("SetParamStr F0000002 ") + menu,
                                    std::string("SetParamStr F0000004 ") + tool, "Message 140"};
  };
  const Case cases[] = {
      {"unchanged writes nothing", "YNY", "ON", "OFF", 0, [](COptionsOffice&) {}, {}},
      {"a disabled position becomes N on any change", "YNY-", "ON", "OFF", 0,
       [&](COptionsOffice& p) { p.checked[box(51)] = true; },
       written("YYYNNNNNNNNN", "ON", "OFF")},
      {"a disabled box never writes Y", "N-NNNNNNN?NN", "ON", "OFF", 0,
       [&](COptionsOffice& p) {
         p.checked[box(51)] = true;
         p.checked[box(56)] = true;
         p.checked[box(58)] = true;
       },
       written("NNNNNNNYNNNN", "ON", "OFF")},
      {"position 8 and beyond 9 stay as read", "NNNNNNNNXNZZ", "ON", "OFF", 0,
       [&](COptionsOffice& p) { p.checked[box(50)] = true; },
       written("YNNNNNNNXNZZ", "ON", "OFF")},
      {"radio 2 writes ON and ON", "YNY", "ON", "OFF", 0, [](COptionsOffice& p) { p.radio = 2; },
       written("YNYNNNNNNNNN", "ON", "ON")},
      {"radio 1 writes OFF and ON", "YNY", "ON", "ON", 2, [](COptionsOffice& p) { p.radio = 1; },
       written("YNYNNNNNNNNN", "OFF", "ON")},
      {"radio 0 writes ON and OFF", "YNY", "OFF", "ON", 1, [](COptionsOffice& p) { p.radio = 0; },
       written("YNYNNNNNNNNN", "ON", "OFF")},
      {"neither shown reads as the menu alone", "YNY", "OFF", "OFF", 0,
       [](COptionsOffice&) {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view = MemoryDialog();
    registered.clear();
    app.texts[kParamMacroStatus] = c.status;
    app.texts[kParamMenubarStatus] = c.menubar;
    app.texts[kParamToolbarStatus] = c.toolbar;
    Open(kOfficeTabBit, 0);
    auto& page = PageAt<COptionsOffice>(0);
    EXPECT_EQ(page.radio, c.radio_read);
    c.user(page);
    EXPECT_TRUE(page.Apply(0));
    EXPECT_EQ(app.calls, c.calls);
    if (c.calls.empty()) {
      EXPECT_TRUE(registered.empty());
    } else {
      // "SetParamStr F0000001 " is 21 characters long, so substr(21) leaves the written status;
      // registration gets exactly that status with unregister 0.
      EXPECT_EQ(registered, std::vector<std::string>{c.calls[0].substr(21) + " 0"});
    }
  }

  // How "YNY" opens: 50 and 52 set, 51 clear, the rest clear and enabled;
  // a "-" at position 3 disables box 53.
  app.texts[kParamMacroStatus] = "YNY-";
  Open(kOfficeTabBit, 0);
  const auto& page = PageAt<COptionsOffice>(0);
  for (int id = kOfficeFirstBox; id < kOfficeFirstBox + kOfficeBoxCount; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(page.checked[box(id)], id == 50 || id == 52);
    EXPECT_EQ(page.enabled[box(id)], id != 53);
  }
}

TEST_F(OptionsDialogTest, MarkersRefuseFourteenCharacters) {
  Open(kTranslationTabBit, 0);
  auto& page = PageAt<COptionsTrd>(0);
  MemoryPage& window = *view.Page(0);
  // Each of the fourteen characters is refused even after an "x", so the whole marker is checked,
  // not only its first character.
  for (const char c : std::string_view("[]{}()<>\\\"'/*#")) {
    SCOPED_TRACE(c);
    app.calls.clear();
    window.focused.clear();
    page.end_marker = std::string("x") + c;
    EXPECT_FALSE(page.CheckMarker(kTranslationEndMarker));
    EXPECT_EQ(app.calls, std::vector<std::string>{"Message 547"});
    EXPECT_EQ(window.focused, std::vector<int>{kTranslationEndMarker});
  }
  app.calls.clear();
  page.end_marker = "|";
  EXPECT_TRUE(page.CheckMarker(kTranslationEndMarker));
  // Read up to 99 characters, as the edit takes them.
  page.end_marker = std::string(kMarkerChars, '=') + "*";
  EXPECT_TRUE(page.CheckMarker(kTranslationEndMarker));
  EXPECT_TRUE(app.calls.empty());
}

TEST_F(OptionsDialogTest, SpecialitiesAskOnADirectionChangeAndSaveForTheDirectionShown) {
  using Lines = std::vector<SpecialityLine>;
  const std::string es2en = std::to_string(kEs2En), en2es = std::to_string(kEn2Es);
  struct Case {
    const char* what;
    bool move;
    int answer;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"Yes saves the list for the direction shown", true, kIdYes,
       {"Options.IsInstalledDict " + en2es, "Message 552", "Options.DeleteAllSelSpecialty " + es2en,
        "Options.SaveSelSpecData /dic/SpEs2EnMed.dic Medicine",
        "Options.SaveSelSpecData C:\\dic\\SpEs2EnLaw.dic Law"}},
      {"No drops it", true, kIdNo, {"Options.IsInstalledDict " + en2es, "Message 552"}},
      {"an unchanged list asks nothing", false, kIdYes, {"Options.IsInstalledDict " + en2es}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view = MemoryDialog();
    options.current = kEs2En;
    Open(kTranslationTabBit, 0);
    auto& page = PageAt<COptionsTrd>(0);
    MemoryPage& window = *view.Page(0);
    // The number on each line is the speciality's position in options.specs: Law is 0 and Medicine
    // is 1.
    EXPECT_EQ(page.available, (Lines{{"Law", 0}}));
    EXPECT_EQ(page.chosen, (Lines{{"Medicine", 1}}));
    EXPECT_EQ(window.ChoiceData(0, window.selection), kEs2En);
    if (c.move) {
      page.available_selection = 0;
      page.OnAdd();
      EXPECT_EQ(page.chosen, (Lines{{"Medicine", 1}, {"Law", 0}}));
      EXPECT_TRUE(page.available.empty());
    }
    // The scripted answer to the Message 552 question.
    app.answers = {c.answer};
    window.Pick(kEn2Es);
    page.DirectionChosen();
    // A changed list prompts a question on a direction change; Yes deletes and saves the chosen
    // lines under the old direction kEs2En, in their chosen order, before the lists are loaded for
    // kEn2Es.
    EXPECT_EQ(app.calls, c.calls);
    EXPECT_EQ(page.direction, kEn2Es);
    EXPECT_EQ(page.available, (Lines{{"Sports", 0}}));
    EXPECT_TRUE(page.chosen.empty());

    // Unchanged now: applying only resets the selection.
    app.calls.clear();
    // The change was settled by the question, so applying now saves no specialities.
    EXPECT_TRUE(page.Apply(0));
    EXPECT_EQ(app.calls.back(), "Options.ResetSelSpecialty");
    dialog.reset();
  }
}

TEST_F(OptionsDialogTest, DirectionsWithoutTheirDictionaryAreRefused) {
  COptionsDlg& dlg = Open(kTranslationTabBit, 0);
  auto& page = PageAt<COptionsTrd>(0);
  MemoryPage& window = *view.Page(0);
  // Missing: the direction shown comes back.
  window.Pick(kEn2De);
  page.DirectionChosen();
  EXPECT_EQ(page.direction, kEs2En);
  EXPECT_EQ(window.ChoiceData(0, window.selection), kEs2En);
  EXPECT_EQ(view.answer, 0);
  // The user agrees to download it: the dialog is applied and closes, the
  // direction stays.
  options.dictionaries[kEn2De] = 1;
  window.Pick(kEn2De);
  page.DirectionChosen();
  EXPECT_EQ(page.direction, kEs2En);
  EXPECT_EQ(view.answer, kIdOk);
  EXPECT_EQ(options.current, kEs2En);
  (void)dlg;
}

TEST_F(OptionsDialogTest, MovingSpecialitiesBackAndForth) {
  // With nothing selected, all three specialities start as available: Law 0, Medicine 1, Trade 2.
  options.selected[kEs2En].clear();
  options.specs[kEs2En].push_back({"Trade", "/dic/SpEs2EnTra.dic"});
  Open(kTranslationTabBit, 0);
  auto& page = PageAt<COptionsTrd>(0);
  using Lines = std::vector<SpecialityLine>;
  page.OnAdd();  // nothing selected
  EXPECT_FALSE(page.specialities_changed);
  page.available_selection = 2;
  page.OnAdd();
  page.available_selection = 0;
  page.chosen_selection = 0;
  // Law is inserted before the selected Trade, and the selection moves to index 1, where Trade now
  // is.
  page.OnAdd();  // before the selected entry
  EXPECT_EQ(page.chosen, (Lines{{"Law", 0}, {"Trade", 2}}));
  EXPECT_EQ(page.chosen_selection, 1);
  page.chosen_selection = 0;
  page.OnRemove();
  // A removed line is appended to the available list rather than put back at its original index,
  // and it becomes the available selection.
  EXPECT_EQ(page.available, (Lines{{"Medicine", 1}, {"Law", 0}}));
  EXPECT_EQ(page.available_selection, 1);
  EXPECT_TRUE(page.specialities_changed);
  app.calls.clear();
  EXPECT_TRUE(page.Apply(0));
  // Applying deletes the direction's saved list and then saves each chosen line; only Trade is
  // left.
  EXPECT_EQ(app.calls, (std::vector<std::string>{
                           "Options.SetMarkers | |",
                           "Options.IsInstalledDict " + std::to_string(kEs2En),
                           "Options.SetCurrTrdLang " + std::to_string(kEs2En),
                           "Options.DeleteAllSelSpecialty " + std::to_string(kEs2En),
                           "Options.SaveSelSpecData /dic/SpEs2EnTra.dic Trade"}));
}

TEST_F(OptionsDialogTest, GeneralPageSavesAnotherLanguageAfterTheNotice) {
  struct Case {
    const char* what;
    int32_t company;
    int32_t pick;  // the entry the user picks
    int32_t selected;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"the saved and current language: no message", 1, 1, 1,
       {"Options.SetSoundStatus 1", "Options.SetParamLong 32 1"}},
      {"another one: notice, switch and save", 2, 0, 0,
       {"Options.SetSoundStatus 1", "Options.SetParamLong 32 1", "Message 140",
        "SetParamLong 80 0", "SaveIfazLng 0"}},
      {"an entry out of the list brings the chosen one back", 1, 5, 1,
       {"Options.SetSoundStatus 1", "Options.SetParamLong 32 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view = MemoryDialog();
    // Only company 2 shows the sound and tips boxes; with any other value both are hidden.
    app.numbers[kParamCompany] = c.company;
    app.numbers[kParamIfazLng] = 1;
    app.saved_language = 1;
    options.sound = 1;
    options.numbers[32] = 1;
    Open(kGeneralTabBit, 0);
    auto& page = PageAt<COptionsGral>(0);
    // Only installed interface languages are offered.
    EXPECT_EQ(page.language_names, (std::vector<std::string>{"Espa\xF1ol", "English"}));
    EXPECT_EQ(page.language_position, 1);
    const bool boxes = c.company == 2;
    EXPECT_EQ(view.Page(0)->hidden.count(kGeneralSoundBox), boxes ? 0u : 1u);
    EXPECT_EQ(view.Page(0)->hidden.count(kGeneralTipsBox), boxes ? 0u : 1u);
    EXPECT_TRUE(page.sound && page.tips);
    // Picking entry 0 switches to Español: Message 140 is shown, then the language number and
    // saved language are written. An index outside the two offered entries restores the selection
    // to English.
    page.LanguageChosen(c.pick);
    EXPECT_EQ(page.selected_language, c.selected);
    EXPECT_TRUE(page.Apply(0));
    EXPECT_EQ(app.calls, c.calls);
    dialog.reset();
  }
}

TEST_F(OptionsDialogTest, HelpTopicsAndClosing) {
  COptionsDlg& dlg = Open(kGeneralTabBit, 0);
  const std::string file = " /help/LingoportEn.chm ";
  // Control help, from the page or from the dialog, goes to PopupTopics.txt with command 14; the
  // help button opens the shown page's topic with command 15.
  dlg.tabs().GetPage(0)->HelpFromInfo(kGeneralSoundBox);
  dlg.OnHelpButton();
  dlg.HelpFromInfo(kOptionsHelpButton);
  dlg.help_id = 0;
  dlg.OnHelpButton();  // no topic at all: nothing
  EXPECT_EQ(app.calls, (std::vector<std::string>{
                           "Help 100" + file + "PopupTopics.txt 47B 14",
                           "Help 77" + file + " 2007D 15",
                           "Help 77" + file + "PopupTopics.txt 3E9 14"}));
  app.calls.clear();
  // Closing shuts help, resets the status to 0, and destroys every page window and tab.
  dlg.OnDestroy();
  EXPECT_EQ(app.calls, (std::vector<std::string>{"Help 0   FFFFFFFF 0",
                                                 "SetDialogStatus OptionDlgActive 0"}));
  EXPECT_TRUE(view.pages.empty());
  EXPECT_EQ(dlg.tabs().count(), 0);
}

}  // namespace
}  // namespace lingoport
