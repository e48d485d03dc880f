/*
 * Builds the wxWidgets contents of the three Options pages and links each to its page object.
 * MakePageView picks the view by the page's dynamic type. Each view lays out its controls with
 * catalogue texts chosen by the page's template id. The page and the view exchange values two
 * ways: Pull copies control values into the page's fields, and Refresh writes the page's fields
 * back into one control, or into all of them with kAllControls. The PageView base finds controls
 * by id for the page, routes F1, stops Enter and Escape on the panel, and clears the panel when
 * the view goes. The alive_ token keeps handlers bound to the panel from reaching a page whose
 * view is gone.
 */
#include "options_page_views.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "lingoport/options_pages.h"
#include "view_parts.h"

namespace lingoport::wx {
namespace {

using platform::ui::Catalogue;
using platform::ui::WindowId;

// Labels without a control of their own in the pages' templates.
constexpr int kLanguageLabel = 2013;
constexpr int kDirectionLabel = 2011;
constexpr int kAvailableLabel = 2009;
constexpr int kChosenLabel = 2002;
constexpr int kMarkersBox = 2001;
constexpr int kBeginLabel = 2014;
constexpr int kEndLabel = 2015;
constexpr int kHostsBox = 63;
constexpr int kRadioBox = 59;
constexpr int kRadioButtons = 3;  // 60, 61, 62

// Replaces all entries. A selection outside 0..count-1 clears it: three lines with selection 3
// leave nothing selected.
void FillList(wxListBox* list, const std::vector<SpecialityLine>& lines, int32_t selection) {
  wxArrayString names;
  for (const SpecialityLine& line : lines) names.Add(ToWx(line.name));
  list->Set(names);
  const bool valid = selection >= 0 && static_cast<size_t>(selection) < lines.size();
  list->SetSelection(valid ? selection : wxNOT_FOUND);
}

// A label of the page's template.
wxStaticText* Label(wxWindow* parent, const Catalogue& catalogue, uint32_t page, int id) {
  // The label's id doubles as its window id and as the key of its text under the page's template.
  return new wxStaticText(parent, id, ToWx(catalogue.DialogText(page, static_cast<uint32_t>(id))));
}

// ---- general page ----

class GeneralView final : public PageView {
 public:
  // Only a language choice reaches the page at once, through LanguageChosen. The sound and tips
  // boxes are read only when Pull runs.
  GeneralView(platform::ui::WxServices& bundle, const Catalogue& catalogue, wxPanel* panel,
              COptionsGral& page)
      : PageView(bundle, panel), page_(page) {
    const uint32_t t = page.template_id();
    languages_ = new wxChoice(panel, kGeneralLanguageCombo, wxDefaultPosition, wxSize(240, -1));
    sound_ =
        new wxCheckBox(panel, kGeneralSoundBox, ToWx(catalogue.DialogText(t, kGeneralSoundBox)));
    tips_ = new wxCheckBox(panel, kGeneralTipsBox, ToWx(catalogue.DialogText(t, kGeneralTipsBox)));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(Label(panel, catalogue, t, kLanguageLabel), 0, wxLEFT | wxRIGHT | wxTOP, 12);
    column->Add(languages_, 0, wxALL, 12);
    column->Add(sound_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    column->Add(tips_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
    panel->SetSizer(column);
    languages_->Bind(wxEVT_CHOICE,
                     [this](wxCommandEvent&) { page_.LanguageChosen(languages_->GetSelection()); });
    BindPageKeys(page);
  }

  void Pull() override {
    page_.language_position = languages_->GetSelection();
    page_.sound = sound_->GetValue();
    page_.tips = tips_->GetValue();
  }
  // The names are re-filled only for kAllControls. Refreshing the combo alone reselects among the
  // entries already there, and an out-of-range position selects nothing.
  void Refresh(int control) override {
    if (control == kAllControls || control == kGeneralLanguageCombo) {
      if (control == kAllControls) {
        languages_->Clear();
        for (const std::string& name : page_.language_names) languages_->Append(ToWx(name));
      }
      const int32_t at = page_.language_position;
      languages_->SetSelection(at >= 0 && at < static_cast<int32_t>(languages_->GetCount())
                                   ? at
                                   : wxNOT_FOUND);
    }
    if (control == kAllControls || control == kGeneralSoundBox) sound_->SetValue(page_.sound);
    if (control == kAllControls || control == kGeneralTipsBox) tips_->SetValue(page_.tips);
  }

 private:
  COptionsGral& page_;
  wxChoice* languages_;
  wxCheckBox* sound_;
  wxCheckBox* tips_;
};

// ---- translation page ----

class TranslationView final : public PageView {
 public:
  TranslationView(platform::ui::WxServices& bundle, const Catalogue& catalogue, wxPanel* panel,
                  COptionsTrd& page)
      : PageView(bundle, panel), page_(page) {
    const uint32_t t = page.template_id();
    const auto button = [&](int id) {
      return new wxButton(panel, id, ToWx(catalogue.DialogText(t, static_cast<uint32_t>(id))));
    };
    directions_ = new wxChoice(panel, kTranslationDirectionCombo, wxDefaultPosition, wxSize(260, -1));
    download_ = button(kTranslationDownloadButton);
    available_ = new wxListBox(panel, kTranslationAvailableList, wxDefaultPosition, wxSize(170, 120));
    chosen_ = new wxListBox(panel, kTranslationChosenList, wxDefaultPosition, wxSize(170, 120));
    auto* markers = new wxStaticBoxSizer(
        new wxStaticBox(panel, kMarkersBox, ToWx(catalogue.DialogText(t, kMarkersBox))),
        wxHORIZONTAL);
    begin_ = Marker(markers->GetStaticBox(), kTranslationBeginMarker);
    end_ = Marker(markers->GetStaticBox(), kTranslationEndMarker);
    markers->Add(Label(markers->GetStaticBox(), catalogue, t, kBeginLabel), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 6);
    markers->Add(begin_, 0, wxALL, 6);
    markers->Add(Label(markers->GetStaticBox(), catalogue, t, kEndLabel), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 6);
    markers->Add(end_, 0, wxALL, 6);

    auto* direction_row = new wxBoxSizer(wxHORIZONTAL);
    direction_row->Add(directions_, 1, wxRIGHT, 12);
    direction_row->Add(download_);
    auto* moves = new wxBoxSizer(wxVERTICAL);
    moves->Add(button(kTranslationAddButton), 0, wxBOTTOM, 6);
    moves->Add(button(kTranslationRemoveButton));
    auto* lists = new wxFlexGridSizer(3, 6, 8);
    lists->Add(Label(panel, catalogue, t, kAvailableLabel));
    lists->AddSpacer(0);
    lists->Add(Label(panel, catalogue, t, kChosenLabel));
    lists->Add(available_, 1, wxEXPAND);
    lists->Add(moves, 0, wxALIGN_CENTER_VERTICAL);
    lists->Add(chosen_, 1, wxEXPAND);
    lists->AddGrowableCol(0);
    lists->AddGrowableCol(2);
    lists->AddGrowableRow(1);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(Label(panel, catalogue, t, kDirectionLabel), 0, wxLEFT | wxRIGHT | wxTOP, 12);
    column->Add(direction_row, 0, wxEXPAND | wxALL, 12);
    column->Add(lists, 1, wxEXPAND | wxLEFT | wxRIGHT, 12);
    column->Add(markers, 0, wxEXPAND | wxALL, 12);
    panel->SetSizer(column);

    directions_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { page_.DirectionChosen(); });
    // The three buttons' clicks bubble up to this one panel handler. Ids it does not own are
    // skipped on, and a view already gone handles nothing.
    panel->Bind(wxEVT_BUTTON, [this, alive = std::weak_ptr<bool>(alive_)](wxCommandEvent& event) {
      if (alive.expired()) return;
      switch (event.GetId()) {
        case kTranslationAddButton: page_.OnAdd(); break;
        case kTranslationRemoveButton: page_.OnRemove(); break;
        case kTranslationDownloadButton: page_.OnDownload(); break;
        default: event.Skip();
      }
    });
    BindPageKeys(page);
  }

  void Pull() override {
    page_.available_selection = available_->GetSelection();
    page_.chosen_selection = chosen_->GetSelection();
    page_.begin_marker = FromWx(begin_->GetValue());
    page_.end_marker = FromWx(end_->GetValue());
  }
  // Each control id refreshes only its own control, and kAllControls refreshes every one of them.
  void Refresh(int control) override {
    const bool all = control == kAllControls;
    if (all || control == kTranslationAvailableList)
      FillList(available_, page_.available, page_.available_selection);
    if (all || control == kTranslationChosenList)
      FillList(chosen_, page_.chosen, page_.chosen_selection);
    // ChangeValue: showing the page's value is no edit of the user's.
    if (all || control == kTranslationBeginMarker) begin_->ChangeValue(ToWx(page_.begin_marker));
    if (all || control == kTranslationEndMarker) end_->ChangeValue(ToWx(page_.end_marker));
  }

 private:
  // Input is limited to kMarkerChars characters, and wxTE_PROCESS_ENTER makes the edit receive
  // Enter itself.
  wxTextCtrl* Marker(wxWindow* parent, int id) {
    auto* edit = new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxSize(60, -1),
                                wxTE_PROCESS_ENTER);
    edit->SetMaxLength(kMarkerChars);
    // The check runs once the focus has moved on: a message box shown
    // inside the focus change would fight the toolkit for the focus. A
    // check that already brought the focus back (OK's) is not repeated,
    // and an edit gone with its page checks nothing.
    edit->Bind(wxEVT_KILL_FOCUS, [this, id, edit](wxFocusEvent& event) {
      // Skip lets the toolkit finish the focus change itself.
      event.Skip();
      // The weak reference turns null if the edit is destroyed before the deferred call runs.
      wxWeakRef<wxTextCtrl> alive(edit);
      edit->CallAfter([this, id, alive] {
        if (alive && !alive->HasFocus()) page_.CheckMarker(id);
      });
    });
    return edit;
  }

