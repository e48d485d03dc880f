// The table form's presenter on a window kept in memory, against the
// recording engine and the database host of the kit, without a display.
#include <sstream>
#include <string>
#include <vector>

#include "form_fakes.h"
#include "office_hosts/memory/access_host.h"
#include "vlmtrd_addin/table_form.h"

namespace vlmtrd::test {
namespace {

using office_hosts::memory::AccessHost;

// Customers: a text field of 12 characters, a memo and a number; a null
// name in the second record. Two tables the form never lists.
const char kDatabase[] =
    "table\tCustomers\n"
    "\tfield\tName\t10\t12\n"
    "\tfield\tNotes\t12\n"
    "\tfield\tAge\t3\n"
    "\trecord\tHello world\tSome notes\t30\n"
    "\trecord\t\\0\tShort\t31\n"
    "table\tHiddenOne\t1\n"
    "\tfield\tSecret\t10\t20\n"
    "table\tMSysObjects\t0x80000002\n"
    "table\tNumbers\n"
    "\tfield\tCount\t3\n"
    "\trecord\t1\n"
    "table\tEmpty\n"
    "\tfield\tTitle\t10\t50\n";

// Each test calls Load before anything that reads host_, since Load is what creates the host;
// Choose, RecordLines and the injected failures all work on the host of the latest Load.
class TableFormTest : public FormTest {
 protected:
  // The form loaded over a database host on `fixture`.
  AccessHost& Load(const std::string& fixture = kDatabase) {
    // A second Load in one test replaces host_, so the earlier host is released and RecordLines
    // then reads the new database, as the wide-table test relies on.
    host_ = Host("access", fixture);
    // The cast gives the database host itself, whose commands, opened tables and runtime the tests
    // inspect beyond the common host interface.
    auto* access = dynamic_cast<AccessHost*>(host_.get());
    EXPECT_NE(access, nullptr);
    // The application is given before Attach and OnLoad, because OnLoad fills the table combo and
    // the field list from it.
    form.SetActiveOfficeApp(host_->Application());
    form.Attach(&window);
    form.OnLoad();
    return *access;
  }
  // The table chosen as the user chooses it: all its fields selected.
  void Choose(const std::string& table) {
    // Setting the combo text alone raises no event; the OnChange call is what refills the field
    // list, and it selects every field, unlike the fill at load.
    window.SetText(TableForm::kSelTableCombo, table);
    form.OnChange(TableForm::kSelTableCombo);
  }
  // The record lines of the database's first table as the host writes it
  // back.
  std::vector<std::string> RecordLines() const {
    std::vector<std::string> out;
    std::istringstream lines(host_->DocumentTexts().at(0));
    // Table headers are counted so that only records after the first header and before the second
    // are kept. With kDatabase the two Customers records are returned, while the Numbers record
    // comes when the count is 3 and is skipped. Field and record lines start with a tab, so they
    // never count as headers.
    int tables = 0;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("table", 0) == 0) ++tables;
      if (tables == 1 && line.rfind("\trecord", 0) == 0) out.push_back(line);
    }
    return out;
  }
  // The sample the language choice was given.
  std::string Sample() const {
    for (const std::string& call : form_engine.calls) {
      // The prefix "SelTrdLanguage(" is 15 characters, so the substring drops it and the closing
      // parenthesis: a call "SelTrdLanguage(ab)" of 18 characters gives substr(15, 2), which is
      // "ab". Only the first such call is read.
      if (call.rfind("SelTrdLanguage(", 0) == 0) return call.substr(15, call.size() - 16);
    }
    return "(none)";
  }
  // Clearing the call record last leaves only the calls made by the test's own clicks; the chosen
  // direction 0x10000 reappears as InitTranslation(65536).
  void Ready() {
    UseEngine();
    LoadEnglishTexts();
    form_engine.chosen_direction = 0x10000;
    form_engine.calls.clear();
  }

  TableForm form;
  std::unique_ptr<office_hosts::memory::OfficeHost> host_;
};

