// The web translator's start, its resident loop and its main window's
// command dispatch.

#include "netglot/netglot_app.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "netglot/temp_files.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"

namespace netglot {
namespace {

constexpr std::string_view kMakerHelp = "TolvaneWeb%s.chm";
constexpr std::string_view kPublisherHelp = "QuintorWeb%s.chm";

}  // namespace

CommandSwitches ReadSwitches(std::string_view command_line) {
  return {client::HasSwitch(command_line, "-D"), client::HasSwitch(command_line, "-I")};
}

// --- The main window ---

CNetglotDlg::CNetglotDlg(CNetglotApp& app, NetglotView& view, BrowserWindows& browser,
                         std::function<void()> translate_page,
                         std::function<bool()> browser_available)
    : app_(app),
      view_(view),
      browser_(browser),
      translate_page_(std::move(translate_page)),
      browser_available_(std::move(browser_available)) {}

bool CNetglotDlg::OnCommand(int command) {
  // A command arriving while another one pumps messages is dropped: the
  // page translation is not reentrant and a queued one would surprise.
  if (busy_ || destroyed_) return false;
  busy_ = true;
  // While the command runs, other instances are still answered (close is
  // quick, and may itself be running from the channel's handler).
  const bool announce = command != kClose && on_busy_;
  if (announce) on_busy_(true);
  struct Done {
    CNetglotDlg& dlg;
    bool announce;
    ~Done() {
      dlg.busy_ = false;
      if (announce && dlg.on_busy_) dlg.on_busy_(false);
    }
  } done{*this, announce};
  const intptr_t parent = view_.WindowId();
  switch (command) {
    case kTranslate:
      if (!FindBrowserToolbar(browser_)) {
        view_.Show();
        if (translate_page_) translate_page_();
        if (!destroyed_) view_.Hide();
      }
      break;
    case kDictionary:
      app_.ShowEditDictionary(parent, std::nullopt, -1);
      break;
    case kOptions:
      app_.ShowOptions(parent, 1);
      break;
    case kHelp:
      app_.ShowHelp(parent, "", kHelpTopic, kHelpType);
      break;
    case kAbout:
      app_.ShowAbout(parent);
      break;
    case kClose:
      OnDestroy();
      view_.Destroy();
      break;
    default:
      break;
  }
  return true;
}

void CNetglotDlg::OnTrayPress() {
  view_.ShowTrayMenu(browser_available_ && browser_available_());
}

void CNetglotDlg::OnCancel() {
  if (auto application = app_.GetApplication()) application->SetCancelled(1);
}

void CNetglotDlg::OnDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  app_.CloseHelp();
  app_.RemoveTrayIcon(view_.WindowId());
  DeleteTempFiles();
}

int64_t CNetglotDlg::OnRequest(const client::InstanceRequest& request) {
  if (request.message == kRunningAppMessage) return kRunningAppAnswer;
  if (request.message != client::kInstanceCommandMessage) return 0;
  if (request.param == kClose) {
    // Sent and waited for: the window is gone before the answer.
    OnCommand(kClose);
    return 1;
  }
  posted_.push_back(static_cast<int>(request.param));
  return 1;
}

void CNetglotDlg::RunPosted() {
  while (!posted_.empty() && !destroyed_) {
    const int command = posted_.front();
    posted_.pop_front();
    OnCommand(command);
  }
}

// --- The application ---

CNetglotApp::CNetglotApp(client::ClientSetup setup, BrowserWindows& browser)
    : client::CVlmWinApp(client::kProductByExecPath, setup),
      browser_(browser),
      marker_({}, setup.program_path.empty() ? program_path() : setup.program_path) {}

