// The user-interface object: parents, caption, strings and message boxes,
// the progress window it owns, the About items, the launchers, the
// dictionary editor's launch through the module locator, RunProgram, and
// the object served by the class table and detached by its application.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/component/activation.h"
#include "lingoport/options_dialog.h"
#include "options_fakes.h"
#include "platform/ui/launcher.h"
#include "user_interface_fixture.h"

namespace lingoport {
namespace {

using namespace lingoport::testing;
using platform::component::E_FAIL;
using platform::component::S_OK;
using platform::ui::DialogPresenter;
using platform::ui::kIdCancel;
using platform::ui::kIdNo;
using platform::ui::kIdOk;
using platform::ui::kIdYes;
using platform::ui::WindowId;

// Helpers over the fixture. Each wraps one call of the object under test, checks that it returns
// S_OK and hands back the out value.
class UserInterfaceTest : public UserInterfaceFixture {
 protected:
  intptr_t Parent() {
    // Starts at -7 so that a call which leaves the out value unset shows up as a mismatch rather
    // than a plausible 0.
    intptr_t parent = -7;
    EXPECT_EQ(ui_->GetParent(&parent), S_OK);
    return parent;
  }
  // Loads string `id` from the catalogue the fixture wrote and converts it to single-byte text; an
  // unknown or negative id gives an empty string.
  std::string String(int32_t id) {
    Bstr text;
    EXPECT_EQ(ui_->LoadString(id, text.Put()), S_OK);
    return BstrToAnsi(text.Get());
  }
  // Runs the language-pair dialog with template `idd`, the save flag and the proposed direction,
  // and returns the chosen direction. A cancel, or a dialog that cannot show, gives -1.
  int32_t SelectPair(int32_t idd, int32_t save, int32_t proposed) {
    int32_t selected = -7;
    EXPECT_EQ(ui_->ShowDlgSelLanguageList(idd, save, proposed, &selected), S_OK);
    return selected;
  }
  // An executable shell script in the installation folder that writes its
  // arguments to "<name>.args", after the lines of `first`.
  std::string InstallProgram(const std::string& folder, const std::string& name,
                             const std::string& first = "") {
    // The chmod makes the script runnable. The script writes its arguments next to itself, in
    // "<path>.args", for the test to read.
    const std::string path =
        Touch(folder + "/" + name, "#!/bin/sh\n" + first + "echo \"$@\" > \"$0.args\"\n");
    ::chmod(path.c_str(), 0755);
    return path;
  }
};

// Init fails on a null application, and again on an application whose options class is
// unregistered. Start in between shows that the normal path yields a company key.
TEST_F(UserInterfaceTest, InitNeedsAnApplicationWithOptions) {
  ComPtr<CUserInterface> ui(new CUserInterface(CLingoportModule::Counts(), app_));
  EXPECT_EQ(ui->Init(nullptr), E_FAIL);
  Start();
  EXPECT_FALSE(CompanyKey().empty());
  Unregister(CLSID_AppOptions);
  ComPtr<IVlmApplication> no_options = NewApp();
  EXPECT_EQ(ui->Init(no_options.Get()), E_FAIL);
}

// SetParent pushes the current parent and switches only when the new window is live; RestoreParent
// pops. Trace: the pushes save 0, 11 and 11, and the parent becomes 11, stays 11 for 999, then
// becomes 12. The three pops then give 11, 11 and 0.
TEST_F(UserInterfaceTest, ParentStack) {
  Start();
  OpenWindow(11);
  OpenWindow(12);
  EXPECT_EQ(Parent(), 0);
  ui_->RestoreParent();  // empty stack: nothing changes
  EXPECT_EQ(Parent(), 0);

  ui_->SetParent(11);
  ui_->SetParent(999);  // no window: the parent stays, the push is made
  EXPECT_EQ(Parent(), 11);
  ui_->SetParent(12);
  EXPECT_EQ(Parent(), 12);
  ui_->RestoreParent();
  EXPECT_EQ(Parent(), 11);
  ui_->RestoreParent();  // the push of 999 restores 11
  EXPECT_EQ(Parent(), 11);
  ui_->RestoreParent();
  EXPECT_EQ(Parent(), 0);

  // SetParentForeground takes the fake's foreground window as the parent.
  services_.windows.foreground = 12;
  ui_->SetParentForeground();
  EXPECT_EQ(Parent(), 12);
  // Dialogs sit on the parent.
  ui_->ShowDlgAbout();
  // The dialog factory records the parent each dialog was created over.
  ASSERT_EQ(services_.dialogs.calls.size(), 1u);
  EXPECT_EQ(services_.dialogs.calls[0].parent, 12);
}

// Message boxes carry the application name set in Start as their caption, for string ids and plain
// text alike.
TEST_F(UserInterfaceTest, CaptionStringsAndMessageBoxes) {
  Start();
  EXPECT_EQ(String(137), "Options");
  EXPECT_EQ(String(4711), "");
  EXPECT_EQ(String(-1), "");

  // The caption reaches the language-pair dialog.
  std::vector<std::string> captions;
  services_.dialogs.on_run = [&](DialogPresenter& p) {
    captions.push_back(dynamic_cast<LanguagePairPresenter&>(p).caption);
  };
  for (int32_t id : {137, -1, 4711}) {
    // Each round sets a good caption first and then `id`. A bad id must clear the caption rather
    // than leave "Options" in place, which gives "Options", "", "".
    ui_->SetCaption(137);
    ui_->SetCaption(id);
    SelectPair(1403, 1, kEs2En);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Options", "", ""}));

  // Only the first box has a queued answer. The third box, with none queued, returns kIdOk.
  services_.message_box.answers = {kIdYes};
  int32_t ret = 0;
  EXPECT_EQ(ui_->AfxMessageBox(135, 0x24, &ret), S_OK);
  EXPECT_EQ(ret, kIdYes);
  // A null result pointer is accepted, and an unknown string id still shows a box, with empty
  // text.
  EXPECT_EQ(ui_->AfxMessageBox(4711, 0, nullptr), S_OK);
  EXPECT_EQ(ui_->AfxMessageBoxStr(Text("Plain").Get(), 0x30, &ret), S_OK);
  EXPECT_EQ(ret, kIdOk);
  ASSERT_EQ(services_.message_box.calls.size(), 3u);
  const auto& calls = services_.message_box.calls;
  EXPECT_EQ(calls[0].text, "Open the download page?");
  EXPECT_EQ(calls[0].flags, 0x24u);
  EXPECT_EQ(calls[1].text, "");
  EXPECT_EQ(calls[2].text, "Plain");
  for (const auto& call : calls) EXPECT_EQ(call.caption, "Tolvane");
}

// ShowDlgProgress creates one progress view carrying the caption and title set before it. The
// object owns that view until the object itself is released.
TEST_F(UserInterfaceTest, OwnsTheProgressWindowAndEndsItWhenDestroyed) {
  Start();
  ui_->SetCaptionAndTitle(Text("Translating").Get(), Text("Letter.rtf").Get());
  ui_->SetProgressRange(4);
  ASSERT_EQ(ui_->ShowDlgProgress(), S_OK);
  ASSERT_EQ(services_.progress.views.size(), 1u);
  auto& view = *services_.progress.views[0];
  EXPECT_EQ(view.captions, std::vector<std::string>{"Translating"});
  EXPECT_EQ(view.titles, std::vector<std::string>{"Letter.rtf"});
  intptr_t window = 0;
  ui_->GetProgressHWnd(&window);
  EXPECT_NE(window, 0);

  // A cancel is confirmed with string 134 under the application's name.
  view.cancel = true;
  // IsCancelled reports 1 after the cancel is confirmed with Yes in a box showing string 134.
  services_.message_box.answers = {kIdYes};
  int32_t cancelled = 0;
  ui_->IsCancelled(&cancelled);
  EXPECT_EQ(cancelled, 1);
  ASSERT_EQ(services_.message_box.calls.size(), 1u);
  EXPECT_EQ(services_.message_box.calls[0].text, "Cancel the work?");
  EXPECT_EQ(services_.message_box.calls[0].caption, "Tolvane");

  // Releasing the object destroys the progress view it owns.
  ui_.Reset();
  EXPECT_TRUE(view.destroyed);
}

// Items from SetDlgAboutData wait until a box uses them. The application's parameter 0x100 picks
// the template: 1 gives 500 and 3 gives 503.
TEST_F(UserInterfaceTest, AboutBoxByCompanyWithThePendingItems) {
  Start();
  struct Seen {
    uint32_t template_id;
    std::string status;
    std::string product;
    std::string web;
  };
  std::vector<Seen> seen;
  services_.dialogs.on_run = [&](DialogPresenter& p) {
    auto& about = dynamic_cast<AboutPresenter&>(p);
    seen.push_back({about.template_id, about.status_name, about.product_name, about.web_address});
  };
  ui_->SetDlgAboutData(2, Text("Tolvane Pro").Get());
  ui_->SetDlgAboutData(4, Text("www.example.com").Get());
  app_object_->SetParamLong(0x100, 1);
  ui_->ShowDlgAbout();
  app_object_->SetParamLong(0x100, 3);
  ui_->ShowDlgAbout();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].template_id, 500u);
  EXPECT_EQ(seen[0].status, "AboutDlgActive");
  EXPECT_EQ(seen[0].product, "Tolvane Pro");
  EXPECT_EQ(seen[0].web, "www.example.com");
  // The items were used up by the first box.
  EXPECT_EQ(seen[1].template_id, 503u);
  EXPECT_NE(seen[1].product, "Tolvane Pro");
  EXPECT_NE(seen[1].web, "www.example.com");

