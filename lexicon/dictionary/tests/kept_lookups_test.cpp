// KeptLookup gives what Lookup gives, KeptContainsKey what ContainsKey
// gives, KeptMayStartKey what FindInParts and HasKeyStartingWith give and
// KeptFindExactOrPartial what FindExactOrPartial gives, also when the
// dictionary changed between two look-ups of the same keys.
#include "qob/dictionary/kept_lookups.h"

#include <functional>
#include <string>

#include "test_util.h"

namespace qob::testing {
namespace {

using KeptLookupTest = DictionaryTest;

TEST_F(KeptLookupTest, AnswersEqualLookupsAfterEveryChange) {
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  ASSERT_EQ(dic.AddEntry("TSS", "VT"), 1);
  ASSERT_EQ(dic.AddEntry("TVT", "(W=SS)?{SS}"), 1);
  CHugeDic other(Path("other.dic"), 2, CHugeDic::kDefaultPartSize);
  ASSERT_EQ(other.AddEntry("TSS", "other"), 1);
  ASSERT_EQ(other.AddEntry("TAA B", "phrase"), 1);
  const LbHandle user_part = MakeStore("user.dic", {{"TSS", "user"}, {"TAA", "AV"}});
  ASSERT_NE(user_part, 0);

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"as made", [] {}},
      {"an entry added", [&] { ASSERT_EQ(dic.AddEntry("TAA", "SS"), 1); }},
      {"a phrase added", [&] { ASSERT_EQ(dic.AddEntry("T X", "SS"), 1); }},
      {"an entry replaced", [&] { ASSERT_EQ(dic.PutEntry("TSS", "VI"), 1); }},
      {"an entry deleted",
       [&] {
         ASSERT_EQ(dic.Find("TVT"), 1);
         ASSERT_EQ(dic.DeleteCurrent(), 1);
       }},
      {"a user part attached", [&] { ASSERT_EQ(dic.AttachUserHandle(user_part, true), 1); }},
      {"the user part removed", [&] { ASSERT_EQ(dic.RemovePart(0), 1); }},
  };
  const char* keys[] = {"TSS", "TVT", "TAA", "T", "TSSX", "", "TAA B", "TA", "T X"};
  for (const Step& step : steps) {
    step.change();
    for (CHugeDic* asked : {&dic, &other}) {
      for (const char* key : keys) {
        // Twice: the second answer is the kept one.
        for (int round = 0; round < 2; ++round) {
          std::string expected = "before";
          std::string data = "before";
          const int expected_result = asked->Lookup(key, expected);
          EXPECT_EQ(KeptLookup(*asked, key, data), expected_result) << step.what << ": " << key;
          EXPECT_EQ(data, expected) << step.what << ": " << key;
          EXPECT_EQ(KeptContainsKey(*asked, key), asked->ContainsKey(key))
              << step.what << ": " << key;
          std::string phrase_data;
          const bool starts =
              asked->FindInParts(key, phrase_data) || asked->HasKeyStartingWith(key);
          EXPECT_EQ(KeptMayStartKey(*asked, key), starts) << step.what << ": " << key;
          EXPECT_EQ(KeptFindExactOrPartial(*asked, key), asked->FindExactOrPartial(key))
              << step.what << ": " << key;
        }
      }
    }
  }
  LbClose(user_part);
}

TEST_F(KeptLookupTest, ManyKeysAskedInTurnKeepEachItsOwnAnswer) {
  // More keys than the latest asked are found by their hash alone, asked in
  // turn twice over: each answer is its own key's, whichever key was asked
  // before it.
  CHugeDic dic(Path("many.dic"), 2, CHugeDic::kDefaultPartSize);
  constexpr int kKeys = 1000;
  for (int i = 0; i < kKeys; i += 3) {
    ASSERT_EQ(dic.AddEntry("K" + std::to_string(i), "data" + std::to_string(i)), 1);
  }
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < kKeys; ++i) {
      const std::string key = "K" + std::to_string(i);
      std::string data = "before";
      const bool filed = i % 3 == 0;
      EXPECT_EQ(KeptLookup(dic, key, data), filed ? 1 : 0) << key;
      EXPECT_EQ(data, filed ? "data" + std::to_string(i) : "before") << key;
    }
  }
}

}  // namespace
}  // namespace qob::testing
