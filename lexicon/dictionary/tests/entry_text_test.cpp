// Entry texts kept in a CHugeDic: the frequency count of a word, as the
// stage framework records it (Lookup, F + 1 with SetEntryField, AddEntry).
#include <string>

#include "qob/pattern/entry_field.h"
#include "test_util.h"

namespace qob::testing {
namespace {

using EntryTextTest = DictionaryTest;

// Records one more occurrence of `key`; returns the new count.
int RecordWord(CHugeDic& dic, const std::string& key) {
  std::string data;
  dic.Lookup(key, data);
  std::string f;
  const int count = GetEntryField(f, data, 'F') && !f.empty() ? std::stoi(f) : 0;
  SetEntryField(data, std::to_string(count + 1), 'F');
  EXPECT_EQ(dic.AddEntry(key, data), 1);
  return count + 1;
}

TEST_F(EntryTextTest, CountsStartFromTheWordsOwnEntry) {
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  ASSERT_EQ(dic.AddEntry("casa", "#TSS#E\"house\"#F7"), 1);
  // "barco" is missing and the next greater key is "casa": its count must
  // not be taken for barco's.
  EXPECT_EQ(RecordWord(dic, "barco"), 1);
  EXPECT_EQ(RecordWord(dic, "barco"), 2);
  std::string data;
  ASSERT_EQ(dic.Lookup("barco", data), 1);
  EXPECT_EQ(data, "#F2");

  // With a user part the new count goes there; the main entry stays.
  ASSERT_EQ(dic.SetUserDictionary(Path("user.dic"), 2), 1);
  EXPECT_EQ(RecordWord(dic, "casa"), 8);
  ASSERT_EQ(dic.Lookup("casa", data), 1);
  EXPECT_EQ(data, "#TSS#E\"house\"#F8");
  std::string field;
  EXPECT_TRUE(GetEntryField(field, data, 'E'));
  EXPECT_EQ(field, "\"house\"");
  CHugeDic main_only;
  main_only.Name = Path("main.dic");
  ASSERT_EQ(main_only.Open(2, 0), 1);
  ASSERT_EQ(main_only.Lookup("casa", data), 1);
  EXPECT_EQ(data, "#TSS#E\"house\"#F7");
}

}  // namespace
}  // namespace qob::testing