  // Open in another program: brought forward, no second box.
  OpenWindow(300);
  // An AboutDlgActive entry that names a live window means a box is already open elsewhere. That
  // window is raised and no dialog runs.
  SetEntry("AboutDlgActive", 300);
  ui_->ShowDlgAbout();
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(services_.windows.raised, std::vector<WindowId>{300});

  // Without an application the box cannot initialise: the items wait.
  ComPtr<CUserInterface> lone(new CUserInterface(CLingoportModule::Counts(), app_));
  lone->SetDlgAboutData(1, Text("Velmora").Get());
  lone->ShowDlgAbout();
  EXPECT_EQ(lone->AboutItems().size(), 1u);
  EXPECT_EQ(seen.size(), 2u);
}

// The options dialog runs with the tab mask read from parameter 0x1000000. InitTranslationData
// follows whether the dialog is cancelled or never shown.
TEST_F(UserInterfaceTest, OptionsThenTheTranslationDataWhateverTheAnswer) {
  Start();
  const int32_t tabs = Long(app_object_, 0x1000000);
  std::vector<OptionsPresenter> seen;
  services_.dialogs.on_run = [&](DialogPresenter& p) {
    seen.push_back(dynamic_cast<OptionsPresenter&>(p));
  };
  services_.dialogs.answers = {kIdCancel};
  ui_->ShowDlgOptions(3);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].ini_tab, 3);
  EXPECT_EQ(seen[0].tab_mask, tabs);
  EXPECT_EQ(seen[0].caption, "Options");
  EXPECT_EQ(seen[0].status_name, "OptionDlgActive");
  // The office page registers the add-ins with the hosts it enables.
  EXPECT_TRUE(seen[0].office_registration);
  EXPECT_EQ(Log().calls, std::vector<std::string>{"Translation.InitTranslationData"});

  // No view for the dialog: nothing shows, the data is still refreshed.
  services_.dialogs.make_views = false;
  // With make_views off the factory makes no view and on_run is never reached, yet the refresh
  // still happens.
  Log().calls.clear();
  ui_->ShowDlgOptions(1);
  EXPECT_EQ(seen.size(), 1u);
  EXPECT_EQ(Log().calls, std::vector<std::string>{"Translation.InitTranslationData"});
}

