// German "zu" forms and compounds, on the bundled German data and the
// conjugation library's German.
#include "compounds.h"

#include <gtest/gtest.h>

#include "bundled_languages.h"
#include "reduction.h"
#include "table_conjugator.h"

namespace stemora {
namespace {

using test::Entries;
using test::InlineDictionary;
using test::SlotEntries;
using test::TableConjugator;

using Shown = std::vector<std::string>;

TEST(CaseHelpersTest, FirstLetterOnly) {
  EXPECT_TRUE(IsFirstUpper("Arbeit"));
  EXPECT_FALSE(IsFirstUpper("arbeit"));
  EXPECT_TRUE(IsFirstUpper("\xC4rger"));   // Ärger
  EXPECT_FALSE(IsFirstUpper("\xE4rger"));  // ärger
  EXPECT_TRUE(IsFirstUpper("3D"));
  EXPECT_TRUE(IsFirstUpper(""));
  std::string text =
      "\xFC"
      "ber";  // über
  CapitalizeFirst(text);
  EXPECT_EQ(text,
            "\xDC"
            "ber");
  LowerFirst(text);
  EXPECT_EQ(text,
            "\xFC"
            "ber");
  std::string empty;
  CapitalizeFirst(empty);
  LowerFirst(empty);
  EXPECT_EQ(empty, "");
}

// The bundled German slot and the conjugation library's German, with nouns
// capitalised in the root dictionary as the pair dictionaries hold them.
class CompoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    roots_ = std::make_unique<InlineDictionary>(Entries{{"Arbeit", "#TSS"},
                                                        {"Platz", "#TSS"},
                                                        {"Tisch", "#TSS"},
                                                        {"Buch", "#TSS"},
                                                        {"gut", "#TAA"},
                                                        {"machen", "#TVT"},
                                                        {"lesen", "#TVT"},
                                                        {"nach", "#TDD"}});
  }

  Shown Reduce(const std::string& word) {
    Shown out;
    auto handle = ReduceWord(test::BundledSlot(kGermanSlot), kGermanSlot, roots_->get(), word);
    if (handle == nullptr) return out;
    for (const CType& t : handle->Types) out.push_back(t.Root + " " + t.Type);
    EXPECT_EQ(handle->Word, word);  // the compound step analyses parts apart
    return out;
  }

  std::unique_ptr<InlineDictionary> roots_;
};

TEST_F(CompoundTest, ZuFormOfASeparableVerb) {
  EXPECT_EQ(Reduce("anzufangen"), (Shown{"anfangen VV"}));
  EXPECT_EQ(Reduce("aufzumachen"), (Shown{"aufmachen VV"}));
  // "ablachen" is no separable verb of the library: the word is split, and
  // its parts do not analyse.
  EXPECT_EQ(Reduce("abzulachen"), Shown{});
  // Every "zu" of the word is tried as the inserted one: the verb may start
  // with "zu" and the prefix may hold one; a "zu" whose prefix is not the
  // verb's listed one is passed over ("zuzumachen" without its first "zu"
  // would be "zumachen" with no prefix).
  EXPECT_EQ(Reduce("zuzumachen"), (Shown{"zumachen VV"}));
  EXPECT_EQ(Reduce("zur\xFC" "ckzukommen"), (Shown{"zur\xFC" "ckkommen VV"}));  // zurückzukommen
  EXPECT_EQ(Reduce("auszumachen"), (Shown{"ausmachen VV"}));
  EXPECT_EQ(Reduce("zuzuzumachen"), Shown{});
  // The only step that needs no root dictionary.
  CStmDicRef& german = test::BundledSlot(kGermanSlot);
  const auto without_roots = ReduceWord(german, kGermanSlot, nullptr, "anzufangen");
  ASSERT_NE(without_roots, nullptr);
  EXPECT_EQ(without_roots->Types.at(0).Root, "anfangen");
  EXPECT_EQ(ReduceWord(german, kGermanSlot, nullptr, "Arbeitsplatz"), nullptr);
}

// The zu form is read before a listed prefix is taken off: with "zumachen" a
// root, "auszumachen" without "aus" would be that verb.
TEST_F(CompoundTest, ZuFormBeforeAListedPrefix) {
  roots_->Add("zumachen", "#TVT");
  EXPECT_EQ(Reduce("auszumachen"), (Shown{"ausmachen VV"}));
  EXPECT_EQ(Reduce("zuzumachen"), (Shown{"zumachen VV"}));
}

