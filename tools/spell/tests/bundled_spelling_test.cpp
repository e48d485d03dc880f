// The bundled spelling data of the five languages, through the spell
// checker's exports in a staged installation and through qob_spell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "platform/text/codec.h"
#include "qob_test/staged_install.h"
#include "spellrun/spell_session.h"

namespace {

// The numbers SpellSession::Open takes, matching the header's 0 Spanish, 1 English.
constexpr int kSpanish = 0;
constexpr int kEnglish = 1;
constexpr int kItalian = 2;
constexpr int kGerman = 3;
constexpr int kFrench = 4;

// Root and EngineFolder come from the staged-install fixture; every session and every driver run
// uses that installation.
class BundledSpellingTest : public qob::test::StagedInstallFixture {
 protected:
  // EXPECT_NE is non-fatal, so a failed open logs its reason and returns null; the callers then
  // stop with ASSERT_TRUE.
  std::unique_ptr<spellrun::SpellSession> Open(int language, const std::string& pair = "") {
    std::string error;
    auto session = spellrun::SpellSession::Open(EngineFolder(), language, pair, &error);
    EXPECT_NE(session, nullptr) << error;
    return session;
  }

  // What qob_spell prints for `input` with `arguments` on this root.
  std::string RunDriver(const std::string& arguments, const std::string& input) {
    // Input and output go through files under Root because the driver reads standard input and
    // writes standard output; only standard output is captured.
    const std::string in = Root() + "/driver-input.txt";
    const std::string out = Root() + "/driver-output.txt";
    std::ofstream(in) << input;
    const std::string command = "'" + std::string(QOB_TEST_BINARY_DIR) + "/bin/qob_spell' --stage '" +
                                Root() + "' " + arguments + " < '" + in + "' > '" + out + "'";
    // A nonzero status (1 checker not opened, 2 wrong arguments) fails the case, but the output
    // file is still read and returned.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::string text;
    platform::system::ReadWholeFile(out, text);
    return text;
  }
};

// The checker works in Windows-1252, so UTF-8 literals are converted before a check and
// suggestions are compared in that encoding.
std::string Cp(const char* utf8) { return platform::text::Utf8ToCp1252(utf8); }

TEST_F(BundledSpellingTest, CommonWordsPassAndMisspellingsGetTheirCorrectionFirst) {
  // check is the expected Check answer, 1 known or 0 unknown; first is set only for the unknown
  // words.
  struct Case {
    int language;
    const char* word;  // UTF-8
    int check;
    const char* first;  // the first suggestion of an unknown word
  };
  // Capitalized and all-caps forms are expected to pass, and the unaccented Spanish spellings are
  // expected to get the accented word first.
  const Case cases[] = {
      {kEnglish, "the", 1, nullptr},      {kEnglish, "House", 1, nullptr},
      {kEnglish, "THEIR", 1, nullptr},    {kEnglish, "receive", 1, nullptr},
      {kSpanish, "casa", 1, nullptr},     {kSpanish, "árbol", 1, nullptr},
      {kSpanish, "ÁRBOL", 1, nullptr},    {kSpanish, "canción", 1, nullptr},
      {kEnglish, "teh", 0, "the"},        {kEnglish, "recieve", 0, "receive"},
      {kSpanish, "arbol", 0, "árbol"},    {kSpanish, "cancion", 0, "canción"},
  };
  auto english = Open(kEnglish);
  auto spanish = Open(kSpanish);
  ASSERT_TRUE(english && spanish);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    // Only English and Spanish sessions exist here, so any language other than English falls to
    // spanish.
    spellrun::SpellSession& session = c.language == kEnglish ? *english : *spanish;
    EXPECT_EQ(session.Check(Cp(c.word)), c.check);
    if (c.first) {
      const auto suggestions = session.Suggestions();
      ASSERT_FALSE(suggestions.empty());
      EXPECT_EQ(suggestions[0], Cp(c.first));
    }
  }
}

