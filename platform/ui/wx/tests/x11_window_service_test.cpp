// The window service across processes on the (virtual) X11 display: a suite
// window of another process is found, raised and asked to close by the id
// that process handed out; any other window is left alone. A connection of
// the test's own watches what reaches the window manager (root window
// events) and the stacking of the windows; the virtual display has no
// window manager, so a raise shows in the stacking order.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/frame.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/process.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"

namespace platform::ui {
namespace {

using qob::test::WaitFor;

constexpr WindowId kX11Bound = WindowId{1} << 29;  // X11 window ids lie below

// A program that shows one window (window_helper.cpp), stopped at the end.
struct HelperProgram {
  platform::system::Process process;
  WindowId id = 0;

  ~HelperProgram() {
    if (process.IsStarted() && !process.HasExited()) {
      process.Kill();
      process.Wait(5000);
    }
  }

  // True once the program has ended, pumping this process's windows
  // meanwhile; at most `timeout_ms`.
  bool Ends(int timeout_ms) {
    return WaitFor([this] { return process.Wait(0); }, timeout_ms);
  }
};

class X11WindowServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    watcher_ = XOpenDisplay(nullptr);
    ASSERT_NE(watcher_, nullptr) << "no X11 display";
    root_ = DefaultRootWindow(watcher_);
    // Client messages sent to the window manager reach every client that
    // watches the root window's structure.
    XSelectInput(watcher_, root_, SubstructureNotifyMask);
    active_window_ = XInternAtom(watcher_, "_NET_ACTIVE_WINDOW", False);
    XSync(watcher_, False);
  }

  void TearDown() override {
    if (own_frame_) own_frame_->Destroy();
    if (watcher_) XCloseDisplay(watcher_);
  }

  // Starts the window helper in `mode` and waits for its window's id.
  void StartHelper(const char* mode, HelperProgram* helper) {
    static int count = 0;
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) /
        ("qobui_window_" + std::to_string(getpid()) + "_" + std::to_string(++count));
    const std::string program = std::string(qob::test::BinaryDir()) + "/bin/qobui_window_helper";
    std::string error;
    helper->process = platform::system::Process::Start({program, mode, file.string()}, &error);
    ASSERT_TRUE(helper->process.IsStarted()) << error;
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(file); }, 20000))
        << mode << " helper shows no window";
    std::ifstream(file) >> helper->id;
    std::filesystem::remove(file);
    ASSERT_GT(helper->id, 0);
    ASSERT_LT(helper->id, kX11Bound);
  }

  // A frame of this process, shown on top of the others.
  WindowId ShowOwnFrame() {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "own", wxPoint(40, 40), wxSize(300, 200));
    frame->Show();
    const WindowId id = bundle_.IdOf(frame);
    EXPECT_TRUE(WaitFor([&] { return ShowsOnDisplay(id); }));
    own_frame_ = frame;
    return id;
  }

  // The window's class as the display has it (the watcher only asks about
  // live windows: an error on its connection would end the test program).
  std::string ClassOf(WindowId id) {
    XClassHint hint{};
    if (!XGetClassHint(watcher_, static_cast<Window>(id), &hint)) return "";
    std::string result = hint.res_class ? hint.res_class : "";
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return result;
  }

  bool ShowsOnDisplay(WindowId id) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(watcher_, static_cast<Window>(id), &attributes) &&
           attributes.map_state == IsViewable;
  }

  // True when `upper` is stacked above `lower` among the root's children.
  bool StackedAbove(WindowId upper, WindowId lower) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(watcher_, root_, &root, &parent, &children, &count)) return false;
    const std::vector<Window> order(children, children + count);  // bottom first
    if (children) XFree(children);
    const auto at = [&](WindowId id) {
      return std::find(order.begin(), order.end(), static_cast<Window>(id)) - order.begin();
    };
    return at(upper) < static_cast<long>(order.size()) &&
           at(lower) < static_cast<long>(order.size()) && at(upper) > at(lower);
  }

  // The activation requests for `id` that reached the root window so far.
  int ActivationRequestsFor(WindowId id) {
    XSync(watcher_, False);
    while (XPending(watcher_)) {
      XEvent event;
      XNextEvent(watcher_, &event);
      if (event.type == ClientMessage && event.xclient.message_type == active_window_)
        activations_.push_back(
            {static_cast<WindowId>(event.xclient.window), event.xclient.data.l[0]});
    }
    return static_cast<int>(
        std::count_if(activations_.begin(), activations_.end(), [id](const auto& a) {
          return a.first == id && a.second == 2;  // from a pager
        }));
  }

  // What the window manager sends when the user clicks a window's close box.
  void SendCloseRequest(WindowId id) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(id);
    event.xclient.message_type = XInternAtom(watcher_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(watcher_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(watcher_, static_cast<Window>(id), False, NoEventMask, &event);
    XSync(watcher_, False);
  }

  WxServices bundle_;
  WindowService& windows_ = *bundle_.services().windows;
  Display* watcher_ = nullptr;
  Window root_ = 0;
  Atom active_window_ = 0;
  std::vector<std::pair<WindowId, long>> activations_;
  wxWindow* own_frame_ = nullptr;
};

