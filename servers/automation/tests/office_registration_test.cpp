// The office add-in's registration over a registry store of its own: which
// hosts get their add-in key, what is cleaned, and what counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/system/registry.h"
#include "registration/office_registration.h"
#include "test_support.h"

namespace lingoport {
namespace {

namespace reg = platform::system::registry;
using platform::system::Hive;
using platform::system::RegValue;

class OfficeRegistrationTest : public ::testing::Test {
 protected:
  OfficeRegistrationTest() : registry_("QOB_REGISTRY_ROOT", folder_.path() + "/registry") {}

  static void RegisterAllClasses() {
    for (const OfficeAddInHost& row : kOfficeAddInHostTable)
      ASSERT_EQ(reg::CreateKey(Hive::kClassesRoot, OfficeAddInProgIdKey(row)), 0);
  }
  // An office installation, and an add-in key of every host under both
  // roots, as an earlier registration may have left them.
  static void InstallOfficeWithOldKeys() {
    ASSERT_EQ(reg::CreateKey(Hive::kLocalMachine, "SOFTWARE\\Microsoft\\Office"), 0);
    for (const OfficeAddInHost& row : kOfficeAddInHostTable) {
      for (Hive hive : {Hive::kLocalMachine, Hive::kCurrentUser})
        ASSERT_EQ(reg::WriteDword(hive, OfficeAddInKey(row), "LoadBehavior", 2), 0);
    }
  }
  static bool KeyExists(Hive hive, const std::string& path) { return reg::KeyExists(hive, path) == 0; }
  // The hosts whose add-in key exists under `hive`.
  static std::set<std::string> HostsWithKey(Hive hive) {
    std::set<std::string> hosts;
    for (const OfficeAddInHost& row : kOfficeAddInHostTable)
      if (KeyExists(hive, OfficeAddInKey(row))) hosts.insert(std::string(row.host));
    return hosts;
  }
  std::string HiveFile(Hive hive) const {
    return folder_.path() + "/registry/" + platform::system::HiveName(hive) + ".hive";
  }

  platform::system::testing::TempFolder folder_;
  platform::system::testing::ScopedEnv registry_;
};

TEST_F(OfficeRegistrationTest, WithoutOfficeNothingIsWritten) {
  RegisterAllClasses();
  EXPECT_EQ(RegisterOfficeAddIns("YYYYYYYY", 0), 0);
  EXPECT_FALSE(std::filesystem::exists(HiveFile(Hive::kLocalMachine)));
  EXPECT_FALSE(std::filesystem::exists(HiveFile(Hive::kCurrentUser)));
}

TEST_F(OfficeRegistrationTest, TheFirstEnabledHostGetsItsKeyWithTheFourValues) {
  RegisterAllClasses();
  InstallOfficeWithOldKeys();
  ASSERT_EQ(RegisterOfficeAddIns("YNNNNNNN", 0), 1);
  const std::string word = "Software\\Microsoft\\Office\\Word\\Addins\\VlmTrdCOMAddIn.dsrTrdWord";
  RegValue value;
  ASSERT_EQ(reg::ReadValue(Hive::kLocalMachine, word, "CommandLineSafe", value), 0);
  EXPECT_EQ(value.type, platform::system::REG_DWORD);
  EXPECT_EQ(value.data, std::string("\0\0\0\0", 4));
  ASSERT_EQ(reg::ReadValue(Hive::kLocalMachine, word, "LoadBehavior", value), 0);
  EXPECT_EQ(value.type, platform::system::REG_DWORD);
  EXPECT_EQ(value.data, std::string("\3\0\0\0", 4));
  std::string text;
  ASSERT_EQ(reg::ReadString(Hive::kLocalMachine, word, "Description", text), 0);
  EXPECT_EQ(text, "Language Translation from Microsoft Office 2000 & XP");
  ASSERT_EQ(reg::ReadString(Hive::kLocalMachine, word, "FriendlyName", text), 0);
  EXPECT_EQ(text, "Velmora Language Translator");
  std::vector<std::string> names;
  ASSERT_EQ(reg::ListValueNames(Hive::kLocalMachine, word, names), 0);
  EXPECT_EQ(names.size(), 4u);

  // The seven other hosts are cleaned under both roots, Word's per-user key
  // too.
  EXPECT_EQ(HostsWithKey(Hive::kLocalMachine), std::set<std::string>{"Word"});
  EXPECT_EQ(HostsWithKey(Hive::kCurrentUser), std::set<std::string>{});
}

TEST_F(OfficeRegistrationTest, FlagsChooseTheHostsByTheirPosition) {
  const struct {
    const char* flags;
    int unregister;
    std::set<std::string> hosts;
  } cases[] = {
      {"Y", 0, {"Word"}},  // missing characters read as "N"
      {"NY", 0, {"Excel"}},
      {"NNYYY", 0, {"PowerPoint", "Access", "Outlook"}},
      {"NNNNNYYY", 0, {"FrontPage", "Publisher", "Visio"}},
      {"YYYYYYYYY", 0,  // the ninth character (InfoPath) is not registered here
       {"Access", "Excel", "FrontPage", "Outlook", "PowerPoint", "Word", "Publisher", "Visio"}},
      {"yXN1", 0, {}},  // only "Y" enables
      {"", 0, {}},
      {"YYYYYYYY", 1, {}},  // unregistering removes every host
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    RegisterAllClasses();
    InstallOfficeWithOldKeys();
    EXPECT_EQ(RegisterOfficeAddIns(c.flags, c.unregister), static_cast<int>(c.hosts.size()));
    EXPECT_EQ(HostsWithKey(Hive::kLocalMachine), c.hosts);
    EXPECT_EQ(HostsWithKey(Hive::kCurrentUser), std::set<std::string>{});
  }
}

TEST_F(OfficeRegistrationTest, AHostWhoseAddInIsNotRegisteredIsCleaned) {
  RegisterAllClasses();
  InstallOfficeWithOldKeys();
  ASSERT_EQ(reg::DeleteKey(Hive::kClassesRoot, "VlmTrdCOMAddIn.dsrTrdExcel"), 0);
  EXPECT_EQ(RegisterOfficeAddIns("YYN", 0), 1);
  EXPECT_EQ(HostsWithKey(Hive::kLocalMachine), std::set<std::string>{"Word"});
  EXPECT_EQ(HostsWithKey(Hive::kCurrentUser), std::set<std::string>{});
}

TEST_F(OfficeRegistrationTest, AHostWhoseKeyCouldNotBeWrittenIsNotCounted) {
  RegisterAllClasses();
  // Office known from the current user's key alone is enough.
  ASSERT_EQ(reg::CreateKey(Hive::kCurrentUser, "Software\\Microsoft\\Office"), 0);
  // The machine hive cannot be saved: a folder stands where its file goes.
  ASSERT_TRUE(std::filesystem::create_directory(HiveFile(Hive::kLocalMachine)));
  EXPECT_EQ(RegisterOfficeAddIns("YYYYYYYY", 0), 0);
  EXPECT_EQ(HostsWithKey(Hive::kLocalMachine), std::set<std::string>{});
}

}  // namespace
}  // namespace lingoport
