// Fixtures: read with bounds, refused with their line, written back as they
// were read; and the driver that runs a host on one.
#include "component_fixture.h"
#include "host_test_support.h"
#include "office_hosts/memory/fixture.h"
#include "platform/text/codec.h"

namespace office_hosts_test {
namespace {

using platform::component::ComPtr;

// Runs the built qob_officehost driver as a child process, giving it an output folder under the
// test folder.
class HostFixtureTest : public HostTest {
 protected:
  component_test::ChildOutcome RunDriver(const std::vector<std::string>& args) const {
    return component_test::RunChild(BuiltFile("qob_officehost"), args, Folder() + "/output");
  }
};

TEST_F(HostFixtureTest, MalformedFixtureIsRefusedWithItsLine) {
  // Cell positions in the messages count from 1; each error must equal the path, a colon and the
  // text.
  const struct {
    std::string text;
    const char* error;  // after "<path>:"
  } cases[] = {
      {"a\tb\n\"unclosed\n", "2: cell 1: a quoted cell lacks its closing quote"},
      {"ok\t\"a\\qb\"\n", "1: cell 2: unknown escape in a quoted cell"},
      {"#bogus\n", "1: unknown mark or wrong number of items: #bogus"},
      {"#select\tB2\tC3\n", "1: unknown mark or wrong number of items: #select"},
      {"row\n#select\tZZZZ1\n", "2: not a range: ZZZZ1"},
      {"#select\tA1:B2\n#active\tC3\n", "2: the active cell lies outside the selection"},
      {"x\n\xff\xfe\n", "2: not UTF-8 text"},
      {"\xe4\xb8\x80\n", "1: holds a character Windows-1252 lacks"},
      {"a\rb\n", "1: holds a NUL or carriage-return character"},
      {"1e999\n", "1: cell 1: a number out of range"},
      {"#language\tEnglish\n", "1: #language takes a language number or none"},
  };
  for (const auto& c : cases) {
    const std::string path = WriteFixture("bad.tsv", c.text);
    std::string error;
    EXPECT_EQ(OpenHost("excel", path, &error), nullptr) << c.text;
    EXPECT_EQ(error, path + ":" + c.error) << c.text;
  }
  std::string error;
  EXPECT_EQ(OpenHost("excel", Folder(), &error), nullptr);  // a folder is no fixture
  EXPECT_EQ(error.rfind(Folder() + ":1: ", 0), 0u) << error;
  // An unknown kind is refused before the file is read, so its message has no path.
  EXPECT_EQ(OpenHost("paint", WriteFixture("ok.tsv", "x\n"), &error), nullptr);
  EXPECT_EQ(error, "unknown host kind: paint");
}

TEST_F(HostFixtureTest, LimitsAreErrorsWithTheLineThatPassedThem) {
  FixtureLimits limits;
  limits.max_lines = 3;
  limits.max_line_bytes = 8;
  std::vector<std::string> lines;
  std::string error;
  // The fourth line is the first past max_lines 3, and the error names it.
  EXPECT_FALSE(SplitFixtureText("f", "1\n2\n3\n4\n", limits, lines, &error));
  EXPECT_EQ(error, "f:4: more than 3 lines");
  // "much too long" is 13 bytes, over the 8-byte limit.
  EXPECT_FALSE(SplitFixtureText("f", "short\nmuch too long\n", limits, lines, &error));
  EXPECT_EQ(error, "f:2: line longer than 8 bytes");
  limits.max_bytes = 4;
  EXPECT_FALSE(SplitFixtureText("f", "12345", limits, lines, &error));
  EXPECT_EQ(error, "f:1: larger than 4 bytes");
  // The byte-order mark and the CR are stripped, and the UTF-8 text is turned into Windows-1252.
  ASSERT_TRUE(
      SplitFixtureText("f", "\xEF\xBB\xBF\xe2\x82\xac\r\n", FixtureLimits{}, lines, &error));
  EXPECT_EQ(lines, std::vector<std::string>{"\x80"});  // the euro sign, without BOM and CR

  // kExcelColumns tabs split into kExcelColumns + 1 cells, one more than a row holds.
  const std::string many_cells(kExcelColumns, '\t');
  ExcelBook book;
  EXPECT_FALSE(ParseExcelFixture("f", {"x", many_cells}, book, &error));
  EXPECT_EQ(error, "f:2: more than 16384 cells");
  // Each row has 16000 cells. With the limit the message names, 2097152 / 16000 + 1 gives 132
  // rows, or 2112000 cells; the first 131 rows hold 2096000, so only the last row passes the limit
  // and is the line reported.
  const std::vector<std::string> wide(kMaxFixtureCells / 16000 + 1, std::string(15999, '\t'));
  EXPECT_FALSE(ParseExcelFixture("f", wide, book, &error));
  EXPECT_EQ(error, "f:" + std::to_string(wide.size()) + ": more than 2097152 cells in the fixture");
}

TEST_F(HostFixtureTest, FixtureWritesBackAsItWasRead) {
  // Every mark, plus cells of each kind: number, date, boolean, formula, error, apostrophe text,
  // escaped quoted text, a date with a time, an empty row and a non-ASCII character.
  const std::string text =
      "#sheet-protected\tsecret\n"
      "#workbook-protected\tstructure\n"
      "#select\tB2:C3\n"
      "#active\tC3\n"
      "#language\t1040\n"
      "#menus\t&File\t&Modifica\n"
      "Name\tAmount\tWhen\tOk\n"
      "rent\t1200.50\t2024-01-31\tTRUE\n"
      "\n"
      "=SUM(B2:B3)\t#DIV/0!\t'007\t\"tab\\there\"\t€uro\n"
      "\t\t2024-02-29 06:30:00\n";
  auto host = OpenExcel(text);
  // The document text is held in Windows-1252, so the expectation converts the UTF-8 source.
  EXPECT_EQ(host->DocumentTexts(), std::vector<std::string>{platform::text::Utf8ToCp1252(text)});
}

TEST_F(HostFixtureTest, ChangedCellsAreWrittenSoTheyReadBackAsSet) {
  // Texts that look like formulas, numbers, errors, marks, booleans or dates must be written so
  // that they read back as text.
  const std::vector<Variant> values = [] {
    std::vector<Variant> v;
    for (const char* text : {"=not\ta formula", "12", "#N/A", "'quoted", "line\n", "\"q", "TRUE",
                             "2024-01-31", "#comment", "=A1+1", "plain"}) {
      v.push_back(Variant::Text(text));
    }
    v.push_back(Variant::Number(-0.1));
    v.push_back(Variant::Date(45322.25));
    v.push_back(Variant::Bool(false));
    v.push_back(Variant::Error(kXlErrRef));
    return v;
  }();
  // An empty fixture, so row n holds value n in column A.
  auto host = OpenExcel("");
  auto app = ExcelApp(*host);
  for (int32_t row = 1; const auto& value : values) {
    ComPtr<IRange> cell;
    ASSERT_EQ(app->Cells(row++, 1, cell.Put()), S_OK);
    ASSERT_EQ(cell->put_Value(&value), S_OK);
  }
  // What cannot be a cell's value is refused.
  ComPtr<IRange> cell;
  ASSERT_EQ(app->Cells(1, 2, cell.Put()), S_OK);
  // Infinity, a date far before any valid one, and an error code the host does not take are each
  // refused.
  for (const Variant& bad : {Variant::Number(1.0 / 0.0), Variant::Date(-1e9), Variant::Error(7)}) {
    EXPECT_EQ(cell->put_Value(&bad), kHostError);
  }

  // Drops the document's final newline and passes the rest as one entry to JoinFixtureLines before
  // writing it to a new file.
  const std::string path = WriteFixture("again.tsv", JoinFixtureLines({host->DocumentTexts()[0].substr(
                                                          0, host->DocumentTexts()[0].size() - 1)}));
  std::string error;
  auto again = OpenHost("excel", path, &error);
  ASSERT_NE(again, nullptr) << error << "\n" << host->DocumentTexts()[0];
  auto app2 = ExcelApp(*again);
  // Type, text and number must all match the value that was set in the same row.
  for (int32_t row = 1; const auto& value : values) {
    ComPtr<IRange> read;
    ASSERT_EQ(app2->Cells(row++, 1, read.Put()), S_OK);
    Variant back;
    ASSERT_EQ(read->get_Value(&back), S_OK);
    EXPECT_EQ(back.type(), value.type()) << row;
    EXPECT_EQ(back.text(), value.text()) << row;
    EXPECT_EQ(back.number(), value.number()) << row;
  }
}

TEST_F(HostFixtureTest, DriverDumpsTheRowsUnchanged) {
  const std::string text = "Name\tAmount\nrent\t1200.50\n\n=B2*2\t\"two\\nlines\"\tcafé\n";
  const std::string path = WriteFixture("book.tsv", text);
  const auto o = RunDriver({"excel", path, "--dump"});
  EXPECT_EQ(o.status, 0) << o.output;
  // --dump prints the fixture's bytes exactly as given, quotes, escapes and non-ASCII text
  // included, and exits with 0.
  EXPECT_EQ(o.output, text);
}

TEST_F(HostFixtureTest, DriverRunsTheAddinsPressesAndAnswers) {
  RegisterAddinClasses();
  // Registers the add-in for the current user so the driver's host loads it.
  RegisterAddin(sys::Hive::kCurrentUser, kAddinProgId, 3);
  const std::string path = WriteFixture("book.tsv", "first\tsecond\n");
  // The answers are given to the message boxes in order: the first gets No and the second Yes.
  // --press clicks the control tagged TrdMark, and --ribbon calls the ribbon member by name.
  auto o = RunDriver({"excel", path, "--answer", "no", "--answer", "yes", "--press", "TrdMark", "--ribbon",
                      "RibbonMark", "--dump"});
  EXPECT_EQ(o.status, 0) << o.output;
  EXPECT_NE(o.output.find("clicked TrdMark\tsecond\n"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("-> 7"), std::string::npos) << o.output;  // the first box got No

  o = RunDriver({"excel", path, "--press", "Nowhere", "--ribbon", "RibbonMissing"});
  // A press or ribbon call that fails gives status 2, and both failures are reported in the
  // output.
  EXPECT_EQ(o.status, 2) << o.output;
  EXPECT_NE(o.output.find("no control is tagged Nowhere"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("RibbonMissing: 0x80020006 unknown name"), std::string::npos) << o.output;
}

TEST_F(HostFixtureTest, DriverRefusesABadCommandLineOrFixture) {
  const std::string good = WriteFixture("good.tsv", "x\n");
  const std::string bad = WriteFixture("bad.tsv", "x\n#nope\n");
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{}, "a host kind and a fixture are needed"},
      {{"excel"}, "a host kind and a fixture are needed"},
      {{"excel", good, "--answer", "maybe"}, "not a button: maybe"},
      {{"excel", good, "--press"}, "--press needs a value"},
      {{"excel", good, "--verbose"}, "unknown option: --verbose"},
      {{"typewriter", good}, "unknown host kind: typewriter"},
      {{"excel", Folder() + "/missing.tsv"}, Folder() + "/missing.tsv:1: "},
      {{"excel", bad}, bad + ":2: unknown mark"},
  };
  for (const auto& c : cases) {
    // Each bad command line or fixture gives status 1, and the output must contain the expected
    // text.
    const auto o = RunDriver(c.args);
    EXPECT_EQ(o.status, 1) << o.output;
    EXPECT_NE(o.output.find(c.says), std::string::npos) << o.output;
  }
}

}  // namespace
}  // namespace office_hosts_test
