// Navigation of a CHugeDic across its parts as one sorted list.
#include <string>

#include "test_util.h"

namespace qob::testing {
namespace {

// Fixture whose three parts share the key d, so each test can check the merged order and which
// part's copy of a duplicate key is shown.
class NavigationTest : public DictionaryTest {
 protected:
  // main: b, d, f, x; speciality: c, d; user: a, d, g.
  void SetUp() override {
    DictionaryTest::SetUp();
    // The speciality file is made and its handle closed at once, so AddSpecialityDictionary opens
    // it by path.
    LbClose(MakeStore("esp.dic", {{"c", "esp"}, {"d", "esp"}}));
    ASSERT_EQ(dic_.Create(Path("main.dic"), 2, CHugeDic::kDefaultPartSize), 1);
    // No user part exists yet, so these adds go to the main part.
    for (const char* key : {"b", "d", "f", "x"}) ASSERT_EQ(dic_.AddEntry(key, "main"), 1);
    ASSERT_EQ(dic_.AddSpecialityDictionary(Path("esp.dic"), 2), 1);
    ASSERT_EQ(dic_.SetUserDictionary(Path("user.dic"), 2), 1);
    // Once a user part is set, adds go to it, so a, d and g carry "user".
    for (const char* key : {"a", "d", "g"}) ASSERT_EQ(dic_.AddEntry(key, "user"), 1);
  }

  // Gives the current entry as "key=data" for short comparisons; it ignores the result of
  // ReadCurrentEntry.
  std::string CurrentKey() {
    std::string key;
    std::string data;
    dic_.ReadCurrentEntry(key, data);
    return key + "=" + data;
  }

