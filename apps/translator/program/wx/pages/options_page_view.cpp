/*
 * Builds the options page's window on top of its template and connects it to COptions in both
 * directions. The constructor adds the direction wxChoice, records the starting rectangles and
 * client size of the arranged controls, and binds the boxes, lists, buttons and marker edits to
 * the page's setters. The page's changed hook calls ShowMembers to copy the page's values back
 * into the controls. Arrange uses that first record with ArrangeOptionsPage on each resize. The
 * view registers itself with the page last and clears both the view and the hook when it goes, and
 * queued marker checks test alive_ so they do nothing after that.
 */
#include "options_page_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "first_pages_view.h"
#include "platform/text/codec.h"
#include "platform/ui/wx/wx_services.h"
#include "platform/ui/wx/wx_text.h"
#include "translator/first_pages.h"

namespace translator::wx {

namespace {

using wizard::wx::ControlKind;
using wizard::wx::DirectChild;

using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

// Where the direction choice goes, in dialog units.
constexpr wizard::wx::UnitRect kChoiceUnits{8, 42, 200, 12};

// The controls the page's layout moves.
constexpr int kArrangedIds[] = {kTitlePictureId, kOptTopLine,       kOptBottomLine,
                                kOptCentreMark,  kOptAvailableList, kOptChosenList,
                                kOptLabelChosen, kOptMiddleMark,    kOptAddButton,
                                kOptRemoveButton, kOptDownloadButton};

// A typed lookup of a direct child: null when the panel is null, the id is missing or the child is
// of another type.
template <typename T>
T* Control(wxWindow* panel, int id) {
  return panel ? dynamic_cast<T*>(DirectChild(panel, id)) : nullptr;
}

// Replaces the rows with the items' names. A selection outside 0 to size-1, for example -1, or 3
// with three items, leaves no row selected.
void FillList(wxListBox* list, const std::vector<SpecialtyItem>& items, int selection) {
  if (!list) return;
  wxArrayString names;
  for (const SpecialtyItem& item : items) names.Add(ToWx(item.name));
  list->Set(names);
  list->SetSelection(selection >= 0 && selection < static_cast<int>(items.size()) ? selection
                                                                                  : wxNOT_FOUND);
}

}  // namespace

// Only the controls the template makes; the direction choice at kChoiceUnits is created by the
// view's constructor.
wizard::wx::DialogTemplate OptionsPageTemplate() {
  return {kPageTemplates[kOptionsPage], 400, 216,
          {{kTitlePictureId, ControlKind::kPageArea, {0, 0, 400, 24}},
           {kOptDirectionLabel, ControlKind::kLabel, {8, 30, 200, 10}},
           {kOptDownloadButton, ControlKind::kButton, {292, 40, 100, 14}},
           {kOptTopLine, ControlKind::kSeparator, {8, 58, 384, 1}},
           {kOptMarkersHeading, ControlKind::kLabel, {8, 62, 190, 10}},
           {kOptBeginLabel, ControlKind::kLabel, {8, 76, 48, 10}},
           {kOptBeginMarker, ControlKind::kEdit, {58, 74, 36, 12}},
           {kOptEndLabel, ControlKind::kLabel, {104, 76, 44, 10}},
           {kOptEndMarker, ControlKind::kEdit, {150, 74, 36, 12}},
           {kOptStepsHeading, ControlKind::kLabel, {206, 62, 186, 10}},
           {kOptSpellBox, ControlKind::kCheckBox, {206, 74, 186, 10}},
           {kOptMarkBox, ControlKind::kCheckBox, {206, 86, 186, 10}},
           {kOptBottomLine, ControlKind::kSeparator, {8, 100, 384, 1}},
           {kOptAvailableLabel, ControlKind::kLabel, {8, 104, 170, 10}},
           {kOptLabelChosen, ControlKind::kLabel, {222, 104, 170, 10}},
           {kOptAvailableList, ControlKind::kListBox, {8, 116, 170, 94}},
           {kOptCentreMark, ControlKind::kLabel, {195, 116, 10, 94}},
           {kOptMiddleMark, ControlKind::kLabel, {182, 162, 36, 1}},
           {kOptAddButton, ControlKind::kButton, {182, 144, 36, 14}},
           {kOptRemoveButton, ControlKind::kButton, {182, 166, 36, 14}},
           {kOptChosenList, ControlKind::kListBox, {222, 116, 170, 94}}}};
}

// Every handler is bound before page.SetView, so anything the page does when it receives the view
// already reaches working controls.
WxOptionsPageView::WxOptionsPageView(COptions& page, wxPanel* panel,
                                     platform::ui::CatalogueRef catalogue,
                                     platform::ui::WxServices* bundle)
    : page_(page), panel_(panel), bundle_(bundle) {
  PaintTitlePicture(panel, catalogue, kPageTemplates[kOptionsPage]);
  // The marks only measure the layout.
  for (const int id : {kOptCentreMark, kOptMiddleMark})
    if (wxWindow* mark = DirectChild(panel, id)) mark->Hide();
  // The panel is the parent, so the panel owns the choice and destroys it; choice_ only refers to
  // it weakly.
  auto* choice = new wxChoice(panel, kOptDirectionCombo,
                              panel->ConvertDialogToPixels(wxPoint(kChoiceUnits.x, kChoiceUnits.y)),
                              panel->ConvertDialogToPixels(wxSize(kChoiceUnits.width, kChoiceUnits.height)));
  // The toolkit draws a drop-down taller than the template's 12 units; kept
  // at that height its text sits low and its descenders touch the frame,
  // so it takes its natural height, centred on the template's box.
  if (const int natural = choice->GetBestSize().y; natural > choice->GetSize().y) {
    const wxRect box = choice->GetRect();
    // For example, with a box 20 pixels tall and a natural height of 26, the top moves up by 3 and
    // the height becomes 26, so the centre stays where it was.
    choice->SetSize(box.x, box.y - (natural - box.height) / 2, box.width, natural);
  }
  choice_ = choice;
  // After the label, before the button, in the tab order.
  if (wxWindow* label = DirectChild(panel, kOptDirectionLabel)) choice->MoveAfterInTabOrder(label);
  // kMarkerLimit caps how many characters the user can type in each marker.
  for (const int id : {kOptBeginMarker, kOptEndMarker})
    if (auto* edit = Control<wxTextCtrl>(panel, id)) edit->SetMaxLength(kMarkerLimit);

  // The client size and rectangles as first laid out are what ArrangeOptionsPage works from on
  // every later resize.
  const wxSize client = panel->GetClientSize();
  recorded_size_ = {client.x, client.y};
  for (const int id : kArrangedIds) {
    if (const wxWindow* control = DirectChild(panel, id)) {
      const wxRect r = control->GetRect();
      // Stored as left, top, right and bottom edges: x 10 with width 50 gives right 60.
      recorded_[id] = {r.x, r.y, r.x + r.width, r.y + r.height};
    }
  }
  panel->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    // Skip keeps the size event going on to the toolkit's other handlers.
    event.Skip();
    Arrange();
  });

  choice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { page_.OnLanguageChange(); });
  // One handler serves both boxes and tells them apart by id; events from any other box are
  // ignored.
  panel->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
    if (event.GetId() == kOptSpellBox) page_.SetSpellCheck(event.IsChecked());
    if (event.GetId() == kOptMarkBox) page_.SetWordMarking(event.IsChecked());
  });
  // The selection index goes to the page unchanged, -1 included.
  panel->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) {
    if (event.GetId() == kOptAvailableList) page_.SelectAvailable(event.GetSelection());
    if (event.GetId() == kOptChosenList) page_.SelectChosen(event.GetSelection());
  });
  panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    switch (event.GetId()) {
      case kOptAddButton: page_.OnAdd(); break;
      case kOptRemoveButton: page_.OnRemove(); break;
      case kOptDownloadButton: page_.OnDownload(); break;
      // Ids other than the three buttons are skipped so other handlers still see them.
      default: event.Skip();
    }
  });
  for (const int id : {kOptBeginMarker, kOptEndMarker}) {
    auto* edit = Control<wxTextCtrl>(panel, id);
    if (!edit) continue;
    // Each change sends the edit's whole text to the page under that edit's id.
    edit->Bind(wxEVT_TEXT, [this, id, edit](wxCommandEvent&) { page_.SetMarker(id, FromWx(edit->GetValue())); });
    // The check runs once the focus has moved on: a message box shown
    // inside the focus change would fight the toolkit for the focus.
    edit->Bind(wxEVT_KILL_FOCUS, [this, id, edit](wxFocusEvent& event) {
      event.Skip();
      // alive_ is captured only weakly, so once the view is destroyed the queued call finds it
      // expired and does not reach page_ through a dead this.
      edit->CallAfter([this, id, alive = std::weak_ptr<int>(alive_)] {
        if (!alive.expired()) page_.CheckMarker(id);
      });
    });
  }
  // The hook captures this, which is why the destructor clears it.
  page.changed = [this] { ShowMembers(); };
  page.SetView(this);
}

