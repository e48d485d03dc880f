// The office macro program's orders: which entries apply, the argument file
// and its places, the uninstall log's records, and the office program
// variables.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/registry.h"
#include "program_step_fixture.h"

namespace qob::installer::test {
namespace {

namespace fs = std::filesystem;
namespace sys = platform::system;
using Texts = std::vector<std::string>;

// Makes three helper programs and four macro files, and registers an open command for the document
// type WordDoc.Test whose program is word_. The first test's last case and the later tests find
// the office program through this command.
class OfficeMacrosTest : public ProgramStepFixture {
 protected:
  void SetUp() override {
    ProgramStepFixture::SetUp();
    macros_ = Helper("C/Office/Macros/addins");
    word_ = Helper("C/Office/word");
    calc_ = Helper("C/Office/calc");
    ins1_ = WriteFile("C/Macros/ins1.mac", "m");
    unins1_ = WriteFile("C/Macros/unins1.mac", "m");
    ins2_ = WriteFile("C/Macros/ins2.mac", "m");
    unins2_ = WriteFile("C/Macros/unins2.mac", "m");
    ASSERT_EQ(sys::registry::WriteString(sys::Hive::kClassesRoot, "WordDoc.Test\\shell\\open\\command",
                                         "", "\"" + word_ + "\" /n %1"),
              sys::ERROR_SUCCESS);
  }

  std::string Script(const std::string& entries) const {
    // ExeAddIns names the macro program every test's run is checked against.
    return "[InstallMacros]\nExeAddIns = " + macros_ + "\n" + entries;
  }
  // Entry 1 pairs office program word_ at version 10 with document Word.Document at version 10,
  // and RunApp names the order and its install and uninstall macros. Entry 2 gives its document no
  // version.
  std::string Entry1() const {
    return "ExeAddIns1 = " + word_ + ", 10\nDocument1 = Word.Document, 10\nRunApp1 = Writer, " + ins1_ +
           ", " + unins1_ + "\n";
  }
  std::string Entry2() const {
    return "ExeAddIns2 = " + calc_ + ", 10\nDocument2 = Calc.Sheet\nRunApp2 = Sheets, " + ins2_ + ", " +
           unins2_ + "\n";
  }
  // The text each applied entry adds to the argument file, space first.
  std::string Order1(const std::string& macro) const { return " Writer /EDITOR=" + word_ + " /MACRO=" + macro; }
  std::string Order2(const std::string& macro) const { return " Sheets /EDITOR=" + calc_ + " /MACRO=" + macro; }
  // The two places tried for the argument file: beside the macro program with ".arg" added, and
  // the sandbox's temporary folder.
  std::string BesideArgFile() const { return macros_ + ".arg"; }
  std::string TempArgFile() const { return Below("C/Temp/addins.arg"); }

  // Runs the step; what the macro program was given, or empty when it did
  // not run. The argument file must be gone afterwards and must have been
  // named both ways.
  std::string RunMacros(RecordingApp& app, int mode, std::string* place = nullptr) {
    app.InstallMacros(mode);
    const std::vector<HelperRun> runs = Runs(macros_);
    if (runs.empty()) return {};
    // The macro program runs at most once per step, and its only argument is the argument file's
    // path.
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].args, Texts{runs[0].arg_file_variable});
    // The same path must also be left in this process's ADDINS_TEMPFILE.
    const char* variable = std::getenv("ADDINS_TEMPFILE");
    EXPECT_EQ(std::string(variable ? variable : ""), runs[0].arg_file_variable);
    // symlink_status so a leftover link, even a dangling one, also counts as still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(runs[0].arg_file_variable)));
    if (place) *place = runs[0].arg_file_variable;
    fs::remove(macros_ + ".log");
    return runs[0].arg_file_text;
  }

  std::string macros_, word_, calc_, ins1_, unins1_, ins2_, unins2_;
};

