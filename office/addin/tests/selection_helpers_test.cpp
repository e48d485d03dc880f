// The host routines of the utilities against the in-memory hosts, and the
// markers, direction choice and dictionary command against the recording
// engine.
#include <string>
#include <vector>

#include "addin_fakes.h"
#include "office_hosts/excel.h"
#include "office_hosts/memory/excel_host.h"
#include "office_hosts/word.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd::test {
namespace {

using namespace office_hosts;
using office_hosts::memory::ExcelHost;
using office_hosts::memory::OfficeHost;

// Helpers that set a Word selection and reach the Excel host's workbook, plus UseEngine, which
// prepares the recording engine and the message strings that the assertions compare against.
class SelectionHelpersTest : public AddInTest {
 protected:
  // The word processor's selection set to start..end.
  static void SelectWord(OfficeHost& host, int32_t start, int32_t end) {
    ComPtr<IWordApplication> word;
    ASSERT_EQ(host.Application()->QueryInterface(IWordApplication::kIid, word.PutVoid()), pc::S_OK);
    ComPtr<ISelection> selection;
    ASSERT_EQ(word->get_Selection(selection.Put()), pc::S_OK);
    ASSERT_EQ(selection->SetRange(start, end), pc::S_OK);
  }
  static ExcelHost& Excel(OfficeHost& host) { return dynamic_cast<ExcelHost&>(host); }
  // Sets the title and message that the message-box checks expect, then clears engine.calls so
  // that calls made while the engine was created are not counted.
  void UseEngine() {
    CreateEngine();
    State().AddInTitle = "Office Translator";
    State().MsgNothingToTranslate = "Nothing to Translate!";
    engine.calls.clear();
  }
};

// Each host kind is told apart from the others, and its open document count is 1 or 0. A fixture
// with no windows, or with zero documents, counts 0; an unknown kind (infopath) is identified as
// 0; a null application counts 0.
TEST_F(SelectionHelpersTest, HostsAreToldApartAndCountWhatTheyHaveOpen) {
  const struct {
    const char *kind, *fixture;
    int16_t host, documents;
  } cases[] = {
      {"word", "Hello\n", kHostWord, 1},
      {"excel", "a\n", kHostExcel, 1},
      {"powerpoint", "slide\n", kHostPowerPoint, 1},
      {"powerpoint", "windows\t0\nslide\n", kHostPowerPoint, 0},
      {"access", "", kHostAccess, 1},
      {"outlook", "", kHostOutlook, 1},
      {"frontpage", "", kHostFrontPage, 1},
      {"visio", "page\n", kHostVisio, 1},
      {"visio", "windows\t0\npage\n", kHostVisio, 0},
      {"publisher", "page\n", kHostPublisher, 1},
      {"publisher", "documents\t0\n", kHostPublisher, 0},
      {"infopath", "", 0, 0},
  };
  for (const auto& c : cases) {
    auto host = Host(c.kind, c.fixture);
    ASSERT_TRUE(host) << c.kind;
    EXPECT_EQ(IdentifyHost(host->Application()), c.host) << c.kind;
    EXPECT_EQ(HasActiveDocument(host->Application()), c.documents) << c.kind << " " << c.fixture;
  }
  EXPECT_EQ(HasActiveDocument(nullptr), 0);
  auto word = Host("word", "Hello\n");
  // A failing Windows read is taken as no document, not passed on as an error.
  word->runtime().InjectFailure("Application.Windows", kHostError, "no windows");
  EXPECT_EQ(HasActiveDocument(word->Application()), 0) << "a failure counts nothing";
}

// Selected text per host. Excel returns text only for a text cell, not for a number, a formula or
// an empty cell. PowerPoint and Publisher return text only for a text selection. Visio returns the
// text being edited. FrontPage returns the selected range's plain text, with tags removed and
// "&amp;" turned into "&".
TEST_F(SelectionHelpersTest, TheSelectedTextOfEachHost) {
  const struct {
    const char *kind, *fixture, *text;
  } cases[] = {
      {"excel", "'hello world\n", "hello world"},
      {"excel", "12\n", ""},
      {"excel", "=A2\n", ""},
      {"excel", "\n", ""},
      {"powerpoint", "select\ttext\t1\t1\t1\t5\nslide\n\ttext\tHello world\n", "Hello"},
      {"powerpoint", "select\tshapes\t1\t1\nslide\n\ttext\tHello world\n", ""},
      {"visio", "edit\t1\t1\t7\t5\npage\n\tshape\tHello world\n", "world"},
      {"visio", "select\t1\t1\npage\n\tshape\tHello world\n", ""},
      {"publisher", "select\ttext\t1\t1\t1\t5\npage\n\ttextbox\tHello world\n", "Hello"},
      {"publisher", "select\tshapes\t1\t1\npage\n\ttextbox\tHello world\n", ""},
      {"publisher", "page\n\ttextbox\tHello world\n", ""},
      {"frontpage", "#select\ttext\t5\t11\n<body><p>Hi, <b>world</b> &amp; all</p></body>\n", "world & all"},
      {"frontpage", "#select\ttext\t1\t0\n<body><p>Hi</p></body>\n", ""},
      {"frontpage", "#select\tcontrol\n<body><img src=\"a.png\"></body>\n", ""},
      {"frontpage", "#select\tnone\n<body><p>Hi</p></body>\n", ""},
      {"access", "", ""},
      {"outlook", "", ""},
      {"frontpage", "", ""},
      {"infopath", "", ""},
  };
  for (const auto& c : cases) {
    auto host = Host(c.kind, c.fixture);
    ASSERT_TRUE(host) << c.kind;
    EXPECT_EQ(GetSelectedText(host->Application()), c.text) << c.kind << " " << c.fixture;
  }
  EXPECT_EQ(GetSelectedText(nullptr), "");
  const struct {
    const char *kind, *fixture, *member;
  } failures[] = {
      {"excel", "'hello\n", "Range.HasFormula"},
      {"frontpage", "#select\ttext\t1\t2\n<body>Hi</body>\n", "Document.selection"},
      {"frontpage", "#select\ttext\t1\t2\n<body>Hi</body>\n", "selection.createRange"},
      {"frontpage", "#select\ttext\t1\t2\n<body>Hi</body>\n", "TextRange.text"},
  };
  // Each injected failure gives an empty result instead of an error. The failure is armed again
  // before GetSelectedWord so that it meets the same failure.
  for (const auto& f : failures) {
    auto failing = Host(f.kind, f.fixture);
    failing->runtime().InjectFailure(f.member, kHostError, "busy");
    EXPECT_EQ(GetSelectedText(failing->Application()), "") << "a failure of " << f.member << " gives nothing";
    failing->runtime().InjectFailure(f.member, kHostError, "busy");
    EXPECT_EQ(GetSelectedWord(failing->Application()), "") << f.member;
  }
  // Only a text selection is asked for its range: a control's range has no
  // text to give.
  auto control = Host("frontpage", "#select\tcontrol\n<body><img src=\"a.png\"></body>\n");
  EXPECT_EQ(GetSelectedText(control->Application()), "");
  EXPECT_EQ(control->runtime().CountCalls("selection.createRange"), 0u);
}

// In Word the selection is widened or trimmed to whole words. Bounds are zero-based offsets into
// "Say hello world, again (5) now"; 6..6 falls inside "hello", and 24..25 covers the digit 5.
TEST_F(SelectionHelpersTest, TheWordOfAWordSelection) {
  auto host = Host("word", "Say hello world, again (5) now\n");
  const struct {
    int32_t start, end;
    const char* word;
  } cases[] = {
      {6, 6, "hello"},            // inside a word that a blank follows: the word alone
      {4, 4, "hello"},            // at its start
      {10, 10, "world"},          // a word that a comma follows
      {4, 16, "hello world"},     // two words and a comma: both words
      {0, 9, "Say hello"},        // a phrase stays whole
      {24, 25, ""},               // a single digit
      {23, 24, ""},               // a single bracket
      {15, 16, ""},               // a comma
  };
  for (const auto& c : cases) {
    SelectWord(*host, c.start, c.end);
    EXPECT_EQ(GetSelectedWord(host->Application()), c.word) << c.start << ".." << c.end;
  }
  // A failing Words read gives an empty word rather than an error.
  host->runtime().InjectFailure("Selection.Words", kHostError, "busy");
  SelectWord(*host, 6, 6);
  EXPECT_EQ(GetSelectedWord(host->Application()), "");
}

// Outside Word, the word is the selected text cut at its first blank, with trailing punctuation
// dropped ("Paris." gives "Paris"). A selection that is only punctuation gives nothing. FrontPage
// 7..6 covers "world." and gives "world".
TEST_F(SelectionHelpersTest, TheWordOfOtherHostsEndsAtTheFirstBlank) {
  const struct {
    const char *kind, *fixture, *word;
  } cases[] = {
      {"excel", "'hello world\n", "hello"},
      {"excel", "'Paris.\n", "Paris"},
      {"excel", "12\n", ""},
      {"excel", "=A1\n", ""},
      {"excel", "\n", ""},
      {"excel", "'(\n", ""},
      {"powerpoint", "select\ttext\t1\t1\t1\t11\nslide\n\ttext\tHello world\n", "Hello"},
      {"frontpage", "#select\ttext\t1\t12\n<body><p>Hello world.</p></body>\n", "Hello"},
      {"frontpage", "#select\ttext\t7\t6\n<body><p>Hello world.</p></body>\n", "world"},
      {"frontpage", "#select\ttext\t12\t1\n<body><p>Hello world.</p></body>\n", ""},
      {"frontpage", "#select\tcontrol\n<body><p>Hello world.</p></body>\n", ""},
      {"infopath", "", ""},
  };
  for (const auto& c : cases) {
    auto host = Host(c.kind, c.fixture);
    EXPECT_EQ(GetSelectedWord(host->Application()), c.word) << c.kind << " " << c.fixture;
  }
}

// The selection is clipped to the used area A1:C20. A single cell widens to the whole used area
// when translating but stays one cell when marking. A last row or column is clipped to the used
// area's end, but never below the first, so rows 30 and down give row 30, and E2:F3 gives column 5
// alone.
TEST_F(SelectionHelpersTest, TheCellRangeFitsTheUsedArea) {
  // Used area: A1 to C20.
  std::string rows;
  for (int i = 1; i <= 20; ++i) rows += "a\tb\tc\n";
  const struct {
    const char* what;
    std::string marks;
    int16_t mode;
    CellRange range;  // first and last column, first and last row
  } cases[] = {
      {"one cell, translate", "#select\tB2\n", kCellRangeTranslate, {1, 3, 1, 20}},
      {"one cell, mark", "#select\tB2\n", kCellRangeMark, {2, 2, 2, 2}},
      {"a column of 1000 rows", "#select\tB1:B1000\n", kCellRangeTranslate, {2, 2, 1, 20}},
      {"a short column", "#select\tB3:B5\n", kCellRangeTranslate, {2, 2, 3, 5}},
      {"a row of many columns", "#select\tA4:Z4\n", kCellRangeMark, {1, 3, 4, 4}},
      {"the whole sheet", "#select\t1:1048576\n", kCellRangeTranslate, {1, 3, 1, 20}},
      {"whole columns", "#select\tB:E\n", kCellRangeTranslate, {2, 3, 1, 20}},
      {"rows below the used area", "#select\t30:1048576\n", kCellRangeTranslate, {1, 3, 30, 30}},
      {"a block right of it", "#select\tE2:F3\n", kCellRangeMark, {5, 5, 2, 3}},
  };
  for (const auto& c : cases) {
    auto host = Host("excel", c.marks + rows);
    EXPECT_EQ(GetExcelCellRange(host->Application(), c.mode), c.range) << c.what;
    const auto& selection = Excel(*host).book().selection;
    // The workbook's selection is set to the returned range; CellRect lists first row, first
    // column, last row, last column.
    EXPECT_EQ(selection, (memory::CellRect{c.range.first_row, c.range.first_column, c.range.last_row,
                                           c.range.last_column}))
        << c.what << ": the range is selected";
  }
}

// Each fallback is checked with the failures injected so far. With no used area, the active cell
// B2 is used. With no selection, the initial values {1, 0, 1, 0} come back. A failing Select in
// mark mode still returns the range, and a null application gives an empty CellRange.
TEST_F(SelectionHelpersTest, TheCellRangeFallsBackOnFailures) {
  auto host = Host("excel", "#select\tB2\n#active\tB2\na\tb\tc\na\tb\tc\na\tb\tc\n");
  host->runtime().InjectFailure("Range.SpecialCells", kHostError, "no used area");
  EXPECT_EQ(GetExcelCellRange(host->Application(), kCellRangeTranslate), (CellRange{2, 2, 2, 2}))
      << "the active cell";
  host->runtime().InjectFailure("Application.Selection", kHostError, "no selection");
  EXPECT_EQ(GetExcelCellRange(host->Application(), kCellRangeTranslate), (CellRange{1, 0, 1, 0}))
      << "the start values";
  host->runtime().InjectFailure("Range.Select", kHostError, "cannot select");
  EXPECT_EQ(GetExcelCellRange(host->Application(), kCellRangeMark), (CellRange{2, 2, 2, 2}))
      << "a failed selection is ignored";
  EXPECT_EQ(GetExcelCellRange(nullptr, kCellRangeMark), CellRange{});
}

// Protection with no password is lifted by CheckExcelProtection and recorded in the scope. When
// the scope is destroyed, the protection is put back as it was, whether the block ends normally or
// by an AutomationError, and no message is shown.
TEST_F(SelectionHelpersTest, LiftedProtectionIsPutBackWhenTheCommandEnds) {
  const struct {
    const char* what;
    const char* marks;
    bool sheet, structure, windows;
  } cases[] = {
      {"sheet", "#sheet-protected\n", true, false, false},
      {"workbook", "#workbook-protected\tstructure windows\n", false, true, true},
      {"both", "#sheet-protected\n#workbook-protected\twindows\n", true, false, true},
      {"none", "", false, false, false},
  };
  for (const auto& c : cases) {
    for (bool error : {false, true}) {
      auto host = Host("excel", std::string(c.marks) + "a\n");
      auto& book = Excel(*host).book();
      try {
        ExcelProtectionScope scope;
        ASSERT_TRUE(CheckExcelProtection(host->Application(), scope)) << c.what;
        EXPECT_FALSE(book.sheet_protected || book.structure_protected || book.windows_protected)
            << c.what << ": lifted for the command";
        if (error) throw AutomationError({1004, "the command failed"});
      } catch (const AutomationError&) {
      }
      EXPECT_EQ(book.sheet_protected, c.sheet) << c.what << (error ? " after an error" : "");
      EXPECT_EQ(book.structure_protected, c.structure) << c.what;
      EXPECT_EQ(book.windows_protected, c.windows) << c.what;
    }
  }
  EXPECT_TRUE(box.calls.empty());
}

// Protection set with a password cannot be lifted, so the check returns false and shows one OK
// message. When both the sheet and the workbook are protected, the workbook message wins, and the
// sheet that was lifted first is protected again when the scope ends.
TEST_F(SelectionHelpersTest, ProtectionThatStaysIsToldAndRefused) {
  const struct {
    const char *marks, *message;
  } cases[] = {
      {"#sheet-protected\tsecret\n", "Sheet is Protected, Remove Protection and try again"},
      {"#workbook-protected\tstructure\tsecret\n", "WorkBook is Protected, Remove Protection and try again"},
      {"#sheet-protected\n#workbook-protected\tstructure\tsecret\n",
       "WorkBook is Protected, Remove Protection and try again"},
  };
  State().AddInTitle = "Office Translator";
  for (const auto& c : cases) {
    box.calls.clear();
    auto host = Host("excel", std::string(c.marks) + "a\n");
    {
      ExcelProtectionScope scope;
      EXPECT_FALSE(CheckExcelProtection(host->Application(), scope)) << c.marks;
    }
    ASSERT_EQ(box.calls.size(), 1u) << c.marks;
    EXPECT_EQ(box.calls[0].text, c.message);
    EXPECT_EQ(box.calls[0].flags, platform::ui::kMbOk);
    EXPECT_TRUE(Excel(*host).book().sheet_protected || Excel(*host).book().structure_protected);
    EXPECT_EQ(Excel(*host).book().sheet_protected, std::string(c.marks).find("#sheet") == 0)
        << "a sheet lifted before the refusal is protected again";
  }
  box.calls.clear();
  auto host = Host("excel", "a\n");
  // A failing ProtectStructure read on an unprotected book is taken as a protected workbook and
  // refused with the same message.
  host->runtime().InjectFailure("Workbook.ProtectStructure", kHostError, "busy");
  ExcelProtectionScope scope;
  EXPECT_FALSE(CheckExcelProtection(host->Application(), scope));
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_EQ(box.calls[0].text, "WorkBook is Protected, Remove Protection and try again");
}

// Without the engine, the markers fall back to "[" and "]", and both direction requests return -1.
// Across the two calls, one "Nothing to Translate!" message is shown, with the add-in title and an
// OK button.
TEST_F(SelectionHelpersTest, ShortTextsAndAMissingEngineOfferNothingToTranslate) {
  engine_available = false;
  CreateEngine();
  State().AddInTitle = "Office Translator";
  State().MsgNothingToTranslate = "Nothing to Translate!";
  std::string begin, end;
  GetMarkers(begin, end);
  EXPECT_EQ(begin + end, "[]");
  EXPECT_EQ(SelectLanguageForText(nullptr, "Hello world"), -1);
  EXPECT_EQ(SelectTranslationLanguage(nullptr, "Hello world"), -1);
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_EQ(box.calls[0].text, "Nothing to Translate!");
  EXPECT_EQ(box.calls[0].caption, "Office Translator");
  EXPECT_EQ(box.calls[0].flags, platform::ui::kMbOk);
  EditDictionaryCommand(nullptr);  // nothing to do without the engine
}

// A text of 3 characters is refused before the engine is reached. From 4 characters on,
// SelTrdLanguage runs between SetParentForeground and RestoreParent, and its answer is returned.
// An answer of -1 returns -1 and shows the message once more.
TEST_F(SelectionHelpersTest, TheEngineChoosesTheDirectionOfTextsOfFourCharactersOrMore) {
  UseEngine();
  engine.chosen_direction = 0x10000;
  EXPECT_EQ(SelectTranslationLanguage(nullptr, "abc"), -1);
  EXPECT_TRUE(engine.calls.empty()) << "3 characters never reach the engine";
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_EQ(box.calls[0].text, "Nothing to Translate!");
  EXPECT_EQ(SelectTranslationLanguage(nullptr, "abcd"), 0x10000);
  EXPECT_EQ(engine.calls,
            (std::vector<std::string>{"SetParentForeground()", "SelTrdLanguage(abcd)", "RestoreParent()"}));
  EXPECT_EQ(box.calls.size(), 1u);
  engine.chosen_direction = -1;  // the user cancelled the engine's dialog
  EXPECT_EQ(SelectTranslationLanguage(nullptr, "abcd"), -1);
  EXPECT_EQ(box.calls.size(), 2u);
  // A failing engine is the caller's error, with the parent given back.
  engine.calls.clear();
  engine.failing = {"SelTrdLanguage"};
  // The engine's error is thrown on to the caller, but RestoreParent is still the last engine call
  // made.
  EXPECT_THROW(SelectTranslationLanguage(nullptr, "abcd"), AutomationError);
  EXPECT_EQ(engine.calls.back(), "RestoreParent()");
}

// The markers are read from the engine's string parameters under two fixed keys, and a failing
// GetParamStr is thrown on to the caller.
TEST_F(SelectionHelpersTest, TheMarkersAreTheEngines) {
  UseEngine();
  engine.params[static_cast<int32_t>(0xF0000100u)] = "<<";
  engine.params[static_cast<int32_t>(0xF0000200u)] = ">>";
  std::string begin, end;
  GetMarkers(begin, end);
  EXPECT_EQ(begin, "<<");
  EXPECT_EQ(end, ">>");
  engine.failing = {"GetParamStr"};
  EXPECT_THROW(GetMarkers(begin, end), AutomationError);
}

TEST_F(SelectionHelpersTest, TheDictionaryCommandAsksForADirectionOnlyWithoutAWord) {
  UseEngine();
  auto host = Host("word", "Hello World\n");
  SelectWord(*host, 6, 6);
  EditDictionaryCommand(host->Application());
  SelectWord(*host, 5, 6);  // the blank alone
  EditDictionaryCommand(host->Application());
  // With "world" found, the dictionary dialog gets that word and -2. With only a blank selected,
  // it gets an empty word and -1. Each dialog call sits between SetParentForeground and
  // RestoreParent.
  EXPECT_EQ(engine.calls, (std::vector<std::string>{"SetParentForeground()", "ShowDlgEditDictionary(world,-2)",
                                                    "RestoreParent()", "SetParentForeground()",
                                                    "ShowDlgEditDictionary(,-1)", "RestoreParent()"}));
  // A failing dialog ends the command with no message box.
  engine.failing = {"ShowDlgEditDictionary"};
  EditDictionaryCommand(host->Application());
  EXPECT_TRUE(box.calls.empty()) << "an error ends it silently";
}

// A parser that cuts the text at blanks into items, every second one
// translatable, and says when it is released.
class FakeParser : public glosshub::ITrdParse {
 public:
  // Filled by Parse, in text order, with the blank-separated pieces of the last text set.
  std::vector<std::string> items;
  // Parallel to items: true for the first, third, fifth and later odd-numbered items.
  std::vector<bool> translatable;
  // The last value passed to put_TextFormat, or -1 if it was never set.
  int32_t format = -1;
  // Counts AddRef against Release; the test expects 0 once the code under test has released every
  // reference it took.
  uint32_t references = 0;
  bool backwards = false;  // FindNextTrdItem answers an earlier item