TEST_F(X11WindowServiceTest, ASuiteWindowOfAnotherProcessIsRaisedAndClosedByItsId) {
  HelperProgram helper;
  ASSERT_NO_FATAL_FAILURE(StartHelper("suite", &helper));
  EXPECT_EQ(ClassOf(helper.id), kSuiteWindowClass);
  EXPECT_TRUE(windows_.IsWindow(helper.id));
  EXPECT_EQ(windows_.Parent(helper.id), 0);  // no parent known across processes

  const WindowId own = ShowOwnFrame();
  ASSERT_TRUE(WaitFor([&] { return StackedAbove(own, helper.id); }));

  EXPECT_TRUE(windows_.Raise(helper.id));
  EXPECT_EQ(ActivationRequestsFor(helper.id), 1);
  EXPECT_TRUE(WaitFor([&] { return StackedAbove(helper.id, own); }));

  EXPECT_TRUE(windows_.AskToClose(helper.id));
  ASSERT_TRUE(helper.Ends(20000)) << "the helper did not close its window";
  EXPECT_EQ(helper.process.ExitCode(), 0);

  // Its id is stale once the display has dropped the window.
  EXPECT_TRUE(WaitFor([&] { return !windows_.IsWindow(helper.id); }));
  EXPECT_FALSE(windows_.Raise(helper.id));
  EXPECT_FALSE(windows_.AskToClose(helper.id));
  EXPECT_EQ(ActivationRequestsFor(helper.id), 1);
}

TEST_F(X11WindowServiceTest, AWindowOfAnotherClassIsLeftAlone) {
  HelperProgram helper;
  ASSERT_NO_FATAL_FAILURE(StartHelper("other", &helper));
  EXPECT_EQ(ClassOf(helper.id), "Bystander");
  const WindowId own = ShowOwnFrame();
  ASSERT_TRUE(WaitFor([&] { return StackedAbove(own, helper.id); }));

  EXPECT_FALSE(windows_.IsWindow(helper.id));
  EXPECT_FALSE(windows_.Raise(helper.id));
  EXPECT_FALSE(windows_.AskToClose(helper.id));

  // Nothing reached the window manager, the stacking or the program.
  EXPECT_EQ(ActivationRequestsFor(helper.id), 0);
  EXPECT_TRUE(StackedAbove(own, helper.id));
  EXPECT_FALSE(helper.process.Wait(500)) << "the window was closed";

  // The same request from a window manager does close it: the service held
  // it back.
  SendCloseRequest(helper.id);
  EXPECT_TRUE(helper.Ends(20000));
}

