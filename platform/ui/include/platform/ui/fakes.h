// Scriptable fakes of the UI services for tests: answers queued, calls
// recorded. FakeServices bundles one of each.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/clock.h"
#include "platform/ui/services.h"

namespace platform::ui {

// Takes the next queued answer, or `otherwise` once the queue is empty.
template <typename T>
T NextAnswer(std::deque<T>& answers, T otherwise) {
  if (answers.empty()) return otherwise;
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

class FakeMessageBox final : public MessageBoxService {
 public:
  struct Call {
    std::string text;
    std::string caption;
    unsigned flags;
  };
  // The next answers, in order; OK once the queue is empty.
  std::deque<int> answers;
  std::vector<Call> calls;

  int Show(std::string_view text, std::string_view caption, unsigned flags) override {
    calls.push_back({std::string(text), std::string(caption), flags});
    return NextAnswer(answers, static_cast<int>(kIdOk));
  }
};

// A launcher that records every argument vector and starts nothing.
class RecordingLauncher final : public Launcher {
 public:
  struct Call {
    std::vector<std::string> argv;
    bool waited;
  };
  std::vector<std::vector<std::string>> launched;  // every argv, in order
  std::vector<Call> calls;
  bool succeed = true;             // what Start and StartAndWait answer
  std::deque<int> exit_codes;      // of the waited runs; 0 once empty

  // The launcher to hand to a UrlOpener (kept for callers of the function
  // form).
  Launcher& AsLauncher() { return *this; }

  bool Start(const std::vector<std::string>& argv) override {
    launched.push_back(argv);
    calls.push_back({argv, false});
    return succeed;
  }
  bool StartAndWait(const std::vector<std::string>& argv, int* exit_code) override {
    launched.push_back(argv);
    calls.push_back({argv, true});
    const int code = succeed ? NextAnswer(exit_codes, 0) : -1;
    if (exit_code) *exit_code = code;
    return succeed;
  }
};

// A dialog view that shows nothing: RunModal runs `on_run` (when set) on
// the presenter, as a user working in the dialog would, then answers the
// queue of its factory (OK once empty); Show and End are recorded.
class FakeDialogView final : public DialogView {
 public:
  using RunScript = std::function<void(DialogPresenter&)>;
  FakeDialogView(std::string name, int answer, WindowId window)
      : name_(std::move(name)), answer_(answer), window_(window) {}
  // A view of `presenter` (which outlives it) running `on_run`.
  FakeDialogView(DialogPresenter& presenter, int answer, WindowId window, RunScript on_run)
      : name_(presenter.DialogName()),
        answer_(answer),
        window_(window),
        presenter_(&presenter),
        on_run_(std::move(on_run)) {}
  int RunModal() override {
    if (presenter_ && on_run_) on_run_(*presenter_);
    return ended_ ? result_ : answer_;
  }
  void Show() override { shown_ = true; }
  void End(int result) override {
    ended_ = true;
    result_ = result;
  }
  WindowId Window() const override { return window_; }
  const std::string& name() const { return name_; }
  bool shown() const { return shown_; }

 private:
  std::string name_;
  int answer_;
  WindowId window_;
  DialogPresenter* presenter_ = nullptr;
  RunScript on_run_;
  bool shown_ = false;
  bool ended_ = false;
  int result_ = 0;
};

class FakeDialogFactory final : public DialogFactory {
 public:
  struct Call {
    std::string dialog_name;
    WindowId parent;
  };
  std::deque<int> answers;  // the RunModal answers of the views, in order
  std::vector<Call> calls;
  bool make_views = true;   // false: every Create answers null
  WindowId next_window = 1000;
  // What each modal run does with its presenter (fills in a choice).
  FakeDialogView::RunScript on_run;

  std::unique_ptr<DialogView> Create(DialogPresenter& presenter, WindowId parent) override {
    calls.push_back({std::string(presenter.DialogName()), parent});
    if (!make_views) return nullptr;
    return std::make_unique<FakeDialogView>(
        presenter, NextAnswer(answers, static_cast<int>(kIdOk)), next_window++, on_run);
  }
};

// A progress view that records what it was told; the test sets `cancel`.
class FakeProgressView final : public ProgressView {
 public:
  struct State {
    std::string kind;  // "own", "client", "pair"
    WindowId parent = 0;
    ProgressControls controls;
    std::vector<std::string> captions;
    std::vector<std::string> titles;
    std::vector<int> percents;
    int raises = 0;
    bool cancel = false;
    bool destroyed = false;
  };
  FakeProgressView(std::shared_ptr<State> state, WindowId window)
      : state_(std::move(state)), window_(window) {}
  ~FakeProgressView() override { state_->destroyed = true; }
  WindowId Window() const override { return window_; }
  void SetTitle(std::string_view title) override { state_->titles.emplace_back(title); }
  void SetPercent(int percent) override { state_->percents.push_back(percent); }
  bool CancelRequested() const override { return state_->cancel; }
  void ClearCancel() override { state_->cancel = false; }
  void SetCaption(std::string_view caption) override { state_->captions.emplace_back(caption); }
  void Raise() override { ++state_->raises; }

 private:
  std::shared_ptr<State> state_;
  WindowId window_;
};

// Makes own and pair windows numbered from `next_window`; a client view
// only for a window of `windows` (when set), as the desktop would.
class FakeProgressViews final : public ProgressViewFactory {
 public:
  // One state per view made, in order; it outlives its view.
  std::vector<std::shared_ptr<FakeProgressView::State>> views;
  std::vector<WindowId> parents;
  bool make_views = true;
  WindowId next_window = 2000;
  WindowService* windows = nullptr;

  std::unique_ptr<ProgressView> Create(WindowId parent) override {
    parents.push_back(parent);
    return Make("own", parent, {}, next_window++);
  }
  std::unique_ptr<ProgressView> CreateInClient(WindowId client,
                                               const ProgressControls& controls) override {
    if (windows && !windows->IsWindow(client)) return nullptr;
    return Make("client", 0, controls, client);
  }
  std::unique_ptr<ProgressView> CreatePairWindow(WindowId parent) override {
    return Make("pair", parent, {}, next_window++);
  }

 private:
  std::unique_ptr<ProgressView> Make(const char* kind, WindowId parent,
                                     const ProgressControls& controls, WindowId window) {
    if (!make_views) return nullptr;
    views.push_back(std::make_shared<FakeProgressView::State>());
    views.back()->kind = kind;
    views.back()->parent = parent;
    views.back()->controls = controls;
    return std::make_unique<FakeProgressView>(views.back(), window);
  }
};

class FakeHelp final : public HelpService {
 public:
  struct Call {
    std::string kind;  // "close", "popup", "context"
    WindowId owner;
    std::string help_file;
    std::string popup_file;
    long topic;
  };
  std::vector<Call> calls;
  std::deque<bool> answers;  // of ShowPopup and ShowContext; true once empty

  void CloseAll() override { calls.push_back({"close", 0, {}, {}, -1}); }
  bool ShowPopup(WindowId owner, std::string_view help_file, std::string_view popup_file,
                 long topic) override {
    calls.push_back({"popup", owner, std::string(help_file), std::string(popup_file), topic});
    return NextAnswer(answers, true);
  }
  bool ShowContext(WindowId owner, std::string_view help_file, long topic) override {
    calls.push_back({"context", owner, std::string(help_file), {}, topic});
    return NextAnswer(answers, true);
  }
};

// Windows the test declares: id -> parent. Raise makes a window the
// foreground; AskToClose records and, unless `refuse_close`, removes it.
// `foreign` windows exist on the display but belong to no suite program
// (another class, another user): the service does not count them as
// windows, and every request on one is refused and recorded apart.
class FakeWindows final : public WindowService {
 public:
  std::map<WindowId, WindowId> live;  // window -> parent (0 none)
  std::set<WindowId> foreign;
  WindowId foreground = 0;
  std::vector<WindowId> raised;
  std::vector<WindowId> close_requests;
  std::vector<WindowId> foreign_requests;  // Raise or AskToClose on a foreign one
  bool refuse_close = false;

  bool IsWindow(WindowId id) override { return id != 0 && live.count(id) != 0; }
  WindowId Parent(WindowId id) override {
    const auto it = live.find(id);
    return it == live.end() ? 0 : it->second;
  }
  WindowId Foreground() override { return IsWindow(foreground) ? foreground : 0; }
  bool Raise(WindowId id) override {
    if (!IsWindow(id)) return RefuseForeign(id);
    raised.push_back(id);
    foreground = id;
    return true;
  }
  bool AskToClose(WindowId id) override {
    if (!IsWindow(id)) return RefuseForeign(id);
    close_requests.push_back(id);
    if (!refuse_close) live.erase(id);
    return true;
  }

  // Choice controls: a live window listed here, with its entries (text,
  // number) and selected position (-1 none).
  struct Choice {
    std::vector<std::pair<std::string, int64_t>> entries;
    int32_t selected = -1;
  };
  std::map<WindowId, Choice> choices;

  bool IsChoice(WindowId id) override { return IsWindow(id) && choices.count(id) != 0; }
  void ResetChoice(WindowId id) override {
    if (IsChoice(id)) choices[id] = {};
  }
  void AddChoice(WindowId id, std::string_view text, int64_t data) override {
    if (IsChoice(id)) choices[id].entries.emplace_back(std::string(text), data);
  }
  void SelectChoice(WindowId id, int32_t position) override {
    if (!IsChoice(id)) return;
    Choice& c = choices[id];
    c.selected = position >= 0 && static_cast<size_t>(position) < c.entries.size() ? position : -1;
  }
  int32_t ChoiceCount(WindowId id) override {
    return IsChoice(id) ? static_cast<int32_t>(choices[id].entries.size()) : 0;
  }

 private:
  bool RefuseForeign(WindowId id) {
    if (foreign.count(id) != 0) foreign_requests.push_back(id);
    return false;
  }
};

// A clipboard of this object only; `fail` makes every call fail.
class FakeClipboard final : public ClipboardService {
 public:
  std::optional<std::string> text;
  std::optional<std::string> png;
  bool fail = false;
  int reads = 0;
  int writes = 0;

  bool GetText(std::string* out) override {
    ++reads;
    if (fail || !text) return false;
    *out = *text;
    return true;
  }
  bool SetText(std::string_view in) override {
    ++writes;
    if (fail) return false;
    text = std::string(in);
    png.reset();
    return true;
  }
  bool GetPicture(std::string* out) override {
    ++reads;
    if (fail || !png) return false;
    *out = *png;
    return true;
  }
  bool SetPicture(std::string_view in) override {
    ++writes;
    if (fail) return false;
    png = std::string(in);
    text.reset();
    return true;
  }
};

// A tray whose icons are a map; `has_tray` false answers kNoTray. Press()
// plays a press on an icon to its owner.
class FakeTray final : public TrayService {
 public:
  struct Icon {
    std::string png;
    std::string tip;
    PressHandler on_press;
  };
  bool has_tray = true;
  std::map<std::pair<WindowId, unsigned>, Icon> icons;

  bool HasTray() override { return has_tray; }
  TrayResult Add(WindowId owner, unsigned number, std::string_view png, std::string_view tip,
                 PressHandler on_press) override {
    if (!has_tray) return TrayResult::kNoTray;
    icons[{owner, number}] = {std::string(png), std::string(tip), std::move(on_press)};
    return TrayResult::kOk;
  }
  TrayResult Change(WindowId owner, unsigned number, std::string_view png,
                    std::string_view tip) override {
    if (!has_tray) return TrayResult::kNoTray;
    const auto it = icons.find({owner, number});
    if (it == icons.end()) return TrayResult::kNoIcon;
    it->second.png = std::string(png);
    it->second.tip = std::string(tip);
    return TrayResult::kOk;
  }
  TrayResult Remove(WindowId owner, unsigned number) override {
    if (!has_tray) return TrayResult::kNoTray;
    return icons.erase({owner, number}) ? TrayResult::kOk : TrayResult::kNoIcon;
  }
  // Plays a press on an icon; false when it is not there.
  bool Press(WindowId owner, unsigned number, TrayPress press) {
    const auto it = icons.find({owner, number});
    if (it == icons.end()) return false;
    if (it->second.on_press) it->second.on_press(press);
    return true;
  }
};

// A clock whose time moves only when slept on or advanced: waits of seconds
// cost nothing.
class FakeClock final : public platform::system::Clock {
 public:
  uint64_t now_ms = 1000;
  platform::system::LocalTime local{2024, 1, 1, 1, 0, 0, 0, 0};
  std::vector<uint32_t> sleeps;

  uint64_t TickCount64() override { return now_ms; }
  platform::system::LocalTime Now() override { return local; }
  void Sleep(uint32_t ms) override {
    sleeps.push_back(ms);
    now_ms += ms;
  }
};

// One of every fake, as a complete bundle; while it lives it is the
// installed bundle, its clock the process-wide clock, its clipboard the
// clipboard-text hook and its pump (which counts its runs) the pump hook. Make it on the test's thread; one
// at a time per process.
class FakeServices {
 public:
  FakeMessageBox message_box;
  RecordingLauncher launcher;
  UrlOpener url_opener{launcher};
  FakeDialogFactory dialogs;
  FakeProgressViews progress;
  FakeHelp help;
  FakeWindows windows;
  FakeClipboard clipboard;
  FakeTray tray;
  FakeClock clock;
  int pumps = 0;  // runs of the pump hook
  std::function<void()> on_pump;  // what a pump dispatches, when set

  FakeServices()
      : previous_clock_(platform::system::SetClock(&clock)),
        bundle_{&message_box, &url_opener, &launcher, &dialogs, &progress,
                &help,        &windows,    &clipboard, &tray},
        hooks_(bundle_, [this] {
          ++pumps;
          if (on_pump) on_pump();
        }) {
    progress.windows = &windows;
  }
  ~FakeServices() { platform::system::SetClock(previous_clock_); }
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  // The bundle, also InstalledServices while this object lives.
  const UiServices& services() const { return bundle_; }

 private:
  platform::system::Clock* previous_clock_;
  UiServices bundle_;
  ServiceHooks hooks_;
};

}  // namespace platform::ui