StartOutcome CNetglotApp::InitInstance(const Resident& resident) {
  const bool over_browser = browser_.ForegroundClass() == "IEFrame";
  const CommandSwitches switches = ReadSwitches(command_line());
  if (const int64_t running = marker_.FindRunning(); running != 0) {
    const std::string title = ChannelTitle(marker_.program_name(), running);
    if (switches.end_running) client::AskInstance(title, {client::kInstanceCommandMessage, kClose});
    // After a close this finds nobody: the post is lost, as it would be to
    // a destroyed window.
    if (over_browser) client::AskInstance(title, {client::kInstanceCommandMessage, kTranslate});
    return StartOutcome::kHandedOver;
  }
  if (switches.end_running) return StartOutcome::kNothingToEnd;
  DeleteTempFiles();
  if (app_type() == 0) {
    if (auto* box = platform::ui::InstalledServices().message_box) {
      box->Show("Incorrect product installation, please reinstall.", "",
                platform::ui::kMbOk | platform::ui::kMbIconError);
    }
    return StartOutcome::kNotInstalled;
  }
  if (!ApplyIfazLng()) return StartOutcome::kNoInterface;
  resident(*this, over_browser && !switches.no_translate);
  return StartOutcome::kResidentRan;
}

int64_t AnswerWhileBusy(const client::InstanceRequest& request) {
  // Still running; a command arriving now is dropped, as OnCommand drops
  // it while another runs.
  return request.message == kRunningAppMessage ? kRunningAppAnswer : 0;
}

namespace {

// Serves the instance channel on a thread of its own while a command runs
// on the UI thread, which then does not serve it. The listener is used by
// one thread at a time: this one only between Start and Stop.
class BusyChannel {
 public:
  explicit BusyChannel(client::InstanceListener& listener) : listener_(listener) {}
  ~BusyChannel() { Stop(); }
  void Start() {
    if (thread_.joinable() || !listener_.listening()) return;
    stop_ = false;
    thread_ = std::thread([this] {
      while (!stop_) listener_.Serve(AnswerWhileBusy, kBusyPollMillis);
    });
  }
  void Stop() {
    if (!thread_.joinable()) return;
    stop_ = true;
    thread_.join();
  }

 private:
  static constexpr int kBusyPollMillis = 20;
  client::InstanceListener& listener_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace

void CNetglotApp::RunResident(CNetglotDlg& dlg, NetglotView& view, bool translate_now,
                              const std::function<void()>& pump, int poll_ms) {
  const intptr_t id = view.WindowId();
  set_main_window(id);
  client::InstanceListener listener;
  // Without a channel the program still runs; a later start then finds no
  // running instance, as with an unwritable marker.
  if (listener.Listen(ChannelTitle(marker_.program_name(), id))) marker_.SetWindow(id);
  {
    BusyChannel busy(listener);
    dlg.set_on_busy([&busy](bool running) {
      if (running) {
        busy.Start();
      } else {
        busy.Stop();
      }
    });
    if (translate_now) dlg.OnCommand(kTranslate);
    const auto handler = [&dlg](const client::InstanceRequest& r) { return dlg.OnRequest(r); };
    while (!dlg.destroyed()) {
      if (listener.listening()) listener.Serve(handler, pump ? 0 : poll_ms);
      dlg.RunPosted();
      if (pump) pump();
    }
    dlg.set_on_busy({});
  }
  listener.Close();
  marker_.Remove();
}

std::string CNetglotApp::Text(uint32_t n) const {
  if (!catalogue_) return {};
  return std::string(catalogue_->String(100 * static_cast<uint32_t>(ifaz_lng()) + n));
}

bool CNetglotApp::ApplyIfazLng() {
  RefreshIfazLng();
  if (!catalogue_ && !program_folder().empty()) {
    catalogue_ = platform::ui::Catalogue::Load(
        std::filesystem::path(program_folder()) / (marker_.program_name() + ".cat"));
  }
  if (catalogue_) SetAppName(std::string(catalogue_->String(name_string())));
  SetHelpFile(edition() == 0 ? kMakerHelp : kPublisherHelp, "HelpWeb");
  applied_language_ = ifaz_lng();
  return true;
}

int CNetglotApp::ExitInstance() {
  DeleteTempFiles();
  return client::CVlmWinApp::ExitInstance();
}

}  // namespace netglot
