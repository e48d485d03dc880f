// Pronouns attached to Spanish and Italian verbs: the bundled data and the
// conjugation library, and tables of forms where a test needs a reading the
// languages do not have.
#include "enclitics.h"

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

TEST(EncliticTablesTest, TablesStayAlignedByPosition) {
  const EncliticTables& spanish = EncliticTablesOf(kSpanishSlot);
  ASSERT_EQ(spanish.clusters.size(), 41u);
  ASSERT_EQ(spanish.indirect.size(), 41u);
  ASSERT_EQ(spanish.direct.size(), 41u);
  EXPECT_EQ(spanish.shortened.size(), spanish.restored.size());
  struct Row {
    size_t position;
    const char* cluster;
    const char* indirect;
    const char* direct;
  };
  for (const Row& r : {Row{0, "melos", "me", "los"}, Row{30, "los", "", "los"},
                       Row{34, "les", "les", ""}, Row{40, "os", "os", ""}}) {
    EXPECT_EQ(spanish.clusters[r.position], r.cluster);
    EXPECT_EQ(spanish.indirect[r.position], r.indirect) << r.cluster;
    EXPECT_EQ(spanish.direct[r.position], r.direct) << r.cluster;
  }
  const EncliticTables& italian = EncliticTablesOf(kItalianSlot);
  ASSERT_EQ(italian.clusters.size(), 46u);
  ASSERT_EQ(italian.indirect.size(), 46u);
  ASSERT_EQ(italian.direct.size(), 46u);
  EXPECT_EQ(italian.clusters[20], "glielo");
  EXPECT_EQ(italian.indirect[20], "gli");
  EXPECT_EQ(italian.direct[20], "lo");
  EXPECT_EQ(italian.clusters[31], "mmi");
  EXPECT_EQ(italian.indirect[31], "mi");
  EXPECT_EQ(italian.direct[31], "");
  for (int slot : {kEnglishSlot, kGermanSlot, 4, 9}) {
    EXPECT_TRUE(EncliticTablesOf(slot).clusters.empty()) << slot;
  }
}

TEST(EncliticHelpersTest, EndingIndexAndAccents) {
  const std::vector<std::string> table = {"melo", "lo", "", "o"};
  EXPECT_EQ(FindEndingIndex("d\xE1melo", table, 0), 0);
  EXPECT_EQ(FindEndingIndex("d\xE1melo", table, 1), 1);
  EXPECT_EQ(FindEndingIndex("d\xE1melo", table, 2), 2);  // the empty entry ends every text
  EXPECT_EQ(FindEndingIndex("lo", table, 0), 1);
  EXPECT_EQ(FindEndingIndex("x", {"a", "b"}, 0), -1);
  EXPECT_EQ(FindEndingIndex("a", {"a"}, 5), -1);

  std::string text = "\xE1\xE9\xED\xF3\xFA \xC1\xF1\xFC\xE0";  // áéíóú Áñüà
  RemoveAccents(text);
  EXPECT_EQ(text, "aeiou \xC1\xF1\xFC\xE0");
}

using Shown = std::vector<std::string>;

// (root, mood, indirect, direct) of each analysis; nothing for no handle.
Shown ShowAnalyses(const CHandleData* handle) {
  Shown out;
  if (handle == nullptr) return out;
  for (const CType& t : handle->Types) {
    out.push_back(t.Root + " " + t.Type + " m" + std::to_string(t.Mood) + " /" + t.Indirect + "/" +
                  t.Direct);
  }
  return out;
}

// A Spanish slot with verb endings, a root dictionary and tables of forms
// that give a base readings the language does not have, to show how the
// search goes on past them.
class EncliticTest : public ::testing::Test {
 protected:
  void Open(int slot, const Entries& verb_endings, const Entries& roots) {
    slot_number_ = slot;
    slot_ = test::OpenInlineSlot(
        slot, SlotEntries{Entries{}, Entries{}, verb_endings, Entries{}, Entries{}});
    roots_ = std::make_unique<InlineDictionary>(roots);
  }
  Shown Reduce(const std::string& word) {
    return ShowAnalyses(ReduceWord(*slot_, slot_number_, roots_->get(), word, forms_).get());
  }

  int slot_number_ = 0;
  std::unique_ptr<CStmDicRef> slot_;
  std::unique_ptr<InlineDictionary> roots_;
  TableConjugator forms_;
};

// "sentaos" is "sentad" + "os". Its base "senta" reads as a finite form,
// which takes no pronouns: the search goes on to the restored ending
// instead of giving up with nothing.
TEST_F(EncliticTest, ABaseWhoseReadingsAreAllDroppedDoesNotEndTheSearch) {
  forms_.rows = {{1, 0, 0}, {2, 0, 0}};
  forms_.Verb("sentar", 1, 0, {"sento", "sentas", "senta", "sentamos", "sent\xE1is", "sentan"});
  forms_.Verb("sentar", 2, 0, {"-", "sienta", "siente", "sentemos", "sentad", "senten"});
  Open(kSpanishSlot, {{"a", "ar"}, {"ad", "ar"}}, {{"sentar", "#TVT"}});
  EXPECT_EQ(Reduce("sentaos"), (Shown{"sentar VV m2 /os/"}));
}

