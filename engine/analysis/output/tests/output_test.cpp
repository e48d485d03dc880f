// Stages 29 and 30 on words whose translations the test sets: repeated
// translations, the Spanish opening marks, capitals, the target's MAYUSCULA,
// ESPACIO1 and ESPACIO2 settings, the texts around words, dropped articles,
// the detail patterns and the sentence's marks.
#include <gtest/gtest.h>

#include <functional>

#include "lookup_fixture.h"
#include "qob/output/output_stages.h"
#include "qob/output/written_case.h"
#include "qob/pattern/sgrep_array.h"

namespace qob {
namespace {

using testing::SmallPair;
using testing::WordAt;

// A sentence of words given as "translation/TYPE" tokens ("_" stands for a
// blank inside a translation); each word's text, key and root follow its
// translation, in small letters.
std::unique_ptr<COracion> Words(std::string_view tokens) {
  // The sentence text stays empty: the stages under test are fed only through the word list built
  // below.
  auto s = std::make_unique<COracion>(std::string(), 0);
  size_t start = 0;
  // Tokens are split on single blanks, so two blanks in a row give an empty token that the check
  // below skips; for example "a  b" yields "a", "", "b".
  while (start < tokens.size()) {
    size_t end = tokens.find(' ', start);
    if (end == std::string_view::npos) end = tokens.size();
    std::string token(tokens.substr(start, end - start));
    // Moves past the blank; after the last token `end` equals the size, so `start` passes it and
    // the loop ends.
    start = end + 1;
    if (token.empty()) continue;
    const size_t slash = token.rfind('/');
    // Without a slash, `slash` is npos and the whole token is the translation; the type stays
    // whatever OrdinaryWord gave, as for "qqq" in the inserted-word case.
    std::string translation = token.substr(0, slash);
    // Underscores become blanks only after the split, so "new_york/SN" stays one word whose
    // translation is "new york".
    for (char& c : translation) {
      if (c == '_') c = ' ';
    }
    auto w = testing::OrdinaryWord(translation);
    // The translation keeps the token's own case ("iPod", "Keiko") while text, key and root are in
    // small letters, so a case can tell printed capitals from source capitals.
    w->Translation = translation;
    if (slash != std::string::npos) w->Type = token.substr(slash + 1);
    s->Words.AddTail(std::move(w));
  }
  return s;
}

// One row of the output table: a name printed when the row fails, the target language, the word
// tokens, an optional hook and the expected TranslatedText.
struct OutputCase {
  const char* name;
  const char* target;
  const char* words;
  // May be null, which Assemble checks; it edits the words or the stage's language before the
  // stage runs.
  std::function<void(COracion&, OutputLanguage&)> setup;
  const char* expected;
};

// Every row gets its own pair and sentence, so no state passes from one row to the next.
std::string Assemble(const OutputCase& c) {
  SmallPair pair("En", c.target);
  auto s = Words(c.words);
  CMakeTranslatedSentence stage(pair.user.get(), s.get());
  // These defaults give the rows their spacing: no blank before GS and GZ words ("hola, mundo.")
  // and none around GC words ("a-b"); SN words start with a capital.
  stage.Language.Space1Types = "GS,GZ";
  stage.Language.Space2Types = "GC";
  stage.Language.CapitalTypes = "SN";
  // The hook runs after the defaults, so it can replace them, and before Run, so its edits to the
  // words are seen.
  if (c.setup) c.setup(*s, stage.Language);
  stage.Run();
  return s->TranslatedText;
}

// EXPECT_EQ does not stop the test, so every row runs and each failure names its row.
TEST(MakeTranslatedSentenceTest, OutputTable) {
  const OutputCase cases[] = {
      {"plain words", "Es", "el/RD gato/SS negro/AA", nullptr, "el gato negro"},
      // A gap of the source that holds a tab is printed as written, also
      // where no blank would go.
      {"a tab between words", "Es", "el/RD gato/SS negro/AA",
       [](COracion& s, OutputLanguage&) { WordAt(s, 2)->PendingText = " \t"; }, "el gato \tnegro"},
      {"a tab after a label", "Es", "nombre/SS :/GZ juan/NP",
       [](COracion& s, OutputLanguage&) { WordAt(s, 2)->PendingText = "\t"; }, "nombre:\tjuan"},
      {"a tab before a full stop", "Es", "gato/SS ./GZ",
       [](COracion& s, OutputLanguage&) { WordAt(s, 1)->PendingText = "\t"; }, "gato\t."},
      {"a blank gap stays one blank", "Es", "el/RD gato/SS",
       [](COracion& s, OutputLanguage&) { WordAt(s, 1)->PendingText = "   "; }, "el gato"},
      // A repetition the translation made (two source words, one target
      // word) is printed once, with no blank left for it; one the source
      // made, and numbers, are the reader's.
      {"two source words giving one translation", "Es",
       "llegan/VT ma\xF1"
       "ana/DD ma\xF1"
       "ana/DD ./GZ",
       [](COracion& s, OutputLanguage&) { WordAt(s, 2)->Text = "morning"; },
       "llegan ma\xF1"
       "ana."},
      {"a word the source repeats", "Es", "muy/DD muy/DD grande/AA", nullptr, "muy muy grande"},
      {"a French subject and its reflexive pronoun", "Fr", "nous/OO nous/OD levons/VT",
       [](COracion& s, OutputLanguage&) { WordAt(s, 0)->Text = "nosotros"; }, "nous nous levons"},
      {"numbers", "Es", "555/NU 555/NU 1234/NU",
       [](COracion& s, OutputLanguage&) { WordAt(s, 1)->Text = "five"; }, "555 555 1234"},
      {"a repetition further on is printed", "Es", "gato/SS y/CC gato/SS", nullptr, "gato y gato"},
      {"Spanish question", "Es", "como/DD estas/VT ?/GS", nullptr,
       "\xBF"
       "como estas?"},
      {"Spanish exclamation", "Es", "hola/DD !/GS", nullptr, "\xA1hola!"},
      {"each mark opens its own clause", "Es", "hola/DD ?/GS y/CC !/GS", nullptr,
       "\xBFhola? \xA1y!"},
      {"after a full stop", "Es", "es/VT grande/AA ./GZ es/VT rojo/AA ?/GS", nullptr,
       "es grande. \xBF"
       "es rojo?"},
      {"for one place the latest first", "Es", "hola/DD ?/GS !/GS", nullptr, "\xA1\xBFhola?!"},
      {"the source's own mark is not doubled", "Es", "\xBF/GS donde/DD ?/GS", nullptr,
       "\xBF"
       "donde?"},
      {"inside a quotation", "Es", "dijo/VT :/GZ \"/GG donde/DD ?/GS \"/GG",
       [](COracion& s, OutputLanguage&) { WordAt(s, 2)->PendingText = " "; },
       "dijo: \"\xBF"
       "donde?\""},
      {"no marks for another target", "En", "how/DD are/VT you/OO ?/GS", nullptr, "how are you?"},
      {"first capital", "Es", "el/RD gato/SS",
       [](COracion& s, OutputLanguage&) { s.FirstCapital = 1; }, "El gato"},
      {"all capitals", "Es", "el/RD gato/SS",
       [](COracion& s, OutputLanguage&) {
         s.AllUpperCase = 1;
         s.FirstCapital = 1;
       },
       "EL GATO"},
      {"a word in capitals keeps its capitals", "Es", "la/RD nato/NP",
       [](COracion& s, OutputLanguage&) {
         // The key equals the translation, and the word's capitals carry over: "nato" prints as
         // "NATO"; in the next case the keys differ from the translations and nothing is
         // capitalised.
         WordAt(s, 1)->CaseClass = 1;
         WordAt(s, 1)->Key = "nato";
       },
       "la NATO"},
      // An abbreviation without a vowel, or one given as words with an
      // apostrophe, is translated by an ordinary word in small letters.
      {"an abbreviation translated by a longer word does not", "Es", "la/RD tele/SS d'accord/DD",
       [](COracion& s, OutputLanguage&) {
         for (int i : {1, 2}) WordAt(s, i)->CaseClass = 1;
         WordAt(s, 1)->Key = "tv";
         WordAt(s, 2)->Key = "ok";
       },
       "la tele d'accord"},
      {"a capitalised word after an inner full stop starts a sentence", "Es",
       "es/VT grande/AA ./GS el/RD perro/SS ./GS el/RD gato/SS",
       [](COracion& s, OutputLanguage&) {
         // FirstCapital capitalises "es"; the word after each inner stop is capitalised or not
         // according to the CaseClass set below.
         s.FirstCapital = 1;
         WordAt(s, 3)->CaseClass = 0;  // "The" as written; "the" after the second stop
       },
       "Es grande. El perro. el gato"},
      {"a one-letter word in capitals does not", "Es", "a/RI b/SS",
       [](COracion& s, OutputLanguage&) { WordAt(s, 0)->CaseClass = 1; }, "a b"},
      {"MAYUSCULA types start with a capital", "De", "das/RD haus/SN new_york/SN x-ray/SN", nullptr,
       "das Haus new york x-ray"},
      {"not for not-translate words, unclassified tokens or empty roots", "De",
       "haus/SN haus2/SN haus3/SN",
       [](COracion& s, OutputLanguage&) {
         // Each word breaks a different condition, so all three stay small although their type is
         // SN.
         WordAt(s, 0)->TokenClass = 39;
         WordAt(s, 1)->TokenClass = 43;
         WordAt(s, 2)->Root.clear();
       },
       "haus haus2 haus3"},
      {"nor for a word no dictionary knew", "De", "das/RD sbrindola/SN haus/SN",
       [](COracion& s, OutputLanguage&) { WordAt(s, 1)->NotFound = true; }, "das sbrindola Haus"},
      {"ESPACIO1: no space before", "Es", "hola/DD ,/GZ mundo/SS ./GS", nullptr, "hola, mundo."},
      {"ESPACIO2: no space around", "Es", "a/SS -/GC b/SS", nullptr, "a-b"},
      // A rule's inserted word that no dictionary holds has no type; it is
      // still a word: spaced, and not taken for one of the capital types.
      {"an inserted word without a type", "Es", "je/OO qqq ne/DD peux/VT zzz venir/VV ./GS",
       nullptr, "je qqq ne peux zzz venir."},
      {"one opening the sentence", "Es", "ce est/VT cher/AA ./GS",
       [](COracion& s, OutputLanguage&) { s.FirstCapital = 1; }, "Ce est cher."},
      {"texts around words", "Es", "uno/NN dos/NN",
       [](COracion& s, OutputLanguage&) {
         // These texts are printed as they stand around the translations; the trailing blank of
         // the last word ends the output, so nothing trims the end.
         WordAt(s, 0)->LeadingText = "{\\b ";
         WordAt(s, 0)->TrailingText = "}";
         WordAt(s, 1)->TrailingText = " ";
       },
       "{\\b uno} dos "},
      {"a deleted word prints only its texts", "Es", "uno/NN dos/NN tres/NN",
       [](COracion& s, OutputLanguage&) {
         // Only the deleted word's texts are printed, "<" and ">", and no blank is put between
         // them and "dos".
         WordAt(s, 0)->Deleted = true;
         WordAt(s, 0)->LeadingText = "<";
         WordAt(s, 0)->TrailingText = ">";
       },
       "<>dos tres"},
      {"a deleted word after a printed one prints nothing", "Es", "uno/NN dos/NN tres/NN",
       [](COracion& s, OutputLanguage&) {
         // A deleted word after a printed one drops even its LeadingText, and only one blank
         // separates "uno" and "tres".
         WordAt(s, 1)->Deleted = true;
         WordAt(s, 1)->LeadingText = "<";
       },
       "uno tres"},
      {"a word without translation", "Es", "uno/NN dos/NN tres/NN",
       [](COracion& s, OutputLanguage&) {
         // With no translation, the blank before the word stays and its trailing text is printed
         // with no blank after it: "uno |tres".
         WordAt(s, 1)->Translation.clear();
         WordAt(s, 1)->TrailingText = "|";
       },
       "uno |tres"},
      {"quoted", "Es", "dijo/VT hola/DD",
       [](COracion& s, OutputLanguage&) { WordAt(s, 1)->Quoted = true; }, "dijo \"hola\""},
      {"quoted with the source's mark", "Es", "dijo/VT hola/DD",
       [](COracion& s, OutputLanguage&) {
         WordAt(s, 1)->Quoted = true;
         // The source's mark replaces the default double quote on both sides.
         WordAt(s, 1)->QuoteMark = '\'';
       },
       "dijo 'hola'"},
      // Quotes and brackets hug what they enclose; outside them the blank
      // is the source's, never before punctuation.
      {"quotes and brackets", "Es",
       "\"/GG la/RD casa/SS \"/GG es/VT (/GG roja/AA )/GG ./GZ \x93/GG s\xED/DD \x94/GG",
       [](COracion& s, OutputLanguage&) {
         s.FirstCapital = 1;  // the first word with letters takes it
         // The source had blanks before "es", "(" and the third opening mark; the expected text
         // has blanks exactly there and between the words inside the first quotation.
         for (size_t i : {4, 5, 9}) WordAt(s, i)->PendingText = " ";
       },
       "\"La casa\" es (roja). \x93s\xED\x94"},
      // The German marks: the low one opens, the high left one closes it.
      {"German quotes", "It",
       "\x84/GG chi/OO \xE8/BE ?/GZ \x93/GG \x96/GG \x84/GG Keiko/NP ./GZ \x93/GG",
       [](COracion& s, OutputLanguage&) {
         // The word at index 1 is the first with letters, so it takes the capital.
         s.FirstCapital = 1;
         // Only the gaps before the words at 5 and 6 hold blanks, so the marks at 0 and 4 hug the
         // question between them.
         for (size_t i : {5, 6}) WordAt(s, i)->PendingText = " ";
       },
       "\x84"
       "Chi \xE8?\x93 \x96 \x84Keiko.\x93"},
      {"signs keep the source's spacing", "Es", "el/RD */GA grande/AA */GA perro/SS ~/NP",
       [](COracion& s, OutputLanguage&) {
         // With these token classes the signs print with only the blanks the source gave, before
         // words 1 and 4, giving "el *grande* perro~".
         WordAt(s, 1)->TokenClass = 7;
         WordAt(s, 3)->TokenClass = 7;
         WordAt(s, 5)->TokenClass = 43;
         for (size_t i : {1, 4}) WordAt(s, i)->PendingText = " ";
       },
       "el *grande* perro~"},
      {"a not-translate word keeps its case", "Es", "https://x.org/NP es/VT",
       [](COracion& s, OutputLanguage&) {
         // All capitals turns "es" into "ES", while the marked first word prints as written.
         s.AllUpperCase = 1;
         WordAt(s, 0)->TokenClass = 39;
       },
       "https://x.org ES"},
      {"a first article the next word drops", "Es", "el/RD agua/SS fria/AA",
       [](COracion& s, OutputLanguage&) {
         // The flags on "agua" drop the article before it; with that article's TrailingText empty,
         // nothing of it is printed.
         WordAt(s, 1)->InsertNumber = 1;
         WordAt(s, 1)->FirstNotArticle = true;
         WordAt(s, 0)->TrailingText = "";
       },
       "agua fria"},
      {"only the first article", "Es", "de/PP el/RD agua/SS",
       [](COracion& s, OutputLanguage&) {
         // The same flags on "agua" leave "el" in place when "de" stands before it, as the
         // expected "de el agua" shows.
         WordAt(s, 2)->InsertNumber = 1;
         WordAt(s, 2)->FirstNotArticle = true;
       },
       "de el agua"},
  };
  for (const OutputCase& c : cases) {
    EXPECT_EQ(Assemble(c), c.expected) << c.name;
  }
}

// A separable verb's particle that no rule placed goes to the end of its
// clause, or joins the verb when the verb ends a verb-last clause. The
// infinitive of a future, split off as a particle, goes there too but
// stays a word of its own where it meets the verb.
TEST(MakeTranslatedSentenceTest, ParticlesNoRulePlaced) {
  // Particle and word flag default to "ab" and false; only the two infinitive rows set them.
  struct Case {
    const char* name;
    const char* words;
    size_t verb;
    const char* expected;
    const char* particle = "ab";
    bool word = false;
  } cases[] = {
      {"before the full stop", "der/RD zug/SS f\xE4hrt/VT vom/PP gleis/SS vier/NU ./GZ", 2,
       "der zug f\xE4hrt vom gleis vier ab."},
      {"at the sentence end without a mark", "der/RD zug/SS f\xE4hrt/VT heute/DD", 2,
       "der zug f\xE4hrt heute ab"},
      {"before the comma of its clause", "er/OO f\xE4hrt/VT heute/DD ,/GZ aber/CC ich/OO bleibe/VT",
       1, "er f\xE4hrt heute ab, aber ich bleibe"},
      {"the verb ends a main clause", "der/RD zug/SS f\xE4hrt/VT ?/GS", 2,
       "der zug f\xE4hrt ab?"},
      {"joined in a verb-last clause", "ich/OO warte/VT ,/GZ weil/CS der/RD zug/SS f\xE4hrt/VT ./GZ",
       6, "ich warte, weil der zug abf\xE4hrt."},
      {"a conjunction written with its comma", ",_weil/CS er/OO f\xE4hrt/VT", 2,
       ", weil er abf\xE4hrt"},
      {"and after the source's comma", "ich/OO warte/VT ,/GZ ,_weil/CS er/OO f\xE4hrt/VT", 5,
       "ich warte, weil er abf\xE4hrt"},
      {"a verb-last phrase joins before its last word", "ich/OO warte/VT ,/GZ weil_der_zug_f\xE4hrt/VT",
       3, "ich warte, weil der zug abf\xE4hrt"},
      {"a verb-last clause whose verb is not last", "dass/CS er/OO f\xE4hrt/VT morgen/DD ,/GZ ja/DD",
       2, "dass er f\xE4hrt morgen ab, ja"},
      {"an imperative", "f\xE4hrt/VT sofort/DD !/GS", 0, "f\xE4hrt sofort ab!"},
      {"an infinitive at the end of a main clause", "wir/OO werden/VT ein/RI auto/SS ./GZ", 1,
       "wir werden ein auto mieten.", "mieten", true},
      {"an infinitive before the verb that ends a verb-last clause",
       "ich/OO denke/VT ,/GZ dass/CS es/OO wird/VT ./GZ", 5, "ich denke, dass es kommen wird.",
       "kommen", true},
  };
  for (const Case& c : cases) {
    SmallPair pair("It", "De");
    auto s = Words(c.words);
    // The particle goes on the verb at `verb`; with ParticleIsWord, "kommen" stays a word before
    // "wird" where "ab" would join its verb.
    WordAt(*s, c.verb)->Particle = c.particle;
    WordAt(*s, c.verb)->ParticleIsWord = c.word;
    CMakeTranslatedSentence stage(pair.user.get(), s.get());
    // No capital types are set, and the expected texts keep every noun small.
    stage.Language.Space1Types = "GS,GZ";
    stage.Run();
    EXPECT_EQ(s->TranslatedText, c.expected) << c.name;
  }
}

// Dropping the article also sets its Deleted flag, so later stages can see that it was dropped and
// not only left out of the text.
TEST(MakeTranslatedSentenceTest, DroppedArticleIsMarkedDeleted) {
  SmallPair pair("En", "Es");
  auto s = Words("el/RD agua/SS");
  WordAt(*s, 1)->InsertNumber = 1;
  WordAt(*s, 1)->FirstNotArticle = true;
  CMakeTranslatedSentence stage(pair.user.get(), s.get());
  stage.Run();
  EXPECT_TRUE(WordAt(*s, 0)->Deleted);
  EXPECT_EQ(s->TranslatedText, "agua");
}

// The capital is written back into the word's Translation, not only into TranslatedText.
TEST(MakeTranslatedSentenceTest, CaseChangesStayOnTheWords) {
  SmallPair pair("En", "Es");
  auto s = Words("el/RD gato/SS");
  s->FirstCapital = 1;
  CMakeTranslatedSentence stage(pair.user.get(), s.get());
  stage.Run();
  EXPECT_EQ(WordAt(*s, 0)->Translation, "El");
}

// The settings come from the pair's target language, not from the test, and the language is
// recognised although the pair was opened with "es" in small letters.
TEST(MakeTranslatedSentenceTest, ReadsTheTargetSettings) {
  SmallPair pair("En", "es");
  pair.data->Target().SetSetting(LanguageSetting::kSpace1, "GS");
  pair.data->Target().SetSetting(LanguageSetting::kCapital, "NP,SS");
  // "casa" is SS and takes a capital; "?" is GS, so no blank goes before it, and as the target is
  // Spanish the opening mark is added.
  auto s = Words("casa/SS iPod/NP ?/GS");
  CMakeTranslatedSentence stage(pair.user.get(), s.get());
  EXPECT_TRUE(stage.Language.IsSpanish());  // whatever case the pair was opened with
  stage.Run();
  // A name printed as written keeps its case.
  EXPECT_EQ(s->TranslatedText, "\xBF" "Casa iPod?");
}

TEST(PutDetailsInSentenceTest, PatternsThenMarks) {
  SmallPair pair("En", "Es");
  // The strings come in pairs of search and replacement: "de el" becomes "del", "a el" becomes
  // "al".
  auto patterns = std::make_unique<CSGrepArray>(
      std::vector<std::string>{"de el", "del", "a el", "al"}, true, false);
  // The array is stored at index 1 of the target, and the stage finds it there as DetailPatterns,
  // which the next assertion checks before Run.
  ASSERT_TRUE(pair.data->Target().SetPatternArray(1, std::move(patterns)));
  auto s = Words("x/SS");
  // Every occurrence in the text is replaced, not only the first: "a el" occurs twice here and
  // both become "al".
  s->TranslatedText = "voy a el cine de el barrio a el lado";
  s->LeadingMarks = "\xAB";
  s->TrailingMarks = "\xBB";
  CPutDetailsInSentence stage(pair.user.get(), s.get());
  ASSERT_NE(stage.Language.DetailPatterns, nullptr);
  // The patterns are applied first and the marks wrapped around the result afterwards: the leading
  // mark before "voy", the trailing one after "lado".
  stage.Run();
  EXPECT_EQ(s->TranslatedText, "\xABvoy al cine del barrio al lado\xBB");
}

TEST(PutDetailsInSentenceTest, WithoutPatternsOnlyTheMarks) {
  SmallPair pair("En", "Es");
  auto s = Words("x/SS");
  s->TranslatedText = "a el";
  s->TrailingMarks = "...";
  // With no pattern array stored for the target, DetailPatterns stays null.
  CPutDetailsInSentence stage(pair.user.get(), s.get());
  EXPECT_EQ(stage.Language.DetailPatterns, nullptr);
  stage.Run();
  // "a el" is left as it was, and only the trailing marks are added, since no leading marks are
  // set.
  EXPECT_EQ(s->TranslatedText, "a el...");
}

// Absolute and relative paths, drive letters, network shares, web and mail addresses are kept; a
// lone slash, abbreviations with stops, and "@" without a domain or without a name before it are
// not.
TEST(WrittenCase, AddressesAndPaths) {
  struct Case {
    const char* text;
    bool kept;
  };
  const Case cases[] = {
      {"https://example.org/Docs/Index.html", true},
      {"ftp://Host", true},
      {"www.Example.org", true},
      {"WWW.EXAMPLE.ORG", true},
      {"John.Smith@Example.com", true},
      {"/usr/Share", true},
      {"~/Notes", true},
      {"./Run", true},
      {"../Up", true},
      {"C:\\Users\\Dog", true},
      {"d:/Data", true},
      {"\\\\Server\\Share", true},
      {"docs/Index.html", true},
      {"and/or", false},  // two words, no file name
      {"1/2", false},
      {"/", false},
      {"e.g.", false},
      {"Mr.", false},
      {"x@y", false},     // no domain
      {"@home", false},
      {"iPhone", false},  // a name, kept by its own rule only when marked
      {"", false},
  };
  // An empty text is not kept either.
  for (const Case& c : cases) EXPECT_EQ(LooksLikeAddressOrPath(c.text), c.kept) << c.text;
}

TEST(WrittenCase, CapitalsPassOverAddressesAndSpans) {
  auto s = Words("visita/VT https://a.org/Doc/NP hoy/DD iPhone/NP ./GZ");
  // Words gives text in small letters; the address's Text is set back to its written case.
  WordAt(*s, 1)->Text = "https://a.org/Doc";
  WordAt(*s, 3)->TokenClass = 39;  // a not-translate span
  WordAt(*s, 3)->Text.clear();
  s->AllUpperCase = 1;
  SmallPair pair("En", "Es");
  CMakeTranslatedSentence stage(pair.user.get(), s.get());
  stage.Language.Space1Types = "GZ";
  // All capitals turn "visita" and "hoy" into "VISITA" and "HOY" but pass over the address and the
  // marked span.
  stage.Run();
  EXPECT_EQ(s->TranslatedText, "VISITA https://a.org/Doc HOY iPhone.");
  const std::vector<std::string> kept = CaseKeptTexts(*s);
  // The kept texts come in word order, and "iPhone" is listed although its Text was cleared, so
  // the list is not taken from Text.
  EXPECT_EQ(kept, (std::vector<std::string>{"https://a.org/Doc", "iPhone"}));
}

}  // namespace
}  // namespace qob
