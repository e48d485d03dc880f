// The translator programs (TolvaneEn, TolvaneIt): one code base, each with
// the catalogue of its own name beside it. The application object comes
// first, before any window, so that a broken installation ends the program
// on its fixed message; then the wizard runs modally and the program ends
// with it.
//
// The window manager owns the caption's double-click, the minimised icon and
// the taskbar button. Escape stays the cancellation token of long work; the
// close box asks before leaving.
#include <wx/app.h>
#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/textentry.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "lingoport/wx/server_views.h"
#include "platform/text/codec.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "platform/ui/wx/wx_screenshot.h"
#include "platform/ui/wx/wx_services.h"
#include "platform/ui/wx/wx_text.h"
#include "qob/common/file_helpers.h"
#include "translator/pelvar_app.h"
#include "translator/run_script.h"
#include "wizard/wx/dialog_template.h"
#include "wizard/wx/wx_wizard_view.h"
#include "wizard_setup.h"

namespace translator {
namespace {

namespace fs = std::filesystem;

constexpr int kHelpTopicsString = 108;  // 103 is the splitter's status text, 104-106 saving's
constexpr int kMenuHelp = 1;
constexpr int kMenuAbout = 2;
// How long a script step waits for the wizard to reach the screen.
constexpr int kShowMillis = 5000;
// How often the start of the wizard's loop is looked for.
constexpr int kStartPollMillis = 20;

using platform::ui::wx::ToWx;

// The script's steps, or none when QOB_TRANSLATOR_SCRIPT is unset; a
// script that cannot be read or parsed is reported and runs nothing.
std::vector<ScriptStep> ReadScript() {
  const char* file = std::getenv("QOB_TRANSLATOR_SCRIPT");
  if (!file || !*file) return {};
  std::ifstream in(file, std::ios::binary);
  std::string text(kMaxScriptBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  std::vector<ScriptStep> steps;
  std::string error;
  if (!in.eof() && !in.good()) error = "cannot read the script";
  if (!error.empty() || !ParseScript(text, steps, &error)) {
    std::fprintf(stderr, "%s: %s\n", file, error.c_str());
    return {};
  }
  return steps;
}

// A picture of the wizard as NAME.png in the folder QOB_SCREENSHOT_DIR
// names; a failure is reported and the script goes on.
void TakePicture(wxWindow* window, const std::string& name) {
  const char* folder = std::getenv("QOB_SCREENSHOT_DIR");
  if (!folder || !*folder) {
    std::fprintf(stderr, "shot %s: QOB_SCREENSHOT_DIR is not set\n", name.c_str());
    return;
  }
  // The script starts as the modal loop does: the window may not be on
  // screen yet.
  const wxLongLong until = wxGetLocalTimeMillis() + kShowMillis;
  while (!window->IsShownOnScreen() && wxGetLocalTimeMillis() < until) {
    wxTheApp->Yield(true);
    wxMilliSleep(5);
  }
  if (platform::ui::SaveWindowPicture(window, folder, name).empty())
    std::fprintf(stderr, "shot %s: the picture could not be saved in %s\n", name.c_str(), folder);
}

// Lets the toolkit deliver what a step set going (calls after, paints).
void Settle() {
  for (int round = 0; round < 20; ++round) {
    wxTheApp->Yield(true);
    wxMilliSleep(5);
  }
}

// The shown control of `id` below `parent`; null when none shows.
wxWindow* FindShown(wxWindow* parent, int id) {
  for (wxWindow* child : parent->GetChildren()) {
    if (child->IsTopLevel() || !child->IsShown()) continue;
    if (child->GetId() == id) return child;
    if (wxWindow* found = FindShown(child, id)) return found;
  }
  return nullptr;
}

// A click on the shown button or box `id`; false when none shows or it is
// disabled.
bool Press(wxWindow* dialog, int id) {
  wxWindow* control = FindShown(dialog, id);
  if (!control || !control->IsEnabled()) return false;
  if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, id);
    event.SetInt(box->GetValue() ? 1 : 0);
    event.SetEventObject(box);
    box->ProcessWindowEvent(event);
    return true;
  }
  if (!dynamic_cast<wxAnyButton*>(control)) return false;
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(control);
  control->ProcessWindowEvent(event);
  return true;
}

// What the shown control `id` holds, as the script's expect step reads it
// (UTF-8); nullopt when no such control shows.
std::optional<std::string> ShownText(wxWindow* dialog, int id) {
  wxWindow* control = FindShown(dialog, id);
  if (!control) return std::nullopt;
  if (auto* box = dynamic_cast<wxCheckBox*>(control)) return box->GetValue() ? "on" : "off";
  if (auto* edit = dynamic_cast<wxTextEntry*>(control)) return edit->GetValue().utf8_string();
  if (auto* list = dynamic_cast<wxItemContainer*>(control)) {
    const int at = list->GetSelection();
    return at == wxNOT_FOUND ? std::string() : list->GetString(at).utf8_string();
  }
  return control->GetLabel().utf8_string();
}

// The script's About step: the dialog that opens over `owner` is looked for
// every 50 ms, from whichever loop runs then (the About box runs its own),
// for at most kDialogWaitMillis; once it is on screen, its picture as NAME,
// then it closes as Escape closes it. None in time is reported and ends
// nothing.
constexpr int kDialogWaitMillis = 60000;
constexpr int kDialogPollMillis = 50;

class DialogShooter final : public wxTimer {
 public:
  DialogShooter(wxWindow* owner, std::string name) : owner_(owner), name_(std::move(name)) {
    Start(kDialogPollMillis);
  }

  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* shown = dynamic_cast<wxDialog*>(window);
      if (!shown || shown == owner_ || !shown->IsShownOnScreen()) continue;
      Stop();
      TakePicture(shown, name_);
      if (shown->IsModal()) shown->EndModal(wxID_CANCEL); else shown->Close();
      return;
    }
    waited_ += kDialogPollMillis;
    if (waited_ < kDialogWaitMillis) return;
    Stop();
    std::fprintf(stderr, "about %s: no dialog opened\n", name_.c_str());
  }

 private:
  wxWindow* owner_;
  std::string name_;
  int waited_ = 0;
};

}  // namespace

