/*
 * Stands in for a wizard's windows in tests: each call updates a map of control states keyed by id
 * or of page windows keyed by page address, and appends one text line to the log, so a test can
 * check both the resulting state and the exact order of calls.
 */
#include "wizard/recording_view.h"

#include <algorithm>

#include "wizard/tab_dlg.h"

namespace wizard {

// Unknown ids get a shared empty, disabled, hidden control instead of a new map entry, so const
// queries never add controls.
const RecordingView::Control& RecordingView::control(int id) const {
  static const Control none{{}, false, false};
  const auto found = controls_.find(id);
  return found == controls_.end() ? none : found->second;
}

const RecordingView::PageWindow* RecordingView::page_window(const CTabDlg& page) const {
  const auto found = pages_.find(&page);
  return found == pages_.end() ? nullptr : &found->second;
}

// A page listed by NamePages is named by its position there, the third as "2"; any other page by
// its template id.
std::string RecordingView::Name(const CTabDlg& page) const {
  const auto found = std::find(names_.begin(), names_.end(), &page);
  return std::to_string(found == names_.end() ? page.template_id()
                                              : static_cast<int>(found - names_.begin()));
}

Rect RecordingView::ControlRect(int id) const { return control(id).rect; }

void RecordingView::EnableControl(int id, bool enabled) {
  controls_[id].enabled = enabled;
  log_.push_back((enabled ? "enable " : "disable ") + std::to_string(id));
}

void RecordingView::ShowControl(int id, bool shown) {
  controls_[id].shown = shown;
  log_.push_back((shown ? "show-control " : "hide-control ") + std::to_string(id));
}

void RecordingView::Center() { log_.push_back("center"); }

void RecordingView::EndDialog(int result) { log_.push_back("end " + std::to_string(result)); }

void RecordingView::CreatePage(CTabDlg& page) {
  // Indexing alone adds a default window for the page, so page_window finds it from now on.
  pages_[&page];
  log_.push_back("create " + Name(page));
}

void RecordingView::SaveData(CTabDlg& page) {
  ++pages_[&page].saves;
  log_.push_back("save " + Name(page));
}

void RecordingView::MovePage(CTabDlg& page, int x, int y) {
  pages_[&page].x = x;
  pages_[&page].y = y;
  log_.push_back("move " + Name(page) + " " + std::to_string(x) + "," + std::to_string(y));
}

void RecordingView::SizePage(CTabDlg& page, Size size) {
  pages_[&page].size = size;
  log_.push_back("size " + Name(page) + " " + std::to_string(size.width) + "x" +
                 std::to_string(size.height));
}

void RecordingView::ShowPage(CTabDlg& page, bool shown) {
  pages_[&page].shown = shown;
  log_.push_back((shown ? "show " : "hide ") + Name(page));
}

void RecordingView::FocusPage(CTabDlg& page) {
  focused_ = &page;
  log_.push_back("focus " + Name(page));
}

}  // namespace wizard
