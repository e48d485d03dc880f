/*
 * Builds the translate page's window for CTranslate. The template supplies the status label and
 * the text buttons; the constructor adds two read-only text boxes, a hidden percent bar and four
 * picture buttons, then records the first layout for ArrangeRunPage. Button clicks go to the
 * page's OnCommand, and the page drives the view through the show, selection, busy-cursor and
 * enable calls. The view tracks the busy cursor in waiting_ and the windows it disabled in
 * disabled_ so it can undo both. An escape filter built from page.Escape() lives as long as the
 * view.
 */
#include "translate_page_view.h"

#include <wx/bmpbuttn.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include "platform/text/codec.h"
#include "platform/ui/wx/wx_controls.h"
#include "platform/ui/wx/wx_services.h"
#include "platform/ui/wx/wx_text.h"
#include "translator/pelvar_dlg.h"
#include "translator/run_page_layouts.h"
#include "wizard/wx/escape_key_filter.h"

namespace translator {

namespace {

using wizard::wx::ControlKind;
using wizard::wx::DirectChild;
using wizard::wx::UnitRect;

using platform::ui::wx::ToWx;

// The view's own controls, in dialog units.
constexpr UnitRect kSentenceUnits{8, 8, 384, 74};
constexpr UnitRect kTranslationUnits{8, 104, 384, 74};
constexpr UnitRect kBarUnits{170, 88, 222, 10};
// A button drawn from a catalogue picture: its control id, its bitmap number and its place in
// dialog units.
struct PictureButton {
  int id;
  int picture;
  UnitRect units;
};
constexpr PictureButton kPictureButtons[] = {
    {kRunFirstId, kRunFirstPicture, {150, 190, 22, 14}},
    {kRunPreviousId, kRunPreviousPicture, {174, 190, 22, 14}},
    {kRunNextId, kRunNextPicture, {204, 190, 22, 14}},
    {kRunLastId, kRunLastPicture, {228, 190, 22, 14}},
};

// Dialog units follow the panel's font, so the controls made from them scale with it.
wxRect Pixels(wxWindow* panel, const UnitRect& u) {
  return {panel->ConvertDialogToPixels(wxPoint(u.x, u.y)),
          panel->ConvertDialogToPixels(wxSize(u.width, u.height))};
}

wxTextCtrl* Box(wxWindow* panel, int id) { return dynamic_cast<wxTextCtrl*>(DirectChild(panel, id)); }

// The controls ArrangeRunPage moves. kRunCustomizeId and kRunLoadSentId are not among them.
constexpr int kArranged[] = {kRunSentenceId, kRunTranslationId, kRunStatusId,   kRunProgressId,
                             kRunBeginId,    kRunEscapeLabelId, kRunFirstId,    kRunPreviousId,
                             kRunNextId,     kRunLastId,        kRunDictionaryId};

}  // namespace

// The customize and load-sent buttons share the same spot at 256,190; the constructor hides both.
wizard::wx::DialogTemplate TranslatePageTemplate() {
  return {kPageTemplates[kTranslatePage], 400, 216,
          {{kRunStatusId, ControlKind::kLabel, {8, 88, 158, 10}},
           {kRunBeginId, ControlKind::kButton, {8, 190, 90, 14}},
           {kRunEscapeLabelId, ControlKind::kLabel, {8, 192, 140, 10}},
           {kRunCustomizeId, ControlKind::kButton, {256, 190, 70, 14}},
           {kRunLoadSentId, ControlKind::kButton, {256, 190, 40, 14}},
           {kRunDictionaryId, ControlKind::kButton, {332, 190, 60, 14}}}};
}

WxTranslatePageView::WxTranslatePageView(CTranslate& page, wxPanel* panel,
                                         platform::ui::CatalogueRef catalogue,
                                         platform::ui::WxServices* bundle)
    : page_(page), panel_(panel), bundle_(bundle),
      escape_(std::make_unique<wizard::wx::EscapeKeyFilter>(page.Escape())) {
  const long box_style = wxTE_MULTILINE | wxTE_READONLY;
  const wxRect sentence = Pixels(panel, kSentenceUnits);
  new wxTextCtrl(panel, kRunSentenceId, "", sentence.GetPosition(), sentence.GetSize(), box_style);
  const wxRect translation = Pixels(panel, kTranslationUnits);
  new wxTextCtrl(panel, kRunTranslationId, "", translation.GetPosition(), translation.GetSize(),
                 box_style);
  const wxRect bar = Pixels(panel, kBarUnits);
  (new platform::ui::PercentBar(panel, kRunProgressId, bar.GetPosition(), bar.GetSize()))->Hide();
  for (const PictureButton& b : kPictureButtons) {
    wxBitmap picture;
    // Without a catalogue or a picture file the button gets an empty bitmap and is still created.
    if (catalogue) {
      const auto file = catalogue->Picture(platform::ui::CatalogueKind::kBitmap, b.picture);
      if (!file.empty()) picture = wxBitmap(file.string(), wxBITMAP_TYPE_PNG);
    }
    const wxRect r = Pixels(panel, b.units);
    new wxBitmapButton(panel, b.id, picture, r.GetPosition(), r.GetSize());
  }
  for (const int id : {kRunEscapeLabelId, kRunCustomizeId, kRunLoadSentId})
    if (wxWindow* control = DirectChild(panel, id)) control->Hide();

  // This first client size and these rectangles are what every later Arrange computes from.
  const wxSize client = panel->GetClientSize();
  first_ = {client.x, client.y};
  for (const int id : kArranged) {
    if (wxWindow* control = DirectChild(panel, id)) {
      const wxRect r = control->GetRect();
      recorded_[id] = {r.x, r.y, r.x + r.width, r.y + r.height};
    }
  }
  panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
    // Ids the page does not handle go on to other handlers.
    if (!page_.OnCommand(event.GetId())) event.Skip();
  });
  panel->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    Arrange();
    event.Skip();
  });
  page.SetView(this);
}

