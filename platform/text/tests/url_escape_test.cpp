/*
 * Checks PercentEncodeUtf8, which reads its input as Windows-1252, converts it to UTF-8, and
 * writes every byte other than unreserved ASCII or an ASCII character listed in `keep` as "%" plus
 * two capital hex digits.
 */
#include "platform/text/url_escape.h"

#include <gtest/gtest.h>

namespace platform::text {
namespace {

TEST(PercentEncodeTest, EncodesEverythingButTheUnreservedAsUtf8) {
  struct Case {
    std::string in;
    std::string keep;
    std::string out;
  };
  const Case cases[] = {
      {"", "", ""},
      {"Az09-._~", "", "Az09-._~"},
      {"a b&c=d?e#f", "", "a%20b%26c%3Dd%3Fe%23f"},
      {"a\" --new-window", "", "a%22%20--new-window"},
      {"caf\xE9", "", "caf%C3%A9"},          // Windows-1252 e acute
      {"\x80", "", "%E2%82%AC"},             // the euro sign
      {std::string("a\0b", 3), "", "a%00b"},
      {"/home/u/my doc.txt", "/", "/home/u/my%20doc.txt"},
      {"100%", "", "100%25"},
      {"\xFF/", "\xFF/", "%C3%BF/"},         // only ASCII may be kept
  };
  // Each row's input is printed on failure.
  for (const Case& c : cases) EXPECT_EQ(PercentEncodeUtf8(c.in, c.keep), c.out) << c.in;
}

}  // namespace
}  // namespace platform::text