// Drives a real COptionsDlg over an in-memory view inside the first run. Its init writes
// OptionDlgActive through SetDialogStatus, so the second ShowDlgOptions only raises that window.
// Its destroy sets the entry back to 0.
TEST_F(UserInterfaceTest, ASecondOptionsDialogBringsTheOpenOneForward) {
  Start();
  // The application hands the dialog's status entry to the object under
  // test, as it does to its own user-interface object.
  Log().on_dialog_status = [this](const std::string& name, intptr_t window) {
    ui_->SetDialogStatus(Text(name).Get(), window);
  };
  int runs = 0;
  services_.dialogs.on_run = [&](DialogPresenter& p) {
    ++runs;
    MemoryDialog view;
    OpenWindow(MemoryDialog::kWindow);
    COptionsDlg dialog(view);
    ASSERT_TRUE(dialog.Setup(dynamic_cast<OptionsPresenter&>(p)));
    dialog.OnInitDialog();
    EXPECT_EQ(Entry("OptionDlgActive"), MemoryDialog::kWindow);
    ui_->ShowDlgOptions(0);  // asked again while it is open
    dialog.OnCancel();
    dialog.OnDestroy();
    EXPECT_EQ(view.answer, kIdCancel);
  };
  ui_->ShowDlgOptions(1);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"Lingoport.Options"});
  EXPECT_EQ(services_.windows.raised, std::vector<WindowId>{MemoryDialog::kWindow});
  EXPECT_EQ(Entry("OptionDlgActive"), 0);
}

