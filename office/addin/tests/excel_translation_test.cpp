// The spreadsheet's translate command against the in-memory spreadsheet
// host and the recording engine, which translates "x" as "<x>".
#include <string>
#include <vector>

#include "office_hosts/memory/excel_host.h"
#include "translate_command_support.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/excel_translation.h"

namespace vlmtrd::test {
namespace {

using namespace office_hosts;
using office_hosts::memory::ExcelHost;
using office_hosts::memory::OfficeHost;

// Helpers that read the in-memory workbook behind a host. The dynamic_cast to a reference throws
// std::bad_cast for a host that is not a spreadsheet.
class ExcelTranslationTest : public TranslateCommandTest {
 protected:
  static ExcelHost& Excel(OfficeHost& host) { return dynamic_cast<ExcelHost&>(host); }
  static std::string Text(OfficeHost& host, int32_t row, int32_t column) {
    // Rows and columns are 1-based: Get(1, 1) is the first cell of the fixture.
    return Excel(host).book().sheet.Get(row, column).text;
  }
  // The rows of a column of `rows` texts "r1" to "rN" beside "x" and "y".
  static std::string Rows(int rows) {
    std::string out;
    // Tabs separate columns and newlines separate rows. Rows(2) is "r1\tx\ty\nr2\tx\ty\n": the
    // "rN" texts fill column A, and "x" and "y" fill columns B and C.
    for (int i = 1; i <= rows; ++i) out += "r" + std::to_string(i) + "\tx\ty\n";
    return out;
  }
};

TEST_F(ExcelTranslationTest, TheSelectionDecidesTheCellsAndTheProgressCountsRows) {
  const struct {
    const char* what;
    std::string fixture;
    std::vector<std::string> translated;  // the texts sent, row by row
    std::vector<std::string> progress;
  } cases[] = {
      {"one cell: the used area from A1", "#select\tC3\n" + Rows(3),
       {"r1", "x", "y", "r2", "x", "y", "r3", "x", "y"},
       {"SetProgressRange(3)", "SetProgressPos(1)", "SetProgressPos(2)", "SetProgressPos(3)"}},
      {"a column of 1000 rows on a sheet used to row 20", "#select\tA2:A1000\n" + Rows(20),
       {"r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10", "r11", "r12", "r13", "r14", "r15", "r16", "r17",
        "r18", "r19", "r20"},
       {"SetProgressRange(19)"}},
      {"a block", "#select\tB2:C3\n" + Rows(4), {"x", "y", "x", "y"},
       {"SetProgressRange(2)", "SetProgressPos(1)", "SetProgressPos(2)"}},
  };
  for (const auto& c : cases) {
    translator.calls.clear();
    auto host = Host("excel", c.fixture);
    TranslateExcelWorkbook(host->Application());
    EXPECT_EQ(translator.Translated(), c.translated) << c.what;
    std::vector<std::string> progress = translator.CallsOf("SetProgressRange");
    for (const auto& p : translator.CallsOf("SetProgressPos")) progress.push_back(p);
    // Where one entry is expected, only the range is compared, so the 19 positions of the long
    // column need not be listed.
    if (c.progress.size() == 1) progress.resize(1);
    EXPECT_EQ(progress, c.progress) << c.what;
    // The progress window is ended exactly once per command.
    EXPECT_EQ(translator.CallsOf("EndDlgProgress").size(), 1u) << c.what;
    EXPECT_TRUE(box.calls.empty()) << c.what;
  }
  auto host = Host("excel", "#select\tA2:A1000\n" + Rows(20));
  TranslateExcelWorkbook(host->Application());
  EXPECT_EQ(Text(*host, 1, 1), "r1") << "above the selection";
  EXPECT_EQ(Text(*host, 20, 1), "<r20>");
  EXPECT_EQ(Text(*host, 20, 2), "x") << "beside the selection";
  // The selection is left cut down to the used rows, A2:A20.
  EXPECT_EQ(Excel(*host).book().selection, (memory::CellRect{2, 1, 20, 1})) << "the range stays selected";
}

// Cells are written as the fixture reads them: a quoted cell takes escaped line breaks, and "="
// starts a formula. Only text cells change. A wholly marked text loses its markers without
// reaching the engine, and a bare "[]" becomes empty. A line break at the end is kept outside the
// translation, while one inside is dropped.
TEST_F(ExcelTranslationTest, TextCellsAreTranslatedMarkedOnesUnmarkedAndTheRestLeftAlone) {
  struct Cell {
    VarType type;
    double number;
    std::string text;
  };
  const struct {
    const char *what, *cell;
    Cell after;
  } cases[] = {
      {"a text", "Hello world", {kVtText, 0, "<Hello world>"}},
      {"wholly marked", "[x]", {kVtText, 0, "x"}},
      {"marked at both ends with text between", "[a] text [b]", {kVtText, 0, "<[a] text [b]>"}},
      {"an end marker followed by more text", "[a] more", {kVtText, 0, "<[a] more>"}},
      {"an end marker then text then an end marker", "[a] b]", {kVtText, 0, "<[a] b]>"}},
      {"a marker pair alone", "[]", {kVtEmpty, 0, ""}},
      {"a line break at the end", "\"Hello\\r\\n\"", {kVtText, 0, "<Hello>\r\n"}},
      {"a line break inside", "\"one\\ntwo\"", {kVtText, 0, "<onetwo>"}},
      {"a number", "12.5", {kVtNumber, 12.5, ""}},
      {"a date", "2024-01-31", {kVtDate, 45322, ""}},
      {"a boolean", "TRUE", {kVtBool, -1, ""}},
      {"an error value", "#N/A", {kVtError, kXlErrNA, ""}},
      {"a formula", "=A2&\"x\"", {kVtText, 0, "=A2&\"x\""}},
  };
  // The selection covers the 13 cases plus one more row, so 13 cases give A1:A14.
  std::string fixture = "#select\tA1:A" + std::to_string(std::size(cases) + 1) + "\n";
  for (const auto& c : cases) fixture += std::string(c.cell) + "\n";
  // The leading tab leaves A14 empty inside the selection, with "last" in B14.
  fixture += "\tlast\n";  // an empty cell above a used one
  auto host = Host("excel", fixture);
  TranslateExcelWorkbook(host->Application());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const memory::ExcelCell& cell = Excel(*host).book().sheet.Get(static_cast<int32_t>(i + 1), 1);
    EXPECT_EQ(cell.type, cases[i].after.type) << cases[i].what;
    EXPECT_EQ(cell.text, cases[i].after.text) << cases[i].what;
    EXPECT_EQ(cell.number, cases[i].after.number) << cases[i].what;
  }
  EXPECT_TRUE(Excel(*host).book().sheet.Get(static_cast<int32_t>(std::size(cases) + 1), 1).empty());
  // The six texts sent are the plain text, the three that are marked without being wholly marked,
  // and the two with line breaks.
  EXPECT_EQ(translator.CallsOf("TranslateText").size(), 6u) << "marked, numeric, formula and empty cells skip the engine";
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(ExcelTranslationTest, WholeMarkersOfSeveralCharactersAreCompared) {
  // The cases require a text to start with the begin marker and end with the end marker without
  // the two overlapping, and to hold neither marker in between. "<<x>>>" leaves "x>" in between,
  // so it counts. "<<a>> b <<c>>" holds both markers inside, and "<<>" overlaps, so neither
  // counts.
  const struct {
    const char *text;
    bool whole;
  } cases[] = {
      {"<<x>>", true},          {"<<a>> b <<c>>", false}, {"<x>>", false},  {"<<x>", false},
      {"<<>>", true},           {"<<>", false},           {"<<x>>>", true}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWhollyMarked(c.text, "<<", ">>"), c.whole) << c.text;
  // Empty markers never make a text wholly marked.
  EXPECT_FALSE(IsWhollyMarked("x", "", "")) << "no markers mark nothing";

  // These engine parameters give the markers the command uses, replacing "[" and "]".
  translator.params[static_cast<int32_t>(0xF0000100u)] = "<<";
  translator.params[static_cast<int32_t>(0xF0000200u)] = ">>";
  auto host = Host("excel", "#select\tA1:A3\n<<kept words>>\n<<a>> b <<c>>\n[x]\n");
  TranslateExcelWorkbook(host->Application());
  EXPECT_EQ(Text(*host, 1, 1), "kept words");
  // A text that is not wholly marked goes to the engine whole, markers included, and comes back
  // wrapped.
  EXPECT_EQ(Text(*host, 2, 1), "<<<a>> b <<c>>>");
  // Once the markers are "<<" and ">>", the brackets are plain text and are translated.
  EXPECT_EQ(Text(*host, 3, 1), "<[x]>") << "another pair's markers are text";
}

TEST_F(ExcelTranslationTest, TheCopyIsSavedBeforeAnyCellChanges) {
  auto host = Host("excel", "Hello\tworld\n");
  const std::string name = Excel(*host).name();
  TranslateExcelWorkbook(host->Application());
  const auto& saves = Excel(*host).save_as_calls();
  ASSERT_EQ(saves.size(), 1u);
  // The copy is named "Translation of <name>.xls" and saved in the normal workbook format.
  EXPECT_TRUE(saves[0].file_name.ends_with("Translation of " + name + ".xls")) << saves[0].file_name;
  EXPECT_EQ(saves[0].file_format, kXlWorkbookNormal);
  // SaveAs is recorded before the first cell write, so the original file never holds a translated
  // cell.
  EXPECT_LT(FirstCall(*host, "Workbook.SaveAs"), FirstCall(*host, "Range.Value="));
  EXPECT_EQ(Excel(*host).name(), "Translation of " + name + ".xls") << "the copy is the open workbook";
  EXPECT_EQ(Text(*host, 1, 2), "<world>");
}

TEST_F(ExcelTranslationTest, TheSampleIsTheFirstTextCellsUpToAThousandCharactersOrCells) {
  // Ten cells of 99 characters fill the sample; the eleventh is not read.
  std::string rows;
  // Each row holds a 99-character text in column A, a number in column B and a formula in column
  // C. Only the texts go into the sample.
  for (int i = 0; i < 12; ++i) rows += std::string(99, static_cast<char>('a' + i)) + "\t12\t=A1\n";
  auto host = Host("excel", "#select\tA1:C12\n" + rows);
  translator.chosen_direction = -1;
  // The engine's answer from SelTrdLanguage, here -1, is returned unchanged.
  EXPECT_EQ(DetectExcelLanguage(host->Application(), CellRange{1, 3, 1, 12}), -1);
  std::string expected;
  // Each text is joined with a trailing blank, so ten texts make 10 × 100 = 1000 characters and
  // the sample stops there.
  for (int i = 0; i < 10; ++i) expected += std::string(99, static_cast<char>('a' + i)) + " ";
  EXPECT_EQ(translator.CallsOf("SelTrdLanguage"), std::vector<std::string>{"SelTrdLanguage(" + expected + ")"});

  // A thousand cells are visited whatever they hold: text after them is
  // never seen, and the user hears there is nothing to translate.
  std::string empty_rows(1000, '\n');
  // Rows 1 to 1000 are empty, so the thousand-cell limit is spent before the text in row 1001 is
  // reached.
  auto sparse = Host("excel", "#select\tA1:A1001\n" + empty_rows + "late text\n");
  translator.calls.clear();
  box.calls.clear();
  TranslateExcelWorkbook(sparse->Application());
  EXPECT_TRUE(translator.CallsOf("SelTrdLanguage").empty());
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_EQ(box.calls[0].text, "Nothing to Translate!");
  EXPECT_EQ(Text(*sparse, 1001, 1), "late text");
  // With nothing to translate, no direction is asked for and no progress window opens.
  EXPECT_TRUE(translator.CallsOf("ShowDlgProgress").empty());
}

TEST_F(ExcelTranslationTest, FailuresBeforeTheCellsHaveNothingToTranslate) {
  const struct {
    const char *what, *host_member, *engine_method;
  } cases[] = {
      {"the sample's cells", "Range.HasFormula", nullptr},
      {"a cell's value", "Range.Value", nullptr},
      {"the engine's direction", nullptr, "SelTrdLanguage"},
      {"the progress range", nullptr, "SetProgressRange"},
  };
  for (const auto& c : cases) {
    // The sheet is protected without a password, so the command can lift the protection, and each
    // case checks that it is put back.
    auto host = Host("excel", "#sheet-protected\nHello\tworld\n");
    // The failure hits every call of that member, whether a host read or an engine method fails.
    if (c.host_member) host->runtime().InjectFailure(c.host_member, kHostError, "busy");
    translator.failing.clear();
    if (c.engine_method) translator.failing.insert(c.engine_method);
    translator.calls.clear();
    box.calls.clear();
    TranslateExcelWorkbook(host->Application());
    // Each of these failures ends in the box "Nothing to Translate!" under the add-in title, and
    // no text reaches the engine.
    ASSERT_FALSE(box.calls.empty()) << c.what;
    EXPECT_EQ(box.calls.back().text, "Nothing to Translate!") << c.what;
    EXPECT_EQ(box.calls.back().caption, State().AddInTitle);
    EXPECT_EQ(Text(*host, 1, 1), "Hello") << c.what;
    EXPECT_TRUE(translator.CallsOf("TranslateText").empty()) << c.what;
    // A progress window opened before the failure must also be ended.
    EXPECT_EQ(translator.CallsOf("ShowDlgProgress").size(), translator.CallsOf("EndDlgProgress").size())
        << c.what << ": no progress window is left open";
    EXPECT_TRUE(Excel(*host).book().sheet_protected) << c.what << ": the protection is put back";
  }
}

TEST_F(ExcelTranslationTest, AFailureAmongTheCellsTellsTheRightsAndClosesTheProgress) {
  auto host = Host("excel", "#sheet-protected\n#select\tA1:A3\none\ntwo\nthree\n");
  // The last argument makes only the second write fail, so A1 is written and A2 is not.
  host->runtime().InjectFailure("Range.Value=", kHostError, "read-only folder", 2);
  TranslateExcelWorkbook(host->Application());
  ASSERT_EQ(box.calls.size(), 1u);
  // A failing write ends the command with the message about modification rights, after the
  // progress window is ended and the protection is restored.
  EXPECT_EQ(box.calls[0].text, State().MsgNoModifyRights);
  EXPECT_NE(State().MsgNoModifyRights.find("modification rights"), std::string::npos);
  EXPECT_EQ(box.calls[0].caption, State().AddInTitle);
  EXPECT_EQ(translator.CallsOf("EndDlgProgress").size(), 1u);
  EXPECT_EQ(Text(*host, 1, 1), "<one>") << "cells before the failure stay translated";
  EXPECT_EQ(Text(*host, 2, 1), "two");
  EXPECT_EQ(Text(*host, 3, 1), "three") << "the command ends at the failure";
  EXPECT_TRUE(Excel(*host).book().sheet_protected) << "the protection is put back";
}

TEST_F(ExcelTranslationTest, FailingMarkersAreTheCallersErrorAndTheProtectionComesBack) {
  auto host = Host("excel", "#workbook-protected\tstructure\nHello\n");
  translator.failing = {"GetParamStr"};
  // A failing read of the markers throws out of the command before any save, and the workbook's
  // structure protection is still in place.
  EXPECT_THROW(TranslateExcelWorkbook(host->Application()), AutomationError);
  EXPECT_TRUE(Excel(*host).book().structure_protected);
  EXPECT_TRUE(Excel(*host).save_as_calls().empty());
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(ExcelTranslationTest, CancelStopsBeforeTheNextRow) {
  auto host = Host("excel", "#select\tA1:B3\na\tb\nc\td\ne\tf\n");
  // The flag is set while "b", the last cell of row 1, is being translated. The row in hand is
  // finished and the check before row 2 stops the command.
  translator.on_translate = [this](const std::string& text) {
    if (text == "b") translator.cancelled = 1;
  };
  TranslateExcelWorkbook(host->Application());
  EXPECT_EQ(translator.Translated(), (std::vector<std::string>{"a", "b"})) << "the row in hand is finished";
  EXPECT_EQ(Text(*host, 2, 1), "c");
  EXPECT_EQ(translator.CallsOf("EndDlgProgress").size(), 1u);
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(ExcelTranslationTest, ProtectionThatStaysAndNoWindowStopAtOnce) {
  // A sheet protected with a password cannot be lifted, so the command stops with the protection
  // message and changes nothing.
  auto locked = Host("excel", "#sheet-protected\tsecret\nHello\n");
  TranslateExcelWorkbook(locked->Application());
  ASSERT_EQ(box.calls.size(), 1u);
  EXPECT_EQ(box.calls[0].text, "Sheet is Protected, Remove Protection and try again");
  EXPECT_EQ(Text(*locked, 1, 1), "Hello");
  // With no application there is neither a box nor a translation.
  TranslateExcelWorkbook(nullptr);
  EXPECT_EQ(box.calls.size(), 1u);
  EXPECT_TRUE(translator.CallsOf("TranslateText").empty());
}

}  // namespace
}  // namespace vlmtrd::test
