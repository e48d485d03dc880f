// Stage 24: the "FS" type rule, the ending's template and the prefix's.
#include <gtest/gtest.h>

#include <string>

#include "lookup_fixture.h"
#include "qob/wordtypes/wordtype_stages.h"

namespace qob {
namespace {

using testing::SentenceOf;
using testing::SmallPair;
using testing::WordAt;

TEST(SuffixTemplate, StemAndEndingChanges) {
  struct Case {
    const char* tmpl;
    const char* translation;
    const char* result;
  };
  const Case cases[] = {
      {"@@[zation,sation]", "organization", "organisation"},
      {"\"@@[zation,sation]\"", "organization", "\"organisation\""},
      {"@@[ion,i\xF3n;zation,sation]s", "organization", "organizati\xF3ns"},
      {"@@[x,y]", "organization", "organization"},  // no ending matches
      // Only the first stem is the translation.
      {"@@-@@", "casa", "casa-@@"},
      {"plain", "casa", "plain"},
      // Rounds go on while a "[" is followed by a "]".
      {"@@[a,b][b,c]", "xa", "xc"},
      {"@@[a,b", "xa", "xa[a,b"},
      // A "]" before the first "[" is text; the list runs to the first "]"
      // after the "[" (a "]" first used to make the loop grow the text).
      {"]@@[a,b]", "xa", "]xb"},
      {"x]y[a,b]z", "", "x]yz"},
      {"a]b[", "", "a]b["},
      {"[[[]]]", "", "]]"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CTranslatePreffix::ExpandSuffixTemplate(c.tmpl, c.translation), c.result) << c.tmpl;
  }
}

class PrefixTranslation : public ::testing::Test {
 protected:
  void SetUp() override {
    // Endings (#2) and prefixes (#3) under "$affix$" keys: both kinds may
    // stand in one dictionary.
    const char* affixes =
        "$re$\n#TVT#E\"x\", SETPREFIJO('\"re@@\"')\n"
        "$dop$\n#TVT#E\"x\", SETPREFIJO('\"@@-@@\"')\n"
        "$zation$\n#TSS#E\"x\", SETSUFIJO('\"@@[zation,sation]\"')\n";
    pair_.SetPairDictionary(2, affixes);
    pair_.SetPairDictionary(3, affixes);
  }
  CWord& Word(const char* text) {
    sentence_ = SentenceOf(text);
    return *WordAt(*sentence_, 0);
  }
  void Run() {
    CTranslatePreffix stage(pair_.user.get(), sentence_.get(), nullptr, nullptr);
    stage.Run();
  }
  SmallPair pair_{"En", "Es"};
  std::unique_ptr<COracion> sentence_;
};

TEST_F(PrefixTranslation, WithoutAffixesOnlyTheFsRule) {
  struct Case {
    const char* type;
    const char* second;
    const char* result;
  };
  const Case cases[] = {{"FS", "AA", "AA"}, {"FS", "", "FS"}, {"SS", "AA", "SS"}};
  for (const Case& c : cases) {
    CWord& w = Word("casa");
    w.Type = c.type;
    w.SecondType = c.second;
    w.EntryData = "\"house\"";
    w.Translation = "house";
    w.Resolved = true;
    {
      CTranslatePreffix stage(pair_.user.get(), sentence_.get(), nullptr, nullptr);
      stage.Run();
      EXPECT_EQ(w.Type, c.result) << c.type << "/" << c.second;
    }
    // As every word translation pass, it puts back the types it found.
    EXPECT_EQ(w.Type, c.type);
    EXPECT_EQ(w.SecondType, c.second);
    EXPECT_EQ(w.Translation, "house");
    EXPECT_EQ(w.EntryData, "\"house\"");
  }
}

TEST_F(PrefixTranslation, EndingTemplateMakesTheNewTranslation) {
  CWord& w = Word("organization");
  w.Type = "SS";
  w.Suffix = "zation";
  w.EntryData = "\"organization\"";
  w.Translation = "organization";
  w.Resolved = true;
  Run();
  EXPECT_EQ(w.Translation, "organisation");
  EXPECT_EQ(w.SuffixTranslation, "\"organization[zation,sation]\"");
  EXPECT_EQ(w.Type, "SS");
  EXPECT_TRUE(w.Resolved);
}

TEST_F(PrefixTranslation, PrefixTemplateOnlyForResolvedWords) {
  struct Case {
    const char* prefix;
    bool resolved;
    const char* result;
  };
  const Case cases[] = {
      {"re", true, "rehacer"},
      {"re", false, "hacer"},
      {"dop", true, "hacer-hacer"},  // every stem
      // No entry: the stem's translation would drop the prefix, so the
      // word is left as written.
      {"un", true, "redo"},
  };
  for (const Case& c : cases) {
    CWord& w = Word("redo");
    w.Type = "VT";
    w.Prefix = c.prefix;
    w.EntryData = "\"hacer\"";
    w.Translation = "hacer";
    w.Resolved = c.resolved;
    Run();
    EXPECT_EQ(w.Translation, c.result) << c.prefix << " " << c.resolved;
    EXPECT_EQ(w.EntryData, "\"hacer\"") << c.prefix;
    EXPECT_EQ(w.Type, "VT") << c.prefix;
  }
}

}  // namespace
}  // namespace qob