// Outside the unnamed namespace: the application macro defines wxGetApp for it.
class TranslatorProgram final : public wxApp {
 public:
  bool OnInit() override {
    bundle_ = std::make_unique<platform::ui::WxServices>();
    const std::string program = qob::common::GetModulePath("");
    const fs::path catalogue_file =
        fs::path(program).parent_path() / (fs::path(program).filename().string() + ".cat");
    platform::ui::CatalogueError error;
    catalogue_ = platform::ui::Catalogue::Load(catalogue_file, &error);
    if (!catalogue_) std::fprintf(stderr, "%s\n", error.Message().c_str());
    auto strings = [catalogue = catalogue_](int id) {
      return catalogue ? std::string(catalogue->String(static_cast<uint32_t>(id))) : std::string();
    };
    client::ClientSetup setup;
    setup.program_path = program;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(argv[i].ToStdString(wxConvUTF8));
    setup.command_line = client::CommandLineOf(arguments);
    CPelvarApp app(std::move(setup), strings);
    // The server's dialogs follow its interface language while the program
    // runs; once the application object is gone they have none to follow.
    lingoport::wx::RegisterServerViews(*bundle_, [&app] { return app.RefreshIfazLng(); });
    app.InitInstance([&](CPelvarDlg& wizard) { RunWizard(app, wizard); });
    // A broken installation (no application object) is a failed run.
    if (app.app_type() == 0) status_ = 1;
    app.ExitInstance();
    lingoport::wx::RegisterServerViews(*bundle_, platform::ui::CatalogueRef());
    // The work is done: OnRun ends the program with its status, and the
    // toolkit still cleans up through OnExit (a false answer here would
    // skip that and end with status 255).
    return true;
  }

  int OnRun() override { return status_; }

  int OnExit() override {
    bundle_.reset();
    return wxApp::OnExit();
  }

