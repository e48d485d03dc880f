// The web translator's start and handshake, its marker, its main window's
// commands and its result folder's clean-up.

#include "netglot/netglot_app.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "../../../client/tests/satellite_fixture.h"
#include "host_windows.h"
#include "netglot/temp_files.h"
#include "netglot/tray_menu.h"

namespace netglot {
namespace {

namespace fs = std::filesystem;

// Records each SetCancelled and ShowDlgOptions call as text in calls, where the tests look for
// them.
class NetglotApplication : public client::test::CatalogueApplication {
 public:
  platform::component::HRESULT SetCancelled(int32_t cancel) override {
    calls.push_back("SetCancelled(" + std::to_string(cancel) + ")");
    return platform::component::S_OK;
  }
  platform::component::HRESULT ShowDlgOptions(int32_t tab) override {
    calls.push_back("ShowDlgOptions(" + std::to_string(tab) + ")");
    return platform::component::S_OK;
  }
};

// Records each view call as a word in events, and reports the id given at construction as its
// window id, which the resident writes to its marker.
class FakeView : public NetglotView {
 public:
  explicit FakeView(intptr_t id) : id_(id) {}
  void Show() override { events.push_back("show"); }
  void Hide() override { events.push_back("hide"); }
  void Destroy() override { events.push_back("destroy"); }
  void ShowTrayMenu(bool enabled) override { events.push_back(enabled ? "menu(500 on)" : "menu(500 grey)"); }
  intptr_t WindowId() const override { return id_; }
  std::vector<std::string> events;

 private:
  intptr_t id_;
};

class NetglotAppTest : public client::test::SatelliteFixture {
 protected:
  // TEMP points at a folder of the test's own, and the clean-up test expects the private result
  // folder to appear under it.
  void SetUp() override {
    SatelliteFixture::SetUp();
    temp_ = dir_ + "/temp";
    fs::create_directories(temp_);
    setenv("TEMP", temp_.c_str(), 1);
    net_app_.longs[256] = 1;
  }
  void TearDown() override {
    // TEMP is unset so that later tests do not inherit this test's folder.
    unsetenv("TEMP");
    SatelliteFixture::TearDown();
  }
  client::ClientSetup StartSetup(NetglotApplication* app, std::string line = "") {
    // The program path "/opt/v/Sarnet" makes the marker "Sarnet.tsk" and the instance channel
    // "Sarnet resident <id>".
    client::ClientSetup setup = SetupWith(app, "/opt/v/Sarnet");
    setup.command_line = std::move(line);
    return setup;
  }
  // The same path the application derives from that program path, so tests can read and plant
  // markers.
  std::string Marker() const { return CAppRunning::GetDefaultPath("/opt/v/Sarnet"); }

  std::string temp_;
  NetglotApplication net_app_;
};

// A resident web translator on a thread of its own, as another process
// would be; its browser is a host of its own.
class ResidentThread {
 public:
  // Members are built in declaration order, so app_ and dlg_ exist before the thread starts. The
  // constructor then waits up to 5 s, as 500 steps of 10 ms, until the marker holds this view's
  // id. Each translation the dialog runs is counted in translations.
  ResidentThread(client::ClientSetup setup, intptr_t id)
      : windows_(host_), app_(std::move(setup), windows_), view_(id),
        dlg_(app_, view_, windows_, [this] { ++translations; }, [] { return false; }) {
    thread_ = std::thread([this] {
      app_.RunResident(dlg_, view_, false, {}, 5);
      finished_ = true;
    });
    for (int i = 0; i < 500 && CAppRunning::ReadMarker(app_.marker().path()) != view_.WindowId(); ++i)
      usleep(10000);
  }
  // Closes the resident and waits for its thread. A close sent before the
  // resident listens, or given up by the asker while the resident was busy,
  // is lost, so it is sent again until the thread ends; a resident that
  // never ends stops the test program rather than hang it.
  ~ResidentThread() {
    if (!thread_.joinable()) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!finished_) {
      if (std::chrono::steady_clock::now() > deadline) {
        std::fprintf(stderr, "the resident web translator never closed\n");
        std::abort();
      }
      client::AskInstance(ChannelTitle("Sarnet", view_.WindowId()),
                          {client::kInstanceCommandMessage, kClose}, 500);
      for (int i = 0; i < 50 && !finished_; ++i) usleep(10000);
    }
    thread_.join();
  }
  // Waits for the resident to end (at most 5 s); true when it did.
  bool Ended() {
    for (int i = 0; i < 500 && !finished_; ++i) usleep(10000);
    if (!finished_) return false;
    thread_.join();
    return true;
  }
  std::atomic<int> translations{0};