// While the pair dialog runs, the tab mask is narrowed to 2. It is restored to 15 after a cancel,
// after OK, and when no view can be made.
TEST_F(UserInterfaceTest, PairListShowsTheTranslationPageOnlyAndRestoresTheTabs) {
  Start();
  app_object_->SetParamLong(0x1000000, 15);
  std::vector<int32_t> tabs_meanwhile;
  std::vector<std::pair<int32_t, bool>> offered;
  services_.dialogs.on_run = [&](DialogPresenter& p) {
    auto& pair = dynamic_cast<LanguagePairPresenter&>(p);
    tabs_meanwhile.push_back(Long(app_object_, 0x1000000));
    offered.emplace_back(pair.selected, pair.save);
    pair.selected = kEn2Es;  // the user picks English to Spanish
  };
  services_.dialogs.answers = {kIdCancel, kIdOk};
  // The cancel gives -1 even though the hook changed the selection; only the confirmed run returns
  // kEn2Es.
  EXPECT_EQ(SelectPair(105, 0, kEs2En), -1);
  EXPECT_EQ(Long(app_object_, 0x1000000), 15);
  EXPECT_EQ(SelectPair(1403, 1, -1), kEn2Es);
  EXPECT_EQ(Long(app_object_, 0x1000000), 15);
  EXPECT_EQ(tabs_meanwhile, (std::vector<int32_t>{2, 2}));
  EXPECT_EQ(offered, (std::vector<std::pair<int32_t, bool>>{{kEs2En, false}, {-1, true}}));

  services_.dialogs.make_views = false;
  EXPECT_EQ(SelectPair(105, 1, kEs2En), -1);
  EXPECT_EQ(Long(app_object_, 0x1000000), 15);
}

// With 0x20 in parameter 0x400 (0x225 against 0x205) nothing is asked and the result is 0. An
// empty address shows the notice and gives -1. Yes opens an https address through xdg-open, while
// a file: address is asked about and then refused with 0.
TEST_F(UserInterfaceTest, AskDownload) {
  struct Case {
    const char* what;
    int32_t app_flags;
    std::optional<std::string> address;
    std::vector<int> answers;
    int32_t ret;
    std::vector<std::string> texts;  // message boxes shown
    std::vector<std::vector<std::string>> launched;
  };
  const std::string https = "https://dictionaries.example.com/get";
  const Case cases[] = {
      {"asked, Yes opens the address", 0x205, https, {kIdYes}, 1,
       {"Open the download page?"}, {{"xdg-open", https}}},
      {"asked, No", 0x205, https, {kIdNo}, 0, {"Open the download page?"}, {}},
      {"never offered with 0x20", 0x225, https, {kIdYes}, 0, {}, {}},
      {"no address", 0x205, "", {}, -1, {"No download address."}, {}},
      {"a file address is refused", 0x205, "file:///etc/passwd", {kIdYes}, 0,
       {"Open the download page?"}, {}},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services_.message_box.calls.clear();
    services_.launcher.launched.clear();
    // Answers are queued per case, so a leftover answer from one case cannot answer the next.
    services_.message_box.answers.assign(c.answers.begin(), c.answers.end());
    app_object_->SetParamLong(0x400, c.app_flags);
    Log().download_url = c.address;
    int32_t ret = -7;
    EXPECT_EQ(ui_->ShowDlgAskDownload(&ret), S_OK);
    EXPECT_EQ(ret, c.ret);
    std::vector<std::string> texts;
    for (const auto& call : services_.message_box.calls) texts.push_back(call.text);
    EXPECT_EQ(texts, c.texts);
    if (!services_.message_box.calls.empty()) {
      // The question uses flags 0x44 and the no-address notice uses 0. A ret of -1 picks out the
      // notice case.
      EXPECT_EQ(services_.message_box.calls[0].flags, c.ret == -1 ? 0x0u : 0x44u);
    }
    EXPECT_EQ(services_.launcher.launched, c.launched);
  }
}

