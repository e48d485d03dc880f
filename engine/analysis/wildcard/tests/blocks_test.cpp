// The ACTION, PHRASE and EXECUTE blocks on sentences.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qob/dictionary/huge_dic.h"
#include "wildcard_fixture.h"

namespace qob::testing {
namespace {

// Gives the words of `sentence` the translations `translations` (blank-
// separated, in order).
void Translate(COracion& sentence, const std::string& translations) {
  // Splits on single blanks and stops only once start has passed the end, so the last piece (and
  // the lone empty piece of an empty string) is still assigned. For example, "la blanca casa"
  // gives "la" (end 2, start 3), then "blanca", then "casa" with end at size and start at size +
  // 1. The index moves on for every piece, and a piece beyond the sentence's words is dropped when
  // WordAt gives no word.
  size_t i = 0;
  size_t start = 0;
  while (start <= translations.size()) {
    size_t end = translations.find(' ', start);
    if (end == std::string::npos) end = translations.size();
    if (CWord* w = WordAt(sentence, i++)) {
      w->Translation = translations.substr(start, end - start);
      w->Resolved = true;
    }
    start = end + 1;
  }
}

class Blocks : public ::testing::Test {
 protected:
  // Built anew for each test, as gtest makes a fresh fixture per test; its user is the one every
  // TryRule call below receives.
  TestPair pair{"En", "Es"};
};

TEST_F(Blocks, ActionBlockLeavesTheWordsInPlace) {
  auto rules = CompileRules(
      "KEYWORD(\"white\") { MATCH(KWRD(\"white\") + TYPE(SS)) "
      "{ ACTION { #1 { GENDER = 2 NUMBER = 2 } #2 { TOPHRASE = FALSE } } } }");
  // The attempt starts at index 1, so the match covers white and houses. #2's TOPHRASE = FALSE
  // shows up as NotToPhrase on houses.
  auto sentence = SentenceOf("the/DD white/AA houses/SS stand/VV");
  WordAt(*sentence, 2)->Gender = 1;
  WordAt(*sentence, 2)->Number = 1;
  CWord* white = WordAt(*sentence, 1);
  CWord* houses = WordAt(*sentence, 2);
  const Attempt a = TryRule(pair.user.get(), *sentence, 1, *rules, RuleOf(*rules, "white"));
  ASSERT_TRUE(a.matched);
  EXPECT_FALSE(a.stop);
  EXPECT_FALSE(a.phrase);
  EXPECT_EQ(TypedTextsOf(*sentence), "the/DD white/AA houses/SS stand/VV");
  // The very words, not copies.
  EXPECT_EQ(WordAt(*sentence, 1), white);
  EXPECT_EQ(WordAt(*sentence, 2), houses);
  EXPECT_EQ(white->Gender, 1);
  EXPECT_EQ(white->Number, 1);
  EXPECT_TRUE(houses->NotToPhrase);
  // The attempt's end is the node of the last matched word, houses at index 2, not the word after
  // it.
  EXPECT_EQ(a.end, NodeAt(*sentence, 2));
}

TEST_F(Blocks, ActionBlockWithAFailedRecordStops) {
  auto rules = CompileRules(
      "KEYWORD(\"white\") { MATCH(KWRD(\"white\") + TYPE(SS)) { ACTION { #1 { GENDER = FEMALE } } } }");
  // The compiled rule is copied so an unresolvable record can be appended to its actions without
  // changing the rule the dictionary holds.
  CMatchItem rule;
  rule.CopyFrom(*RuleOf(*rules, "white"));
  rule.Actions.push_back(MissingRecord());
  auto sentence = SentenceOf("white/AA house/SS");
  const Attempt a = TryRule(pair.user.get(), *sentence, 0, *rules, &rule);
  ASSERT_TRUE(a.matched);
  EXPECT_TRUE(a.stop);
  // The attempt is reported as matched and stopped at once, with every word still in its place.
  EXPECT_EQ(TypedTextsOf(*sentence), "white/AA house/SS");
  EXPECT_EQ(WordAt(*sentence, 0)->Gender, 1);
}

TEST_F(Blocks, PhraseBlockOrdersByNewPosition) {
  auto rules = CompileRules(
      "KEYWORD(\"white\") { MATCH(KWRD(\"white\") + TYPE(SS)) "
      "{ PHRASE { #1 { NEWPOS = 2 } #2 { NEWPOS = 1 } } } }");
  // The two matched words become one: "the" stays and the phrase takes index 1, so the count drops
  // from 3 to 2. NEWPOS puts #2's "casa" first and #1's "blanca" second.
  auto sentence = SentenceOf("the/DD white/AJ house/SS");
  Translate(*sentence, "la blanca casa");
  const Attempt a = TryRule(pair.user.get(), *sentence, 1, *rules, RuleOf(*rules, "white"));
  ASSERT_TRUE(a.matched);
  EXPECT_TRUE(a.phrase);
  EXPECT_FALSE(a.stop);
  ASSERT_EQ(sentence->Words.Count(), 2u);
  const CWord* phrase = WordAt(*sentence, 1);
  EXPECT_EQ(phrase->Translation, "casa blanca");
  // The phrase takes type DD and keeps no components.
  EXPECT_EQ(phrase->Type, "DD");
  EXPECT_TRUE(phrase->Components.empty());
  EXPECT_TRUE(phrase->ByRule);
  EXPECT_TRUE(phrase->Resolved);
  EXPECT_EQ(WordAt(*sentence, 0)->Translation, "la");
}

TEST_F(Blocks, PhraseBlockWithoutPositionsGivesNoTranslation) {
  auto rules = CompileRules(
      "KEYWORD(\"white\") { MATCH(KWRD(\"white\") + TYPE(SS)) { PHRASE { #0 { GENDER = FEMALE } } } }");
  auto sentence = SentenceOf("white/AJ house/SS");
  Translate(*sentence, "blanca casa");
  ASSERT_TRUE(TryRule(pair.user.get(), *sentence, 0, *rules, RuleOf(*rules, "white")).phrase);
  ASSERT_EQ(sentence->Words.Count(), 1u);
  // With no NEWPOS, the joined word gets an empty translation, yet the #0 record still sets its
  // Gender.
  EXPECT_EQ(WordAt(*sentence, 0)->Translation, "");
  EXPECT_EQ(WordAt(*sentence, 0)->Gender, 1);
}

// "$12" and "!12" are filled before the markers of 1.
TEST_F(Blocks, TemplateFillsTwelveMarkersFromTheLast) {
  // Twelve items: the keyword, then eleven TYPE(SS), over words a and w2 to w12 with translations
  // t1 to t12. A verb follows that must stay outside the span.
  std::string match = "KWRD(a)";
  for (int i = 2; i <= 12; ++i) match += " + TYPE(SS)";
  auto rules = CompileRules("KEYWORD(a) { MATCH(" + match +
                            ") { PHRASE { #0 { TRANSLATION = \"$12 x $1!12!1 $2\" } } } }");
  std::string words = "a/SS";
  std::string translations = "t1";
  for (int i = 2; i <= 12; ++i) {
    words += " w" + std::to_string(i) + "/SS";
    translations += " t" + std::to_string(i);
  }
  auto sentence = SentenceOf(words + " after/VV");
  Translate(*sentence, translations + " despues");
  WordAt(*sentence, 0)->Particle = "se";
  WordAt(*sentence, 11)->Particle = "lo";
  WordAt(*sentence, 1)->LeadingText = "(";
  WordAt(*sentence, 1)->TrailingText = ")";
  ASSERT_TRUE(TryRule(pair.user.get(), *sentence, 0, *rules, RuleOf(*rules, "A")).phrase);
  // The twelve words become one phrase followed by "after", two words in all.
  ASSERT_EQ(sentence->Words.Count(), 2u);
  EXPECT_EQ(WordAt(*sentence, 0)->Translation, "t12 x t1 lo se (t2)");
  // Both particles are placed: the phrase carries none for the output.
  EXPECT_EQ(WordAt(*sentence, 0)->Particle, "");
  EXPECT_TRUE(WordAt(*sentence, 0)->Resolved);
  EXPECT_EQ(WordAt(*sentence, 1)->Translation, "despues");
}

// A component with no particle leaves no blank where its "!" marker stood.
TEST_F(Blocks, MissingParticleLeavesNoBlank) {
  auto rules = CompileRules(
      "KEYWORD(a) { MATCH(KWRD(a) + TYPE(SS) + TYPE(SS)) "
      "{ PHRASE { #0 { TRANSLATION = \"$1 $2!1 $3!3\" } } } }");
  auto sentence = SentenceOf("a/SS b/SS c/SS");
  Translate(*sentence, "uno dos tres");
  WordAt(*sentence, 2)->Particle = "an";
  ASSERT_TRUE(TryRule(pair.user.get(), *sentence, 0, *rules, RuleOf(*rules, "A")).phrase);
  // In "$2!1" component 1 has no particle, so its marker adds nothing and a single blank separates
  // "dos" and "tres". "!3" gives c's "an" after "tres".
  EXPECT_EQ(WordAt(*sentence, 0)->Translation, "uno dos tres an");
}

// A particle whose "!" marker the template lacks is not lost: the phrase
// carries it, in component order, for the output to write; a phrase the
// components build carries all.
TEST_F(Blocks, PhraseCarriesTheParticlesNoMarkerPlaced) {
  // translation is the TRANSLATION template, or empty for a block without one; built is the
  // expected translation, left unchecked when null; carried is the expected phrase particle.
  struct Case {
    const char* translation;
    const char* built;
    const char* carried;
  } cases[] = {
      {"$1 $2 $3", "uno dos tres", "ab an"},
      {"$1 $2 $3!3", "uno dos tres an", "ab"},
      {"$3 $2 $1!1", "tres dos uno ab", "an"},
      {"", nullptr, "ab an"},  // built from the components
  };
  for (const Case& c : cases) {
    // An empty template is replaced by a GENDER-only record, so the phrase's translation is built
    // from the components, and by the last case it carries both particles.
    const std::string block =
        *c.translation ? std::string("#0 { TRANSLATION = \"") + c.translation + "\" }" : "#0 { GENDER = FEMALE }";
    auto rules = CompileRules("KEYWORD(a) { MATCH(KWRD(a) + TYPE(SS) + TYPE(SS)) { PHRASE { " +
                              block + " } } }");
    auto sentence = SentenceOf("a/SS b/SS c/SS");
    Translate(*sentence, "uno dos tres");
    WordAt(*sentence, 0)->Particle = "ab";
    WordAt(*sentence, 2)->Particle = "an";
    WordAt(*sentence, 2)->ParticleIsWord = true;  // stands for an infinitive
    ASSERT_TRUE(TryRule(pair.user.get(), *sentence, 0, *rules, RuleOf(*rules, "A")).phrase)
        << c.translation;
    if (c.built) {
      EXPECT_EQ(WordAt(*sentence, 0)->Translation, c.built) << c.translation;
    }
    // ab belongs to the first component and an to the third. The carried particles are those whose
    // marker the template lacks, joined by a blank in component order: "$1 $2 $3!3" places "an"
    // and carries "ab".
    EXPECT_EQ(WordAt(*sentence, 0)->Particle, c.carried) << c.translation;
    // The phrase's ParticleIsWord is set only when the third word's "an" is among the particles
    // carried.
    EXPECT_EQ(WordAt(*sentence, 0)->ParticleIsWord,
              std::string(c.carried).find("an") != std::string::npos)
        << c.translation;
  }
}

TEST_F(Blocks, OnlyTheFirstSpacedHyphenLosesItsBlanks) {
  auto rules = CompileRules(
      "KEYWORD(a) { MATCH(KWRD(a) + TYPE(SS)) "
      "{ PHRASE { #0 { TRANSLATION = \"$1 - $2 - fin\" } } } }");
  auto sentence = SentenceOf("a/SS b/SS");
  Translate(*sentence, "uno dos");
  ASSERT_TRUE(TryRule(pair.user.get(), *sentence, 0, *rules, RuleOf(*rules, "A")).phrase);
  // The first blank-hyphen-blank is closed up ("uno-dos") and the second one is kept (" - fin").
  EXPECT_EQ(WordAt(*sentence, 0)->Translation, "uno-dos - fin");
}

TEST_F(Blocks, PhraseStopsAtAWordThatMayNotJoin) {
  auto rules = CompileRules(
      "KEYWORD(a) { MATCH(KWRD(a) + TYPE(SS) + TYPE(SS)) "
      "{ ACTION { #2 { TOPHRASE = FALSE } } PHRASE { #1 { NEWPOS = 1 } } } }");
  auto sentence = SentenceOf("a/SS b/SS c/SS d/VV");
  Translate(*sentence, "uno dos tres cuatro");
  CWord* b = WordAt(*sentence, 1);
  ASSERT_TRUE(TryRule(pair.user.get(), *sentence, 0, *rules, RuleOf(*rules, "A")).phrase);
  // Nothing past a joins, so the count stays at 4: the phrase word takes a's place, and b is still
  // the very same word object. The phrase has type DD and an empty text.
  ASSERT_EQ(sentence->Words.Count(), 4u);
  EXPECT_EQ(WordAt(*sentence, 0)->Translation, "uno");
  EXPECT_TRUE(WordAt(*sentence, 0)->ByRule);
  EXPECT_EQ(WordAt(*sentence, 1), b);
  EXPECT_EQ(WordAt(*sentence, 0)->Text, "");
  EXPECT_EQ(TypedTextsOf(*sentence), "/DD b/SS c/SS d/VV");
}

// A one-item rule without ACTION replaces the matched word alone, and the
// new word keeps the texts around the old one.
TEST_F(Blocks, OneWordPhraseReplacesOnlyTheMatchedWord) {
  auto rules = CompileRules(
      "KEYWORD(\"white\") { MATCH(KWRD(\"white\")) { PHRASE { #0 { TRANSLATION = \"blanco\" } } } }");
  auto sentence = SentenceOf("the/DD white/AA house/SS");
  // "la - casa" gives white the translation "-", which the rule's "blanco" then replaces.
  Translate(*sentence, "la - casa");
  // The leading and trailing texts set on white must carry over to the replacement word.
  WordAt(*sentence, 1)->LeadingText = "\"";
  WordAt(*sentence, 1)->TrailingText = "\",";
  CWord* the = WordAt(*sentence, 0);
  CWord* house = WordAt(*sentence, 2);
  const Attempt a = TryRule(pair.user.get(), *sentence, 1, *rules, RuleOf(*rules, "white"));
  ASSERT_TRUE(a.phrase);
  ASSERT_EQ(sentence->Words.Count(), 3u);
  EXPECT_EQ(WordAt(*sentence, 0), the);
  EXPECT_EQ(WordAt(*sentence, 2), house);
  const CWord* replaced = WordAt(*sentence, 1);
  EXPECT_EQ(replaced->Translation, "blanco");
  EXPECT_EQ(replaced->Type, "DD");
  EXPECT_EQ(replaced->Text, "");
  EXPECT_EQ(replaced->LeadingText, "\"");
  EXPECT_EQ(replaced->TrailingText, "\",");
  EXPECT_EQ(the->Translation, "la");
  EXPECT_EQ(house->Translation, "casa");
  // The end is the replacement's own node, since the span was that one word.
  EXPECT_EQ(a.end, NodeAt(*sentence, 1));
}

TEST_F(Blocks, OneWordPhraseWithTypeAndKey) {
  auto rules = CompileRules(
      "KEYWORD(\"white\") { MATCH(KWRD(\"white\")) "
      "{ PHRASE { #0 { TRANSLATION = \"blanco\" GRAMTYPE = \"AA\" KEY = \"blanc\" } } } }");
  auto sentence = SentenceOf("white/AA");
  ASSERT_TRUE(TryRule(pair.user.get(), *sentence, 0, *rules, RuleOf(*rules, "white")).phrase);
  EXPECT_EQ(WordAt(*sentence, 0)->Type, "AA");
  // KEY sets the new word's text and GRAMTYPE its type. Without GRAMTYPE the replacement above was
  // DD.
  EXPECT_EQ(WordAt(*sentence, 0)->Text, "blanc");
}

TEST_F(Blocks, PhraseTeachesTheScanFoundListOnce) {
  // ADDKEY "$1 $2" builds the key from the source texts ("white house"). ADDDATA "NC//$2 $1" takes
  // its type from before "//" and its data from the translations, stored as "#TNC#E\"casa
  // blanca\"*" for this feminine singular phrase.
  auto rules = CompileRules(
      "KEYWORD(\"white\") { MATCH(KWRD(\"white\") + TYPE(SS)) { PHRASE { #0 { GENDER = FEMALE "
      "TRANSLATION = \"$2 $1\" ADDKEY = \"$1 $2\" ADDDATA = \"NC//$2 $1\" } } } }");
  CHugeDic* list = pair.user->ScanFoundList();
  ASSERT_NE(list, nullptr);
  {
    auto sentence = SentenceOf("white/AJ house/SS");
    Translate(*sentence, "blanca casa");
    ASSERT_TRUE(TryRule(pair.user.get(), *sentence, 0, *rules, RuleOf(*rules, "white")).phrase);
    EXPECT_EQ(WordAt(*sentence, 0)->Translation, "casa blanca");
  }
  std::string data;
  ASSERT_TRUE(list->Lookup("white house", data));
  EXPECT_EQ(data, "#TNC#E\"casa blanca\"*");
  // The key is there: nothing changes.
  ASSERT_TRUE(list->AddEntry("white house", "#TSS#E\"otra\""));
  {
    auto sentence = SentenceOf("white/AJ house/SS");
    Translate(*sentence, "blanca casa");
    ASSERT_TRUE(TryRule(pair.user.get(), *sentence, 0, *rules, RuleOf(*rules, "white")).phrase);
  }
  // AddEntry over the existing key stored "otra", and after the rule runs again the list still
  // holds it, so the rule does not write a key already present.
  ASSERT_TRUE(list->Lookup("white house", data));
  EXPECT_EQ(data, "#TSS#E\"otra\"");
  // Without "//" the type is SS; a plural neuter gets "-" and "$".
  auto plain = CompileRules(
      "KEYWORD(\"red\") { MATCH(KWRD(\"red\") + TYPE(SS)) { PHRASE { #0 { GENDER = NEUTRE "
      "NUMBER = PLURAL TRANSLATION = \"x\" ADDKEY = \"$1 $2\" ADDDATA = \"rojos\" } } } }");
  auto sentence = SentenceOf("red/AJ cars/SS");
  ASSERT_TRUE(TryRule(pair.user.get(), *sentence, 0, *plain, RuleOf(*plain, "red")).phrase);
  ASSERT_TRUE(list->Lookup("red cars", data));
  EXPECT_EQ(data, "#TSS#E\"rojos\"-$");
}

TEST(CommandPhrase, ExecuteGroupsAndReordersTheWords) {
  TestPair pair{"En", "Es"};
  auto rules = CompileRules(
      "WILDCARD(\"p0 dd ss vv\") { CMDTYPE(FV) EXECUTE { #1 { NEWPOS = 3 } #2 { NEWPOS = 1 } "
      "#3 { NEWPOS = 2 } #0 { GENDER = FEMALE } } }");
  // The rule is found by its pattern "p0 dd ss vv". The phrase below is built directly over nodes
  // 1 to 3 (the, dog, runs), leaving x and y outside.
  const CMatchItem* rule = RuleOf(*rules, "p0 dd ss vv");
  ASSERT_NE(rule, nullptr);
  auto sentence = SentenceOf("x/XX the/DD dog/SS runs/VV y/XX");
  CWord* the = WordAt(*sentence, 1);
  {
    CComodinPhrase phrase(pair.user.get(), sentence.get(), NodeAt(*sentence, 1),
                          NodeAt(*sentence, 3), "p0 dd ss vv", &rules->GetRuleTable());
    // NEWPOS sends the to place 3, dog to 1 and runs to 2, and the #0 record applies to the
    // grouped word.
    phrase.ApplyExecuteBlock(rule);
    EXPECT_FALSE(phrase.Stop);
    EXPECT_EQ(phrase.PhraseType, "FV");
  }
  // Three words join into one, so 5 words become 3. The group at index 1 is typed FV and holds the
  // in its third component slot, as NEWPOS 3 put it.
  ASSERT_EQ(sentence->Words.Count(), 3u);
  const CWord* grouped = WordAt(*sentence, 1);
  EXPECT_EQ(grouped->Type, "FV");
  EXPECT_EQ(grouped->Gender, 1);
  EXPECT_TRUE(grouped->ByRule);
  ASSERT_EQ(grouped->Components.size(), 3u);
  EXPECT_EQ(grouped->Components[2].get(), the);
  // Expanding puts the components back into the sentence in their new order, between x and y.
  sentence->ExpandPhrases();
  EXPECT_EQ(TextsOf(*sentence), "x dog runs the y");
}

TEST(CommandPhrase, ComponentsNoPositionTakesAreFreed) {
  TestPair pair{"En", "Es"};
  // Without CMDTYPE's name the phrase is "FO"; the second word answers no
  // position (NEWPOS 3 of 3 is taken by... nobody else, but 2 is left
  // empty), and the third keeps its place.
  auto rules = CompileRules(
      "WILDCARD(\"p0 aa\") { CMDTYPE(FO) EXECUTE { #1 { NEWPOS = 2 } #2 { NEWPOS = 7 } } }");
  auto sentence = SentenceOf("a/AA b/SS c/SS d/VV");
  {
    // The phrase spans nodes 0 to 2 (a, b, c), and d stays outside.
    CComodinPhrase phrase(pair.user.get(), sentence.get(), NodeAt(*sentence, 0),
                          NodeAt(*sentence, 2), "p0 aa", &rules->GetRuleTable());
    phrase.ApplyExecuteBlock(RuleOf(*rules, "p0 aa"));
    EXPECT_FALSE(phrase.Stop);
  }
  // b takes no place and is dropped: the group keeps two components, and with d the sentence has
  // two words.
  ASSERT_EQ(sentence->Words.Count(), 2u);
  ASSERT_EQ(WordAt(*sentence, 0)->Components.size(), 2u);
  sentence->ExpandPhrases();
  // Position 1: nobody (a wants 2, b wants 7); 2: a; 3: c at its place.
  EXPECT_EQ(TextsOf(*sentence), "a c d");
}

TEST(CommandPhrase, FailedRecordPutsTheWordsBack) {
  TestPair pair{"En", "Es"};
  auto rules =
      CompileRules("WILDCARD(\"p0 aa\") { CMDTYPE(FO) EXECUTE { #1 { NEWPOS = 2 } } }");
  CMatchItem rule;
  rule.CopyFrom(*RuleOf(*rules, "p0 aa"));
  // As in the ACTION case, a copy of the rule gets an unresolvable record in its EXECUTE actions.
  rule.ExecuteActions.push_back(MissingRecord());
  auto sentence = SentenceOf("a/AA b/SS c/SS");
  CComodinPhrase phrase(pair.user.get(), sentence.get(), NodeAt(*sentence, 0),
                        NodeAt(*sentence, 1), "p0 aa", &rules->GetRuleTable());
  phrase.ApplyExecuteBlock(&rule);
  EXPECT_TRUE(phrase.Stop);
  // The failed record leaves all three words in place, and the phrase block run afterwards reports
  // false.
  EXPECT_EQ(TypedTextsOf(*sentence), "a/AA b/SS c/SS");
  EXPECT_FALSE(phrase.ApplyPhraseBlock());
}

}  // namespace
}  // namespace qob::testing
