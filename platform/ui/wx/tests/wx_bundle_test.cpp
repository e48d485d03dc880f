// The wxWidgets bundle on a real (virtual) display: message boxes answered
// by clicks, the clipboard, window ids, tray icons, help popups and the
// pump hook. Assertions are on state; the screenshot is for people.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <filesystem>
#include <fstream>

#include "fake_tray_manager.h"
#include "platform/system/clipboard.h"
#include "platform/system/process.h"
#include "platform/system/pump.h"
#include "platform/ui/folder_picker.h"
#include "platform/ui/wx/wx_dialog_view.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/gui.h"

namespace platform::ui {
namespace {

using qob::test::GuiDriver;
using qob::test::WaitFor;

std::string SmallPng() {
  wxImage image(4, 3);
  image.SetRGB(wxRect(0, 0, 4, 3), 200, 30, 40);
  wxMemoryOutputStream out;
  EXPECT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG));
  std::string png(out.GetSize(), '\0');
  out.CopyTo(png.data(), png.size());
  return png;
}

class WxBundleTest : public ::testing::Test {
 protected:
  WxServices bundle_;
  const UiServices& services_ = bundle_.services();
};

TEST_F(WxBundleTest, TheMessageBoxAnswersAClickWithThePressedButtonsId) {
  // A click on a button, or a key: Escape answers Cancel, Enter presses the
  // default button.
  const struct {
    unsigned flags;
    wxWindowID click;
    int key;
    int answer;
    const char* screenshot;
  } cases[] = {
      {kMbYesNo | kMbIconQuestion, wxID_NO, 0, kIdNo, "message_box_yes_no"},
      {kMbYesNoCancel | kMbDefButton2, wxID_YES, 0, kIdYes, nullptr},
      {kMbOkCancel | kMbIconWarning, wxID_CANCEL, 0, kIdCancel, nullptr},
      {kMbAbortRetryIgnore | kMbIconError, wxID_RETRY, 0, kIdRetry, nullptr},
      {kMbOk | kMbIconInformation, wxID_OK, 0, kIdOk, nullptr},
      {kMbYesNoCancel, wxID_NONE, WXK_ESCAPE, kIdCancel, nullptr},
      {kMbYesNo | kMbDefButton2, wxID_NONE, WXK_RETURN, kIdNo, nullptr},
  };
  for (const auto& c : cases) {
    std::string shot;
    bool clicked = false;
    qob::test::WhenIdle([&] {
      wxDialog* dialog = qob::test::WaitForModalDialog();
      if (!dialog) return;
      if (c.screenshot) shot = qob::test::SaveScreenshot(dialog, c.screenshot);
      if (c.key) {
        // Keys go to the window under the pointer on a display without a
        // window manager: point at the dialog first.
        GuiDriver().Point(dialog);
        GuiDriver().PressKey(c.key);
        clicked = true;
      } else if (wxWindow* button = dialog->FindWindow(c.click)) {
        GuiDriver().Click(button);
        clicked = true;
      }
    });
    const int answer =
        services_.message_box->Show("Caf\xE9 costs 3 \x80. Go on?", "Velmora", c.flags);
    EXPECT_TRUE(clicked) << c.flags;
    EXPECT_EQ(answer, c.answer) << c.flags;
    if (c.screenshot) {
      ASSERT_FALSE(shot.empty());
      EXPECT_GT(std::filesystem::file_size(shot), 0u);
    }
  }
}

TEST_F(WxBundleTest, TheInstalledBundleIsFoundOnlyWhileItIsTheInstalledOne) {
  EXPECT_EQ(InstalledWxServices(), &bundle_);
  {
    // A test's silent bundle over it: no wxWidgets bundle is installed.
    ServiceHooks silent(SilentServices(), platform::system::PumpHook());
    EXPECT_EQ(InstalledWxServices(), nullptr);
  }
  EXPECT_EQ(InstalledWxServices(), &bundle_);
  {
    WxServices inner;
    EXPECT_EQ(InstalledWxServices(), &inner);
  }
  EXPECT_EQ(InstalledWxServices(), &bundle_);
}

