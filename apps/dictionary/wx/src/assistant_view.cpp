/*
 * Connects the entry assistant's page logic to wx widgets and builds the assistant's window. The
 * wizard view makes each page panel and hands it to ConnectAssistantPage. That function gives the
 * page a WxAsistControls object, which reads and writes the panel's direct children by id, and
 * binds each child's toolkit event to the page's OnControl. AssistantWindow builds the frame and
 * pages from the templates at the assistant's offset, puts icons and tooltips on the four buttons,
 * and routes Escape, the close box and help to the assistant. A shared pointer cell, cleared first
 * in the destructor, makes those window handlers do nothing once teardown has begun.
 */
#include "glossmith/wx/assistant_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <map>

#include "assistant_templates.h"
#include "glossmith/assistant/asist_pages.h"
#include "glossmith/glossmith_dlg.h"
#include "platform/text/codec.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "platform/ui/wx/wx_text.h"
#include "wizard/wx/dialog_template.h"
#include "wizard/wx/wx_wizard_view.h"

namespace glossmith::wx {
namespace {

namespace ui = platform::ui;
using wizard::wx::DirectChild;

using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

// A page's controls: the children of its panel by id. The panel may go
// before the page (the window closes first): then everything reads empty.
class WxAsistControls final : public IAsistControls {
 public:
  // The panel is held by weak reference, so it reads null once the panel is destroyed; the page
  // pointer stays valid until Detach clears it.
  WxAsistControls(wxPanel* panel, CAsistPage& page) : panel_(panel), page_(&page) {}

  // What the user did to control `id`, for the page while it is there.
  void Notify(int id, ControlEvent event) {
    // After Detach, events from the controls are dropped rather than sent to a page that may be
    // gone.
    if (page_) page_->OnControl(id, event);
  }
  // Only the page link is cut: the controls can still be read and written through the panel while
  // it exists.
  void Detach() override { page_ = nullptr; }

