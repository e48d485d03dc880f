// The staged translator programs as a person starts them: real windows over
// the staged installation's automation server, each identified by its own
// name (an unidentified program shows no wizard) and saving a picture of
// its first page through its unattended script.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "client/vlm_win_app.h"
#include "lingoport/wx/server_views.h"
#include "platform/component/bstr.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "platform/system/registry_api.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"
#include "qob_test/staged_install.h"

namespace translator {
namespace {

namespace fs = std::filesystem;
using platform::component::Bstr;

// Long enough for a sanitizer build to start, register and show.
constexpr int kProgramMillis = 120000;

class TranslatorProgramTest : public qob::test::StagedInstallFixture {
 protected:
  // Runs the staged `program` with `script` (and `arguments`) and answers
  // its exit status; -1 with a failure when it did not end in time.
  int RunStaged(const std::string& program, const std::string& script,
                const std::vector<std::string>& arguments = {}) {
    const std::string file = Root() + "/script.txt";
    std::string error;
    EXPECT_TRUE(platform::system::WriteFileAtomic(file, script, 0644, &error)) << error;
    setenv("QOB_TRANSLATOR_SCRIPT", file.c_str(), 1);
    setenv("QOB_SCREENSHOT_DIR", ShotFolder().c_str(), 1);
    std::vector<std::string> argv{TranslatorFolder() + "/" + program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const int status = platform::system::RunProgram(argv, kProgramMillis, &error);
    unsetenv("QOB_TRANSLATOR_SCRIPT");
    unsetenv("QOB_SCREENSHOT_DIR");
    EXPECT_NE(status, -1) << program << ": " << error;
    return status;
  }
  static std::string ShotFolder() { return (fs::path(QOB_TEST_BINARY_DIR) / "screenshots").string(); }
  // A file of `text` in the installation's documents folder.
  std::string Document(const std::string& name, const std::string& text) {
    const std::string folder = Root() + "/docs";
    fs::create_directories(folder);
    std::string error;
    EXPECT_TRUE(platform::system::WriteFileAtomic(folder + "/" + name, text, 0644, &error)) << error;
    return folder + "/" + name;
  }
};

TEST_F(TranslatorProgramTest, BothStagedProgramsShowTheirFirstPage) {
  for (const std::string program : {"TolvaneEn", "TolvaneIt"}) {
    const std::string name = "translator_" + program + "_page0";
    const fs::path picture = fs::path(ShotFolder()) / (name + ".png");
    std::error_code ignored;
    fs::remove(picture, ignored);
    EXPECT_EQ(RunStaged(program, "# the first page, then leave\nshot " + name + "\nquit\n"), 0)
        << program;
    wxImage image;
    ASSERT_TRUE(fs::is_regular_file(picture)) << picture;
    ASSERT_TRUE(image.LoadFile(picture.string(), wxBITMAP_TYPE_PNG)) << picture;
    // The whole wizard: dialog 126 is 400 by 246 dialog units.
    EXPECT_GT(image.GetWidth(), 400) << program;
    EXPECT_GT(image.GetHeight(), 250) << program;
  }
}

// The Help menu's About goes to the automation server, whose About box the
// program shows only through the views it registered for the server; the
// script's step waits (bounded) for the box to be on screen.
TEST_F(TranslatorProgramTest, HelpAboutShowsTheServersAboutBox) {
  const std::string name = "translator_TolvaneEn_about";
  const fs::path picture = fs::path(ShotFolder()) / (name + ".png");
  std::error_code ignored;
  fs::remove(picture, ignored);
  EXPECT_EQ(RunStaged("TolvaneEn", "about " + name + "\nquit\n"), 0);
  wxImage image;
  ASSERT_TRUE(fs::is_regular_file(picture)) << picture;
  ASSERT_TRUE(image.LoadFile(picture.string(), wxBITMAP_TYPE_PNG)) << picture;
  EXPECT_GT(image.GetWidth(), 200);
  EXPECT_GT(image.GetHeight(), 100);
}

// Spelling in the installed program: the spell check page finds the
// installation's spell checker (no message 2000), proposes the English
// correction of the misspelt word, and the change reaches the translation
// saved at Finish.
TEST_F(TranslatorProgramTest, SpellCheckCorrectsAWordThatReachesTheTranslation) {
  const std::string source = Document("spell.txt", "The children recieve a new book.\n");
  const std::string script =
      "press 157\n"             // the source page's Next: the options
      "press 171\n"             // Spell checking on
      "press 157\n"             // the spell check page
      "shot translator_spell_page\n"
      "press 172\n"             // Start
      "expect 185 recieve\n"    // not found
      "expect 173 receive\n"    // change to
      "shot translator_spell_proposal\n"
      "answer ok\n"             // "The spelling check is complete."
      "press 110\n"             // Change
      "press 157\n"             // the translation page
      "press 181\n"             // Begin
      "press 157\n"             // the target page
      "press 157\n"             // the save page
      "press 132\n";            // Finish
  ASSERT_EQ(RunStaged("TolvaneEn", script, {source}), 0);
  std::string corrected;
  ASSERT_TRUE(platform::system::ReadWholeFile(source, corrected));
  std::string translated;
  for (const auto& entry : fs::directory_iterator(Root() + "/docs")) {
    if (entry.path().filename().string().starts_with("T_spell")) {
      ASSERT_TRUE(platform::system::ReadWholeFile(entry.path().string(), translated));
    }
  }
  ASSERT_FALSE(translated.empty()) << "no translation saved";
  EXPECT_EQ(translated.find("recieve"), std::string::npos) << translated;
  EXPECT_NE(translated.find("recib"), std::string::npos) << translated;
}

// A document that cannot be loaded (a word processor file without its
// converter) under a script: the message box while the wizard starts is
// the script's to answer; unannounced, it ends the run with an error
// instead of waiting for a person.
TEST_F(TranslatorProgramTest, AnUnloadableDocumentNeverHoldsAScriptedRun) {
  const std::string doc = Document("report.doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) +
                                                     std::string(600, '\0'));
  struct Case {
    const char* script;
    bool succeeds;
  };
  // Unannounced box; announced and answered; a script that runs out with
  // the wizard still open.
  const Case cases[] = {{"quit\n", false}, {"answer ok\nquit\n", true}, {"answer ok\n", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const int status = RunStaged("TolvaneEn", c.script, {doc});
    ASSERT_NE(status, -1) << "the run did not end";
    EXPECT_EQ(status == 0, c.succeeds) << status;
  }
}

// Two programs: this one has the server's Options dialog open (recorded in
// the dialog-status register), the installed translator visits its own
// options page and ends. The dialog stays open with its entry: the page
// marks the register without asking another program's dialog to close.
TEST_F(TranslatorProgramTest, OptionsPageLeavesAnotherProgramsOptionsDialogOpen) {
  platform::ui::WxServices bundle;
  client::ClientSetup setup;
  setup.program_path = TranslatorFolder() + "/TolvaneEn";
  client::CVlmWinApp app(client::kProductByExecPath, std::move(setup));
  ASSERT_NE(app.app_type(), 0);
  lingoport::wx::RegisterServerViews(bundle, [&app] { return app.RefreshIfazLng(); });
  const auto application = app.GetApplication();
  ASSERT_TRUE(application);
  const auto status_entry = [&] {
    const Bstr key = Bstr::FromAnsi(app.company_key());
    const Bstr name = Bstr::FromAnsi("OptionDlgActive");
    int32_t value = 0;
    application->ReadRegKeyLong(static_cast<int32_t>(platform::system::HKEY_CURRENT_USER), key.Get(),
                                name.Get(), &value);
    return value;
  };
  const std::string letter = Document("letter.rtf", "{\\rtf1 The house is big.\\par}");
  int32_t recorded = 0;
  int translator = -2;
  bool still_open = false;
  int32_t left = 0;
  // The dialog is looked for from its own loop: the server dispatches
  // events while it prepares the dialog, before the dialog is up.
  wxTimer poll;
  int polls = 0;
  poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    wxDialog* options = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog && dialog->IsModal() && dialog->IsShownOnScreen()) options = dialog;
    }
    if (!options && ++polls < 1200) return;
    poll.Stop();
    if (!options) return;
    wxWeakRef<wxDialog> open(options);
    recorded = status_entry();
    translator = RunStaged("TolvaneEn", "press 157\nshot translator_options_beside_dialog\nquit\n", {letter});
    // Whatever the other program asked of the dialog reaches it now.
    qob::test::WaitFor([] { return false; }, 1500);
    still_open = open && open->IsShownOnScreen();
    left = status_entry();
    if (open && open->IsModal()) open->EndModal(wxID_CANCEL);
  });
  poll.Start(50);
  application->ShowDlgOptions(0);
  poll.Stop();
  EXPECT_GT(recorded, 0) << "the Options dialog recorded no window";
  EXPECT_EQ(translator, 0);
  EXPECT_TRUE(still_open) << "the translator closed the other program's Options dialog";
  EXPECT_EQ(left, recorded);
  lingoport::wx::RegisterServerViews(bundle, platform::ui::CatalogueRef());
}

}  // namespace
}  // namespace translator