TEST_F(WxBundleTest, TextWithAccentAndEuroRoundTripsThroughTheClipboard) {
  ClipboardService& clipboard = *services_.clipboard;
  ASSERT_TRUE(clipboard.SetText("caf\xE9 \x80 5"));
  std::string text;
  ASSERT_TRUE(clipboard.GetText(&text));
  EXPECT_EQ(text, "caf\xE9 \x80 5");
  // The same text through the platform's hook, as the parsing server reads
  // it: the bundle is the installed one.
  EXPECT_EQ(&InstalledServices(), &services_);
  EXPECT_EQ(platform::system::ClipboardText(), "caf\xE9 \x80 5");

  const std::string png = SmallPng();
  ASSERT_TRUE(clipboard.SetPicture(png));
  std::string back;
  ASSERT_TRUE(clipboard.GetPicture(&back));
  wxImage image;
  wxMemoryInputStream in(back.data(), back.size());
  ASSERT_TRUE(image.LoadFile(in, wxBITMAP_TYPE_PNG));
  EXPECT_EQ(image.GetSize(), wxSize(4, 3));
  EXPECT_FALSE(clipboard.SetPicture("GIF89a not a png"));
}

TEST_F(WxBundleTest, AWindowIdStaysLiveUntilItsWindowIsDestroyed) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "ids");
  auto* button = new wxButton(frame, wxID_OK, "OK");
  frame->Show();
  const WindowId frame_id = bundle_.IdOf(frame);
  const WindowId button_id = bundle_.IdOf(button);
  WindowService& windows = *services_.windows;
  EXPECT_NE(frame_id, 0);
  EXPECT_NE(frame_id, button_id);
  EXPECT_EQ(bundle_.IdOf(frame), frame_id);  // one id per window
  // Code without the bundle finds the same suite-wide id; a child has none.
  EXPECT_EQ(TopLevelWindowId(frame), frame_id);
  EXPECT_EQ(TopLevelWindowId(button), 0);
  EXPECT_EQ(TopLevelWindowId(nullptr), 0);
  EXPECT_EQ(bundle_.WindowOf(frame_id), frame);
  EXPECT_EQ(windows.Parent(button_id), frame_id);
  EXPECT_EQ(windows.Parent(frame_id), 0);
  EXPECT_TRUE(windows.Raise(button_id));
  EXPECT_TRUE(WaitFor([&] { return windows.Foreground() == frame_id; }, 2000));

  // A child destroyed alone leaves the frame live.
  delete button;
  EXPECT_FALSE(windows.IsWindow(button_id));
  EXPECT_TRUE(windows.IsWindow(frame_id));

  EXPECT_TRUE(windows.AskToClose(frame_id));
  EXPECT_TRUE(WaitFor([&] { return !windows.IsWindow(frame_id); }));
  EXPECT_EQ(bundle_.WindowOf(frame_id), nullptr);
  EXPECT_FALSE(windows.AskToClose(frame_id));
  EXPECT_FALSE(windows.Raise(frame_id));
  EXPECT_EQ(windows.Parent(frame_id), 0);

  auto* next = new wxFrame(nullptr, wxID_ANY, "next");
  EXPECT_GT(bundle_.IdOf(next), frame_id);  // never reused
  next->Destroy();
  EXPECT_EQ(bundle_.IdOf(nullptr), 0);
  EXPECT_FALSE(windows.IsWindow(0));
}

