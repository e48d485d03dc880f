// The members the satellites share: tray tip, running-instance search over
// the instance channel, the interface catalogue's fallback, options and the
// clipboard.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "client/instance_channel.h"
#include "satellite_fixture.h"

namespace client {
namespace {

using test::BSTR;

class SatelliteMembersTest : public test::SatelliteFixture {
 protected:
  void WriteCatalogue(const char* name, const char* title) {
    std::ofstream(dir_ + "/" + name) << "catalogue 1\nstring 135 = " << title << "\nicon 123 = tray.png\n";
    std::ofstream(dir_ + "/tray.png") << "\x89PNG fake";
  }
  // A listener under `title` answering with `answer`, served on a thread
  // for the test's length.
  struct Running {
    InstanceListener listener;
    std::atomic<bool> stop{false};
    std::vector<InstanceRequest> seen;
    std::thread thread;
    Running(const std::string& title, int64_t answer) {
      EXPECT_TRUE(listener.Listen(title));
      thread = std::thread([this, answer] {
        while (!stop) listener.Serve([&](const InstanceRequest& r) {
          seen.push_back(r);
          return answer;
        }, 20);
      });
    }
    ~Running() {
      stop = true;
      thread.join();
    }
  };
};

TEST_F(SatelliteMembersTest, TrayTipIsCutAndDefaultsToTheTitle) {
  CVlmWinApp app(kProductByExecPath, SetupWith(&app_));
  app.SetAppName("Assistant");
  const std::string tip70(70, 't');
  app.AddTrayIcon(7, tip70, "png");
  auto& icon = ui_.tray.icons.at({7, kTrayIconNumber});
  EXPECT_EQ(icon.tip, tip70.substr(0, 63));
  app.AddTrayIcon(7, "", "png");
  EXPECT_EQ(ui_.tray.icons.at({7, kTrayIconNumber}).tip, "Assistant");
  EXPECT_TRUE(app.RemoveTrayIcon(7));
  EXPECT_FALSE(app.RemoveTrayIcon(7));

  // From the catalogue: its icon's bytes, nothing without one.
  app.AddTrayIconRes(8, "x", 123);
  EXPECT_FALSE(ui_.tray.icons.contains({8, kTrayIconNumber}));
  WriteCatalogue("RcSidekinEs.cat", "Ayudante");
  ASSERT_TRUE(app.LoadResourceModule("RcSidekin%s.dll", "Resource1"));
  app.AddTrayIconRes(8, "x", 123);
  EXPECT_EQ(ui_.tray.icons.at({8, kTrayIconNumber}).png, "\x89PNG fake");
}

TEST_F(SatelliteMembersTest, CatalogueFallsBackInFixedOrder) {
  app_.longs[128] = 3;  // German, which is missing
  WriteCatalogue("RcSidekinEn.cat", "Translation Assistant");
  CVlmWinApp app(kProductByExecPath, SetupWith(&app_));
  app_.calls.clear();
  const auto cat = app.LoadResourceModule("RcSidekin%s.dll", "Resource1");
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->String(135), "Translation Assistant");
  EXPECT_EQ(app.resource_language(), 1);
  EXPECT_EQ(app.resource_path(), dir_ + "/RcSidekinEn.cat");
  EXPECT_EQ(app_.calls, (std::vector<std::string>{"GetFileFormatPath(3,Resource1)",
                                                   "GetFileFormatPath(1,Resource1)"}));
  // A module already loaded for the current language is kept.
  app_.longs[128] = 1;
  EXPECT_EQ(app.LoadResourceModule("RcSidekin%s.dll", "Resource1"), cat);

