// The forms' windows: each control at its designed place and size, found
// by its name; the presenter hears of every click and choice.
#include "vlmtrd_addin/wx/form_views.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/codec.h"
#include "platform/ui/wx/wx_dialog_view.h"
#include "platform/ui/wx/wx_text.h"
#include "vlmtrd_addin/form_view.h"
#include "vlmtrd_addin/table_form.h"
#include "vlmtrd_addin/text_form.h"

namespace vlmtrd::wx {

namespace {

using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

// Each kind decides which toolkit control Build makes; the centred and default variants differ
// from their plain kinds only in one style or flag.
enum class Kind { kLabel, kCentredLabel, kButton, kDefaultButton, kPasteButton, kTextBox, kCombo, kMultiList };

// One control of a form's design, in twips.
struct ControlDesign {
  // The name is both the key the presenter uses and the toolkit window's name.
  std::string_view name;
  Kind kind;
  // Design units are twips and are turned into pixels only in Build.
  int left, top, width, height;
};

// The client size, in twips, and the controls placed on it.
struct FormDesign {
  int width, height;
  std::span<const ControlDesign> controls;
};

constexpr ControlDesign kTextControls[] = {
    {TextForm::kTrdLabel, Kind::kLabel, 240, 240, 2535, 255},
    {TextForm::kLngLabel, Kind::kCentredLabel, 3000, 240, 2655, 255},
    {TextForm::kChgButton, Kind::kButton, 5760, 210, 1575, 375},
    {TextForm::kLabel1, Kind::kLabel, 240, 600, 2895, 255},
    {TextForm::kTextOrig, Kind::kTextBox, 240, 960, 5655, 855},
    {TextForm::kPasteText, Kind::kPasteButton, 6000, 960, 375, 375},
    {TextForm::kLabel2, Kind::kLabel, 240, 2040, 2895, 255},
    {TextForm::kTextTrd, Kind::kTextBox, 240, 2400, 5655, 855},
    {TextForm::kTrdButton, Kind::kDefaultButton, 6120, 1920, 1215, 495},
    {TextForm::kExitButton, Kind::kButton, 6120, 2880, 1215, 375},
};
// 7560 and 3495 twips become 504 by 233 pixels, since (7560 + 7) / 15 = 504 and (3495 + 7) / 15 =
// 233, which are the sizes the view test expects.
constexpr FormDesign kTextForm{7560, 3495, kTextControls};

constexpr ControlDesign kTableControls[] = {
    {TableForm::kSelTableLabel, Kind::kLabel, 120, 120, 3015, 255},
    {TableForm::kSelTableCombo, Kind::kCombo, 120, 450, 2775, 315},
    {TableForm::kSelFieldLabel, Kind::kLabel, 120, 960, 2895, 255},
    {TableForm::kSelFieldList, Kind::kMultiList, 120, 1320, 2775, 1815},
    {TableForm::kCmdImport, Kind::kButton, 3150, 420, 1575, 375},
    {TableForm::kCmdOptions, Kind::kButton, 3150, 1020, 1575, 375},
    {TableForm::kCmdTranslate, Kind::kButton, 3150, 1620, 1575, 375},
    {TableForm::kCmdView, Kind::kButton, 3150, 2220, 1575, 375},
    {TableForm::kCmdClose, Kind::kButton, 3150, 2820, 1575, 375},
};
// 4890 by 3405 twips becomes 326 by 227 pixels.
constexpr FormDesign kTableForm{4890, 3405, kTableControls};

// One showing of a form: the dialog with its controls, attached to the
// presenter while it lives.
class FormWindow final : public platform::ui::WxDialogView, public FormControls {
 public:
  FormWindow(platform::ui::WxServices& bundle, wxDialog* dialog, FormPresenter& form, const FormDesign& design)
      : WxDialogView(bundle, dialog), dialog_(dialog), form_(form) {
    // The client size is set before the controls are built, so each control is placed on a client
    // area of the designed size.
    dialog->SetClientSize(TwipsToPixels(design.width), TwipsToPixels(design.height));
    for (const ControlDesign& control : design.controls) Build(control);
    // The form has no cancel button: Escape does nothing, the close box
    // unloads it.
    dialog->SetEscapeId(wxID_NONE);
    // The handler does not skip the event, so the dialog's own close handling does not run and
    // Close decides between ending the modal loop and hiding.
    dialog->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Close(); });
    dialog->Centre();
    // The presenter is attached last, once every control exists, so its first calls find them all.
    form_.Attach(this);
  }
  // The presenter is detached before the window goes, so it makes no call into a view that no
  // longer exists.
  ~FormWindow() override { form_.Attach(nullptr); }