// Mode 0 gives "/U" orders with the uninstall macros, joined by " |". Traced: an entry whose
// office program lacks a document line ends the list. A discard drops a later entry, but only by
// its whole name. A document version below its program's, or a RunApp line without an uninstall
// macro, skips the entry. A missing macro file skips it unless NOCHKMACRO is given.
TEST_F(OfficeMacrosTest, TheEntriesThatApplyGoIntoTheArgumentFile) {
  const std::string both = " /U" + Order1(unins1_) + " |" + Order2(unins2_);
  const std::string run1_short = "RunApp1 = Writer, " + ins1_ + "\n";
  const std::string missing_macros = "ExeAddIns1 = " + word_ + ", 10\nDocument1 = Word.Document, 10\n" +
                                     "RunApp1 = Writer, " + Below("C/none1") + ", " + Below("C/none2");
  struct Case {
    const char* name;
    std::string entries;
    std::string expected;  // empty: nothing runs
  } cases[] = {
      {"two entries", Entry1() + Entry2(), both},
      {"an office program without its document line ends the list",
       "ExeAddIns1 = " + word_ + ", 10\nRunApp1 = Writer, " + ins1_ + ", " + unins1_ + "\n" + Entry2(), ""},
      {"passed over by an earlier entry's discard", Entry1() + "Discard1 = Document2\n" + Entry2(),
       " /U" + Order1(unins1_)},
      {"discards name whole entries", Entry1() + "Discard1 = Document20, Document3\n" + Entry2(), both},
      {"version 9 against a program of version 10",
       "ExeAddIns1 = " + word_ + ", 10\nDocument1 = Word.Document, 9\nRunApp1 = Writer, " + ins1_ + ", " +
           unins1_ + "\n",
       ""},
      {"a short RunApp line", "ExeAddIns1 = " + word_ + ", 10\nDocument1 = Word.Document\n" + run1_short +
                                  Entry2(),
       " /U" + Order2(unins2_)},
      {"no macro file", missing_macros + "\n", ""},
      {"no macro file, not checked", missing_macros + ", NOCHKMACRO\n",
       " /U Writer /EDITOR=" + word_ + " /MACRO=" + Below("C/none2")},
      {"the program of the document's open command",
       "Document1 = WordDoc.Test, 10\nRunApp1 = Writer, " + ins1_ + ", " + unins1_ + "\n",
       " /U" + Order1(unins1_)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingApp& app = AppWithScript(Script(c.entries));
    std::string place;
    EXPECT_EQ(RunMacros(app, 0, &place), c.expected);
    if (!c.expected.empty()) {
      EXPECT_EQ(place, BesideArgFile());
    }
    // Uninstalling writes nothing to the uninstall log.
    EXPECT_TRUE(app.UninstallLog().GetText().empty());
  }
}

// Mode 1 gives "/I" orders with the install macros. The log keeps only the applied entries 1 and
// 3, renumbered 1 and 2. Entry 3 has no ExeAddIns line, so none is recorded for it, and its
// missing document version is recorded as "-1". The IdsInsMacros text is shown twice as the
// progress message.
TEST_F(OfficeMacrosTest, InstallingRecordsTheAppliedEntriesRenumbered) {
  const std::string entry3 = "Document3 = WordDoc.Test\nRunApp3 = Notes, " + ins1_ + ", " + unins1_ + "\n";
  RecordingApp& app = AppWithScript(Script(Entry1() + "Discard1 = Document2\n" + Entry2() + entry3));
  app.Vars().SetDataVar("%IdsInsMacros%", "Installing macros");
  EXPECT_EQ(RunMacros(app, 1), " /I" + Order1(ins1_) + " | Notes /EDITOR=" + word_ + " /MACRO=" + ins1_);

  common::CIniFile& log = app.UninstallLog();
  const auto record = [&log](const char* key) {
    Texts items;
    log.FindKeyList("InstallMacros", key, items);
    return items;
  };
  EXPECT_EQ(record("ExeAddIns"), Texts{macros_});
  EXPECT_EQ(record("ExeAddIns1"), (Texts{word_, "10"}));
  EXPECT_EQ(record("Document1"), (Texts{"Word.Document", "10"}));
  EXPECT_EQ(record("RunApp1"), (Texts{"Writer", ins1_, unins1_}));
  EXPECT_TRUE(record("ExeAddIns2").empty());
  EXPECT_EQ(record("Document2"), (Texts{"WordDoc.Test", "-1"}));
  EXPECT_EQ(record("RunApp2"), (Texts{"Notes", ins1_, unins1_}));
  EXPECT_TRUE(record("RunApp3").empty());
  int shown = 0;
  for (const std::string& call : window.calls) shown += call == "SetMessage Installing macros" ? 1 : 0;
  EXPECT_EQ(shown, 2);
}

// Each place is blocked in turn by a non-empty folder, a link to the victim file, a file of
// another owner, or a FIFO. A blocked place beside the macro program moves the file to the
// temporary folder. When both places are blocked nothing runs, and the victim, the links, the FIFO
// and the other owner's file stay as they were.
TEST_F(OfficeMacrosTest, TheArgumentFileGoesWhereItCanBeMadeSafely) {
  const std::string victim = WriteFile("C/victim.txt", "precious");
  const std::string order = " /U" + Order1(unins1_);
  enum Block { kNone, kFolder, kLink, kForeign, kFifo };
  struct Case {
    const char* name;
    Block beside;
    Block temp;
    std::string expected_place;  // empty: nothing runs
  } cases[] = {
      {"beside the macro program", kNone, kNone, BesideArgFile()},
      {"beside cannot be made", kFolder, kNone, TempArgFile()},
      {"a link beside is left alone", kLink, kNone, TempArgFile()},
      {"a link in the temporary folder is left alone", kFolder, kLink, ""},
      {"another user's file is never written", kFolder, kForeign, ""},
      {"a FIFO neither blocks nor takes the orders", kFolder, kFifo, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Handing a file to another owner needs root.
    if (c.temp == kForeign && geteuid() != 0) continue;  // only root can give a file away
    // Clears both places so each case starts with neither.
    for (const std::string& place : {BesideArgFile(), TempArgFile()}) fs::remove_all(place);
    const auto block = [&](const std::string& place, Block how) {
      if (how == kFolder) fs::create_directories(place + "/busy");
      if (how == kLink) fs::create_symlink(victim, place);
      if (how == kFifo) {
        ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0);
      }
      if (how == kForeign) {
        // WriteFile takes a path below the root, so the root and its "/" are cut off.
        WriteFile(place.substr(Root().size() + 1), "theirs");
        ASSERT_EQ(::chown(place.c_str(), 65534, 65534), 0);
      }
    };
    block(BesideArgFile(), c.beside);
    block(TempArgFile(), c.temp);
    RecordingApp& app = AppWithScript(Script(Entry1()));
    std::string place;
    EXPECT_EQ(RunMacros(app, 0, &place), c.expected_place.empty() ? "" : order);
    EXPECT_EQ(place, c.expected_place);
    EXPECT_EQ(ReadFile(victim), "precious");
    if (c.beside == kLink) {
      EXPECT_TRUE(fs::is_symlink(BesideArgFile()));
    }
    if (c.temp == kLink) {
      EXPECT_TRUE(fs::is_symlink(TempArgFile()));
    }
    if (c.temp == kFifo) {
      EXPECT_TRUE(fs::is_fifo(TempArgFile()));
    }
    if (c.temp == kForeign) {
      EXPECT_EQ(ReadFile(TempArgFile()), "theirs");
    }
  }
}

// Each PathVar gets the program of its entry, from ExeAddIns or from the document's open command,
// and lines inside "#if 0" count too. %CalcPath% keeps its value here. Afterwards the conditions
// apply again, so the hidden Document4 reads as empty, and a second scan gives the same results.
TEST_F(OfficeMacrosTest, OfficeProgramVariablesComeFromEveryEntryWhateverItsCondition) {
  RecordingApp& app = AppWithScript(
      "[InstallMacros]\nExeAddIns1 = " + word_ + ", 10\nPathVar1 = %WordPath%\n"
      "Document2 = WordDoc.Test\nPathVar2 = %DocPath%\n"
      "ExeAddIns3 = " + calc_ + ", 9\nPathVar3 = %CalcPath%\n"
      "#if 0\nDocument4 = WordDoc.Test, 10\nPathVar4 = %HiddenPath%\n#endif\n");
  app.Vars().SetVar("%CalcPath%", "before");
  app.Vars().SetVar("%WordPath%", "before");
  EXPECT_TRUE(app.SetOfficeProgramVariables());
  EXPECT_EQ(app.Vars().GetVar("%WordPath%"), word_);
  EXPECT_EQ(app.Vars().GetVar("%DocPath%"), word_);
  EXPECT_EQ(app.Vars().GetVar("%CalcPath%"), "before");
  EXPECT_EQ(app.Vars().GetVar("%HiddenPath%"), word_);
  // Conditions are decided again afterwards.
  EXPECT_EQ(app.SetupScript().ReadKey("InstallMacros", "Document4"), "");
  // A second scan finds the same names, not their values.
  EXPECT_TRUE(app.SetOfficeProgramVariables());
  EXPECT_EQ(app.Vars().GetVar("%WordPath%"), word_);
}

}  // namespace
}  // namespace qob::installer::test