 private:
  browser::BrowserHost host_;
  test::HostWindows windows_;
  CNetglotApp app_;
  FakeView view_;
  CNetglotDlg dlg_;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

// "0" parses to 0, the same as no id, and a value past INT64_MAX gives 0 rather than a wrapped
// number. ReadSwitches is expected to find a switch in either case and inside another word, as in
// "x-DONE".
TEST(NetglotMarkerTest, MarkerTextAndSwitches) {
  struct Case {
    const char* text;
    int64_t value;
  } cases[] = {
      {"4242", 4242}, {"-12", -12},  {"12abc", 12},  {"abc", 0},   {"", 0},
      {" 12", 0},     {"-", 0},      {"99999999999999999999", 0}, {"0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseMarkerText(c.text), c.value);
  }
  const CommandSwitches lower = ReadSwitches("-d");
  EXPECT_TRUE(lower.end_running);
  EXPECT_FALSE(lower.no_translate);
  const CommandSwitches inside = ReadSwitches("x-DONE -i");
  EXPECT_TRUE(inside.end_running);
  EXPECT_TRUE(inside.no_translate);
}

TEST_F(NetglotAppTest, MarkerFileReadsOnlyRegularFilesAndIsPrivate) {
  const std::string marker = Marker();
  ASSERT_FALSE(marker.empty());
  EXPECT_EQ(fs::path(marker).filename(), "Sarnet.tsk");
  // ReadMarker gives 0 for a missing file.
  EXPECT_EQ(CAppRunning::ReadMarker(marker), 0);  // missing
  ASSERT_TRUE(CAppRunning::WriteMarker(marker, 31337));
  std::ifstream in(marker, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "31337");
  struct stat st {};
  ASSERT_EQ(stat(marker.c_str(), &st), 0);
  // The marker has no group or other permission bits.
  EXPECT_EQ(st.st_mode & 077, 0u);
  EXPECT_EQ(CAppRunning::ReadMarker(marker), 31337);

  ASSERT_EQ(unlink(marker.c_str()), 0);
  ASSERT_EQ(mkfifo(marker.c_str(), 0600), 0);
  EXPECT_EQ(CAppRunning::ReadMarker(marker), 0);  // never blocks on a FIFO
  // Writing into a missing folder fails when the temp file is opened.
  EXPECT_FALSE(CAppRunning::WriteMarker(dir_ + "/no/such/folder/Sarnet.tsk", 1));
}

TEST_F(NetglotAppTest, StaleMarkersCountAsNoInstance) {
  // With an empty path, the default path derived from the program path is used.
  CAppRunning running({}, "/opt/v/Sarnet");
  // Nothing listens for the recorded id.
  ASSERT_TRUE(running.SetWindow(777));
  EXPECT_EQ(running.FindRunning(), 0);
  // Another program listens there, or answers something else.
  for (int64_t answer : {int64_t{0}, int64_t{1}, int64_t{777}}) {
    SCOPED_TRACE(answer);
    client::InstanceListener other;
    ASSERT_TRUE(other.Listen(ChannelTitle("Sarnet", 777)));
    std::atomic<bool> stop{false};
    std::thread server([&] {
      while (!stop) other.Serve([answer](const client::InstanceRequest&) { return answer; }, 5);
    });
    EXPECT_EQ(running.FindRunning(), 0);
    stop = true;
    server.join();
  }
  // A junk marker too; the new resident overwrites it.
  std::ofstream(Marker(), std::ios::binary) << "junk";
  // "junk" parses to 0, so FindRunning returns 0 without asking anyone.
  EXPECT_EQ(running.FindRunning(), 0);
  {
    // Kept in its own scope so the resident's destructor closes it before the marker's removal is
    // checked.
    ResidentThread resident(StartSetup(&net_app_), 4242);
    EXPECT_EQ(CAppRunning::ReadMarker(Marker()), 4242);
    EXPECT_EQ(running.FindRunning(), 4242);
  }
  EXPECT_FALSE(fs::exists(Marker()));  // removed when the resident ends
}

TEST_F(NetglotAppTest, StartWithNoInstanceRunning) {
  struct Case {
    const char* name;
    bool browser_in_front;
    const char* line;
    int32_t app_type;
    StartOutcome outcome;
    int translate_now;  // -1: no resident
  } cases[] = {
      {"over the browser", true, "", 1, StartOutcome::kResidentRan, 1},
      {"over the browser with -I", true, "-I", 1, StartOutcome::kResidentRan, 0},
      {"another program in front", false, "", 1, StartOutcome::kResidentRan, 0},
      {"-d with nothing to end", true, "-d", 1, StartOutcome::kNothingToEnd, -1},
      {"product not identified", true, "", 0, StartOutcome::kNotInstalled, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    browser::BrowserHost host;
    test::HostWindows windows(host);
    host.OpenWindow({"http://127.0.0.1/", "Page", true, {}});
    // Puts another program's window in front of the browser for the cases that need it.
    if (!c.browser_in_front) host.AddOtherWindow("Editor", "Notes");
    NetglotApplication app;
    app.app_type = c.app_type;
    std::vector<std::string> ignored;
    try {
      CNetglotApp netglot(StartSetup(&app, c.line), windows);
      int translate_now = -1;
      // The callback stores whether InitInstance asked for an immediate translation; if it is
      // never called, translate_now stays -1.
      EXPECT_EQ(netglot.InitInstance([&](CNetglotApp&, bool now) { translate_now = now; }), c.outcome);
      EXPECT_EQ(translate_now, c.translate_now);
    } catch (const client::test::Fatal&) {
      // A product that is not identified ends at the base's own check.
      EXPECT_EQ(c.app_type, 0);
    }
  }
}

TEST_F(NetglotAppTest, StartWithAnInstanceRunning) {
  struct Case {
    const char* name;
    bool browser_in_front;
    const char* line;
    bool resident_ends;
    int translations;
  } cases[] = {
      {"another program in front: nothing visible", false, "", false, 0},
      {"over the browser: the resident translates", true, "-i", false, 1},
      {"-d closes the resident", false, "-d", true, 0},
      {"-D over the browser: closed, then the post is lost", true, "-D", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetglotApplication resident_app;
    resident_app.longs[256] = 1;
    // A fresh resident is started for each case, and its destructor closes it at the end of the
    // iteration unless the case already ended it.
    ResidentThread resident(StartSetup(&resident_app), 5151);
    browser::BrowserHost host;
    test::HostWindows windows(host);
    host.OpenWindow({"http://127.0.0.1/", "Page", true, {}});
    if (!c.browser_in_front) host.AddOtherWindow("Editor", "Notes");
    NetglotApplication app;
    CNetglotApp second(StartSetup(&app, c.line), windows);
    bool ran = false;
    // The second start never runs a resident of its own; it hands over in every case.
    EXPECT_EQ(second.InitInstance([&](CNetglotApp&, bool) { ran = true; }), StartOutcome::kHandedOver);
    EXPECT_FALSE(ran);
    if (c.resident_ends) {
      EXPECT_TRUE(resident.Ended());
      EXPECT_FALSE(fs::exists(Marker()));
    } else {
      // Waits up to 3 s for the posted translation, which runs on the resident's thread.
      for (int i = 0; i < 300 && resident.translations < c.translations; ++i) usleep(10000);
    }
    EXPECT_EQ(resident.translations, c.translations);
  }
}

// Reads one byte from `fd` within 10 s; false when none came.
bool ReadByte(int fd) {
  // Polls for up to 10000 ms; a closed write end makes read give 0 bytes and the result false.
  pollfd p{fd, POLLIN, 0};
  char c = 0;
  return poll(&p, 1, 10000) == 1 && read(fd, &c, 1) == 1;
}

// A resident in another process, in the middle of a translation: a second
// start finds it and hands over, and the translate it posts is dropped as
// the busy window drops it.
TEST_F(NetglotAppTest, ASecondStartDuringATranslationHandsOver) {
  // The child writes to started when its translation has begun; the parent writes to go to let
  // that translation finish.
  int started[2], go[2];
  ASSERT_EQ(pipe(started), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The resident: its translation waits for the parent's word.
    close(started[0]);
    // Each side closes the pipe ends it does not use, so a read sees end of file if the other
    // process dies.
    close(go[1]);
    NetglotApplication resident_app;
    resident_app.longs[256] = 1;
    browser::BrowserHost host;
    test::HostWindows windows(host);
    CNetglotApp app(StartSetup(&resident_app), windows);
    FakeView view(6161);
    int translations = 0;
    CNetglotDlg dlg(app, view, windows,
                    [&] {
                      ++translations;
                      (void)!write(started[1], "s", 1);
                      // Blocks until the parent writes to go, keeping the resident busy while the
                      // second start runs.
                      ReadByte(go[0]);
                    },
                    [] { return false; });
    app.RunResident(dlg, view, true, {}, 5);
    // The exit status carries the number of translations run, which the parent expects to be 1.
    _exit(translations);
  }
  close(started[1]);
  close(go[0]);
  ASSERT_TRUE(ReadByte(started[0])) << "the resident never began translating";

  browser::BrowserHost host;
  test::HostWindows windows(host);
  host.OpenWindow({"http://127.0.0.1/", "Page", true, {}});
  NetglotApplication app;
  CNetglotApp second(StartSetup(&app), windows);
  bool ran = false;
  EXPECT_EQ(second.InitInstance([&](CNetglotApp&, bool) { ran = true; }), StartOutcome::kHandedOver);
  EXPECT_FALSE(ran);

  // The translation ends; the resident serves its loop again and takes the
  // close (until then it drops it, being busy).
  ASSERT_EQ(write(go[1], "g", 1), 1);
  bool closed = false;
  for (int i = 0; i < 500 && !closed; ++i) {
    // The close is asked every 10 ms for up to 5 s, because one sent while the child is still busy
    // is dropped.
    closed = client::AskInstance(ChannelTitle("Sarnet", 6161), {client::kInstanceCommandMessage, kClose}) == 1;
    if (!closed) usleep(10000);
  }
  EXPECT_TRUE(closed);
  // A child that never closed is killed so that waitpid cannot hang.
  if (!closed) kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1) << "one translation: the one posted while busy was dropped";
  // The child removes its marker as it ends.
  EXPECT_FALSE(fs::exists(Marker()));
  close(started[0]);
  close(go[1]);
}

class NetglotDlgTest : public NetglotAppTest {
 protected:
  void SetUp() override {
    NetglotAppTest::SetUp();
    // The windows and the application wrap host_, a member that lives as long as the test.
    windows_ = std::make_unique<test::HostWindows>(host_);
    app_obj_ = std::make_unique<CNetglotApp>(StartSetup(&net_app_), *windows_);
  }
  // Returns the calls recorded since index start, so each check sees only the calls of the command
  // under test.
  std::vector<std::string> CallsFrom(size_t start) const {
    return {net_app_.calls.begin() + static_cast<long>(start), net_app_.calls.end()};
  }
  browser::BrowserHost host_;
  std::unique_ptr<test::HostWindows> windows_;
  std::unique_ptr<CNetglotApp> app_obj_;
  FakeView view_{77};
};

TEST_F(NetglotDlgTest, ACommandArrivingDuringATranslationIsDropped) {
  bool inner_ran = true;
  CNetglotDlg* self = nullptr;
  // The translate callback sends a dictionary command into the same dialog, and inner_ran records
  // whether that nested command was accepted. self is set after construction because the lambda
  // needs the dialog's address.
  CNetglotDlg dlg(*app_obj_, view_, *windows_, [&] { inner_ran = self->OnCommand(kDictionary); },
                  [] { return true; });
  self = &dlg;
  const size_t start = net_app_.calls.size();
  EXPECT_TRUE(dlg.OnCommand(kTranslate));
  EXPECT_FALSE(inner_ran);
  // The view is shown for the translation and hidden after it.
  EXPECT_EQ(view_.events, (std::vector<std::string>{"show", "hide"}));
  for (const std::string& call : CallsFrom(start)) EXPECT_EQ(call.find("ShowDlgEditDictionary"), std::string::npos);
  // Afterwards it runs.
  EXPECT_TRUE(dlg.OnCommand(kDictionary));
  // The dictionary command ends with RestoreParent as the application's last call.
  EXPECT_EQ(net_app_.calls.back(), "RestoreParent");
  bool dictionary = false;
  // The exact dictionary call text must appear among the calls made since start.
  for (const std::string& call : CallsFrom(start)) dictionary |= call == "ShowDlgEditDictionary(\"a\",-1)";
  EXPECT_TRUE(dictionary);
}

TEST_F(NetglotDlgTest, TheBrowserToolbarTranslatesInsteadOfUs) {
  int translations = 0;
  CNetglotDlg dlg(*app_obj_, view_, *windows_, [&] { ++translations; }, [] { return true; });
  // With a browser window and its toolbar shown, the translate command goes to the toolbar as one
  // registered message.
  host_.OpenWindow({"http://127.0.0.1/", "Page", true, {}});
  host_.ShowToolbar(true);
  EXPECT_TRUE(dlg.OnCommand(kTranslate));
  EXPECT_EQ(translations, 0);
  EXPECT_TRUE(view_.events.empty());  // the window is never shown
  ASSERT_EQ(host_.SentMessages().size(), 1u);
  EXPECT_EQ(host_.SentMessages()[0].message, "WM_TRD_FROM_TRDBAR");
}

TEST_F(NetglotDlgTest, TheCommandsOfTheTable) {
  CNetglotDlg dlg(*app_obj_, view_, *windows_, [] {}, [] { return true; });
  struct Case {
    int command;
    const char* call;
  } cases[] = {
      {kOptions, "ShowDlgOptions(1)"},
      {kHelp, "ShowHelpTopic(77,,,2097153,15)"},
      {kAbout, "ShowDlgAbout"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const size_t start = net_app_.calls.size();
    EXPECT_TRUE(dlg.OnCommand(c.command));
    bool found = false;
    for (const std::string& call : CallsFrom(start)) found |= call == c.call;
    EXPECT_TRUE(found);
  }
  // An unknown command is accepted and does nothing.
  EXPECT_TRUE(dlg.OnCommand(999));  // nothing
  EXPECT_TRUE(view_.events.empty());
}

TEST_F(NetglotDlgTest, OnlyCloseEndsTheWindow) {
  int translations = 0;
  bool browser = false;
  CNetglotDlg dlg(*app_obj_, view_, *windows_, [&] { ++translations; }, [&] { return browser; });
  // Close and Cancel both keep the window; Cancel reports SetCancelled(1) to the application.
  dlg.OnClose();
  dlg.OnCancel();
  EXPECT_FALSE(dlg.destroyed());
  EXPECT_EQ(net_app_.calls.back(), "SetCancelled(1)");

  // No browser: item 500 greyed, yet a 500 from another instance runs.
  dlg.OnTrayPress();
  browser = true;
  dlg.OnTrayPress();
  // The running-instance query gets kRunningAppAnswer, the answer CAppRunning::FindRunning waits
  // for.
  EXPECT_EQ(dlg.OnRequest({kRunningAppMessage, 0}), kRunningAppAnswer);
  EXPECT_EQ(dlg.OnRequest({client::kInstanceCommandMessage, kTranslate}), 1);
  EXPECT_EQ(translations, 0);  // posted, not run inside the request
  dlg.RunPosted();
  EXPECT_EQ(translations, 1);

  // Only the close command destroys the window, and the view's events end with "destroy".
  EXPECT_EQ(dlg.OnRequest({client::kInstanceCommandMessage, kClose}), 1);
  EXPECT_TRUE(dlg.destroyed());
  EXPECT_EQ(view_.events, (std::vector<std::string>{"menu(500 grey)", "menu(500 on)", "show", "hide",
                                                    "destroy"}));
  EXPECT_FALSE(dlg.OnCommand(kTranslate));  // nothing runs on a destroyed window
}

TEST_F(NetglotAppTest, CleanUpDeletesOnlyTheResultFilesOfThePrivateFolder) {
  // The folder is created under TEMP with mode 0700.
  const std::string folder = PrivateTempFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(fs::path(folder).parent_path(), fs::path(temp_));
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // Of these names, only the two that begin with upper-case "TRD_" are result files to delete.
  for (const char* name : {"TRD_0000.htm", "TRD_0001", "Other.htm", "trd_0002.htm"})
    std::ofstream(folder + "/" + name) << "x";
  // A result-like file in the shared TEMP folder itself, outside the private folder.
  std::ofstream(temp_ + "/TRD_0000.htm") << "another program's";
  fs::create_directory(folder + "/TRD_folder");

  // Two files go: TRD_0000.htm and TRD_0001; the directory TRD_folder is skipped.
  EXPECT_EQ(DeleteTempFiles(), 2);
  EXPECT_FALSE(fs::exists(folder + "/TRD_0000.htm"));
  EXPECT_FALSE(fs::exists(folder + "/TRD_0001"));
  EXPECT_TRUE(fs::exists(folder + "/Other.htm"));
  EXPECT_TRUE(fs::exists(folder + "/trd_0002.htm"));
  EXPECT_TRUE(fs::exists(folder + "/TRD_folder"));
  EXPECT_TRUE(fs::exists(temp_ + "/TRD_0000.htm"));  // the shared folder's file stays

  // A folder others can enter, or a link in its place, is never used.
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  EXPECT_EQ(PrivateTempFolder(), "");
  fs::remove_all(folder);
  // A link to TEMP in the folder's place fails lstat's directory check.
  fs::create_directory_symlink(temp_, folder);
  EXPECT_EQ(PrivateTempFolder(), "");
}

TEST(NetglotCatalogueTest, FiveBlocksWithTheSameNumbers) {
  platform::ui::CatalogueError error;
  const auto catalogue = platform::ui::Catalogue::Load(NETGLOT_CATALOGUE, &error);
  ASSERT_TRUE(catalogue) << error.Message();
  using platform::ui::CatalogueKind;
  // Five language blocks: strings at 100 * lng + n, dialog 102 + lng, and menu dialog 129 + lng,
  // the same number BuildTrayMenu reads.
  for (uint32_t lng = 0; lng < 5; ++lng) {
    SCOPED_TRACE(lng);
    for (uint32_t n : {105u, 106u, 108u, 109u, 111u, 112u, 113u, 114u, 115u, 117u, 118u})
      EXPECT_FALSE(catalogue->String(100 * lng + n).empty()) << n;
    EXPECT_TRUE(catalogue->Has(CatalogueKind::kDialog, 102 + lng));
    EXPECT_FALSE(catalogue->DialogText(102 + lng, 2).empty());
    for (uint32_t command : {500u, 510u, 520u, 530u, 540u, 550u})
      EXPECT_FALSE(catalogue->DialogText(129 + lng, command).empty()) << command;
  }
  EXPECT_EQ(catalogue->String(205), "Cannot get the actual page");
  EXPECT_EQ(catalogue->String(217), "Velmora Web Translator");
  EXPECT_EQ(catalogue->String(418), "Web \xDC" "bersetzer");
  EXPECT_EQ(catalogue->DialogText(130, 500), "&Translate");
  // Every bitmap and icon file the catalogue names must exist.
  for (uint32_t bitmap : {112u, 132u, 133u, 135u, 137u, 138u, 140u, 141u})
    EXPECT_TRUE(std::filesystem::exists(catalogue->Picture(CatalogueKind::kBitmap, bitmap))) << bitmap;
  for (uint32_t icon : {121u, 122u, 123u, 124u})
    EXPECT_TRUE(std::filesystem::exists(catalogue->Picture(CatalogueKind::kIcon, icon))) << icon;
}

TEST(NetglotCatalogueTest, TheTrayMenuOfEachLanguage) {
  const auto catalogue = platform::ui::Catalogue::Load(NETGLOT_CATALOGUE);
  ASSERT_TRUE(catalogue);
  std::vector<std::string> loaded;
  // The loader records each file name and returns a 2 by 1 picture, so the menu's pictures are
  // valid with no file read.
  const PictureLoader load = [&](const std::filesystem::path& file) {
    loaded.push_back(file.filename().string());
    return bmpmenu::Picture{2, 1, {0x000000, 0x123456}};
  };
  for (bool enabled : {false, true}) {
    loaded.clear();
    // lng 3 reads menu dialog 132.
    const auto menu = BuildTrayMenu(catalogue.get(), 3, enabled, load, {});
    ASSERT_TRUE(menu);
    // Six items and five separators.
    ASSERT_EQ(menu->items.size(), 11u);
    for (size_t i = 1; i < 11; i += 2) EXPECT_TRUE(menu->items[i].IsSeparator());
    EXPECT_EQ(menu->items[0].command, 500);
    EXPECT_EQ(menu->items[0].text, "\xDC" "berse&tzen");
    EXPECT_EQ(menu->items[0].IsDisabled(), !enabled);
    EXPECT_EQ(menu->items[10].command, 550);
    EXPECT_FALSE(menu->items[10].IsDisabled());
    EXPECT_TRUE(menu->items[2].checked_picture.IsValid());
    // Pictures are loaded in the order of kRows, one per item.
    EXPECT_EQ(loaded, (std::vector<std::string>{"netglot_translate.png", "netglot_dictionary.png",
                                                "netglot_options.png", "netglot_help.png",
                                                "netglot_about.png", "netglot_uninstall.png"}));
  }
  // Without a catalogue no menu is built.
  EXPECT_EQ(BuildTrayMenu(nullptr, 1, true, load, {}), nullptr);
}

}  // namespace
}  // namespace netglot
