// The TrdParse object: texts and identifiers, values, items, the clipboard,
// file addresses, the HtmlModify hand-over, and whole texts translated by a
// UserTranslate object.
#include <gtest/gtest.h>

#include "document_import.h"
#include "platform/system/clipboard.h"
#include "platform/system/clock.h"
#include "platform/system/paths.h"
#include "translate_test_util.h"
#include "trd_parse_test_util.h"
#include "zip_writer.h"

namespace glosshub {
namespace {

using namespace glosshub::testing;
using platform::component::S_OK;

// A clock whose UTC time the test sets.
struct FixedClock : platform::system::Clock {
  uint64_t TickCount64() override { return 0; }
  platform::system::LocalTime Now() override { return {}; }
  void Sleep(uint32_t) override {}
  uint64_t UtcFileTime() override { return file_time; }
  uint64_t file_time = 0;
};

class ScopedClock {
 public:
  explicit ScopedClock(FixedClock& clock) : previous_(platform::system::SetClock(&clock)) {}
  ~ScopedClock() { platform::system::SetClock(previous_); }

 private:
  platform::system::Clock* previous_;
};

class CTrdParseTest : public TrdParseFixture {};

TEST_F(CTrdParseTest, ClockIdentifiers) {
  const std::string alphabet =
      "ABCDEFGHIJKLMN\xD1OPQRSTUVWXYZabcdefghijklmn\xF1opqrstuvwxyz0123456789";
  EXPECT_EQ(ClockTextId(0), "AAAAAA" "AAAAAA");
  EXPECT_EQ(ClockTextId(1), "BAAAAA" "AAAAAA");
  EXPECT_EQ(ClockTextId(14), "\xD1" "AAAAA" "AAAAAA");
  EXPECT_EQ(ClockTextId(41), "\xF1" "AAAAA" "AAAAAA");
  EXPECT_EQ(ClockTextId(uint64_t{63} << 32), "AAAAAA" "9AAAAA");
  // Six characters take 36 bits of a 32-bit half: the last takes 2 bits.
  EXPECT_EQ(ClockTextId(0xFFFFFFFFull), std::string("99999") + "D" + "AAAAAA");

  FixedClock clock;
  ScopedClock scoped(clock);
  auto parse = MakeParse();
  clock.file_time = 133000000000000000ull;  // one millisecond, twice
  parse->SetText(B("a").Get());
  // With the clock held at one file time, a second SetText must keep the identifier the first one
  // got: the identifier depends only on the clock's file time, not on the text.
  const std::string first = Id(parse.Get());
  parse->SetText(B("b").Get());
  EXPECT_EQ(Id(parse.Get()), first);
  // The identifier is exactly ClockTextId of the current UTC file time: twelve characters, six per
  // 32-bit half, each from the 64-character alphabet above.
  EXPECT_EQ(first, ClockTextId(clock.file_time));
  EXPECT_EQ(first.size(), 12u);
  for (const char c : first) EXPECT_NE(alphabet.find(c), std::string::npos) << c;
  // File times count 100-nanosecond units, so adding 10000 moves the clock into a new millisecond
  // and the next SetText must yield a different identifier.
  clock.file_time += 10000;  // the next millisecond
  parse->SetText(B("c").Get());
  EXPECT_NE(Id(parse.Get()), first);
}

TEST_F(CTrdParseTest, ValuesAndFormat) {
  auto parse = MakeParse();
  EXPECT_EQ(Value(parse.Get(), 4), 1);  // proxy mode: the system's settings
  EXPECT_EQ(Value(parse.Get(), 5), 0);
  // The buffer is 18 bytes with a NUL after the 13 bytes of "<p>Hello.</p>", so the length
  // reported by value type 3 stops at that NUL.
  parse->SetText(B(std::string_view("<p>Hello.</p>\0tail", 18)).Get());
  EXPECT_EQ(Value(parse.Get(), 3), 13);  // up to the first NUL
  // Types 0, 1, 2 and 4 take the value given: 40, 41, 42 and 44 here.
  for (const int32_t type : {0, 1, 2, 4}) parse->SetValue(type, 40 + type);
  // Types 3 and 5 ignore SetValue: 3 stays the text length (13) and 5 stays 0, as the checks below
  // show.
  parse->SetValue(3, 7);
  parse->SetValue(5, 7);
  EXPECT_EQ(Value(parse.Get(), 0), 40);
  EXPECT_EQ(Value(parse.Get(), 1), 41);
  EXPECT_EQ(Value(parse.Get(), 2), 42);
  EXPECT_EQ(Value(parse.Get(), 3), 13);
  EXPECT_EQ(Value(parse.Get(), 4), 44);
  EXPECT_EQ(Value(parse.Get(), 5), 0);
  // Type 6 is outside the known types and reads as 0.
  EXPECT_EQ(Value(parse.Get(), 6), 0);
  VARIANT_BOOL ok = 0;
  parse->Parse(&ok);
  EXPECT_EQ(ok, -1);
  // Parse resets types 0 to 2 to zero but leaves the proxy mode, type 4, at the value set before.
  for (const int32_t type : {0, 1, 2}) EXPECT_EQ(Value(parse.Get(), type), 0);
  EXPECT_EQ(Value(parse.Get(), 4), 44);

  int32_t format = -1;
  parse->get_TextFormat(&format);
  EXPECT_EQ(format, kFormatHtml);
  // Only known formats are accepted: -1 and 3 leave the format at HTML.
  for (const int32_t bad : {-1, 3}) {
    parse->put_TextFormat(bad);
    parse->get_TextFormat(&format);
    EXPECT_EQ(format, kFormatHtml);
  }
  parse->put_TextFormat(kFormatPlain);
  parse->get_TextFormat(&format);
  EXPECT_EQ(format, kFormatPlain);
}

TEST_F(CTrdParseTest, ItemsByIndex) {
  auto parse = MakeParse();
  parse->SetText(B("<p>One.</p><p>Two.</p><img alt=\"Three\">").Get());
  VARIANT_BOOL ok = 0;
  parse->Parse(&ok);
  int32_t n = 0;
  parse->GetNumItems(&n);
  ASSERT_GT(n, 2);
  // Translatable items in order, from every index.
  std::vector<int32_t> translatable;
  for (int32_t i = 0; i < n; ++i) {
    uint8_t type = 0;
    parse->GetItemType(i, &type);
    // Both 't' and 'T' count as translatable; here the two paragraphs and the image's alt text
    // give three.
    if (type == 't' || type == 'T') translatable.push_back(i);
  }
  ASSERT_EQ(translatable.size(), 3u);
  int32_t found = 0;
  // A negative start searches from the first item.
  parse->FindNextTrdItem(-5, &found);
  EXPECT_EQ(found, translatable[0]);
  // The start index itself is included when it is translatable.
  parse->FindNextTrdItem(translatable[1], &found);
  EXPECT_EQ(found, translatable[1]);
  // Starting past the last translatable item, or at the item count, finds nothing and yields -1.
  parse->FindNextTrdItem(translatable[2] + 1, &found);
  EXPECT_EQ(found, -1);
  parse->FindNextTrdItem(n, &found);
  EXPECT_EQ(found, -1);

  // Outside the list: empty, 0, nothing counted or changed.
  for (const int32_t bad : {-1, n, n + 100}) {
    BSTR text = nullptr;
    parse->GetItemText(bad, &text);
    EXPECT_EQ(Take(text), "");
    parse->GetItemTrd(bad, &text);
    EXPECT_EQ(Take(text), "");
    uint8_t type = 9;
    parse->GetItemType(bad, &type);
    EXPECT_EQ(type, 0);
    parse->SetItemTrd(bad, B("x").Get());
  }
  // Value type 1 counts accepted SetItemTrd calls; the out-of-range calls above add nothing.
  EXPECT_EQ(Value(parse.Get(), 1), 0);
  parse->SetItemTrd(translatable[0], B("Uno.").Get());
  parse->SetItemTrd(translatable[0], B("Uno!").Get());
  // Each call counts, even one that overwrites the same item: two calls give 2, and the item keeps
  // the last text.
  EXPECT_EQ(Value(parse.Get(), 1), 2);
  BSTR trd = nullptr;
  parse->GetItemTrd(translatable[0], &trd);
  EXPECT_EQ(Take(trd), "Uno!");

  // AddItem: inside the list at the index, else at the end.
  const struct {
    int32_t index;
    int32_t at;  // where it lands; -1: the end
  } adds[] = {{0, 0}, {-1, -1}, {1000, -1}, {2, 2}};
  for (const auto& a : adds) {
    int32_t count = 0;
    parse->GetNumItems(&count);
    parse->AddItem(a.index, 'c', B("added").Get(), B("ADDED").Get());
    // The expected position is taken from the count before the add, so an appended item sits at
    // the old count, e.g. 9 items before gives index 9.
    const int32_t at = a.at < 0 ? count : a.at;
    BSTR text = nullptr;
    parse->GetItemText(at, &text);
    EXPECT_EQ(Take(text), "added") << a.index;
    uint8_t type = 0;
    parse->GetItemType(at, &type);
    EXPECT_EQ(type, 'c');
  }
}

TEST_F(CTrdParseTest, NotTranslateMarksKeepAnEmptyArgument) {
  auto parse = MakeParse();
  // The first two items of a text that opens with a marked span: "c" items
  // of the span, its marks kept.
  const auto first = [&](const char* text) {
    parse->SetText(B(text).Get());
    VARIANT_BOOL ok = 0;
    parse->Parse(&ok);
    std::string shown;
    for (int32_t i = 0; i < 2; ++i) {
      uint8_t type = 0;
      parse->GetItemType(i, &type);
      BSTR item = nullptr;
      parse->GetItemText(i, &item);
      // Each item shows as "type:text", the two joined by "|".
      shown += std::string(i ? "|" : "") + static_cast<char>(type) + ":" + Take(item);
    }
    return shown;
  };
  // With the default marks "[" and "]", the marked span yields "c" items that keep the marks.
  EXPECT_EQ(first("[keep] this."), "c:[|c:keep]");
  // An empty argument keeps the current mark, so only the opening mark changes.
  parse->SetNTMarks(B("{").Get(), B("").Get());  // "{" and the old "]"
  EXPECT_EQ(first("{keep] this."), "c:{|c:keep]");
  parse->SetNTMarks(B("").Get(), B("}").Get());  // the "{" set before, and "}"
  EXPECT_EQ(first("{keep} this."), "c:{|c:keep}");
  // Once the marks are "{" and "}", square brackets no longer open a kept span.
  EXPECT_NE(first("[keep] this."), "c:[|c:keep]");
}

TEST_F(CTrdParseTest, ClipboardLoadsThroughTheHook) {
  auto parse = MakeParse();
  // Starting at 5 shows the call wrote its result: 0 without a clipboard hook.
  VARIANT_BOOL ok = 5;
  parse->SetTextFromClipboard(&ok);
  EXPECT_EQ(ok, 0);  // no hook, no clipboard
  parse->SetText(B("before").Get());
  // The previous hook is kept so it can be restored at the end of the test.
  auto previous = platform::system::SetClipboardTextHook(
      [] { return std::optional<std::string>("Copied text."); });
  FixedClock clock;
  clock.file_time = 7;
  {
    ScopedClock scoped(clock);
    parse->SetTextFromClipboard(&ok);
  }
  EXPECT_EQ(ok, -1);
  EXPECT_EQ(Src(parse.Get()), "Copied text.");
  EXPECT_EQ(Id(parse.Get()), ClockTextId(7));
  // A hook that yields no text makes the load fail and leaves the earlier clipboard text in place.
  platform::system::SetClipboardTextHook([] { return std::optional<std::string>(); });
  parse->SetTextFromClipboard(&ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Src(parse.Get()), "Copied text.");
  platform::system::SetClipboardTextHook(std::move(previous));
}

TEST_F(CTrdParseTest, FileAddressesReachTheirFiles) {
  const struct {
    const char* address;
    const char* path;  // "-": not a file address
  } cases[] = {
      {"file:///srv/a%20b.txt", "/srv/a b.txt"},
      {"FILE:///C|/dir/x.htm", "C:/dir/x.htm"},
      {"file://C|/dir/x.htm", "C:/dir/x.htm"},
      {"file://localhost/srv/x", "/srv/x"},
      {"file:\\C:\\x", "C:\\x"},
      {"file:///srv/%4", "/srv/%4"},
      {"file:///srv/%zz", "/srv/%zz"},
      {"http://example.com/a", "-"},
      {"nothing", "-"},
  };
  for (const auto& c : cases) {
    const auto path = FileAddressPath(c.address);
    EXPECT_EQ(path.value_or("-"), c.path) << c.address;
  }

  const std::string file = WriteFile("a b.txt", "Loaded by address.");
  // Maps drive letter R to the module folder, so the "R|/" address below resolves to the written
  // file.
  ASSERT_TRUE(platform::system::SetDriveFolder('R', ModuleFolder()));
  auto parse = MakeParse();
  for (const std::string& address :
       {"file://" + ModuleFolder() + "a%20b.txt", std::string("file:///R|/a%20b.txt")}) {
    parse->SetText(B("before").Get());
    VARIANT_BOOL ok = 0;
    parse->SetTextFromUrl(B(address).Get(), &ok);
    EXPECT_EQ(ok, -1) << address;
    EXPECT_EQ(Src(parse.Get()), "Loaded by address.") << address;
    // Value type 5 is the load status: 0 after a successful load.
    EXPECT_EQ(Value(parse.Get(), 5), 0);
  }
  // An empty folder removes the mapping again.
  platform::system::SetDriveFolder('R', "");
  // An address where nothing answers: false, status 1, text unchanged.
  parse->SetText(B("before").Get());
  VARIANT_BOOL ok = 5;
  // Nothing is expected to listen on port 1 of the loopback address; the failure gives status 1
  // and keeps the earlier text.
  parse->SetTextFromUrl(B("http://127.0.0.1:1/page.htm").Get(), &ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Value(parse.Get(), 5), 1);
  EXPECT_EQ(Src(parse.Get()), "before");
}

TEST_F(CTrdParseTest, ParseHandsNoEmptyAddressToHtmlModify) {
  // The holder keeps a reference, so the recorder stays alive while the test reads its infos after
  // Parse.
  auto* modify = new RecordingModify;
  ComPtr<IHtmlModify> holder;
  modify->QueryInterface(IHtmlModify::kIid, holder.PutVoid());
  auto parse = MakeParse();
  parse->putref_HtmlModify(modify);
  parse->SetText(B("<p>Hello.</p>").Get());
  VARIANT_BOOL ok = 0;
  parse->Parse(&ok);
  EXPECT_TRUE(modify->infos.empty());  // SetText leaves no source address
  // Clearing the hook and parsing again checks that Parse runs without an HtmlModify object.
  parse->putref_HtmlModify(nullptr);
  parse->Parse(&ok);
}

// Whole texts through a UserTranslate object.
class CTrdParseTestEndToEnd : public OpenUserTest {
 protected:
  ComPtr<ITrdParse> MakeParse(const std::string& module_folder) {
    // Builds a parse object over the given folder, which decides where converter libraries are
    // looked for.
    auto* object = new CTrdParse(CGlosshubModule::Counts(), module_folder);
    ComPtr<ITrdParse> out;
    object->QueryInterface(ITrdParse::kIid, out.PutVoid());
    return out;
  }
  // Parses, lets the open UserTranslate translate every item, expects at least one, and returns
  // the rebuilt translated text.
  std::string TranslateAll(ITrdParse* parse) {
    VARIANT_BOOL ok = 0;
    parse->Parse(&ok);
    int32_t count = 0;
    user_->TranslateText(parse, &count);
    EXPECT_GT(count, 0);
    BSTR out = nullptr;
    parse->GetTrdText(&out);
    return Take(out);
  }
};

TEST_F(CTrdParseTestEndToEnd, HtmlPageKeepsItsMarkup) {
  // BuiltFile("") is used as the module folder, so it ends with a separator and holds the built
  // libraries.
  auto parse = MakeParse(BuiltFile(""));
  parse->SetText(B("<html><body><p>The house is big.</p><p>The <b>dog</b> is small.</p>"
                   "<img src=\"a.png\" alt=\"the cat\"></body></html>")
                     .Get());
  const std::string out = TranslateAll(parse.Get());
  // Every piece of markup stands where it stood; the texts are translated.
  // (The engine spaces the words around a cut-out piece: "<b> perro </b>".)
  for (const char* part : {"<html><body><p>La casa es grande.</p><p>El <b>", "perro", "</b>",
                           " es peque\xF1o.</p><img src=\"a.png\" alt=\"el gato\"></body></html>"}) {
    EXPECT_NE(out.find(part), std::string::npos) << part << " in " << out;
  }
  // No English word of the source may survive in the output.
  EXPECT_EQ(out.find("house"), std::string::npos);
}

TEST_F(CTrdParseTestEndToEnd, DocxTranslatesThroughPapyrin) {
  platform::system::testing::TempFolder folder;
  // The converter library is copied into a temporary folder that then serves as the module folder,
  // so the DOCX load finds it there.
  std::filesystem::copy_file(BuiltFile("libpapyrin.so"), folder.path() + "/libpapyrin.so");
  const std::string docx = folder.path() + "/doc.docx";
  ASSERT_TRUE(platform::system::WriteFileAtomic(docx, DocxPackage({"The house is big."})));
  auto parse = MakeParse(folder.path() + "/");
  VARIANT_BOOL ok = 0;
  parse->SetTextFromFile(B(docx).Get(), &ok);
  ASSERT_EQ(ok, -1);
  BSTR src = nullptr;
  parse->GetSrcText(&src);
  // The loaded source is the RTF produced from the package; it is the baseline for the expected
  // result.
  const std::string rtf = Take(src);
  const std::string translated = TranslateAll(parse.Get());
  // The RTF stays RTF, the sentence is translated in place.
  EXPECT_EQ(translated.find("The house is big."), std::string::npos);
  std::string expected = rtf;
  // 17 is the length of "The house is big.", so only that sentence is swapped and the rest of the
  // RTF must match byte for byte.
  expected.replace(expected.find("The house is big."), 17, "La casa es grande.");
  EXPECT_EQ(translated, expected);
}

}  // namespace
}  // namespace glosshub
