// German "zu" forms and compounds, with a table of forms standing in for
// the conjugation library's German.
#include "compounds.h"

#include <gtest/gtest.h>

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

// A German slot: nouns capitalised in the root dictionary, a verb with its
// present forms, and the separable verbs of the conjugation library.
class CompoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    slot_ = test::OpenInlineSlot(
        kGermanSlot, SlotEntries{Entries{}, Entries{}, Entries{{"t", "en"}, {"en", "en"}},
                                 Entries{}, Entries{}});
    roots_ = std::make_unique<InlineDictionary>(Entries{{"Arbeit", "#TSS"},
                                                        {"Platz", "#TSS"},
                                                        {"Tisch", "#TSS"},
                                                        {"gut", "#TAA"},
                                                        {"machen", "#TVT"},
                                                        {"schreiben", "#TVT"},
                                                        {"nach", "#TDD"}});
    forms_.rows = {{1, 0, 0}};
    forms_.Verb("machen", 1, 0, {"mache", "machst", "macht", "machen", "macht", "machen"});
    forms_.NonPersonal("machen", 0, "machen");
    forms_.NonPersonal("schreiben", 0, "schreiben");
    separable_ = std::make_unique<InlineDictionary>(
        Entries{{"anfangen", ".an"}, {"nachmachen", ".nach"}, {"zumachen", ".zu"}});
    forms_.separable_verbs = separable_->get();
  }

  Shown Reduce(const std::string& word) {
    Shown out;
    auto handle = ReduceWord(*slot_, kGermanSlot, roots_->get(), word, forms_);
    if (handle == nullptr) return out;
    for (const CType& t : handle->Types) out.push_back(t.Root + " " + t.Type);
    EXPECT_EQ(handle->Word, word);  // the compound step analyses parts apart
    return out;
  }

  std::unique_ptr<CStmDicRef> slot_;
  std::unique_ptr<InlineDictionary> roots_;
  std::unique_ptr<InlineDictionary> separable_;
  TableConjugator forms_;
};

TEST_F(CompoundTest, ZuFormOfASeparableVerb) {
  EXPECT_EQ(Reduce("anzufangen"), (Shown{"anfangen VV"}));
  EXPECT_EQ(Reduce("nachzumachen"), (Shown{"nachmachen VV"}));
  // The prefix must be the one listed: "zumachen" without "zu" is "machen",
  // listed with no prefix of its own.
  EXPECT_EQ(Reduce("auszumachen"), Shown{});
  // The only step that needs no root dictionary.
  const auto without_roots = ReduceWord(*slot_, kGermanSlot, nullptr, "anzufangen", forms_);
  ASSERT_NE(without_roots, nullptr);
  EXPECT_EQ(without_roots->Types.at(0).Root, "anfangen");
  EXPECT_EQ(ReduceWord(*slot_, kGermanSlot, nullptr, "Arbeitsplatz", forms_), nullptr);
  // Without the library's dictionary the compound split runs instead.
  forms_.separable_verbs = nullptr;
  EXPECT_EQ(Reduce("anzufangen"), Shown{});
  EXPECT_EQ(Reduce("nachzumachen"), Shown{});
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
  // ...but inside a word an inflected verb form is no part.
  EXPECT_EQ(Reduce("machtarbeit"), Shown{});
  // A capitalised word never takes its last part in small letters.
  EXPECT_EQ(Reduce("Arbeitmacht"), Shown{});
}

TEST_F(CompoundTest, SecondPassJoinsVerbStemsWithEn) {
  // "Schreib" is "schreiben" without "en": the type stays that of the last
  // part.
  EXPECT_EQ(Reduce("Schreibtisch"), (Shown{"Schreiben|Tisch SS"}));
  // A head found only with "en" gives its own category.
  EXPECT_EQ(Reduce("tischschreib"), (Shown{"Tisch|Schreiben VV"}));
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
  ReductionContext context{*slot_, forms_};
  EXPECT_EQ(SplitGermanCompound(context, handle), 0);
  EXPECT_TRUE(handle.Types.empty());
}

}  // namespace
}  // namespace stemora
