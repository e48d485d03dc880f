// The word check through the exports: the order of its answers, the case
// pattern of what it suggests, the dictionary test, and the bound on
// suggestions for long tokens.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "handles.h"
#include "orthokit/orthokit.h"
#include "qob/dictionary/huge_dic.h"
#include "spell_fixture.h"
#include "word_context.h"
#include "word_reducer.h"

namespace orthokit {
namespace {

// Stands in for the word reduction library: answers from a fixed list of
// inflected forms and records every question.
class RecordingReducer : public WordReducer {
 public:
  // Each call is recorded: asked gets "slot:word" so one vector checks both, and roots gets the
  // general dictionary pointer that was passed.
  explicit RecordingReducer(std::set<std::string> forms = {}) : forms_(std::move(forms)) {}
  bool IsInflectedForm(const std::string& slot, qob::CHugeDic* general,
                       const std::string& word) override {
    asked.push_back(slot + ":" + word);
    roots.push_back(general);
    return forms_.count(word) > 0;
  }
  std::vector<std::string> asked;
  std::vector<qob::CHugeDic*> roots;

 private:
  std::set<std::string> forms_;
};

class WordCheckTest : public testing::SpellTest {
 protected:
  // Closes every handle opened through Open, including those from earlier table cases.
  void TearDown() override {
    for (const intptr_t handle : handles_) OtClose(handle);
    testing::SpellTest::TearDown();
  }
  // Opens language 1 over a fresh main dictionary holding `words`, with the
  // recorder as word reduction; `extra` adds settings lines.
  intptr_t Open(const std::vector<std::string>& words, const std::string& extra = "") {
    // A new file name for each open keeps words from earlier cases out of this case's dictionary.
    const std::string name = "main" + std::to_string(handles_.size()) + ".dic";
    MakeDictionary(name, words);
    WriteSettings("[\\Orthokit\\Language1]\nDict=$/" + name + "\n" + extra);
    const intptr_t handle = OtOpen("1", 0);
    EXPECT_NE(handle, 0);
    handles_.push_back(handle);
    // Set on every checker that opened, so a test can show the reducer was never asked.
    if (CSpellChecker* checker = SpellHandles().Find(handle)) checker->SetWordReducer(&reducer_);
    return handle;
  }
  static std::vector<std::string> Suggestions(intptr_t handle) {
    const CSpellChecker* checker = SpellHandles().Find(handle);
    // An unknown handle yields an empty list.
    return checker ? checker->Suggestions() : std::vector<std::string>{};
  }

