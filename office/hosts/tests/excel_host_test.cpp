// The spreadsheet host through the interfaces an add-in uses.
#include "host_test_support.h"
#include "platform/component/error_info.h"
#include "platform/system/paths.h"

namespace office_hosts_test {
namespace {

using platform::component::Bstr;
using platform::component::ComPtr;
using platform::component::TakeErrorDescription;
using platform::component::VARIANT_FALSE;

class ExcelHostTest : public HostTest {};

// Row and column of a range, and the counts of its rows and columns.
struct Shape {
  int32_t row = 0, column = 0, rows = 0, columns = 0;
  bool operator==(const Shape&) const = default;
};

// Gets the top-left row and column, then the counts of the Rows and Columns collections; a getter
// that fails leaves its member at 0.
Shape ShapeOf(IRange& range) {
  Shape s;
  ComPtr<IRange> rows, columns;
  EXPECT_EQ(range.get_Row(&s.row), S_OK);
  EXPECT_EQ(range.get_Column(&s.column), S_OK);
  EXPECT_EQ(range.get_Rows(rows.Put()), S_OK);
  EXPECT_EQ(rows->get_Count(&s.rows), S_OK);
  EXPECT_EQ(range.get_Columns(columns.Put()), S_OK);
  EXPECT_EQ(columns->get_Count(&s.columns), S_OK);
  return s;
}

// Twenty one-cell rows, except row 7, which has three cells with an empty one in the middle.
TEST_F(ExcelHostTest, UsedAreaCornerIsTheLastRowAndColumnWithAValue) {
  std::string fixture;
  for (int row = 1; row <= 20; ++row) fixture += row == 7 ? "a\t\tc\n" : "x" + std::to_string(row) + "\n";
  auto host = OpenExcel(fixture);
  auto app = ExcelApp(*host);
  ComPtr<IRange> active, corner;
  ASSERT_EQ(app->get_ActiveCell(active.Put()), S_OK);
  ASSERT_EQ(active->SpecialCells(kCellTypeLastCell, corner.Put()), S_OK);
  // The corner combines the last row (20) with the widest column (3, from row 7), although cell
  // C20 holds nothing.
  EXPECT_EQ(ShapeOf(*corner.Get()), (Shape{20, 3, 1, 1}));
  // Only kCellTypeLastCell is accepted; any other type is refused.
  EXPECT_EQ(active->SpecialCells(2, corner.Put()), kHostError);

  auto empty = OpenExcel("", "empty.tsv");
  ASSERT_EQ(ExcelApp(*empty)->get_ActiveCell(active.Put()), S_OK);
  ASSERT_EQ(active->SpecialCells(kCellTypeLastCell, corner.Put()), S_OK);
  // A sheet with no values has A1 as its corner.
  EXPECT_EQ(ShapeOf(*corner.Get()), (Shape{1, 1, 1, 1}));
}

// A whole-column selection spans kExcelRows rows, and a whole-row one spans kExcelColumns columns.
TEST_F(ExcelHostTest, SelectionCountsItsRowsAndColumns) {
  const struct {
    const char* select;
    Shape shape;
  } cases[] = {
      {"B:B", {1, 2, kExcelRows, 1}},
      {"B2:D5", {2, 2, 4, 3}},
      {"3:4", {3, 1, 2, kExcelColumns}},
      {"C7", {7, 3, 1, 1}},
  };
  for (const auto& c : cases) {
    // The mark line comes first, followed by one data row.
    auto host = OpenExcel(std::string("#select\t") + c.select + "\nx\n");
    ComPtr<IRange> selection;
    ASSERT_EQ(ExcelApp(*host)->get_Selection(selection.Put()), S_OK);
    EXPECT_EQ(ShapeOf(*selection.Get()), c.shape) << c.select;
  }
  // The whole sheet has more cells than a count holds.
  auto host = OpenExcel("#select\tA:XFD\n");
  ComPtr<IRange> selection;
  ASSERT_EQ(ExcelApp(*host)->get_Selection(selection.Put()), S_OK);
  int32_t count = 0;
  EXPECT_EQ(selection->get_Count(&count), kHostError);
}

// The two corners are given bottom-right first: C5 and B2.
TEST_F(ExcelHostTest, RangeOfTwoCellsSelectsTheirRectangle) {
  auto host = OpenExcel("x\n");
  auto app = ExcelApp(*host);
  ComPtr<IRange> first, last, range, selection, active;
  ASSERT_EQ(app->Cells(5, 3, first.Put()), S_OK);
  ASSERT_EQ(app->Cells(2, 2, last.Put()), S_OK);
  ASSERT_EQ(app->Range(first.Get(), last.Get(), range.Put()), S_OK);
  ASSERT_EQ(range->Select(), S_OK);
  ASSERT_EQ(app->get_Selection(selection.Put()), S_OK);
  // Range orders the corners, so the result starts at B2 and covers rows 2 to 5 (4 rows) and
  // columns B to C (2 columns).
  EXPECT_EQ(ShapeOf(*selection.Get()), (Shape{2, 2, 4, 2}));
  ASSERT_EQ(app->get_ActiveCell(active.Put()), S_OK);
  // Selecting moves the active cell to the selection's top-left cell.
  EXPECT_EQ(ShapeOf(*active.Get()), (Shape{2, 2, 1, 1}));
  // Only the #select mark is written; no #active line appears for the top-left active cell.
  EXPECT_EQ(host->DocumentTexts()[0], "#select\tB2:C5\nx\n");
  // Rows and columns count from 1, so row 0 and column kExcelColumns + 1 are out of range.
  EXPECT_EQ(app->Cells(0, 1, first.Put()), kHostError);
  EXPECT_EQ(app->Cells(1, kExcelColumns + 1, first.Put()), kHostError);
}

// A formula reads as text with HasFormula set, and a leading apostrophe forces text.
TEST_F(ExcelHostTest, CellsGiveTheirValuesKindAndFormulaFlag) {
  const struct {
    const char* spelling;
    VarType type;
    bool formula;
  } cases[] = {
      {"word", kVtText, false}, {"12.5", kVtNumber, false}, {"=A1*2", kVtText, true},
      {"TRUE", kVtBool, false}, {"#N/A", kVtError, false},  {"2024-01-31", kVtDate, false},
      {"'12", kVtText, false},  {"", kVtEmpty, false},
  };
  std::string row;
  // Each spelling is followed by a tab, so the row ends with a trailing tab and the eight cases
  // fill columns 1 to 8.
  for (const auto& c : cases) row += std::string(c.spelling) + "\t";
  auto host = OpenExcel(row + "\n");
  auto app = ExcelApp(*host);
  for (int32_t column = 1; const auto& c : cases) {
    ComPtr<IRange> cell;
    ASSERT_EQ(app->Cells(1, column++, cell.Put()), S_OK);
    Variant value;
    VARIANT_BOOL formula = VARIANT_FALSE;
    ASSERT_EQ(cell->get_Value(&value), S_OK);
    ASSERT_EQ(cell->get_HasFormula(&formula), S_OK);
    EXPECT_EQ(value.type(), c.type) << c.spelling;
    EXPECT_EQ(formula != 0, c.formula) << c.spelling;
  }
  ComPtr<IRange> cell;
  // Column 7 is the apostrophe case; its value drops the apostrophe.
  ASSERT_EQ(app->Cells(1, 7, cell.Put()), S_OK);
  Variant value;
  ASSERT_EQ(cell->get_Value(&value), S_OK);
  EXPECT_EQ(value.text(), "12");
  ASSERT_EQ(app->Cells(1, 2, cell.Put()), S_OK);
  ASSERT_EQ(cell->get_Value(&value), S_OK);
  EXPECT_EQ(value.number(), 12.5);
}

TEST_F(ExcelHostTest, ProtectionIsLiftedAndPutBackAndAPasswordKeepsIt) {
  // The sheet is protected with no password, while the workbook protects structure and windows
  // under the password pw.
  auto host = OpenExcel("#sheet-protected\n#workbook-protected\tstructure windows\tpw\nx\n");
  auto app = ExcelApp(*host);
  ComPtr<IWorksheet> sheet;
  ComPtr<IWorkbook> book;
  ASSERT_EQ(app->get_ActiveSheet(sheet.Put()), S_OK);
  ASSERT_EQ(app->get_ActiveWorkbook(book.Put()), S_OK);
  VARIANT_BOOL on = VARIANT_FALSE;

  // A protected sheet refuses changes to its cells.
  ComPtr<IRange> cell;
  // A1 starts as "x".
  ASSERT_EQ(app->Cells(1, 1, cell.Put()), S_OK);
  const Variant text = Variant::Text("new");
  EXPECT_EQ(cell->put_Value(&text), kHostError);

  // With no password set, Unprotect with null lifts the sheet's protection.
  ASSERT_EQ(sheet->Unprotect(nullptr), S_OK);
  ASSERT_EQ(sheet->get_ProtectContents(&on), S_OK);
  EXPECT_FALSE(on);
  EXPECT_EQ(cell->put_Value(&text), S_OK);
  ASSERT_EQ(sheet->Protect(nullptr), S_OK);
  ASSERT_EQ(sheet->get_ProtectContents(&on), S_OK);
  EXPECT_TRUE(on);

  // The workbook's password: without it, it stays protected.
  EXPECT_EQ(book->Unprotect(nullptr), kHostError);
  // A failed unprotect leaves a description that TakeErrorDescription reads and clears.
  EXPECT_EQ(TakeErrorDescription(), "The password is not correct.");
  ASSERT_EQ(book->get_ProtectStructure(&on), S_OK);
  EXPECT_TRUE(on);
  ASSERT_EQ(book->Unprotect(Bstr::FromAnsi("pw").Get()), S_OK);
  ASSERT_EQ(book->get_ProtectStructure(&on), S_OK);
  EXPECT_FALSE(on);
  ASSERT_EQ(book->get_ProtectWindows(&on), S_OK);
  EXPECT_FALSE(on);
  // The workbook is protected again with no password and windows only.
  ASSERT_EQ(book->Protect(nullptr, VARIANT_FALSE, platform::component::VARIANT_TRUE), S_OK);
  // The sheet stays protected without a password, the workbook mark now lists only windows with no
  // password, and A1 holds the value written while the sheet was unprotected.
  EXPECT_EQ(host->DocumentTexts()[0], "#sheet-protected\n#workbook-protected\twindows\nnew\n");
}

TEST_F(ExcelHostTest, SaveAsRecordsItsArgumentsAndTheCopyReadsBack) {
  // Maps drive C to the test folder so the Windows-style path below resolves under it.
  ASSERT_TRUE(sys::SetDriveFolder('C', Folder()));
  ASSERT_TRUE(sys::MakeDirectories(Folder() + "/Data"));
  auto host = OpenExcel("#select\tA:A\nName\tAmount\nrent\t1200\n");
  auto app = ExcelApp(*host);
  ComPtr<IWorkbook> book;
  ASSERT_EQ(app->get_ActiveWorkbook(book.Put()), S_OK);
  ComPtr<IRange> cell;
  ASSERT_EQ(app->Cells(2, 1, cell.Put()), S_OK);
  const Variant text = Variant::Text("line one\nline two");
  // A2 was "rent"; any change clears Saved.
  ASSERT_EQ(cell->put_Value(&text), S_OK);
  VARIANT_BOOL saved = platform::component::VARIANT_TRUE;
  ASSERT_EQ(book->get_Saved(&saved), S_OK);
  EXPECT_FALSE(saved);

  ASSERT_EQ(book->SaveAs(Bstr::FromAnsi("C:\\Data\\Translation of book.tsv.xls").Get(), kXlWorkbookNormal,
                         Bstr::FromAnsi("").Get(), nullptr, VARIANT_FALSE, VARIANT_FALSE, kXlNoChange),
            S_OK);
  ASSERT_EQ(host->save_as_calls().size(), 1u);
  const SaveAsRecord& r = host->save_as_calls()[0];
  EXPECT_EQ(r.file_name, "C:\\Data\\Translation of book.tsv.xls");
  EXPECT_EQ(r.file_format, kXlWorkbookNormal);
  EXPECT_EQ(r.access_mode, kXlNoChange);
  EXPECT_FALSE(r.read_only_recommended);
  EXPECT_FALSE(r.create_backup);
  // After SaveAs, path() holds the folder part of the file name and name() holds the part after
  // the last backslash.
  EXPECT_EQ(host->path(), "C:\\Data");
  EXPECT_EQ(host->name(), "Translation of book.tsv.xls");
  ASSERT_EQ(book->get_Saved(&saved), S_OK);
  EXPECT_TRUE(saved);

  std::string error;
  auto copy = OpenHost("excel", Folder() + "/Data/Translation of book.tsv.xls", &error);
  ASSERT_NE(copy, nullptr) << error;
  EXPECT_EQ(copy->DocumentTexts(), host->DocumentTexts());
  // The newline inside A2 is written as a quoted cell with a backslash escape, and the #select
  // mark is kept.
  EXPECT_EQ(copy->DocumentTexts()[0], "#select\tA:A\nName\tAmount\n\"line one\\nline two\"\t1200\n");

  // A folder that is not there: the save fails and says why.
  EXPECT_EQ(book->SaveAs(Bstr::FromAnsi("C:\\Missing\\x.xls").Get(), kXlWorkbookNormal, nullptr, nullptr,
                         VARIANT_FALSE, VARIANT_FALSE, kXlNoChange),
            kHostError);
  // The failed save does not rename the book.
  EXPECT_NE(TakeErrorDescription().find("Cannot save C:\\Missing\\x.xls"), std::string::npos);
  EXPECT_EQ(host->name(), "Translation of book.tsv.xls");
}

// OpenExcel's fixture is book.tsv in the test folder, which Save overwrites.
TEST_F(ExcelHostTest, SaveWritesTheWorkbookWhereItWasRead) {
  auto host = OpenExcel("a\n");
  auto app = ExcelApp(*host);
  ComPtr<IRange> cell;
  ASSERT_EQ(app->Cells(2, 2, cell.Put()), S_OK);
  const Variant number = Variant::Number(42);
  ASSERT_EQ(cell->put_Value(&number), S_OK);
  ComPtr<IWorkbook> book;
  ASSERT_EQ(app->get_ActiveWorkbook(book.Put()), S_OK);
  ASSERT_EQ(book->Save(), S_OK);
  std::string text;
  ASSERT_TRUE(sys::ReadWholeFile(Folder() + "/book.tsv", text));
  // B2 set on a one-row sheet adds a second row whose first cell is empty.
  EXPECT_EQ(text, "a\n\t42\n");
  ComPtr<IWindows> windows;
  int32_t count = 0;
  ASSERT_EQ(app->get_Windows(windows.Put()), S_OK);
  ASSERT_EQ(windows->get_Count(&count), S_OK);
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace office_hosts_test