TEST_F(WxBundleTest, ChoiceControlsTakeEntriesWithNumbersAndASelection) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "choices");
  auto* choice = new wxChoice(frame, wxID_ANY);
  choice->Append("stale");
  auto* button = new wxButton(frame, wxID_OK, "OK");
  WindowService& windows = *services_.windows;
  const WindowId choice_id = bundle_.IdOf(choice);
  const WindowId button_id = bundle_.IdOf(button);
  EXPECT_TRUE(windows.IsChoice(choice_id));
  EXPECT_FALSE(windows.IsChoice(button_id));
  EXPECT_FALSE(windows.IsChoice(0));
  windows.ResetChoice(choice_id);
  windows.AddChoice(choice_id, "Espa\xF1ol->English", 0x10000);
  windows.AddChoice(choice_id, "English->Espa\xF1ol", 1);
  windows.SelectChoice(choice_id, 1);
  ASSERT_EQ(choice->GetCount(), 2u);
  EXPECT_EQ(windows.ChoiceCount(choice_id), 2);
  EXPECT_EQ(windows.ChoiceCount(button_id), 0);
  EXPECT_EQ(choice->GetString(0), wxString::FromUTF8("Espa\xC3\xB1ol->English"));
  EXPECT_EQ(reinterpret_cast<intptr_t>(choice->GetClientData(0)), 0x10000);
  EXPECT_EQ(choice->GetSelection(), 1);
  windows.SelectChoice(choice_id, 5);
  EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
  windows.AddChoice(button_id, "ignored", 3);  // not a choice control: nothing
  frame->Destroy();
}

TEST_F(WxBundleTest, TheTrayReportsNoTrayThenAddsAndRemovesItsIconOnceOneExists) {
  auto* owner = new wxFrame(nullptr, wxID_ANY, "owner");
  const WindowId id = bundle_.IdOf(owner);
  TrayService& tray = *services_.tray;
  const std::string png = SmallPng();

  // The bare virtual display has no notification area.
  if (!tray.HasTray()) {
    EXPECT_EQ(tray.Add(id, 1000, png, "tip", nullptr), TrayResult::kNoTray);
    EXPECT_EQ(tray.Remove(id, 1000), TrayResult::kNoTray);
  }
  qob::test::FakeTrayManager manager;
  ASSERT_TRUE(manager.Start());
  ASSERT_TRUE(WaitFor([&] { return tray.HasTray(); }));
  EXPECT_EQ(tray.Add(id, 1000, "not a png", "tip", nullptr), TrayResult::kBadPicture);
  EXPECT_EQ(tray.Change(id, 1000, png, "tip"), TrayResult::kNoIcon);
  EXPECT_EQ(tray.Add(id, 1000, png, "Velmora \x80", [](TrayPress) {}), TrayResult::kOk);
  EXPECT_EQ(tray.Change(id, 1000, png, "changed"), TrayResult::kOk);
  EXPECT_EQ(tray.Remove(id, 1000), TrayResult::kOk);
  EXPECT_EQ(tray.Remove(id, 1000), TrayResult::kNoIcon);
  owner->Destroy();
}

TEST_F(WxBundleTest, HelpShowsPopupTopicsAndOpensHelpFilesWithTheDesktopOpener) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("qobui_help_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // The program names the compiled name; the book beside it is what ships.
  const std::string help = (folder / "Lingoport.chm").string();
  const std::string book = (folder / "Lingoport.html").string();
  std::ofstream(book) << "<!DOCTYPE html><title>help</title>";
  std::ofstream(folder / "PopupTopics.txt") << ".topic 10\nThe caf\xE9 topic.\n";

  auto* owner = new wxFrame(nullptr, wxID_ANY, "help owner");
  owner->Show();
  const WindowId id = bundle_.IdOf(owner);
  HelpService& help_service = *services_.help;
  EXPECT_TRUE(help_service.ShowPopup(id, help, "PopupTopics.txt", 10));
  EXPECT_FALSE(help_service.ShowPopup(id, help, "PopupTopics.txt", 11));  // no such topic
  EXPECT_FALSE(help_service.ShowPopup(id, help, "../PopupTopics.txt", 10));
  EXPECT_FALSE(help_service.ShowPopup(id, (folder / "none.chm").string(), "PopupTopics.txt", 10));
  help_service.CloseAll();  // one tip window at a time
  // The staged server book and the popup topics of its folder: the options
  // dialog's direction list (control 2010) has its topic.
  const std::string staged = std::string(QOB_TEST_BINARY_DIR) +
                             "/stage/Common Files/Velmora Shared/Qob 7.0/LingoportEn.chm";
  EXPECT_TRUE(help_service.ShowPopup(id, staged, "PopupTopics.txt", 2010));
  help_service.CloseAll();

  std::vector<std::vector<std::string>> started;
  const auto previous = platform::system::SetSpawnHook(
      [&](const std::vector<std::string>& argv, std::string*) -> pid_t {
        started.push_back(argv);
        return -1;  // nothing really starts
      });
  help_service.ShowContext(id, help, 0x20000 + 102);
  EXPECT_FALSE(help_service.ShowContext(id, (folder / "none.chm").string(), 1));
  platform::system::SetSpawnHook(previous);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (std::vector<std::string>{
                            "xdg-open", "file://" + book + "#topic-" + std::to_string(0x20000 + 102)}));

  owner->Destroy();
  std::filesystem::remove_all(folder);
}