// Unhooks both links the constructor made, so the page, which lives longer, calls into no
// destroyed view.
WxOptionsPageView::~WxOptionsPageView() {
  page_.SetView(nullptr);
  page_.changed = nullptr;
}

// The choice's id from the UI bundle, or 0 when there is no bundle or the choice is gone.
intptr_t WxOptionsPageView::DirectionComboWindow() {
  return bundle_ && choice_ ? static_cast<intptr_t>(bundle_->IdOf(choice_.get())) : 0;
}

// -1 clears the selection. Otherwise each entry's client data holds its direction as a
// pointer-sized integer; the first entry that matches is selected, and a direction no entry holds
// leaves the selection unchanged.
void WxOptionsPageView::SelectDirection(int32_t direction) {
  if (!choice_) return;
  if (direction == -1) {
    choice_->SetSelection(wxNOT_FOUND);
    return;
  }
  for (unsigned i = 0; i < choice_->GetCount(); ++i) {
    if (static_cast<int32_t>(reinterpret_cast<intptr_t>(choice_->GetClientData(i))) == direction) {
      choice_->SetSelection(static_cast<int>(i));
      return;
    }
  }
}

// nullopt when the choice is gone or nothing is selected; otherwise the direction stored in the
// selected entry.
std::optional<int32_t> WxOptionsPageView::SelectedDirection() {
  if (!choice_ || choice_->GetSelection() == wxNOT_FOUND) return std::nullopt;
  const auto at = static_cast<unsigned>(choice_->GetSelection());
  return static_cast<int32_t>(reinterpret_cast<intptr_t>(choice_->GetClientData(at)));
}