  // None present: every language tried, 1 2 3 4 0, and the last path shown.
  std::filesystem::remove(dir_ + "/RcSidekinEn.cat");
  app_.longs[128] = 2;
  CVlmWinApp bare(kProductByExecPath, SetupWith(&app_));
  app_.calls.clear();
  ui_.message_box.calls.clear();
  EXPECT_FALSE(bare.LoadResourceModule("RcSidekin%s.dll", "Resource1"));
  EXPECT_EQ(app_.calls, (std::vector<std::string>{
                            "GetFileFormatPath(2,Resource1)", "GetFileFormatPath(1,Resource1)",
                            "GetFileFormatPath(2,Resource1)", "GetFileFormatPath(3,Resource1)",
                            "GetFileFormatPath(4,Resource1)", "GetFileFormatPath(0,Resource1)"}));
  ASSERT_EQ(ui_.message_box.calls.size(), 1u);
  EXPECT_EQ(ui_.message_box.calls[0].text,
            "No user interface, Program can not run.\nMissing file: " + dir_ + "/RcSidekinEs.cat");
}

TEST_F(SatelliteMembersTest, OptionsRereadTheInterfaceLanguage) {
  app_.longs[128] = 1;
  app_.options_language = 4;
  CVlmWinApp app(kProductByExecPath, SetupWith(&app_));
  app_.calls.clear();
  EXPECT_TRUE(app.ShowOptions(42, 3));
  EXPECT_EQ(app.ifaz_lng(), 4);
  EXPECT_EQ(app_.calls, (std::vector<std::string>{"SetParent(42)", "ShowDlgOptions(3)", "RestoreParent"}));
}

TEST_F(SatelliteMembersTest, ClipboardTextEndsAtItsData) {
  EXPECT_EQ(GetClipboardText(), "");
  ui_.clipboard.text = std::string("abc\0def", 7);
  EXPECT_EQ(GetClipboardText(), "abc");
  ui_.clipboard.text = std::string(5000, 'x');
  EXPECT_EQ(GetClipboardText().size(), 5000u);
}

TEST_F(SatelliteMembersTest, RunningInstanceAnswersCount) {
  const std::string title = "Assistant " + std::to_string(getpid());
  EXPECT_EQ(CVlmWinApp::FindAppWindow(title), 0);  // no socket
  EXPECT_EQ(CVlmWinApp::FindAppWindow(""), 0);
  {
    Running running(title + " It", 77);
    std::string found;
    EXPECT_EQ(CVlmWinApp::FindAppWindowInList({title + " Es", title + " En", title + " It"}, &found),
              77);
    EXPECT_EQ(found, title + " It");
    EXPECT_EQ(AskInstance(title + " It", {kInstanceCommandMessage, 1015}), 77);
  }
  {
    Running zero(title, 0);  // a window of the same title that is no instance
    EXPECT_EQ(CVlmWinApp::FindAppWindow(title), 0);
    // A second listener under a live title is refused.
    InstanceListener second;
    EXPECT_FALSE(second.Listen(title));
  }
}

TEST_F(SatelliteMembersTest, SilentStaleAndMalformedPeersCountAsNone) {
  const std::string title = "Silent " + std::to_string(getpid());
  const std::string path = InstanceSocketPath(title);
  ASSERT_FALSE(path.empty());
  {
    // Listens but never answers: the asker gives up after its time-out.
    InstanceListener mute;
    ASSERT_TRUE(mute.Listen(title));
    EXPECT_EQ(AskInstance(title, {kRunningInstanceMessage, 0}, 200), 0);
  }
  {
    // A stale socket file (its program gone) is replaced by a new listener.
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    close(fd);
    EXPECT_EQ(CVlmWinApp::FindAppWindow(title), 0);
    InstanceListener fresh;
    EXPECT_TRUE(fresh.Listen(title));
  }
  {
    // A peer that sends garbage gets no answer and the listener goes on.
    Running running(title, 5);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size());
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    ASSERT_EQ(write(fd, "GARBAGE-GARBAGE!", 16), 16);
    char byte;
    EXPECT_LE(read(fd, &byte, 1), 0);
    close(fd);
    EXPECT_EQ(CVlmWinApp::FindAppWindow(title), 5);
  }
  // A file that is not a socket is never removed or listened over.
  std::ofstream(path) << "x";
  InstanceListener over_file;
  EXPECT_FALSE(over_file.Listen(title));
  EXPECT_TRUE(std::filesystem::exists(path));
}

// A window polls for requests without waiting; a peer that connects
// before it writes (as every asker does) is still answered.
TEST_F(SatelliteMembersTest, APollWithoutWaitingGivesTheAcceptedPeerItsTime) {
  const std::string title = "Polled " + std::to_string(getpid());
  InstanceListener listener;
  ASSERT_TRUE(listener.Listen(title));
  const std::string path = InstanceSocketPath(title);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path.c_str(), path.size());
  ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
  std::thread late([fd] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string wire = EncodeInstanceRequest({kRunningInstanceMessage, 0});
    EXPECT_EQ(write(fd, wire.data(), wire.size()), static_cast<ssize_t>(wire.size()));
  });
  EXPECT_EQ(listener.Serve([](const InstanceRequest&) { return int64_t{9}; }, 0), 1);
  late.join();
  char answer[kInstanceAnswerSize];
  EXPECT_EQ(read(fd, answer, sizeof(answer)), static_cast<ssize_t>(sizeof(answer)));
  EXPECT_EQ(answer[0], 9);
  close(fd);
}

TEST(InstanceRequestTest, WireFormRoundTripsAndRefusesOthers) {
  const InstanceRequest request{kInstanceCommandMessage, -1015};
  const std::string wire = EncodeInstanceRequest(request);
  ASSERT_EQ(wire.size(), kInstanceRequestSize);
  const auto back = DecodeInstanceRequest(wire);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->message, request.message);
  EXPECT_EQ(back->param, request.param);
  for (const std::string& bad : {std::string(), wire.substr(0, 15), wire + "x", "XOBI" + wire.substr(4)}) {
    EXPECT_FALSE(DecodeInstanceRequest(bad));
  }
}

}  // namespace
}  // namespace client