  void SetTitle(std::string_view title) override { dialog_->SetTitle(ToWx(title)); }

  void SetText(std::string_view control, std::string_view text) override {
    wxWindow* window = Find(control);
    // Quiet stays in force for the whole change, so any change event the toolkit raises is not
    // reported as the user's.
    const Quiet quiet(*this);
    // Every control here is a wxControl, so the combo box and text box are tested first and the
    // label branch, which also takes buttons, comes last.
    if (auto* entry = dynamic_cast<wxComboBox*>(window)) {
      entry->ChangeValue(ToWx(text));
    } else if (auto* box = dynamic_cast<wxTextCtrl*>(window)) {
      box->ChangeValue(ToWx(text));
    } else if (auto* label = dynamic_cast<wxControl*>(window)) {
      label->SetLabelText(ToWx(text));
      // Only captions are refitted, because text boxes keep their designed size.
      FitCaption(label);
    }
  }

  std::string Text(std::string_view control) const override {
    wxWindow* window = Find(control);
    if (auto* entry = dynamic_cast<wxComboBox*>(window)) return FromWx(entry->GetValue());
    if (auto* box = dynamic_cast<wxTextCtrl*>(window)) return FromWx(box->GetValue());
    if (auto* label = dynamic_cast<wxControl*>(window)) return FromWx(label->GetLabelText());
    // An unknown name, or a window of none of these types, gives an empty string.
    return {};
  }

  void SetToolTip(std::string_view control, std::string_view tip) override {
    if (wxWindow* window = Find(control)) window->SetToolTip(ToWx(tip));
  }

  void ClearItems(std::string_view control) override {
    const Quiet quiet(*this);
    // Names of controls without items are ignored.
    if (wxItemContainer* items = Items(control)) items->Clear();
  }
  void AddItem(std::string_view control, std::string_view item) override {
    const Quiet quiet(*this);
    if (wxItemContainer* items = Items(control)) items->Append(ToWx(item));
  }
  size_t ItemCount(std::string_view control) const override {
    wxItemContainer* items = Items(control);
    return items != nullptr ? items->GetCount() : 0;
  }
  std::string Item(std::string_view control, size_t index) const override {
    wxItemContainer* items = Items(control);
    // An index out of range gives an empty string rather than failing.
    if (items == nullptr || index >= items->GetCount()) return {};
    return FromWx(items->GetString(static_cast<unsigned>(index)));
  }
  void SetSelected(std::string_view control, size_t index, bool selected) override {
    auto* list = dynamic_cast<wxListBox*>(Find(control));
    // Only list boxes take selections; combo boxes and out-of-range indexes are ignored.
    if (list == nullptr || index >= list->GetCount()) return;
    const Quiet quiet(*this);
    list->SetSelection(static_cast<int>(index), selected);
  }
  bool IsSelected(std::string_view control, size_t index) const override {
    auto* list = dynamic_cast<wxListBox*>(Find(control));
    return list != nullptr && index < list->GetCount() && list->IsSelected(static_cast<int>(index));
  }

  void Close() override {
    // A modal showing ends with the cancel code, which returns control to whoever called
    // ShowModal; a modeless one is only hidden.
    if (dialog_->IsModal()) {
      dialog_->EndModal(wxID_CANCEL);
    } else {
      dialog_->Hide();
    }
  }

 private:
  // While the presenter changes a control, the toolkit's change events are
  // its own doing, not the user's.
  struct Quiet {
    // The previous state is saved and put back, so a nested Quiet does not end an outer one too
    // early.
    explicit Quiet(FormWindow& window) : window_(window), was_(window.quiet_) { window.quiet_ = true; }
    ~Quiet() { window_.quiet_ = was_; }
    FormWindow& window_;
    bool was_;
  };

