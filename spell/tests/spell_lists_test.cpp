// The sorted lists, the ignore and change lists, and words added to the
// dictionary.
#include <string>
#include <vector>

#include "handles.h"
#include "orthokit/orthokit.h"
#include "qob/dictionary/huge_dic.h"
#include "sort_string_array.h"
#include "spell_fixture.h"

namespace orthokit {
namespace {


// Each test starts with main.dic holding only "casa" and user.dic holding only "perro", both
// written again by SetUp.
class SpellListsTest : public testing::SpellTest {
 protected:
  void SetUp() override {
    testing::SpellTest::SetUp();
    MakeDictionary("main.dic", {"casa"});
    MakeDictionary("user.dic", {"perro"});
  }
  // Opens language 1 with the main dictionary and, when `with_user`, the
  // user dictionary.
  intptr_t Open(bool with_user) {
    // The settings are rewritten before every open, so whether the DUser line is present decides
    // which dictionaries the next OtOpen gets.
    WriteSettings(std::string("[\\Orthokit\\Language1]\nDict=$/main.dic\n") +
                  (with_user ? "DUser=$/user.dic\n" : ""));
    return OtOpen("1", 0);
  }
  // Reads the file through a separate CHugeDic, so it sees only what the checker wrote to disk and
  // not its memory; true only when Open returns 1 and Find returns 1.
  static bool FileHolds(const std::string& path, const std::string& word) {
    qob::CHugeDic dic;
    dic.Name = path;
    return dic.Open(5, 0) == 1 && dic.Find(word) == 1;
  }
};

// Copies the list in index order so a whole list can be compared in one expectation.
std::vector<std::string> Elements(const CSortStringArray& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.GetSize(); ++i) items.push_back(list[i]);
  return items;
}

TEST_F(SpellListsTest, SortedArrayOrderAndFind) {
  CSortStringArray list;
  EXPECT_EQ(list.Find("a"), -1);
  // Add returns the index the text lands at: "b" into the empty list goes to 0, "a" sorts before
  // it and also gets 0, and "c" lands after both at 2.
  EXPECT_EQ(list.Add("b"), 0);
  EXPECT_EQ(list.Add("a"), 0);
  EXPECT_EQ(list.Add("c"), 2);
  EXPECT_EQ(Elements(list), (std::vector<std::string>{"a", "b", "c"}));
  const struct {
    const char* text;
    int index;
  } finds[] = {{"a", 0}, {"b", 1}, {"c", 2}, {"bb", -1}, {"", -1}, {"d", -1}};
  for (const auto& f : finds) EXPECT_EQ(list.Find(f.text), f.index) << f.text;
  // Bytes compare unsigned: accented letters (0xE9) sort after "z".
  EXPECT_EQ(list.Add("\xE9t\xE9"), 3);
  // "z" takes index 3 and pushes the accented word to 4.
  EXPECT_EQ(list.Add("z"), 3);
  // An equal text stands after the ones already there.
  EXPECT_EQ(list.Add("b"), 2);
  // With "b" at both 1 and 2, Find reports the first of the equal entries.
  EXPECT_EQ(list.Find("b"), 1);
}


TEST_F(SpellListsTest, IgnoreAndChangeLists) {
  const intptr_t handle = Open(false);
  ASSERT_NE(handle, 0);
  const CSpellChecker* checker = SpellHandles().Find(handle);
  // "Hello" added twice and "hello" once leave a single "hello": entries are lower-cased and
  // duplicates are dropped.
  OtAddWordToIgnoreList(handle, "Hello");
  OtAddWordToIgnoreList(handle, "Hello");
  OtAddWordToIgnoreList(handle, "hello");
  OtAddWordToIgnoreList(handle, "\xC9T\xC9");  // upper-case accented letters
  EXPECT_EQ(Elements(checker->IgnoreList()), (std::vector<std::string>{"hello", "\xE9t\xE9"}));

  OtAddWordToChangeList(handle, "Teh", "The");
  // "teh" lower-cases to the key already added from "Teh", so the first replacement "The" stays
  // and "then" is dropped.
  OtAddWordToChangeList(handle, "teh", "then");
  OtAddWordToChangeList(handle, "Adn", "And");
  EXPECT_EQ(Elements(checker->ChangeKeys()), (std::vector<std::string>{"adn", "teh"}));
  // Values keep their case and follow the sorted order of their keys: "adn" first, then "teh".
  EXPECT_EQ(checker->ChangeValues(), (std::vector<std::string>{"And", "The"}));

  OtClearChangeList(handle);
  EXPECT_EQ(checker->ChangeKeys().GetSize(), 0);
  EXPECT_TRUE(checker->ChangeValues().empty());
  // Clearing the change list empties keys and values together and leaves the ignore list as it
  // was.
  EXPECT_EQ(checker->IgnoreList().GetSize(), 2);
  OtClearIgnoreList(handle);
  EXPECT_EQ(checker->IgnoreList().GetSize(), 0);
  OtClose(handle);
}

TEST_F(SpellListsTest, WordsAddedToTheDictionary) {
  for (const bool with_user : {true, false}) {
    SCOPED_TRACE(with_user ? "with DUser" : "without DUser");
    // Rewritten on each pass so the word added in the first pass does not reach the second.
    MakeDictionary("main.dic", {"casa"});
    MakeDictionary("user.dic", {"perro"});
    // What an open and close alone leave in the files.
    OtClose(Open(with_user));
    const std::string main_before = ReadFile(Path("main.dic"));
    const std::string user_before = ReadFile(Path("user.dic"));

    intptr_t handle = Open(with_user);
    ASSERT_NE(handle, 0);
    // Words already in a dictionary, in any case, leave both files unchanged.
    OtAddWordToDic(handle, "Casa");
    if (with_user) OtAddWordToDic(handle, "PERRO");
    OtClose(handle);
    EXPECT_EQ(ReadFile(Path("main.dic")), main_before);
    EXPECT_EQ(ReadFile(Path("user.dic")), user_before);

    handle = Open(with_user);
    OtAddWordToDic(handle, "Gato");
    OtAddWordToDic(handle, "");
    // The added word is found lower-cased in the open checker's main dictionary before anything is
    // written.
    EXPECT_EQ(SpellHandles().Find(handle)->MainDictionary()->Find("gato"), 1);
    OtClose(handle);
    // On close the word goes to the user dictionary when DUser is set and otherwise to the main
    // dictionary, never to both.
    EXPECT_EQ(FileHolds(Path("user.dic"), "gato"), with_user);
    EXPECT_EQ(FileHolds(Path("main.dic"), "gato"), !with_user);

    handle = Open(with_user);
    EXPECT_EQ(SpellHandles().Find(handle)->MainDictionary()->Find("gato"), 1);
    OtClose(handle);
  }
}

}  // namespace
}  // namespace orthokit
