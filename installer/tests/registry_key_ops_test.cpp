/*
 * Tests the installer app's registry key helpers: finding the first free numbered key from a
 * pattern, listing a key tree with each key after its sub-keys, and checking that the keys an
 * uninstall log records still exist. It also tests dropping duplicate saved values and two free
 * functions, one combining Y/N flag strings and one expanding version-range markers. Keys under
 * Software\Velmora are written through the app's shared settings file, not the registry, and the
 * helpers must see them there just as they see real keys. Each test gets a fresh app with an empty
 * script from SetUp.
 */
#include <algorithm>

#include "installer_test_app.h"
#include "platform/system/registry_api.h"
#include "qob/common/registry_helpers.h"
#include "qob/installer/registry_key_ops.h"

namespace qob::installer::test {
namespace {

namespace sys = platform::system;

constexpr const char* kUser = "-2147483647";     // HKEY_CURRENT_USER as a script writes it
constexpr const char* kMachine = "-2147483646";  // HKEY_LOCAL_MACHINE

class RegistryKeyOpsTest : public InstallerAppTest {
 protected:
  void SetUp() override {
    InstallerAppTest::SetUp();
    app_ = &MakeApp("");
  }
  // A null value name and data make RegWriteValue create only the key, under the current user.
  static void MakeKey(const std::string& key) {
    ASSERT_TRUE(common::RegWriteValue(sys::HKEY_CURRENT_USER, key, nullptr, nullptr, 1, -1)) << key;
  }
  // A suite key lives in the shared settings file once it holds a value.
  void MakeSuiteKey(const std::string& key) {
    const int32_t one = 1;
    // The value itself is not used later; it only makes the key exist in the settings file.
    ASSERT_TRUE(app_->Settings().RegWriteValue(sys::HKEY_CURRENT_USER, key, "Set", &one, 4, 4)) << key;
  }
  RecordingApp& App() { return *app_; }

