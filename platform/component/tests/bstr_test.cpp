/*
 * Tests the BSTR helpers: conversion between Windows-1252 bytes and UTF-16 in both directions, the
 * replacement of characters that have no Windows-1252 byte, a null BSTR reading as empty,
 * ownership transfer in the Bstr wrapper, and the VARIANT_BOOL and HRESULT helper values.
 */
#include "platform/component/bstr.h"

#include <gtest/gtest.h>

#include "platform/component/hresult.h"

namespace platform::component {
namespace {

TEST(Bstr, EveryWindows1252ByteRoundTrips) {
  std::string all;
  // All 256 byte values in order, so index b of the BSTR holds the conversion of byte b.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  Bstr bstr = Bstr::FromAnsi(all);
  ASSERT_NE(bstr.Get(), nullptr);
  EXPECT_EQ(bstr.Length(), 256u);  // the 0 byte is kept inside
  EXPECT_EQ(bstr.Get()[0x80], u'\u20AC');  // euro sign
  EXPECT_EQ(bstr.Get()[0x9F], u'\u0178');
  EXPECT_EQ(bstr.Get()[256], u'\0');  // closed by a 0 unit
  EXPECT_EQ(bstr.ToAnsi(), all);
}

TEST(Bstr, CharactersOutsideWindows1252BecomeQuestionMarks) {
  const struct {
    std::u16string in;
    const char* out;
  } cases[] = {
      {u"abc", "abc"},
      {u"\u4E2D\u6587", "??"},
      {u"a\U0001F600b", "a?b"},  // a pair of surrogates is one character
      {std::u16string(1, char16_t{0xD800}) + u"x", "?x"},  // unpaired surrogate
      {u"\u00E9\u0153", "\xE9\x9C"},
  };
  for (const auto& c : cases) {
    Bstr b(c.in);
    EXPECT_EQ(b.ToAnsi(), c.out);
  }
}

TEST(Bstr, NullReadsAsEmptyAndEmptyIsNotNull) {
  EXPECT_EQ(BstrLength(nullptr), 0u);
  EXPECT_EQ(BstrToAnsi(nullptr), "");
  EXPECT_TRUE(BstrView(nullptr).empty());
  // Freeing null must do nothing; the test only needs it not to crash.
  BstrFree(nullptr);
  Bstr empty = Bstr::FromAnsi("");
  ASSERT_NE(empty.Get(), nullptr);
  EXPECT_EQ(empty.Length(), 0u);
  EXPECT_EQ(empty.Get()[0], u'\0');
}

TEST(Bstr, OwnershipMovesAndReleases) {
  Bstr a = Bstr::FromAnsi("text");
  Bstr b = std::move(a);
  EXPECT_EQ(a.Get(), nullptr);
  EXPECT_EQ(b.ToAnsi(), "text");
  BSTR out = b.Release();  // as an [out] argument: the caller frees
  EXPECT_EQ(b.Get(), nullptr);
  Bstr owner = Bstr::Attach(out);
  EXPECT_EQ(owner.Length(), 4u);
  *owner.Put() = BstrFromAnsi("other");  // the old one is freed first
  EXPECT_EQ(owner.ToAnsi(), "other");
}

TEST(VariantBool, IsMinusOneAndZero) {
  EXPECT_EQ(ToVariantBool(true), -1);
  EXPECT_EQ(ToVariantBool(false), 0);
  // Any non-zero value reads as true, not only VARIANT_TRUE.
  EXPECT_TRUE(FromVariantBool(1));
  EXPECT_FALSE(FromVariantBool(VARIANT_FALSE));
  EXPECT_EQ(HresultFromWin32(5), E_ACCESSDENIED);
  EXPECT_EQ(HresultFromWin32(0), S_OK);
  // Pins SELFREG_E_CLASS to its numeric value; ServerRegister returns this code when last_step
  // fails.
  EXPECT_EQ(SELFREG_E_CLASS, static_cast<HRESULT>(0x80040201u));
}

}  // namespace
}  // namespace platform::component
