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
#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/menu.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/text/codec.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wx/wx_services.h"
#include "qob/common/file_helpers.h"
#include "translator/pelvar_app.h"
#include "translator/run_script.h"
#include "translator/txt_ini.h"
#include "source_page_view.h"
#include "spell_page_view.h"
#include "word_mark_page_view.h"
#include "wizard/wx/dialog_template.h"
#include "wizard/wx/wx_wizard_view.h"

namespace translator {
namespace {

namespace fs = std::filesystem;
using wizard::wx::ControlKind;

constexpr int kHelpTopicsString = 103;
constexpr int kMenuHelp = 1;
constexpr int kMenuAbout = 2;

wxString ToWx(std::string_view cp1252) {
  return wxString::FromUTF8(platform::text::Cp1252ToUtf8(cp1252));
}

wizard::wx::WizardSetup WizardLayout(platform::ui::CatalogueRef catalogue) {
  wizard::wx::WizardSetup setup;
  setup.dialog = {kWizardTemplate, 400, 246,
                  {{kPlaceholderId, ControlKind::kPageArea, {0, 0, 400, 216}},
                   {kSeparatorId, ControlKind::kSeparator, {7, 220, 388, 1}},
                   {kPreviousId, ControlKind::kButton, {176, 226, 60, 14}},
                   {kNextId, ControlKind::kButton, {240, 226, 60, 14}},
                   {kFinishId, ControlKind::kButton, {240, 226, 60, 14}},
                   {kCancelId, ControlKind::kButton, {334, 226, 60, 14}},
                   {kHelpId, ControlKind::kButton, {334, 226, 60, 14}}}};
  setup.layout.assign(std::begin(kWizardLayout), std::end(kWizardLayout));
  setup.pages.push_back(SourcePageTemplate());
  setup.pages.push_back(SpellPageTemplate());
  setup.pages.push_back(WordMarkPageTemplate());
  setup.catalogue = std::move(catalogue);
  return setup;
}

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
  if (!error.empty() || !ParseScript(text, steps, error)) {
    std::fprintf(stderr, "%s: %s\n", file, error.c_str());
    return {};
  }
  return steps;
}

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
    for (int i = 1; i < argc; ++i) {
      if (i > 1) setup.command_line += ' ';
      setup.command_line += platform::text::Utf8ToCp1252(argv[i].ToStdString(wxConvUTF8));
    }
    CPelvarApp app(std::move(setup), strings);
    app.InitInstance([&](CPelvarDlg& wizard) { RunWizard(app, wizard); });
    app.ExitInstance();
    return false;
  }

  int OnExit() override {
    bundle_.reset();
    return wxApp::OnExit();
  }

 private:
  void RunWizard(CPelvarApp& app, CPelvarDlg& wizard) {
    wizard::wx::WizardSetup setup = WizardLayout(catalogue_);
    // The source page's window, made with its panel; it goes before the
    // wizard's window does.
    std::unique_ptr<WxSourcePageView> source_view;
    std::unique_ptr<WxSpellPageView> spell_view;
    std::unique_ptr<WxWordMarkPageView> mark_view;
    setup.page_made = [&](wizard::CTabDlg& page, wxPanel* panel) {
      if (auto* source = dynamic_cast<CTxtIni*>(&page))
        source_view = std::make_unique<WxSourcePageView>(*source, panel, catalogue_);
      // The pages that borrow the pane come after the source page.
      if (auto* spell = dynamic_cast<CSpell*>(&page))
        spell_view = std::make_unique<WxSpellPageView>(*spell, panel,
                                                       source_view ? &source_view->Pane() : nullptr);
      if (auto* mark = dynamic_cast<CWMark*>(&page))
        mark_view = std::make_unique<WxWordMarkPageView>(*mark, panel,
                                                         source_view ? &source_view->Pane() : nullptr);
    };
    wizard::wx::WxWizardView view(*bundle_, wizard, std::move(setup), nullptr);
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
    dialog->CallAfter([&, dialog] {
      const wxSize size = dialog->GetSize();
      dialog->SetMinSize(wxSize(size.x - 70, size.y - 50));
      for (const ScriptStep& step : ReadScript()) {
        if (step.kind == ScriptStep::kQuit) {
          view.EndDialog(platform::ui::kIdCancel);
          break;
        }
        // Pictures of the window need the display's capture, which this
        // program does not carry yet: the step is reported and skipped.
        std::fprintf(stderr, "shot %s: not available in this build\n", step.argument.c_str());
      }
    });
    view.RunModal();
    mark_view.reset();
    spell_view.reset();
    source_view.reset();
    wizard.show_help_menu = nullptr;
  }

  std::string StringOf(int id) const {
    return catalogue_ ? std::string(catalogue_->String(static_cast<uint32_t>(id))) : std::string();
  }

  std::unique_ptr<platform::ui::WxServices> bundle_;
  platform::ui::CatalogueRef catalogue_;
};

}  // namespace translator

wxIMPLEMENT_APP(translator::TranslatorProgram);
