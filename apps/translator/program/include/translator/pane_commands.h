// The editing commands the source and target text pages offer on their
// panes: undo, the clipboard, the font, printing, and find, replace and
// find next with the modeless find dialog and its notifications. Each page
// keeps one object over its own pane's editor and its own window, so that
// both pages search and replace alike.
//
// The editor and the view are the page's and must outlive their use here
// (Bind and SetView replace them; null detaches). UI thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "translator/memory_pane.h"
#include "translator/rtf_ed.h"

namespace translator {

// The commands of the pages' context menus and keys.
inline constexpr int kCmdChangeFont = 32775;
inline constexpr int kCmdDictionary = 32776;
inline constexpr int kCmdPrint = 32777;
inline constexpr int kCmdUndo = 32779;
inline constexpr int kCmdCut = 32780;
inline constexpr int kCmdCopy = 32781;
inline constexpr int kCmdPaste = 32782;
inline constexpr int kCmdFind = 32783;
inline constexpr int kCmdReplace = 32784;
inline constexpr int kCmdFindNext = 32785;
// Their messages.
inline constexpr int kMsgNotFound = 524;      // "%s": the find text
inline constexpr int kMsgReplacements = 525;  // "%d": the count
// The longest word Find, Replace and Dictionary take from the caret, with
// its terminating byte.
inline constexpr long kCaretWordBytes = 80;
// Margins of the Print command, in inches.
inline constexpr double kPrintLeft = 1.0, kPrintTop = 0.8, kPrintRight = 0.6, kPrintBottom = 0.8;

// The find and replace dialog's settings, as its notifications carry them.
struct FindSettings {
  std::string find;
  std::string replace;
  bool match_case = false;
  bool whole_word = false;
};

enum class FindEvent { kClosing, kFindNext, kReplace, kReplaceAll };

// A text page's own pane and the editor over it: the view's on-screen pane
// once attached, an in-memory pane before and after. Switching drops the
// old pane's listener; the editor is made afresh for the new pane.
class PagePane {
 public:
  PagePane() : editor_(std::make_unique<CRtfEd>(own_)) {}
  ~PagePane() { pane_->SetListener(nullptr); }
  PagePane(const PagePane&) = delete;
  PagePane& operator=(const PagePane&) = delete;

  void Attach(IRichPane& pane, IPrinterServices* printers, IFontServices* fonts) {
    pane_->SetListener(nullptr);
    pane_ = &pane;
    editor_ = std::make_unique<CRtfEd>(pane, printers, fonts);
  }
  void Detach() {
    pane_->SetListener(nullptr);
    pane_ = &own_;
    editor_ = std::make_unique<CRtfEd>(own_);
  }
  IRichPane& Pane() const { return *pane_; }
  CRtfEd& Editor() const { return *editor_; }

 private:
  MemoryRichPane own_;  // without a view
  IRichPane* pane_ = &own_;
  std::unique_ptr<CRtfEd> editor_;
};

// The text pages' print geometry: a letter page, margins of 1, 1, 0.5 and
// 1 inch, lines wrapped to the printed line of the default printer.
void SetPagePrintGeometry(CRtfEd& editor);

// Shows a page's message `text` (catalogue string `id`) in an OK box with
// `title`; kMsgNotFound's "%s" and kMsgReplacements' "%d" become
// `argument`, which is never read as a format.
void ShowPaneMessage(std::string text, int id, const std::string& argument,
                     const std::string& title);

// What a page's window does for these commands.
class PaneCommandsView {
 public:
  virtual ~PaneCommandsView() = default;
  // Opens the modeless find (or replace) dialog going down without the
  // up/down choice; false when it cannot be made.
  virtual bool OpenFindDialog(bool replace, const FindSettings& settings) = 0;
  virtual void CloseFindDialog() = 0;
  // Shows the page's context menu at the pointer with these commands
  // enabled; the chosen command, 0 for none.
  virtual int TrackContextMenu(const std::map<int, bool>& enabled) = 0;
  virtual bool ClipboardHasText() const = 0;
};

class CPaneCommands {
 public:
  // Shows catalogue message `id` (kMsgNotFound with the find text,
  // kMsgReplacements with the count as `argument`).
  using Messenger = std::function<void(int id, const std::string& argument)>;

  explicit CPaneCommands(Messenger message) : message_(std::move(message)) {}

  void Bind(CRtfEd* editor) { editor_ = editor; }
  // A new view (or none) has no dialog open.
  void SetView(PaneCommandsView* view) {
    view_ = view;
    dialog_open_ = false;
  }

  // Which of the commands the context menu enables now (Dictionary is the
  // source page's own and not listed).
  std::map<int, bool> MenuState() const;
  // Shows the menu with `state`; the chosen command when it is enabled,
  // else 0.
  int TrackMenu(const std::map<int, bool>& state) const;
  // Undo, the clipboard, font, print (under `print_name`), find, replace
  // and find next; false for any other command.
  bool OnCommand(int id, const std::string& print_name);
  // A notification of the find or replace dialog.
  void OnFindDialog(FindEvent event, const FindSettings& settings);
  // Searches on from the selection for the find text.
  bool FindNext();
  // Replaces every occurrence from the text's start; the count.
  long ReplaceAll();
  // Closes this page's find dialog, if open.
  void CloseFindDialog();

  const FindSettings& Find() const { return find_; }
  bool DialogOpen() const { return dialog_open_; }

 private:
  void OpenDialog(bool replace, std::string& buffer);
  bool ReplaceSelection();
  unsigned Flags() const;

  Messenger message_;
  CRtfEd* editor_ = nullptr;
  PaneCommandsView* view_ = nullptr;
  FindSettings find_;
  std::string find_buffer_;     // the Find command's last word
  std::string replace_buffer_;  // the Replace command's last word
  bool dialog_open_ = false;
};

}  // namespace translator
