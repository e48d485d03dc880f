// The translate commands' frame, the saved translation copies and the unit
// text routines, against the recording engine and the in-memory hosts.
#include <string>
#include <vector>

#include "addin_fakes.h"
#include "office_hosts/memory/excel_host.h"
#include "office_hosts/memory/powerpoint_host.h"
#include "office_hosts/memory/publisher_host.h"
#include "office_hosts/memory/visio_host.h"
#include "platform/system/paths.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/saved_copies.h"
#include "vlmtrd_addin/texts.h"
#include "vlmtrd_addin/translate_frame.h"
#include "vlmtrd_addin/unit_texts.h"

namespace vlmtrd::test {
namespace {

namespace om = office_hosts::memory;
namespace sys = platform::system;

// Fixture for the translate frame. It loads both message tables, creates the recording engine, and
// holds the answers that the recording steps give back, so a case can set them to choose where the
// frame stops.
class TranslateFrameTest : public AddInTest {
 protected:
  // The message tables are loaded before the engine is created, and the log is cleared afterwards,
  // so that calls made during CreateEngine never appear in a test's expected sequence.
  TranslateFrameTest() {
    LoadAddInMessages();
    LoadTranslationMessages();
    CreateEngine();
    engine.calls.clear();
  }

  // The engine's calls without the ones every step makes.
  std::vector<std::string> Calls() const {
    // The order of the kept calls is preserved, because the tests compare the result against
    // exact, ordered sequences.
    std::vector<std::string> out;
    for (const std::string& call : engine.calls) {
      // rfind(prefix, 0) == 0 is true only when the call begins with the prefix. So
      // "SetProgressPos(1)" and "SetProgressRange(3)" are kept, while every "SetProgressStatus..."
      // entry is dropped.
      if (call.rfind("SetProgressStatus", 0) == 0 || call.rfind("SetParentForeground", 0) == 0 ||
          call.rfind("SetCaptionAndTitle", 0) == 0 || call.rfind("RestoreParent", 0) == 0 ||
          call.rfind("SetTrdAutoProgress", 0) == 0 || call.rfind("GetParamLong", 0) == 0) {
        continue;
      }
      out.push_back(call);
    }
    return out;
  }

  // A frame whose parts record themselves among the engine's calls.
  TranslateSteps RecordingSteps(StepOrder order, MarkerRead markers) {
    TranslateSteps steps;
    steps.order = order;
    steps.markers = markers;
    // Each step writes its own name into engine.calls and then returns the fixture's current
    // answer. The frame's engine calls and the steps therefore interleave in one log whose order
    // the tests can check.
    steps.check = [this] { return Note("check", check_answer); };
    steps.copy = [this] { return Note("copy", copy_answer); };
    steps.direction = [this] {
      engine.calls.push_back("direction");
      return direction_answer;
    };
    // A fixed count of 3. The frame passes it on as SetProgressRange(3), which the first test
    // expects.
    steps.progress_steps = [this] {
      engine.calls.push_back("steps");
      return 3;
    };
    // The walk records the two markers joined together and the direction in decimal; with "{", "}"
    // and 0x10000 this gives "walk {} 65536". It then offers units 1 to 3 and stops at the first
    // Step that returns false. It logs "unit" only after a Step has accepted the unit.
    steps.walk = [this](TranslateWalk& walk) {
      engine.calls.push_back("walk " + walk.begin_marker + walk.end_marker + " " + std::to_string(walk.direction));
      for (int32_t unit = 1; unit <= 3 && walk.Step(unit); ++unit) engine.calls.push_back("unit");
    };
    return steps;
  }
  bool Note(const std::string& what, bool answer) {
    engine.calls.push_back(what);
    return answer;
  }

