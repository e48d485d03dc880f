// The phrase stages in whole translations of the bundled English to Spanish
// pair, through the engine's exported functions (one user).
#include <gtest/gtest.h>

#include <string>

#include "qob/qob.h"

namespace qob {
namespace {

class BundledPhrases : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bundled language data is read from the data folder under the build's test directory.
    QobSetDataPath((std::string(QOB_TEST_BINARY_DIR) + "/data").c_str());
    pair_ = QobOpenTranslate("1");  // En2Es
    ASSERT_NE(pair_, -1);
    // Both -1 and 0 count as a failed open of the pair.
    ASSERT_NE(pair_, 0);
    user_ = QobOpenUser(pair_);
    ASSERT_NE(user_, 0);
  }
  // The user is closed before the pair it was opened from, and the data path is reset for the next
  // test.
  void TearDown() override {
    QobCloseUser(user_);
    QobCloseTranslate(pair_);
    QobSetDataPath(nullptr);
  }

  // Everything goes through sentence slot 0. A null output becomes an empty string, so find and
  // rfind still work on it.
  std::string Translate(const char* text) {
    QobSetUserSentence(user_, text, 0);
    QobTranslateUserSentence(user_, 0);
    const char* out = QobGetUserOutput(user_, 0);
    return out ? out : "";
  }

  intptr_t pair_ = 0;
  intptr_t user_ = 0;
};

TEST_F(BundledPhrases, PhrasesAndNamesOfThePairDictionary) {
  const std::string dog = Translate("a hot dog");
  EXPECT_NE(dog.find("perrito caliente"), std::string::npos) << dog;
  EXPECT_EQ(std::string(QobGetUserTranslatedPhraseList(user_)), "hot dog");

  const std::string spite = Translate("in spite of the dog");
  // rfind(x, 0) == 0 means the translation starts with x.
  EXPECT_EQ(spite.rfind("a pesar de", 0), 0u) << spite;

  const std::string city = Translate("New York is big.");
  EXPECT_EQ(city.rfind("New York", 0), 0u) << city;
}

TEST_F(BundledPhrases, NotTranslateWordsAndPhrasesKeepTheirText) {
  // Before "house" is added to the list it is translated. Afterwards the same sentence keeps it.
  EXPECT_EQ(Translate("the house is big").find("house"), std::string::npos);
  ASSERT_EQ(QobUserAddWordToNotTranslationDic(user_, "house"), 1);
  const std::string house = Translate("the house is big");
  EXPECT_NE(house.find("house"), std::string::npos) << house;

  ASSERT_EQ(QobUserAddWordToNotTranslationDic(user_, "big dog"), 1);
  const std::string dog = Translate("the big dog");
  ASSERT_GE(dog.size(), 7u);
  // The output's last seven characters must be the listed phrase as written.
  EXPECT_EQ(dog.substr(dog.size() - 7), "big dog") << dog;
}

}  // namespace
}  // namespace qob
