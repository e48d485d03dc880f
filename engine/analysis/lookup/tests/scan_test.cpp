// The word scans (stages 34 and 35): every word, or only the words the full
// strategy misses, recorded into a statistics dictionary and the sentence's
// result text.
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/entry_field.h"

namespace qob {
namespace {

using testing::FakeRootScope;
using testing::ImportDictionary;
using testing::SentenceOf;
using testing::SmallPair;
using testing::WordAt;

class ScanTest : public ::testing::Test {
 protected:
  ScanTest() : pair_("En", "Es") {
    pair_.SetPairDictionary("house\n#TSS#E\"casa\"\nparis\n#TNP#E\"Paris\"\n");
    ImportDictionary(*pair_.user, statistics_, "STATS", "Known\n#F7\nqqq\n#F1\n");
  }

  // Field F of `key` in the statistics dictionary; -1 when it has no entry.
  int CountOf(const std::string& key) {
    std::string data;
    if (!statistics_.Lookup(key, data)) return -1;
    std::string f;
    GetEntryField(f, data, 'F');
    return std::stoi(f);
  }

  void Scan(COracion& s, bool collect_found, bool count, CHugeDic* dictionary) {
    CScanWordsInDictionary scan(pair_.user.get(), &s, dictionary);
    scan.CollectFound = collect_found;
    scan.CountInDictionary = count;
    scan.Run();
  }

  FakeRootScope roots_;
  SmallPair pair_;
  CHugeDic statistics_;
};

TEST_F(ScanTest, Stage34RecordsEveryWordAndCountsIt) {
  auto s = SentenceOf("house xyzzy house");
  Scan(*s, true, true, &statistics_);
  EXPECT_EQ(s->TranslatedText, "house;xyzzy;house");
  EXPECT_EQ(CountOf("house"), 2);
  EXPECT_EQ(CountOf("xyzzy"), 1);
}

TEST_F(ScanTest, Stage35RecordsOnlyWordsNotFound) {
  auto s = SentenceOf("house xyzzy houses");
  Scan(*s, false, true, &statistics_);
  EXPECT_EQ(s->TranslatedText, "xyzzy;houses");
  EXPECT_EQ(CountOf("house"), -1);
  EXPECT_EQ(CountOf("xyzzy"), 1);
}

TEST_F(ScanTest, RecordsTheFormTheDictionaryKnowsElseAOneWordForm) {
  auto s = SentenceOf("Known QQQ Zed");
  // A phrase word: neither its text nor its key is one word, so its root
  // (which the strategy set to its text) is recorded.
  auto phrase = testing::OrdinaryWord("big apple");
  phrase->Root = "big_apple";
  s->Words.AddTail(std::move(phrase));
  Scan(*s, true, true, &statistics_);
  EXPECT_EQ(s->TranslatedText, "Known;qqq;Zed;big apple");
  EXPECT_EQ(CountOf("Known"), 8);
  EXPECT_EQ(CountOf("qqq"), 2);
  EXPECT_EQ(CountOf("Zed"), 1);
}

TEST_F(ScanTest, WithoutCountingTheTextIsStillAppended) {
  auto s = SentenceOf("xyzzy");
  Scan(*s, true, false, &statistics_);
  EXPECT_EQ(s->TranslatedText, "xyzzy");
  EXPECT_EQ(CountOf("xyzzy"), -1);
}

TEST_F(ScanTest, NothingWithoutADictionaryOrForNoLookupWords) {
  auto s = SentenceOf("xyzzy plugh");
  WordAt(*s, 1)->NoLookup = true;
  {
    CScanWordsInDictionary scan(pair_.user.get(), s.get(), &statistics_);
    scan.Dictionary = nullptr;
    scan.CollectFound = true;
    scan.Run();
  }
  EXPECT_EQ(s->TranslatedText, "");
  Scan(*s, true, true, &statistics_);
  EXPECT_EQ(s->TranslatedText, "xyzzy");
}

TEST_F(ScanTest, DefaultsToTheUsersDictionary) {
  auto s = SentenceOf("xyzzy");
  CScanWordsInDictionary scan(pair_.user.get(), s.get());
  EXPECT_EQ(scan.Dictionary, &pair_.user->UserDictionary());
  EXPECT_FALSE(scan.CollectFound);
  EXPECT_FALSE(scan.CountInDictionary);
}

}  // namespace
}  // namespace qob
