// Pronouns attached to Spanish and Italian verbs, with a table of forms
// standing in for the conjugation library.
#include "enclitics.h"

#include <gtest/gtest.h>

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

// A Spanish or Italian slot with verb endings, a root dictionary and forms.
class EncliticTest : public ::testing::Test {
 protected:
  void Open(int slot, const Entries& verb_endings, const Entries& roots) {
    slot_number_ = slot;
    slot_ = test::OpenInlineSlot(
        slot, SlotEntries{Entries{}, Entries{}, verb_endings, Entries{}, Entries{}});
    roots_ = std::make_unique<InlineDictionary>(roots);
  }
  // (root, mood, indirect, direct) of each analysis, or nothing.
  std::vector<std::string> Reduce(const std::string& word) {
    std::vector<std::string> out;
    auto handle = ReduceWord(*slot_, slot_number_, roots_->get(), word, forms_);
    if (handle == nullptr) return out;
    for (const CType& t : handle->Types) {
      out.push_back(t.Root + " " + t.Type + " m" + std::to_string(t.Mood) + " /" + t.Indirect +
                    "/" + t.Direct);
    }
    return out;
  }

  int slot_number_ = 0;
  std::unique_ptr<CStmDicRef> slot_;
  std::unique_ptr<InlineDictionary> roots_;
  TableConjugator forms_;
};

using Shown = std::vector<std::string>;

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

TEST_F(EncliticTest, SpanishClustersBasesAndRestoredEndings) {
  forms_.rows = {{1, 0, 0}, {2, 0, 0}};
  forms_.Verb("dar", 1, 0, {"doy", "das", "da", "damos", "dais", "dan"});
  forms_.Verb("dar", 2, 0, {"-", "da", "d\xE9", "demos", "dad", "den"});
  forms_.NonPersonal("dar", 0, "dar");
  forms_.NonPersonal("dar", 5, "dando");
  forms_.Verb("sentar", 2, 0, {"-", "sienta", "siente", "sentemos", "sentad", "sienten"});
  Open(kSpanishSlot, {{"a", "ar"}, {"ar", "ar"}, {"ando", "ar"}, {"emos", "ar"}},
       {{"dar", "#TVT"}, {"sentar", "#TVT"}, {"casa", "#TSS"}});
  struct Case {
    const char* word;
    Shown analyses;
  };
  const Case cases[] = {
      // Two pronouns; the base only analyses once its accent is removed.
      {"d\xE1melo", {"dar VV m2 /me/lo"}},
      {"d\xE1selos", {"dar VV m2 /se/los"}},
      {"darlo", {"dar VV m0 //lo"}},
      {"d\xE1ndoselo", {"dar VV m5 /se/lo"}},
      // "sentémonos": the base without accents ends in "emo", restored "emos".
      {"sent\xE9monos", {"sentar VV m2 /nos/"}},
      // A base that is a noun only is not split.
      {"casalo", {}},
      {"zzzlo", {}},
      {"dame", {"dar VV m2 /me/"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Reduce(c.word), c.analyses) << c.word;
  EXPECT_EQ(forms_.open_users, 0);
}

TEST_F(EncliticTest, ItalianDammiAndRestoredInfinitives) {
  forms_.rows = {{2, 0, 0}};
  forms_.Verb("dare", 2, 0, {"-", "da", "dia", "diamo", "date", "diano"});
  forms_.NonPersonal("parlare", 0, "parlare");
  Open(kItalianSlot, {{"a", "are"}, {"are", "are"}}, {{"dare", "#TVT"}, {"parlare", "#TVI"}});
  // "dammi": the base is the text before "mmi".
  EXPECT_EQ(Reduce("dammi"), (Shown{"dare VV m2 /mi/"}));
  // "parlarlo": "parlar" restored to "parlare".
  EXPECT_EQ(Reduce("parlarlo"), (Shown{"parlare VV m0 //lo"}));
  EXPECT_EQ(Reduce("daglielo"), (Shown{"dare VV m2 /gli/lo"}));
}

TEST_F(EncliticTest, SlotsWithoutTablesFindNothing) {
  forms_.rows = {{2, 0, 0}};
  forms_.Verb("dare", 2, 0, {"-", "da", "dia", "diamo", "date", "diano"});
  Open(kEnglishSlot, {{"a", "are"}}, {{"dare", "#TVT"}});
  EXPECT_EQ(Reduce("dammi"), Shown{});
  Open(7, {{"a", "are"}}, {{"dare", "#TVT"}});
  EXPECT_EQ(Reduce("dammi"), Shown{});
  CHandleData handle(roots_->get(), 7, "dammi");
  ReductionContext context{*slot_, forms_};
  EXPECT_EQ(SplitEncliticPronouns(context, handle), 0);
  EXPECT_EQ(handle.Word, "dammi");
}

}  // namespace
}  // namespace stemora
