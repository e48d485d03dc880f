/*
 * Tests CWizardDlg pages through the scripted fake view. Each test queues a script on the factory
 * and calls DoModal, whose script checks the view and acts as the user inside the modal run.
 * Afterwards the test checks the page's answer, the message boxes shown and the variables
 * ApplyPage writes. Settings made before DoModal are held until the page opens. The message-box
 * and clock fakes supply answers and time, so the timers advance only by hand.
 */
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/ui/message_box.h"
#include "qob/common/file_helpers.h"
#include "wizard_fixture.h"

namespace qob::installer::test {
namespace {

using namespace wizard;
using platform::ui::kIdNo;
using platform::ui::kIdYes;

using WizardPageTest = WizardTest;

// The checks in the script run while the page is modal, after OnInitDialog has expanded %PName%
// into the texts.
TEST_F(WizardPageTest, OpensFromItsTemplateWithExpandedTextsPictureAndAboutItem) {
  const auto page = Page(1100, 1);
  factory.scripts.push_back([](CWizardDlg& p, FakePageView& view) {
    EXPECT_EQ(view.title, "Quillo 7 Setup");
    EXPECT_EQ(view.GetText(1110), "Welcome to the installation of Quillo 7");
    EXPECT_EQ(view.bitmaps[kBitmap], kPageBitmap);
    EXPECT_EQ(view.icon, kPageIcon);
    EXPECT_EQ(view.focus, kNext);
    EXPECT_EQ(view.menu[kAboutCommand], "&About Quillo 7...");
    EXPECT_EQ(view.GetState(kBack), kDisabled);  // as its template has it
    EXPECT_TRUE(p.Running());
    // An id three above kAboutCommand still opens the about box, as about_boxes ends at 1.
    p.OnSystemCommand(kAboutCommand + 3);
    p.OnSystemCommand(kAboutCommand - 1);  // not the about box
    view.Press(kNext);
  });
  // DoModal answers the id of the button that ended the page.
  EXPECT_EQ(page->DoModal(), kNext);
  EXPECT_FALSE(page->Running());
  EXPECT_EQ(factory.about_boxes, 1);
  EXPECT_EQ(App().AppName(), "Quillo 7");
}

// The catalogue has no template 4242, so the factory gives no view. The page answers
// kTemplateMissing without any page being recorded.
TEST_F(WizardPageTest, MissingTemplateAnswersMinusOne) {
  CWizardDlg page(App(), 4242, 1, 1, nullptr, 0);
  page.InitFromVariables();
  EXPECT_EQ(page.DoModal(), kTemplateMissing);
  EXPECT_TRUE(factory.opened.empty());
}

// The record starts unplaced, so the first page is centred. Its moved place is then recorded and
// used by the next page, which keeps its own size.
TEST_F(WizardPageTest, FirstPageCentredNextAtTheMovedPlaceWithItsOwnSize) {
  WindowPlacement& record = App().WizardPlacement();
  ASSERT_EQ(record.flags, kUnplaced);
  const auto first = Page(125, 6, &record);  // the small page
  factory.scripts.push_back([](CWizardDlg&, FakePageView& view) {
    view.MoveBy(-100, 40);
    view.Press(kNext);
  });
  first->SetDistributionPage(Root());
  ASSERT_EQ(first->DoModal(), kNext);
  const PageRect opened = factory.opened[0].rect;
  const int small_height = opened.bottom - opened.top;
  // Centred: left equals (1280 - width) / 2.
  EXPECT_EQ(opened.left, (FakePageView::kScreenWidth - (opened.right - opened.left)) / 2);
  EXPECT_EQ(record.flags, 0u);
  // The record holds where the first page ended after the script's move of -100 and +40.
  EXPECT_EQ(record.left, opened.left - 100);
  EXPECT_EQ(record.top, opened.top + 40);

  const auto second = Page(1100, 1, &record);  // taller
  ASSERT_EQ(second->DoModal(), kNext);
  const PageRect next = factory.opened[1].rect;
  EXPECT_EQ(next.left, opened.left - 100);
  EXPECT_EQ(next.top, opened.top + 40);
  EXPECT_GT(next.bottom - next.top, small_height);
  EXPECT_EQ(next.bottom - next.top, 400);
}

// Before DoModal the last text set for a control wins, list strings accumulate, and states are
// held until the page opens.
TEST_F(WizardPageTest, DeferredSettingsKeepTheLastWishAndAccumulateLists) {
  CWizardDlg page(App(), 1500, 5, 1, nullptr, 0);
  page.SetProgramFolderPage("Quillo");
  page.SetControlText(kProgramFolder, "first");
  page.SetControlText(kProgramFolder, "second");
  page.AddListStrings(kProgramGroups, {"Accessories"});
  page.AddListStrings(kProgramGroups, {"Games", "Office"});
  page.SetControlState(kBack, kHidden);
  page.StartTimer(7, 100);
  std::string text;
  // Before the page runs, GetControlText answers the held text. An id with nothing held answers
  // false.
  EXPECT_TRUE(page.GetControlText(kProgramFolder, text));
  EXPECT_EQ(text, "second");
  EXPECT_FALSE(page.GetControlText(4711, text));
  factory.scripts.push_back([&](CWizardDlg& p, FakePageView& view) {
    EXPECT_EQ(view.GetText(kProgramFolder), "second");
    std::vector<std::string> groups = p.ProgramGroups();  // the machine's first
    groups.insert(groups.end(), {"Accessories", "Games", "Office"});
    // The held strings follow the machine's program groups, and the first entry is selected.
    EXPECT_EQ(view.controls[kProgramGroups].list, groups);
    EXPECT_EQ(view.controls[kProgramGroups].selection, 0);
    EXPECT_EQ(p.GetControlState(kBack), kHidden);
    // Running, they act on the controls at once; -1 is the focused one.
    p.SetControlText(kFocused, "typed");
    EXPECT_EQ(view.GetText(kNext), "typed");
    EXPECT_FALSE(p.GetControlText(4711, text));
    p.OnCommand(kBack);
  });
  EXPECT_EQ(page.DoModal(), kBack);
  // A set-up starts afresh.
  page.SetProgramFolderPage("Other");
  EXPECT_TRUE(page.GetControlText(kProgramFolder, text));
  EXPECT_EQ(text, "Other");
  EXPECT_EQ(page.GetControlState(kBack), kHidden);  // nothing recorded: hidden
}

// A readable licence is shown as it stands, CRLF and %PName% unexpanded, and Next stays disabled
// until kLicenceDelayMs pass. An empty file still waits. An unreadable one shows a warning and
// leaves the template's Next enabled.
TEST_F(WizardPageTest, LicenceNextWaitsTwoSecondsUnlessTheFileCannotBeRead) {
  const std::string text_file = WriteFile("Dist/License.txt", "Terms of %PName% use.\r\nSecond line.");
  const std::string empty_file = WriteFile("Dist/Empty.txt", "");
  const std::string missing = Below("Dist/Gone.txt");
  const struct {
    std::string path;
    std::string shown;
    bool timer;
  } cases[] = {{text_file, "Terms of %PName% use.\r\nSecond line.", true}, {empty_file, "", true}, {missing, "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    fakes.message_box.calls.clear();
    App().Vars().SetDataVar("%LicenseFile%", c.path);
    const auto page = Page(1200, 2);
    factory.scripts.push_back([&](CWizardDlg& p, FakePageView& view) {
      EXPECT_EQ(view.GetText(kLicenceText), c.shown);
      if (!c.timer) {
        // The template's Next stays as it is and no timer runs.
        EXPECT_EQ(view.GetState(kNext), kEnabled);
        return view.Press(kNext);
      }
      EXPECT_EQ(view.GetState(kNext), kDisabled);
      view.Press(kNext);  // nothing yet
      EXPECT_FALSE(view.ended);
      // One millisecond short of the delay the poll still leaves Next disabled. The next
      // millisecond enables it.
      fakes.clock.now_ms += kLicenceDelayMs - 1;
      p.PollTimers();
      EXPECT_EQ(view.GetState(kNext), kDisabled);
      fakes.clock.now_ms += 1;
      p.PollTimers();
      EXPECT_EQ(view.GetState(kNext), kEnabled);
      view.Press(kNext);
    });
    EXPECT_EQ(page->DoModal(), kNext);
    if (c.timer) {
      EXPECT_TRUE(fakes.message_box.calls.empty());
    } else {
      ASSERT_EQ(fakes.message_box.calls.size(), 1u);
      EXPECT_EQ(fakes.message_box.calls[0].text, "The licence agreement text cannot be read:\n" + missing);
      EXPECT_EQ(fakes.message_box.calls[0].flags, platform::ui::kMbIconWarning);
    }
  }
}

TEST_F(WizardPageTest, LicenceThatIsNoRegularFileIsRefusedWithoutWaiting) {
  const std::string fifo = Below("Dist/pipe");
  common::CreateFolderTree(Below("Dist"));
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  App().Vars().SetDataVar("%LicenseFile%", fifo);
  const auto page = Page(1200, 2);
  // The warning is shown during Page()'s set-up from the variables, before any DoModal.
  EXPECT_EQ(Messages(), (std::vector<std::string>{"The licence agreement text cannot be read:\n" + fifo}));
}

TEST_F(WizardPageTest, FolderEditDrivesNextAndBadFoldersGoBack) {
  const std::string start = Below("Apps/Quillo");
  const std::string file = WriteFile("Apps/plain.txt", "x");
  common::CreateFolderTree(start);
  const struct {
    std::string typed;
    std::vector<int> answers;  // of the message boxes
    int result;                // what the page ended with (0: stays)
    std::string message;       // the box shown, empty none
    std::string install_dir;   // after ApplyPage
  } cases[] = {
      {Below("Apps/New"), {kIdNo}, 0, "The folder does not exist yet. Do you want to create it and go on?", start},
      {Below("Apps/New"), {kIdYes}, kNext, "The folder does not exist yet. Do you want to create it and go on?",
       Below("Apps/New")},
      {file + "/Quillo", {}, 0, "Setup cannot write into the folder above the one you chose. Choose another folder.",
       start},
      {"  " + Below("Apps") + "\\", {}, kNext, "", Below("Apps")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    fakes.message_box.calls.clear();
    fakes.message_box.answers.assign(c.answers.begin(), c.answers.end());
    App().Vars().SetDataVar("%InstallDir%", start + "\\  ");
    const auto page = Page(1400, 4);
    factory.scripts.push_back([&](CWizardDlg& p, FakePageView& view) {
      EXPECT_EQ(view.GetText(kFolder), start);
      EXPECT_EQ(view.GetState(kNext), kEnabled);
      // An empty edit disables Next, and any text enables it again.
      view.Type(kFolder, "");
      EXPECT_EQ(view.GetState(kNext), kDisabled);
      view.Type(kFolder, "x");
      EXPECT_EQ(view.GetState(kNext), kEnabled);
      view.Type(kFolder, c.typed);
      view.Press(kNext);
      if (!view.ended) {
        // A refused folder puts the edit and GetFolder back to the starting folder.
        EXPECT_EQ(view.GetText(kFolder), start);
        EXPECT_EQ(p.GetFolder(), start);
        view.Press(kBack);
      }
    });
    const int result = page->DoModal();
    // Cases where the page stays end through the script's Back.
    EXPECT_EQ(result, c.result == 0 ? kBack : c.result);
    EXPECT_EQ(Messages(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    if (result == kNext) page->ApplyPage();
    // Only ApplyPage writes the trimmed folder back. Otherwise the variable keeps its untrimmed
    // value.
    EXPECT_EQ(Var("%InstallDir%"), c.install_dir + (result == kNext ? "" : "\\  "));
  }
}

// The first Browse takes the queued folder. The second finds the queue empty and cancels, keeping
// it. The distribution page refuses Next for a folder that does not exist until Browse gives it
// the root.
TEST_F(WizardPageTest, BrowseFillsTheFolderAndDistributionNeedsAnExistingOne) {
  App().Vars().SetDataVar("%InstallDir%", Root());
  factory.folders = {Below("Chosen")};
  const auto page = Page(1400, 4);
  factory.scripts.push_back([](CWizardDlg&, FakePageView& view) {
    view.Press(kBrowse);
    view.Press(kBrowse);  // cancelled: stays
    view.Press(kBack);
  });
  EXPECT_EQ(page->DoModal(), kBack);
  EXPECT_EQ(page->GetFolder(), Below("Chosen"));
  EXPECT_EQ(factory.folder_titles, (std::vector<std::string>{"Choose the folder to install Quillo 7 into:",
                                                             "Choose the folder to install Quillo 7 into:"}));

  CWizardDlg distribution(App(), 125, 6, 1, nullptr, 0);
  distribution.SetDistributionPage(Below("Missing"));
  factory.folders = {Root()};
  factory.scripts.push_back([](CWizardDlg&, FakePageView& view) {
    view.Press(kNext);
    EXPECT_FALSE(view.ended);
    view.Press(kBrowse);
    view.Press(kNext);
  });
  EXPECT_EQ(distribution.DoModal(), kNext);
  EXPECT_EQ(distribution.GetFolder(), Root());
  EXPECT_EQ(Messages().back(),
            "The distribution files were not found. Insert the distribution disk or choose the folder that holds them.");
}

TEST_F(WizardPageTest, ProgramGroupsFillTheFolderOnDoubleClickOrIntoAnEmptyEdit) {
  App().Vars().SetDataVar("%FolderName%", "Quillo");
  CWizardDlg page(App(), 1500, 5, 1, nullptr, 0);
  page.InitFromVariables();
  page.AddListStrings(kProgramGroups, {"Games", "Office"});
  // The page's list holds the machine's groups first, so Games sits at this index and Office at
  // the next.
  const int games = static_cast<int>(page.ProgramGroups().size());  // after the machine's groups
  factory.scripts.push_back([games](CWizardDlg&, FakePageView& view) {
    // A single click on Office leaves the edit alone while it holds text.
    view.SelectEntry(kProgramGroups, games + 1, false);
    EXPECT_EQ(view.GetText(kProgramFolder), "Quillo");  // the edit holds text
    // A double click replaces the edit's text with the entry.
    view.SelectEntry(kProgramGroups, games, true);
    EXPECT_EQ(view.GetText(kProgramFolder), "Games");
    view.Type(kProgramFolder, "");
    EXPECT_EQ(view.GetState(kNext), kDisabled);
    // Once the edit is empty, a single click fills it and enables Next again.
    view.SelectEntry(kProgramGroups, games + 1, false);
    EXPECT_EQ(view.GetText(kProgramFolder), "Office");
    EXPECT_EQ(view.GetState(kNext), kEnabled);
    view.Press(kNext);
  });
  ASSERT_EQ(page.DoModal(), kNext);
  page.ApplyPage();
  EXPECT_EQ(Var("%FolderName%"), "Office");
}

// The first Cancel is answered No and the page stays. The second is answered Yes and the page ends
// cancelled. Exit on the mode page ends cancelled without any question.
TEST_F(WizardPageTest, CancelAsksExitDoesNot) {
  fakes.message_box.answers = {kIdNo, kIdYes};
  const auto page = Page(1100, 1);
  factory.scripts.push_back([](CWizardDlg& p, FakePageView& view) {
    view.Press(kCancel);
    EXPECT_FALSE(view.ended);
    EXPECT_FALSE(p.Cancelled());
    view.Press(kCancel);
  });
  EXPECT_EQ(page->DoModal(), platform::ui::kIdCancel);
  EXPECT_TRUE(page->Cancelled());
  ASSERT_EQ(fakes.message_box.calls.size(), 2u);
  EXPECT_EQ(fakes.message_box.calls[0].text, "Do you really want to leave the installation of Quillo 7?");
  EXPECT_EQ(fakes.message_box.calls[0].flags,
            platform::ui::kMbYesNo | platform::ui::kMbIconWarning | platform::ui::kMbDefButton2);

  fakes.message_box.calls.clear();
  const auto mode_page = Page(1800, 9);
  factory.scripts.push_back([](CWizardDlg&, FakePageView& view) { view.Press(kExit); });
  EXPECT_EQ(mode_page->DoModal(), platform::ui::kIdCancel);
  EXPECT_TRUE(mode_page->Cancelled());
  EXPECT_TRUE(fakes.message_box.calls.empty());
}

TEST_F(WizardPageTest, ModeAndTypeButtonsChooseAndModeActsAsNext) {
  for (const int button : {1801, 1802, 1803}) {
    const auto page = Page(1800, 9);
    factory.scripts.push_back([button](CWizardDlg&, FakePageView& view) { view.Press(button); });
    ASSERT_EQ(page->DoModal(), kNext);
    page->ApplyPage();
    // Each mode button ends the page as Next and gives the mode button - 1800, so 1802 gives "2".
    EXPECT_EQ(Var("%InstallMode%"), std::to_string(button - 1800));
  }
  App().Vars().SetVarLong("%InstallType%", 3);
  const auto page = Page(1600, 7);
  factory.scripts.push_back([](CWizardDlg& p, FakePageView& view) {
    // The type buttons show %InstallType%: only button 3 is checked.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view.controls[kFirstTypeButton + i].checked, i == 3) << i;
    view.Press(kFirstTypeButton + 2);
    // Pressing a type button chooses it but does not end the page.
    EXPECT_EQ(p.InstallType(), 2);
    EXPECT_FALSE(view.ended);
    view.Press(kNext);
  });
  ASSERT_EQ(page->DoModal(), kNext);
  page->ApplyPage();
  EXPECT_EQ(Var("%InstallType%"), "2");
}

TEST_F(WizardPageTest, UserPageEditsFollowTheFlagsAndTypedTextStaysData) {
  const struct {
    int flags;
    // Flag 0x01 enables the name edit and 0x10 the company edit. While any edit is enabled, Next
    // waits for typing.
    int name_state, company_state, next_state;
  } cases[] = {{0x11, kEnabled, kEnabled, kDisabled},
               {0x01, kEnabled, kDisabled, kDisabled},
               {0x10, kDisabled, kEnabled, kDisabled},
               // Nothing may be edited: Next cannot wait for an edit.
               {0, kDisabled, kDisabled, kEnabled}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    App().Vars().SetVar("%UserName%", "Ann");
    App().Vars().SetVar("%UserCompany%", "Works");
    App().Vars().SetVarLong("%UserEdit%", c.flags);
    const auto page = Page(1300, 3);
    factory.scripts.push_back([&](CWizardDlg&, FakePageView& view) {
      EXPECT_EQ(view.GetText(kUserName), "Ann");
      EXPECT_EQ(view.GetState(kUserName), c.name_state);
      EXPECT_EQ(view.GetState(kUserCompany), c.company_state);
      EXPECT_EQ(view.GetState(kNext), c.next_state);
      view.Type(kUserName, "Left(x,1) %UserCompany%");
      EXPECT_EQ(view.GetState(kNext), kEnabled);
      view.Press(kNext);
    });
    ASSERT_EQ(page->DoModal(), kNext);
    page->ApplyPage();
    // Typed text is stored as typed: the function call and %UserCompany% are not expanded.
    EXPECT_EQ(Var("%UserName%"), "Left(x,1) %UserCompany%");
    EXPECT_EQ(Var("%UserCompany%"), "Works");
  }
  // A typed folder is kept as typed too.
  App().Vars().SetDataVar("%InstallDir%", Root());
  const auto page = Page(1400, 4);
  factory.scripts.push_back([&](CWizardDlg&, FakePageView& view) {
    view.Type(kFolder, Root() + "/Left(x,1)");
    view.Press(kNext);
  });
  fakes.message_box.answers = {kIdYes};
  ASSERT_EQ(page->DoModal(), kNext);
  page->ApplyPage();
  EXPECT_EQ(Var("%InstallDir%"), Root() + "/Left(x,1)");
}

TEST_F(WizardPageTest, OptionsPageShowsTheDriveOfItsFolderInTheFormats) {
  const struct {
    std::string folder;
    std::string drive;
  } cases[] = {{"D:\\Programs\\Quillo", "D:"}, {Below("Not/Made/Yet"), DriveOfFolder(Root())}};
  for (const auto& c : cases) {
    App().Vars().SetDataVar("%InstallDir%", c.folder);
    const auto page = Page(1700, 8);
    factory.scripts.push_back([&](CWizardDlg&, FakePageView& view) {
      EXPECT_EQ(view.GetText(kDriveFormat), "Space required on " + c.drive + ":");
      EXPECT_EQ(view.GetText(kDriveFormat + 1), "Space free on " + c.drive + ":");
      view.Press(kBack);
    });
    EXPECT_EQ(page->DoModal(), kBack);
  }
  EXPECT_FALSE(DriveOfFolder(Root()).empty());
  EXPECT_EQ(DriveOfFolder(Root()).front(), '/');
}

TEST_F(WizardPageTest, SubDialogModeGivesNextTheCaption) {
  const auto page = Page(1700, 8);
  page->SetSubDialogMode(true);
  // Each item gives text, check state and data. Items are indexed from 0, so Help is index 1.
  page->AddCheckItems(kCheckList, {{"Program", 1, 10, 1}, {"Help", 2, 11, 3}});
  factory.scripts.push_back([](CWizardDlg& p, FakePageView& view) {
    EXPECT_EQ(view.GetText(kNext), "&OK");
    const auto& list = *view.controls[kCheckList].check_list;
    EXPECT_EQ(list.texts, (std::vector<std::string>{"Program", "Help"}));
    EXPECT_EQ(list.checks, (std::vector<int>{1, 2}));
    EXPECT_EQ(list.selection, 0);
    EXPECT_EQ(p.CheckItemData(1), 11);
    // Index 2 lies past the two items, and its data reads as 0.
    EXPECT_EQ(p.CheckItemData(2), 0);
    // kSubOk ends the page with kNext, as the OK caption on Next suggests.
    p.OnCommand(kSubOk);
  });
  EXPECT_EQ(page->DoModal(), kNext);
}

}  // namespace
}  // namespace qob::installer::test
