/*
 * Builds the spell check page's window. The template gives the controls; the constructor hides the
 * bottom line, makes Change the default button, arranges the controls, and sends button and list
 * events to CSpell. Each resize arranges the controls again and places the borrowed source pane
 * under the heading. ShowControls pushes the page's SpellControls into the controls and sets which
 * buttons work; ReadControls reads back the edited replacement and the selected suggestion.
 */
#include "spell_page_view.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "borrowed_pane.h"
#include "platform/text/codec.h"
#include "platform/ui/wx/wx_text.h"
#include "translator/pelvar_dlg.h"
#include "wizard/wx/wx_layout_window.h"

namespace translator {
namespace {

using wizard::wx::ControlKind;
using wizard::wx::DirectChild;

using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

}  // namespace

wizard::wx::DialogTemplate SpellPageTemplate() {
  return {kPageTemplates[kSpellPage], 400, 216,
          {{kSpellHeadingId, ControlKind::kLabel, {8, 4, 384, 10}},
           {kPaneBottomLineId, ControlKind::kSeparator, {8, 128, 384, 1}},
           {kSpellNotFoundLabelId, ControlKind::kLabel, {8, 136, 60, 10}},
           {kSpellNotFoundId, ControlKind::kReadOnlyEdit, {70, 134, 252, 13}},
           {kSpellChangeToLabelId, ControlKind::kLabel, {8, 152, 60, 10}},
           {kSpellChangeToId, ControlKind::kEdit, {70, 150, 252, 13}},
           {kSpellSuggestionsLabelId, ControlKind::kLabel, {8, 168, 60, 10}},
           {kSpellSuggestionsId, ControlKind::kListBox, {70, 166, 252, 46}},
           {kSpellStartId, ControlKind::kButton, {330, 134, 62, 14}},
           {kSpellChangeId, ControlKind::kButton, {330, 150, 62, 14}},
           {kSpellIgnoreId, ControlKind::kButton, {330, 166, 62, 14}},
           {kSpellAddId, ControlKind::kButton, {330, 182, 62, 14}},
           {kSpellMarkId, ControlKind::kButton, {330, 198, 62, 14}}}};
}

WxSpellPageView::WxSpellPageView(CSpell& page, wxPanel* panel, WxRichPane* pane)
    : page_(page), panel_(panel), pane_(pane) {
  if (wxWindow* line = DirectChild(panel, kPaneBottomLineId)) line->Hide();
  if (auto* change = dynamic_cast<wxButton*>(DirectChild(panel, kSpellChangeId))) change->SetDefault();
  // The first arrangement passes true and fills layout_; each resize passes false with the same
  // layout_.
  wizard::wx::WxLayoutWindow window(panel_);
  wizard::ArrangeControls(true, kSpellLayout, layout_, window);
  // A button id the page does not handle is skipped so other handlers still see it.
  panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    if (!page_.OnCommand(event.GetId())) event.Skip();
  });
  // A single click picks a suggestion; a double click also applies the change through
  // OnChangeWord.
  panel->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { page_.OnSuggestionChosen(); });
  panel->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { page_.OnChangeWord(); });
  panel->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    wizard::wx::WxLayoutWindow layout(panel_);
    wizard::ArrangeControls(false, kSpellLayout, layout_, layout);
    PlacePane();
    event.Skip();
  });
  page.SetView(this);
  // Shows the page's current state at once, before any change from the page arrives.
  ShowControls(page.Controls());
}

WxSpellPageView::~WxSpellPageView() { page_.SetView(nullptr); }

void WxSpellPageView::PlacePane() { PlaceBorrowedPane(pane_, panel_); }

void WxSpellPageView::ShowControls(const SpellControls& controls) {
  if (auto* word = dynamic_cast<wxTextCtrl*>(DirectChild(panel_, kSpellNotFoundId)))
    word->ChangeValue(ToWx(controls.not_found));
  if (auto* change = dynamic_cast<wxTextCtrl*>(DirectChild(panel_, kSpellChangeToId)))
    change->ChangeValue(ToWx(controls.change_to));
  if (auto* list = dynamic_cast<wxListBox*>(DirectChild(panel_, kSpellSuggestionsId))) {
    wxArrayString items;
    for (const std::string& suggestion : controls.suggestions) items.Add(ToWx(suggestion));
    // Refills the list only when its strings differ, so an unchanged list is not cleared and
    // rebuilt on every call.
    if (list->GetStrings() != items) list->Set(items);
    // An index outside the list leaves nothing selected; for example suggestion 3 with three
    // items, or -1.
    if (controls.suggestion >= 0 && static_cast<unsigned>(controls.suggestion) < list->GetCount())
      list->SetSelection(controls.suggestion);
    else
      list->SetSelection(wxNOT_FOUND);
  }
  // Start works only while not checking; Change, Ignore and Add only while checking; Mark always.
  const bool checking = controls.checking;
  for (const auto& [id, enabled] : {std::pair{kSpellStartId, !checking}, std::pair{kSpellChangeId, checking},
                                    std::pair{kSpellIgnoreId, checking}, std::pair{kSpellAddId, checking},
                                    std::pair{kSpellMarkId, true}}) {
    if (wxWindow* button = DirectChild(panel_, id)) button->Enable(enabled);
  }
}

void WxSpellPageView::ReadControls(SpellControls& controls) {
  if (auto* change = dynamic_cast<wxTextCtrl*>(DirectChild(panel_, kSpellChangeToId)))
    controls.change_to = FromWx(change->GetValue());
  if (auto* list = dynamic_cast<wxListBox*>(DirectChild(panel_, kSpellSuggestionsId)))
    controls.suggestion = list->GetSelection();
}

void WxSpellPageView::FocusIgnore() {
  if (wxWindow* ignore = DirectChild(panel_, kSpellIgnoreId)) ignore->SetFocus();
}

}  // namespace translator
