/*
 * Checks the GUID helpers: MakeGuid at compile time, ParseGuid against the braced registry form,
 * the form GuidToString prints, and comparison by value. The static_asserts show how the text maps
 * to fields: the first three groups become data1, data2 and data3, and the last two groups fill
 * the eight bytes of data4 in order.
 */
#include "platform/component/guid.h"

#include <gtest/gtest.h>

namespace platform::component {
namespace {

constexpr Guid kSample = MakeGuid("{AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A}");
// MakeGuid accepts the form without braces and hex digits in either case.
static_assert(kSample == MakeGuid("ab0baad4-c849-4ae0-a907-e511d6adea7a"));
static_assert(kSample.data1 == 0xAB0BAAD4 && kSample.data2 == 0xC849 && kSample.data3 == 0x4AE0);
static_assert(kSample.data4[0] == 0xA9 && kSample.data4[7] == 0x7A);

TEST(Guid, ParsesAndPrintsTheRegistryForm) {
  const struct {
    const char* text;
    bool ok;
    const char* printed;
  } cases[] = {
      {"{AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A}", true, "{AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A}"},
      {"{ab0baad4-c849-4ae0-a907-e511d6adea7a}", true, "{AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A}"},
      {"{00000000-0000-0000-C000-000000000046}", true, "{00000000-0000-0000-C000-000000000046}"},
      {"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}", true, "{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"},
      {"AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A", false, nullptr},     // no braces
      {"{AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A", false, nullptr},    // unclosed
      {"{AB0BAAD4-C849-4AE0-A907-E511D6ADEA7AA}", false, nullptr},  // too long
      {"{AB0BAAD4-C849-4AE0-A907-E511D6ADEA7}", false, nullptr},    // too short
      {"{AB0BAAD4C849-4AE0-A907-E511D6ADEA7A0}", false, nullptr},   // dash moved
      {"{AB0BAAD4-C849-4AE0-A907_E511D6ADEA7A}", false, nullptr},   // wrong separator
      {"{AB0BAAG4-C849-4AE0-A907-E511D6ADEA7A}", false, nullptr},   // not hex
      {"{+B0BAAD4-C849-4AE0-A907-E511D6ADEA7A}", false, nullptr},   // sign
      {" {AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A}", false, nullptr},  // blank around
      {"", false, nullptr},
      {"{}", false, nullptr},
  };
  for (const auto& c : cases) {
    // data1 is changed so that g differs from kSample, and a failed parse that wrote any field
    // shows up in the comparison with before.
    Guid g = kSample;
    g.data1 = 0x12345678;
    const Guid before = g;
    EXPECT_EQ(ParseGuid(c.text, g), c.ok) << c.text;
    if (c.ok) {
      // Printing always adds braces and uses uppercase hex, so the lowercase input prints in
      // uppercase.
      EXPECT_EQ(GuidToString(g), c.printed) << c.text;
    } else {
      EXPECT_EQ(g, before) << "changed by a failed parse: " << c.text;
    }
  }
}

TEST(Guid, ComparesByValue) {
  Guid a = kSample, b = kSample;
  EXPECT_EQ(a, b);
  b.data4[7] ^= 1;
  EXPECT_NE(a, b);
  // The two differ only in their last byte, and the ordering must put one of them first.
  EXPECT_TRUE(a < b || b < a);
  EXPECT_EQ(Guid{}, MakeGuid("00000000-0000-0000-0000-000000000000"));
}

}  // namespace
}  // namespace platform::component
