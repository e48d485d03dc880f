// The registration of the installer's dialog views.
#include "qob/installer_view/installer_views.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "platform/ui/wx/wx_dialog_view.h"
#include "qob/installer/select_language.h"
#include "qob/installer_view/layout_dialog.h"
#include "qob/installer_view/wizard_page_view.h"

namespace qob::installer {

// Only the window and its direct children are visited, because GetChildren does not descend. Empty
// labels are never passed to expand.
void ExpandWindowTexts(wxWindow* window, const std::function<std::string(const std::string&)>& expand) {
  if (window == nullptr) return;
  const auto one = [&expand](wxWindow* control) {
    // Text controls are recognised by type and skipped whatever their label holds.
    if (dynamic_cast<wxTextCtrl*>(control) != nullptr) return;
    const std::string text = FromWx(control->GetLabel());
    if (!text.empty()) control->SetLabel(ToWx(expand(text)));
  };
  one(window);
  for (wxWindow* child : window->GetChildren()) one(child);
}

// Adapts the about presenter's ExpandWindowText to the generic form above.
void ExpandWindowTexts(wxWindow* window, CWzAboutDlg& about) {
  ExpandWindowTexts(window, [&about](const std::string& text) { return about.ExpandWindowText(text); });
}

namespace {

// The language dialog: its list, prompt and OK button follow the presenter.
void BindLanguageDialog(LayoutDialog* dialog, CSelectLang& presenter) {
  // A control may be absent from the layout or be of another type, in which case the cast gives
  // null. Every later use checks for that.
  auto* combo = dynamic_cast<wxChoice*>(dialog->Control(kLanguageCombo));
  wxWindow* prompt = dialog->Control(kLanguagePrompt);
  auto* ok = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK));
  // Refreshes the title, prompt and OK button from the presenter. The presenter is captured by
  // reference, so it must outlive every handler bound here.
  const auto show = [dialog, prompt, ok, &presenter] {
    dialog->SetTitle(ToWx(presenter.Title()));
    if (prompt != nullptr) prompt->SetLabel(ToWx(presenter.Prompt()));
    if (ok != nullptr) {
      ok->SetLabel(ToWx(presenter.OkText()));
      ok->Enable(presenter.OkEnabled());
    }
  };
  // Runs before Entries and Selection are read, so the list shows the presenter's state after its
  // initialisation.
  presenter.OnInitDialog();
  if (combo != nullptr) {
    for (const CSelectLang::Entry& entry : presenter.Entries()) combo->Append(ToWx(entry.name));
    combo->SetSelection(presenter.Selection());
    // Each change of choice hands the new index to the presenter, then redraws everything the
    // choice can affect, including whether OK is enabled.
    combo->Bind(wxEVT_CHOICE, [combo, show, &presenter](wxCommandEvent&) {
      presenter.OnSelect(combo->GetSelection());
      show();
    });
  }
  show();
  // OK and Cancel end the modal loop only when the presenter agrees. Other buttons are skipped so
  // their normal handling continues.
  dialog->Bind(wxEVT_BUTTON, [dialog, &presenter](wxCommandEvent& event) {
    if (event.GetId() == wxID_OK) {
      if (presenter.OnOK()) dialog->EndModal(wxID_OK);
    } else if (event.GetId() == wxID_CANCEL) {
      if (presenter.OnCancel()) dialog->EndModal(wxID_CANCEL);
    } else {
      event.Skip();
    }
  });
  // Escape and the close box end the dialog only while nothing can be chosen.
  dialog->SetEscapeId(wxID_NONE);
  // Every key but Escape is skipped on to normal processing. Escape goes through OnCancel because
  // the default Escape handling was switched off just above.
  dialog->Bind(wxEVT_CHAR_HOOK, [dialog, &presenter](wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_ESCAPE) {
      event.Skip();
    } else if (presenter.OnCancel()) {
      dialog->EndModal(wxID_CANCEL);
    }
  });
  // A refused close is vetoed when it can be. A close that cannot be vetoed falls through without
  // EndModal.
  dialog->Bind(wxEVT_CLOSE_WINDOW, [dialog, &presenter](wxCloseEvent& event) {
    if (presenter.OnCancel()) {
      dialog->EndModal(wxID_CANCEL);
    } else if (event.CanVeto()) {
      event.Veto();
    }
  });
}

// Registers the view of the presenters of type P: a LayoutDialog of the
// presenter's template made into a view by `make`.
template <typename P, typename Make>
void RegisterLayoutView(platform::ui::WxServices& bundle, CatalogueSource source, Make make) {
  // The bundle is captured by address, so it must outlive the registered maker.
  platform::ui::WxServices* services = &bundle;
  bundle.dialogs().Register(
      std::string(P::kDialogName),
      [services, source, make](platform::ui::DialogPresenter& presenter,
                               platform::ui::WindowId parent) -> std::unique_ptr<platform::ui::DialogView> {
        auto* typed = dynamic_cast<P*>(&presenter);
        const platform::ui::CatalogueRef catalogue = source ? source() : nullptr;
        // Returning null means no view: the presenter is of another type, there is no catalogue,
        // or the template number is negative.
        if (typed == nullptr || !catalogue || typed->Template() < 0) return nullptr;
        const auto number = static_cast<uint32_t>(typed->Template());
        const std::optional<DialogLayout> layout = LoadDialogLayout(*catalogue, number, "catalogue");
        if (!layout) return nullptr;
        // The new dialog, parented to the window of `parent`, passes to `make`, which builds the
        // view around it.
        auto* dialog = new LayoutDialog(services->WindowOf(parent), number, *layout, catalogue);
        return make(*services, dialog, *typed);
      });
}

// A plain dialog view of a layout dialog prepared by `prepare`, centred.
template <typename P>
auto Prepared(void (*prepare)(LayoutDialog*, P&)) {
  // Turns a plain prepare function into a maker that prepares, centres and wraps the dialog in a
  // generic dialog view.
  return [prepare](platform::ui::WxServices& services, LayoutDialog* dialog,
                   P& presenter) -> std::unique_ptr<platform::ui::DialogView> {
    prepare(dialog, presenter);
    dialog->Centre();
    return std::make_unique<platform::ui::WxDialogView>(services, dialog);
  };
}

void PrepareAbout(LayoutDialog* dialog, CWzAboutDlg& about) { ExpandWindowTexts(dialog, about); }

}  // namespace

// Registers three presenter types. Because the source is called each time a view is made, a
// language chosen while running applies to windows opened later.
void RegisterInstallerViews(platform::ui::WxServices& bundle, CatalogueSource catalogue) {
  RegisterLayoutView<CSelectLang>(bundle, catalogue, Prepared<CSelectLang>(BindLanguageDialog));
  RegisterLayoutView<CWzAboutDlg>(bundle, catalogue, Prepared<CWzAboutDlg>(PrepareAbout));
  RegisterLayoutView<CWizardDlg>(
      bundle, catalogue,
      [](platform::ui::WxServices& services, LayoutDialog* dialog,
         CWizardDlg& page) -> std::unique_ptr<platform::ui::DialogView> {
        return std::make_unique<WxWizardPageView>(services, dialog, page);
      });
}

// A fixed catalogue becomes a source that always returns it.
void RegisterInstallerViews(platform::ui::WxServices& bundle, platform::ui::CatalogueRef catalogue) {
  RegisterInstallerViews(bundle, [catalogue] { return catalogue; });
}

}  // namespace qob::installer
