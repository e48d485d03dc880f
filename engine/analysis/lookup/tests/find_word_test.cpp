// Stage 3 (CFindWordSentenceInDict) over small dictionaries: the case table
// of capitals, acronyms, one-letter words, proper nouns, not-found marks
// and roman numerals; Italian superlatives; enclitic pronouns; German
// compounds; the counters and the give-up rule of the stage-3 runner.
#include <gtest/gtest.h>

#include "compound_rule.h"
#include "lookup_fixture.h"
#include "qob/stages/translation.h"

namespace qob {
namespace {

using testing::FakeRoot;
using testing::FakeRootScope;
using testing::SentenceOf;
using testing::SmallPair;
using testing::TextsOf;
using testing::WordAt;

constexpr const char* kEnglish =
    "house\n#TSS#E\"casa\"\n"
    "a\n#TRI#E\"un\"\n"
    "ABC\n#TSS#E\"abecedario\"\n"
    "keep\n#TTT#E\"x\"\n"
    "lo\n#TOD#E\"it\"\n"
    "me\n#TOI#E\"me\"\n";

struct Counts {
  size_t seen;
  size_t not_found;
};

Counts RunLookup(CTranslationUser* user, COracion& sentence) {
  CFindWordSentenceInDict lookup(user, &sentence);
  lookup.Run();
  return {lookup.WordsSeen, lookup.WordsNotFound};
}

struct WordCase {
  const char* sentence;  // the looked-up word is the last one
  bool all_upper;
  const char* text;  // expected afterwards
  const char* type;
  const char* translation;
  const char* category;
  int number;
  uint16_t not_found;  // words given up
};

class FindWordTest : public ::testing::Test {
 protected:
  FakeRootScope roots_;
};

TEST_F(FindWordTest, CaseTable) {
  const WordCase cases[] = {
      // In capitals, not in the dictionaries: a proper noun, not counted.
      {"the NATO", false, "NATO", "NP", "NATO", "", 0, 0},
      // Capitals with a plural s: the singular is tried; when it is not
      // there either, the word keeps its text as written.
      {"the XYZs", false, "XYZs", "NP", "XYZs", "", 1, 0},
      {"the ABCs", false, "ABC", "SS", "", "", 1, 0},
      // One-letter words.
      {"the a", false, "a", "RI", "", "LL", 0, 0},
      {"the A", false, "A", "RI", "", "LU", 0, 0},
      {"the x", false, "x", "SS", "x", "LL", 0, 0},
      {"the X", false, "X", "SS", "X", "LU", 0, 0},
      // Mixed case: a proper noun, counted as not found; capitalised inside
      // the sentence: a name, known.
      {"the iPod", false, "iPod", "NP", "iPod", "", 0, 1},
      {"the Smith", false, "Smith", "NP", "Smith", "", 0, 0},
      // Small letters: the word itself (the marks are empty by default).
      {"the xyzzy", false, "xyzzy", "SS", "xyzzy", "", 0, 1},
      // Roman numerals: the root in small letters, as a number; in capitals
      // the capitals rule keeps it.
      {"the xiv", false, "xiv", "NN", "xiv", "", 0, 1},
      {"the XIV", false, "XIV", "NP", "XIV", "", 0, 0},
      // An entry of type TT keeps the text.
      {"the keep", false, "keep", "NP", "keep", "", 0, 0},
      // Found in small letters.
      {"the House", false, "House", "SS", "", "", 0, 0},
      // Typed in capitals: the entry in small letters.
      {"the HOUSE", false, "HOUSE", "SS", "", "", 0, 0},
      // An all-capitals sentence skips the capitals rule and looks the word
      // up in small letters; an unknown word there stays as written.
      {"THE HOUSE", true, "HOUSE", "SS", "", "", 0, 0},
      {"THE XYZ", true, "XYZ", "SS", "XYZ", "", 0, 1},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.sentence);
    SmallPair pair("En", "Es");
    pair.SetPairDictionary(kEnglish);
    auto s = SentenceOf(c.sentence);
    s->AllUpperCase = c.all_upper ? 1 : 0;
    WordAt(*s, 0)->NoLookup = true;  // only the last word counts
    const Counts counts = RunLookup(pair.user.get(), *s);
    const CWord& w = *WordAt(*s, 1);
    EXPECT_EQ(w.Text, c.text);
    EXPECT_EQ(w.Type, c.type);
    EXPECT_EQ(w.Translation, c.translation);
    EXPECT_EQ(w.Category, c.category);
    EXPECT_EQ(w.Number, c.number);
    EXPECT_TRUE(w.LookedUp);
    EXPECT_EQ(counts.seen, 1);
    EXPECT_EQ(counts.not_found, c.not_found);
    EXPECT_EQ(pair.user->NotFoundWords, c.not_found ? std::string(c.text) : std::string());
    EXPECT_EQ(pair.user->TranslatedWords, c.text == std::string("ABC") ? "ABCs" : c.text);
  }
}

TEST_F(FindWordTest, NotFoundMarksGoAroundSmallLetterWordsOnly) {
  SmallPair pair("En", "Es");
  pair.SetPairDictionary(kEnglish);
  pair.user->BeginNFMark = "<<";
  pair.user->EndNFMark = ">>";
  auto s = SentenceOf("xyzzy Smith iPod NATO house");
  const Counts counts = RunLookup(pair.user.get(), *s);
  EXPECT_EQ(WordAt(*s, 0)->Translation, "<<xyzzy>>");
  EXPECT_EQ(WordAt(*s, 0)->OriginalTranslation, "<<xyzzy>>");
  EXPECT_EQ(WordAt(*s, 1)->Translation, "Smith");
  EXPECT_EQ(WordAt(*s, 2)->Translation, "iPod");
  EXPECT_EQ(WordAt(*s, 3)->Translation, "NATO");
  EXPECT_EQ(counts.seen, 5);
  EXPECT_EQ(counts.not_found, 2);
  EXPECT_EQ(pair.user->NotFoundWords, "xyzzy;iPod");
  EXPECT_EQ(pair.user->TranslatedWords, "xyzzy;Smith;iPod;NATO;house");
  EXPECT_EQ(pair.user->TranslatedWordCount, 5);
}

// Capitals as a name's mark: an unknown capitalised word inside a sentence
// is a known name; a listed name written with its capital keeps that
// reading over the common word; neither holds for the first word, nor in
// German, where every noun is capitalised. A listed name that no dictionary
// reading takes is known there too.
TEST_F(FindWordTest, CapitalisedWordsInsideASentenceAreNames) {
  struct Case {
    const char* source;
    const char* sentence;
    size_t index;  // the word checked
    const char* type;
    const char* translation;  // "" for a dictionary reading not yet translated
    size_t not_found;
    bool flagged;  // NotFound set on the word
  };
  const Case cases[] = {
      {"En", "even Tom knew", 1, "NP", "Tom", 2, false},
      {"En", "Tom knew", 0, "NP", "Tom", 2, true},
      {"En", "I saw Will", 2, "NP", "Will", 1, false},
      {"En", "Will knew", 0, "VT", "", 1, false},
      {"En", "I saw will", 2, "VT", "", 1, false},
      {"De", "der Xyzhund", 1, "NP", "Xyzhund", 2, true},
      {"De", "der Will", 1, "VT", "", 1, false},
      {"En", "Anna knew", 0, "NP", "Anna", 1, false},
      {"De", "Anna kam", 0, "NP", "Anna", 1, false},
      // A listed name whose small-letter entry is a name is translated
      // inside the sentence as at its start; one whose entry is a common
      // word keeps its text.
      {"It", "vivo a Roma", 2, "NP", "", 1, false},
      {"It", "Roma", 0, "NP", "", 0, false},
      {"It", "vivo con Rosa", 2, "NP", "Rosa", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sentence);
    SmallPair pair(c.source, "Es");
    pair.SetPairDictionary(
        "will\n#TVT#E\"querer\"\nWill\n#TVT#E\"querer\"\n"
        "roma\n#TNP#E\"Rom\"\nrosa\n#TSS#E\"Rose\"\n");
    pair.SetSourceDictionary(CLanguageData::kProperNounDictionary,
                             "Will\n#TNP\nRoma\n#TNP\nRosa\n#TNP\nAnna\n#TNP\n");
    auto s = SentenceOf(c.sentence);
    const Counts counts = RunLookup(pair.user.get(), *s);
    const CWord& w = *WordAt(*s, c.index);
    EXPECT_EQ(w.Type, c.type);
    EXPECT_EQ(w.Translation, c.translation);
    EXPECT_EQ(counts.not_found, c.not_found);
    EXPECT_EQ(w.NotFound, c.flagged);
    if (w.Text == "Roma") {
      EXPECT_NE(w.EntryData.find("Rom"), std::string::npos);
    }
  }
}

// German: a word of the dictionary that the reduction cannot reduce keeps
// its own entry, and a closed-class word capitalised after a full stop
// inside the line is its small-letter entry; neither is reported unknown.
TEST_F(FindWordTest, GermanWordsOfTheDictionaryStayFound) {
  SmallPair pair("De", "It");
  pair.SetPairDictionary("erstes\n#TAA#E\"primo\"\nund\n#TCC#E\"e\"\n");
  auto s = SentenceOf("gut erstes Und");
  WordAt(*s, 0)->NoLookup = true;  // only the later words count
  const Counts counts = RunLookup(pair.user.get(), *s);
  EXPECT_EQ(WordAt(*s, 1)->Type, "AA");
  EXPECT_EQ(WordAt(*s, 2)->Type, "CC");
  EXPECT_EQ(counts.not_found, 0);
  EXPECT_EQ(pair.user->NotFoundWords, "");
}

TEST_F(FindWordTest, ItalianSuperlativesOnlyForWordsNotFound) {
  struct Case {
    const char* source;
    const char* dictionary;
    const char* word;
    const char* type;
    const char* root;
    const char* prefix_translation;
    uint16_t not_found;
  };
  const Case cases[] = {
      {"It", "bello\n#TAA#E\"beautiful\"\n", "bellissimo", "AA", "bello", "\"very @@\"", 0},
      {"It", "bella\n#TAA#E\"beautiful\"\n", "bellissimo", "AA", "bella", "\"very @@\"", 0},
      {"It", "belle\n#TAA#E\"beautiful\"\n", "bellissima", "AA", "belle", "\"very @@\"", 0},
      // Found as it is: the superlative test leaves it alone.
      {"It", "bellissimo\n#TAS#E\"gorgeous\"\n", "bellissimo", "AS", "bellissimo", "", 0},
      // None of the three forms: not found, the root as it was.
      {"It", "house\n#TSS#E\"casa\"\n", "grandissimo", "SS", "grandissimo", "", 1},
      // Other source languages have no such rule.
      {"Es", "bello\n#TAA#E\"beautiful\"\n", "bellissimo", "SS", "bellissimo", "", 1},
      {"Es", "bello\n#TAA#E\"beautiful\"\n", "bellissima", "SS", "bellissima", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " " + c.word);
    SmallPair pair(c.source, "En");
    pair.SetPairDictionary(c.dictionary);
    auto s = SentenceOf(c.word);
    const Counts counts = RunLookup(pair.user.get(), *s);
    const CWord& w = *WordAt(*s, 0);
    EXPECT_EQ(w.Type, c.type);
    EXPECT_EQ(w.Root, c.root);
    EXPECT_EQ(w.PrefixTranslation, c.prefix_translation);
    if (c.not_found == 0 && w.Type == "AA") {
      EXPECT_TRUE(w.Translation.empty());
    }
    EXPECT_EQ(counts.not_found, c.not_found);
  }
}

TEST_F(FindWordTest, EncliticPronounsBecomeWordsAfterTheVerb) {
  SmallPair pair("Es", "En");
  pair.SetPairDictionary(kEnglish);
  // d\xE1melo: "give it to me"; dime: "tell me" (an indirect pronoun alone).
  roots_.search.table["d\xE1melo"] = FakeRoot{true, "dar", "\"give\"", "VT", 0, "lo", "me"};
  roots_.search.table["dime"] = FakeRoot{true, "decir", "\"tell\"", "VT", 0, "", "me"};
  auto s = SentenceOf("d\xE1melo y Dime");
  const Counts counts = RunLookup(pair.user.get(), *s);
  EXPECT_EQ(TextsOf(*s), "d\xE1melo lo me y Dime me");
  // The pronoun words are handled in the same pass.
  EXPECT_EQ(counts.seen, 6);
  EXPECT_EQ(WordAt(*s, 0)->Root, "dar");
  EXPECT_EQ(WordAt(*s, 1)->Type, "OD");
  EXPECT_EQ(WordAt(*s, 2)->Type, "OI");
  EXPECT_TRUE(WordAt(*s, 2)->LookedUp);
  // They are written like the verb.
  EXPECT_EQ(WordAt(*s, 5)->CaseClass, 0);
  EXPECT_EQ(WordAt(*s, 5)->Key, "me");
}

// A word its entry found still goes through the reduction for its
// features, but a reading as a verb with joined pronouns ("sedici" as
// "sede" and "ci") leaves the entry and adds no pronoun words; a reading
// without pronouns gives its features as before.
TEST_F(FindWordTest, AFoundWordTakesNoJoinedPronounReading) {
  SmallPair pair("It", "Es");
  pair.SetPairDictionary("sedici\n#TNN#E\"diecis\xE9is\"\ncasa\n#TSS#E\"casa\"\n");
  roots_.search.table["sedici"] = FakeRoot{true, "sedere", "\"sentar\"", "VT", 0, "", "ci"};
  roots_.search.table["case"] = FakeRoot{true, "casa", "\"casa\"", "SS", 1, "", ""};
  auto s = SentenceOf("sedici case");
  RunLookup(pair.user.get(), *s);
  EXPECT_EQ(TextsOf(*s), "sedici case");
  EXPECT_EQ(WordAt(*s, 0)->Root, "sedici");
  EXPECT_EQ(WordAt(*s, 0)->Type, "NN");
}

TEST_F(FindWordTest, GermanCompoundTakesTheTranslationOfItsPartsWithoutSentinels) {
  SmallPair pair("De", "En");
  pair.SetPairDictionary("der\n#TRD#E\"the\"\n");
  roots_.search.table["arbeitsplatz"] = FakeRoot{true, "arbeit|platz", "", "SS", 0, "", ""};
  auto s = SentenceOf("der arbeitsplatz");
  RunLookup(pair.user.get(), *s);
  const CWord& w = *WordAt(*s, 1);
  EXPECT_TRUE(w.Resolved);
  EXPECT_EQ(w.Root.find("KKKK"), std::string::npos) << w.Root;
  EXPECT_EQ(w.Translation.find("KKKK"), std::string::npos) << w.Translation;
  EXPECT_EQ(w.Root, "arbeit platz");
  EXPECT_FALSE(w.Translation.empty());
}

// A German word in the Swiss spelling ("ss" for a sharp s) or in the older
// one (a sharp s for "ss") is its entry in the other spelling, as an entry
// of its own or through the reduction; it keeps its text. A word found in
// neither spelling stays not found, once.
TEST_F(FindWordTest, GermanSharpSAndDoubleSReadEachOther) {
  struct Case {
    const char* word;
    bool found;
    const char* root;
    const char* type;
  };
  const Case cases[] = {
      {"da\xDF", true, "dass", "CC"},  // daß: the entry "dass"
      {"Strasse", true,
       "Stra\xDF"
       "e",
       "SS"},                             // the entry "Straße"
      {"grosse", true, "gro\xDF", "AA"},  // große, through the reduction
      {"blass", true, "blass", "AA"},     // found as written: unchanged
      {"xyzss", false, "xyzss", "SS"},
      {"xyz\xDF", false, "xyz\xDF", "SS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    SmallPair pair("De", "It");
    pair.SetPairDictionary(
        "dass\n#TCC#E\"che\"\n"
        "Stra\xDF"
        "e\n#TSS#E\"strada\"*\n"
        "blass\n#TAA#E\"pallido\"\n");
    roots_.search.table
        ["gro\xDF"
         "e"] = FakeRoot{true, "gro\xDF", "\"grande\"", "AA", 0, "", ""};
    auto s = SentenceOf(std::string("der ") + c.word);
    WordAt(*s, 0)->NoLookup = true;  // only the last word counts
    const Counts counts = RunLookup(pair.user.get(), *s);
    const CWord& w = *WordAt(*s, 1);
    EXPECT_EQ(w.Text, c.word);
    EXPECT_EQ(w.Type, c.type);
    EXPECT_EQ(counts.not_found, c.found ? 0u : 1u);
    if (c.found) {
      EXPECT_EQ(w.Root, c.root);
    }
  }
}

TEST(CompoundSentinelsTest, StrippedInAnyCaseAndPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"KKKK work place KKKK", "work place"},
      {"kkkk work  place kkkk", "work  place"},
      {"work KKKK place", "work place"},
      {"KKKK", ""},
      {"", ""},
      {"KKKKs place", "KKKKs place"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(StripCompoundSentinels(in), out) << in;
}

// What the parts' sentence of a compound listed as not found: never the
// sentinels, which the system put in; a part no dictionary holds makes the
// compound itself, as the user wrote it, the word not found, once.
TEST(CompoundSentinelsTest, NotFoundListKeepsOnlyTheWrittenCompound) {
  struct Case {
    const char* before;  // the list when the parts' sentence began
    const char* after;   // the list when it ended
    const char* kept;
  };
  const Case cases[] = {
      {"", "KKKK", ""},
      {"xx", "xx;KKKK;kkkk", "xx"},
      {"xx", "xx;KKKK;platz;KKKK", "xx;Arbeitsplatz"},
      {"", "arbeit;platz", "Arbeitsplatz"},
      {"xx", "xx", "xx"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string list = c.after;
    KeepCompoundNotFound(list, std::string(c.before).size(), "Arbeitsplatz");
    EXPECT_EQ(list, c.kept) << c.after;
  }
}

TEST_F(FindWordTest, WordsLookedUpAreSkippedByLaterRuns) {
  SmallPair pair("En", "Es");
  pair.SetPairDictionary(kEnglish);
  auto s = SentenceOf("house xyzzy");
  EXPECT_EQ(RunLookup(pair.user.get(), *s).seen, 2);
  s->Words.AddTail(testing::OrdinaryWord("a"));
  const Counts again = RunLookup(pair.user.get(), *s);
  EXPECT_EQ(again.seen, 1);
  EXPECT_EQ(again.not_found, 0);
  EXPECT_EQ(TextsOf(*s), "house xyzzy a");  // the boundary words are gone
}

TEST_F(FindWordTest, OrdinalsGetOrdinalTypes) {
  SmallPair pair("En", "Es");
  pair.SetPairDictionary(kEnglish);
  auto s = SentenceOf("house xyzzy Smith");
  for (WordNode* n = s->Words.Head(); n; n = n->Next()) n->Word()->Ordinal = true;
  RunLookup(pair.user.get(), *s);
  EXPECT_EQ(WordAt(*s, 0)->Type, "GW");  // SS is a noun reading
  EXPECT_EQ(WordAt(*s, 1)->Type, "GW");
  EXPECT_EQ(WordAt(*s, 2)->Type, "GV");  // a proper noun
}

// A mode whose only stage is the look-up, over words already made.
class LookupMode : public CTranslation {
 public:
  using CTranslation::CTranslation;
  void FillStageList() override { FillFrom(Preparation::kNone, {StageCode::kDictionaryLookup}); }
};

TEST_F(FindWordTest, GiveUpRuleOfTheLookupRunner) {
  struct Case {
    int found;
    int not_found;
    bool untranslated;
  };
  const Case cases[] = {
      {4, 6, true},   // 60 of 10
      {5, 5, false},  // 50 of 10
      {1, 2, true},   // 66 of 3
      {1, 1, false},  // 50 of 2
      {0, 1, true},   // 100 of 1
      {0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.found) + " found, " + std::to_string(c.not_found) + " not");
    SmallPair pair("En", "Es");
    pair.SetPairDictionary(kEnglish);
    std::string text;
    for (int i = 0; i < c.found; ++i) text += "house ";
    for (int i = 0; i < c.not_found; ++i) text += "xyzzy ";
    auto s = SentenceOf(text);
    s->TranslatedText = "before";
    LookupMode mode(pair.user.get(), s.get());
    mode.Translate();
    EXPECT_EQ(s->Stop, c.untranslated);
    EXPECT_EQ(s->TranslatedText, c.untranslated ? s->Text : "before");
  }
}

TEST_F(FindWordTest, LongSentenceGoesThroughOnce) {
  SmallPair pair("En", "Es");
  pair.SetPairDictionary(kEnglish);
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "house xyzzy ";
  auto s = SentenceOf(text);
  const Counts counts = RunLookup(pair.user.get(), *s);
  EXPECT_EQ(counts.seen, 2000);
  EXPECT_EQ(counts.not_found, 1000);
  // Each word is reduced at most once.
  EXPECT_LE(roots_.search.calls, 2000);
  EXPECT_EQ(s->Words.Count(), 2000u);
  EXPECT_EQ(pair.user->TranslatedWordCount, 2000);
}

}  // namespace
}  // namespace qob