  RecordingReducer reducer_;
  std::vector<intptr_t> handles_;
};

using Strings = std::vector<std::string>;

TEST_F(WordCheckTest, AnswersInOrderWithTheWordsCasePattern) {
  const struct {
    const char* name;
    // Lookups use the lower-cased word, so "HELLO" finds "hello" while an entry with a capital,
    // "Paris", is never matched.
    Strings dictionary;
    int options;
    Strings ignore;
    std::vector<std::pair<std::string, std::string>> changes;
    // A result is 1 for a word found or ignored, 2 for a change-list hit with the replacement as
    // its one suggestion, and 0 otherwise; the ignore list is consulted before the change list.
    std::vector<std::pair<std::string, int>> checks;  // word, result
    // Option bit 0 turns on suggestions for unknown words, and bit 1 with it keeps only the first.
    // Change-list replacements come whatever the options. Suggestions take the checked word's case
    // pattern ("TEh" gives "THE"), only the last check's are kept, and a recognised word leaves
    // none.
    Strings last_suggestions;
  } cases[] = {
      {"ignored before changed", {}, 1, {"teh"}, {{"teh", "the"}}, {{"teh", 1}}, {}},
      {"change list", {}, 0, {}, {{"teh", "the"}}, {{"teh", 2}}, {"the"}},
      {"change list, capitalised", {}, 0, {}, {{"teh", "the"}}, {{"Teh", 2}}, {"The"}},
      {"change list, two capitals", {}, 0, {}, {{"teh", "the"}}, {{"TEh", 2}}, {"THE"}},
      {"change list, capitals", {}, 1, {}, {{"teh", "the"}}, {{"TEH", 2}}, {"THE"}},
      {"accented capitals", {}, 1, {}, {{"\xE9l", "\xE9lla"}}, {{"\xC9L", 2}}, {"\xC9LLA"}},
      {"replacement lower-cased", {}, 1, {}, {{"teh", "The"}}, {{"teh", 2}}, {"the"}},
      {"found lower-cased", {"hello"}, 1, {}, {}, {{"Hello", 1}, {"HELLO", 1}}, {}},
      {"upper-case key never found", {"Paris"}, 1, {}, {}, {{"Paris", 0}, {"paris", 0}}, {}},
      {"bit 1 alone makes no suggestion", {"the"}, 2, {}, {}, {{"teh", 0}}, {}},
      {"no suggestion without bit 0", {"the"}, 0, {}, {}, {{"teh", 0}}, {}},
      {"collect-all", {"the", "tea"}, 1, {}, {}, {{"teh", 0}}, {"the", "tea"}},
      {"first-only", {"the", "tea"}, 3, {}, {}, {{"teh", 0}}, {"the"}},
      {"a digit counts as capitalised", {"st", "1s"}, 1, {}, {}, {{"1st", 0}}, {"St", "1s"}},
      {"capitalised word", {"the"}, 1, {}, {}, {{"Teh", 0}}, {"The"}},
      {"all-capitals start", {"the"}, 1, {}, {}, {{"TEh", 0}}, {"THE"}},
      {"only the last check's suggestions", {"the"}, 1, {}, {}, {{"teh", 0}, {"the", 1}}, {}},
      {"recognised after suggestions", {"the"}, 1, {}, {{"x", "y"}}, {{"teh", 0}, {"x", 2}}, {"y"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case opens its own object, so options and lists do not carry from one case to the next.
    const intptr_t handle = Open(c.dictionary, "Alphabet=abcdefghijklmnopqrstuvwxyz\n");
    OtOptions(handle, c.options);
    for (const auto& word : c.ignore) OtAddWordToIgnoreList(handle, word.c_str());
    for (const auto& [word, replacement] : c.changes)
      OtAddWordToChangeList(handle, word.c_str(), replacement.c_str());
    for (const auto& [word, result] : c.checks) EXPECT_EQ(OtCheckWord(handle, word.c_str()), result) << word;
    EXPECT_EQ(Suggestions(handle), c.last_suggestions);
    EXPECT_EQ(OtGetSuggestionNumber(handle), c.last_suggestions.size());
  }
  // No case sets a general dictionary, and the recorder is never asked.
  EXPECT_TRUE(reducer_.asked.empty()) << "asked without a general dictionary";
}

TEST_F(WordCheckTest, ChangeListAnswerAndTheSuggestionGetters) {
  const intptr_t handle = Open({});
  OtAddWordToChangeList(handle, "teh", "the");
  EXPECT_EQ(OtCheckWord(handle, "teh"), 2);
  EXPECT_EQ(OtGetSuggestionNumber(handle), 1);
  // Under options 0 one suggestion is counted, yet index 0 gives null.
  EXPECT_EQ(OtGetSuggestion(handle, 0), nullptr);
  OtOptions(handle, 1);
  ASSERT_NE(OtGetSuggestion(handle, 65536), nullptr);
  EXPECT_STREQ(OtGetSuggestion(handle, 65536), "the");
  EXPECT_EQ(OtGetSuggestion(handle, 1), nullptr);
  // A null word or handle 0 gives 0.
  EXPECT_EQ(OtCheckWord(handle, nullptr), 0);
  EXPECT_EQ(OtCheckWord(0, "teh"), 0);
}

TEST_F(WordCheckTest, ListsAndAddedWordsTakeEffectAtOnce) {
  const intptr_t handle = Open({"the"});
  OtOptions(handle, 1);
  OtAddWordToIgnoreList(handle, "Hello");
  // One ignore entry covers every case form of the word.
  for (const char* word : {"hello", "Hello", "HELLO"}) EXPECT_EQ(OtCheckWord(handle, word), 1) << word;

  OtAddWordToChangeList(handle, "Teh", "The");
  OtAddWordToChangeList(handle, "teh", "then");
  // The first entry for the key wins, and the replacement follows the word's lower case: "the",
  // not "The" or "then".
  EXPECT_EQ(OtCheckWord(handle, "teh"), 2);
  EXPECT_EQ(Suggestions(handle), Strings{"the"});
  OtClearChangeList(handle);
  EXPECT_EQ(OtCheckWord(handle, "teh"), 0);
  // Once the list is cleared, "teh" falls through to the dictionary: the result is 0, and "the"
  // now comes from the edits.
  EXPECT_EQ(Suggestions(handle), Strings{"the"});

  EXPECT_EQ(OtCheckWord(handle, "Zorp"), 0);
  OtAddWordToDic(handle, "Zorp");
  // The added word is recognised at once, in both case forms, without reopening.
  EXPECT_EQ(OtCheckWord(handle, "zorp"), 1);
  EXPECT_EQ(OtCheckWord(handle, "Zorp"), 1);
}

TEST_F(WordCheckTest, GeneralDictionaryThenWordReduction) {
  MakeDictionary("general.dic", {"walk", "casa"});
  qob::CHugeDic general;
  general.Name = Path("general.dic");
  ASSERT_EQ(general.Open(5, 0), 1);
  RecordingReducer reducer({"walked"});
  const intptr_t handle = Open({"the"});
  // This recorder replaces the fixture's one for this handle only.
  SpellHandles().Find(handle)->SetWordReducer(&reducer);
  SetPtrGenDict(handle, &general);

  EXPECT_EQ(OtCheckWord(handle, "The"), 1);   // main dictionary: nothing asked
  EXPECT_EQ(OtCheckWord(handle, "Walk"), 1);  // general dictionary: nothing asked
  EXPECT_TRUE(reducer.asked.empty());
  // The reducer is asked only for words that neither the main nor the general dictionary holds,
  // with the lower-cased word and slot "1".
  EXPECT_EQ(OtCheckWord(handle, "Walked"), 1);
  EXPECT_EQ(OtCheckWord(handle, "zzz"), 0);
  EXPECT_EQ(reducer.asked, (Strings{"1:walked", "1:zzz"}));
  // Each question passes the general dictionary set by SetPtrGenDict.
  EXPECT_EQ(reducer.roots, (std::vector<qob::CHugeDic*>{&general, &general}));
}

TEST_F(WordCheckTest, LongTokensAreCheckedButGetNoSuggestions) {
  const std::string a63(63, 'a');
  const std::string a64(64, 'a');
  const std::string long_word(65, 'c');
  const intptr_t handle = Open({a63, a64, long_word}, "Alphabet=abcdefghijklmnopqrstuvwxyz\n");
  for (const int options : {1, 3}) {
    SCOPED_TRACE(options);
    OtOptions(handle, options);
    // 64 bytes: suggestions as usual (a replacement, then a deletion).
    EXPECT_EQ(OtCheckWord(handle, (a63 + "b").c_str()), 0);
    // Collect-all (options 1) lists the replacement a64 and then the deletion a63; first-only
    // (options 3) lists only a64.
    EXPECT_EQ(Suggestions(handle), options == 1 ? (Strings{a64, a63}) : (Strings{a64}));
    // 65 bytes: its deletion would be a word, but none is looked for.
    EXPECT_EQ(OtCheckWord(handle, (a64 + "b").c_str()), 0);
    EXPECT_TRUE(Suggestions(handle).empty());
    EXPECT_EQ(OtCheckWord(handle, long_word.c_str()), 1);  // still checked
    const std::string huge(2000, 'q');
    // A 2000-byte token is answered 0 and leaves no suggestions.
    EXPECT_EQ(OtCheckWord(handle, huge.c_str()), 0);
    EXPECT_EQ(OtGetSuggestionNumber(handle), 0);
  }
}

}  // namespace
}  // namespace orthokit