// Without the library's dictionary of separable verbs the compound split
// runs instead (a failure only a stand-in can force).
TEST(CompoundWithoutSeparableVerbsTest, TheSplitRunsInstead) {
  const auto slot = test::OpenInlineSlot(kGermanSlot, SlotEntries{});
  InlineDictionary roots(Entries{{"anfangen", "#TVT"}});
  TableConjugator forms;
  InlineDictionary separable(Entries{{"anfangen", ".an"}});
  forms.separable_verbs = separable.get();
  EXPECT_NE(ReduceWord(*slot, kGermanSlot, roots.get(), "anzufangen", forms), nullptr);
  forms.separable_verbs = nullptr;
  EXPECT_EQ(ReduceWord(*slot, kGermanSlot, roots.get(), "anzufangen", forms), nullptr);
}

TEST_F(CompoundTest, CompoundsOfAnalysableParts) {
  struct Case {
    const char* word;
    Shown analyses;
  };
  const Case cases[] = {
      {"Arbeitsplatz", {"Arbeit|Platz SS"}},
      {"Arbeitplatz", {"Arbeit|Platz SS"}},
      {"Arbeitsplatztisch", {"Arbeit|Platz|Tisch SS"}},
      {"arbeitsplatz", {"Arbeit|Platz SS"}},
      // One part only.
      {"arbeit", {}},
      {"Platzz", {}},
      // A linking "s" at either edge.
      {"sarbeit", {}},
      {"Arbeits", {}},
      {"Xylophon", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Reduce(c.word), c.analyses) << c.word;
}

TEST_F(CompoundTest, LowerCaseVerbFormsAsParts) {
  // At the end of a lower-case word the part is taken as it is written...
  EXPECT_EQ(Reduce("arbeitmacht"), (Shown{"Arbeit|Macht SS"}));
  // ...but inside a word an inflected verb form is no part...
  EXPECT_EQ(Reduce("machstarbeit"), Shown{});
  // ...unless the second pass makes a form of it with "en" ("machten").
  EXPECT_EQ(Reduce("machtarbeit"), (Shown{"Machten|Arbeit SS"}));
  // A capitalised word never takes its last part in small letters.
  EXPECT_EQ(Reduce("Arbeitmacht"), Shown{});
}

TEST_F(CompoundTest, SecondPassJoinsVerbStemsWithEn) {
  // "lese" is a form of "lesen" other than its root, so no part; "Lese" +
  // "n" is: the type stays that of the last part.
  EXPECT_EQ(Reduce("Lesebuch"), (Shown{"Lesen|Buch SS"}));
  // "les" is no form at all; a head found only with "en" gives its own
  // category.
  EXPECT_EQ(Reduce("tischles"), (Shown{"Tisch|Lesen VV"}));
}

TEST_F(CompoundTest, AmbiguousSplitsStayTractable) {
  // "ab" and "abab" both analyse, so "ab" repeated has a number of splits
  // that grows like the Fibonacci numbers, and a final "x" makes every one
  // of them fail. A tail that failed is not searched again, so the search
  // ends after a number of part analyses that grows with the square of the
  // length instead.
  roots_->Add("Ab", "#TSS");
  roots_->Add("Abab", "#TSS");
  std::string word;
  for (int i = 0; i < 25; ++i) word += "ab";
  EXPECT_EQ(Reduce("Ab" + word + "x"), Shown{});
  EXPECT_EQ(Reduce("Abab" + word.substr(0, 10)), (Shown{"Abab|Abab|Abab|Ab SS"}));

  // Words beyond 64 characters are not split at all.
  std::string parts;
  for (int i = 0; i < 29; ++i) parts += "Ab";
  EXPECT_EQ(Reduce(parts + "Tisch").size(), 1u);  // 63 characters
  EXPECT_EQ(Reduce(parts + "AbTisch"), Shown{});  // 65 characters
}

TEST_F(CompoundTest, OtherSlotsHaveNoCompounds) {
  CHandleData handle(roots_->get(), kSpanishSlot, "Arbeitsplatz");
  ReductionContext context{test::BundledSlot(kSpanishSlot), Verbforge()};
  EXPECT_EQ(SplitGermanCompound(context, handle), 0);
  EXPECT_TRUE(handle.Types.empty());
}

}  // namespace
}  // namespace stemora
