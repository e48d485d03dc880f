// Every word of the bundled vocabulary comes out visible: the entry keys of
// each direction's dictionary and the forms the conjugation library makes
// of its verbs, nouns and adjectives, each translated alone through the
// exported functions. Under the sanitizers a fixed, even sample runs here;
// bench/word_sweep_bench runs the whole list and prints the failure count.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data_root.h"
#include "qob_translate/session.h"
#include "qob_translate/word_sweep.h"

namespace qob::tools {
namespace {

std::string ReadSource(const std::string& pair_folder) {
  std::ifstream in(std::string(QOB_TEST_SOURCE_DIR) + "/data/" + pair_folder + "/dictionary.txt",
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WordSweep, VisibleText) {
  EXPECT_TRUE(IsVisibleText("casa"));
  EXPECT_TRUE(IsVisibleText("\xBF" "d\xF3nde?"));
  EXPECT_TRUE(IsVisibleText("3"));
  EXPECT_FALSE(IsVisibleText(""));
  EXPECT_FALSE(IsVisibleText("  "));
  EXPECT_FALSE(IsVisibleText(" . "));
  EXPECT_FALSE(IsVisibleText("\xBF?"));
}

struct Direction {
  const char* source;
  const char* target;
  const char* folder;
};

class WordSweepTest : public ::testing::TestWithParam<Direction> {};

TEST_P(WordSweepTest, EveryWordOfASampleIsVisible) {
  const Direction& d = GetParam();
  std::string error;
  const std::vector<SweepWord> all =
      CollectSweepWords(ReadSource(d.folder), d.source, DataRoot(), &error);
  ASSERT_FALSE(all.empty()) << error;
  // Entries and forms both: the list holds more than the keys.
  EXPECT_NE(all.back().origin, "entry");
  auto session = TranslationSession::Open(DataRoot(), d.source, d.target, &error);
  ASSERT_NE(session, nullptr) << error;
  // About 400 words, spread over the whole list.
  const std::vector<SweepWord> sample = EveryNth(all, all.size() / 400 + 1);
  for (const SweepFailure& f : SweepTranslations(*session, sample)) {
    ADD_FAILURE() << d.folder << ": \"" << f.word.text << "\" (" << f.word.origin << ") gives \""
                  << f.translation << "\"";
  }
}

INSTANTIATE_TEST_SUITE_P(Bundled, WordSweepTest,
                         ::testing::Values(Direction{"En", "Es", "en2es"},
                                           Direction{"Es", "En", "es2en"}),
                         [](const auto& info) { return std::string(info.param.folder); });

}  // namespace
}  // namespace qob::tools
