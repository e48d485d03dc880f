// The driver's line loop over the real engine: lines it refuses, and long
// lines judged as their short forms are.
#include "qob_translate/line_driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace qob::tools {
namespace {

std::unique_ptr<TranslationSession> OpenEnEs() {
  std::string error;
  auto session = TranslationSession::Open(std::string(QOB_TEST_BINARY_DIR) + "/data", "En",
                                          "Es", &error);
  EXPECT_NE(session, nullptr) << error;
  return session;
}

struct Outcome {
  LineRun run;
  std::string out, messages;
};

Outcome Translate(TranslationSession& session, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, messages;
  Outcome r;
  r.run = TranslateLines(in, session, out, messages);
  r.out = out.str();
  r.messages = messages.str();
  return r;
}

// A NUL byte would cut the sentence short inside the engine: the line is
// refused with its number, its output line stays empty, the others go on.
TEST(LineDriver, LineWithNulIsRefusedWithItsNumber) {
  auto session = OpenEnEs();
  ASSERT_NE(session, nullptr);
  const Outcome r = Translate(*session, std::string("the house\nthe dog\0 the cat\nthe house\n", 36));
  EXPECT_EQ(r.out, "la casa\n\nla casa\n");
  EXPECT_EQ(r.run.lines, 3u);
  EXPECT_EQ(r.run.refused, 1u);
  EXPECT_TRUE(r.run.complete);
  EXPECT_NE(r.messages.find("line 2: a NUL byte at byte 8"), std::string::npos) << r.messages;
}

// Seven words in ten that no dictionary holds leave a sentence untranslated
// however long it is: past 65,535 words the counts must not wrap (66,000
// words: just past the limit, as a longer line would show nothing more).
TEST(LineDriver, LongLineOfUnknownWordsIsJudgedAsItsShortForm) {
  auto session = OpenEnEs();
  ASSERT_NE(session, nullptr);
  const std::string ten = "the zqxv zqxv house zqxv zqxv zqxv the zqxv zqxv ";
  for (const int repeats : {1000, 6600}) {
    std::string line;
    for (int i = 0; i < repeats; ++i) line += ten;
    line.pop_back();
    const Outcome r = Translate(*session, line + "\n");
    EXPECT_EQ(r.out, line + "\n") << repeats * 10 << " words";
    EXPECT_EQ(r.run.words, static_cast<size_t>(repeats) * 10);
  }
}

}  // namespace
}  // namespace qob::tools
