// The debug dialog's controls over a wxDialog. Texts are Windows-1252 inside
// and UTF-8 in the toolkit; the list keeps each entry's own name beside its
// label, so a selection asks the pool for exactly that name.
#include "qob/common_view/parse_debug_view.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

#include "platform/text/codec.h"
#include "platform/ui/wx/wx_dialog_view.h"
#include "platform/ui/wx/wx_text.h"
#include "qob/common/parse_debug.h"

namespace qob::common {

namespace {

using platform::ui::wx::ToWx;

// The dialog and the names its list shows; the presenter outlives it.
class ParseDebugDialog : public wxDialog {
 public:
  // Builds every control with its presenter id moved into the toolkit range by WxIdOfControl, and
  // sizes them in dialog units converted to pixels so they scale with the font.
  ParseDebugDialog(wxWindow* owner, CDlgParseDebug& presenter)
      : wxDialog(owner, WxIdOfControl(CDlgParseDebug::kIdDialog), "Dialog", wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE),
        presenter_(presenter) {
    auto* ini = new wxTextCtrl(this, WxIdOfControl(CDlgParseDebug::kIdIniText), ToWx(presenter.IniText()), wxDefaultPosition,
                               ConvertDialogToPixels(wxSize(482, 92)), wxTE_MULTILINE | wxHSCROLL);
    // wxLB_SORT reorders rows, so a row's position need not match names_; each row carries its
    // index into names_ as client data instead.
    list_ = new wxListBox(this, WxIdOfControl(CDlgParseDebug::kIdVariableList), wxDefaultPosition,
                          ConvertDialogToPixels(wxSize(200, 100)), 0, nullptr, wxLB_SINGLE | wxLB_SORT);
    names_ = presenter.FillVariableList();
    // Stores i cast to a pointer rather than a pointer to the name, so no address into names_ is
    // kept.
    for (size_t i = 0; i < names_.size(); ++i) list_->Append(ToWx(names_[i]), reinterpret_cast<void*>(i));
    // The value field stays empty until a row is selected.
    value_ = new wxTextCtrl(this, WxIdOfControl(CDlgParseDebug::kIdVariableValue), wxEmptyString, wxDefaultPosition,
                            ConvertDialogToPixels(wxSize(270, -1)));
    auto* change = new wxButton(this, WxIdOfControl(CDlgParseDebug::kIdChange), "Change");
    // With wxID_OK the wxDialog's own handling ends the modal loop when Exit is pressed;
    // SetDefault makes Enter press it.
    auto* exit = new wxButton(this, wxID_OK, "Exit");
    exit->SetDefault();

    auto* side = new wxBoxSizer(wxVERTICAL);
    side->Add(new wxStaticText(this, wxID_ANY, "Variable content:"), 0, wxBOTTOM, 4);
    side->Add(value_, 0, wxEXPAND | wxBOTTOM, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(change, 0, wxRIGHT, 8);
    buttons->AddStretchSpacer();
    buttons->Add(exit);
    side->AddStretchSpacer();
    side->Add(buttons, 0, wxEXPAND);
    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    lower->Add(list_, 0, wxEXPAND | wxRIGHT, 10);
    lower->Add(side, 1, wxEXPAND);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(new wxStaticText(this, wxID_ANY, "Ini file content:"), 0, wxLEFT | wxTOP | wxRIGHT, 7);
    all->Add(ini, 0, wxEXPAND | wxALL, 7);
    all->Add(new wxStaticText(this, wxID_ANY, "Variable Pool:"), 0, wxLEFT | wxRIGHT, 7);
    all->Add(lower, 1, wxEXPAND | wxALL, 7);
    SetSizer(all);
    SetClientSize(ConvertDialogToPixels(wxSize(496, 238)));
    Layout();

    // The handlers capture this; they belong to child controls destroyed with the dialog, so they
    // cannot run after it.
    list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelectionChanged(); });
    change->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { presenter_.OnChange(); });
    // With no owner the dialog is centred on the screen.
    if (owner) CentreOnParent();
    else Centre();
  }

 private:
  // Maps the selected row back to its name through the client data, so the presenter is asked for
  // the exact name even after sorting; ChangeValue sets the text without raising a text-changed
  // event.
  void OnSelectionChanged() {
    const int selected = list_->GetSelection();
    if (selected == wxNOT_FOUND) return;
    const auto index = reinterpret_cast<size_t>(list_->GetClientData(static_cast<unsigned>(selected)));
    if (index < names_.size()) value_->ChangeValue(ToWx(presenter_.OnSelchangeVariableList(names_[index])));
  }

  CDlgParseDebug& presenter_;
  std::vector<std::string> names_;
  wxListBox* list_ = nullptr;
  wxTextCtrl* value_ = nullptr;
};

}  // namespace

// The factory keeps a pointer to the bundle, so the bundle must outlive the registration; it
// returns null for a presenter that is not a CDlgParseDebug, and otherwise hands the new dialog to
// a WxDialogView.
void RegisterParseDebugView(platform::ui::WxServices& bundle) {
  platform::ui::WxServices* services = &bundle;
  bundle.dialogs().Register(std::string(CDlgParseDebug::kDialogName),
                            [services](platform::ui::DialogPresenter& presenter, platform::ui::WindowId parent)
                                -> std::unique_ptr<platform::ui::DialogView> {
                              auto* debug = dynamic_cast<CDlgParseDebug*>(&presenter);
                              if (!debug) return nullptr;
                              auto* dialog = new ParseDebugDialog(services->WindowOf(parent), *debug);
                              return std::make_unique<platform::ui::WxDialogView>(*services, dialog);
                            });
}

}  // namespace qob::common