 private:
  RecordingApp* app_ = nullptr;
};

TEST_F(RegistryKeyOpsTest, NumberedKeyIsTheFirstThatDoesNotExist) {
  MakeKey("Software\\Maker\\Item1\\Sub1");
  MakeKey("Software\\Maker\\Item2\\Sub2");
  MakeSuiteKey("Software\\Velmora\\Keys\\K5");
  MakeSuiteKey("Software\\Velmora\\Keys\\K6");
  // All1 to All100 are all taken, so the search runs out of tries.
  for (int n = 1; n <= 100; ++n) MakeKey("Software\\Maker\\All" + std::to_string(n));
  // Both `#n#` markers take the same number, starting at n. With Item1\Sub1 and Item2\Sub2
  // present, Item3\Sub3 is the first that is free. A lone '#' or no marker leaves the text as it
  // is, and a non-numeric start such as `#x#` begins at 0. K5 and K6 exist only in the settings
  // file, yet the search still moves on to K7.
  const struct {
    std::string hive, pattern, key;
  } cases[] = {
      {kUser, "Software\\Maker\\Item#1#\\Sub#1#", "Software\\Maker\\Item3\\Sub3"},
      {kUser, "Software\\Maker\\Item#3#", "Software\\Maker\\Item3"},
      {kUser, "Software\\Maker\\All#1#", "Software\\Maker\\All100"},  // a hundred tries at most
      {kUser, "Software\\Maker\\Item#1", "Software\\Maker\\Item#1"},
      {kUser, "Software\\Maker\\Plain", "Software\\Maker\\Plain"},
      {kMachine, "Software\\Velmora\\Keys\\K#5#", "Software\\Velmora\\Keys\\K7"},
      {kUser, "Software\\Maker\\Item#x#", "Software\\Maker\\Item0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(App().FindFreeNumberedKey(c.hive, c.pattern), c.key);
  }
}

// Every key of the list follows all of its sub-keys; `list` began with "before".
void ExpectPostOrder(const std::vector<std::string>& list, const std::string& top, size_t keys) {
  ASSERT_EQ(list.size(), keys + 1);
  EXPECT_EQ(list.front(), "before");
  EXPECT_EQ(list.back(), top);
  for (size_t i = 1; i < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      EXPECT_NE(list[j].rfind(list[i] + "\\", 0), 0u) << list[j] << " after " << list[i];
    }
  }
}

TEST_F(RegistryKeyOpsTest, SubKeyTreeListsEveryKeyAfterItsSubKeys) {
  MakeKey("Software\\Maker\\Leaf");
  std::vector<std::string> list = {"before"};
  // The return value counts the keys appended. Leaf has no sub-keys, so it counts 1, and the list
  // is appended to, not replaced.
  EXPECT_EQ(App().ListSubKeyTree(sys::HKEY_CURRENT_USER, "Software\\Maker\\Leaf", list), 1);
  ExpectPostOrder(list, "Software\\Maker\\Leaf", 1);

  MakeKey("Software\\Maker\\Tree\\A\\A1");
  MakeKey("Software\\Maker\\Tree\\A\\A2\\Deep");
  MakeKey("Software\\Maker\\Tree\\B");
  list = {"before"};
  // Tree, A, A1, A2, Deep and B make 6.
  EXPECT_EQ(App().ListSubKeyTree(sys::HKEY_CURRENT_USER, "Software\\Maker\\Tree", list), 6);
  ExpectPostOrder(list, "Software\\Maker\\Tree", 6);

  MakeSuiteKey("Software\\Velmora\\Qob\\X");
  MakeSuiteKey("Software\\Velmora\\Qob\\X\\Y");
  MakeSuiteKey("Software\\Velmora\\Qob\\Z");
  list = {"before"};
  // Qob, X, Y and Z come from the settings file, since these suite keys were never written to the
  // registry.
  EXPECT_EQ(App().ListSubKeyTree(sys::HKEY_LOCAL_MACHINE, "Software\\Velmora\\Qob", list), 4);
  ExpectPostOrder(list, "Software\\Velmora\\Qob", 4);
  EXPECT_NE(std::find(list.begin(), list.end(), "Software\\Velmora\\Qob\\X\\Y"), list.end());
}

TEST_F(RegistryKeyOpsTest, SubKeyTreeDeeperThanTheBoundIsRefusedWhole) {
  std::string key = "Software\\Maker\\Deep";
  // Builds kMaxKeyTreeDepth + 1 levels below Deep, one more than the listing allows.
  for (int level = 0; level <= kMaxKeyTreeDepth; ++level) key += "\\k";
  MakeKey(key);
  std::vector<std::string> list = {"before"};
  // A tree that is too deep returns -1 and adds nothing, not a partial list.
  EXPECT_EQ(App().ListSubKeyTree(sys::HKEY_CURRENT_USER, "Software\\Maker\\Deep", list), -1);
  EXPECT_EQ(list, std::vector<std::string>{"before"});
  // One level less is listed.
  EXPECT_EQ(App().ListSubKeyTree(sys::HKEY_CURRENT_USER, "Software\\Maker\\Deep\\k", list),
            kMaxKeyTreeDepth + 1);
}

TEST_F(RegistryKeyOpsTest, RecordedKeysMustAllExist) {
  MakeKey("Software\\Maker\\Present\\Sub");
  ASSERT_TRUE(common::RegWriteValue(sys::HKEY_LOCAL_MACHINE, "Software\\Maker\\Machine", nullptr,
                                    nullptr, 1, -1));
  MakeSuiteKey("Software\\Velmora\\OnlyInFile");
  const std::string present = std::string(kUser) + ", Software\\Maker\\Present";
  const struct {
    std::string lines;
    bool exist;
  } cases[] = {
      {"", true},
      {"Key = " + present + "\nKey = , Software\\Maker\\Present\\Sub\n", true},
      {"Key = " + present + "\nKey = , Software\\Maker\\Gone\n", false},
      {"Key = " + present + "\nKey1 = , Software\\Maker\\Present\\Sub\n", true},
      {"Key = " + present + "\nKey1 = , Software\\Maker\\Missing\n", false},
      // The numbered lines start from the first hive the Key lines named.
      {"Key = " + present + "\nKey = " + kMachine + ", Software\\Maker\\Machine\n"
       "Key1 = , Software\\Maker\\Present\n", true},
      {"Key1 = " + std::string(kMachine) + ", Software\\Velmora\\OnlyInFile\n", true},
      // Numbering ends at the first missing line.
      {"Key1 = " + present + "\nKey3 = , Software\\Maker\\Missing\n", true},
      {"Key1 = " + present + "\nKey2 = " + kMachine + ", Software\\Maker\\Present\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    common::CIniFile log;
    // Each case loads its own log file, so no case sees another's lines.
    ASSERT_TRUE(log.Load(WriteFile("Uninstal.log", "[RegistryKeys]\n" + c.lines)));
    EXPECT_EQ(App().RegistryKeysExist(log), c.exist);
  }
}

TEST_F(RegistryKeyOpsTest, DuplicateSavedValuesKeepTheLastInItsPlace) {
  const auto value = [](std::string hive, std::string key, std::string name, uint8_t data) {
    return SavedRegistryValue{std::move(hive), std::move(key), std::move(name), 4,
                              std::vector<uint8_t>(64, data)};
  };
  auto& saved = App().saved_registry_values;
  saved.push_back(value(kUser, "Software\\A", "V", 1));
  saved.push_back(value(kUser, "Software\\B", "V", 2));
  // The trailing space still reads as the same hive number, so this entry duplicates the first
  // one.
  saved.push_back(value("-2147483647 ", "Software\\A", "V", 3));  // same hive number
  saved.push_back(value(kUser, "Software\\A", "v", 4));           // the name differs in case
  saved.push_back(value(kUser, "Software\\C", "V", 5));
  saved.push_back(value(kUser, "Software\\A", "V", 6));
  saved.push_back(value(kMachine, "Software\\A", "V", 7));        // another hive
  // Entries 1, 3 and 6 are one value; only 6 stays, at its own place. The other four entries
  // differ in key, name case or hive, so five entries remain.
  EXPECT_EQ(App().RemoveDuplicateRegistryValues(), 5);
  std::vector<int> order;
  for (const SavedRegistryValue& entry : saved) order.push_back(entry.data[0]);
  EXPECT_EQ(order, (std::vector<int>{2, 4, 5, 6, 7}));
  App().ClearRegistryLists();
  EXPECT_TRUE(saved.empty());
}

// Operation 1 is OR, 2 is AND and 3 is XOR over Y/N positions; 4 clears in stored each position
// that data has as Y. A position only one string has counts as N in the other, so "Y" with "NNY"
// under 1 gives "YNY". A character other than Y or N in stored, such as X, stays as it is.
TEST(RegistryKeyOpsFlagsTest, FlagStringsCombine) {
  const struct {
    const char *stored, *data;
    int operation;
    const char* result;
  } cases[] = {
      {"YN", "NY", 1, "YY"},   {"YN", "NY", 2, "NN"},    {"YN", "NY", 3, "YY"},
      {"YY", "YN", 3, "NY"},   {"Y", "NNY", 1, "YNY"},   {"Y", "NNY", 2, "NNN"},
      {"YXN", "YYY", 3, "NXY"}, {"YXN", "YYY", 2, "YXN"}, {"Y", "NNY", 4, "YNN"},
      {"", "", 1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CombineFlagStrings(c.stored, c.data, c.operation), c.result)
        << c.stored << " " << c.data << " " << c.operation;
  }
}

// Versions(2, 0, 9, ...) gives 2.0, then 1.9 down to 1.0. The first major starts at minor_from and
// each lower major starts at top.
std::vector<std::string> Versions(int major_from, int minor_from, int top, const std::string& prefix,
                                  const std::string& suffix) {
  std::vector<std::string> out;
  for (int m = major_from; m >= 1; --m) {
    for (int n = m == major_from ? minor_from : top; n >= 0; --n) {
      out.push_back(prefix + std::to_string(m) + "." + std::to_string(n) + suffix);
    }
  }
  return out;
}

TEST(RegistryKeyOpsFlagsTest, VersionRangesExpandDownToOne) {
  const auto with = [](std::vector<std::string> list, std::string last) {
    list.push_back(std::move(last));
    return list;
  };
  const struct {
    std::string text;
    std::vector<std::string> list;
  } cases[] = {
      {"#VersionEqualBelow(2)", with(Versions(2, 0, 9, "", ""), "")},
      {"#VersionBelow(1.0)", {""}},
      {"Software\\Maker\\#VersionBelow(7.2)\\",
       with(Versions(7, 1, 9, "Software\\Maker\\", "\\"), "Software\\Maker")},
      {"P #VersionBelow(3.12) S", with(Versions(3, 11, 12, "P ", " S"), "P  S")},
      {"P #VersionEqualBelow(3.12) S", with(Versions(3, 12, 12, "P ", " S"), "P  S")},
      {"Software\\Maker", {"Software\\Maker"}},
      {"Software\\#VersionBelow(7.2", {"Software\\#VersionBelow(7.2"}},
      {"#VersionEqualBelow(1000.0)", {"#VersionEqualBelow(1000.0)"}},
      {"#VersionBelow(999999.0)", {"#VersionBelow(999999.0)"}},
      {"#VersionBelow(2.100)", {"#VersionBelow(2.100)"}},
      // The first marker with a ")" after it decides.
      {"#VersionEqualBelow(1.1) #VersionBelow(2",
       with(Versions(1, 1, 9, "", " #VersionBelow(2"), "#VersionBelow(2")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> list = {"stale"};
    // The count returned is the number of entries, and "stale" shows the list is replaced, not
    // appended to.
    EXPECT_EQ(ExpandVersionRange(c.text, list), static_cast<int>(c.list.size()));
    EXPECT_EQ(list, c.list);
  }
}

}  // namespace
}  // namespace qob::installer::test