  // A text control gives its value, and any other control gives its label. An unknown id or a
  // destroyed panel gives an empty string.
  std::string GetText(int id) override {
    if (auto* edit = Find<wxTextCtrl>(id)) return FromWx(edit->GetValue());
    if (wxWindow* control = Control(id)) return FromWx(control->GetLabel());
    return {};
  }
  // Only text controls and static labels take text; an id naming any other kind of control is
  // ignored.
  void SetText(int id, const std::string& text) override {
    if (auto* edit = Find<wxTextCtrl>(id)) {
      edit->ChangeValue(ToWx(text));  // raises no change: the page's own doing
    } else if (auto* label = Find<wxStaticText>(id)) {
      label->SetLabel(ToWx(text));
      // Wrapping at the label's current width breaks long text into lines instead of letting the
      // label grow sideways.
      label->Wrap(label->GetSize().x);
    }
  }
  // Only text controls take a length limit; other ids are ignored.
  void LimitText(int id, int chars) override {
    if (auto* edit = Find<wxTextCtrl>(id)) edit->SetMaxLength(static_cast<unsigned long>(chars));
  }
  void Enable(int id, bool enabled) override {
    if (wxWindow* control = Control(id)) control->Enable(enabled);
  }
  // IsThisEnabled reports the control's own flag, not whether a disabled parent disables it too.
  bool IsEnabled(int id) override {
    wxWindow* control = Control(id);
    return control && control->IsThisEnabled();
  }
  void Show(int id, bool shown) override {
    if (wxWindow* control = Control(id)) control->Show(shown);
  }
  bool IsShown(int id) override {
    wxWindow* control = Control(id);
    return control && control->IsShown();
  }
  // A checkbox takes either value, but a request to uncheck a radio button does nothing.
  void SetChecked(int id, bool checked) override {
    if (auto* radio = Find<wxRadioButton>(id)) {
      // A radio is cleared by checking another of its group.
      if (checked) radio->SetValue(true);
    } else if (auto* check = Find<wxCheckBox>(id)) {
      check->SetValue(checked);
    }
  }
  bool IsChecked(int id) override {
    if (auto* radio = Find<wxRadioButton>(id)) return radio->GetValue();
    if (auto* check = Find<wxCheckBox>(id)) return check->GetValue();
    return false;
  }
  void Focus(int id) override {
    if (wxWindow* control = Control(id)) control->SetFocus();
  }
  // This works on any item container, list box or choice. Each item passes through Columns, so tab
  // stops set earlier for this id turn tabs into spaces.
  void FillList(int id, const std::vector<std::string>& items) override {
    auto* list = Find<wxItemContainer>(id);
    if (!list) return;
    list->Clear();
    for (const std::string& item : items) list->Append(ToWx(Columns(id, item)));
  }
  // Any index out of range, -1 included, clears the selection: index 5 in a three-item list
  // selects nothing.
  void SelectItem(int id, int index) override {
    if (auto* list = Find<wxItemContainer>(id))
      list->SetSelection(index >= 0 && index < static_cast<int>(list->GetCount()) ? index : wxNOT_FOUND);
  }
  int Selection(int id) override {
    auto* list = Find<wxItemContainer>(id);
    return list ? list->GetSelection() : -1;
  }
  int ItemCount(int id) override {
    auto* list = Find<wxItemContainer>(id);
    return list ? static_cast<int>(list->GetCount()) : 0;
  }
  // Only list boxes report several selections; any other control, or a missing one, gives an empty
  // vector.
  std::vector<int> Selections(int id) override {
    std::vector<int> items;
    if (auto* list = Find<wxListBox>(id)) {
      wxArrayInt selected;
      list->GetSelections(selected);
      items.assign(selected.begin(), selected.end());
    }
    return items;
  }
  // Earlier selections are cleared first. Indexes outside the list are skipped, not refused.
  void SelectItems(int id, const std::vector<int>& items) override {
    auto* list = Find<wxListBox>(id);
    if (!list) return;
    list->DeselectAll();
    for (const int item : items)
      if (item >= 0 && item < static_cast<int>(list->GetCount())) list->SetSelection(item);
  }
  // Gives -1 until the user has clicked an item in this list.
  int Caret(int id) override {
    const auto found = carets_.find(id);
    return found == carets_.end() ? -1 : found->second;
  }
  // The item the user clicked last, from the list's own event.
  void SetCaret(int id, int item) { carets_[id] = item; }
  // The stops apply to items filled afterwards; lines already in the list keep their text.
  void SetTabStops(int id, const std::vector<int>& stops) override {
    stops_[id] = stops;
    // Columns by character counts need letters of one width.
    if (wxWindow* list = Control(id)) {
      wxFont font = list->GetFont();
      font.SetFamily(wxFONTFAMILY_TELETYPE);
      list->SetFont(font);
    }
  }
  // The caption is the application name while a page is attached and empty after Detach. Without
  // an installed message box service nothing is shown.
  void ShowMessage(const std::string& text) override {
    const std::string caption = page_ ? page_->frame().Text(kStrAppName) : std::string();
    if (auto* box = ui::InstalledServices().message_box) box->Show(text, caption, ui::kMbOk);
  }

 private:
  // Only direct children of the page's panel are found, and nothing is found once the panel is
  // gone.
  wxWindow* Control(int id) const { return panel_ ? DirectChild(panel_.get(), id) : nullptr; }
  template <typename T>
  T* Find(int id) const {
    return dynamic_cast<T*>(Control(id));
  }

  // An item's tabs as spaces up to the list's tab stops (four dialog
  // units a character), two spaces past the last stop.
  std::string Columns(int id, const std::string& item) const {
    const auto found = stops_.find(id);
    // Items without a tab, or lists with no stops, pass through unchanged.
    if (found == stops_.end() || item.find('\t') == std::string::npos) return item;
    std::string line;
    size_t column = 0;
    for (const char c : item) {
      if (c != '\t') {
        line += c;
        continue;
      }
      const std::vector<int>& stops = found->second;
      // With stops {40, 80} and the item "ab\tc\td", the first tab pads "ab" to 40/4 = 10
      // characters and the second pads "ab        c" to 20, giving "d" at column 20. A tab beyond
      // the last stop, or one reached with the line already past its stop, adds two spaces.
      const size_t stop = column < stops.size() ? static_cast<size_t>(stops[column] / 4) : 0;
      line.append(stop > line.size() ? stop - line.size() : 2, ' ');
      ++column;
    }
    return line;
  }

