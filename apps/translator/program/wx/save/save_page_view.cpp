/*
 * Builds and runs the save page's window. SavePageTemplate gives the controls in dialog units. The
 * constructor adds the progress bar itself, anchors controls to the panel's edges, and sends box
 * ticks and Change clicks to the CSelSave page. The page pushes its state in through ShowFields
 * and ShowGauge and pulls the edited fields back with ReadFields. ChooseSaveFile runs the modal
 * save dialog behind a Change button. The view registers with the page at the end of construction
 * and unregisters in the destructor, which also ends a busy cursor still running.
 */
#include "save_page_view.h"

#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "../pages/first_pages_view.h"
#include "platform/text/codec.h"
#include "platform/ui/wx/wx_controls.h"
#include "platform/ui/wx/wx_text.h"
#include "translator/first_pages.h"
#include "wizard/wx/wx_layout_window.h"

namespace translator {

namespace {

using wizard::wx::ControlKind;
using wizard::wx::DirectChild;

using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

// Size fixed, following the right edge, top kept.
constexpr wizard::EdgeAnchors kFollowRight{wizard::kMargin, wizard::kFixed, wizard::kFixed,
                                           wizard::kFixed};
// Dialog-unit place of the progress bar, which the template does not make: just below the status
// label (at y 150, 10 high) and as wide as it (386).
constexpr wizard::wx::UnitRect kBarUnits{7, 164, 386, 10};

// Yields null if DirectChild finds nothing or the child is not a Control, so every caller tests
// the pointer and skips an absent control.
template <class Control>
Control* Child(wxWindow* panel, int id) {
  return dynamic_cast<Control*>(DirectChild(panel, id));
}

}  // namespace

// The page's template entry and a 400 by 216 unit page; the two halves mirror each other 54 units
// apart (boxes at y 32 and 86), with the Change buttons 2 units higher than their name edits.
wizard::wx::DialogTemplate SavePageTemplate() {
  return {kPageTemplates[kSavePage], 400, 216,
          {{kSaveTitlePictureId, ControlKind::kPageArea, {0, 0, 400, 24}},
           {kSaveSourceBoxId, ControlKind::kCheckBox, {7, 32, 386, 10}},
           {kSaveSourceNameId, ControlKind::kEdit, {17, 46, 310, 12}},
           {kSaveSourceChangeId, ControlKind::kButton, {333, 45, 60, 14}},
           {kSaveSourceTypeId, ControlKind::kReadOnlyEdit, {17, 62, 310, 12}},
           {kSaveTranslationBoxId, ControlKind::kCheckBox, {7, 86, 386, 10}},
           {kSaveTranslationNameId, ControlKind::kEdit, {17, 100, 310, 12}},
           {kSaveTranslationChangeId, ControlKind::kButton, {333, 99, 60, 14}},
           {kSaveTranslationTypeId, ControlKind::kReadOnlyEdit, {17, 116, 310, 12}},
           {kSaveSeparatorId, ControlKind::kSeparator, {7, 140, 386, 1}},
           {kSaveStatusId, ControlKind::kLabel, {7, 150, 386, 10}}}};
}

WxSavePageView::WxSavePageView(CSelSave& page, wxPanel* panel,
                               const platform::ui::CatalogueRef& catalogue)
    : page_(page), panel_(panel) {
  // Converts with the panel's own font metrics, so the bar scales with the page the way the
  // template's dialog units do.
  const wxRect bar{panel->ConvertDialogToPixels(wxPoint(kBarUnits.x, kBarUnits.y)),
                   panel->ConvertDialogToPixels(wxSize(kBarUnits.width, kBarUnits.height))};
  (new platform::ui::PercentBar(panel, kSaveProgressId, bar.GetPosition(), bar.GetSize()))->Hide();
  // Stretched controls widen with the page while the Change buttons keep their size and ride the
  // right edge; the bar is made above so its id is already a child here.
  wizard::wx::AnchorControls(panel, {{kSaveTitlePictureId, wizard::kStretchAcross},
                                     {kSaveSourceNameId, wizard::kStretchAcross},
                                     {kSaveSourceTypeId, wizard::kStretchAcross},
                                     {kSaveTranslationNameId, wizard::kStretchAcross},
                                     {kSaveTranslationTypeId, wizard::kStretchAcross},
                                     {kSaveSeparatorId, wizard::kStretchAcross},
                                     {kSaveProgressId, wizard::kStretchAcross},
                                     {kSaveSourceChangeId, kFollowRight},
                                     {kSaveTranslationChangeId, kFollowRight}});
  wx::PaintTitlePicture(panel, catalogue, kPageTemplates[kSavePage]);
  // Either box reaches the same handler and the event's id is not passed on, so the page must read
  // both boxes back itself.
  panel->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { page_.OnBoxClicked(); });
  // Clicks on any other button are skipped so they keep propagating to other handlers.
  panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    if (event.GetId() == kSaveSourceChangeId)
      page_.OnChangeSource();
    else if (event.GetId() == kSaveTranslationChangeId)
      page_.OnChangeTranslation();
    else
      event.Skip();
  });
  // Registered only after the controls and bindings exist, so the page's first calls into the view
  // find them.
  page.SetView(this);
}

