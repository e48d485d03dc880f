// The word check against the engine's own pair dictionary and the word
// reduction library the engine loaded, with the language slots the engine
// opened for its pairs.
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "orthokit/orthokit.h"
#include "qob/qob.h"
#include "spell_fixture.h"

namespace orthokit {
namespace {

class WordReductionCheckTest : public testing::SpellTest {
 protected:
  void SetUp() override {
    testing::SpellTest::SetUp();
    previous_ = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(dir_.c_str()), 0);  // an engine user's work files land here
    QobSetDataPath((std::string(QOB_TEST_BINARY_DIR) + "/data").c_str());
    MakeDictionary("main.dic", {"zzz"});
  }
  void TearDown() override {
    QobSetDataPath(nullptr);
    if (previous_) {
      EXPECT_EQ(chdir(previous_), 0);
      free(previous_);
    }
    testing::SpellTest::TearDown();
  }
  char* previous_ = nullptr;
};

TEST_F(WordReductionCheckTest, InflectedFormsOfThePairDictionary) {
  const struct {
    const char* name;
    int source;
    int target;
    const char* language;  // the spell language: the source's number
    const char* inflected;
    const char* root;
  } cases[] = {
      {"English", 1, 0, "1", "walked", "walk"},
      {"Spanish", 0, 1, "0", "casas", "casa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Opening the pair loads the word reduction library and opens the
    // source language's slot in it.
    const QobTranslateHandle pair = QobOpenTranslationByLanguageId(c.source, c.target);
    ASSERT_NE(pair, 0);
    ASSERT_NE(pair, -1);
    const QobUserHandle user = QobOpenUser(pair);
    ASSERT_NE(user, 0);
    WriteSettings(std::string("[\\Orthokit\\Language") + c.language + "]\nDict=$/main.dic\n");
    const intptr_t spell = OtOpen(c.language, 0);
    ASSERT_NE(spell, 0);
    OtOptions(spell, 1);
    SetPtrGenDict(spell, QobUserGetWordDict(user));

    EXPECT_EQ(OtCheckWord(spell, c.root), 1);
    EXPECT_EQ(OtCheckWord(spell, c.inflected), 1);
    EXPECT_EQ(OtCheckWord(spell, "qqqxq"), 0);
    EXPECT_EQ(OtCheckWord(spell, std::string(2000, 'q').c_str()), 0);
    EXPECT_EQ(OtGetSuggestionNumber(spell), 0);

    // The owner deletes its dictionary: the checker no longer reaches it.
    QobCloseUser(user);
    EXPECT_EQ(OtCheckWord(spell, c.inflected), 0);
    EXPECT_EQ(OtCheckWord(spell, c.root), 0);
    EXPECT_EQ(OtCheckWord(spell, "zzz"), 1);
    OtClose(spell);
    QobCloseTranslate(pair);
  }
}

}  // namespace
}  // namespace orthokit
