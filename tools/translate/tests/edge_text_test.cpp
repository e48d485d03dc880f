// The driver's edge: characters Windows-1252 lacks and malformed UTF-8 go
// through the engine as placeholders and come back as they were.
#include "qob_translate/edge_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "qob_translate/session.h"

namespace qob::tools {
namespace {

TEST(EdgeText, RoundTrips) {
  struct Case {
    const char* utf8;
    const char* engine;  // what the engine reads
    const char* back;    // the engine's text, unchanged, back in UTF-8
  };
  const Case cases[] = {
      {"la casa", "la casa", "la casa"},
      {"ni\xC3\xB1o \xE2\x82\xAC", "ni\xF1o \x80", "ni\xC3\xB1o \xE2\x82\xAC"},  // niño €
      // An arrow (no Windows-1252 byte) and a run of two.
      {"a \xE2\x86\x92 b", "a \x81" "0\x81 b", "a \xE2\x86\x92 b"},
      {"\xE2\x86\x92\xE2\x86\x90!", "\x81" "0\x81!", "\xE2\x86\x92\xE2\x86\x90!"},
      // U+0081 itself is held, so the placeholder byte means one thing.
      {"x\xC2\x81y", "x\x81" "0\x81y", "x\xC2\x81y"},
      // Malformed UTF-8 comes back as U+FFFD.
      {"a\xFF b", "a\x81" "0\x81 b", "a\xEF\xBF\xBD b"},
      {"\xC3", "\x81" "0\x81", "\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    const EngineText t = ToEngineText(c.utf8);
    EXPECT_EQ(t.text, c.engine) << c.utf8;
    EXPECT_EQ(FromEngineText(t.text, t.held), c.back) << c.utf8;
  }
  EXPECT_EQ(ToEngineText("ok").malformed_at, std::string::npos);
  EXPECT_EQ(ToEngineText("ab\xFF").malformed_at, 2u);
  // A 0x81 the engine wrote that is no placeholder of ours stays a byte.
  EXPECT_EQ(FromEngineText("a\x81" "7\x81", {}), "a\xC2\x81" "7\xC2\x81");
}

// Through the engine: the unmappable character is a word of its own that
// the engine passes through, not a question mark.
TEST(EdgeText, ThroughTheEngine) {
  std::string error;
  auto session = TranslationSession::Open(std::string(QOB_TEST_BINARY_DIR) + "/data", "En", "Es",
                                          &error);
  ASSERT_NE(session, nullptr) << error;
  const EngineText t = ToEngineText("the house \xE2\x86\x92 big");
  EXPECT_EQ(FromEngineText(session->Translate(t.text), t.held), "la casa \xE2\x86\x92 grande");
}

}  // namespace
}  // namespace qob::tools