WxSavePageView::~WxSavePageView() {
  page_.SetView(nullptr);
  // Balances a wxBeginBusyCursor that SetWaitCursor(true) left running.
  if (waiting_) wxEndBusyCursor();
}

void WxSavePageView::ShowFields(const SaveFields& f) {
  // Fills one half; ChangeValue sets text without sending a text-changed event, and the name, type
  // and Change controls are enabled only while the box is ticked.
  const auto half = [this](int box, int name, int type, int change, bool ticked,
                           const std::string& file, const std::string& type_name) {
    if (auto* b = Child<wxCheckBox>(panel_, box)) b->SetValue(ticked);
    if (auto* e = Child<wxTextCtrl>(panel_, name)) e->ChangeValue(ToWx(file));
    if (auto* e = Child<wxTextCtrl>(panel_, type)) e->ChangeValue(ToWx(type_name));
    for (const int id : {name, type, change})
      if (wxWindow* control = DirectChild(panel_, id)) control->Enable(ticked);
  };
  half(kSaveSourceBoxId, kSaveSourceNameId, kSaveSourceTypeId, kSaveSourceChangeId, f.save_source,
       f.source_file, f.source_type_name);
  half(kSaveTranslationBoxId, kSaveTranslationNameId, kSaveTranslationTypeId,
       kSaveTranslationChangeId, f.save_translation, f.translated_file, f.translated_type_name);
}

// A missing control reads back as an empty string or an unticked box.
SaveFields WxSavePageView::ReadFields() const {
  SaveFields f;
  const auto text = [this](int id) {
    auto* e = Child<wxTextCtrl>(panel_, id);
    return e ? FromWx(e->GetValue()) : std::string();
  };
  const auto ticked = [this](int id) {
    auto* b = Child<wxCheckBox>(panel_, id);
    return b && b->GetValue();
  };
  f.source_file = text(kSaveSourceNameId);
  f.save_source = ticked(kSaveSourceBoxId);
  f.source_type_name = text(kSaveSourceTypeId);
  f.translated_file = text(kSaveTranslationNameId);
  f.save_translation = ticked(kSaveTranslationBoxId);
  f.translated_type_name = text(kSaveTranslationTypeId);
  return f;
}

void WxSavePageView::ShowGauge(const GaugeState& state) {
  if (wxWindow* label = DirectChild(panel_, kSaveStatusId)) label->SetLabel(ToWx(state.text));
  // Both the percent and the visibility come from the state each call, so a hidden bar still gets
  // its value.
  if (auto* bar = Child<platform::ui::PercentBar>(panel_, kSaveProgressId)) {
    bar->SetValue(state.percent);
    bar->Show(state.bar_shown);
  }
  // Saving holds this thread: paint now.
  panel_->Update();
}

// The guard keeps wxBeginBusyCursor and wxEndBusyCursor paired, since the toolkit counts nested
// begins.
void WxSavePageView::SetWaitCursor(bool waiting) {
  if (waiting == waiting_) return;
  waiting_ = waiting;
  if (waiting)
    wxBeginBusyCursor();
  else
    wxEndBusyCursor();
}

// `index` is 1-based on the page's side; for example index 2 selects the dialog's filter 1 and
// index 0 or less selects the first. Cancel leaves index and path untouched and returns false.
bool WxSavePageView::ChooseSaveFile(const std::string& filter, int& index, std::string& path) {
  wxFileDialog dialog(panel_, wxFileSelectorPromptStr, wxEmptyString, ToWx(path),
                      ToWx(FilterToWildcard(filter)), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  // The constructor gets the path only as a default file name with an empty directory; SetPath
  // sets the full path, directory included.
  dialog.SetPath(ToWx(path));
  dialog.SetFilterIndex(index > 0 ? index - 1 : 0);
  if (dialog.ShowModal() != wxID_OK) return false;
  index = dialog.GetFilterIndex() + 1;
  path = FromWx(dialog.GetPath());
  return true;
}

}  // namespace translator
