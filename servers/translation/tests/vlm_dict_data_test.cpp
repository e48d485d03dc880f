// The VlmDictData object: selecting, editing and writing one entry text
// through IVlmDictData, and creating it by ProgID.

#include "vlm_dict_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "component_fixture.h"
#include "dict_test_util.h"
#include "platform/component/activation.h"

namespace glosshub {
namespace {

using glosshub::testing::B;
using glosshub::testing::Take;
using platform::component::ComPtr;
using platform::component::VARIANT_FALSE;
using platform::component::VARIANT_TRUE;

// Calls of the interface with plain values in and out.
class Entry {
 public:
  // Holds the one object that every helper calls through; operator-> exposes it for calls with no
  // helper, such as put_ActualTypeIndex.
  explicit Entry(ComPtr<IVlmDictData> object) : o_(std::move(object)) {}
  IVlmDictData* operator->() const { return o_.Get(); }

  // Each int getter goes through Int, which starts its result at 99, so a call that writes nothing
  // gives 99 rather than a real index or -1.
  int32_t Count() const { return Int(&IVlmDictData::GetTypesCount); }
  int32_t TypeIndex() const { return Int(&IVlmDictData::get_ActualTypeIndex); }
  int32_t MeanIndex() const { return Int(&IVlmDictData::get_ActualMeanIndex); }
  int32_t SetType(const char* code) const { return IntOf(&IVlmDictData::SetActualType, code); }
  int32_t SetMean(const char* text) const { return IntOf(&IVlmDictData::SetActualMean, text); }
  int32_t Parse(const std::string& text) const { return IntOf(&IVlmDictData::ParseTxt, text); }
  // The group is passed on unchanged: the tests use -1 to ask about adding the code as a further
  // group, and a group index to ask about putting it in that group's place.
  int32_t CanAdd(const char* code, int32_t group) const {
    int32_t r = 99;
    o_->CanAddType(B(code).Get(), group, &r);
    return r;
  }
  // The result starts at 7, which is neither VARIANT_TRUE nor VARIANT_FALSE, so a call that leaves
  // it untouched fails either expectation.
  VARIANT_BOOL AddMean(const char* code, const std::string& text) const {
    VARIANT_BOOL r = 7;
    o_->AddMean(B(code).Get(), B(text).Get(), &r);
    return r;
  }
  VARIANT_BOOL AddMeanAt(int32_t group, const std::string& text) const {
    VARIANT_BOOL r = 7;
    o_->AddMeanAt(group, B(text).Get(), &r);
    return r;
  }
  VARIANT_BOOL AddActual(const std::string& text) const {
    VARIANT_BOOL r = 7;
    o_->AddActualMean(B(text).Get(), &r);
    return r;
  }
  // For the methods whose only argument is the VARIANT_BOOL result: DelActualMean and
  // DelActualType.
  VARIANT_BOOL Call(HRESULT (IVlmDictData::*method)(VARIANT_BOOL*)) const {
    VARIANT_BOOL r = 7;
    (o_.Get()->*method)(&r);
    return r;
  }
  VARIANT_BOOL Move(int32_t pos) const {
    VARIANT_BOOL r = 7;
    o_->MoveActualMean(pos, &r);
    return r;
  }
  // The getter is called through a member pointer, so one helper serves every BSTR property; Take
  // makes the string the tests compare.
  std::string Get(HRESULT (IVlmDictData::*getter)(BSTR*)) const {
    BSTR text = nullptr;
    (o_.Get()->*getter)(&text);
    return Take(text);
  }
  // The temporary from B lives until the end of the full expression, so the BSTR stays valid for
  // the whole call.
  void Put(HRESULT (IVlmDictData::*putter)(BSTR), const std::string& text) const {
    (o_.Get()->*putter)(B(text).Get());
  }
  std::string Text() const { return Get(&IVlmDictData::GetDataText); }

