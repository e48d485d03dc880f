// The bundled English and Spanish token-class and contraction patterns:
// ordinary sentences come out of the contraction stage and the tokenizer as
// the words a reader sees, and rewriting a text twice changes nothing more.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qob/analysis/kill_contractions.h"
#include "qob/analysis/parse_words.h"
#include "qob/pattern/sgrep_array.h"

namespace qob {
namespace {

// The pattern file `name` of the language folder `language` of data/.
const CSGrepArray& Bundled(const std::string& language, const std::string& name) {
  static std::map<std::string, std::unique_ptr<CSGrepArray>> loaded;
  const std::string key = language + "/" + name;
  std::unique_ptr<CSGrepArray>& array = loaded[key];
  if (!array) {
    const bool classes = name == "tokenclass.re";
    array = std::make_unique<CSGrepArray>(std::string(QOB_TEST_SOURCE_DIR) + "/data/" + key,
                                          !classes, classes);
    EXPECT_FALSE(array->Error()) << key << ": " << array->ErrorText();
    EXPECT_FALSE(array->IsEmpty()) << key;
  }
  return *array;
}

// The sentence rewritten by the language's contraction patterns.
std::string ContractBundled(const std::string& language, const std::string& text) {
  COracion sentence(text);
  CKillContractionsInSentence stage(nullptr, &sentence);
  stage.SetPatterns(&Bundled(language, "contraction.re"));
  stage.Run();
  return sentence.Text;
}

// The words of the sentence, each as its text (a not-translate word as its
// translation) and, after a "/", its type when it has one; an attached
// group follows its word in parentheses.
std::string BundledWords(const std::string& language, const std::string& text) {
  COracion sentence(text);
  CKillContractionsInSentence contractions(nullptr, &sentence);
  contractions.SetPatterns(&Bundled(language, "contraction.re"));
  contractions.Run();
  CParseWordsInSentence tokenizer(nullptr, &sentence, 0);
  tokenizer.SetTokenClasses(&Bundled(language, "tokenclass.re"));
  tokenizer.Run();
  std::string out;
  for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) {
    const CWord& w = *n->Word();
    if (!out.empty()) out += ' ';
    out += w.Text.empty() ? "[" + w.Translation + "]" : w.Text;
    if (!w.Type.empty()) out += "/" + w.Type;
    if (w.AttachedKind) out += "(" + w.AttachedText + ")";
  }
  return out;
}

struct Case {
  const char* sentence;
  const char* words;
};

TEST(BundledPatterns, EnglishSentences) {
  const Case cases[] = {
      {"The house is big.", "The house is big ./GZ"},
      {"I don't know, do you?", "I do not know ,/GZ do you ?/GS"},
      {"They're here; we'll see.", "They are here ;/GZ we will see ./GZ"},
      {"What's that?", "What is that ?/GS"},
      {"Mr. Smith lives in the USA.", "Mr./NP Smith lives in the USA ./GZ"},
      {"It costs 5.30 at 10:30.", "It costs 5.30/NN at 10:30/NN ./GZ"},
      {"The 21st century began in 2001.", "The 21/GX century began in 2001/NU ./GZ"},
      {"A well-known fact.", "A well -/GZ known fact ./GZ"},
      {"She bought apples (red ones).", "She bought apples(red ones) ./GZ"},
      {"He said \"yes.\"", "He said \"/GG yes ./GZ \"/GG"},
      {"Write to john@example.com.", "Write to [john@example.com]/NP ./GZ"},
      {"Wait...", "Wait .../GZ"},
      {"Keep [New York] as it is.", "Keep [New York]/NP as it is ./GZ"},
      {"\xD7" "Hello.\xD7", "Hello ./GZ"},
      {"It rose 50% to $5 \x97 a record.",
       "It rose 50/NU %/GC to $5/NU \x97/GZ a record ./GZ"},
      {"\x93Hello,\x94 she said \x93yes.\x94",
       "\x93/GG Hello ,/GZ \x94/GG she said \x93/GG yes ./GZ \x94/GG"},
      {"Well... maybe.", "Well .../GZ maybe ./GZ"},
      {"See https://example.com/a_b/c~d?x=1 now.",
       "See [https://example.com/a_b/c~d?x=1]/NP now ./GZ"},
      {"'Yes,' she said.", "'/NP Yes ,/GZ '/NP she said ./GZ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BundledWords("en", c.sentence), c.words) << c.sentence;
  }
}

TEST(BundledPatterns, SpanishSentences) {
  const Case cases[] = {
      {"Voy al mercado del pueblo.", "Voy a el mercado de el pueblo ./GZ"},
      {"\xBFQu\xE9 hora es?", "Qu\xE9 hora es ?/GS"},
      {"\xA1" "Al fin!", "A el fin !/GS"},
      {"El 1\xBA de mayo.", "El 1/GX de mayo ./GZ"},
      {"Sr. Garc\xED" "a, \xBF" "c\xF3mo est\xE1?",
       "Sr./NP Garc\xED" "a ,/GZ c\xF3mo est\xE1 ?/GS"},
      {"El coche (rojo) es caro.", "El coche(rojo) es caro ./GZ"},
      {"Es un sal\xF3n-comedor.", "Es un sal\xF3n -/GZ comedor ./GZ"},
      {"La calle Aldea.", "La calle Aldea ./GZ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BundledWords("es", c.sentence), c.words) << c.sentence;
  }
}

// A pattern that does not compile is passed over when the file loads, so a
// slip in a rule file (an unbalanced bracket, a tenth group) would silently
// switch the rule off: every bundled pattern must compile.
TEST(BundledPatterns, EveryPatternCompiles) {
  for (const char* language : {"de", "en", "es", "fr", "it"}) {
    for (const char* name : {"contraction.re", "details.re", "tokenclass.re"}) {
      const CSGrepArray& array = Bundled(language, name);
      for (size_t i = 0; i < array.GetSize(); ++i) {
        const CSGrep* grep = array.GetAt(i);
        ASSERT_NE(grep, nullptr);
        EXPECT_TRUE(grep->HasProgram()) << language << "/" << name << " pattern " << i + 1 << ": "
                                        << grep->Pattern() << ": " << grep->CompileError();
      }
    }
  }
}

TEST(BundledPatterns, RewritingTwiceChangesNothingMore) {
  const std::vector<std::string> texts = {
      "I can't, won't, shan't and don't.", "They're, we've, you'll, I'm, she'd.",
      "It's what's there's.", "al del al del", "Al DEL Del", "big. big.",
      "U.S. Mr. etc.", "Wait... no...", "(a). \"b.\"", "1999. 5.30.", "a..b...c....",
      "'re 've 'll n't", "dale aldea delta", "a\x97\x97" "b \x96 c\x96", "\x93\x93x\x94\x94",
      "$$5 50%% \x80" "1", "it's let's Let's that's",
  };
  for (const char* language : {"en", "es"}) {
    for (const std::string& text : texts) {
      const std::string once = ContractBundled(language, text);
      EXPECT_EQ(ContractBundled(language, once), once) << language << ": " << text;
      EXPECT_LE(once.size(), 2 * text.size()) << language << ": " << text;
    }
  }
}

}  // namespace
}  // namespace qob