TEST_F(TableFormTest, LoadListsTheVisibleTablesAndTheFirstOnesFieldsUnselected) {
  LoadEnglishTexts();
  Load();
  // The two tables with a third column in their header line are left out of the combo, and the
  // first listed table is chosen.
  EXPECT_EQ(window.controls["SelTableCombo"].items, (std::vector<std::string>{"Customers", "Numbers", "Empty"}));
  EXPECT_EQ(window.Text(TableForm::kSelTableCombo), "Customers");
  EXPECT_EQ(window.controls["SelFieldList"].items, (std::vector<std::string>{"Name", "Notes", "Age"}));
  // At load the fields are listed with none selected; Choose below selects all of them.
  EXPECT_TRUE(window.Selected(TableForm::kSelFieldList).empty());
  Choose("Numbers");
  EXPECT_EQ(window.Selected(TableForm::kSelFieldList), (std::vector<std::string>{"Count"}));
  Choose("Customers");
  EXPECT_EQ(window.Selected(TableForm::kSelFieldList), (std::vector<std::string>{"Name", "Notes", "Age"}));
  // An unknown name leaves the list empty.
  Choose("Nowhere");
  EXPECT_EQ(window.ItemCount(TableForm::kSelFieldList), 0u);

  // The captions and tips come from the English texts loaded before Load.
  EXPECT_EQ(window.title, "Language Translator");
  EXPECT_EQ(window.Text(TableForm::kSelTableLabel), "Select the table to translate:");
  EXPECT_EQ(window.Text(TableForm::kSelFieldLabel), "Select the fields to translate:");
  EXPECT_EQ(window.controls["SelTableCombo"].tip, "Select the table to translate");
  EXPECT_EQ(window.controls["SelFieldList"].tip, "Select the field or fields to translate");
  EXPECT_EQ(window.Text(TableForm::kCmdImport), "Import table");
  EXPECT_EQ(window.Text(TableForm::kCmdOptions), "Options");
  EXPECT_EQ(window.Text(TableForm::kCmdTranslate), "Translate");
  EXPECT_EQ(window.Text(TableForm::kCmdView), "View");
  EXPECT_EQ(window.Text(TableForm::kCmdClose), "Exit");
}

TEST_F(TableFormTest, NoTextFieldNoRecordOrNoSelectionIsNothingToTranslate) {
  Ready();
  Load();
  const struct {
    std::string table;
    bool select_all;
  } cases[] = {{"Numbers", true}, {"Empty", true}, {"Customers", false}};
  for (const auto& c : cases) {
    box.calls.clear();
    Choose(c.table);
    // Reloading refills the combo and the fields as at load, which leaves Customers chosen with no
    // field selected.
    if (!c.select_all) form.OnLoad();
    form.OnClick(TableForm::kCmdTranslate);
    // Each case must give exactly one message; the table name tags a failure so the case can be
    // identified.
    ASSERT_EQ(box.calls.size(), 1u) << c.table;
    EXPECT_EQ(box.calls[0].text, "Nothing to Translate!");
    EXPECT_EQ(box.calls[0].caption, "Velmora Office Translator");
  }
  // None of the cases reaches the engine, so its record stays as Ready cleared it.
  EXPECT_TRUE(form_engine.calls.empty());
}

TEST_F(TableFormTest, AnEmptyTableListOrTooManyFieldsEndWithoutAMessage) {
  Ready();
  // No table the form may list.
  Load("table\tHiddenOne\t1\n\tfield\tSecret\t10\t20\n\trecord\tx\n");
  EXPECT_EQ(window.ItemCount(TableForm::kSelTableCombo), 0u);
  EXPECT_EQ(window.Text(TableForm::kSelTableCombo), "");
  // With nothing listed, Translate must end quietly; the empty message record checked after the
  // second load covers this click too.
  form.OnClick(TableForm::kCmdTranslate);
  // 151 selected text fields.
  std::string wide = "table\tWide\n";
  std::string record = "\trecord";
  // Builds 151 text fields, F1 to F151, and one record giving each of them the value "word".
  for (int i = 1; i <= 151; ++i) {
    wide += "\tfield\tF" + std::to_string(i) + "\t10\t20\n";
    record += "\tword";
  }
  Load(wide + record + "\n");
  Choose("Wide");
  ASSERT_EQ(window.Selected(TableForm::kSelFieldList).size(), 151u);
  // More than 150 selected fields make GetSelectedFields throw, and the Translate click swallows
  // this without a message or an engine call.
  EXPECT_THROW(form.GetSelectedFields(), AutomationError);
  form.OnClick(TableForm::kCmdTranslate);
  EXPECT_TRUE(box.calls.empty());
  EXPECT_TRUE(form_engine.calls.empty());
  // Translated values start with "<", so its absence shows the record was never written.
  EXPECT_EQ(RecordLines().at(0).find("<"), std::string::npos);
  // 150 are taken.
  window.SetSelected(TableForm::kSelFieldList, 150, false);
  EXPECT_EQ(form.GetSelectedFields().size(), 150u);
}