  // A temporary folder that the Excel copy test maps as drive C, so that paths like "C:\\Data"
  // land on disk.
  platform::system::testing::TempFolder drive_;
  bool check_answer = true;
  bool copy_answer = true;
  // 0x10000 is the direction the walk and InitTranslation see; the logs record it as 65536.
  int32_t direction_answer = 0x10000;
};

TEST_F(TranslateFrameTest, EachOrderRunsItsStepsAndClosesTheWindowAfterTheWalk) {
  // The two marker parameters read through GetParamStr. The walk receives them as its begin and
  // end markers.
  engine.params[static_cast<int32_t>(0xF0000100u)] = "{";
  engine.params[static_cast<int32_t>(0xF0000200u)] = "}";
  // The tail shared by every order. Before each unit, the frame sets the position and then polls
  // for cancel, and only then is the unit written. EndDlgProgress comes right after the third
  // unit, ahead of any filtered calls.
  const std::vector<std::string> walk = {"SetProgressRange(3)", "walk {} 65536",
                                         "SetProgressPos(1)",   "IsCancelled()", "unit",
                                         "SetProgressPos(2)",   "IsCancelled()", "unit",
                                         "SetProgressPos(3)",   "IsCancelled()", "unit",
                                         "EndDlgProgress()"};
  const std::string begin = "GetParamStr(0xF0000100)", end = "GetParamStr(0xF0000200)";
  const std::string start = "InitTranslation(65536)", show = "ShowDlgProgress()";
  // Each case pairs a step order with where the marker reads fall. kBeforeCopy places both
  // GetParamStr calls ahead of "copy", and kAfterCopy places them after it. In the third order the
  // progress window opens before the language is asked for, so ShowDlgProgress precedes direction
  // and InitTranslation.
  const struct {
    StepOrder order;
    MarkerRead markers;
    std::vector<std::string> before_walk;
  } cases[] = {
      {StepOrder::kCopyThenLanguage, MarkerRead::kBeforeCopy,
       {"check", begin, end, "copy", "direction", start, show, "steps"}},
      {StepOrder::kLanguageThenCopy, MarkerRead::kBeforeCopy,
       {"check", "direction", begin, end, "copy", start, show, "steps"}},
      {StepOrder::kCopyThenProgressThenLanguage, MarkerRead::kAfterCopy,
       {"check", "copy", begin, end, show, "direction", start, "steps"}},
  };
  // One Excel host serves all cases, because the recording steps never touch the document itself.
  auto host = Host("excel", "a\n");
  for (const auto& c : cases) {
    // The log is cleared for each case, because Calls reads everything engine.calls holds.
    engine.calls.clear();
    std::vector<std::string> expected = c.before_walk;
    expected.insert(expected.end(), walk.begin(), walk.end());
    EXPECT_TRUE(RunTranslateCommand(host->Application(), RecordingSteps(c.order, c.markers)));
    EXPECT_EQ(Calls(), expected);
  }
}

TEST_F(TranslateFrameTest, EveryEarlyEndLeavesNoProgressWindowOpen) {
  auto host = Host("excel", "a\n");
  // Used only by the "no document" case, where the frame stops before it makes any unfiltered
  // call, so the expected last call is empty.
  auto closed = Host("powerpoint", "windows\t0\nslide\n");
  const struct {
    const char* name;
    StepOrder order;
    bool check, copy;
    int32_t direction;
    bool closed_host;
    const char* last;  // the last step the frame took
  } cases[] = {
      {"no document", StepOrder::kCopyThenLanguage, true, true, 1, true, ""},
      {"check fails", StepOrder::kCopyThenLanguage, false, true, 1, false, "check"},
      {"copy refused", StepOrder::kCopyThenLanguage, true, false, 1, false, "copy"},
      {"language refused", StepOrder::kCopyThenLanguage, true, true, -1, false, "direction"},
      {"language first, refused", StepOrder::kLanguageThenCopy, true, true, -1, false, "direction"},
      {"copy after the language, refused", StepOrder::kLanguageThenCopy, true, false, 1, false, "copy"},
      {"language refused inside the window", StepOrder::kCopyThenProgressThenLanguage, true, true, -1, false,
       "EndDlgProgress()"},
  };
  for (const auto& c : cases) {
    engine.calls.clear();
    check_answer = c.check;
    copy_answer = c.copy;
    direction_answer = c.direction;
    // Every case other than "no document" runs against the Excel host.
    IUnknown* app = c.closed_host ? closed->Application() : host->Application();
    EXPECT_FALSE(RunTranslateCommand(app, RecordingSteps(c.order, MarkerRead::kNone))) << c.name;
    const std::vector<std::string> got = Calls();
    // Each ShowDlgProgress is matched by an EndDlgProgress. This includes the last case, where the
    // window was already open when the language was refused.
    EXPECT_EQ(CountOf(got, "ShowDlgProgress()"), CountOf(got, "EndDlgProgress()")) << c.name;
    // No case reaches InitTranslation. Refusals come at or before the direction step, and in the
    // two copy refusals the direction of 1 is never passed on.
    EXPECT_EQ(CountOf(got, "InitTranslation(1)") + CountOf(got, "InitTranslation(-1)"), 0u) << c.name;
    // The last logged step shows exactly where the frame stopped. An empty log compares as an
    // empty string.
    EXPECT_EQ(got.empty() ? std::string() : got.back(), c.last) << c.name;
  }
}

TEST_F(TranslateFrameTest, CancelEndsTheWalkAfterTheUnitInHandAndAnErrorStillClosesTheWindow) {
  auto host = Host("excel", "a\n");
  TranslateSteps steps = RecordingSteps(StepOrder::kCopyThenLanguage, MarkerRead::kNone);
  int units = 0;
  // This walk counts the units written and arms the cancel at unit 2, before that unit's Step
  // polls. Trace: unit 1 gives units=1, Step(1) polls and passes; unit 2 gives units=2,
  // cancelled=1, and Step(2) polls, returns false and breaks. That is two polls and two units.
  steps.walk = [&](TranslateWalk& walk) {
    for (int32_t unit = 1; unit <= 5; ++unit) {
      ++units;  // the unit in hand is written before the poll
      if (unit == 2) engine.cancelled = 1;
      if (!walk.Step(unit)) break;
    }
    EXPECT_TRUE(walk.cancelled());
    // Once cancelled, Step and PollCancel answer false without asking the engine again. This keeps
    // IsCancelled at two calls and means SetProgressPos(9) is never logged.
    EXPECT_FALSE(walk.Step(9));  // no more positions once cancelled
    EXPECT_FALSE(walk.PollCancel());
  };
  // A cancelled walk still counts as a completed command.
  EXPECT_TRUE(RunTranslateCommand(host->Application(), steps));
  EXPECT_EQ(units, 2);
  EXPECT_EQ(CountOf(engine.calls, "IsCancelled()"), 2u);
  EXPECT_EQ(CountOf(engine.calls, "SetProgressPos(9)"), 0u);
  // Checked on the raw log, since Calls filters RestoreParent out. The frame hands the parent
  // window back as its final act.
  EXPECT_EQ(engine.calls.back(), "RestoreParent()");

  // A host error in the walk reaches the caller, with the window closed.
  engine.calls.clear();
  // The cancel flag is reset, or the error case below would see a cancel at its first poll.
  engine.cancelled = 0;
  steps.walk = [](TranslateWalk&) { ThrowNoObject(); };
  EXPECT_THROW(RunTranslateCommand(host->Application(), steps), AutomationError);
  EXPECT_EQ(CountOf(engine.calls, "EndDlgProgress()"), 1u);

  // An engine that fails to close the window is the command's error only
  // on the normal way out; unwinding after another error swallows it.
  engine.calls.clear();
  // From here on the engine's EndDlgProgress fails.
  engine.failing.insert("EndDlgProgress");
  steps.walk = [](TranslateWalk&) {};
  // With a walk that does nothing, the failing close is the only error, so it becomes the
  // command's error.
  EXPECT_THROW(RunTranslateCommand(host->Application(), steps), AutomationError);
  steps.walk = [](TranslateWalk&) { ThrowNoObject(); };
  // When the walk itself throws, the error caught must still carry kNoObjectError. The close
  // failure raised while unwinding does not replace it.
  try {
    RunTranslateCommand(host->Application(), steps);
    ADD_FAILURE() << "the walk's error was lost";
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.error().number, kNoObjectError);
  }
}

TEST_F(TranslateFrameTest, CopyPathsPutThePrefixBeforeTheNameAndKeepOneExtension) {
  const struct {
    // Traces from the cases. "Book1.xlsx" does not end in ".xls", so ".xls" is appended.
    // "Deck.PPT" is kept as it is, so the extension match ignores case. A folder ending in a
    // separator gets no second one. An empty folder gives a bare file name. "Flyer.pub." loses its
    // trailing dot rather than gaining another extension.
    const char *folder, *name, *extension, *path;
  } cases[] = {
      {"C:\\Data", "Sales.xls", ".xls", "C:\\Data\\Translation of Sales.xls"},
      {"C:\\Data", "Book1.xlsx", ".xls", "C:\\Data\\Translation of Book1.xlsx.xls"},
      {"C:\\Data\\", "Deck.PPT", ".ppt", "C:\\Data\\Translation of Deck.PPT"},
      {"C:\\", "Plan", ".vsd", "C:\\Translation of Plan.vsd"},
      {"", "Flyer.pub.", ".pub", "Translation of Flyer.pub"},
  };
  for (const auto& c : cases) EXPECT_EQ(TranslationCopyPath(c.folder, c.name, c.extension), c.path) << c.name;

  // The prefix comes from the loaded message table. Switching the interface language and reloading
  // the messages changes the prefix, while the folder, the name and the extension rule stay the
  // same.
  State().IfazLng = kLangGerman;
  LoadAddInMessages();
  EXPECT_EQ(TranslationCopyPath("D:\\x", "a.xls", ".xls"), "D:\\x\\\xDC" "bersetzung von a.xls");
}

TEST_F(TranslateFrameTest, ExcelCopySavesTheSourceThenTheCopyUnderThePrefixedName) {
  // Drive C now points at the temporary folder, so the SaveAs target "C:\\Data\\..." becomes a
  // real file that PathExists can find below.
  ASSERT_TRUE(sys::SetDriveFolder('C', drive_.path()));
  ASSERT_TRUE(sys::MakeDirectories(drive_.path() + "/Data"));
  om::ExcelBook book;
  std::string error;
  ASSERT_TRUE(om::ParseExcelFixture("Sales.xls", {"Item\tPrice", "tea\t3"}, book, &error)) << error;
  om::ExcelHost host(std::move(book), "C:\\Data", "Sales.xls");
  // An edit not yet saved.
  ComPtr<office_hosts::IWorkbook> workbook;
  ComPtr<office_hosts::IExcelApplication> excel;
  ASSERT_EQ(host.Application()->QueryInterface(office_hosts::IExcelApplication::kIid, excel.PutVoid()), pc::S_OK);
  ASSERT_EQ(excel->get_ActiveWorkbook(workbook.Put()), pc::S_OK);
  // Marking the workbook unsaved makes SaveExcelCopy save the source before copying it.
  ASSERT_EQ(workbook->put_Saved(pc::VARIANT_FALSE), pc::S_OK);
  // Calls made while the test set things up are cleared, so the check below sees only
  // SaveExcelCopy's own calls.
  host.runtime().ClearCalls();

  EXPECT_TRUE(SaveExcelCopy(host.Application()));
  std::vector<std::string> members;
  // Only Workbook members are kept. The detail field holds a written value or a SaveAs path.
  for (const auto& call : host.runtime().calls()) {
    if (call.member.rfind("Workbook.", 0) == 0) members.push_back(call.member + " " + call.detail);
  }
  // The source is saved first and its Saved state read again. Only then are the path and name read
  // and the workbook marked saved, and SaveAs comes last.
  EXPECT_EQ(members, (std::vector<std::string>{"Workbook.Saved ", "Workbook.Save ", "Workbook.Saved ",
                                               "Workbook.Path ", "Workbook.Name ", "Workbook.Saved= true",
                                               "Workbook.SaveAs C:\\Data\\Translation of Sales.xls"}));
  ASSERT_EQ(host.save_as_calls().size(), 1u);
  const om::SaveAsRecord& r = host.save_as_calls()[0];
  // These are the SaveAs arguments exactly as the host received them.
  EXPECT_EQ(r.file_format, -4143);
  EXPECT_EQ(r.password, "");
  EXPECT_EQ(r.write_res_password, "");
  EXPECT_FALSE(r.read_only_recommended);
  EXPECT_FALSE(r.create_backup);
  EXPECT_EQ(r.access_mode, 1);
  // After SaveAs, the open document carries the copy's name, so any later steps work on the copy
  // and not on the source.
  EXPECT_EQ(host.name(), "Translation of Sales.xls");
  EXPECT_TRUE(sys::PathExists(drive_.path() + "/Data/Sales.xls"));
  // Both files exist: the saved source and the copy written beside it.
  EXPECT_TRUE(sys::PathExists(drive_.path() + "/Data/Translation of Sales.xls"));
  // A successful copy shows no message box.
  EXPECT_TRUE(box.calls.empty());
  sys::SetDriveFolder('C', "");
}

TEST_F(TranslateFrameTest, EachHostSavesItsCopyWithItsOwnArguments) {
  // In-memory fixtures are named by host and a running number, as the expected names show:
  // powerpoint1, visio2, publisher3.
  auto ppt = Host("powerpoint", "slide\n\ttext\tHello\n");
  auto visio = Host("visio", "page\n\tshape\tHello\n");
  auto publisher = Host("publisher", "page\n\ttextbox\tHello\n");
  ASSERT_TRUE(SavePowerPointCopy(ppt->Application()));
  ASSERT_TRUE(SaveVisioCopy(visio->Application()));
  ASSERT_TRUE(SavePublisherCopy(publisher->Application()));

  // The dynamic_cast to a reference throws std::bad_cast if the host is of another type.
  auto& p = dynamic_cast<om::PowerPointHost&>(*ppt);
  ASSERT_EQ(p.save_as_calls().size(), 1u);
  // "powerpoint1.txt" does not end in ".ppt", so the extension is appended, following the rule
  // from the path test.
  EXPECT_EQ(sys::SplitPath(p.save_as_calls()[0].file_name).file, "Translation of powerpoint1.txt.ppt");
  EXPECT_EQ(p.save_as_calls()[0].file_format, 11);
  EXPECT_EQ(p.save_as_calls()[0].embed_fonts, -2);
  EXPECT_EQ(p.name(), "Translation of powerpoint1.txt.ppt");

  auto& v = dynamic_cast<om::VisioHost&>(*visio);
  ASSERT_EQ(v.save_as_calls().size(), 1u);
  EXPECT_EQ(sys::SplitPath(v.save_as_calls()[0]).file, "Translation of visio2.txt.vsd");

  auto& b = dynamic_cast<om::PublisherHost&>(*publisher);
  ASSERT_EQ(b.save_as_calls().size(), 1u);
  EXPECT_EQ(sys::SplitPath(b.save_as_calls()[0].file_name).file, "Translation of publisher3.txt.pub");
  EXPECT_EQ(b.save_as_calls()[0].format, 1);
  EXPECT_TRUE(b.save_as_calls()[0].add_to_recent);
  // The copies were saved documents already: no save of the source.
  EXPECT_EQ(ppt->runtime().CountCalls("Presentation.Save"), 0u);
  EXPECT_TRUE(box.calls.empty());
}

TEST_F(TranslateFrameTest, NoCopyAsksWhetherToTranslateTheOpenDocument) {
  const struct {
    const char* name;
    const char* cancel;  // a member whose call does nothing
    const char* fail;    // a member that fails
    int answer;
    bool go_on;
  } cases[] = {
      {"save cancelled, No", "Workbook.Save", "", platform::ui::kIdNo, false},
      {"save cancelled, Yes", "Workbook.Save", "", platform::ui::kIdYes, true},
      {"save fails", "", "Workbook.Save", platform::ui::kIdNo, false},
      {"copy cannot be written", "", "Workbook.SaveAs", platform::ui::kIdYes, true},
      {"no workbook", "", "Application.ActiveWorkbook", platform::ui::kIdNo, false},
      {"no name", "", "Workbook.Name", platform::ui::kIdNo, false},
  };
  for (const auto& c : cases) {
    // Each case gets a new host, because an injected cancel or failure would otherwise carry over
    // to the next case.
    auto host = Host("excel", "a\tb\n");
    ComPtr<office_hosts::IExcelApplication> excel;
    ComPtr<office_hosts::IWorkbook> workbook;
    ASSERT_EQ(host->Application()->QueryInterface(office_hosts::IExcelApplication::kIid, excel.PutVoid()), pc::S_OK);
    ASSERT_EQ(excel->get_ActiveWorkbook(workbook.Put()), pc::S_OK);
    ASSERT_EQ(workbook->put_Saved(pc::VARIANT_FALSE), pc::S_OK);
    if (*c.cancel) host->runtime().InjectCancel(c.cancel);
    if (*c.fail) host->runtime().InjectFailure(c.fail, office_hosts::kHostError, "refused");
    box.calls.clear();
    // A single scripted answer, because the question must be asked exactly once in every case.
    box.answers = {c.answer};
    // In every failure shape, the command's result is the user's answer: Yes goes on, No stops.
    EXPECT_EQ(SaveExcelCopy(host->Application()), c.go_on) << c.name;
    ASSERT_EQ(box.calls.size(), 1u) << c.name;
    EXPECT_EQ(box.calls[0].text, "The original document will be overwrited, Do you want to continue?");
    EXPECT_EQ(box.calls[0].caption, "Error copying a document");
    EXPECT_EQ(box.calls[0].flags, platform::ui::kMbYesNo);
    // In no case does the open document take the prefixed name, because no copy was made.
    EXPECT_EQ(dynamic_cast<om::ExcelHost&>(*host).name().rfind("Translation of", 0), std::string::npos) << c.name;
  }
}

TEST_F(TranslateFrameTest, UnitRoutinesKeepTheirLineBreaksAndDropOtherControlCharacters) {
  const struct {
    // Each case names the routine it exercises, so that one table covers all four.
    std::string (*routine)(std::string_view);
    const char* name;
    std::string text;
    std::string sent;  // "" with `result` empty: the engine is not called
    std::string result;
  } cases[] = {
      {TranslateCellText, "cell", "a\tb\r\n", "a\tb", "<ab>\r\n"},
      {TranslateCellText, "cell", "one\x01two", "one\x01two", "<onetwo>"},
      {TranslateCellText, "cell", "\r\n", "", "<>\r\n"},
      {TranslateParagraphText, "paragraph", "word\r", "word", "<word>\r"},
      {TranslateParagraphText, "paragraph", "a\tb\x0b" "c\r\n", "abc", "<abc>\r\n"},
      {TranslateShapeText, "shape", "\r\n", "", ""},
      {TranslateShapeText, "shape", "x\n", "x", "<x>\n"},
      {TranslateShapeText, "shape", "x\ty", "x\ty", "<xy>"},
      {TranslateSelectionText, "selection", "a\tb\r", "a\tb\r", "<a\tb\r>"},
  };
  for (const auto& c : cases) {
    engine.calls.clear();
    EXPECT_EQ(c.routine(c.text), c.result) << c.name << " " << c.text;
    // The count matches the exact text sent: one call when there is a result, none otherwise.
    const size_t sent = CountOf(engine.calls, "TranslateText(" + c.sent + ")");
    EXPECT_EQ(sent, c.result.empty() ? 0u : 1u) << c.name << " " << c.text;
    if (c.result.empty()) {
      // An empty result means the engine was not called at all, not even by a filtered call.
      EXPECT_TRUE(engine.calls.empty());
    }
  }
}

}  // namespace
}  // namespace vlmtrd::test