void WxOptionsPageView::ShowDownloadButton(bool shown) {
  if (wxWindow* button = panel_ ? DirectChild(panel_.get(), kOptDownloadButton) : nullptr)
    button->Show(shown);
}

void WxOptionsPageView::FocusMarker(int id) {
  if (wxWindow* edit = panel_ ? DirectChild(panel_.get(), id) : nullptr) edit->SetFocus();
}

// Refills every control from the page. ChangeValue and the checkbox's SetValue send no change
// events, so refilling does not call the page's setters back.
void WxOptionsPageView::ShowMembers() {
  wxPanel* panel = panel_.get();
  if (!panel) return;
  // ChangeValue: showing the page's values is no edit of the user's.
  if (auto* edit = Control<wxTextCtrl>(panel, kOptBeginMarker)) edit->ChangeValue(ToWx(page_.begin_marker()));
  if (auto* edit = Control<wxTextCtrl>(panel, kOptEndMarker)) edit->ChangeValue(ToWx(page_.end_marker()));
  if (auto* box = Control<wxCheckBox>(panel, kOptSpellBox)) box->SetValue(page_.spell_check());
  if (auto* box = Control<wxCheckBox>(panel, kOptMarkBox)) box->SetValue(page_.word_marking());
  FillList(Control<wxListBox>(panel, kOptAvailableList), page_.available(), page_.available_selection());
  FillList(Control<wxListBox>(panel, kOptChosenList), page_.chosen(), page_.chosen_selection());
}

// Does nothing until the rectangles have been recorded. Each arranged control gets the rectangle
// computed from the first layout and the current client size.
void WxOptionsPageView::Arrange() {
  wxPanel* panel = panel_.get();
  if (!panel || recorded_.empty()) return;
  const wxSize client = panel->GetClientSize();
  for (const auto& [id, rect] : ArrangeOptionsPage(recorded_, recorded_size_, {client.x, client.y})) {
    if (wxWindow* control = DirectChild(panel, id))
      control->SetSize(rect.left, rect.top, rect.width(), rect.height(), wxSIZE_ALLOW_MINUS_ONE);
  }
  panel->Refresh();
}

}  // namespace translator::wx
