// The analysis stages in the engine: a translation mode on the bundled En2Es
// pair runs the contraction stage and the tokenizer on the user's sentence,
// with the user's marks, which refuse letters and digits where they are set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qob/handles.h"
#include "qob/qob.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

class EngineStages : public ::testing::Test {
 protected:
  void SetUp() override {
    QobSetDataPath((std::string(QOB_TEST_BINARY_DIR) + "/data").c_str());
    pair_ = QobOpenTranslate("1");  // En2Es
    ASSERT_NE(pair_, -1);
    ASSERT_NE(pair_, 0);
    user_ = QobOpenUser(pair_);
    ASSERT_NE(user_, 0);
  }
  void TearDown() override {
    QobCloseUser(user_);
    QobCloseTranslate(pair_);
    QobSetDataPath(nullptr);
  }
  CTranslationUser& User() { return *HandleRegistry::Get().FindUser(user_); }

  intptr_t pair_ = 0;
  intptr_t user_ = 0;
};

TEST_F(EngineStages, MarksWithLettersOrDigitsAreRefused) {
  struct Case {
    const char* begin;
    const char* end;
    const char* begin_after;
    const char* end_after;
  };
  const Case cases[] = {
      {"<<", ">>", "<<", ">>"},
      {"NT", "2", "<<", ">>"},   // refused: the marks in force stay
      {"{a", "\xE9", "<<", ">>"},
      {"|", "|", "|", "|"},
      {"", nullptr, "", ""},      // no marks at all
  };
  for (const Case& c : cases) {
    QobSetUserBeginNTMark(user_, c.begin);
    QobSetUserEndNTMark(user_, c.end);
    EXPECT_EQ(User().BeginNTMark, c.begin_after) << c.begin;
    EXPECT_EQ(User().EndNTMark, c.end_after) << c.end;
  }
}

TEST_F(EngineStages, TranslationModesTokenizeTheSentence) {
  QobSetUserBeginNTMark(user_, "<<");
  QobSetUserEndNTMark(user_, ">>");
  QobSetUserSentence(user_, "\xD7They don't say <<New York>> now.\xD7\xD7", 0);
  QobTranslateUserSentence(user_, 9);
  const COracion& sentence = *User().Sentence();
  EXPECT_EQ(sentence.LeadingMarks, "\xD7");
  EXPECT_EQ(sentence.TrailingMarks, "\xD7\xD7");
  // The language's patterns split the contraction and the full stop; the
  // span the user marked is one not-translate word.
  std::string words;
  for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) {
    const CWord& w = *n->Word();
    words += "[" + (w.Text.empty() ? w.Translation : w.Text) + "]";
  }
  EXPECT_EQ(words, "[They][do][not][say][New York][now][.]");
}

}  // namespace
}  // namespace qob
