#include "translator/pane_commands.h"

#include "platform/ui/message_box.h"
#include "platform/ui/services.h"

namespace translator {

namespace {

// The catalogue text with its first `marker` ("%s" or "%d") replaced: the
// argument never becomes a format.
std::string Fill(std::string text, std::string_view marker, const std::string& argument) {
  const size_t at = text.find(marker);
  if (at != std::string::npos) text.replace(at, marker.size(), argument);
  return text;
}

// The pages' print geometry: a letter page with margins of 1, 1, 0.5 and
// 1 inch (left, top, right, bottom), in twips.
constexpr TwipsRect kPrintMargins{1440, 1440, 720, 1440};

}  // namespace

void SetPagePrintGeometry(CRtfEd& editor) {
  editor.SetPageSize(kDefaultPageWidth, kDefaultPageHeight);
  editor.SetMargins(kPrintMargins);
  editor.SetWrapMode(2);
  editor.UpdatePageSize();
  editor.ApplyWrapMode();
}

void ShowPaneMessage(std::string text, int id, const std::string& argument,
                     const std::string& title) {
  if (id == kMsgNotFound) text = Fill(std::move(text), "%s", argument);
  if (id == kMsgReplacements) text = Fill(std::move(text), "%d", argument);
  if (auto* box = platform::ui::InstalledServices().message_box) {
    box->Show(text, title, platform::ui::kMbOk | platform::ui::kMbIconInformation);
  }
}

std::map<int, bool> CPaneCommands::MenuState() const {
  if (!editor_) return {};
  IRichPane& pane = editor_->Pane();
  long start = 0, end = 0;
  pane.GetSel(start, end);
  const bool selection = start != end;
  return {
      {kCmdUndo, pane.CanUndo()},
      {kCmdCut, selection},
      {kCmdCopy, selection},
      {kCmdPaste, view_ && view_->ClipboardHasText()},
      {kCmdChangeFont, selection},
      {kCmdFind, !dialog_open_},
      {kCmdReplace, !dialog_open_},
      {kCmdFindNext, !find_.find.empty()},
      {kCmdPrint, true},
  };
}

int CPaneCommands::TrackMenu(const std::map<int, bool>& state) const {
  if (!view_) return 0;
  const int chosen = view_->TrackContextMenu(state);
  const auto it = state.find(chosen);
  return it != state.end() && it->second ? chosen : 0;
}

void CPaneCommands::OpenDialog(bool replace, std::string& buffer) {
  // The word at the caret; without one the command's previous word stays.
  editor_->GetWordAtSelection(buffer, kCaretWordBytes);
  find_.find = buffer;
  if (dialog_open_ || !view_) return;
  dialog_open_ = view_->OpenFindDialog(replace, find_);
}

bool CPaneCommands::OnCommand(int id, const std::string& print_name) {
  if (!editor_) return false;
  IRichPane& pane = editor_->Pane();
  switch (id) {
    case kCmdUndo: pane.Undo(); return true;
    case kCmdCut: pane.Cut(); return true;
    case kCmdCopy: pane.Copy(); return true;
    case kCmdPaste: pane.Paste(); return true;
    case kCmdChangeFont: editor_->ChangeFont(); return true;
    case kCmdPrint:
      editor_->Print(print_name, kPrintLeft, kPrintTop, kPrintRight, kPrintBottom);
      return true;
    case kCmdFind: OpenDialog(false, find_buffer_); return true;
    case kCmdReplace: OpenDialog(true, replace_buffer_); return true;
    case kCmdFindNext:
      if (!find_.find.empty() && !FindNext()) message_(kMsgNotFound, find_.find);
      return true;
    default: return false;
  }
}

unsigned CPaneCommands::Flags() const {
  return (find_.whole_word ? kFindWholeWord : 0u) | (find_.match_case ? kFindMatchCase : 0u);
}

bool CPaneCommands::FindNext() { return editor_ && editor_->FindText(find_.find, Flags()) >= 0; }

bool CPaneCommands::ReplaceSelection() {
  IRichPane& pane = editor_->Pane();
  long start = 0, end = 0;
  pane.GetSel(start, end);
  if (start == end) return false;
  pane.ReplaceSel(find_.replace, true);
  long after = 0;
  pane.GetSel(after, after);
  editor_->SetSel(start, after, true);
  return true;
}

long CPaneCommands::ReplaceAll() {
  if (!editor_) return 0;
  // Every occurrence of the text as it stands, replaced from the last to
  // the first: the positions before a replacement stay valid, and text
  // the replacement brings (even the find text itself) is never searched.
  const std::vector<long> matches = editor_->FindAll(find_.find, Flags());
  const long length = static_cast<long>(find_.find.size());
  for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
    editor_->SetSel(*it, *it + length, false);
    ReplaceSelection();
  }
  if (matches.empty()) {
    editor_->SetSel(0, 0, false);
  } else {
    // The last replacement selected, as a pass from the start would leave it.
    long start = 0, end = 0;
    editor_->GetSel(start, end);
    const long shift = (end - start) - length;
    const long last = matches.back() + shift * static_cast<long>(matches.size() - 1);
    editor_->SetSel(last, last + (end - start), true);
  }
  return static_cast<long>(matches.size());
}

void CPaneCommands::CloseFindDialog() {
  if (view_) view_->CloseFindDialog();
  dialog_open_ = false;
}

void CPaneCommands::OnFindDialog(FindEvent event, const FindSettings& settings) {
  find_ = settings;
  if (!editor_) return;
  switch (event) {
    case FindEvent::kClosing: dialog_open_ = false; break;
    case FindEvent::kFindNext:
      if (!find_.find.empty() && !FindNext()) message_(kMsgNotFound, find_.find);
      break;
    case FindEvent::kReplace:
      ReplaceSelection();
      if (!FindNext()) CloseFindDialog();
      break;
    case FindEvent::kReplaceAll:
      message_(kMsgReplacements, std::to_string(ReplaceAll()));
      break;
  }
}

}  // namespace translator