 private:
  void RunWizard(CPelvarApp& app, CPelvarDlg& wizard) {
    wizard::wx::WxWizardView view(*bundle_, wizard, wx::TranslatorWizardSetup(catalogue_, bundle_.get()), nullptr);
    wxDialog* dialog = view.dialog();
    wizard.window = view.Window();
    app.set_main_window(wizard.window);
    if (wxWindow* cancel = wizard::wx::DirectChild(dialog, kCancelId)) cancel->Hide();
    if (catalogue_) {
      const fs::path icon = catalogue_->Picture(platform::ui::CatalogueKind::kIcon, kWizardIcon);
      if (!icon.empty()) dialog->SetIcon(wxIcon(icon.string(), wxBITMAP_TYPE_PNG));
    }
    dialog->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent& event) {
      if (!event.CanVeto()) return event.Skip();
      event.Veto();
      wizard.OnCancel();
    });
    dialog->Bind(wxEVT_HELP, [&](wxHelpEvent& event) { wizard.OnHelpInfo(event.GetId()); });
    wizard.show_help_menu = [&] {
      wxMenu menu;
      menu.Append(kMenuHelp, ToWx(StringOf(kHelpTopicsString)));
      const std::string about = StringOf(kAboutItemString);
      if (!about.empty()) {
        menu.AppendSeparator();
        menu.Append(kMenuAbout, ToWx(about));
      }
      const int chosen = dialog->GetPopupMenuSelectionFromUser(menu);
      if (chosen == kMenuHelp) wizard.ShowContextHelp(0, 0);
      if (chosen == kMenuAbout) wizard.OnCommand(kAboutCommand);
    };
    // Under a script a message box nobody announced ends the run.
    bool failed = false;
    ScriptedMessageBox scripted_box([&](const std::string& text) {
      std::fprintf(stderr, "unexpected message: %s\n",
                   platform::text::Cp1252ToUtf8(text).c_str());
      failed = true;
      view.EndDialog(platform::ui::kIdCancel);
    });
    platform::ui::UiServices scripted = platform::ui::InstalledServices();
    scripted.message_box = &scripted_box;
    // The script's boxes are answered from the start: the document on the
    // command line is loaded (and a failure reported) while the wizard
    // starts, before its loop runs the first step.
    // The answers that open the script are for those boxes.
    const std::vector<ScriptStep> steps = ReadScript();
    std::unique_ptr<platform::ui::ServiceHooks> hooks;
    if (!steps.empty()) hooks = std::make_unique<platform::ui::ServiceHooks>(scripted, nullptr);
    size_t first = 0;
    for (; first < steps.size() && steps[first].kind == ScriptStep::kAnswer; ++first)
      scripted_box.Expect(StepValue(steps[first]));
    // The steps begin once the wizard runs its own loop: loading the
    // command-line document while the wizard starts may dispatch events
    // before that, and a step that ran then could not end the wizard.
    wxTimer starter;
    starter.Bind(wxEVT_TIMER, [&, dialog](wxTimerEvent&) {
      if (!dialog->IsModal()) return;
      starter.Stop();
      const wxSize size = dialog->GetSize();
      dialog->SetMinSize(wxSize(size.x - 70, size.y - 50));
      for (size_t at = first; at < steps.size(); ++at) {
        const ScriptStep& step = steps[at];
        if (failed) break;
        if (step.kind == ScriptStep::kQuit) {
          view.EndDialog(platform::ui::kIdCancel);
          break;
        }
        if (step.kind == ScriptStep::kAbout) {
          DialogShooter shooter(dialog, step.argument);
          wizard.OnCommand(kAboutCommand);
          continue;
        }
        if (step.kind == ScriptStep::kExpect) {
          Settle();
          const std::optional<std::string> shown = ShownText(dialog, StepValue(step));
          if (shown != ExpectedText(step)) {
            std::fprintf(stderr, "expect %d: \"%s\" where \"%s\" was expected\n", StepValue(step),
                         shown ? shown->c_str() : "(no such control shown)", ExpectedText(step).c_str());
            failed = true;
            view.EndDialog(platform::ui::kIdCancel);
            break;
          }
        } else if (step.kind == ScriptStep::kAnswer) {
          scripted_box.Expect(StepValue(step));
        } else if (step.kind == ScriptStep::kPress) {
          Settle();
          if (!Press(dialog, StepValue(step))) {
            std::fprintf(stderr, "press %s: no such control shown\n", step.argument.c_str());
            failed = true;
            view.EndDialog(platform::ui::kIdCancel);
            break;
          }
          Settle();
        } else {
          TakePicture(dialog, step.argument);
        }
      }
      // Nobody watches a scripted run: a wizard still open when the script
      // has run out (or failed before its loop ran) would wait for ever.
      if (!steps.empty() && dialog->IsModal()) {
        if (!failed) std::fprintf(stderr, "the script ended with the wizard still open\n");
        failed = true;
        view.EndDialog(platform::ui::kIdCancel);
      }
    });
    starter.Start(kStartPollMillis);
    view.RunModal();
    starter.Stop();
    hooks.reset();
    if (failed) status_ = 1;
    wizard.show_help_menu = nullptr;
  }

  std::string StringOf(int id) const {
    return catalogue_ ? std::string(catalogue_->String(static_cast<uint32_t>(id))) : std::string();
  }

  std::unique_ptr<platform::ui::WxServices> bundle_;
  platform::ui::CatalogueRef catalogue_;
  int status_ = 0;
};

}  // namespace translator

wxIMPLEMENT_APP(translator::TranslatorProgram);
