/*
 * Tests the single-dictionary class against the dictionary library it wraps, through the fixture's
 * Path, MakeFile and MakeDict helpers. Each test makes a fresh object from the class object, then
 * opens, creates or attaches a dictionary and compares the object's answers with what the library
 * itself holds, read back through the Lb functions. The tests cover creation attributes kept
 * before a handle exists and how entry data is stored under the flags attribute. They also cover
 * search and navigation, handle ownership on Attach, byte 0xFF and length limits, and every
 * method's result without a handle.
 */
#include "single_dict.h"

#include <gtest/gtest.h>

#include "dict_test_util.h"

namespace glosshub {
namespace {

using namespace glosshub::testing;
using platform::component::VARIANT_FALSE;
using platform::component::VARIANT_TRUE;

class CCSingleDictTest : public DictFolderTest {
 protected:
  ComPtr<IVlmDict> NewDict() { return NewObject<IVlmDict>(CCSingleDict::ClassObject()); }

  // The stored bytes of `key` in `handle`, terminator included.
  static std::string Stored(LbHandle handle, const std::string& key) {
    // LbFind returns 0 when the key is absent. Otherwise the block of LbGetDataSize bytes at the
    // handle's current position is read.
    if (LbFind(handle, key.c_str(), nullptr, 0) == 0) return "(missing)";
    std::string block(LbGetDataSize(handle), '\0');
    LbRead(handle, LbGetPosition(handle), nullptr, 0, block.data(),
           static_cast<int32_t>(block.size()));
    return block;
  }
  // GetAtribute fills a BSTR, which Take turns into a std::string.
  static std::string Attr(IVlmDict* d, int32_t n) {
    BSTR out = nullptr;
    d->GetAtribute(n, &out);
    return Take(out);
  }
};

// A new dictionary reports these defaults for attributes 7, 4, 5, 6 and 8. Before Create,
// SetAtribute keeps creation values and answers -1, and Create passes the kept values on to the
// library.
TEST_F(CCSingleDictTest, CreationValuesAreKeptUntilCreateAndReachTheLibrary) {
  auto d = NewDict();
  EXPECT_EQ(Attr(d.Get(), 7), "1000000");
  EXPECT_EQ(Attr(d.Get(), 4), "-1");
  EXPECT_EQ(Attr(d.Get(), 5), "-1");
  EXPECT_EQ(Attr(d.Get(), 6), "0");
  EXPECT_EQ(Attr(d.Get(), 8), "");

  int16_t r = 0;
  d->SetAtribute(7, B("2500").Get(), &r);
  EXPECT_EQ(r, -1);  // kept without a handle
  d->SetAtribute(9, B("5").Get(), &r);
  EXPECT_EQ(r, 0);  // not a creation value: ignored
  EXPECT_EQ(Attr(d.Get(), 7), "2500");

  VARIANT_BOOL ok = 0;
  d->Create(B(Path("new.dic")).Get(), 0, &ok);
  ASSERT_EQ(ok, VARIANT_TRUE);
  intptr_t h = 0;
  d->GetHandle(&h);
  EXPECT_STREQ(LbGetProperty(h, 7), "2500");
  EXPECT_STREQ(LbGetProperty(h, 4), "-1");
  EXPECT_EQ(Attr(d.Get(), 7), "2500");  // now the library's
}

// With flags "0" the stored bytes of "abc" differ from the text, and with "16" they are the text
// itself. GetKey and Modify work on plain text either way, so the object converts data on the way
// in and out.
TEST_F(CCSingleDictTest, EntryTextsAreComplementedUnlessFlags16) {
  const struct {
    const char* flags;
    std::string stored;
  } cases[] = {
      {"0", std::string("\x9E\x9D\x9C\0", 4)},
      {"16", std::string("abc\0", 4)},
  };
  for (const auto& c : cases) {
    auto d = NewDict();
    int16_t r = 0;
    d->SetAtribute(6, B(c.flags).Get(), &r);
    VARIANT_BOOL ok = 0;
    // Each case writes its own file, f0.dic or f16.dic, so the two runs do not share data.
    d->Create(B(Path(std::string("f") + c.flags + ".dic")).Get(), 1, &ok);
    ASSERT_EQ(ok, VARIANT_TRUE);
    d->AddKey(B("key").Get(), B("abc").Get(), &r);
    EXPECT_EQ(r, 1) << "the library's own 1";
    intptr_t h = 0;
    d->GetHandle(&h);
    EXPECT_EQ(Stored(h, "key"), c.stored) << c.flags;
    BSTR out = nullptr;
    d->GetKey(B("key").Get(), &out);
    EXPECT_EQ(Take(out), "abc") << c.flags;
    d->Modify(B("key").Get(), B("xyz").Get(), &r);
    EXPECT_EQ(r, 1);
    d->GetKey(B("key").Get(), &out);
    EXPECT_EQ(Take(out), "xyz");
  }
}

// The file holds alpha, beta and gamma at positions 0, 1 and 2.
TEST_F(CCSingleDictTest, SearchingNavigationAndDeletion) {
  MakeFile("d.dic", {{"alpha", "A"}, {"beta", "B"}, {"gamma", "C"}});
  auto d = NewDict();
  VARIANT_BOOL ok = 0;
  d->Open(B(Path("d.dic")).Get(), 0, &ok);
  ASSERT_EQ(ok, VARIANT_TRUE);

  int16_t r = 0;
  int32_t pos = 0;
  // Starting at position 2 shows that IsKey finds alpha without moving the current position.
  d->SetActualPos(2, &r);
  d->IsKey(B("alpha").Get(), &r);
  EXPECT_EQ(r, 1);
  d->GetActualPos(&pos);
  EXPECT_EQ(pos, 2) << "IsKey keeps the position";
  d->SetActualKey(B("beta").Get(), &pos);
  EXPECT_EQ(pos, 1);
  d->GetActualPos(&pos);
  EXPECT_EQ(pos, 1) << "SetActualKey moves";
  d->SetActualKey(B("zeta").Get(), &pos);
  // A key that is not in the file gives -1.
  EXPECT_EQ(pos, -1);

  // First then Next lands on beta. The next Next reaches gamma, the last entry, and one more Next
  // answers 0 while staying on gamma.
  d->First(&r);
  d->Next(&r);
  EXPECT_EQ(r, 1) << "the library's value, not -1";
  VARIANT_BOOL edge = 0;
  d->Next(&r);
  d->IsLast(&edge);
  EXPECT_EQ(edge, VARIANT_TRUE);
  d->Next(&r);
  EXPECT_EQ(r, 0);
  d->IsFirst(&edge);
  EXPECT_EQ(edge, VARIANT_FALSE);
  BSTR out = nullptr;
  d->GetActualKey(&out);
  EXPECT_EQ(Take(out), "gamma");
  // GetKeyAt reads by index.
  d->GetKeyAt(0, &out);
  EXPECT_EQ(Take(out), "alpha");

  d->GetKey(B("zeta").Get(), &out);
  EXPECT_EQ(Take(out), "");
  // Deleting an absent key answers 0, while deleting beta answers 1 and leaves two records.
  d->Del(B("zeta").Get(), &r);
  EXPECT_EQ(r, 0);
  d->Del(B("beta").Get(), &r);
  EXPECT_EQ(r, 1);
  int32_t count = 0;
  d->GetRecNum(&count);
  EXPECT_EQ(count, 2);
}

// Attached with VARIANT_FALSE, the handle is only borrowed: Free drops it from the object and
// leaves property 17 at "256" on it, but neither Free nor the object's release closes it. With
// VARIANT_TRUE the object closes the handle on release, unless Detach hands it back first.
TEST_F(CCSingleDictTest, AttachWithoutFreeMarksTheHandleAndNobodyClosesIt) {
  const LbHandle kept = MakeDict("kept.dic");
  {
    auto d = NewDict();
    d->Attach(kept, VARIANT_FALSE);
    d->Free();
    EXPECT_TRUE(IsOpen(kept));
    EXPECT_STREQ(LbGetProperty(kept, 17), "256");
    intptr_t h = -5;
    d->GetHandle(&h);
    EXPECT_EQ(h, 0);
  }
  EXPECT_TRUE(IsOpen(kept));
  LbClose(kept);

  const LbHandle owned = MakeDict("owned.dic");
  {
    auto d = NewDict();
    d->Attach(owned, VARIANT_TRUE);
    EXPECT_TRUE(IsOpen(owned));
  }
  EXPECT_FALSE(IsOpen(owned)) << "released with the object";

  const LbHandle detached = MakeDict("detached.dic");
  {
    auto d = NewDict();
    d->Attach(detached, VARIANT_TRUE);
    d->Detach();
  }
  EXPECT_TRUE(IsOpen(detached));
  LbClose(detached);
}

// Byte 0xFF must come back as data, whether inside a value or as the whole value. The 150-byte key
// comes back as its first 99 bytes through both GetKeyAt and GetActualKey, and GetDataAt cuts the
// 6000-byte data to 5119 bytes.
TEST_F(CCSingleDictTest, ByteFFReadsBackWholeAndLimitsStay) {
  const std::string long_key(150, 'k');
  const std::string long_data(6000, 'x');
  MakeFile("ff.dic", {{"a", "x\xFFy"}, {"b", "\xFF"}, {long_key, "K"}, {"z", long_data}});
  auto d = NewDict();
  VARIANT_BOOL ok = 0;
  d->Open(B(Path("ff.dic")).Get(), 0, &ok);
  ASSERT_EQ(ok, VARIANT_TRUE);

  BSTR out = nullptr;
  d->GetKey(B("a").Get(), &out);
  EXPECT_EQ(Take(out), "x\xFFy");
  d->GetActualData(&out);
  EXPECT_EQ(Take(out), "x\xFFy");
  d->GetKey(B("b").Get(), &out);
  EXPECT_EQ(Take(out), "\xFF");

  int16_t r = 0;
  d->SetActualPos(1, &r);  // "b"
  d->GetDataAt(0, &out);
  EXPECT_EQ(Take(out), "x\xFFy");
  int32_t pos = -1;
  d->GetActualPos(&pos);
  EXPECT_EQ(pos, 1) << "GetDataAt leaves the position";

  d->GetKeyAt(2, &out);
  EXPECT_EQ(Take(out), long_key.substr(0, 99));
  d->SetActualPos(2, &r);
  d->GetActualKey(&out);
  EXPECT_EQ(Take(out), long_key.substr(0, 99));

  d->GetDataAt(3, &out);
  EXPECT_EQ(Take(out), long_data.substr(0, 5119)) << "a 5120-byte buffer";
  d->GetKey(B("z").Get(), &out);
  EXPECT_EQ(Take(out), long_data) << "GetActualData reads it whole";
}

// Before any Open, Create or Attach, each method gives its initial result. That is 0 for most 16-
// and 32-bit answers, -1 for positions, an empty string for texts, VARIANT_FALSE for IsLast and
// IsFirst, and a zero handle. Each check first sets the output to 7, so a method that writes
// nothing fails it.
TEST_F(CCSingleDictTest, WithoutAHandleEveryMethodGivesItsInitialResult) {
  auto d = NewDict();
  const Bstr k = B("k");
  int16_t r16 = 7;
  int32_t r32 = 7;
  VARIANT_BOOL vb = 7;
  BSTR text = nullptr;
  auto check16 = [&](const char* name, auto call, int16_t want) {
    r16 = 7;
    call();
    EXPECT_EQ(r16, want) << name;
  };
  auto check32 = [&](const char* name, auto call, int32_t want) {
    r32 = 7;
    call();
    EXPECT_EQ(r32, want) << name;
  };
  auto checkText = [&](const char* name, auto call) {
    call();
    EXPECT_EQ(Take(text), "") << name;
  };
  check16("Save", [&] { d->Save(nullptr, &r16); }, 0);
  check16("SaveIn", [&] { d->SaveIn(1, &r16); }, 0);
  check16("SetActualPos", [&] { d->SetActualPos(0, &r16); }, -1);
  check16("IsKey", [&] { d->IsKey(k.Get(), &r16); }, 0);
  check16("AddKey", [&] { d->AddKey(k.Get(), k.Get(), &r16); }, 0);
  check16("Modify", [&] { d->Modify(k.Get(), k.Get(), &r16); }, 0);
  check16("Next", [&] { d->Next(&r16); }, 0);
  check16("Previous", [&] { d->Previous(&r16); }, 0);
  check16("First", [&] { d->First(&r16); }, 0);
  check16("Last", [&] { d->Last(&r16); }, 0);
  check16("DelActual", [&] { d->DelActual(&r16); }, 0);
  check16("Del", [&] { d->Del(k.Get(), &r16); }, 0);
  check16("DelAt", [&] { d->DelAt(0, &r16); }, 0);
  check16("GetModifiedFlag", [&] { d->GetModifiedFlag(&r16); }, 0);
  check16("Pack", [&] { d->Pack(&r16); }, 0);
  check16("LockDict", [&] { d->LockDict(1, &r16); }, 0);
  check32("GetRecNum", [&] { d->GetRecNum(&r32); }, 0);
  check32("GetDelRecNum", [&] { d->GetDelRecNum(&r32); }, 0);
  check32("GetActualPos", [&] { d->GetActualPos(&r32); }, -1);
  check32("SetActualKey", [&] { d->SetActualKey(k.Get(), &r32); }, -1);
  checkText("GetKey", [&] { d->GetKey(k.Get(), &text); });
  checkText("GetActualKey", [&] { d->GetActualKey(&text); });
  checkText("GetActualData", [&] { d->GetActualData(&text); });
  checkText("GetKeyAt", [&] { d->GetKeyAt(0, &text); });
  checkText("GetDataAt", [&] { d->GetDataAt(0, &text); });
  d->IsLast(&vb);
  EXPECT_EQ(vb, VARIANT_FALSE);
  d->IsFirst(&vb);
  EXPECT_EQ(vb, VARIANT_FALSE);
  intptr_t h = 7;
  d->GetHandle(&h);
  EXPECT_EQ(h, 0);
  // The library's last error is read also without a handle.
  LbResetError();
  // LbCount on handle 0 sets the library-wide error LB_ERR_HANDLE, and the object's ResetError
  // clears it to LB_OK.
  LbCount(0);
  d->GetLastError(&r32);
  EXPECT_EQ(r32, LB_ERR_HANDLE);
  d->ResetError();
  d->GetLastError(&r32);
  EXPECT_EQ(r32, LB_OK);
  // A failed open leaves no handle.
  d->Open(B(Path("missing.dic")).Get(), 0, &vb);
  EXPECT_EQ(vb, VARIANT_FALSE);
  d->GetHandle(&h);
  EXPECT_EQ(h, 0);
}

}  // namespace
}  // namespace glosshub
