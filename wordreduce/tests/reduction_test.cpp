// English and Spanish reductions through the exported functions, against
// the conjugation library itself and the bundled data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qob/dictionary/huge_dic.h"
#include "stemora/stemora.h"
#include "table_conjugator.h"
#include "verbforge/verbforge.h"

namespace stemora {
namespace {

using test::Entries;
using test::InlineDictionary;

// "root TYPE m<mood> t<time> p<person> n<number> g<gender> d<degree>", with
// "+prefix" and "/indirect/direct" when set, read through the accessors.
std::vector<std::string> Analyses(StmHandle handle) {
  std::vector<std::string> out;
  const int count = StmTypeCount(handle);
  for (int i = 0; i < count; ++i) {
    std::string text = std::string(StmElementRoot(handle, i)) + " " + StmElementType(handle, i) +
                       " m" + std::to_string(StmElementMood(handle, i)) + " t" +
                       std::to_string(StmElementTime(handle, i)) + " p" +
                       std::to_string(StmElementPerson(handle, i)) + " n" +
                       std::to_string(StmElementNumber(handle, i)) + " g" +
                       std::to_string(StmElementGender(handle, i)) + " d" +
                       std::to_string(StmElementDegree(handle, i));
    const std::string prefix = StmElementPreffix(handle, i);
    const std::string direct = StmElementDirect(handle, i);
    const std::string indirect = StmElementIndirect(handle, i);
    if (!prefix.empty()) text += " +" + prefix;
    if (!direct.empty() || !indirect.empty()) text += " /" + indirect + "/" + direct;
    out.push_back(text);
  }
  return out;
}

using Shown = std::vector<std::string>;

// The conjugation data of the source tree and the bundled reduction data,
// opened once for the whole suite (the library keeps its slots open).
class BundledReductionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    VfSetDataPath((std::string(QOB_TEST_SOURCE_DIR) + "/data").c_str());
    ASSERT_EQ(VfOpen("0"), 1);
    ASSERT_EQ(VfOpen("1"), 1);
    StmSetDataPath(test::DataDir().c_str());
    ASSERT_EQ(StmOpen("0"), 1);
    ASSERT_EQ(StmOpen("1"), 1);
    StmSetDataPath(nullptr);
  }
  static void TearDownTestSuite() {
    VfClose("0");
    VfClose("1");
  }

  static Shown Reduce(const char* slot, InlineDictionary& roots, const std::string& word) {
    const StmHandle handle = StmReduceWord(slot, roots.get(), word.c_str());
    if (handle == 0) return {};
    Shown out = Analyses(handle);
    EXPECT_FALSE(out.empty()) << word;
    StmDestroyHandle(handle);
    return out;
  }
};

struct ReductionCase {
  const char* word;
  Shown analyses;
};

TEST_F(BundledReductionTest, English) {
  InlineDictionary roots(Entries{{"house", "#TSS#E\"casa\""},
                                 {"child", "#TSS"},
                                 {"be", "#TBE#E\"ser\""},
                                 {"go", "#TVI#E\"ir\""},
                                 {"walk", "#TVI"},
                                 {"write", "#TVT"},
                                 {"good", "#TAA"},
                                 {"happy", "#TAA"}});
  const ReductionCase cases[] = {
      {"houses", {"house SS m0 t0 p2 n1 g0 d0"}},
      {"children", {"child SS m0 t0 p2 n1 g0 d0"}},
      {"is", {"be BE m1 t0 p2 n0 g0 d0"}},
      {"went", {"go VV m1 t1 p2 n0 g0 d0"}},
      // The past tense of every person is one analysis; the participle is
      // another.
      {"walked", {"walk VV m1 t1 p2 n0 g0 d0", "walk VV m6 t0 p2 n0 g0 d0"}},
      {"walking", {"walk VV m5 t0 p2 n0 g0 d0"}},
      {"walks", {"walk VV m1 t0 p2 n0 g0 d0"}},
      {"better", {"good AA m0 t0 p2 n0 g0 d1"}},
      {"happiest", {"happy AA m0 t0 p2 n0 g0 d2"}},
      // A known word that is its own root.
      {"house", {"house SS m0 t0 p2 n0 g0 d0"}},
      // Without its prefix.
      {"rewrote", {"write VV m1 t1 p2 n0 g0 d0 +re"}},
      {"unhappy", {"happy AA m0 t0 p2 n0 g0 d0 +un"}},
      // English has no attached pronouns.
      {"walkme", {}},
      {"zzz", {}},
  };
  for (const ReductionCase& c : cases) EXPECT_EQ(Reduce("1", roots, c.word), c.analyses) << c.word;
}

TEST_F(BundledReductionTest, Spanish) {
  InlineDictionary roots(Entries{{"casa", "#TSS#E\"house\""},
                                 {"blanco", "#TAA#E\"white\""},
                                 {"dar", "#TVT#E\"give\""},
                                 {"hablar", "#TVI"},
                                 {"comer", "#TVT"}});
  const ReductionCase cases[] = {
      {"casas", {"casa SS m0 t0 p2 n1 g0 d0"}},
      {"blancas", {"blanco AA m0 t0 p2 n1 g1 d0"}},
      {"blanca", {"blanco AA m0 t0 p2 n0 g1 d0"}},
      {"hablaban", {"hablar VV m1 t3 p2 n1 g0 d0"}},
      // Pronouns attached to an imperative, an infinitive and a gerund.
      {"d\xE1melo", {"dar VV m2 t0 p1 n0 g0 d0 /me/lo"}},
      {"d\xE1rselo", {"dar VV m0 t0 p2 n0 g0 d0 /se/lo"}},
      {"habl\xE1ndole", {"hablar VV m5 t0 p2 n0 g0 d0 /le/"}},
      {"comedlo", {"comer VV m2 t0 p1 n1 g0 d0 //lo"}},
      // A base that is a noun only is not split.
      {"casalo", {}},
  };
  for (const ReductionCase& c : cases) EXPECT_EQ(Reduce("0", roots, c.word), c.analyses) << c.word;
}

TEST_F(BundledReductionTest, HandlesAreTheCallersAndIndependent) {
  InlineDictionary roots(Entries{{"house", "#TSS"}});
  const StmHandle first = StmReduceWord("1", roots.get(), "houses");
  const StmHandle second = StmReduceWord("1", roots.get(), "houses");
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  EXPECT_NE(first, second);
  StmDestroyHandle(first);
  EXPECT_EQ(StmTypeCount(first), -1);
  EXPECT_EQ(StmTypeCount(second), 1);
  EXPECT_STREQ(StmElementRoot(second, 0), "house");
  EXPECT_EQ(StmElementRoot(second, 1), nullptr);
  StmDestroyHandle(second);
  // After StmClose the slot still reduces.
  EXPECT_EQ(StmClose("1"), 1);
  const StmHandle third = StmReduceWord("1", roots.get(), "houses");
  EXPECT_EQ(StmTypeCount(third), 1);
  StmDestroyHandle(third);
}

}  // namespace
}  // namespace stemora