TEST_F(WxBundleTest, ThePumpHookRunsTheToolkitsPendingEventsAndNestsQuietly) {
  bool ran = false;
  int nested = 0;
  wxTheApp->CallAfter([&ran] { ran = true; });
  // Long work inside an event handler pumps again: that call does nothing
  // rather than nest the toolkit's loop.
  wxTheApp->CallAfter([&nested] {
    platform::system::PumpMessages();
    ++nested;
  });
  platform::system::PumpMessages();
  EXPECT_TRUE(ran);
  EXPECT_EQ(nested, 1);
}

TEST_F(WxBundleTest, ADialogViewRunsItsDialogAndTakesItsWindowAlong) {
  struct Presenter : DialogPresenter {
    std::string_view DialogName() const override { return "Test.Dialog"; }
  } presenter;
  WxServices* bundle = &bundle_;
  bundle_.dialogs().Register("Test.Dialog", [bundle](DialogPresenter&, WindowId parent) {
    auto* dialog = new wxDialog(bundle->WindowOf(parent), wxID_ANY, "Test dialog");
    new wxButton(dialog, wxID_OK, "OK", wxPoint(10, 10));
    dialog->SetClientSize(200, 80);
    return std::make_unique<WxDialogView>(*bundle, dialog);
  });
  auto* owner = new wxFrame(nullptr, wxID_ANY, "owner");
  owner->Show();
  const WindowId owner_id = bundle_.IdOf(owner);

  auto view = services_.dialogs->Create(presenter, owner_id);
  ASSERT_NE(view, nullptr);
  const WindowId window = view->Window();
  EXPECT_NE(window, 0);
  EXPECT_EQ(services_.windows->Parent(window), owner_id);
  WindowId seen = 0;
  qob::test::WhenIdle([&] {
    wxDialog* dialog = qob::test::WaitForModalDialog();
    if (!dialog) return;
    seen = bundle_.IdOf(dialog);
    GuiDriver().Click(dialog->FindWindow(wxID_OK));
  });
  EXPECT_EQ(view->RunModal(), kIdOk);
  EXPECT_EQ(seen, window);
  view.reset();
  EXPECT_TRUE(WaitFor([&] { return !services_.windows->IsWindow(window); }));

  // A view whose window went with its parent is a harmless empty shell.
  view = services_.dialogs->Create(presenter, owner_id);
  const WindowId second = view->Window();
  owner->Destroy();
  EXPECT_TRUE(WaitFor([&] { return !services_.windows->IsWindow(second); }));
  EXPECT_EQ(view->Window(), 0);
  EXPECT_EQ(view->RunModal(), kIdCancel);
  view.reset();
}

TEST_F(WxBundleTest, TheBundleHasAViewForTheFolderChoice) {
  // The toolkit's folder dialog is the desktop's own window, which the
  // driver cannot reach; the choice's rules are tested with the fakes.
  FolderChoice choice("Choose the folder");
  const auto view = services_.dialogs->Create(choice, 0);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Window(), 0);
}

}  // namespace
}  // namespace platform::ui