// "vestíos" is "vestid" + "os": the shortened ending "í" is only seen on the
// base as written, before its accent is removed.
TEST_F(EncliticTest, ShortenedEndingsAreReadOnTheAccentedBase) {
  forms_.rows = {{2, 0, 0}};
  forms_.Verb("vestir", 2, 0, {"-", "viste", "vista", "vistamos", "vestid", "vistan"});
  Open(kSpanishSlot, {{"id", "ir"}}, {{"vestir", "#TVT"}});
  EXPECT_EQ(Reduce("vest\xEDos"), (Shown{"vestir VV m2 /os/"}));
}

// Both faults together: "vestí" is a preterite (dropped), then "vestid".
TEST_F(EncliticTest, AFinitePreteriteBaseThenTheRestoredImperative) {
  forms_.rows = {{1, 1, 0}, {2, 0, 0}};
  forms_.Verb("vestir", 1, 1,
              {"vest\xED", "vestiste", "visti\xF3", "vestimos", "vestisteis", "vistieron"});
  forms_.Verb("vestir", 2, 0, {"-", "viste", "vista", "vistamos", "vestid", "vistan"});
  Open(kSpanishSlot, {{"id", "ir"}, {"\xED", "ir"}}, {{"vestir", "#TVT"}});
  EXPECT_EQ(Reduce("vest\xEDos"), (Shown{"vestir VV m2 /os/"}));
}

// The bundled Spanish and Italian slots and the conjugation library.
class BundledEncliticTest : public ::testing::Test {
 protected:
  Shown Reduce(int slot, const std::string& word) {
    return ShowAnalyses(ReduceWord(test::BundledSlot(slot), slot, roots_.get(), word).get());
  }

  InlineDictionary roots_{Entries{{"dar", "#TVT"},
                                  {"sentar", "#TVT"},
                                  {"vestir", "#TVT"},
                                  {"casa", "#TSS"},
                                  {"dare", "#TVT"},
                                  {"parlare", "#TVI"},
                                  {"dire", "#TVT"},
                                  {"fare", "#TVT"},
                                  {"andare", "#TVI"}}};
};

TEST_F(BundledEncliticTest, ClustersBasesAndRestoredEndings) {
  struct Case {
    int slot;
    const char* word;
    Shown analyses;
  };
  const Case cases[] = {
      // Two pronouns; the base only analyses once its accent is removed.
      {kSpanishSlot, "d\xE1melo", {"dar VV m2 /me/lo"}},
      {kSpanishSlot, "d\xE1selos", {"dar VV m2 /se/los"}},
      {kSpanishSlot, "darlo", {"dar VV m0 //lo"}},
      {kSpanishSlot, "d\xE1ndoselo", {"dar VV m5 /se/lo"}},
      // "sentémonos": the base without accents ends in "emo", restored "emos".
      {kSpanishSlot, "sent\xE9monos", {"sentar VV m2 /nos/"}},
      // "vestíos": "vestí" is a preterite, which takes no pronouns; the
      // shortened "í" of the accented base gives the imperative "vestid".
      {kSpanishSlot, "vest\xEDos", {"vestir VV m2 /os/"}},
      // "sentaos": "senta" is no form of "sentar" (sienta); "sentad" is.
      {kSpanishSlot, "sentaos", {"sentar VV m2 /os/"}},
      // A base that is a noun only is not split.
      {kSpanishSlot, "casalo", {}},
      {kSpanishSlot, "zzzlo", {}},
      {kSpanishSlot, "dame", {"dar VV m2 /me/"}},
      // Italian "dammi": the base is the text before "mmi".
      {kItalianSlot, "dammi", {"dare VV m2 /mi/"}},
      // "parlarlo": "parlar" restored to "parlare".
      {kItalianSlot, "parlarlo", {"parlare VV m0 //lo"}},
      {kItalianSlot, "parlarmi", {"parlare VV m0 /mi/"}},
      {kItalianSlot, "daglielo", {"dare VV m2 /gli/lo"}},
      {kItalianSlot, "dimmi", {"dire VV m2 /mi/"}},
      {kItalianSlot, "dirmelo", {"dire VV m0 /mi/lo"}},
      // After a short imperative the pronoun's consonant is doubled.
      {kItalianSlot, "dammelo", {"dare VV m2 /mi/lo"}},
      {kItalianSlot, "dillo", {"dire VV m2 //lo"}},
      {kItalianSlot, "fallo", {"fare VV m2 //lo"}},
      {kItalianSlot, "vattene", {"andare VV m2 /ti/ne"}},
      // Only a short form loses the doubled letter: "parl" + "lo" is no
      // verb, and "parlo" is not tried.
      {kItalianSlot, "parllo", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Reduce(c.slot, c.word), c.analyses) << c.word;
}

TEST_F(BundledEncliticTest, SlotsWithoutTablesFindNothing) {
  EXPECT_EQ(Reduce(kEnglishSlot, "dammi"), Shown{});
  EXPECT_EQ(Reduce(kGermanSlot, "dammi"), Shown{});
  const auto slot = test::OpenInlineSlot(7, SlotEntries{Entries{}, Entries{}, Entries{{"a", "are"}},
                                                        Entries{}, Entries{}});
  EXPECT_EQ(ReduceWord(*slot, 7, roots_.get(), "dammi"), nullptr);
  CHandleData handle(roots_.get(), 7, "dammi");
  ReductionContext context{*slot, Verbforge()};
  EXPECT_EQ(SplitEncliticPronouns(context, handle), 0);
  EXPECT_EQ(handle.Word, "dammi");
}

}  // namespace
}  // namespace stemora
