// The item tests and the placing of a rule's items around the anchor node.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "wildcard_fixture.h"

namespace qob::testing {
namespace {

// One parameter row: the rule is KWRD(K) plus the item, the sentence is "anchor" plus the word,
// and holds is the expected result of Match.
struct ItemCase {
  const char* name;
  const char* item;    // the second item of KWRD(K) + item
  const char* word;    // "text/TYPE" of the tested word
  const char* root;    // its Root and Key, when not the text in small letters
  // When not null, it replaces the word's Category before the match.
  const char* category;
  bool holds;
};

class ItemTest : public ::testing::TestWithParam<ItemCase> {};

// The anchor is node 0 and the item is tried on node 1, so a match always spans exactly these two
// nodes.
TEST_P(ItemTest, HoldsOnTheWordAfterTheAnchor) {
  const ItemCase& c = GetParam();
  auto rules = CompileRules(std::string("KEYWORD(K) { MATCH(KWRD(K) + ") + c.item +
                            ") { ACTION { #1 { NEWPOS = 1 } } } }");
  auto sentence = SentenceOf(std::string("anchor ") + c.word);
  CWord* word = WordAt(*sentence, 1);
  // An empty root also clears the text, so Text, Root and Key are all empty; the WordAllEmpty and
  // WordEmptyElement rows use this to show that an empty list element matches no word.
  if (c.root) {
    word->Root = c.root;
    word->Key = c.root;
    if (word->Root.empty()) word->Text.clear();
  }
  if (c.category) word->Category = c.category;
  // The key passed last is the one the rule is filed under; the anchor node is where KWRD(K) must
  // stand.
  CComodinItemKey items(sentence.get(), NodeAt(*sentence, 0), &rules->GetRuleTable(), "K");
  EXPECT_EQ(items.Match(RuleOf(*rules, "K")), c.holds);
  if (c.holds) {
    EXPECT_EQ(items.MatchFirst, NodeAt(*sentence, 0));
    EXPECT_EQ(items.MatchLast, NodeAt(*sentence, 1));
  }
}

// Worked cases: TYPE(SS,AA) holds for type "S" and for an empty type, since both occur in the text
// "SS,AA"; WORD("DE","DEL") refuses "D"; SUFFIX and FIELD hold on any word when the list has an
// empty element at either end, as with "xyz," or ";PLANT", while WORD does not; "|" joins tests
// that must all hold on one word. The row name becomes the test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemTest,
    ::testing::Values(
        // TYPE is a substring test of the list text.
        ItemCase{"TypeListed", "TYPE(SS,AA)", "casa/SS", nullptr, nullptr, true},
        ItemCase{"TypeSingleLetter", "TYPE(SS,AA)", "x/S", nullptr, nullptr, true},
        ItemCase{"TypeEmpty", "TYPE(SS,AA)", "x", nullptr, nullptr, true},
        ItemCase{"TypeOther", "TYPE(SS,AA)", "x/VV", nullptr, nullptr, false},
        // WORD wants a whole element, exactly.
        ItemCase{"WordDe", "WORD(\"DE\",\"DEL\")", "DE", "DE", nullptr, true},
        ItemCase{"WordD", "WORD(\"DE\",\"DEL\")", "D", "D", nullptr, false},
        ItemCase{"WordCaseSensitive", "WORD(\"DE\")", "de", nullptr, nullptr, false},
        ItemCase{"WordByText", "WORD(\"Casa\")", "Casa", nullptr, nullptr, true},
        ItemCase{"WordAllEmpty", "WORD(\"de\",\"\")", "zz", "", nullptr, false},
        ItemCase{"WordRootComma", "WORD(\",\")", ",", ",", nullptr, false},
        // A whole element at either end, or after a longer element that
        // holds it; never part of one.
        ItemCase{"WordFirst", "WORD(\"del,al\")", "del", nullptr, nullptr, true},
        ItemCase{"WordLast", "WORD(\"al,del\")", "del", nullptr, nullptr, true},
        ItemCase{"WordAfterLonger", "WORD(\"delta,del\")", "del", nullptr, nullptr, true},
        ItemCase{"WordInsideOnly", "WORD(\"delta,model\")", "del", nullptr, nullptr, false},
        ItemCase{"WordEmptyElement", "WORD(\"a,,b\")", "zz", "", nullptr, false},
        // Case classes.
        ItemCase{"FuprCapitalised", "FUPR(X)", "Casa", nullptr, nullptr, true},
        ItemCase{"FuprCapitals", "FUPR(X)", "CASA", nullptr, nullptr, true},
        ItemCase{"FuprSmall", "FUPR(X)", "casa", nullptr, nullptr, false},
        ItemCase{"AuprCapitalised", "AUPR(X)", "Casa", nullptr, nullptr, false},
        ItemCase{"AuprCapitals", "AUPR(X)", "CASA", nullptr, nullptr, true},
        // "|" wants every test of one word.
        ItemCase{"OrTypeAndCapital", "TYPE(SS) | FUPR(X)", "Casa/SS", nullptr, nullptr, true},
        ItemCase{"OrTypeSmall", "TYPE(SS) | FUPR(X)", "casa/SS", nullptr, nullptr, false},
        ItemCase{"OrOtherType", "TYPE(SS) | FUPR(X)", "Corre/VV", nullptr, nullptr, false},
        // FIND is equality with Root, Text or Key.
        ItemCase{"FindRoot", "FIND(\"ir\")", "voy", "ir", nullptr, true},
        ItemCase{"FindPart", "FIND(\"ca\")", "casa", nullptr, nullptr, false},
        // SUFFIX and PREFFIX: Key and Text end (begin) with one element.
        ItemCase{"SuffixHolds", "SUFFIX(\"es,s\")", "Houses", "houses", nullptr, true},
        ItemCase{"SuffixFails", "SUFFIX(\"es,s\")", "house", nullptr, nullptr, false},
        ItemCase{"SuffixLonger", "SUFFIX(\"houses\")", "uses", nullptr, nullptr, false},
        ItemCase{"SuffixTrailingComma", "SUFFIX(\"xyz,\")", "house", nullptr, nullptr, true},
        ItemCase{"SuffixLeadingSemicolon", "SUFFIX(\";xyz\")", "house", nullptr, nullptr, true},
        ItemCase{"SuffixLastElement", "SUFFIX(\"xyz;se\")", "house", nullptr, nullptr, true},
        ItemCase{"PrefixHolds", "PREFFIX(\"un;re\")", "redo", nullptr, nullptr, true},
        ItemCase{"PrefixFails", "PREFFIX(\"un;re\")", "do", nullptr, nullptr, false},
        // FIELD: a piece of the category inside the list text.
        ItemCase{"FieldHolds", "FIELD(\"ANIMAL,PLANT\")", "perro", nullptr, "X;ANIMAL", true},
        ItemCase{"FieldFails", "FIELD(\"ANIMAL\")", "perro", nullptr, "PLANT", false},
        ItemCase{"FieldEmptyCategory", "FIELD(\"ANIMAL\")", "perro", nullptr, "", false},
        ItemCase{"FieldTrailingSeparator", "FIELD(\"ANIMAL\")", "perro", nullptr, "PLANT,",
                 true},
        ItemCase{"FieldLeadingSeparator", "FIELD(\"ANIMAL\")", "perro", nullptr, ";PLANT",
                 true},
        ItemCase{"FieldFirstPiece", "FIELD(\"ANIMAL\")", "perro", nullptr, "ANIMAL;PLANT",
                 true},
        ItemCase{"FieldNoPiece", "FIELD(\"ANIMAL\")", "perro", nullptr, "PLANT;ROCK", false}),
    [](const auto& info) { return std::string(info.param.name); });

// WORD on texts far longer than any fixed work area.
TEST(ItemKey, WordTestsLongTexts) {
  // The list's middle element is 5000 letters long, so matching it needs the whole element
  // compared exactly, not a fixed-size prefix.
  const std::string long_word(5000, 'a');
  std::string list = "b," + long_word + ",c";
  auto rules = CompileRules("KEYWORD(K) { MATCH(KWRD(K) + WORD(\"" + list +
                            "\")) { ACTION { #1 { NEWPOS = 1 } } } }");
  auto sentence = SentenceOf("anchor " + long_word);
  CComodinItemKey items(sentence.get(), NodeAt(*sentence, 0), &rules->GetRuleTable(), "K");
  EXPECT_TRUE(items.Match(RuleOf(*rules, "K")));
  // One letter more gives 5001 letters in Text, Root and Key, which equals no element, so the same
  // items no longer match.
  WordAt(*sentence, 1)->Root = WordAt(*sentence, 1)->Key = WordAt(*sentence, 1)->Text =
      long_word + "a";
  EXPECT_FALSE(items.Match(RuleOf(*rules, "K")));
}

// Records which items were tested, in order.
class RecordingItems : public CComodinItemKey {
 public:
  using CComodinItemKey::CComodinItemKey;
  // Finds the tested item's index by comparing addresses against the rule's items, then leaves the
  // answer to the base class.
  bool ItemHolds(const CItemKeyWord& item, const CWord& word) const override {
    for (size_t i = 0; i < Rule->Items.size(); ++i) {
      if (&Rule->Items[i] == &item) tested.push_back(i);
    }
    return CComodinItemKey::ItemHolds(item, word);
  }
  mutable std::vector<size_t> tested;
};

// With five items, the last item is tested right after the anchor: on "k a/SS b/SS c/SS d/SS"
// TYPE(VV) at index 4 fails on d, so items 1 to 3 are never tried.
TEST(ItemKey, LongRuleTestsItsLastItemRightAfterTheFirst) {
  auto rules = CompileRules(
      "KEYWORD(K) { MATCH(KWRD(K) + TYPE(SS) + TYPE(SS) + TYPE(SS) + TYPE(VV)) "
      "{ ACTION { #1 { NEWPOS = 1 } } } }");
  auto sentence = SentenceOf("k a/SS b/SS c/SS d/SS");
  RecordingItems items(sentence.get(), NodeAt(*sentence, 0), &rules->GetRuleTable(), "K");
  EXPECT_FALSE(items.Match(RuleOf(*rules, "K")));
  EXPECT_EQ(items.tested, (std::vector<size_t>{0, 4}));

  // Four items: no early test.
  auto four = CompileRules(
      "KEYWORD(K) { MATCH(KWRD(K) + TYPE(SS) + TYPE(SS) + TYPE(VV)) "
      "{ ACTION { #1 { NEWPOS = 1 } } } }");
  // With four items they are tested in order 0, 1, 2, 3, and the match fails only at TYPE(VV) on
  // c/SS.
  RecordingItems plain(sentence.get(), NodeAt(*sentence, 0), &four->GetRuleTable(), "K");
  EXPECT_FALSE(plain.Match(RuleOf(*four, "K")));
  EXPECT_EQ(plain.tested, (std::vector<size_t>{0, 1, 2, 3}));
}

TEST(ItemKey, AnchorPlacesTheItemsAroundTheNode) {
  auto rules = CompileRules(
      "KEYWORD(DE) { MATCH(TYPE(SS) + KWRD(DE) + TYPE(SS)) { ACTION { #1 { NEWPOS = 1 } } } }");
  const CMatchItem* rule = RuleOf(*rules, "DE");
  ASSERT_NE(rule, nullptr);
  auto sentence = SentenceOf("casa/SS de/PP madera/SS de/PP");
  struct Case {
    size_t anchor;
    bool holds;
  };
  // At node 1 the items stand on 0..2; at node 3 the third would run past
  // the end; at node 0 the first would stand before the head.
  for (const Case& c : {Case{1, true}, Case{3, false}, Case{0, false}}) {
    CComodinItemKey items(sentence.get(), NodeAt(*sentence, c.anchor), &rules->GetRuleTable(),
                          "DE");
    EXPECT_EQ(items.Match(rule), c.holds) << c.anchor;
    if (c.holds) {
      EXPECT_EQ(items.MatchFirst, NodeAt(*sentence, 0));
      EXPECT_EQ(items.MatchLast, NodeAt(*sentence, 2));
    }
  }
}

// Without a KWRD item the compiler leaves AnchorItem at -1, and Match fails at every node.
TEST(ItemKey, RuleWithoutAnchorOrItemsNeverMatches) {
  auto rules = CompileRules(
      "KEYWORD(K) { MATCH(TYPE(SS)) { ACTION { #1 { NEWPOS = 1 } } } }");
  auto sentence = SentenceOf("a/SS b/SS c/SS");
  const CMatchItem* rule = RuleOf(*rules, "K");
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->AnchorItem, -1);
  for (size_t anchor = 0; anchor < 3; ++anchor) {
    CComodinItemKey items(sentence.get(), NodeAt(*sentence, anchor), &rules->GetRuleTable(), "K");
    EXPECT_FALSE(items.Match(rule));
  }
  // A rule that claims anchor 0 but has no items, and an item key with a null anchor node, also
  // give false.
  CMatchItem empty;
  empty.AnchorItem = 0;
  CComodinItemKey items(sentence.get(), NodeAt(*sentence, 0), &rules->GetRuleTable(), "K");
  EXPECT_FALSE(items.Match(&empty));
  CComodinItemKey no_anchor(sentence.get(), nullptr, &rules->GetRuleTable(), "K");
  EXPECT_FALSE(no_anchor.Match(rule));
}

