// The staged translator programs as a person starts them: real windows over
// the staged installation's automation server, each identified by its own
// name (an unidentified program shows no wizard) and saving a picture of
// its first page through its unattended script.
#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/system/files.h"
#include "platform/system/process.h"
#include "qob_test/staged_install.h"

namespace translator {
namespace {

namespace fs = std::filesystem;

// Long enough for a sanitizer build to start, register and show.
constexpr int kProgramMillis = 120000;

class TranslatorProgramTest : public qob::test::StagedInstallFixture {
 protected:
  // Runs the staged `program` with `script` and answers its exit status.
  int RunStaged(const std::string& program, const std::string& script) {
    const std::string file = Root() + "/script.txt";
    std::string error;
    EXPECT_TRUE(platform::system::WriteFileAtomic(file, script, 0644, &error)) << error;
    setenv("QOB_TRANSLATOR_SCRIPT", file.c_str(), 1);
    setenv("QOB_SCREENSHOT_DIR", ShotFolder().c_str(), 1);
    const int status =
        platform::system::RunProgram({TranslatorFolder() + "/" + program}, kProgramMillis, &error);
    unsetenv("QOB_TRANSLATOR_SCRIPT");
    unsetenv("QOB_SCREENSHOT_DIR");
    EXPECT_NE(status, -1) << program << ": " << error;
    return status;
  }
  static std::string ShotFolder() { return (fs::path(QOB_TEST_BINARY_DIR) / "screenshots").string(); }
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

}  // namespace
}  // namespace translator