TEST_F(X11WindowServiceTest, IdsOfNoSuiteWindowAreStaleAndNeverFatal) {
  // Windows of the watcher's connection stand in for another program's.
  const auto make_window = [&](const char* window_class) {
    const Window window = XCreateSimpleWindow(watcher_, root_, 0, 0, 10, 10, 0, 0, 0);
    if (window_class) {
      XClassHint hint{const_cast<char*>("probe"), const_cast<char*>(window_class)};
      XSetClassHint(watcher_, window, &hint);
    }
    XSync(watcher_, False);
    return static_cast<WindowId>(window);
  };
  const WindowId dead = make_window(kSuiteWindowClass);
  XDestroyWindow(watcher_, static_cast<Window>(dead));
  XSync(watcher_, False);
  const WindowId classless = make_window(nullptr);
  // A suite window that does not take the close request: found and raised,
  // never asked to close.
  const WindowId no_close_protocol = make_window(kSuiteWindowClass);

  const struct {
    const char* what;
    WindowId id;
    bool found;
  } cases[] = {
      {"no window", 0, false},
      {"close command", -1, false},
      {"activate command", -2, false},
      {"dead window", dead, false},
      {"window without a class", classless, false},
      {"root window", static_cast<WindowId>(root_), false},
      {"last id of the X11 range", kX11Bound - 1, false},
      {"id out of the X11 range", kX11Bound + 12345, false},
      {"largest 32-bit value", 0x7FFFFFFF, false},
      {"suite window without the close protocol", no_close_protocol, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(windows_.IsWindow(c.id), c.found) << c.what;
    EXPECT_EQ(windows_.Raise(c.id), c.found) << c.what;
    EXPECT_FALSE(windows_.AskToClose(c.id)) << c.what;
    EXPECT_EQ(windows_.Parent(c.id), 0) << c.what;
    EXPECT_EQ(ActivationRequestsFor(c.id), c.found ? 1 : 0) << c.what;
  }
  XDestroyWindow(watcher_, static_cast<Window>(classless));
  XDestroyWindow(watcher_, static_cast<Window>(no_close_protocol));
  XSync(watcher_, False);
}

TEST_F(X11WindowServiceTest, OwnTopLevelWindowsAreKnownByTheirX11IdAndCarryTheSuiteClass) {
  // A frame made real before it had an id, whose class another hand changed
  // (as for one made before the bundle was): its id gives it the suite's
  // class back.
  auto* frame = new wxFrame(nullptr, wxID_ANY, "early");
  auto* widget = static_cast<GtkWidget*>(frame->GetHandle());
  gtk_widget_realize(widget);
  const Window early = gdk_x11_window_get_xid(gtk_widget_get_window(widget));
  XClassHint other{const_cast<char*>("early"), const_cast<char*>("Bystander")};
  XSetClassHint(watcher_, early, &other);
  XSync(watcher_, False);

  auto* button = new wxButton(frame, wxID_OK, "OK");
  auto* dialog = new wxDialog(frame, wxID_ANY, "dialog");  // never shown
  const WindowId frame_id = bundle_.IdOf(frame);
  const WindowId dialog_id = bundle_.IdOf(dialog);
  const WindowId button_id = bundle_.IdOf(button);
  EXPECT_EQ(frame_id, static_cast<WindowId>(early));
  EXPECT_GT(dialog_id, 0);
  EXPECT_LT(dialog_id, kX11Bound);
  EXPECT_GE(button_id, kX11Bound);  // a child: an id of this process only
  EXPECT_LT(button_id, WindowId{1} << 31);
  EXPECT_EQ(ClassOf(frame_id), kSuiteWindowClass);
  EXPECT_EQ(ClassOf(dialog_id), kSuiteWindowClass);
  EXPECT_EQ(windows_.Parent(dialog_id), frame_id);
  EXPECT_EQ(windows_.Parent(button_id), frame_id);
  {
    // A top-level window's id is the same in every table; a child's ids
    // start at random in each, so one handed out elsewhere almost surely
    // names none of this table's windows.
    WxServices other;
    // It finds the windows of this process the first table handed out.
    EXPECT_TRUE(other.services().windows->IsWindow(dialog_id));
    EXPECT_EQ(other.services().windows->Parent(dialog_id), frame_id);
    EXPECT_EQ(other.IdOf(frame), frame_id);
    EXPECT_NE(other.IdOf(button), button_id);
    EXPECT_GE(other.IdOf(button), kX11Bound);
  }

  // This process's windows answer from its own table: a hidden dialog is
  // live, and shown by a raise.
  EXPECT_TRUE(windows_.IsWindow(dialog_id));
  EXPECT_TRUE(windows_.Raise(dialog_id));
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_EQ(ActivationRequestsFor(dialog_id), 0);

  // Every top-level window carries the class from its start, with an id
  // handed out or not.
  auto* plain = new wxFrame(nullptr, wxID_ANY, "plain");
  plain->Show();
  const auto plain_id = static_cast<WindowId>(
      gdk_x11_window_get_xid(gtk_widget_get_window(static_cast<GtkWidget*>(plain->GetHandle()))));
  EXPECT_EQ(ClassOf(plain_id), kSuiteWindowClass);
  EXPECT_TRUE(windows_.IsWindow(plain_id));  // this process's, by its X11 id
  EXPECT_EQ(bundle_.IdOf(plain), plain_id);
  plain->Destroy();

  EXPECT_TRUE(windows_.AskToClose(frame_id));
  EXPECT_TRUE(WaitFor([&] { return !windows_.IsWindow(frame_id); }));
  EXPECT_FALSE(windows_.IsWindow(dialog_id));
  EXPECT_FALSE(windows_.Raise(frame_id));
}

}  // namespace
}  // namespace platform::ui
