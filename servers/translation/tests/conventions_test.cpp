/*
 * Checks the shared conversion helpers: BSTR text crossing to Windows-1252 and back, the
 * out-argument writers and their result for a null pointer, and Guarded's mapping of exceptions to
 * result codes.
 */
#include "conventions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace glosshub {
namespace {

using namespace platform::component;

TEST(GlosshubConventionsTest, TextsCrossAsWindows1252) {
  EXPECT_EQ(InText(nullptr), "");
  Bstr in(u"ni\u00F1o \u20AC \u4E2D");
  // n-tilde becomes 0xF1, the euro sign 0x80, and a character with no Windows-1252 code becomes
  // "?".
  EXPECT_EQ(InText(in.Get()), "ni\xF1o \x80 ?");

  Bstr out;
  ASSERT_EQ(OutText("caf\xE9", out.Put()), S_OK);
  EXPECT_EQ(out.View(), u"caf\u00E9");
  ASSERT_EQ(OutText("", out.Put()), S_OK);
  ASSERT_NE(out.Get(), nullptr);  // an empty result is an empty BSTR, not null
  EXPECT_EQ(OutText("x", nullptr), E_POINTER);
}

TEST(GlosshubConventionsTest, ResultsGoThroughTheOutArgument) {
  VARIANT_BOOL b = 7;
  EXPECT_EQ(OutBool(true, &b), S_OK);
  // A true VARIANT_BOOL is -1, replacing whatever the argument held before.
  EXPECT_EQ(b, -1);
  EXPECT_EQ(OutBool(false, &b), S_OK);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(OutBool(true, nullptr), E_POINTER);
  intptr_t handle = 0;
  EXPECT_EQ(Out(intptr_t{-1}, &handle), S_OK);
  EXPECT_EQ(handle, -1);
  ComPtr<IUnknown> none;
  // Any non-null address works as a preset, which shows that OutObject really writes null for an
  // empty pointer.
  IUnknown* object = reinterpret_cast<IUnknown*>(&handle);
  EXPECT_EQ(OutObject(none, &object), S_OK);
  EXPECT_EQ(object, nullptr);
}

TEST(GlosshubConventionsTest, NoExceptionLeavesAMethod) {
  EXPECT_EQ(Guarded([]() -> HRESULT { throw std::bad_alloc(); }), E_OUTOFMEMORY);
  EXPECT_EQ(Guarded([]() -> HRESULT { throw std::runtime_error("x"); }), E_UNEXPECTED);
  EXPECT_EQ(Guarded([] { return S_FALSE; }), S_FALSE);
}

}  // namespace
}  // namespace glosshub
