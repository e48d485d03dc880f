/*
 * Connects a text page's editing commands to the toolkit. The constructor turns the catalogue's
 * key texts into the panel's accelerator table and routes menu events to the page's command
 * handler, shifting ids by 32000 each way. OpenFindDialog makes at most one modeless find or
 * replace dialog over find data held here; OnFind turns its events into FindEvent and FindSettings
 * for the page and destroys the dialog when it closes. TrackContextMenu builds a popup from the
 * menu commands and returns the chosen page command or 0.
 */
#include "pane_commands_window.h"

#include <wx/accel.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include <vector>

#include "platform/text/codec.h"
#include "platform/ui/wx/wx_text.h"

namespace translator {
namespace {

using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

// The toolkit takes menu and key ids below 32767; the pages' commands
// (32775 to 32785) travel shifted down by this much.
constexpr int kToolkitIdShift = 32000;

}  // namespace

WxPaneCommandsWindow::WxPaneCommandsWindow(wxPanel* panel, platform::ui::CatalogueRef catalogue,
                                           int menu_id, std::span<const int> menu,
                                           std::vector<KeyTable> keys, FindHandler on_find,
                                           CommandHandler on_command)
    : panel_(panel), catalogue_(std::move(catalogue)), menu_id_(menu_id), menu_(menu),
      on_find_(std::move(on_find)), data_(std::make_unique<wxFindReplaceData>(wxFR_DOWN)) {
  // The keys of the page's commands, as this language has them.
  std::vector<wxAcceleratorEntry> entries;
  // For example command 32775 with key text parsed by FromString becomes toolkit id 775; an empty
  // or unparseable key text is skipped, and with no catalogue no keys are made.
  for (const KeyTable& table : keys) {
    for (const int command : table.commands) {
      if (!catalogue_) break;
      wxAcceleratorEntry entry;
      const std::string_view key = catalogue_->DialogText(table.id, command);
      if (!key.empty() && entry.FromString(ToWx(key))) {
        entry.Set(entry.GetFlags(), entry.GetKeyCode(), command - kToolkitIdShift);
        entries.push_back(entry);
      }
    }
  }
  // With no keys parsed the panel's accelerator table is left as it was.
  if (!entries.empty()) {
    panel->SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
  }
  // Toolkit id 775 reaches the page as 32775; a command the page rejects is skipped so other
  // handlers still see it.
  panel->Bind(wxEVT_MENU, [on_command = std::move(on_command)](wxCommandEvent& event) {
    if (!on_command(event.GetId() + kToolkitIdShift)) event.Skip();
  });
}

// The weak reference is already null if the toolkit destroyed the dialog, so only a live dialog is
// destroyed here.
WxPaneCommandsWindow::~WxPaneCommandsWindow() {
  if (dialog_) dialog_->Destroy();
}

// An open dialog is kept as is and the new settings are ignored; the direction is always down, and
// wxFR_NOUPDOWN hides the choice.
bool WxPaneCommandsWindow::OpenFindDialog(bool replace, const FindSettings& settings) {
  if (dialog_) return true;
  data_->SetFindString(ToWx(settings.find));
  data_->SetReplaceString(ToWx(settings.replace));
  int flags = wxFR_DOWN;
  if (settings.match_case) flags |= wxFR_MATCHCASE;
  if (settings.whole_word) flags |= wxFR_WHOLEWORD;
  data_->SetFlags(flags);
  // The title is the catalogue's Find or Replace menu text, with wxStripMenuCodes removing
  // mnemonic marks and any key suffix.
  const wxString title = ToWx(catalogue_ ? catalogue_->DialogText(menu_id_, replace ? kCmdReplace : kCmdFind)
                                         : std::string_view());
  dialog_ = new wxFindReplaceDialog(panel_, data_.get(), wxStripMenuCodes(title),
                                    wxFR_NOUPDOWN | (replace ? wxFR_REPLACEDIALOG : 0));
  // A dialog without a native window failed to be created: it is destroyed and the failure
  // reported.
  if (!dialog_->GetHandle()) {
    dialog_->Destroy();
    dialog_ = nullptr;
    return false;
  }
  // The dialog's notifications go to the dialog first (its parent is the
  // top-level window, not the page).
  for (const auto type : {wxEVT_FIND, wxEVT_FIND_NEXT, wxEVT_FIND_REPLACE, wxEVT_FIND_REPLACE_ALL,
                          wxEVT_FIND_CLOSE}) {
    dialog_->Bind(type, &WxPaneCommandsWindow::OnFind, this);
  }
  dialog_->Show();
  return true;
}

void WxPaneCommandsWindow::CloseFindDialog() {
  if (!dialog_) return;
  dialog_->Destroy();
  dialog_ = nullptr;
}

// Find, Find Next and any unlisted type all reach the page as kFindNext. On close the dialog is
// destroyed and the reference cleared before the page hears of it, so FindDialog returns null
// inside the page's handler.
void WxPaneCommandsWindow::OnFind(wxFindDialogEvent& event) {
  FindSettings settings;
  settings.find = FromWx(event.GetFindString());
  settings.replace = FromWx(event.GetReplaceString());
  settings.match_case = (event.GetFlags() & wxFR_MATCHCASE) != 0;
  settings.whole_word = (event.GetFlags() & wxFR_WHOLEWORD) != 0;
  const wxEventType type = event.GetEventType();
  FindEvent kind = FindEvent::kFindNext;
  if (type == wxEVT_FIND_CLOSE) {
    kind = FindEvent::kClosing;
    if (dialog_) dialog_->Destroy();
    dialog_ = nullptr;
  } else if (type == wxEVT_FIND_REPLACE) {
    kind = FindEvent::kReplace;
  } else if (type == wxEVT_FIND_REPLACE_ALL) {
    kind = FindEvent::kReplaceAll;
  }
  on_find_(kind, settings);
}

// Each item uses the shifted id; a command with no menu text is labelled with its number, and one
// absent from `enabled` is disabled.
int WxPaneCommandsWindow::TrackContextMenu(const std::map<int, bool>& enabled) {
  wxMenu menu;
  for (const int command : menu_) {
    const std::string_view text =
        catalogue_ ? catalogue_->DialogText(menu_id_, command) : std::string_view();
    wxMenuItem* item = menu.Append(command - kToolkitIdShift,
                                   text.empty() ? wxString::Format("%d", command) : ToWx(text));
    const auto it = enabled.find(command);
    item->Enable(it != enabled.end() && it->second);
  }
  // A page whose pane another page borrows is hidden: the menu then shows
  // over the window that has the focus (the borrowed pane).
  wxWindow* host = panel_->IsShownOnScreen() ? panel_ : wxWindow::FindFocus();
  const int chosen = (host ? host : panel_)->GetPopupMenuSelectionFromUser(menu);
  // Dismissing the menu yields wxID_NONE, returned as 0; otherwise the shift is undone, so toolkit
  // id 775 returns 32775.
  return chosen == wxID_NONE ? 0 : chosen + kToolkitIdShift;
}

// The clipboard is opened and closed on each call; if it cannot be opened the answer is no text.
bool WxPaneCommandsWindow::ClipboardHasText() const {
  if (!wxTheClipboard->Open()) return false;
  const bool text = wxTheClipboard->IsSupported(wxDF_UNICODETEXT) ||
                    wxTheClipboard->IsSupported(wxDF_TEXT);
  wxTheClipboard->Close();
  return text;
}

}  // namespace translator