  // Answers only for ITrdParse and IUnknown, and takes a reference on success.
  HRESULT QueryInterface(const pc::IID& iid, void** out) override {
    *out = nullptr;
    if (iid != ITrdParse::kIid && iid != pc::IUnknown::kIid) return pc::E_NOINTERFACE;
    *out = static_cast<ITrdParse*>(this);
    AddRef();
    return pc::S_OK;
  }
  uint32_t AddRef() override { return ++references; }
  // Release never deletes, because the parser is a local object of the test that outlives every
  // reference handed out.
  uint32_t Release() override { return --references; }
  HRESULT SetText(BSTR text) override {
    text_ = pc::BstrToAnsi(text);
    return pc::S_OK;
  }
  HRESULT put_TextFormat(int32_t f) override {
    format = f;
    return pc::S_OK;
  }
  // Cuts at each single blank, so consecutive blanks give empty items. "one two three" becomes
  // one, two, three, marked true, false, true. Writes -1, VARIANT_BOOL true, to report success.
  HRESULT Parse(VARIANT_BOOL* ok) override {
    items.clear();
    translatable.clear();
    size_t at = 0;
    while (at < text_.size()) {
      size_t blank = text_.find(' ', at);
      if (blank == std::string::npos) blank = text_.size();
      items.push_back(text_.substr(at, blank - at));
      translatable.push_back(items.size() % 2 == 1);
      at = blank + 1;
    }
    *ok = -1;
    return pc::S_OK;
  }
  // Returns the first translatable index at or after index, with a negative index treated as 0, or
  // -1 when none remains. In backwards mode it always answers 0.
  HRESULT FindNextTrdItem(int32_t index, int32_t* found) override {
    *found = -1;
    if (backwards) {
      *found = 0;
      return pc::S_OK;
    }
    for (size_t i = static_cast<size_t>(std::max(index, 0)); i < items.size(); ++i) {
      if (translatable[i]) {
        *found = static_cast<int32_t>(i);
        break;
      }
    }
    return pc::S_OK;
  }
  // Rejects indexes outside items with E_INVALIDARG, and otherwise copies the item out as a BSTR.
  HRESULT GetItemText(int32_t index, BSTR* text) override {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return pc::E_INVALIDARG;
    return pc::OutText(items[static_cast<size_t>(index)], text);
  }
  HRESULT GetNumItems(int32_t* count) override {
    *count = static_cast<int32_t>(items.size());
    return pc::S_OK;
  }
  HRESULT GetItemType(int32_t, uint8_t*) override { return pc::E_NOTIMPL; }
  HRESULT GetItemTrd(int32_t, BSTR*) override { return pc::E_NOTIMPL; }
  HRESULT SetItemTrd(int32_t, BSTR) override { return pc::E_NOTIMPL; }
  HRESULT GetTrdText(BSTR*) override { return pc::E_NOTIMPL; }
  HRESULT get_TextFormat(int32_t*) override { return pc::E_NOTIMPL; }
  HRESULT SetTextFromFile(BSTR, VARIANT_BOOL*) override { return pc::E_NOTIMPL; }
  HRESULT SetTextFromUrl(BSTR, VARIANT_BOOL*) override { return pc::E_NOTIMPL; }
  HRESULT SetTextFromClipboard(VARIANT_BOOL*) override { return pc::E_NOTIMPL; }
  HRESULT GetSrcText(BSTR*) override { return pc::E_NOTIMPL; }
  HRESULT putref_HtmlModify(glosshub::IHtmlModify*) override { return pc::E_NOTIMPL; }
  HRESULT SetNTMarks(BSTR, BSTR) override { return pc::E_NOTIMPL; }
  HRESULT SetTextAndFilter(BSTR, BSTR, VARIANT_BOOL*) override { return pc::E_NOTIMPL; }
  HRESULT GetTextId(BSTR*) override { return pc::E_NOTIMPL; }
  HRESULT GetValue(int32_t, int32_t*) override { return pc::E_NOTIMPL; }
  HRESULT SetValue(int32_t, int32_t) override { return pc::E_NOTIMPL; }
  HRESULT AddItem(int32_t, uint8_t, BSTR, BSTR) override { return pc::E_NOTIMPL; }