TEST_F(BundledSpellingTest, HomophonesComeWithTheirMeanings) {
  auto english = Open(kEnglish);
  auto spanish = Open(kSpanish);
  ASSERT_TRUE(english && spanish);
  // The looked-up word is not in the list: "there" yields exactly "their" then "they're", in that
  // order.
  const auto there = english->Homophones("there");
  ASSERT_EQ(there.size(), 2u);
  EXPECT_EQ(there[0].word, "their");
  EXPECT_EQ(there[1].word, "they're");
  for (const auto& h : there) EXPECT_TRUE(h.meaning && !h.meaning->empty()) << h.word;
  const auto vaca = spanish->Homophones("vaca");
  ASSERT_EQ(vaca.size(), 1u);
  EXPECT_EQ(vaca[0].word, "baca");
  // A word with no homophone group gives an empty list, not an error.
  EXPECT_TRUE(english->Homophones("house").empty());
}

// Italian, German and French: words of everyday text (inflected forms the
// conjugation library makes, accented words in capitals) pass; a usual
// misspelling (a single consonant for a double one, a wrong accent, the old
// "ß" after a short vowel) gets its correction first; a homophone group
// lists its other members, each with its meaning.
TEST_F(BundledSpellingTest, ItalianGermanAndFrenchCheckSuggestAndListHomophones) {
  struct Case {
    int language;
    const char* word;   // UTF-8
    const char* first;  // the first suggestion; null: the word is known
  };
  // A null first means Check must answer 1; otherwise it must answer 0 and the first suggestion
  // must equal first.
  const Case cases[] = {
      {kItalian, "casa", nullptr},         {kItalian, "bianche", nullptr},
      {kItalian, "mangiamo", nullptr},     {kItalian, "CITTÀ", nullptr},
      {kItalian, "Perché", nullptr},       {kItalian, "machina", "macchina"},
      {kItalian, "perchè", "perché"},      {kGerman, "Haus", nullptr},
      {kGerman, "Häusern", nullptr},       {kGerman, "ÄPFEL", nullptr},
      {kGerman, "spielst", nullptr},       {kGerman, "weißen", nullptr},
      {kGerman, "vieleicht", "vielleicht"}, {kGerman, "muß", "muss"},
      {kFrench, "maison", nullptr},        {kFrench, "blanches", nullptr},
      {kFrench, "mangeons", nullptr},      {kFrench, "ÉTÉ", nullptr},
      {kFrench, "TRÈS", nullptr},          {kFrench, "ecole", "école"},
      {kFrench, "apeller", "appeler"},
  };
  // One session per language, reused for both the word cases and the homophone groups.
  std::map<int, std::unique_ptr<spellrun::SpellSession>> sessions;
  for (int language : {kItalian, kGerman, kFrench}) {
    sessions[language] = Open(language);
    ASSERT_TRUE(sessions[language]) << language;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    spellrun::SpellSession& session = *sessions[c.language];
    EXPECT_EQ(session.Check(Cp(c.word)), c.first ? 0 : 1);
    if (c.first) {
      const auto suggestions = session.Suggestions();
      ASSERT_FALSE(suggestions.empty());
      // Converted back to UTF-8 so it compares directly against the literal.
      EXPECT_EQ(platform::text::Cp1252ToUtf8(suggestions[0]), c.first);
    }
  }
  struct Group {
    int language;
    const char* word;
    std::vector<std::string> others;  // UTF-8
  };
  // Each list holds the other members in the order Homophones returns them, with the looked-up
  // word excluded.
  const Group groups[] = {
      {kItalian, "anno", {"hanno"}}, {kItalian, "e", {"è"}},
      {kGerman, "seid", {"seit"}},   {kGerman, "das", {"dass"}},
      {kFrench, "ou", {"où"}},       {kFrench, "ces", {"ses"}},
  };
  for (const Group& g : groups) {
    SCOPED_TRACE(g.word);
    const auto homophones = sessions[g.language]->Homophones(Cp(g.word));
    std::vector<std::string> others;
    for (const auto& h : homophones) {
      others.push_back(platform::text::Cp1252ToUtf8(h.word));
      // Every member must carry a non-empty meaning, not just the first.
      EXPECT_TRUE(h.meaning && !h.meaning->empty()) << others.back();
    }
    EXPECT_EQ(others, g.others);
  }
}

