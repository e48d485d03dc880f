// The translator's wizard over the recording view and a recording
// application object: command line, page search, buttons, help, the exit
// question and the program's start.
#include "translator/pelvar_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "client_fixture.h"
#include "translator/first_pages.h"
#include "translator/pelvar_app.h"
#include "wizard/recording_view.h"

namespace translator {
namespace {

using client::test::FakeApplication;
using platform::ui::kIdNo;
using platform::ui::kIdYes;

// A file page whose choice the test sets and whose reads it counts.
class ChooserPage final : public CFilePage {
 public:
  using CFilePage::CFilePage;
  // Each call counts one read and returns whatever the test last put in `choice`, so a test can
  // tell whether a page search in a given direction consulted the file page at all.
  FileChoice SelectedFile() override {
    ++reads;
    return choice;
  }
  FileChoice choice;
  int reads = 0;
};

// Stands in for the save page so Finish can be made to fail or succeed through `succeeds` without
// writing files, while `saves` counts the attempts.
class SavePage final : public CSavePage {
 public:
  using CSavePage::CSavePage;
  bool SaveAll() override {
    ++saves;
    return succeeds;
  }
  bool succeeds = true;
  int saves = 0;
};

// Swaps in the counting file and save pages; every other page index is built by the real wizard,
// so page search and buttons run over the program's own pages.
class TestWizard final : public CPelvarDlg {
 public:
  using CPelvarDlg::CPelvarDlg;
  ChooserPage* chooser = nullptr;
  SavePage* saver = nullptr;

 protected:
  // The returned unique_ptr hands each page to the caller; `chooser` and `saver` are raw observers
  // that the tests use to reach those two pages after start.
  std::unique_ptr<wizard::CTabDlg> MakePage(int index) override {
    if (index == kFilePage) {
      auto page = std::make_unique<ChooserPage>(kPageTemplates[index]);
      chooser = page.get();
      return page;
    }
    if (index == kSavePage) {
      auto page = std::make_unique<SavePage>(kPageTemplates[index]);
      saver = page.get();
      return page;
    }
    return CPelvarDlg::MakePage(index);
  }
};

// Supplies only the three texts the tests compare against; any other id yields an empty string.
std::string Catalogue(int id) {
  switch (id) {
    case kExitQuestion: return "Are you sure you want to exit?";
    case kNoDirectionMessage: return "The translation language is not defined.";
    case kAppNameString: return "Velmora Translator";
    default: return {};
  }
}

class TranslatorWizardTest : public client::test::ClientFixture {
 protected:
  // Registers the program and gives the fake application three known files, one of them with a
  // converter path. The buttons are also added to the recording view, so that `Enabled` and
  // `Shown` can read their state.
  void SetUp() override {
    ClientFixture::SetUp();
    RegisterProgId();
    app_.files["/docs/a b.txt"] = {3, false, ""};
    app_.files["/docs/odd.xyz"] = {19, false, ""};
    app_.files["/docs/letter.docx"] = {8, false, "/opt/v/libpapyrin.so"};
    app_.doc_types[1] = {"Word 97", "FIND", "doc"};
    for (int id : {kPreviousId, kNextId, kFinishId, kPlaceholderId})
      view_.AddControl(id, {0, 0, 10, 10});
  }
  // A started wizard whose program got `line`.
  std::unique_ptr<TestWizard> Start(const std::string& line, bool with_object = true) {
    // A null application object is what `WithoutTheObjectTheChoiceAsksForItsType` relies on; each
    // call builds a new client_ carrying `line` as its command line.
    auto setup = SetupWith(with_object ? &app_ : nullptr);
    setup.command_line = line;
    client_ = std::make_unique<client::CVlmWinApp>(client::kProductByExecPath, std::move(setup));
    auto wizard = std::make_unique<TestWizard>(*client_, Catalogue);
    wizard->SetView(&view_);
    // The page the command line leads to is already current when this returns, which is what
    // `CommandLineOpensTheDocument` reads.
    wizard->OnInitDialog();
    return wizard;
  }
  bool Enabled(int id) const { return view_.control(id).enabled; }
  bool Shown(int id) const { return view_.control(id).shown; }