 private:
  std::string text_;
};

TEST_F(SelectionHelpersTest, TheSampleJoinsTranslatableItemsUntilItPassesAThousandCharacters) {
  UseEngine();
  FakeParser parser;
  int made = 0;
  // Hands out the same parser on every request and counts requests, so the test can check one
  // parser per text.
  State().create_parser = [&](ComPtr<glosshub::ITrdParse>& out) {
    ++made;
    out = ComPtr<glosshub::ITrdParse>(&parser);
    return pc::S_OK;
  };
  // Each translatable item is added after a blank, giving " one three five". The format argument 2
  // reaches the parser, and every reference is released afterwards.
  EXPECT_EQ(TranslatableSample("one two three four five", 2), " one three five");
  EXPECT_EQ(parser.format, 2);
  EXPECT_EQ(parser.references, 0u) << "released when done";

  // 300 translatable items of 9 characters: the sample stops with the
  // item that carries it past 1000 characters.
  std::string text;
  // 300 translatable 9-character items, each adding 10 characters with its blank. After 100 items
  // the sample is exactly 1000 characters, which is not past the limit, so the 101st is added and
  // the sample ends at 1010.
  for (int i = 0; i < 600; ++i) text += (i % 2 == 0 ? "abcdefghi " : "x ");
  const std::string sample = TranslatableSample(text, 0);
  EXPECT_EQ(sample.size(), 1010u);
  EXPECT_EQ(sample.substr(0, 20), " abcdefghi abcdefghi");

  engine.chosen_direction = 0x10000;
  // The sample " one three" is sent once to SelTrdLanguage, and the engine's direction is
  // returned. That makes three parsers in all, one for each sampled text so far.
  EXPECT_EQ(GetTranslatableSample(nullptr, "one two three", 0), 0x10000);
  EXPECT_EQ(engine.calls.back(), "RestoreParent()");
  EXPECT_EQ(CountOf(engine.calls, "SelTrdLanguage( one three)"), 1u);
  EXPECT_EQ(made, 3) << "one parser per text";

  parser.backwards = true;
  // The parser answers 0 after the first item, which is not beyond the previous one, so the walk
  // stops after " one".
  EXPECT_EQ(TranslatableSample("one two three", 0), " one") << "a parser going back ends the walk";
  parser.backwards = false;
  // A text with no translatable item gives an empty sample: nothing to
  // translate.
  EXPECT_EQ(GetTranslatableSample(nullptr, "", 0), -1);
  EXPECT_EQ(box.calls.back().text, "Nothing to Translate!");

  // A failing parser factory throws AutomationError to the caller instead of returning -1.
  State().create_parser = [](ComPtr<glosshub::ITrdParse>&) { return pc::E_FAIL; };
  EXPECT_THROW(GetTranslatableSample(nullptr, "one two three", 0), AutomationError)
      << "no parser ends the calling command";
}

}  // namespace
}  // namespace vlmtrd::test