// The check returns 1 with no dialog when a web service URL is set or the dictionary folder
// exists. Otherwise the notice runs and the result is 0. Each call checks the folder again, so a
// notice run that creates the folder turns the result into 1.
TEST_F(UserInterfaceTest, CheckDictionaries) {
  // A web service needs no local dictionaries.
  Log().dict_path = Path("missing");
  Start("[Options]\r\nWebServiceUrl = https://ws.example.com\r\n");
  int32_t ok = -7;
  ui_->ShowDlgCheckDictionaries(&ok);
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(services_.dialogs.calls.empty());

  Start();
  Log().dict_path = Path("dictionaries");
  ui_->ShowDlgCheckDictionaries(&ok);
  EXPECT_EQ(ok, 1);
  EXPECT_TRUE(services_.dialogs.calls.empty());

  // A missing folder: the notice once, then the folder is looked at again.
  Log().dict_path = Path("missing");
  ui_->ShowDlgCheckDictionaries(&ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Dialogs(), std::vector<std::string>{"Lingoport.DictionaryNotice"});
  services_.dialogs.on_run = [&](DialogPresenter& p) {
    fs::create_directories(dynamic_cast<DictionaryNoticePresenter&>(p).dictionary_folder);
  };
  ui_->ShowDlgCheckDictionaries(&ok);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(services_.dialogs.calls.size(), 2u);
}