TEST_F(TableFormTest, TranslateCutsTextFieldsKeepsMemosAndPassesNullsOver) {
  Ready();
  Load();
  Choose("Customers");
  form.OnClick(TableForm::kCmdTranslate);
  // The name field holds 12 characters, so "<Hello world>", which has 13, loses its ">". The memo
  // keeps the whole result, the number 30 is untouched and the null name stays null.
  EXPECT_EQ(RecordLines(), (std::vector<std::string>{"\trecord\t<Hello world\t<Some notes>\t30",
                                                     "\trecord\t\\0\t<Short>\t31"}));
  // Translating clears the field selection.
  EXPECT_TRUE(window.Selected(TableForm::kSelFieldList).empty());
  EXPECT_TRUE(box.calls.empty());
  // The sample: each text value and CR LF, the null as empty text.
  EXPECT_EQ(Sample(), "Hello world\r\nSome notes\r\n\r\nShort\r\n");
  // The range is 2 for the two records. The position is set once per record and once more at the
  // end, before the progress window closes.
  const std::vector<std::string> progress = {"InitTranslation(65536)", "ShowDlgProgress()",
                                             "SetProgressRange(2)",    "SetProgressPos(1)",
                                             "SetProgressPos(2)",      "SetProgressPos(2)",
                                             "EndDlgProgress()"};
  std::vector<std::string> seen;
  // Only calls from the list are kept, in order and with repeats, so other engine calls between
  // them do not disturb the comparison.
  for (const std::string& call : form_engine.calls) {
    if (std::find(progress.begin(), progress.end(), call) != progress.end()) seen.push_back(call);
  }
  EXPECT_EQ(seen, progress);
}

TEST_F(TableFormTest, TheSampleStopsOnceLongerThan2000Characters) {
  Ready();
  std::string fixture = "table\tLong\n\tfield\tText\t10\t255\n";
  // Thirty records of 100 identical letters each, in a text field wide enough that no value is
  // cut.
  for (int i = 0; i < 30; ++i) fixture += "\trecord\t" + std::string(100, 'a' + i % 26) + "\n";
  Load(fixture);
  // The combo already shows Long, the only table, so OnChange alone selects its field.
  form.OnChange(TableForm::kSelTableCombo);
  form.OnClick(TableForm::kCmdTranslate);
  // 20 values of 102 characters make 2040: the first past 2000.
  EXPECT_EQ(Sample().size(), 20u * 102);
}

TEST_F(TableFormTest, ClicksWhileATableTranslatesAreIgnored) {
  Ready();
  AccessHost& access = Load();
  Choose("Customers");
  // The handler runs while the first translation is in progress; both nested clicks must be
  // ignored.
  form_engine.on_translate = [&] {
    form.OnClick(TableForm::kCmdTranslate);
    form.OnClick(TableForm::kCmdImport);
  };
  form.OnClick(TableForm::kCmdTranslate);
  // Single "<" markers show that each value was translated only once.
  EXPECT_EQ(RecordLines(), (std::vector<std::string>{"\trecord\t<Hello world\t<Some notes>\t30",
                                                     "\trecord\t\\0\t<Short>\t31"}));
  // An Import that went through would record a host command, as the Import test shows with 257.
  EXPECT_TRUE(access.commands().empty());
  EXPECT_EQ(CountOf(form_engine.calls, "ShowDlgProgress()"), 1u);
}