// The forms of the pair dictionaries' headwords are part of the spelling
// data, so they are known with or without the pair dictionary.
TEST_F(BundledSpellingTest, InflectedFormsAreKnownAloneAndWithThePairDictionary) {
  struct Case {
    int language;
    const char* pair;
    const char* word;  // a form the word list lacks
  };
  // Each form is checked through two fresh sessions, one without and one with the pair, so the
  // pair's dictionary is not what makes it known.
  for (const Case& c : {Case{kEnglish, "En2Es", "walked"}, Case{kEnglish, "En2Es", "bigger"},
                        Case{kSpanish, "Es2En", "alfombras"},
                        Case{kSpanish, "Es2En", "caminamos"}}) {
    SCOPED_TRACE(c.word);
    auto alone = Open(c.language);
    auto with_pair = Open(c.language, c.pair);
    ASSERT_TRUE(alone && with_pair);
    // These words are ASCII, so they are passed without conversion.
    EXPECT_EQ(alone->Check(c.word), 1);
    EXPECT_EQ(with_pair->Check(c.word), 1);
  }
}

TEST_F(BundledSpellingTest, EveryWordOfTheBenchmarkTextsIsKnown) {
  struct Case {
    int language;
    const char* file;
  };
  for (const Case& c : {Case{kEnglish, "en_10k.txt"}, Case{kSpanish, "es_10k.txt"}}) {
    SCOPED_TRACE(c.file);
    auto session = Open(c.language);
    ASSERT_TRUE(session);
    std::string text;
    ASSERT_TRUE(platform::system::ReadWholeFile(
        std::string(QOB_TEST_SOURCE_DIR) + "/bench/data/" + c.file, text));
    // Conversion comes first, so the punctuation checks below compare Windows-1252 bytes,
    // including the two single-byte marks given in hex.
    text = platform::text::Utf8ToCp1252(text);
    for (char& ch : text) {
      if (ch == '.' || ch == ',' || ch == '?' || ch == '!' || ch == '\n' || ch == '\r' ||
          ch == ';' || ch == ':' || ch == '"' || ch == '\xBF' || ch == '\xA1') {
        ch = ' ';
      }
    }
    // After the replacement, splitting on whitespace makes each remaining run one word;
    // apostrophes and hyphens stay inside words.
    std::istringstream words(text);
    std::vector<std::string> unknown;
    // Each unknown word is kept once, in first-seen order, so the failure message names the first
    // one met.
    for (std::string word; words >> word;) {
      if (session->Check(word) == 0 &&
          std::find(unknown.begin(), unknown.end(), word) == unknown.end()) {
        unknown.push_back(word);
      }
    }
    EXPECT_TRUE(unknown.empty()) << "first unknown: " << platform::text::Cp1252ToUtf8(unknown[0]);
  }
}

TEST_F(BundledSpellingTest, DriverPrintsUnknownWordsAndHomophones) {
  struct Case {
    const char* arguments;
    const char* input;
    const char* output;
  };
  // Each output is matched as a prefix, so a homophone line need only start with its first member
  // and the opening parenthesis. The "0" case picks Spanish by number and expects the suggestion
  // as UTF-8 bytes, since the driver converts back before printing.
  const Case cases[] = {
      {"En", "the house teh\n", "teh: the"},
      // Punctuation around a word is not part of it; a piece without letters is no word.
      {"En", "!!! ... 123 (the) \"house\", (teh).\n", "teh: the"},
      {"--pair En2Es en", "walked recieve\n", "recieve: receive"},
      {"0", "la casa arbol", "arbol: \xC3\xA1rbol"},
      {"--homophones En", "house there", "there: their ("},
      {"--homophones Es", "vaca", "vaca: baca ("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const std::string output = RunDriver(c.arguments, c.input);
    // rfind at position 0 returns 0 only when the output starts with the expected text.
    EXPECT_EQ(output.rfind(c.output, 0), 0u) << output;
    // Exactly one newline means exactly one printed line: known words, pieces without letters and
    // words without homophones print nothing.
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
  }
}

}  // namespace