WxTranslatePageView::~WxTranslatePageView() {
  page_.SetView(nullptr);
  // Ends a busy cursor that SetWaitCursor started, so it does not outlive the view.
  if (waiting_) wxEndBusyCursor();
}

void WxTranslatePageView::Arrange() {
  // Does nothing on a panel without children.
  if (panel_->GetChildren().empty()) return;
  const wxSize client = panel_->GetClientSize();
  for (const auto& [id, r] : ArrangeRunPage(recorded_, first_, {client.x, client.y})) {
    if (wxWindow* control = DirectChild(panel_, id))
      control->SetSize(r.left, r.top, r.width(), r.height());
  }
  panel_->Refresh();
}

void WxTranslatePageView::PostLoadSent() {
  // The page outlives the panel's pending calls (the wizard goes after its
  // windows).
  CTranslate* page = &page_;
  // Queued, so the load-sent command runs after the current event has been handled.
  panel_->CallAfter([page] { page->OnCommand(kRunLoadSentId); });
}

void WxTranslatePageView::ShowTexts(const std::string& sentence, const std::string& translation) {
  if (wxTextCtrl* box = Box(panel_, kRunSentenceId)) box->ChangeValue(ToWx(sentence));
  if (wxTextCtrl* box = Box(panel_, kRunTranslationId)) box->ChangeValue(ToWx(translation));
}

void WxTranslatePageView::ShowGauge(const GaugeState& state) {
  if (wxWindow* label = DirectChild(panel_, kRunStatusId)) label->SetLabel(ToWx(state.text));
  if (auto* bar = dynamic_cast<platform::ui::PercentBar*>(DirectChild(panel_, kRunProgressId))) {
    bar->SetValue(state.percent);
    bar->Show(state.bar_shown);
  }
}

void WxTranslatePageView::ShowControl(int id, bool shown) {
  if (wxWindow* control = DirectChild(panel_, id)) control->Show(shown);
}

// Disabling records only the children it turned off, skipping top-level windows and any already
// disabled, so enabling again restores just those and leaves off the ones that were off before.
// Children destroyed in the meantime are skipped.
void WxTranslatePageView::EnableMainWindow(bool enabled) {
  wxWindow* top = wxGetTopLevelParent(panel_);
  if (!top) return;
  if (!enabled) {
    for (wxWindow* child : top->GetChildren()) {
      if (child->IsTopLevel() || !child->IsThisEnabled()) continue;
      child->Disable();
      disabled_.emplace_back(child);
    }
    return;
  }
  for (const auto& child : disabled_)
    if (child) child->Enable();
  disabled_.clear();
}

// The toolkit is called only on a change of state, so begin and end stay paired: true, true, false
// starts one busy cursor and ends it once.
void WxTranslatePageView::SetWaitCursor(bool waiting) {
  if (waiting == waiting_) return;
  waiting_ = waiting;
  if (waiting)
    wxBeginBusyCursor();
  else
    wxEndBusyCursor();
}

// Both are 0 when the sentence box is missing.
void WxTranslatePageView::GetSentenceSelection(long& start, long& end) const {
  start = end = 0;
  if (wxTextCtrl* box = Box(panel_, kRunSentenceId)) box->GetSelection(&start, &end);
}

void WxTranslatePageView::SetSentenceSelection(long start, long end) {
  if (wxTextCtrl* box = Box(panel_, kRunSentenceId)) {
    box->SetSelection(start, end);
    // Scrolls the box so the start of the selection is visible.
    box->ShowPosition(start);
  }
}

// 0 when there is no bundle.
intptr_t WxTranslatePageView::WindowId() const { return bundle_ ? bundle_->IdOf(panel_) : 0; }

}  // namespace translator