  // Weak reference: becomes null when the toolkit destroys the panel.
  wxWeakRef<wxPanel> panel_;
  // Cleared by Detach; checked before every use.
  CAsistPage* page_;
  // The last item clicked in each list box, keyed by control id.
  std::map<int, int> carets_;
  // The tab stops given to each list, keyed by control id, for Columns.
  std::map<int, std::vector<int>> stops_;
};

// Loads the numbered icon as a PNG from the catalogue. With no catalogue or an unreadable file it
// returns a null bitmap, which callers test with IsOk.
wxBitmap Icon(const ui::CatalogueRef& catalogue, uint32_t number) {
  if (!catalogue) return wxBitmap();
  const auto file = catalogue->Picture(ui::CatalogueKind::kIcon, number);
  const wxImage image(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG);
  return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

}  // namespace

// Used as the wizard's page_made hook, once for each page panel. Pages that are not assistant
// pages, and null panels, are left unconnected.
void ConnectAssistantPage(wizard::CTabDlg& tab, wxPanel* panel) {
  auto* page = dynamic_cast<CAsistPage*>(&tab);
  if (!page || !panel) return;
  // Each handler below keeps a copy of this shared pointer, so the controls object lives as long
  // as the handlers bound on the panel's children.
  auto controls = std::make_shared<WxAsistControls>(panel, *page);
  page->SetControls(controls);
  // The handlers hold the controls object: it lives as long as the panel.
  for (wxWindow* child : panel->GetChildren()) {
    const int id = child->GetId();
    const auto notify = [controls, id](ControlEvent event) { controls->Notify(id, event); };
    if (id == kHeading) child->SetForegroundColour(wxColour(255, 0, 0));
    if (id == kHint || id == kTypeHint) child->SetBackgroundColour(wxColour(252, 252, 200));
    if (dynamic_cast<wxRadioButton*>(child)) {
      child->Bind(wxEVT_RADIOBUTTON, [notify](wxCommandEvent&) { notify(ControlEvent::kClicked); });
    } else if (dynamic_cast<wxCheckBox*>(child)) {
      child->Bind(wxEVT_CHECKBOX, [notify](wxCommandEvent&) { notify(ControlEvent::kClicked); });
    } else if (dynamic_cast<wxListBox*>(child)) {
      // The caret is stored before the page is notified, so the page's OnControl can read the
      // clicked item through Caret.
      child->Bind(wxEVT_LISTBOX, [controls, id](wxCommandEvent& event) {
        controls->SetCaret(id, event.GetSelection());
        controls->Notify(id, ControlEvent::kSelection);
      });
    } else if (dynamic_cast<wxChoice*>(child)) {
      child->Bind(wxEVT_CHOICE, [notify](wxCommandEvent&) { notify(ControlEvent::kSelection); });
    } else if (dynamic_cast<wxTextCtrl*>(child)) {
      child->Bind(wxEVT_TEXT, [notify](wxCommandEvent&) { notify(ControlEvent::kChanged); });
      child->Bind(wxEVT_SET_FOCUS, [notify](wxFocusEvent& event) {
        // Skip lets the toolkit's own focus handling go on as well.
        event.Skip();
        notify(ControlEvent::kFocusIn);
      });
      // A message box may answer the focus going: not inside the toolkit's
      // own focus change.
      child->Bind(wxEVT_KILL_FOCUS, [panel = wxWeakRef<wxPanel>(panel), notify](wxFocusEvent& event) {
        event.Skip();
        // The weak reference drops the notice if the panel is already gone when the focus leaves.
        if (panel) panel->CallAfter([notify] { notify(ControlEvent::kFocusOut); });
      });
    }
  }
}

// The alive cell points at the assistant. Handlers copy the cell, not this object, so they can
// check it after the window has begun to go.
AssistantWindow::AssistantWindow(ui::WxServices& bundle, CDiccAsist& assistant, wxWindow* parent,
                                 const ui::CatalogueRef& catalogue)
    : assistant_(assistant), alive_(std::make_shared<CDiccAsist*>(&assistant)) {
  wizard::wx::WizardSetup setup;
  setup.dialog = AssistantFrameTemplate(assistant.offset());
  setup.pages = AssistantPageTemplates(assistant.offset());
  setup.catalogue = catalogue;
  // The hook runs as each page panel is made, connecting that page's controls.
  setup.page_made = ConnectAssistantPage;
  view_ = std::make_unique<wizard::wx::WxWizardView>(bundle, assistant, std::move(setup), parent);
  wxDialog* window = view_->dialog();

  struct IconButton {
    int id;
    uint32_t icon;
    int tooltip;
  };
  // A button missing from the frame, or not a wxButton, is skipped. A button whose icon does not
  // load keeps its text but still gets the tooltip.
  for (const IconButton& b : {IconButton{kAssistantCancel, kIconCancel, kStrTipCancel},
                              IconButton{wizard::kAssistantIds.previous, kIconPrevious, kStrTipPrevious},
                              IconButton{wizard::kAssistantIds.next, kIconNext, kStrTipNext},
                              IconButton{wizard::kAssistantIds.finish, kIconEnd, kStrTipEnd}}) {
    auto* button = dynamic_cast<wxButton*>(DirectChild(window, b.id));
    if (!button) continue;
    if (const wxBitmap bitmap = Icon(catalogue, b.icon); bitmap.IsOk()) button->SetBitmap(bitmap);
    button->SetToolTip(ToWx(assistant.Text(b.tooltip)));
  }
  // Making Next the default lets Enter advance the assistant.
  if (auto* next = dynamic_cast<wxButton*>(DirectChild(window, wizard::kAssistantIds.next)))
    next->SetDefault();

  const std::shared_ptr<CDiccAsist*> alive = alive_;
  // Escape runs the assistant's cancel command while the assistant is alive; every other key goes
  // on to its control.
  window->Bind(wxEVT_CHAR_HOOK, [alive](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && *alive)
      (*alive)->OnCommand(kAssistantCancel);
    else
      event.Skip();
  });
  window->Bind(wxEVT_CLOSE_WINDOW, [alive](wxCloseEvent& event) {
    if (!*alive) {
      event.Skip();
      return;
    }
    // Vetoing leaves the assistant's cancel command to decide whether the window goes. A close
    // that cannot be vetoed still runs that command.
    if (event.CanVeto()) event.Veto();
    (*alive)->OnCommand(kAssistantCancel);
  });
  window->Bind(wxEVT_HELP, [alive](wxHelpEvent&) {
    if (*alive) (*alive)->ShowContextHelp(0);
  });
}

// The alive cell is cleared first so that no handler reaches the assistant during OnDestroy or the
// view's teardown. OnDestroy runs while the view still exists.
AssistantWindow::~AssistantWindow() {
  *alive_ = nullptr;
  assistant_.OnDestroy();
  view_.reset();
}

void AssistantWindow::Show() { view_->Show(); }

// Only the dialog is hidden; the view and its pages stay built.
void AssistantWindow::Hide() { view_->dialog()->Hide(); }

wxDialog* AssistantWindow::dialog() const { return view_->dialog(); }

// Gives null for an index with no page.
wxPanel* AssistantWindow::PagePanel(int index) const {
  const wizard::CTabDlg* page = assistant_.pages().page(index);
  return page ? view_->PagePanel(*page) : nullptr;
}

}  // namespace glossmith::wx