  FakeApplication app_;
  wizard::RecordingView view_;
  std::unique_ptr<client::CVlmWinApp> client_;
};

// Quotes are stripped and surrounding blanks trimmed, so the quoted and padded lines both name
// "/docs/a b.txt". A file of unrecognised type opens the type page, and a missing or blank path
// falls to the present page as a new text.
TEST_F(TranslatorWizardTest, CommandLineOpensTheDocument) {
  struct Case {
    std::string line;
    int page;
    bool type_page;
    std::string path;
    bool new_text;
    std::string converter;
  };
  const Case cases[] = {
      {"\"/docs/a b.txt\"", kSourcePage, false, "/docs/a b.txt", false, ""},
      {"  /docs/a b.txt \t", kSourcePage, false, "/docs/a b.txt", false, ""},
      {"/docs/letter.docx", kSourcePage, false, "/docs/letter.docx", false, "/opt/v/libpapyrin.so"},
      {"/docs/odd.xyz", kTypePage, true, "/docs/odd.xyz", false, ""},
      {"/docs/missing.txt", kPresentPage, false, "/docs/missing.txt", true, ""},
      {"  \" \" ", kPresentPage, false, "", true, ""},
      {"", kPresentPage, false, "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto wizard = Start(c.line);
    EXPECT_EQ(wizard->pages().current_index(), c.page);
    EXPECT_EQ(wizard->pages().page(kTypePage)->enabled(), c.type_page);
    EXPECT_EQ(wizard->document_path, c.path);
    EXPECT_EQ(wizard->new_text, c.new_text);
    EXPECT_EQ(wizard->converter_path, c.converter);
    // The page list's context must be the wizard itself, for every case.
    EXPECT_EQ(wizard->pages().context(), wizard.get());
    // The jump leaves the buttons as the start set them.
    EXPECT_FALSE(Enabled(kPreviousId));
    // Only a document that opened on the source page has gone through SelectFileType; Next from
    // there lands on the options page and turns Previous on.
    if (c.page == kSourcePage) {
      EXPECT_EQ(app_.calls.back(), "SelectFileType(" + c.path + ",19)");
      wizard->OnCommand(kNextId);
      EXPECT_EQ(wizard->pages().current_index(), kOptionsPage);
      EXPECT_TRUE(Enabled(kPreviousId));
    }
    wizard->SetView(nullptr);
  }
}

TEST_F(TranslatorWizardTest, PageSearchAndButtons) {
  auto wizard = Start("");
  // With an empty command line the first Next skips to the file page, and Previous stays off
  // there.
  wizard->OnCommand(kNextId);  // page 0 has turned itself off
  ASSERT_EQ(wizard->pages().current_index(), kFilePage);
  EXPECT_FALSE(Enabled(kPreviousId));
  // Backward from the file page reads nothing.
  wizard->FindEnabledPage(kFilePage, wizard::kBackward);
  EXPECT_EQ(wizard->chooser->reads, 0);
  // Forward takes the choice with its filter's type; an unrecognised one
  // opens the type page.
  wizard->chooser->choice = {"/docs/odd.xyz", 4};
  wizard->OnCommand(kNextId);
  EXPECT_EQ(wizard->chooser->reads, 1);
  EXPECT_EQ(wizard->pages().current_index(), kTypePage);
  // std::search requires the two calls to appear back to back, in this order, somewhere in the
  // log.
  const std::vector<std::string> expected = {"GetFilterType(1,4)", "SelectFileType(/docs/odd.xyz,104)"};
  EXPECT_NE(std::search(app_.calls.begin(), app_.calls.end(), expected.begin(), expected.end()),
            app_.calls.end());
  EXPECT_TRUE(wizard->document_changed);
  EXPECT_TRUE(Enabled(kPreviousId));
  // The type page is left only with a type chosen, Previous too.
  wizard->OnCommand(kPreviousId);
  EXPECT_EQ(wizard->pages().current_index(), kTypePage);
  auto* type_page = dynamic_cast<CSelTipo*>(wizard->pages().page(kTypePage));
  ASSERT_NE(type_page, nullptr);
  type_page->Select(0);
  wizard->OnCommand(kPreviousId);
  EXPECT_EQ(wizard->pages().current_index(), kFilePage);
  // A recognised text file goes straight to the source page and switches the type page back off.
  wizard->chooser->choice = {"/docs/a b.txt", 1};
  wizard->OnCommand(kNextId);
  EXPECT_EQ(wizard->pages().current_index(), kSourcePage);
  EXPECT_FALSE(wizard->pages().page(kTypePage)->enabled());
  // Spell checking and word marking off: Next goes from 4 to 7.
  wizard->OnCommand(kNextId);
  wizard->pages().page(kSpellPage)->set_enabled(false);
  wizard->pages().page(kMarkPage)->set_enabled(false);
  wizard->OnCommand(kNextId);
  EXPECT_EQ(wizard->pages().current_index(), kTranslatePage);
  // Finish shows, in Next's place, only on the last page.
  wizard->OnCommand(kNextId);
  EXPECT_TRUE(Shown(kNextId));
  EXPECT_FALSE(Shown(kFinishId));
  wizard->OnCommand(kNextId);
  EXPECT_EQ(wizard->pages().current_index(), kSavePage);
  EXPECT_FALSE(Shown(kNextId));
  EXPECT_TRUE(Shown(kFinishId));
  wizard->SetView(nullptr);
}

TEST_F(TranslatorWizardTest, WithoutTheObjectTheChoiceAsksForItsType) {
  auto wizard = Start("", /*with_object=*/false);
  wizard->OnCommand(kNextId);
  // Clearing the flag first shows that the file choice itself sets it again.
  wizard->document_changed = false;
  wizard->chooser->choice = {"/docs/a b.txt", 2};
  wizard->OnCommand(kNextId);
  EXPECT_EQ(wizard->pages().current_index(), kTypePage);
  EXPECT_EQ(wizard->document_path, "/docs/a b.txt");
  EXPECT_EQ(wizard->document_type, kUnknownType);
  EXPECT_EQ(wizard->converter_path, "");
  EXPECT_FALSE(wizard->new_text);
  EXPECT_TRUE(wizard->document_changed);
  EXPECT_TRUE(app_.calls.empty());
  wizard->SetView(nullptr);
}

// A failed save and a No to the exit question end nothing. The view's log therefore holds exactly
// two ends: one from the good Finish and one from the Yes.
TEST_F(TranslatorWizardTest, FinishCancelAndDirection) {
  auto wizard = Start("");
  // Finish: a failed save keeps the wizard, a good one ends it with OK.
  wizard->saver->succeeds = false;
  wizard->OnCommand(kFinishId);
  wizard->saver->succeeds = true;
  wizard->OnCommand(kFinishId);
  EXPECT_EQ(wizard->saver->saves, 2);
  // Cancel asks; No stays, Yes ends.
  ui_.message_box.answers = {kIdNo, kIdYes};
  wizard->OnCommand(kCancelId);
  wizard->OnCancel();
  ASSERT_EQ(ui_.message_box.calls.size(), 2u);
  EXPECT_EQ(ui_.message_box.calls[0].text, "Are you sure you want to exit?");
  EXPECT_EQ(ui_.message_box.calls[0].flags, platform::ui::kMbYesNo | platform::ui::kMbIconInformation);
  std::vector<std::string> ends;
  for (const std::string& line : view_.log())
    if (line.starts_with("end ")) ends.push_back(line);
  EXPECT_EQ(ends, (std::vector<std::string>{"end 1", "end 2"}));

  struct Case {
    int32_t direction, translated_direction;
    bool answer, translated;
    size_t messages;
  };
  // Per the table, equal directions pass silently. A direction of -1 that differs from the
  // translated one fails with one message. A set direction that differs from the translated one
  // passes and marks the text translated.
  const Case cases[] = {{-1, -1, true, false, 0}, {5, 5, true, false, 0}, {-1, 5, false, false, 1},
                        {7, 5, true, true, 0}, {7, -1, true, true, 0}};
  for (const Case& c : cases) {
    ui_.message_box.calls.clear();
    // Resetting the flag each round makes `translated` reflect this call alone.
    wizard->translated = false;
    wizard->direction = c.direction;
    wizard->translated_direction = c.translated_direction;
    EXPECT_EQ(wizard->CheckDirection(), c.answer) << c.direction << " " << c.translated_direction;
    EXPECT_EQ(wizard->translated, c.translated);
    ASSERT_EQ(ui_.message_box.calls.size(), c.messages);
    if (c.messages) {
      EXPECT_EQ(ui_.message_box.calls[0].text, "The translation language is not defined.");
    }
  }
  wizard->SetView(nullptr);
}

TEST_F(TranslatorWizardTest, ItemsHelpAndAbout) {
  auto wizard = Start("");
  // The window handle shows up as the first argument of the help calls and of SetParent.
  wizard->window = 42;
  struct Case {
    std::vector<std::pair<std::string, std::string>> items;
    int offset;
  };
  // No items give offset 0 and two sentences give 1, but a second item whose raw text is "\\par "
  // with no sentence gives 2.
  const Case cases[] = {{{}, 0}, {{{"", "A."}, {"", "B."}}, 1}, {{{"", "A."}, {"\\par ", ""}}, 2}};
  for (const Case& c : cases) {
    // Each case starts from an empty item list.
    wizard->FreeItems();
    for (const auto& [raw, sentence] : c.items) wizard->items.push_back(std::make_unique<CItem>(raw, sentence));
    wizard->SetTranslatableOffset();
    EXPECT_EQ(wizard->translatable_offset, c.offset);
  }
  // Zeroed so that the expected 1 can only come from OnDestroy.
  wizard->target_refresh = 0;
  app_.calls.clear();
  wizard->OnHelpInfo(1207);
  wizard->OnCommand(kHelpId);
  wizard->OnCommand(kAboutCommand);
  wizard->OnDestroy();
  // Order matters: the popup help, then the help command, then About wrapped in
  // SetParent/RestoreParent, and last the help call made by OnDestroy, which also empties the
  // items.
  const std::vector<std::string> expected = {
      "ShowHelpTopic(42,,PopupTopics.txt,1207,14)",
      "ShowHelpTopic(42,,," + std::to_string(126 + 0x20000) + ",15)",
      "SetParent(42)", "ShowDlgAbout", "RestoreParent",
      "ShowHelpTopic(0,,,-1,0)",
  };
  EXPECT_EQ(app_.calls, expected);
  EXPECT_TRUE(wizard->items.empty());
  EXPECT_EQ(wizard->target_refresh, 1);
  wizard->SetView(nullptr);
}

TEST_F(TranslatorWizardTest, ProgramStartNeedsTheApplicationObject) {
  // Registered, but the object cannot be made: the fixed message and no
  // wizard.
  CPelvarApp broken(SetupWith(nullptr), Catalogue);
  bool ran = false;
  // Without the object, InitInstance returns false before any wizard exists and shows the fixed
  // installation message.
  EXPECT_FALSE(broken.InitInstance([&](CPelvarDlg&) { ran = true; }));
  EXPECT_FALSE(ran);
  ASSERT_EQ(ui_.message_box.calls.size(), 1u);
  EXPECT_EQ(ui_.message_box.calls[0].text, "Incorrect product installation, please reinstall.");

  CPelvarApp program(SetupWith(&app_), Catalogue);
  // With the object, the callback runs with a wizard bound to this program, yet InitInstance still
  // returns false and shows no further message.
  EXPECT_FALSE(program.InitInstance([&](CPelvarDlg& wizard) {
    ran = true;
    EXPECT_EQ(&wizard.app, &program);
  }));
  EXPECT_TRUE(ran);
  EXPECT_EQ(program.app_name(), "Velmora Translator");
  EXPECT_EQ(ui_.message_box.calls.size(), 1u);
}

}  // namespace
}  // namespace translator