TEST(ItemKey, CountNodesAndEndOfSpan) {
  auto sentence = SentenceOf("a b c d");
  // Only node counting is used here, so no user, rule table or rule is needed.
  CComodin matcher(nullptr, sentence.get(), NodeAt(*sentence, 0), nullptr, "k");
  // The same node for both ends counts 0, while nodes 0 to 1 count 2 and 0 to 3 count 4, so a walk
  // of two or more nodes counts both ends.
  EXPECT_EQ(matcher.CountNodes(NodeAt(*sentence, 1), NodeAt(*sentence, 1)), 0);
  EXPECT_EQ(matcher.CountNodes(NodeAt(*sentence, 0), NodeAt(*sentence, 1)), 2);
  EXPECT_EQ(matcher.CountNodes(NodeAt(*sentence, 0), NodeAt(*sentence, 3)), 4);
  // b before a: the walk runs to the end of the list.
  EXPECT_EQ(matcher.CountNodes(NodeAt(*sentence, 2), NodeAt(*sentence, 0)), 3);
  // With the span starting at node 1, EndOfSpan lands on node 1 plus count minus 1, held at the
  // last node 3: a count of 9 gives node 3, and a count of 0 acts like 1.
  matcher.SpanFirst = NodeAt(*sentence, 1);
  for (int32_t count : {0, 1, 2, 3, 9}) {
    matcher.SpanCount = count;
    const size_t expected = count == 0 ? 1 : std::min<size_t>(count, 3);
    EXPECT_EQ(matcher.EndOfSpan(), NodeAt(*sentence, expected)) << count;
  }
}

}  // namespace
}  // namespace qob::testing
