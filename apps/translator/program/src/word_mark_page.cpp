/*
 * Runs the marking page on the borrowed source editor. The user steps through proposals (words or
 * phrases not wholly lower case) and either wraps each in the application's not-translate markers
 * or ignores it. OnSearch takes a copy of the text, and FindNextProposal scans that copy while the
 * pane grows; scan_.shift turns copy positions into pane positions as marker bytes are added.
 * memory_ lists the marked and ignored phrases, and a marked phrase met again is wrapped by the
 * scanner through ReplaceInPane. Activation or the pane gaining focus ends a search and drops the
 * copy.
 */
#include "translator/word_mark_page.h"

#include "lingoport/interfaces.h"
#include "platform/component/bstr.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "translator/pelvar_dlg.h"
#include "translator/spell_page.h"

namespace translator {

namespace component = platform::component;

CWMark::CWMark(int template_id, StringLoader strings)
    : CTabDlg(template_id), strings_(std::move(strings)) {}

CPelvarDlg* CWMark::Wizard() const { return static_cast<CPelvarDlg*>(context()); }

// Activation takes the pane's notifications, puts the caret at the start, ends any search, and
// reads the marker strings from the application. Without an application the markers stay empty.
void CWMark::OnSetActive(int) {
  if (editor_) {
    editor_->Pane().SetListener(this);
    editor_->SetSel(0, 0, true);
  }
  if (view_) view_->PlacePane();
  controls_.searching = false;
  copy_.reset();
  markers_ = NotTranslateMarkers{};
  CPelvarDlg* wizard = Wizard();
  if (const auto application = wizard ? wizard->app.GetApplication() : nullptr) {
    component::Bstr begin, end;
    application->GetParamStr(kParamBeginMarker, begin.Put());
    application->GetParamStr(kParamEndMarker, end.Put());
    markers_.begin = component::BstrToAnsi(begin.Get());
    markers_.end = component::BstrToAnsi(end.Get());
  }
  ShowControls();
}

bool CWMark::OnKillActive() {
  // The source page takes the pane's notifications back when it shows.
  if (editor_) editor_->Pane().SetListener(nullptr);
  return true;
}

// The copy equals the pane at this point, so shift starts at zero. A selection, if there is one,
// becomes the text offered for marking.
void CWMark::OnSearch() {
  if (!editor_) return;
  copy_ = std::make_unique<std::string>();
  editor_->GetAllText(*copy_);
  long start = 0, end = 0;
  editor_->GetSel(start, end);
  if (start < end) controls_.text_to_mark = editor_->GetTextRange(start, end);
  scan_.shift = 0;
  controls_.searching = true;
  ShowControls();
  // From the caret, so that a first word of one letter is not stepped
  // over; after a selection, from its end.
  ShowNextProposal(start < end);
}

// The scan starts at the selection start, or one byte past its end when continuing, in pane
// positions; FindNextProposal subtracts the shift. When nothing is left, the marking-complete
// message shows and the selection stays. Otherwise the proposal is selected in the pane.
bool CWMark::ShowNextProposal(bool continuing) {
  if (!editor_ || !copy_) return false;
  long start = 0, end = 0;
  editor_->GetSel(start, end);
  scan_.start = continuing ? end + 1 : start;
  scan_.end = scan_.start;
  const std::string proposal = FindNextProposal(*copy_, scan_, markers_, memory_, *this);
  if (proposal.empty()) {
    auto* box = platform::ui::InstalledServices().message_box;
    CPelvarDlg* wizard = Wizard();
    if (box)
      box->Show(strings_ ? strings_(kMsgMarkingComplete) : std::string(),
                wizard ? wizard->app.app_name() : std::string(), platform::ui::kMbOk);
    return false;
  }
  controls_.text_to_mark = proposal;
  editor_->SetSel(scan_.start, scan_.end, true);
  ShowControls();
  return true;
}

// Called back by the scanner with pane positions, which already include the shift.
void CWMark::ReplaceInPane(long start, long end, const std::string& text) {
  editor_->SetSel(start, end, false);
  editor_->Pane().ReplaceSel(text, true);
}

void CWMark::OnIgnore() {
  if (!Searching()) return;
  // Once recorded, the phrase is passed over by the scanner for the rest of the search.
  memory_.ignored.push_back(controls_.text_to_mark);
  ShowNextProposal(true);
}

void CWMark::OnMark() {
  if (!Searching()) return;
  long start = 0, end = 0;
  editor_->GetSel(start, end);
  if (start >= end) return;
  // What the pane shows selected, markers of earlier wraps included: the
  // copy holds none of them, so its text at these positions is another.
  const std::string text = editor_->GetTextRange(start, end);
  const std::string framed = FrameWithMarkers(text, markers_);
  editor_->Pane().ReplaceSel(framed, true);
  // The shift grows by the bytes the markers add. If framing turns 3 bytes into 9, it grows by 6.
  scan_.shift += static_cast<long>(framed.size()) - (end - start);
  // The pane's text is what is recorded, so it matches a later phrase in the copy only if no
  // markers lie inside it.
  memory_.marked.push_back(text);
  ShowNextProposal(true);
}

// Moves one edge of the selection through the pane's text, not the copy. Direction +1 skips a run
// of separators, or a word when the edge is not on separators; -1 does the same backwards. Nothing
// changes if the edge cannot move or the selection would become empty. Example: "New York City"
// with "York" (4..8) selected: moving the end forward gives "York ", and a second press gives
// "York City".
void CWMark::MoveBoundary(bool at_end, int direction) {
  if (!Searching()) return;
  long start = 0, end = 0;
  editor_->GetSel(start, end);
  const std::string text = editor_->Pane().GetText();
  const auto separator = [&](long i) { return IsMarkSeparator(static_cast<unsigned char>(text[static_cast<size_t>(i)])); };
  const long length = static_cast<long>(text.size());
  const long from = std::clamp(at_end ? end : start, 0L, length);
  long to = from;
  if (direction > 0) {
    while (to < length && separator(to)) ++to;
    if (to == from)
      while (to < length && !separator(to)) ++to;
  } else {
    while (to > 0 && separator(to - 1)) --to;
    if (to == from)
      while (to > 0 && !separator(to - 1)) --to;
  }
  if (to == from) return;
  (at_end ? end : start) = to;
  if (start >= end) return;
  controls_.text_to_mark = text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
  editor_->SetSel(start, end, true);
  ShowControls();
}

bool CWMark::OnCommand(int id) {
  switch (id) {
    case kMarkSearchId: OnSearch(); return true;
    case kMarkIgnoreId: OnIgnore(); return true;
    case kMarkMarkId: OnMark(); return true;
    // AddNext moves the end forward, AddPrevious moves the start back, RemoveLast moves the end
    // back, and RemoveFirst moves the start forward.
    case kMarkAddNextId: MoveBoundary(true, +1); return true;
    case kMarkAddPreviousId: MoveBoundary(false, -1); return true;
    case kMarkRemoveLastId: MoveBoundary(true, -1); return true;
    case kMarkRemoveFirstId: MoveBoundary(false, +1); return true;
    default: return false;
  }
}

void CWMark::OnChange() {
  if (CPelvarDlg* wizard = Wizard()) wizard->source_changed = true;
}

// Gaining focus ends the search and drops the copy, since edits made after that would put the
// copy's positions out of step with the pane.
void CWMark::OnFocus(bool gained) {
  if (!gained) return;
  copy_.reset();
  controls_.searching = false;
  ShowControls();
}

void CWMark::ShowControls() {
  if (view_) view_->ShowControls(controls_);
}

}  // namespace translator
