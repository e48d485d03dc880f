// The UI services without a display: the URL opener's allow-list, the
// launcher, the silent bundle, the fakes and the process-wide hooks.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/clipboard.h"
#include "platform/system/clock.h"
#include "platform/ui/fakes.h"
#include "platform/ui/folder_picker.h"
#include "platform/ui/services.h"

namespace platform::ui {
namespace {

// /proc/self/exe is the running test binary, so the helper program is looked for beside it.
std::string ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

TEST(UrlOpenerTest, OpensOnlyHttpHttpsAndMailtoAsOneArgument) {
  RecordingLauncher launcher;
  const UrlOpener opener(launcher);
  const std::vector<std::string> opened = {"http://a.example", "HTTPS://a.example/x?y=1;z",
                                           "hTtP://a.example/a b", "mailto:x@a.example"};
  for (const std::string& ok : opened) EXPECT_TRUE(opener.Open(ok)) << ok;
  for (const char* bad : {"", "file:///etc/passwd", "ftp://a.example", "javascript:alert(1)",
                          "/bin/sh", "xterm", "-x", "http:", "https://", "http://a\n-x", "mailto:",
                          "FILE:/etc/passwd"}) {
    EXPECT_FALSE(opener.Open(bad)) << bad;
    EXPECT_FALSE(UrlOpener::RefusalReason(bad).empty()) << bad;
  }
  // Only the four accepted addresses reach the launcher, each as exactly "xdg-open" followed by
  // the address, and none is waited on.
  ASSERT_EQ(launcher.calls.size(), opened.size());
  for (size_t i = 0; i < opened.size(); ++i) {
    const std::vector<std::string> expected = {"xdg-open", opened[i]};
    EXPECT_EQ(launcher.calls[i].argv, expected);  // the opener, one argument, never a shell
    EXPECT_FALSE(launcher.calls[i].waited);
  }
}

TEST(UrlOpenerTest, SendsTheAddressAsUtf8AndReportsAFailedStart) {
  RecordingLauncher launcher;
  const UrlOpener opener(launcher);
  // Windows-1252 E9 must arrive as the UTF-8 bytes C3 A9.
  EXPECT_TRUE(opener.Open("http://a.example/caf\xE9"));
  ASSERT_EQ(launcher.launched.size(), 1u);
  EXPECT_EQ(launcher.launched[0][1], "http://a.example/caf\xC3\xA9");
  // A launcher that fails to start makes Open return false.
  launcher.succeed = false;
  EXPECT_FALSE(opener.Open("https://a.example"));
}

// Paths for the launcher's child; the other cases need nothing.
class UiServicesTest : public ::testing::Test {
 protected:
  std::string helper_ = ProgramFolder() + "/platform_system_helper";
  // The process id keeps parallel runs apart, and TearDown removes the file.
  std::string out_ = ::testing::TempDir() + "ui_launcher_" + std::to_string(getpid());
  void TearDown() override { std::filesystem::remove(out_); }
};

TEST_F(UiServicesTest, LauncherAnArgumentWithBlanksAndQuotesReachesTheChildWhole) {
  // Blanks, quotes, shell characters and an empty string must reach the child unchanged, which
  // would not happen if a shell parsed them.
  const std::vector<std::string> args = {"two words", "\"quoted\" 'and' ; $(x) `y`", ""};
  std::vector<std::string> argv = {helper_, "echo-args", out_};
  argv.insert(argv.end(), args.begin(), args.end());
  int code = -5;
  ASSERT_TRUE(ProcessLauncher().StartAndWait(argv, &code));
  EXPECT_EQ(code, 0);
  std::ifstream in(out_, std::ios::binary);
  std::stringstream read;
  read << in.rdbuf();
  std::string expected;
  // The helper's echo-args writes each argument followed by a NUL byte.
  for (const std::string& a : args) expected += a + '\0';
  EXPECT_EQ(read.str(), expected);
}

TEST_F(UiServicesTest, LauncherAWaitPumpsAndAMissingProgramFailsAtOnce) {
  int pumps = 0;
  {
    // The hook counts pumps only inside this scope; the ServiceHooks destructor restores the
    // previous pump.
    ServiceHooks hooks(SilentServices(), [&pumps] { ++pumps; });
    int code = -5;
    ASSERT_TRUE(ProcessLauncher().StartAndWait({helper_, "sleep", "100"}, &code));
    EXPECT_EQ(code, 0);
    // At least one pump during the wait shows that StartAndWait keeps pumping while the child
    // runs.
    EXPECT_GT(pumps, 0);

    const int before = pumps;
    const auto start = std::chrono::steady_clock::now();
    code = -5;
    // A start that fails returns false at once, leaves code at -1 and never pumps; the timing
    // check allows up to two seconds.
    EXPECT_FALSE(ProcessLauncher().StartAndWait({"/nonexistent/qob-no-such-program"}, &code));
    EXPECT_FALSE(ProcessLauncher().Start({"qob-no-such-program-in-path"}));
    EXPECT_EQ(code, -1);
    EXPECT_EQ(pumps, before);  // nothing waited on
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
  // If the counting hook were still installed, either of these calls would change pumps.
  platform::system::PumpMessages();  // the hook is gone with its installation
  const int after = pumps;
  platform::system::PumpMessages();
  EXPECT_EQ(pumps, after);
}

TEST_F(UiServicesTest, TheSilentBundleAnswersCancelElseNoElseOk) {
  const struct {
    unsigned flags;
    int answer;
  } cases[] = {
      {kMbOk, kIdOk},
      {kMbOk | kMbIconError, kIdOk},
      {kMbOkCancel, kIdCancel},
      {kMbYesNoCancel | kMbIconQuestion, kIdCancel},
      {kMbRetryCancel, kIdCancel},
      {kMbYesNo | kMbDefButton2, kIdNo},
      {kMbYesNo | kMbIconInformation, kIdNo},
      {kMbAbortRetryIgnore, kIdAbort},
  };
  const UiServices& silent = SilentServices();
  for (const auto& c : cases) {
    EXPECT_EQ(silent.message_box->Show("text", "caption", c.flags), c.answer) << c.flags;
  }
  // Nothing else shows or knows a window; there is no tray.
  struct About : DialogPresenter {
    std::string_view DialogName() const override { return "Test.About"; }
  } about;
  // The silent registry has no makers, so every Create gives nullptr.
  EXPECT_EQ(silent.dialogs->Create(about, 0), nullptr);
  EXPECT_EQ(silent.progress->Create(0), nullptr);
  EXPECT_FALSE(silent.help->ShowContext(0, "/nonexistent/help.chm", 5));
  EXPECT_FALSE(silent.windows->IsWindow(1));
  EXPECT_EQ(silent.windows->Foreground(), 0);
  EXPECT_FALSE(silent.tray->HasTray());
  EXPECT_EQ(silent.tray->Add(1, 1000, "", "tip", nullptr), TrayResult::kNoTray);
  EXPECT_EQ(silent.launcher, &ProcessLauncher());
}

TEST_F(UiServicesTest, TheMemoryClipboardHoldsTextOrAPicture) {
  MemoryClipboard clipboard;
  // The eight-byte signature plus " rest" makes 13 bytes.
  const std::string png("\x89PNG\r\n\x1a\n rest", 13);
  ASSERT_TRUE(clipboard.SetText("caf\xE9 \x80"));
  std::string text, picture;
  ASSERT_TRUE(clipboard.GetText(&text));
  EXPECT_EQ(text, "caf\xE9 \x80");
  EXPECT_FALSE(clipboard.GetPicture(&picture));
  EXPECT_FALSE(clipboard.SetPicture("GIF89a"));  // no PNG: the text stays
  ASSERT_TRUE(clipboard.GetText(&text));
  ASSERT_TRUE(clipboard.SetPicture(png));
  // Setting a picture drops the text.
  EXPECT_FALSE(clipboard.GetText(&text));
  ASSERT_TRUE(clipboard.GetPicture(&picture));
  EXPECT_EQ(picture, png);
  // One clipboard per process: a second object sees the same content.
  EXPECT_TRUE(MemoryClipboard().GetPicture(&picture));
}

TEST_F(UiServicesTest, FakesAnswerTheirQueuesAndRecordTheirCalls) {
  FakeMessageBox box;
  box.answers = {kIdYes, kIdRetry};
  EXPECT_EQ(box.Show("a", "b", kMbYesNo), kIdYes);
  EXPECT_EQ(box.Show("c", "d", kMbRetryCancel | kMbIconWarning), kIdRetry);
  // With the queue empty, the fake answers kIdOk.
  EXPECT_EQ(box.Show("e", "f", kMbOk), kIdOk);  // queue empty: OK
  ASSERT_EQ(box.calls.size(), 3u);
  EXPECT_EQ(box.calls[1].text, "c");
  EXPECT_EQ(box.calls[1].caption, "d");
  EXPECT_EQ(box.calls[1].flags, kMbRetryCancel | kMbIconWarning);

  struct Options : DialogPresenter {
    std::string_view DialogName() const override { return "Test.Options"; }
  } options;
  FakeDialogFactory dialogs;
  dialogs.answers = {kIdCancel};
  // The answer queue is shared across views: the first view takes kIdCancel and the second falls
  // back to kIdOk until End sets its result.
  auto first = dialogs.Create(options, 7);
  auto second = dialogs.Create(options, 0);
  EXPECT_EQ(first->RunModal(), kIdCancel);
  EXPECT_EQ(second->RunModal(), kIdOk);
  second->End(kIdCancel);
  EXPECT_EQ(second->RunModal(), kIdCancel);
  EXPECT_NE(first->Window(), second->Window());
  ASSERT_EQ(dialogs.calls.size(), 2u);
  EXPECT_EQ(dialogs.calls[0].dialog_name, "Test.Options");
  EXPECT_EQ(dialogs.calls[0].parent, 7);

  FakeProgressViews progress;
  {
    auto view = progress.Create(3);
    view->SetTitle("Translating");
    view->SetPercent(40);
    // Cancel is set through the fake's own record, which the view reads back.
    progress.views[0]->cancel = true;
    EXPECT_TRUE(view->CancelRequested());
    view->ClearCancel();
    EXPECT_FALSE(view->CancelRequested());
  }
  // Leaving the scope destroys the view, but its record stays in progress.views.
  EXPECT_TRUE(progress.views[0]->destroyed);
  EXPECT_EQ(progress.views[0]->titles, std::vector<std::string>{"Translating"});
  EXPECT_EQ(progress.views[0]->percents, std::vector<int>{40});

  FakeTray tray;
  std::vector<TrayPress> presses;
  // Change before Add gives kNoIcon. Press reaches the handler only while the icon exists. With
  // has_tray false, Add gives kNoTray.
  EXPECT_EQ(tray.Change(5, 1000, "p", "t"), TrayResult::kNoIcon);
  EXPECT_EQ(tray.Add(5, 1000, "p", "tip", [&](TrayPress p) { presses.push_back(p); }),
            TrayResult::kOk);
  EXPECT_TRUE(tray.Press(5, 1000, TrayPress::kRight));
  EXPECT_EQ(tray.Remove(5, 1000), TrayResult::kOk);
  EXPECT_FALSE(tray.Press(5, 1000, TrayPress::kLeft));
  EXPECT_EQ(presses, std::vector<TrayPress>{TrayPress::kRight});
  tray.has_tray = false;
  EXPECT_EQ(tray.Add(5, 1000, "p", "tip", nullptr), TrayResult::kNoTray);

  FakeWindows windows;
  // live maps each window to its parent. AskToClose removes 11, so Foreground falls back to 0 and
  // Raise fails.
  windows.live = {{10, 0}, {11, 10}};
  EXPECT_EQ(windows.Parent(11), 10);
  EXPECT_TRUE(windows.Raise(11));
  EXPECT_EQ(windows.Foreground(), 11);
  EXPECT_TRUE(windows.AskToClose(11));
  EXPECT_FALSE(windows.IsWindow(11));
  EXPECT_EQ(windows.Foreground(), 0);
  EXPECT_FALSE(windows.Raise(11));
}

TEST_F(UiServicesTest, TheFakeBundleInstallsItsClockClipboardAndPump) {
  {
    EXPECT_EQ(&InstalledServices(), &SilentServices());
    // Constructing the fakes installs them; their destruction at the closing brace restores the
    // silent bundle, the clipboard hook and the clock.
    FakeServices fakes;
    const UiServices& services = fakes.services();
    EXPECT_EQ(&InstalledServices(), &services);
    EXPECT_EQ(services.url_opener, &fakes.url_opener);
    EXPECT_EQ(platform::system::ClipboardText(), std::nullopt);  // empty clipboard
    fakes.clipboard.text = "from the fake";
    EXPECT_EQ(platform::system::ClipboardText(), "from the fake");

    const uint64_t start = platform::system::TickCount64();
    // The fake clock moves forward by the time slept, without waiting.
    platform::system::Sleep(60000);  // costs nothing
    EXPECT_EQ(platform::system::TickCount64() - start, 60000u);
    platform::system::PumpMessages();
    EXPECT_EQ(fakes.pumps, 1);

    // "xterm" has no scheme, so it is refused before the fake launcher is reached.
    services.url_opener->Open("xterm");
    EXPECT_TRUE(fakes.launcher.launched.empty());
  }
  // Gone with the bundle: the silent bundle, no clipboard, the system clock.
  EXPECT_EQ(&InstalledServices(), &SilentServices());
  EXPECT_EQ(platform::system::ClipboardText(), std::nullopt);
  // SetClock returns the clock it replaces; null shows that the system clock is back.
  EXPECT_EQ(platform::system::SetClock(nullptr), nullptr);
}

TEST_F(UiServicesTest, DialogRegistryMakesTheViewRegisteredForTheName) {
  struct Named : DialogPresenter {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string_view DialogName() const override { return name; }
    std::string name;
  };
  DialogRegistry registry;
  WindowId seen_parent = 0;
  // The maker receives the parent given to Create; the fake view reports window 42.
  registry.Register("Test.About", [&](DialogPresenter&, WindowId parent) {
    seen_parent = parent;
    return std::make_unique<FakeDialogView>("about", kIdOk, 42);
  });
  Named about("Test.About"), other("Test.Other");
  const auto view = registry.Create(about, 9);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Window(), 42);
  EXPECT_EQ(seen_parent, 9);
  EXPECT_EQ(registry.Create(other, 9), nullptr);
}

TEST_F(UiServicesTest, AFolderChoiceWithoutAViewChoosesNothing) {
  FolderChoice choice("Choose", "/start");
  // The silent bundle has no folder view, so Run fails at once.
  EXPECT_FALSE(choice.Run(SilentServices(), 0));
  FakeServices fakes;
  // The answers are used in turn: a cancel drops the path set during the run, OK keeps it, and OK
  // with no path set still fails.
  fakes.dialogs.answers = {kIdCancel, kIdOk, kIdOk};
  fakes.dialogs.on_run = [](DialogPresenter& presenter) {
    if (auto* asked = dynamic_cast<FolderChoice*>(&presenter)) asked->SetPath(asked->Start() + "/chosen");
  };
  EXPECT_FALSE(choice.Run(fakes.services(), 7));  // cancelled: the path it set is dropped
  EXPECT_EQ(choice.Path(), "");
  EXPECT_TRUE(choice.Run(fakes.services(), 7));
  EXPECT_EQ(choice.Path(), "/start/chosen");
  fakes.dialogs.on_run = nullptr;  // OK without a folder
  EXPECT_FALSE(choice.Run(fakes.services(), 7));
  ASSERT_EQ(fakes.dialogs.calls.size(), 3u);
  EXPECT_EQ(fakes.dialogs.calls[0].dialog_name, FolderChoice::kDialogName);
  EXPECT_EQ(fakes.dialogs.calls[0].parent, 7);
}

TEST_F(UiServicesTest, PopupTopicsAreFoundByNumber) {
  // The headings cover these cases: CRLF line ends are trimmed, and a symbolic heading ends topic
  // 10 without matching any number. "20 IDH_TWENTY" is read as 20. Leading and trailing blank
  // lines of a topic are dropped while inner ones are kept. ".topical 40" is not a heading, since
  // no blank follows ".topic", so it becomes part of topic 30's text.
  const std::string topics =
      ".topic 10\r\nFirst line.\r\nSecond line.\r\n\r\n"
      ".topic IDH_NAMED\nNamed.\n"
      ".topic 20 IDH_TWENTY\n\nAfter a blank.\n\nAnd a paragraph.\n\n"
      ".topic 30\n"
      ".topical 40\nnot a heading\n";
  const struct {
    long topic;
    const char* text;
  } cases[] = {
      {10, "First line.\nSecond line."},
      {20, "After a blank.\n\nAnd a paragraph."},
      {30, ".topical 40\nnot a heading"},
      {11, ""},
      {-1, ""},
      {0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FindPopupTopic(topics, c.topic), c.text) << c.topic;
  EXPECT_EQ(FindPopupTopic("", 10), "");
  // A heading with no text after it gives an empty result.
  EXPECT_EQ(FindPopupTopic(".topic 10", 10), "");
}

}  // namespace
}  // namespace platform::ui