TEST_F(TableFormTest, CancelStopsAfterTheRecordInHand) {
  Ready();
  Load();
  Choose("Customers");
  // Set before the click, the cancel still lets the first record be finished and written, while
  // the second keeps "Short".
  form_engine.cancelled = 1;
  form.OnClick(TableForm::kCmdTranslate);
  EXPECT_EQ(RecordLines(), (std::vector<std::string>{"\trecord\t<Hello world\t<Some notes>\t30",
                                                     "\trecord\t\\0\tShort\t31"}));
  // The progress window is closed once even when the user cancels.
  EXPECT_EQ(CountOf(form_engine.calls, "EndDlgProgress()"), 1u);
}

TEST_F(TableFormTest, AnErrorEndsTheActionSilentlyAndClosesTheProgressWindow) {
  Ready();
  AccessHost& access = Load();
  Choose("Customers");
  // The results below show the update of the second record failing while the first stays written.
  access.runtime().InjectFailure("Recordset.Update", office_hosts::kDaoError, "Disk full", 2);
  form.OnClick(TableForm::kCmdTranslate);
  EXPECT_EQ(RecordLines(), (std::vector<std::string>{"\trecord\t<Hello world\t<Some notes>\t30",
                                                     "\trecord\t\\0\tShort\t31"}));
  EXPECT_TRUE(box.calls.empty());
  // After the error the parent is restored as the last engine call, and no message box is shown.
  EXPECT_EQ(form_engine.calls.back(), "RestoreParent()");
  EXPECT_EQ(CountOf(form_engine.calls, "EndDlgProgress()"), 1u);
  EXPECT_FALSE(State().ProgressOpen);
}

TEST_F(TableFormTest, ImportViewAndOptionsAskTheHostAndTheEngine) {
  Ready();
  AccessHost& access = Load();
  // Selects the second field so that the refill after Import can be seen to clear it.
  window.SetSelected(TableForm::kSelFieldList, 1, true);
  form.OnClick(TableForm::kCmdImport);
  // Import sends a single command to the host and then refills the lists as at load.
  EXPECT_EQ(access.commands(), (std::vector<int32_t>{257}));
  // Refilled as at load.
  EXPECT_EQ(window.Text(TableForm::kSelTableCombo), "Customers");
  EXPECT_TRUE(window.Selected(TableForm::kSelFieldList).empty());

  Choose("Numbers");
  form.OnClick(TableForm::kCmdView);
  Choose("Nowhere");
  // An unknown table opens nothing, so only Numbers is recorded.
  form.OnClick(TableForm::kCmdView);
  ASSERT_EQ(access.opened_tables().size(), 1u);
  EXPECT_EQ(access.opened_tables()[0].name, "Numbers");
  EXPECT_EQ(access.opened_tables()[0].view, 0);
  EXPECT_EQ(access.opened_tables()[0].data_mode, 1);

  form.OnClick(TableForm::kCmdOptions);
  // The record holds only these three calls, so Import, View and the choices made no engine calls;
  // Options brings the parent forward around the dialog.
  EXPECT_EQ(form_engine.calls,
            (std::vector<std::string>{"SetParentForeground()", "ShowDlgOptions(1)", "RestoreParent()"}));
  form.OnClick(TableForm::kCmdClose);
  // Exit closes the window once, without a message.
  EXPECT_EQ(window.closes, 1);
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(TableFormTest, FillsSwallowTheHostsFailures) {
  LoadEnglishTexts();
  AccessHost& access = Load();
  access.runtime().InjectFailure("TableDef.Attributes", office_hosts::kDaoError, "Broken", 2);
  // The injected failure stops the fill after Customers; FillTableList returns 0 and keeps what it
  // had already listed.
  EXPECT_EQ(form.FillTableList(), 0);
  EXPECT_EQ(window.controls["SelTableCombo"].items, (std::vector<std::string>{"Customers"}));
  access.runtime().InjectFailure("Fields.Item", office_hosts::kDaoError, "Broken", 3);
  // The field fill likewise stops at the third field and returns 0, keeping Name and Notes.
  EXPECT_EQ(form.FillFieldList("Customers"), 0);
  EXPECT_EQ(window.controls["SelFieldList"].items, (std::vector<std::string>{"Name", "Notes"}));
}

}  // namespace
}  // namespace vlmtrd::test