  CHugeDic dic_;
};

TEST_F(NavigationTest, ForwardAndBackwardMergeThePartsUserFirst) {
  // Seven entries although the parts hold nine (4 + 2 + 3): d is in all three parts and only the
  // user's copy appears.
  const Entries merged = {{"a", "user"}, {"b", "main"}, {"c", "esp"}, {"d", "user"},
                          {"f", "main"}, {"g", "user"}, {"x", "main"}};
  EXPECT_EQ(Walk(dic_), merged);
  EXPECT_EQ(dic_.GetCount(), 9);  // the count sums the parts, duplicates included
  EXPECT_FALSE(dic_.IsEmpty());

  Entries backward;
  // Walks from Last through Previous until it returns 0.
  for (int more = dic_.Last(); more != 0; more = dic_.Previous()) {
    std::string key;
    std::string data;
    ASSERT_EQ(dic_.ReadCurrentEntry(key, data), 1);
    // Inserting at the front rebuilds forward order, so the result compares directly with merged.
    backward.emplace(backward.begin(), key, data);
    // Stops a Previous that never returns 0.
    ASSERT_LT(backward.size(), 20u);
  }
  EXPECT_EQ(backward, merged);
}

TEST_F(NavigationTest, FirstLastAndTheirTests) {
  ASSERT_EQ(dic_.First(), 1);
  EXPECT_EQ(CurrentKey(), "a=user");
  // IsFirst and IsLast only test the position; the next check shows they do not move it.
  EXPECT_EQ(dic_.IsFirst(), 1);
  EXPECT_EQ(dic_.IsLast(), 0);
  EXPECT_EQ(CurrentKey(), "a=user");  // restored
  ASSERT_EQ(dic_.Last(), 1);
  EXPECT_EQ(CurrentKey(), "x=main");
  EXPECT_EQ(dic_.IsLast(), 1);
  // Next at the last entry returns 0.
  EXPECT_EQ(dic_.Next(), 0);
  ASSERT_EQ(dic_.Find("d"), 1);
  EXPECT_EQ(CurrentKey(), "d=user");
  // Previous from the user's d goes to c and skips the other parts' copies of d.
  EXPECT_EQ(dic_.Previous(), 1);
  EXPECT_EQ(CurrentKey(), "c=esp");
  EXPECT_EQ(dic_.Next(), 1);
  EXPECT_EQ(CurrentKey(), "d=user");
  EXPECT_EQ(dic_.Next(), 1);
  EXPECT_EQ(CurrentKey(), "f=main");
}

TEST_F(NavigationTest, StepsFromPastTheLastEntry) {
  ASSERT_EQ(dic_.FindKey("zzz"), 0);  // every part stands after its last entry
  EXPECT_EQ(dic_.Next(), 0);          // no wrap to the first entry
  ASSERT_EQ(dic_.FindKey("zzz"), 0);
  // Previous from past the end lands on the greatest key, x.
  ASSERT_EQ(dic_.Previous(), 1);
  EXPECT_EQ(CurrentKey(), "x=main");
  ASSERT_EQ(dic_.FindKey("e"), 0);  // between entries: on the next greater
  // Part 2 is the main part, after the user part at 0 and the speciality at 1; e is not in it, so
  // main stands on f, the next greater key.
  EXPECT_EQ(dic_.GetCurrentKeyOfPart(2), "f");
}

TEST_F(NavigationTest, DeletingTheUserEntryShowsTheOneBelow) {
  ASSERT_EQ(dic_.Find("d"), 1);
  // Part 0 is the user part, so the d found is the user's.
  ASSERT_EQ(dic_.CurrentPart, 0);
  ASSERT_EQ(dic_.DeleteCurrent(), 1);
  // The speciality's d is now first in search order.
  EXPECT_EQ(CurrentKey(), "d=esp");
  std::string data;
  EXPECT_EQ(dic_.Lookup("d", data), 1);
  EXPECT_EQ(data, "esp");
  // x exists only in the main part, so once it is deleted the walk ends at g.
  ASSERT_EQ(dic_.Find("x"), 1);
  ASSERT_EQ(dic_.DeleteCurrent(), 1);
  EXPECT_EQ(dic_.Lookup("x", data), 0);
  EXPECT_EQ(Walk(dic_).back(), (std::pair<std::string, std::string>{"g", "user"}));
}

TEST_F(NavigationTest, EmptyDictionaryHasNoEntry) {
  // A default-constructed object has no parts at all.
  CHugeDic empty;
  EXPECT_EQ(empty.First(), 0);
  EXPECT_EQ(empty.Last(), 0);
  EXPECT_EQ(empty.Next(), 0);
  EXPECT_EQ(empty.Previous(), 0);
  EXPECT_EQ(empty.DeleteCurrent(), 0);
  EXPECT_EQ(empty.GetCount(), 0);
  EXPECT_TRUE(empty.IsEmpty());
  std::string key = "k";
  std::string data = "d";
  EXPECT_EQ(empty.ReadCurrentEntry(key, data), 0);
  // A failed read clears the key it was given.
  EXPECT_EQ(key, "");

  // A file created by the constructor that holds no entries.
  CHugeDic created(Path("empty.dic"), 2, CHugeDic::kDefaultPartSize);
  EXPECT_EQ(created.First(), 0);
  EXPECT_EQ(created.ReadCurrentData(data), 0);
  EXPECT_EQ(Walk(created), Entries{});
}

TEST_F(NavigationTest, LongKeysDoNotStallNavigation) {
  CHugeDic dic(Path("long.dic"), 2, CHugeDic::kDefaultPartSize);
  const std::string long_b(1500, 'b');
  // Two keys that share a 1500-character prefix and differ only in length by one.
  const std::string long_b2 = long_b + "b";
  for (const std::string& key : {std::string("a"), long_b, long_b2, std::string("c")}) {
    ASSERT_EQ(dic.AddEntry(key, "x"), 1);
  }
  ASSERT_EQ(dic.SetUserDictionary(Path("long-user.dic"), 2), 1);
  // The user copy of long_b hides main's copy, so the walk gives four entries, not five.
  ASSERT_EQ(dic.AddEntry(long_b, "user"), 1);
  const Entries walked = Walk(dic);
  ASSERT_EQ(walked.size(), 4u);
  EXPECT_EQ(walked[1], (std::pair<std::string, std::string>{long_b, "user"}));
  // After the user's long_b the walk moves on to long_b2 and does not repeat long_b.
  EXPECT_EQ(walked[2].first, long_b2);
}

}  // namespace
}  // namespace qob::testing