// With -2 the word is trimmed to its letters and the language object is asked for the direction,
// which dialog 105 then proposes. A word of only punctuation, or "*", becomes "a" with the current
// or given direction. InitTranslation gets 65536 for kEs2En and 1 for kEn2Es in these rows.
TEST_F(UserInterfaceTest, EditorLaunch) {
  struct Case {
    const char* what;
    std::string word;
    int32_t trd_lang;
    std::optional<int32_t> word_direction;  // GetTrdLanguage's answer
    std::optional<intptr_t> handle;         // InitTranslation's answer
    bool dictionaries;                      // the dictionary folder exists
    std::vector<std::pair<int32_t, int32_t>> pair_dialogs;  // template, proposal
    std::vector<std::string> calls;
    std::string editor_word;  // empty: no editor
    int32_t editor_direction;
  };
  const Case cases[] = {
      {"-2 identifies the direction of the bare word", " [\xA1" "casa!] ", -2, kEs2En,
       std::nullopt, true, {{105, kEs2En}},
       {"Language.GetTrdLanguage casa", "Translation.InitTranslation 65536",
        "Translation.InitEditDict"},
       "casa", kEs2En},
      {"-2 with only punctuation takes the current direction", " \xBF?. ! ", -2,
       std::nullopt, std::nullopt, true, {},
       {"Translation.InitTranslation 1", "Translation.InitEditDict"}, "a", kEn2Es},
      {"-1 asks in dialog 105", "house", -1, std::nullopt, std::nullopt, true, {{105, -1}},
       {"Translation.InitTranslation 1", "Translation.InitEditDict"}, "house", kEn2Es},
      {"a given direction, the star word", "*", kEs2En, std::nullopt, std::nullopt, true, {},
       {"Translation.InitTranslation 65536", "Translation.InitEditDict"}, "a", kEs2En},
      {"no dictionaries, nothing", "casa", -2, kEs2En, std::nullopt, false, {}, {}, "", 0},
      {"a handle of -1 opens no editor", "casa", kEs2En, std::nullopt, -1, true, {},
       {"Translation.InitTranslation 65536"}, "", 0},
      {"a handle of 0 opens no editor", "casa", kEs2En, std::nullopt, 0, true, {},
       {"Translation.InitTranslation 65536"}, "", 0},
  };
  const std::string editor = PlantEditor("install");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Log is reset whole, so each row starts with no calls and with its own fake answers.
    Log() = {};
    Log().dict_path = Path(c.dictionaries ? "dictionaries" : "missing");
    Log().options_trd_lang = kEn2Es;  // the current direction
    Log().translation_trd_lang = kEn2Es;
    Log().trd_language = c.word_direction;
    Log().translation_handle = c.handle;
    services_.dialogs.calls.clear();
    std::vector<std::pair<int32_t, int32_t>> pair_dialogs;
    services_.dialogs.on_run = [&](DialogPresenter& p) {
      if (auto* pair = dynamic_cast<LanguagePairPresenter*>(&p)) {
        pair_dialogs.emplace_back(pair->template_id, pair->selected);
        EXPECT_TRUE(pair->save);
        // The hook answers a -1 proposal with kEn2Es, which is where the -1 row gets its
        // direction.
        if (pair->selected == -1) pair->selected = kEn2Es;
      }
    };
    fs::remove(Path("editor.log"));
    Start();
    ui_->ShowDlgEditDictionary(Text(c.word).Get(), c.trd_lang);
    EXPECT_EQ(pair_dialogs, c.pair_dialogs);
    EXPECT_EQ(Log().calls, c.calls);
    // With no handle set, the expected handle is 1000 plus the direction, and the interface
    // language is 1.
    const std::vector<std::string> expected =
        c.editor_word.empty()
            ? std::vector<std::string>{}
            : std::vector<std::string>{EditorLine(editor, 1000 + c.editor_direction,
                                                  c.editor_word, c.editor_direction, 1)};
    EXPECT_EQ(EditorCalls(), expected);
  }
}

// A live ProGlossmithDlgActiveEs2En entry takes precedence: its window is raised, and neither the
// translation object nor the editor library is reached.
TEST_F(UserInterfaceTest, ProEntryTakesPrecedenceOverTheEditor) {
  Start();
  PlantEditor("install");
  OpenWindow(808);
  SetEntry("ProGlossmithDlgActiveEs2En", 808);
  ui_->ShowDlgEditDictionary(Text("casa").Get(), kEs2En);
  EXPECT_EQ(services_.windows.raised, std::vector<WindowId>{808});
  EXPECT_TRUE(Log().calls.empty());
  EXPECT_TRUE(EditorCalls().empty());
}

// The editor library is looked for only in the locator's installation folder. A copy in the
// current folder is ignored, though the translation calls still happen. An installed library
// without the entry point opens nothing.
TEST_F(UserInterfaceTest, EditorLibraryOnlyFromTheInstallation) {
  Start();
  // A copy in the current folder, none installed: nothing is loaded.
  const std::string planted = PlantEditor("work");
  {
    ScopedCurrentFolder in_work(Path("work"));
    ui_->ShowDlgEditDictionary(Text("casa").Get(), kEs2En);
  }
  EXPECT_TRUE(EditorCalls().empty());
  EXPECT_EQ(Log().calls, (std::vector<std::string>{"Translation.InitTranslation 65536",
                                                   "Translation.InitEditDict"}));

  // A library without the entry point opens nothing either.
  fs::copy_file(Built("liblingoportengineprobe.so"), Path("install/libglossmith.so"));
  ui_->ShowDlgEditDictionary(Text("casa").Get(), kEs2En);
  EXPECT_TRUE(EditorCalls().empty());
}

