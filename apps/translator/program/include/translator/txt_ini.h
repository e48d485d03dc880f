// Page 3 of the translator's wizard (dialog 118): the source text. It loads
// the chosen document into the source pane (RTF and plain text directly,
// every other type through the component server's parse object, which runs
// the type's converter) and lets the user check and edit it: undo, the
// clipboard, the font, printing, find and replace, and the dictionary
// editor on the word at the caret.
//
// The page owns the editor (CRtfEd) of the one source pane; the spell,
// marking and target pages borrow it (CPaneBorrower). The pane itself is
// the view's (WxRichPane on screen); without a view the page keeps an
// in-memory pane. The toolkit's parts (the find dialog, the context menu,
// the caption) are behind SourcePageView. UI thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "translator/memory_pane.h"
#include "translator/pane_commands.h"
#include "translator/rtf_ed.h"
#include "wizard/tab_dlg.h"

namespace translator {

class CPelvarDlg;

// Resources of the page.
inline constexpr int kSourcePaneId = 182;
inline constexpr int kPaneBottomLineId = 130;
inline constexpr int kSourceMenuId = 102;
inline constexpr int kSourceAcceleratorsId = 145;
// The context menu's commands, in menu order; each has its text in the
// catalogue as dialog entry 102.<command>, and those with keys their key as
// entry 145.<command> (the keys differ between languages).
inline constexpr int kSourceMenuCommands[] = {kCmdUndo,       kCmdCut,   kCmdCopy,    kCmdPaste,
                                              kCmdChangeFont, kCmdPrint, kCmdFind,    kCmdReplace,
                                              kCmdFindNext,   kCmdDictionary};
inline constexpr int kSourceKeyCommands[] = {kCmdChangeFont, kCmdPrint,    kCmdFind,
                                             kCmdReplace,    kCmdFindNext, kCmdDictionary};
// The page's label.
inline constexpr int kSourceLabelId = 1000;
// Its messages.
inline constexpr int kMsgConversionError = 526;
inline constexpr int kMsgConverterMissing = 528;
inline constexpr int kMsgCannotLoad = 537;
// The source pane's text limit, in characters.
inline constexpr long kSourcePaneLimit = 1240000;
// The document type of Word and RTF files.
inline constexpr int kWordOrRtfType = 1;

// What the page's window does for its logic.
// (Its context menu is menu 102.)
class SourcePageView : public PaneCommandsView {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  // Puts the pane on this page and sizes it (page area width - 16, from
  // its top to line 130).
  virtual void PlacePane() = 0;
};

// A page that shows the source pane while it is current.
class CPaneBorrower {
 public:
  virtual ~CPaneBorrower() = default;
  virtual bool HasSourceEditor() const = 0;
  virtual void SetSourceEditor(CRtfEd& editor) = 0;
};

class CTxtIni : public wizard::CTabDlg, private IRichPaneListener {
 public:
  // Catalogue strings by id (empty for none).
  using StringLoader = std::function<std::string(int)>;

  CTxtIni(int template_id, StringLoader strings);
  ~CTxtIni() override;

  // The on-screen pane and its services, given by the view before the
  // page initialises; they must outlive the page's use of them.
  void AttachPane(IRichPane& pane, IPrinterServices* printers, IFontServices* fonts);
  void SetView(SourcePageView* view) {
    view_ = view;
    commands_.SetView(view);
  }
  // The view's pane goes: the page falls back to its in-memory pane and
  // forgets the view.
  void DetachPane();

  // Print geometry, wrap mode 2, the limit, an empty document.
  bool OnInitDialog() override;
  // Places the pane, lends it, and loads the document when it changed.
  void OnSetActive(int) override;
  // Closes the find dialog and asks for the language check.
  bool OnKillActive() override;

  // The document through "Glosshub.TrdParse" and the converter; false
  // (after message 528 or 526) when it did not load: the pane keeps what
  // it held. The type is not used.
  bool LoadDocument(int type, const std::string& path, const std::string& converter);
  // True when the file opens and begins with "{\rtf1".
  static bool IsRtfFile(const std::string& path);
  // "T_" before the file's name, in a Windows-form or a native path, never
  // cut (a shorter name would name another file).
  static std::string MakeTargetFileName(const std::string& source);

  // A command of the menu or the keys; false when it is not the page's.
  bool OnCommand(int id);
  // A right button press on the pane: the context menu.
  void OnContextMenu();
  // Which commands the context menu enables now.
  std::map<int, bool> MenuState() const;
  // A notification of the find or replace dialog.
  void OnFindDialog(FindEvent event, const FindSettings& settings);
  // Searches on from the selection for the find text.
  bool FindNext();
  // Replaces every occurrence from the text's start; the count.
  long ReplaceAll();

  CRtfEd& Editor() { return *editor_; }
  const FindSettings& Find() const { return commands_.Find(); }
  bool FindDialogOpen() const { return commands_.DialogOpen(); }
  // The page's editing commands (the target page closes its find dialog).
  CPaneCommands& Commands() { return commands_; }

 private:
  void OnChange() override;
  void OnRightClick(long x, long y) override;
  CPelvarDlg* Wizard() const;
  void Message(int id, const std::string& argument = {});
  void LendPane();

  StringLoader strings_;
  PagePane panes_;
  IRichPane* pane_ = &panes_.Pane();  // panes_'s, refreshed on each switch
  CRtfEd* editor_ = &panes_.Editor();
  SourcePageView* view_ = nullptr;
  CPaneCommands commands_;
};

}  // namespace translator