 private:
  int32_t Int(HRESULT (IVlmDictData::*getter)(int32_t*)) const {
    int32_t r = 99;
    (o_.Get()->*getter)(&r);
    return r;
  }
  int32_t IntOf(HRESULT (IVlmDictData::*method)(BSTR, int32_t*), const std::string& text) const {
    int32_t r = 99;
    (o_.Get()->*method)(B(text).Get(), &r);
    return r;
  }
  ComPtr<IVlmDictData> o_;
};

// Each call makes an independent object from the class object itself, with no registration; the
// ProgID test at the end covers that path.
Entry NewEntry() {
  return Entry(glosshub::testing::NewObject<IVlmDictData>(CVlmDictData::ClassObject()));
}

TEST(VlmDictDataTest, BuildsAnEntryFromANewObject) {
  const Entry e = NewEntry();
  // A new object has no group and no meaning selected: both indexes are -1.
  EXPECT_EQ(e.TypeIndex(), -1);
  EXPECT_EQ(e.MeanIndex(), -1);
  EXPECT_EQ(e.AddMean("SS", "m"), VARIANT_TRUE);
  EXPECT_EQ(e.Count(), 1);
  EXPECT_EQ(e.MeanIndex(), 0);
  // A single group is written in the short "#T<code>#E" form, with no condition.
  EXPECT_EQ(e.Text(), R"(#TSS#E"m")");

  // A code that forms no combination is refused and selects nothing.
  EXPECT_EQ(e.SetType("CC"), -1);
  EXPECT_EQ(e.TypeIndex(), -1);
  // A valid new code is prepared without counting until its first meaning.
  EXPECT_EQ(e.SetType("AA"), 1);
  EXPECT_EQ(e.Count(), 1);
  EXPECT_EQ(e.Get(&IVlmDictData::GetActualType), "AA");
  EXPECT_EQ(e.Get(&IVlmDictData::get_ActualType), "");
  EXPECT_EQ(e.AddActual("azul"), VARIANT_TRUE);
  EXPECT_EQ(e.Count(), 2);
  e.Put(&IVlmDictData::put_ActualGen, "female");
  // With two groups the text switches to the conditional form: "(W=SS)?" guards the first group
  // and the last has no condition; the female gender shows as "*" after "azul".
  EXPECT_EQ(e.Text(), R"(#TXJ#E(W=SS)?{"m"}:{"azul"*})");
  EXPECT_EQ(e.SetType("SS"), 0);
  EXPECT_EQ(e.CanAdd("AA", 0), 1);
  // Group -1 asks for a third code: the answer 2 is the index it would take. Group 1 asks for VT
  // in place of AA.
  EXPECT_EQ(e.CanAdd("VT", -1), 2);   // {SS, AA, VT}: ZB
  EXPECT_EQ(e.CanAdd("CC", -1), -1);
  EXPECT_EQ(e.CanAdd("VT", 1), 2);    // in place of AA: {SS, VT}

  // AddMeanAt past the groups, or at count with nothing prepared, adds nothing.
  EXPECT_EQ(e.AddMeanAt(3, "x"), VARIANT_FALSE);
  EXPECT_EQ(e.AddMeanAt(2, "x"), VARIANT_FALSE);
  EXPECT_EQ(e.TypeIndex(), 0);
  // A successful AddMeanAt also selects its group; the added meaning is written after the group's
  // first one with an "@GG" prefix.
  EXPECT_EQ(e.AddMeanAt(1, "celeste"), VARIANT_TRUE);
  EXPECT_EQ(e.TypeIndex(), 1);
  EXPECT_EQ(e.Text(), R"(#TXJ#E(W=SS)?{"m"}:{"azul"*,@GG"celeste"})");
}

TEST(VlmDictDataTest, SelectsEditsAndMovesMeanings) {
  const Entry e = NewEntry();
  // Parse returns the number of groups (1), not the number of meanings (4).
  ASSERT_EQ(e.Parse(R"(#TSS#E"a","b","a","c")"), 1);
  e->put_ActualTypeIndex(0);
  EXPECT_EQ(e.SetMean("a"), 2);  // the later of two equal texts
  // A text that matches no meaning returns -1 and leaves the selected meaning at 2.
  EXPECT_EQ(e.SetMean("z"), -1);
  EXPECT_EQ(e.MeanIndex(), 2);

  // Moving clamps the position; the index keeps its value.
  e->put_ActualMeanIndex(0);
  // The meaning at 0 moves to the clamped last place (3). The index stays 0 and now names "b",
  // which is written first and without "@GG".
  EXPECT_EQ(e.Move(10), VARIANT_TRUE);
  EXPECT_EQ(e.MeanIndex(), 0);
  EXPECT_EQ(e.Get(&IVlmDictData::get_ActualMean), "b");
  EXPECT_EQ(e.Text(), R"(#TSS#E"b",@GG"a",@GG"c",@GG"a")");

  // Flags by their first character; null texts change nothing.
  struct Flag {
    HRESULT (IVlmDictData::*put)(BSTR);
    HRESULT (IVlmDictData::*get)(BSTR*);
    const char* in;
    const char* out;
  };
  // A put maps its text by its first character. An uppercase "F" maps to "m", just as an empty
  // number text maps to "s".
  const Flag flags[] = {
      {&IVlmDictData::put_ActualGen, &IVlmDictData::get_ActualGen, "female", "f"},
      {&IVlmDictData::put_ActualGen, &IVlmDictData::get_ActualGen, "neuter", "n"},
      {&IVlmDictData::put_ActualGen, &IVlmDictData::get_ActualGen, "F", "m"},
      {&IVlmDictData::put_ActualNum, &IVlmDictData::get_ActualNum, "plural", "p"},
      {&IVlmDictData::put_ActualNum, &IVlmDictData::get_ActualNum, "", "s"},
      {&IVlmDictData::put_ActualRef, &IVlmDictData::get_ActualRef, "yes", "y"},
      {&IVlmDictData::put_ActualTerm, &IVlmDictData::get_ActualTerm, "y", "y"},
      {&IVlmDictData::put_ActualTerm, &IVlmDictData::get_ActualTerm, "no", "n"},
  };
  for (const Flag& f : flags) {
    e.Put(f.put, f.in);
    EXPECT_EQ(e.Get(f.get), f.out) << f.in;
    (e.operator->()->*f.put)(nullptr);
    EXPECT_EQ(e.Get(f.get), f.out) << "null after " << f.in;
  }

  // After deleting the last meaning the index points past the end.
  e->put_ActualMeanIndex(3);
  EXPECT_EQ(e.Call(&IVlmDictData::DelActualMean), VARIANT_TRUE);
  EXPECT_EQ(e.MeanIndex(), 3);
  for (auto getter : {&IVlmDictData::get_ActualMean, &IVlmDictData::get_ActualEsp,
                      &IVlmDictData::get_ActualGen, &IVlmDictData::get_ActualNum,
                      &IVlmDictData::get_ActualRef, &IVlmDictData::get_ActualTerm}) {
    EXPECT_EQ(e.Get(getter), "");
  }
  EXPECT_EQ(e.Call(&IVlmDictData::DelActualMean), VARIANT_FALSE);
  EXPECT_EQ(e.Move(0), VARIANT_FALSE);

  // A text without "#E" empties the model and keeps the indexes.
  EXPECT_EQ(e.Parse(R"(#TSS"x")"), 0);
  EXPECT_EQ(e.Count(), 0);
  EXPECT_EQ(e.TypeIndex(), 0);
  EXPECT_EQ(e.MeanIndex(), 3);
  EXPECT_EQ(e.Text(), "");
  EXPECT_EQ(e.Get(&IVlmDictData::GetComplexType), "");
  EXPECT_EQ(e.Get(&IVlmDictData::GetDataXml), "");
}

TEST(VlmDictDataTest, RenamesAndRemovesGroups) {
  const Entry e = NewEntry();
  // Four groups: the first three have conditions and the last, "d", has none.
  ASSERT_EQ(e.Parse(R"(#TXB#E(W=SS)?{"a"}:(W=AA)?{"b"}:(W=VT)?{"c"}:{"d"})"), 4);
  e->put_ActualTypeIndex(1);
  // A code that forms no combination and a code another group already has are both ignored; the
  // group keeps AA.
  e.Put(&IVlmDictData::put_ActualType, "CC");  // forms no combination
  EXPECT_EQ(e.Get(&IVlmDictData::get_ActualType), "AA");
  e.Put(&IVlmDictData::put_ActualType, "VT");  // another group's code
  EXPECT_EQ(e.Get(&IVlmDictData::get_ActualType), "AA");

  e->put_ActualTypeIndex(3);
  // Removing the unconditional last group makes VT the last, so it loses its condition; the header
  // code changes with the set of codes, and the selection moves to the new last group, 2.
  EXPECT_EQ(e.Call(&IVlmDictData::DelActualType), VARIANT_TRUE);
  EXPECT_EQ(e.Count(), 3);
  EXPECT_EQ(e.TypeIndex(), 2);
  EXPECT_EQ(e.Text(), R"(#TZB#E(W=SS)?{"a"}:(W=AA)?{"b"}:{"c"})");
  e->put_ActualTypeIndex(0);
  // After group 0 goes, AA is first and selected, and SS is free again, so renaming AA to SS now
  // succeeds.
  EXPECT_EQ(e.Call(&IVlmDictData::DelActualType), VARIANT_TRUE);
  EXPECT_EQ(e.Text(), R"(#TZI#E(W=AA)?{"b"}:{"c"})");
  EXPECT_EQ(e.Get(&IVlmDictData::get_ActualType), "AA");
  e.Put(&IVlmDictData::put_ActualType, "SS");
  EXPECT_EQ(e.Text(), R"(#TYF#E(W=SS)?{"b"}:{"c"})");

  int32_t n = 99;
  // Index 2 is past the two groups and gives 0. Looking up VT by code finds the unconditional last
  // group, which keeps that code although it is written without one.
  e->MeanCountAt(1, &n);
  EXPECT_EQ(n, 1);
  e->MeanCountAt(2, &n);
  EXPECT_EQ(n, 0);
  e->MeanCount(B("VT").Get(), &n);
  EXPECT_EQ(n, 1);
  // An index past the groups leaves the selection where it was.
  e->put_ActualTypeIndex(5);  // ignored
  EXPECT_EQ(e.TypeIndex(), 0);
}

TEST(VlmDictDataTest, RefusesWhatTheEntryTextCannotCarry) {
  const Entry e = NewEntry();
  // The second meaning carries "@MD" and is followed by the command text CMD; it is the one
  // selected below.
  ASSERT_EQ(e.Parse(R"(#TSS#E"casa",@MD"hogar",CMD)"), 1);
  e->put_ActualTypeIndex(0);
  e->put_ActualMeanIndex(1);
  const std::string before = e.Text();
  ASSERT_EQ(before, R"(#TSS#E"casa",@MD"hogar",CMD)");

  // A quote inside the text or an unmatched brace cannot be written into the entry, so every add
  // and put refuses it and leaves the text and both indexes as they were.
  for (const std::string bad : {R"(say "hi")", "{a", "a}"}) {
    EXPECT_EQ(e.AddMean("SS", bad), VARIANT_FALSE) << bad;
    EXPECT_EQ(e.AddMean("AA", bad), VARIANT_FALSE) << bad;
    EXPECT_EQ(e.AddMeanAt(0, bad), VARIANT_FALSE) << bad;
    EXPECT_EQ(e.AddActual(bad), VARIANT_FALSE) << bad;
    e.Put(&IVlmDictData::put_ActualMean, bad);
    e.Put(&IVlmDictData::put_ActualEsp, bad);
    EXPECT_EQ(e.Text(), before) << bad;
    EXPECT_EQ(e.TypeIndex(), 0);
    EXPECT_EQ(e.MeanIndex(), 1);
  }
  // A stray closing brace and an unclosed parenthesis with an open quote are refused as commands,
  // which keep "CMD".
  for (const std::string bad : {"A}", "SAY(\"x"}) {
    e.Put(&IVlmDictData::put_ActualCmds, bad);
    EXPECT_EQ(e.Get(&IVlmDictData::get_ActualCmds), "CMD") << bad;
  }
}

TEST(VlmDictDataTest, EveryWrittenTextReadsBackAsWritten) {
  // A run of edits; after each, what GetDataText gives parses again and
  // writes the same text.
  const Entry e = NewEntry();
  // The edits include field values that must be refused or changed before they are written, a
  // group left with no meanings, and a parsed text with a repeated code.
  const std::vector<std::function<void()>> edits = {
      [&] { e.AddMean("SS", "casa"); },
      [&] { e.Put(&IVlmDictData::put_ActualEsp, "MD"); },  // a first meaning's field
      [&] { e.Put(&IVlmDictData::put_ActualTerm, "y"); },
      [&] { e.AddMean("SS", "hogar"); },
      [&] { e.Put(&IVlmDictData::put_ActualEsp, "MDX"); },  // not two characters
      [&] { e.Put(&IVlmDictData::put_ActualCmds, R"("quoted")"); },
      [&] { e.Put(&IVlmDictData::put_ActualCmds, "SETMODO(1)"); },
      [&] { e.AddMean("AA", "azul"); },
      [&] { e.Call(&IVlmDictData::DelActualMean); },  // AA left without meanings
      [&] { e.AddActual("azulado"); },
      [&] { e.Put(&IVlmDictData::put_ActualEsp, "@["); },
      [&] { e.Put(&IVlmDictData::put_ActualCmds, R"(@GG"x")"); },
      [&] { e.Put(&IVlmDictData::put_ActualCmds, ""); },
      [&] { e.Parse(R"(#TXJ#E(W=SS)?{"a"}:(W=SS)?{"b"}:{"c"})"); },
      [&] { e->put_ActualTypeIndex(2); },
      [&] { e.Call(&IVlmDictData::DelActualType); },  // the last type repeats
  };
  int written = 0;
  for (size_t i = 0; i < edits.size(); ++i) {
    edits[i]();
    const std::string text = e.Text();
    // An edit can leave nothing to write, as after a parse of a text without "#E"; an empty text
    // is not checked.
    if (text.empty()) continue;
    ++written;
    const Entry again = NewEntry();
    EXPECT_GT(again.Parse(text), 0) << "edit " << i << ": " << text;
    EXPECT_EQ(again.Text(), text) << "edit " << i;
  }
  // This guards against the loop passing only because nearly every text came out empty.
  EXPECT_GT(written, 6);
}

class VlmDictDataProgIdTest : public component_test::ComponentTest {};

TEST_F(VlmDictDataProgIdTest, IsCreatedByItsProgIdAndEditsAnEntry) {
  using namespace platform::component;
  const std::string library = BuiltFile("libglosshub.so");
  // Registration must come first: the ProgID lookup reads what DllRegisterServer writes.
  ASSERT_EQ(CallEntry(library, "DllRegisterServer"), S_OK);
  CLSID clsid{};
  ASSERT_EQ(ClsidFromProgId("Glosshub.VlmDictData", clsid), S_OK);
  ComPtr<IVlmDictData> object;
  ASSERT_EQ(CreateInstance(clsid, object), S_OK);
  const Entry e(object);
  // The \xF1 bytes are single Windows-1252 characters and must come back unchanged in the written
  // text.
  EXPECT_EQ(e.Parse("#TXJ#E(W=SS)?{\"ni\xF1o\"}:{\"peque\xF1o\"}"), 2);
  e->put_ActualTypeIndex(1);
  EXPECT_EQ(e.AddActual("chico"), VARIANT_TRUE);
  // A plural number shows as "$" after the meaning it belongs to.
  e.Put(&IVlmDictData::put_ActualNum, "p");
  EXPECT_EQ(e.Text(), "#TXJ#E(W=SS)?{\"ni\xF1o\"}:{\"peque\xF1o\",@GG\"chico\"$}");
}

}  // namespace
}  // namespace glosshub
