/*
 * Shows a small modal dialog for editing the dictionary filter: a text that words begin with, a
 * text they end with, and a type chosen from a list. FilterPanel fills its controls from the
 * CFilterDic's current values and the catalogue's texts for its template, and lowercases whatever
 * is typed into the two edits. Run places it by the filter button or the editor, shows it modally
 * and writes the values back only when OK closes it.
 */
#include "glossmith/wx/filter_view.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "glossmith/assistant/asist_pages.h"
#include "platform/text/case_table.h"
#include "platform/text/codec.h"
#include "platform/ui/wx/wx_text.h"

namespace glossmith::wx {
namespace {

using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

PixelRect ScreenRect(const wxWindow* window) {
  const wxRect r = window->GetScreenRect();
  return PixelRect{r.x, r.y, r.width, r.height};
}

}  // namespace

FilterPanel::FilterPanel(wxWindow* editor, wxWindow* button,
                         const platform::ui::CatalogueRef& catalogue, int template_id,
                         CFilterDic& panel)
    : wxDialog(editor, template_id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxBORDER_RAISED),
      panel_(panel),
      editor_(editor),
      button_(button) {
  // With no catalogue every label and button text is empty.
  auto text = [&](int control) {
    return catalogue ? std::string(catalogue->DialogText(static_cast<uint32_t>(template_id),
                                                          static_cast<uint32_t>(control)))
                     : std::string();
  };
  begins_ = new wxTextCtrl(this, kFilterBeginsEdit, ToWx(panel.begins()));
  ends_ = new wxTextCtrl(this, kFilterEndsEdit, ToWx(panel.ends()));
  types_ = new wxChoice(this, kFilterTypeList);
  // The type list's items come from one catalogue text split by ListItems. A stored index outside
  // that list leaves nothing selected.
  for (const std::string& item : ListItems(text(kFilterTypeList))) types_->Append(ToWx(item));
  if (panel.type_index() >= 0 && panel.type_index() < static_cast<int>(types_->GetCount()))
    types_->SetSelection(panel.type_index());

  auto* column = new wxBoxSizer(wxVERTICAL);
  // Label ids 120, 121 and 122 pair in order with the begins edit, the ends edit and the type
  // list.
  const int label_ids[] = {120, 121, 122};
  wxWindow* fields[] = {begins_, ends_, types_};
  for (int i = 0; i < 3; ++i) {
    column->Add(new wxStaticText(this, label_ids[i], ToWx(text(label_ids[i]))), 0,
                wxLEFT | wxRIGHT | wxTOP, 6);
    column->Add(fields[i], 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 6);
  }
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = new wxButton(this, wxID_OK, ToWx(text(1)));
  ok->SetDefault();
  buttons->Add(ok, 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, ToWx(text(2))));
  column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 6);
  SetSizerAndFit(column);

  for (wxTextCtrl* edit : {begins_, ends_})
    edit->Bind(wxEVT_TEXT, [this, edit](wxCommandEvent&) { LowerCase(edit); });
}

// Text that is already lowercase returns early. ChangeValue raises no text event, so the rewrite
// does not call this handler again, and the insertion point is put back afterwards.
void FilterPanel::LowerCase(wxTextCtrl* edit) {
  const std::string typed = FromWx(edit->GetValue());
  const std::string lower = platform::text::ToLower(typed);
  if (lower == typed) return;
  const long at = edit->GetInsertionPoint();
  edit->ChangeValue(ToWx(lower));
  edit->SetInsertionPoint(at);
}

bool FilterPanel::Run() {
  const wxSize size = GetSize();
  const PixelRect editor = ScreenRect(editor_);
  // Without its button the panel hangs from the editor's top edge.
  const PixelRect button = button_ ? ScreenRect(button_) : PixelRect{editor.x, editor.y, 0, 0};
  // PlaceFilterPanel picks the spot from the button's and the editor's screen rectangles and the
  // dialog's own size.
  const PixelRect place = PlaceFilterPanel(button, editor, size.x, size.y);
  Move(place.x, place.y);
  // Cancel or the close box leaves the filter untouched and returns false.
  if (ShowModal() != wxID_OK) return false;
  panel_.SetBegins(FromWx(begins_->GetValue()));
  panel_.SetEnds(FromWx(ends_->GetValue()));
  // If no type is selected, -1 is written.
  panel_.SetTypeIndex(types_->GetSelection());
  return true;
}

}  // namespace glossmith::wx