  COptionsTrd& page_;
  wxChoice* directions_;
  wxButton* download_;
  wxListBox* available_;
  wxListBox* chosen_;
  wxTextCtrl* begin_ = nullptr;
  wxTextCtrl* end_ = nullptr;
};

// ---- office page ----

class OfficeView final : public PageView {
 public:
  OfficeView(platform::ui::WxServices& bundle, const Catalogue& catalogue, wxPanel* panel,
             COptionsOffice& page)
      : PageView(bundle, panel), page_(page) {
    const uint32_t t = page.template_id();
    auto* hosts = new wxStaticBoxSizer(
        new wxStaticBox(panel, kHostsBox, ToWx(catalogue.DialogText(t, kHostsBox))), wxVERTICAL);
    auto* grid = new wxGridSizer(2, 4, 16);
    // In the order of the status text's positions.
    for (const OfficePosition& at : kOfficePositions) {
      auto* box = new wxCheckBox(hosts->GetStaticBox(), at.box,
                                 ToWx(catalogue.DialogText(t, static_cast<uint32_t>(at.box))));
      // Boxes are indexed by id minus kOfficeFirstBox. Slots without a position in
      // kOfficePositions stay null, and Pull and Refresh skip them.
      boxes_[static_cast<size_t>(at.box - kOfficeFirstBox)] = box;
      grid->Add(box);
    }
    hosts->Add(grid, 0, wxALL, 8);
    auto* shown = new wxStaticBoxSizer(
        new wxStaticBox(panel, kRadioBox, ToWx(catalogue.DialogText(t, kRadioBox))), wxVERTICAL);
    for (int i = 0; i < kRadioButtons; ++i) {
      const int id = kOfficeRadio + i;
      // wxRB_GROUP on the first button makes the three one exclusive group.
      radios_[static_cast<size_t>(i)] =
          new wxRadioButton(shown->GetStaticBox(), id, ToWx(catalogue.DialogText(t, id)),
                            wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
      shown->Add(radios_[static_cast<size_t>(i)], 0, wxALL, 2);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(hosts, 0, wxEXPAND | wxALL, 12);
    column->Add(shown, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    panel->SetSizer(column);
    BindPageKeys(page);
  }

  // radio becomes the index of the checked button; with none checked it keeps its old value.
  void Pull() override {
    for (size_t i = 0; i < boxes_.size(); ++i)
      if (boxes_[i]) page_.checked[i] = boxes_[i]->GetValue();
    for (int i = 0; i < kRadioButtons; ++i)
      if (radios_[static_cast<size_t>(i)]->GetValue()) page_.radio = i;
  }
  // Every control is refreshed whatever id is passed, and an out-of-range radio selects the first
  // button.
  void Refresh(int) override {
    for (size_t i = 0; i < boxes_.size(); ++i) {
      if (!boxes_[i]) continue;
      boxes_[i]->SetValue(page_.checked[i]);
      boxes_[i]->Enable(page_.enabled[i]);
    }
    const int32_t radio = page_.radio >= 0 && page_.radio < kRadioButtons ? page_.radio : 0;
    radios_[static_cast<size_t>(radio)]->SetValue(true);
  }

 private:
  COptionsOffice& page_;
  std::array<wxCheckBox*, kOfficeBoxCount> boxes_{};
  std::array<wxRadioButton*, kRadioButtons> radios_{};
};

}  // namespace

// ---- the base ----

PageView::PageView(platform::ui::WxServices& bundle, wxPanel* panel)
    : bundle_(bundle), panel_(panel) {}

// SetSizer(nullptr) deletes the old sizer and DestroyChildren removes the controls, leaving the
// panel empty for another view.
PageView::~PageView() {
  panel_->SetSizer(nullptr);
  panel_->DestroyChildren();
}

template <class T>
T* PageView::Find(int id) const {
  // Null when no child has the id or the child is of another class.
  return dynamic_cast<T*>(panel_->FindWindow(id));
}

// Both handlers stay on the panel after this view is gone.
void PageView::BindPageKeys(CTabPage& page) {
  // The panel outlives this view and its page: once they are gone, F1
  // there reaches the dialog's own help.
  panel_->Bind(wxEVT_HELP, [&page, alive = std::weak_ptr<bool>(alive_)](wxHelpEvent& event) {
    if (alive.expired()) {
      event.Skip();
      return;
    }
    page.HelpFromInfo(event.GetId());
  });
  // Returning without Skip consumes Enter and Escape on the page, so they do not end the dialog
  // unless a button has the focus.
  panel_->Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    const bool closing = key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE;
    // A focused button still takes Enter as its press.
    if (closing && !dynamic_cast<wxButton*>(wxWindow::FindFocus())) return;
    event.Skip();
  });
}

WindowId PageView::PageWindow() { return bundle_.IdOf(panel_); }

// An unknown id is ignored. After a show or hide the panel is laid out again.
void PageView::ShowControl(int control, bool shown) {
  if (wxWindow* window = panel_->FindWindow(control)) {
    window->Show(shown);
    panel_->Layout();
  }
}

void PageView::Focus(int control) {
  if (wxWindow* window = panel_->FindWindow(control)) window->SetFocus();
}

WindowId PageView::ChoiceWindow(int control) { return bundle_.IdOf(Find<wxChoice>(control)); }

// 0 when the id names no choice control.
int32_t PageView::ChoiceCount(int control) {
  const wxChoice* choice = Find<wxChoice>(control);
  return choice ? static_cast<int32_t>(choice->GetCount()) : 0;
}

// -1 when the control is missing or the position is out of range.
int64_t PageView::ChoiceData(int control, int32_t position) {
  wxChoice* choice = Find<wxChoice>(control);
  if (!choice || position < 0 || position >= static_cast<int32_t>(choice->GetCount())) return -1;
  // The window service keeps each entry's number as its client data.
  return static_cast<int64_t>(
      reinterpret_cast<intptr_t>(choice->GetClientData(static_cast<unsigned>(position))));
}

// -1 when the id names no choice control.
int32_t PageView::ChoiceSelection(int control) {
  const wxChoice* choice = Find<wxChoice>(control);
  return choice ? choice->GetSelection() : -1;
}

// An out-of-range position clears the selection; a missing control does nothing.
void PageView::SelectChoice(int control, int32_t position) {
  wxChoice* choice = Find<wxChoice>(control);
  if (!choice) return;
  const bool valid = position >= 0 && position < static_cast<int32_t>(choice->GetCount());
  choice->SetSelection(valid ? position : wxNOT_FOUND);
}

// Null for a page of any other type, so the caller gets no view for it.
std::unique_ptr<PageView> MakePageView(platform::ui::WxServices& bundle, const Catalogue& catalogue,
                                       wxPanel* panel, CTabPage& page) {
  if (auto* general = dynamic_cast<COptionsGral*>(&page))
    return std::make_unique<GeneralView>(bundle, catalogue, panel, *general);
  if (auto* translation = dynamic_cast<COptionsTrd*>(&page))
    return std::make_unique<TranslationView>(bundle, catalogue, panel, *translation);
  if (auto* office = dynamic_cast<COptionsOffice*>(&page))
    return std::make_unique<OfficeView>(bundle, catalogue, panel, *office);
  return nullptr;
}

}  // namespace lingoport::wx