  void Build(const ControlDesign& design) {
    // Each value rounds to the nearest pixel; for example, left 240 and top 960 become 16 and 64,
    // which is where the view test finds the source text box.
    const wxPoint at(TwipsToPixels(design.left), TwipsToPixels(design.top));
    const wxSize size(TwipsToPixels(design.width), TwipsToPixels(design.height));
    // The name is copied into a std::string so that the event lambdas below hold their own copy.
    const std::string name(design.name);
    wxWindow* window = nullptr;
    switch (design.kind) {
      case Kind::kLabel:
      case Kind::kCentredLabel:
        window = new wxStaticText(dialog_, wxID_ANY, wxString(), at, size,
                                  (design.kind == Kind::kCentredLabel ? wxALIGN_CENTRE_HORIZONTAL : 0) |
                                      wxST_NO_AUTORESIZE);
        break;
      case Kind::kButton:
      case Kind::kDefaultButton: {
        auto* button = new wxButton(dialog_, wxID_ANY, wxString(), at, size);
        // The default button responds to Enter.
        if (design.kind == Kind::kDefaultButton) button->SetDefault();
        window = button;
        break;
      }
      case Kind::kPasteButton:
        // The paste button shows a picture and no caption, and as a wxButton it still gets the
        // click binding below.
        window = new wxBitmapButton(dialog_, wxID_ANY, wxArtProvider::GetBitmap(wxART_PASTE, wxART_BUTTON), at, size);
        break;
      case Kind::kTextBox:
        window = new wxTextCtrl(dialog_, wxID_ANY, wxString(), at, size, wxTE_MULTILINE);
        break;
      case Kind::kCombo: {
        auto* combo = new wxComboBox(dialog_, wxID_ANY, wxString(), at, size, 0, nullptr, wxCB_DROPDOWN);
        combo->Bind(wxEVT_COMBOBOX, [this, name](wxCommandEvent&) { Changed(name); });
        // The text event reports typing as well as list choices, so a table name typed in the box
        // reaches the presenter too.
        combo->Bind(wxEVT_TEXT, [this, name](wxCommandEvent&) { Changed(name); });
        window = combo;
        break;
      }
      case Kind::kMultiList:
        // Extended style lets the user select several fields.
        window = new wxListBox(dialog_, wxID_ANY, at, size, 0, nullptr, wxLB_EXTENDED);
        break;
    }
    // The window name lets the control be found by name, as the view test does.
    window->SetName(ToWx(name));
    // Only buttons report clicks; text boxes and lists report nothing by themselves.
    if (dynamic_cast<wxButton*>(window) != nullptr) {
      window->Bind(wxEVT_BUTTON, [this, name](wxCommandEvent&) { form_.OnClick(name); });
    }
    // emplace keeps the first control if two designs share a name.
    controls_.emplace(name, window);
  }

  // The design's sizes fit its own texts; a caption of another language,
  // or the toolkit's larger font, may need more: the control widens to its
  // caption (never narrows) and the form with it, so no word is cut.
  void FitCaption(wxControl* control) {
    const wxRect rect = control->GetRect();
    const int wanted = control->GetBestSize().x;
    // The control only ever grows; a caption that fits leaves it as designed.
    if (wanted <= rect.width) return;
    control->SetSize(rect.x, rect.y, wanted, rect.height);
    const wxSize client = dialog_->GetClientSize();
    // A margin of 120 twips (8 pixels) is kept past the caption; for example, a control at x 16
    // that needs 200 pixels asks for a client width of 224.
    const int right = rect.x + wanted + TwipsToPixels(120);
    if (right > client.x) dialog_->SetClientSize(right, client.y);
  }

  void Changed(const std::string& name) {
    // Changes made while Quiet is in force are not passed on to the presenter.
    if (!quiet_) form_.OnChange(name);
  }

  wxWindow* Find(std::string_view name) const {
    // The transparent comparator lets a string_view be looked up without building a std::string.
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
  }
  wxItemContainer* Items(std::string_view name) const {
    wxWindow* window = Find(name);
    if (auto* combo = dynamic_cast<wxComboBox*>(window)) return combo;
    // The result is non-null only for combo boxes and list boxes.
    return dynamic_cast<wxListBox*>(window);
  }

  wxDialog* dialog_;
  FormPresenter& form_;
  // The map owns no window; the windows are the dialog's children, so wxWidgets destroys them with
  // it.
  std::map<std::string, wxWindow*, std::less<>> controls_;
  bool quiet_ = false;
};

void RegisterForm(platform::ui::WxServices& bundle, std::string_view name, const FormDesign& design) {
  platform::ui::WxServices* services = &bundle;
  bundle.dialogs().Register(
      std::string(name), [services, &design](platform::ui::DialogPresenter& presenter, platform::ui::WindowId parent)
                             -> std::unique_ptr<platform::ui::DialogView> {
        // The registry picks the maker by the presenter's name, which only
        // the add-in's forms carry; no type information need cross from
        // the add-in's library.
        auto& form = static_cast<FormPresenter&>(presenter);
        // The dialog is made on the window of the parent the presenter names, and its title is
        // left for the presenter to set.
        auto* dialog = new wxDialog(services->WindowOf(parent), wxID_ANY, wxString(), wxDefaultPosition,
                                    wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
        return std::make_unique<FormWindow>(*services, dialog, form, design);
      });
}

}  // namespace

void RegisterFormViews(platform::ui::WxServices& bundle) {
  RegisterForm(bundle, TextForm::kDialogName, kTextForm);
  RegisterForm(bundle, TableForm::kDialogName, kTableForm);
}

}  // namespace vlmtrd::wx