// A bare name resolves in the installation folder, and argv starts with the full path. Missing
// names, programs elsewhere and "./" paths are refused before the launcher. Flags 0 waits for the
// program; kRunNoWait does not.
TEST_F(UserInterfaceTest, RunProgramStartsOnlyInstalledProgramsWithTheirArguments) {
  Start();
  InstallProgram("install", "vlmlupdate");
  InstallProgram("work", "elsewhere");
  EXPECT_FALSE(ui_->RunProgram("missing", {}, 0));
  {
    ScopedCurrentFolder in_work(Path("work"));
    EXPECT_FALSE(ui_->RunProgram("elsewhere", {}, 0));
    EXPECT_FALSE(ui_->RunProgram("./elsewhere", {}, 0));
  }
  EXPECT_TRUE(services_.launcher.calls.empty());

  EXPECT_TRUE(ui_->RunProgram("vlmlupdate", {"-q", "two words"}, 0));
  EXPECT_TRUE(ui_->RunProgram("vlmlupdate", {}, CUserInterface::kRunNoWait));
  ASSERT_EQ(services_.launcher.calls.size(), 2u);
  const std::string path = Path("install/vlmlupdate");
  EXPECT_EQ(services_.launcher.calls[0].argv,
            (std::vector<std::string>{path, "-q", "two words"}));
  EXPECT_TRUE(services_.launcher.calls[0].waited);
  EXPECT_EQ(services_.launcher.calls[1].argv, std::vector<std::string>{path});
  EXPECT_FALSE(services_.launcher.calls[1].waited);
}

TEST_F(UserInterfaceTest, RunProgramWaitsForARealProgramWhilePumping) {
  // The system's launcher in place of the recording one.
  platform::ui::UiServices services = services_.services();
  // Launching goes to the real launcher, while services_ still counts the pumps that the check
  // below reads.
  services.launcher = &platform::ui::ProcessLauncher();
  app_.SetServices(services);
  Start();
  // A program that outlasts the first poll, so that the wait pumps however
  // soon the system lets it end.
  InstallProgram("install", "vlmlupdate", "sleep 0.2\n");
  // The count is read before the call, so the check proves that the wait itself pumped events.
  const int pumps = services_.pumps;
  EXPECT_TRUE(ui_->RunProgram("vlmlupdate", {"one", "two"}, 0));
  EXPECT_GT(services_.pumps, pumps);
  std::ifstream args(Path("install/vlmlupdate.args"));
  std::string line;
  std::getline(args, line);
  // The args file shows that both arguments reached the script.
  EXPECT_EQ(line, "one two");
}

// The given path reaches the prompt. OK returns the path the prompt leaves, and cancel returns an
// empty string.
TEST_F(UserInterfaceTest, DrivePrompt) {
  Start();
  services_.dialogs.on_run = [&](DialogPresenter& p) {
    auto& prompt = dynamic_cast<DrivePromptPresenter&>(p);
    EXPECT_EQ(prompt.path, "D:\\Setup");
    prompt.path = "E:\\Setup";
  };
  services_.dialogs.answers = {kIdOk, kIdCancel};
  for (const char* expected : {"E:\\Setup", ""}) {
    Bstr path;
    ui_->ShowDlgGetCDRom(Text("D:\\Setup").Get(), path.Put());
    EXPECT_EQ(BstrToAnsi(path.Get()), expected);
  }
}

// Registering the server library makes GetIUserInterface serve the real object, so ui_made stays
// 0. After the application is released, the served object still returns S_OK, gives 0 from the
// dictionary check and reaches no fake.
TEST_F(UserInterfaceTest, ServedByTheClassTableAndDetachedWithItsApplication) {
  Register(CLSID_UserInterface, Built("liblingoport.so"));
  Start();
  ComPtr<IUserInterface> served;
  ASSERT_EQ(app_object_->GetIUserInterface(served.Put()), S_OK);
  ASSERT_TRUE(served);
  EXPECT_EQ(Log().ui_made, 0);  // the server's own object, not the fake

  // Once the application is gone the object answers without reaching it.
  app_object_.Reset();
  ui_.Reset();
  int32_t ok = -7;
  EXPECT_EQ(served->ShowDlgCheckDictionaries(&ok), S_OK);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(served->ShowDlgOptions(1), S_OK);
  EXPECT_EQ(served->SetDialogStatus(Text("AboutDlgActive").Get(), -2), S_OK);
  EXPECT_TRUE(Log().calls.empty());
}

}  // namespace
}  // namespace lingoport
