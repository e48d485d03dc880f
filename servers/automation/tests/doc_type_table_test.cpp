// The document-type table over a test catalogue and over the five built
// catalogues: rows, filters, save types and save names.
#include "options/doc_type_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>

#include "options/doc_type_methods.h"
#include "platform/component/bstr.h"
#include "support/app.h"
#include "test_support.h"

namespace lingoport {
namespace {

namespace fs = std::filesystem;
using platform::system::testing::TempFolder;

using Strings = std::map<uint32_t, std::string>;

// Builds a string source from a copied map: a number in the map answers its text, and any other
// number answers nullopt. The lambda owns the map, so the source stays valid after the caller's
// map is gone.
DocTypeTable::StringSource SourceOf(Strings strings) {
  return [strings = std::move(strings)](uint32_t number) -> std::optional<std::string> {
    const auto it = strings.find(number);
    if (it == strings.end()) return std::nullopt;
    return it->second;
  };
}

// Rows are numbered from 600 with no gaps and read as type|extension|name|converter|save flag. Row
// 602 names a converter that is never created. Row 603 has only two "|". Row 604 pads its type
// with spaces.
const Strings kRows = {
    {600, "3|rtf|Rich Text||S"},         {601, "2|docx|Word document|libconv.so|"},
    {602, "1|doc|Word 97|missing.so|s"}, {603, "5|wri|Write"},
    {604, " 7 |htm|Web page||S"},        {605, "6|txt|Plain text||"},
};

class DocTypeTableTest : public ::testing::Test {
 protected:
  // folder_ is declared before table_, so its path is ready when table_ is built. libconv.so is
  // written only after table_ exists, yet type 2 is expected to find it, so these tests rely on
  // the converter being looked up when a row is asked for.
  DocTypeTableTest() : table_(SourceOf(kRows), folder_.path()) {
    std::ofstream(folder_.path() + "/libconv.so") << "x";
  }
  TempFolder folder_;
  DocTypeTable table_;
};

TEST_F(DocTypeTableTest, RowsByTypeAndByPosition) {
  // A positive type picks the row with that type. Zero or a negative type picks a row by position:
  // 0 is the first row and -3 the fourth. Any miss answers an empty name, "FIND", save 0 and an
  // empty extension.
  const struct {
    int32_t type;
    const char* doc_type;
    std::string path_cnv;
    int32_t save;
    const char* ext;
  } cases[] = {
      {3, "Rich Text", "", 1, "rtf"},
      {2, "Word document", "", 0, "docx"},  // path filled below
      {1, "Word 97", "FIND", 1, "doc"},     // converter not in the program folder
      {5, "Write", "", 0, "wri"},           // fields 3 and 4 missing
      {7, "Web page", "", 1, "htm"},        // " 7 " read as atol reads it
      {9, "", "FIND", 0, ""},               // no row of the type
      {0, "Rich Text", "", 1, "rtf"},       // position 0
      {-3, "Write", "", 0, "wri"},          // position 3
      {-6, "", "FIND", 0, ""},              // past the end
      {std::numeric_limits<int32_t>::min(), "", "FIND", 0, ""},
  };
  for (const auto& c : cases) {
    const DocTypeData data = table_.GetDocTypeData(c.type);
    // Type 2's converter path depends on the temporary folder, so it is built here rather than
    // written in the table above.
    const std::string path_cnv = c.type == 2 ? folder_.path() + "/libconv.so" : c.path_cnv;
    EXPECT_EQ(data.doc_type, c.doc_type) << c.type;
    EXPECT_EQ(data.path_cnv, path_cnv) << c.type;
    EXPECT_EQ(data.save, c.save) << c.type;
    EXPECT_EQ(data.ext, c.ext) << c.type;
  }

  // A row with fewer than two "|" ends the table there.
  const DocTypeTable cut(
      SourceOf({{600, "3|rtf|Rich Text||S"}, {601, "5|wri"}, {602, "6|txt|Text||"}}),
      folder_.path());
  // Row 601 "5|wri" has one "|", so the table stops after row 600. Type 6 in row 602 is never
  // reached, and position -1 is already past the end.
  EXPECT_EQ(cut.GetDocTypeData(5).doc_type, "");
  EXPECT_EQ(cut.GetDocTypeData(6).path_cnv, "FIND");
  EXPECT_EQ(cut.GetDocTypeData(-1).doc_type, "");

  // Without a program folder no converter is found, not even in the
  // current folder.
  EXPECT_EQ(DocTypeTable(SourceOf(kRows), "").GetDocTypeData(2).path_cnv, "FIND");
}

// Splitting gives exactly five fields, and the fifth keeps any further "|". A row with fewer than
// two "|" gives an empty result, while "||" is enough to make five empty fields.
TEST_F(DocTypeTableTest, RowFieldsAndTypeNumbers) {
  using Fields = std::array<std::string_view, 5>;
  EXPECT_EQ(SplitDocTypeRow("a|b|c|d|e|f"), (Fields{"a", "b", "c", "d", "e|f"}));
  EXPECT_EQ(SplitDocTypeRow("a|b|c"), (Fields{"a", "b", "c", "", ""}));
  EXPECT_EQ(SplitDocTypeRow("||"), (Fields{"", "", "", "", ""}));
  EXPECT_FALSE(SplitDocTypeRow("a|b"));
  EXPECT_FALSE(SplitDocTypeRow(""));

  // Type numbers are read the way atol reads them: leading whitespace and a sign are skipped,
  // reading stops at the first non-digit, text with no digits gives 0, and values beyond int32 are
  // clamped to its limits.
  const std::pair<const char*, int32_t> numbers[] = {
      {"3", 3},
      {" \t12abc", 12},
      {"-4", -4},
      {"+7", 7},
      {"x1", 0},
      {"", 0},
      {"-", 0},
      {"99999999999", std::numeric_limits<int32_t>::max()},
      {"-99999999999", std::numeric_limits<int32_t>::min()},
  };
  for (const auto& [text, value] : numbers) EXPECT_EQ(ReadTypeNumber(text), value) << text;
}

// With open=1 each row adds "name (*.ext)|*.ext|" in table order. With open=0 only rows whose
// fifth field is "S" or "s" are listed. An extra "|" always closes the string, so an empty table
// gives just "|".
TEST_F(DocTypeTableTest, FilterStringsTypesAndPositions) {
  EXPECT_EQ(table_.GetDocFilterString(1),
            "Rich Text (*.rtf)|*.rtf|Word document (*.docx)|*.docx|Word 97 (*.doc)|*.doc|"
            "Write (*.wri)|*.wri|Web page (*.htm)|*.htm|Plain text (*.txt)|*.txt||");
  EXPECT_EQ(table_.GetDocFilterString(0),
            "Rich Text (*.rtf)|*.rtf|Word 97 (*.doc)|*.doc|Web page (*.htm)|*.htm||");
  EXPECT_EQ(DocTypeTable(SourceOf({}), folder_.path()).GetDocFilterString(1), "|");

  // The index is 1-based into the list of the given mode. In the open=0 list (rtf, doc, htm),
  // index 2 is Word 97, type 1, and index 3 is type 7. Index 0 or any index past the list answers
  // -1.
  const struct {
    int32_t open;
    int32_t index;
    int32_t type;
  } types[] = {{1, 1, 3}, {1, 6, 6}, {1, 7, -1}, {0, 2, 1}, {0, 3, 7}, {0, 4, -1}, {0, 0, -1}};
  for (const auto& c : types)
    EXPECT_EQ(table_.GetFilterType(c.open, c.index), c.type) << c.open << " " << c.index;

  // This is the inverse of GetFilterType. Types 2 and 5 have rows but no save flag, yet they still
  // get an index in the open=0 list. Type 9 has no row and gets -1 in both modes.
  const struct {
    int32_t open;
    int32_t type;
    int32_t index;
  } indexes[] = {{1, 5, 4}, {0, 5, 2}, {0, 2, 2}, {0, 7, 3}, {0, 3, 1}, {1, 9, -1}, {0, 9, -1}};
  for (const auto& c : indexes)
    EXPECT_EQ(table_.GetFilterIndex(c.open, c.type), c.index) << c.open << " " << c.type;
}

// A savable type answers itself. An unsavable or unknown type answers 3, the RTF row's type.
TEST_F(DocTypeTableTest, SaveTypesAndSaveNames) {
  EXPECT_EQ(table_.GetSaveFilter(1), 1);
  EXPECT_EQ(table_.GetSaveFilter(2), 3);
  EXPECT_EQ(table_.GetSaveFilter(9), 3);

  // Only the last path component's final extension is replaced; a dot in a folder name is ignored
  // and a name without an extension gets one added. An unsavable type falls back to the RTF
  // extension, and names over 300 characters are kept whole.
  const std::string long_name = "/data/" + std::string(300, 'n');
  const struct {
    int32_t type;
    std::string name;
    std::string expected;
  } cases[] = {
      {2, "C:\\Docs\\report.docx", "C:\\Docs\\report.rtf"},  // unsavable: RTF's extension
      {7, "/home/a.b/notes", "/home/a.b/notes.htm"},
      {1, "x.tar.gz", "x.tar.doc"},
      {1, "C:x.txt", "C:x.doc"},
      {7, long_name + ".txt", long_name + ".htm"},  // never cut
  };
  for (const auto& c : cases) EXPECT_EQ(table_.GetSaveFileName(c.type, c.name), c.expected);

  // An empty extension drops the old one together with its dot. An extension that already starts
  // with a dot is not given a second one, so the result is "a/b.x" and not "a/b..x".
  const DocTypeTable bare(SourceOf({{600, "8||Raw||S"}, {601, "9|.x|Dotted||S"}}), "");
  EXPECT_EQ(bare.GetSaveFileName(8, "a/b.txt"), "a/b");
  EXPECT_EQ(bare.GetSaveFileName(9, "a/b.txt"), "a/b.x");
}

// Each built catalogue must hold eight contiguous rows from 600. Each row must split, and each row
// must give a name when asked for by position, where -(rows) is the current row.
TEST(DocTypeCataloguesTest, EveryRowOfTheBuiltCataloguesParses) {
  for (const char* acronym : {"Es", "En", "It", "De", "Fr"}) {
    SCOPED_TRACE(acronym);
    const fs::path file =
        fs::path(QOB_TEST_BINARY_DIR) / "bin" / ("Lingoport" + std::string(acronym) + ".cat");
    const auto catalogue = platform::ui::Catalogue::Load(file);
    ASSERT_TRUE(catalogue);
    // The program folder does not exist, so every row that names a converter answers "FIND".
    const DocTypeTable table(DocTypeTable::CatalogueStrings(catalogue), "/nonexistent");
    int rows = 0;
    for (uint32_t n = 600; catalogue->Has(platform::ui::CatalogueKind::kString, n); ++n, ++rows) {
      EXPECT_TRUE(SplitDocTypeRow(catalogue->String(n))) << n;
      EXPECT_FALSE(table.GetDocTypeData(-(rows)).doc_type.empty()) << n;
    }
    EXPECT_EQ(rows, 8);
    if (std::string(acronym) == "En") {
      EXPECT_EQ(table.GetDocFilterString(1),
                "All documents (*.*)|*.*|Rich Text (*.rtf)|*.rtf|Word document (*.docx)|*.docx|"
                "Plain text (*.txt)|*.txt|Web page (*.html)|*.html|"
                "Word 97-2003 document (*.doc)|*.doc|PDF document (*.pdf)|*.pdf|"
                "Write document (*.wri)|*.wri||");
      EXPECT_EQ(table.GetDocFilterString(0), "Rich Text (*.rtf)|*.rtf|Plain text (*.txt)|*.txt||");
      // Types whose converter is not installed.
      for (const int type : {1, 4, 5}) EXPECT_EQ(table.GetDocTypeData(type).path_cnv, "FIND");
      // The English catalogue's first row is "All documents" with type 19, so filter index 1 maps
      // to 19.
      EXPECT_EQ(table.GetFilterType(1, 1), 19);
      EXPECT_EQ(table.GetFilterType(1, 2), 3);
    }
  }
  // With a null catalogue the table has no rows, which gives the empty-table filter "|".
  EXPECT_EQ(DocTypeTable(DocTypeTable::CatalogueStrings(nullptr), "").GetDocFilterString(1), "|");
}

TEST_F(DocTypeTableTest, TheOptionsMethodsHandOutTheTablesAnswers) {
  using platform::component::Bstr;
  using platform::component::BstrToAnsi;
  using platform::component::E_POINTER;
  using platform::component::S_OK;
  // The out-parameters start at values the calls must overwrite, so a missing write shows up as a
  // failed expectation.
  Bstr doc_type, path_cnv, ext, text;
  int32_t save = -1, number = 0, new_text = -1;

  ASSERT_EQ(doc_types::GetDocTypeData(table_, 2, doc_type.Put(), path_cnv.Put(), &save, ext.Put()),
            S_OK);
  EXPECT_EQ(BstrToAnsi(doc_type.Get()), "Word document");
  EXPECT_EQ(BstrToAnsi(path_cnv.Get()), folder_.path() + "/libconv.so");
  EXPECT_EQ(save, 0);
  EXPECT_EQ(BstrToAnsi(ext.Get()), "docx");
  // A null out-pointer makes the whole call fail with E_POINTER instead of skipping that field.
  EXPECT_EQ(doc_types::GetDocTypeData(table_, 2, doc_type.Put(), nullptr, &save, ext.Put()),
            E_POINTER);

  ASSERT_EQ(doc_types::GetDocFilterString(table_, 0, text.Put()), S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), table_.GetDocFilterString(0));
  ASSERT_EQ(doc_types::GetFilterType(table_, 0, 3, &number), S_OK);
  EXPECT_EQ(number, 7);
  ASSERT_EQ(doc_types::GetFilterIndex(table_, 0, 5, &number), S_OK);
  EXPECT_EQ(number, 2);
  ASSERT_EQ(doc_types::GetSaveFilter(table_, 5, &number), S_OK);
  EXPECT_EQ(number, 3);
  EXPECT_EQ(doc_types::GetSaveFilter(table_, 5, nullptr), E_POINTER);
  ASSERT_EQ(doc_types::GetSaveFileName(table_, 7, Bstr::FromAnsi("C:\\a\\b.txt").Get(), text.Put()),
            S_OK);
  EXPECT_EQ(BstrToAnsi(text.Get()), "C:\\a\\b.htm");

  // The .doc name holds RTF content, so detection with type 19 must go by the content: type 3, an
  // existing file (new_text 0) and no converter.
  const std::string file = folder_.path() + "/x.doc";
  std::ofstream(file) << "{\\rtf1}";
  ASSERT_EQ(doc_types::SelectFileType(table_, Bstr::FromAnsi(file).Get(), 19, path_cnv.Put(),
                                      &new_text, &number),
            S_OK);
  EXPECT_EQ(number, 3);
  EXPECT_EQ(new_text, 0);
  EXPECT_EQ(BstrToAnsi(path_cnv.Get()), "");
  EXPECT_EQ(doc_types::SelectFileType(table_, nullptr, 19, path_cnv.Put(), nullptr, &number),
            E_POINTER);

  // The server's own table follows its loaded catalogue.
  ASSERT_EQ(CLingoportApp::Instance().LoadResourceModule(1), 1);
  EXPECT_EQ(doc_types::CurrentDocTypeTable("").GetDocFilterString(0),
            "Rich Text (*.rtf)|*.rtf|Plain text (*.txt)|*.txt||");
}

}  // namespace
}  // namespace lingoport
