// The fixed Spanish and French texts of the translation benchmark
// (bench/data), and the everyday paragraphs of the directions between
// English, Italian and French (data/samples), translated whole through the
// exports with the bundled data and the not-found marks set: every word of
// each text is found, so the benchmark measures translation, never words
// passed through as unknown, and each direction covers everyday text.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/system/files.h"
#include "platform/text/codec.h"
#include "qob_translate/session.h"

namespace qob::tools {
namespace {

struct FixedText {
  const char* source;
  const char* target;
  const char* file;  // below the source tree, UTF-8, one sentence a line
  int least_sentences;
};

class FixedTextTest : public ::testing::TestWithParam<FixedText> {};

TEST_P(FixedTextTest, EveryWordIsFound) {
  const FixedText& t = GetParam();
  std::string text;
  ASSERT_TRUE(platform::system::ReadWholeFile(
      std::string(QOB_TEST_SOURCE_DIR) + "/" + t.file, text))
      << t.file;
  std::string error;
  auto session = TranslationSession::Open(std::string(QOB_TEST_BINARY_DIR) + "/data", t.source,
                                          t.target, &error);
  ASSERT_NE(session, nullptr) << error;
  session->SetNotFoundMarks("[[", "]]");

  std::istringstream lines(text);
  int sentences = 0;
  int marked = 0;
  std::string report;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    ++sentences;
    const std::string translation = session->Translate(platform::text::Utf8ToCp1252(line));
    // Names are kept as written without marks; any other word no
    // dictionary holds comes out between the marks.
    if (translation.empty() || translation.find("[[") != std::string::npos) {
      // The first few are enough to show what is missing.
      if (++marked <= 10) {
        report += "\n  " + line + " -> " + platform::text::Cp1252ToUtf8(translation);
      }
    }
  }
  EXPECT_GE(sentences, t.least_sentences) << t.file;
  EXPECT_EQ(marked, 0) << t.file << ":" << report;
}

INSTANTIATE_TEST_SUITE_P(Bundled, FixedTextTest,
                         ::testing::Values(FixedText{"Es", "It", "bench/data/es_10k.txt", 1000},
                                           FixedText{"Fr", "Es", "bench/data/fr_10k.txt", 1000},
                                           FixedText{"En", "It", "data/samples/everyday-en.txt", 10},
                                           FixedText{"En", "Fr", "data/samples/everyday-en.txt", 10},
                                           FixedText{"It", "En", "data/samples/everyday-it.txt", 10},
                                           FixedText{"It", "Fr", "data/samples/everyday-it.txt", 10},
                                           FixedText{"Fr", "En", "data/samples/everyday-fr.txt", 10},
                                           FixedText{"Fr", "It", "data/samples/everyday-fr.txt", 10}),
                         [](const auto& info) {
                           return std::string(info.param.source) + "2" + info.param.target;
                         });

}  // namespace
}  // namespace qob::tools
