// Rule files of each kind, compiled by the data builder into a copy of the
// bundled data, take effect through the engine's exported functions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "databuilder/data_builder.h"
#include "qob/qob.h"

namespace qob {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// The rules: a source command rule (stage 1) and a question rule give a
// word a new key; a pair wildcard rule puts an adjective after its noun
// (stage 13); a command phrase reorders three words (stage 18).
constexpr const char* kCommandRules =
    "KEYWORD(\"automobile\") { MATCH(KWRD(\"automobile\")) { ACTION { #1 { KEY = \"car\" } } } }";
constexpr const char* kQuestionRules =
    "KEYWORD(\"kitty\") { MATCH(KWRD(\"kitty\")) { ACTION { #1 { KEY = \"cat\" } } } }";
constexpr const char* kTranslationRules =
    "KEYWORD(\"$AA$\") { MATCH(KWRD(\"$AA$\") + TYPE(SS)) {\n"
    "  PHRASE { #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 } #2 { NEWPOS = 1 } } } }";

class BundledRules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("qob_wildcard_rules_" + std::to_string(getpid()));
    fs::remove_all(root_);
    const fs::path source = root_ / "src";
    const fs::path output = root_ / "data";
    fs::create_directories(source);
    fs::copy(fs::path(QOB_TEST_BINARY_DIR) / "data", output, fs::copy_options::recursive);
    for (const char* folder : {"en", "es", "en2es"}) {
      fs::copy(fs::path(QOB_TEST_SOURCE_DIR) / "data" / folder, source / folder,
               fs::copy_options::recursive);
    }
    Write(source / "en" / "command.cmd", kCommandRules);
    Write(source / "en" / "qcommand.cmd", kQuestionRules);
    Write(source / "en2es" / "translation.cmd", kTranslationRules);
    Write(source / "en2es" / "commandphrase.cmd", CommandPhrases());
    databuilder::DataBuilder builder(source.string(), output.string());
    built_ = builder.BuildLanguage("En") && builder.BuildPair("En2Es");
    for (const auto& e : builder.Errors()) ADD_FAILURE() << e.file << ":" << e.line << " " << e.message;
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  // The command phrase of stage 18, on the types the words have then
  // (article, noun, present indicative of an intransitive verb).
  static std::string CommandPhrases() {
    return "WILDCARD(\"p0 rd ss hi\") { CMDTYPE(FV) EXECUTE { #1 { NEWPOS = 3 } #2 { NEWPOS = 1 } "
           "#3 { NEWPOS = 2 } } }";
  }

  void SetUp() override {
    ASSERT_TRUE(built_);
    QobSetDataPath((root_ / "data").string().c_str());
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
  std::string Translate(const std::string& text) {
    QobSetUserSentence(user_, text.c_str(), 0);
    QobTranslateUserSentence(user_, 0);
    const char* out = QobGetUserSentence(user_);
    return out ? out : "";
  }

  static inline fs::path root_;
  static inline bool built_ = false;
  intptr_t pair_ = 0;
  intptr_t user_ = 0;
};

TEST_F(BundledRules, SourceCommandRuleGivesANewKey) {
  const std::string out = Translate("the automobile");
  EXPECT_NE(out.find("coche"), std::string::npos) << out;
}

TEST_F(BundledRules, QuestionRulesOnlyForQuestions) {
  const std::string question = Translate("is the kitty big ?");
  EXPECT_NE(question.find("gato"), std::string::npos) << question;
  const std::string statement = Translate("the kitty is big .");
  EXPECT_EQ(statement.find("gato"), std::string::npos) << statement;
}

TEST_F(BundledRules, AdjectiveGoesAfterItsNoun) {
  const std::string out = Translate("the white house");
  const size_t noun = out.find("casa");
  const size_t adjective = out.find("blanc");
  ASSERT_NE(noun, std::string::npos) << out;
  ASSERT_NE(adjective, std::string::npos) << out;
  EXPECT_LT(noun, adjective) << out;
}

// Gender and number copied from the noun make the adjective agree with it.
TEST_F(BundledRules, AdjectiveAgreesWithTheNounItFollows) {
  EXPECT_NE(Translate("the white house").find("casa blanca"), std::string::npos)
      << Translate("the white house");
  EXPECT_NE(Translate("the white houses").find("casas blancas"), std::string::npos)
      << Translate("the white houses");
}

TEST_F(BundledRules, CommandPhraseReordersThreeWords) {
  const std::string out = Translate("the dog runs");
  const size_t dog = out.find("perro");
  const size_t runs = out.find("corr");
  const size_t the = out.find("el");
  ASSERT_NE(dog, std::string::npos) << out;
  ASSERT_NE(runs, std::string::npos) << out;
  ASSERT_NE(the, std::string::npos) << out;
  EXPECT_LT(dog, runs) << out;
  EXPECT_LT(runs, the) << out;
}

// Word order and agreement come from the bundled rule files, not from
// code: the same data built without any rule file (language and pair
// folders) translates in the source's order, and the adjective keeps its
// own gender.
TEST(BundledData, WithoutRuleFilesComesOutInSourceOrder) {
  const fs::path root = fs::temp_directory_path() / ("qob_no_rules_" + std::to_string(getpid()));
  fs::remove_all(root);
  const fs::path source = root / "src";
  const fs::path output = root / "data";
  fs::create_directories(source);
  fs::copy(fs::path(QOB_TEST_BINARY_DIR) / "data", output, fs::copy_options::recursive);
  for (const char* folder : {"en", "es", "en2es"}) {
    fs::create_directories(source / folder);
    for (const auto& file : fs::directory_iterator(fs::path(QOB_TEST_SOURCE_DIR) / "data" / folder)) {
      if (file.path().extension() != ".cmd") fs::copy(file.path(), source / folder);
    }
  }
  databuilder::DataBuilder builder(source.string(), output.string());
  ASSERT_TRUE(builder.BuildLanguage("En") && builder.BuildPair("En2Es"));

  QobSetDataPath(output.string().c_str());
  const intptr_t pair = QobOpenTranslate("1");  // En2Es
  ASSERT_NE(pair, -1);
  ASSERT_NE(pair, 0);
  const intptr_t user = QobOpenUser(pair);
  ASSERT_NE(user, 0);
  QobSetUserSentence(user, "The white house is big.", 0);
  QobTranslateUserSentence(user, 0);
  const char* out = QobGetUserSentence(user);
  EXPECT_STREQ(out ? out : "", "El blanco casa es grande.");
  QobCloseUser(user);
  QobCloseTranslate(pair);
  QobSetDataPath(nullptr);
  fs::remove_all(root);
}

}  // namespace
}  // namespace qob
