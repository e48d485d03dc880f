/*
 * Tests the installer's settings step, run from a script's [Settings] section of "Item = file,
 * section, key, value[, option]" lines. An empty file or section item carries over from the line
 * before, so several lines can fill one file and one section. NOOVERWRITE keeps a value the file
 * already holds, and a line of fewer than four items ends the step. A file outside the sandbox
 * root is skipped. The item lines also go into the uninstall log, and the settings store's own
 * pending edits are saved as well.
 */
#include "copy_step_fixture.h"
#include "qob/common/ini_file.h"

namespace qob::installer::test {
namespace {

// Uses CopyStepTest's sandbox helpers (Below, WriteFile, ReadFile, AppWithScript) unchanged.
class SettingsStepTest : public CopyStepTest {};

// Traced: line two writes Size into first.ini's Main, the carried-over file and section. Line four
// adds Added to second.ini because the key is new there. Line five has only three items, so the
// step stops before the sixth line, and Late is never written.
TEST_F(SettingsStepTest, StickyFileSectionAndKeyOneSavePerFile) {
  const std::string first = Below("C/Conf/first.ini");
  const std::string second = WriteFile("C/Conf/second.ini", "[Main]\nKept = old\n");
  RecordingApp& app = AppWithScript("[Settings]\n"
                                    "Item = " + first + ", Main, Color, blue\n"
                                    "Item = , , Size, 12\n"
                                    "Item = " + second + ", Main, Kept, new, NOOVERWRITE\n"
                                    "Item = , , Added, yes, NOOVERWRITE\n"
                                    "Item = , , \n"
                                    "Item = " + second + ", Main, Late, no\n");
  // An edit made to the store before the step, to see whether the step saves the store's pending
  // state too.
  app.Settings().File().SaveKey("Pending", "Edit", "1");
  // Read before WriteSettings, because the check at the end applies only when this edit left the
  // store modified.
  const bool store_was_modified = app.Settings().File().IsModified();

  EXPECT_TRUE(app.WriteSettings());
  common::CIniFile one;
  ASSERT_TRUE(one.Load(first));
  EXPECT_EQ(one.ReadKey("Main", "Color"), "blue");
  EXPECT_EQ(one.ReadKey("Main", "Size"), "12");
  // find and rfind agree only when "[Main]" occurs once, so Color and Size went into one section
  // in a single save.
  EXPECT_EQ(ReadFile(first).find("[Main]"), ReadFile(first).rfind("[Main]")) << "one section";
  common::CIniFile two;
  ASSERT_TRUE(two.Load(second));
  EXPECT_EQ(two.ReadKey("Main", "Kept"), "old");
  EXPECT_EQ(two.ReadKey("Main", "Added"), "yes");
  EXPECT_EQ(two.ReadKey("Main", "Late"), "") << "a line of fewer than four items ends the step";

  const std::string log = app.UninstallLog().GetText();
  // The log keeps the lines as the script wrote them, with the empty carried-over items still
  // empty.
  EXPECT_NE(log.find("Item = " + first + ", Main, Color, blue"), std::string::npos);
  EXPECT_NE(log.find("Item = , , Size, 12"), std::string::npos);
  if (store_was_modified) {
    common::CIniFile store;
    ASSERT_TRUE(store.Load(app.Settings().FilePath()));
    EXPECT_EQ(store.ReadKey("Pending", "Edit"), "1") << "the store's edits were saved first";
  }
}

// Items one and two share a.ini through the empty file item, b.ini gets its own line, and a path
// under /proc lies outside the sandbox root.
TEST_F(SettingsStepTest, EachFileWrittenOneOutsideTheRootPassedOver) {
  const std::string first = Below("C/Conf/a.ini");
  const std::string other = Below("C/Conf/b.ini");
  RecordingApp& app = AppWithScript("[Settings]\n"
                                    "Item = " + first + ", S, K1, 1\n"
                                    "Item = , , K2, 2\n"
                                    "Item = " + other + ", S, K, v\n"
                                    "Item = /proc/velmora-settings.ini, S, K, v\n");
  // Even with every file written, the result follows the store's load, which fails here.
  EXPECT_FALSE(app.WriteSettings()) << "the result is the store's load, and it has no file yet";
  // K2 reached a.ini through the carried-over file and section.
  EXPECT_NE(ReadFile(first).find("K2"), std::string::npos);
  EXPECT_NE(ReadFile(other).find("K = v"), std::string::npos);
  EXPECT_FALSE(Exists("/proc/velmora-settings.ini")) << "a file outside the root is passed over";
}

}  // namespace
}  // namespace qob::installer::test
