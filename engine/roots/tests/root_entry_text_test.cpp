/*
 * Tests for the functions that join the translation texts of two or three roots into one
 * conditional text of the form "(W=type)?{text}:...". A plain translation becomes a branch guarded
 * by its root's type, and the last branch has no guard. A translation that is already a choice
 * goes last. When there are several choices, one root leads, and GraftConnector, fed with the
 * leading root's type, supplies what replaces the ":" inside that root's choice. GraftStyle picks
 * the two-root or three-root form of that connector.
 */
#include "qob/roots/root_entry_text.h"

#include <gtest/gtest.h>

namespace qob {
namespace {

// Builds a RootEntry from its three strings in aggregate member order.
RootEntry Root(const char* root, const char* e, const char* t) { return RootEntry{root, e, t}; }

TEST(RootEntryTextTest, TwoRootsWithPlainTranslations) {
  // The first root's type SS guards "house", and "to marry" is the unguarded last branch, so the
  // second root's type VT never appears.
  EXPECT_EQ(TwoRootEntryText(Root("casa", "house", "SS"), Root("casar", "to marry", "VT"),
                             "casas", "casas"),
            "(W=SS)?{house}:{to marry}");
}

// The argument order does not matter: the plain root always becomes the guarded branch and the
// choice text is appended whole after it.
TEST(RootEntryTextTest, TwoRootsWithOneChoicePutTheChoiceLast) {
  const RootEntry plain = Root("a", "one", "SS");
  const RootEntry choice = Root("b", "(W=VT)?{two}:{three}", "VV");
  EXPECT_EQ(TwoRootEntryText(plain, choice, "w", "w"), "(W=SS)?{one}:(W=VT)?{two}:{three}");
  EXPECT_EQ(TwoRootEntryText(choice, plain, "w", "w"), "(W=SS)?{one}:(W=VT)?{two}:{three}");
}

TEST(RootEntryTextTest, TwoChoicesAreGraftedOnTheLeadingRoot) {
  struct Case {
    const char* what;
    RootEntry first;
    RootEntry second;
    const char* text;
    const char* key;
    const char* expected;
  };
  // Leading-root rules as traced here: a root equal to the text or key leads ("Andar" only matches
  // through key "andar"); otherwise the first root with a connector leads. A leader without a
  // connector (AA) has its whole choice wrapped as one branch. The connector depends only on the
  // type's first two characters, so XHF acts as XH.
  const Case cases[] = {
      {"first root is the word; XJ connector",
       Root("rojo", "(W=SS)?{red one}:{red}", "XJ"), Root("x", "(W=VT)?{a}:{b}", "VV"), "rojo",
       "", "(W=SS)?{red one}:(W=AA)?{red}:(W=VT)?{a}:{b}"},
      {"second root is the word's key, so it leads; VV connector",
       Root("x", "(W=SS)?{a}:{b}", "XJ"), Root("andar", "(W=VT)?{walk}:{go}", "VV"), "Andar",
       "andar", "(W=VT)?{walk}:(W=VI)?{go}:(W=SS)?{a}:{b}"},
      {"neither is the word: the first with a connector leads; adverb connector",
       Root("a", "(W=SS)?{p}:{q}", "XK"), Root("b", "(W=VT)?{r}:{s}", "VV"), "w", "w",
       "(W=SS)?{p}:(W=DD)?{q}:(W=VT)?{r}:{s}"},
      {"the first has no connector: the second leads",
       Root("a", "(W=SS)?{p}:{q}", "SS"), Root("b", "(W=VT)?{r}:{s}", "VV"), "w", "w",
       "(W=VT)?{r}:(W=VI)?{s}:(W=SS)?{p}:{q}"},
      {"the leading root has no connector",
       Root("a", "(W=SS)?{p}:{q}", "SS"), Root("b", "(W=VT)?{r}:{s}", "AA"), "w", "w",
       "(W=AA)?{(W=VT)?{r}:{s}}:(W=SS)?{p}:{q}"},
      {"connector chosen by the first two characters of the type",
       Root("a", "(W=SS)?{p}:{q}", "XHF"), Root("b", "(W=VT)?{r}:{s}", "SS"), "w", "w",
       "(W=SS)?{p}:(W=DD)?{q}:(W=VT)?{r}:{s}"},
  };
  // The case label goes into the failure message, so a failing row can be told from the others.
  for (const Case& c : cases) {
    EXPECT_EQ(TwoRootEntryText(c.first, c.second, c.text, c.key), c.expected) << c.what;
  }
}

TEST(RootEntryTextTest, ThreeRoots) {
  const RootEntry a = Root("a", "one", "SS");
  const RootEntry b = Root("b", "two", "AA");
  const RootEntry c = Root("c", "three", "VT");
  // Types SS and AA guard their branches, and the third root's VT is dropped because its text is
  // the unguarded last branch.
  EXPECT_EQ(ThreeRootEntryText(a, b, c, "w", "w"), "(W=SS)?{one}:(W=AA)?{two}:{three}");
  // One choice goes last.
  const RootEntry choice = Root("d", "(W=VT)?{x}:{y}", "VV");
  EXPECT_EQ(ThreeRootEntryText(choice, a, b, "w", "w"), "(W=SS)?{one}:(W=AA)?{two}:(W=VT)?{x}:{y}");
  // Two choices: the plain root is a branch, the choices are grafted (the
  // adverb connector replaces every ":" here).
  const RootEntry adverb = Root("e", "(W=SS)?{p}:{q}", "XK");
  // The plain root is the first branch, the XK choice follows with DD as its inner guard, and the
  // VV choice ends the text.
  EXPECT_EQ(ThreeRootEntryText(adverb, a, choice, "w", "w"),
            "(W=SS)?{one}:(W=SS)?{p}:(W=DD)?{q}:(W=VT)?{x}:{y}");
  // Three choices: the first is a branch, the other two are grafted.
  const RootEntry noun = Root("f", "(W=SS)?{m}:{n}", "XJ");
  // The leading VV choice is wrapped as "(W=VV)?{...}", the XJ noun's inner ":" gets the AA guard,
  // and the XK choice is appended unchanged.
  EXPECT_EQ(ThreeRootEntryText(choice, noun, adverb, "w", "w"),
            "(W=VV)?{(W=VT)?{x}:{y}}:(W=SS)?{m}:(W=AA)?{n}:(W=SS)?{p}:{q}");
}

// The two styles differ for XH, which has no connector in three-root style, and for the adverb
// family, which gets a trailing "{" in two-root style. Types without a connector, including the
// empty type, give "".
TEST(RootEntryTextTest, Connectors) {
  EXPECT_EQ(GraftConnector("XJ", GraftStyle::kTwoRoots), ":(W=AA)?");
  EXPECT_EQ(GraftConnector("VV", GraftStyle::kThreeRoots), ":(W=VI)?");
  for (const char* type : {"XK", "XM", "XY", "XH"}) {
    EXPECT_EQ(GraftConnector(type, GraftStyle::kTwoRoots), ":(W=DD)?{") << type;
  }
  for (const char* type : {"XK", "XM", "XY"}) {
    EXPECT_EQ(GraftConnector(type, GraftStyle::kThreeRoots), ":(W=DD)?") << type;
  }
  EXPECT_EQ(GraftConnector("XH", GraftStyle::kThreeRoots), "");
  EXPECT_EQ(GraftConnector("SS", GraftStyle::kTwoRoots), "");
  EXPECT_EQ(GraftConnector("", GraftStyle::kTwoRoots), "");
}

}  // namespace
}  // namespace qob
