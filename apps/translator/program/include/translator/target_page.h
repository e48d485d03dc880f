// Page 8 of the translator's wizard (dialog 122): the translated document
// in the target pane, below the source pane it borrows from the source
// page, so that both texts show on one page. After a translation run (the
// wizard's target-refresh flag) the page rebuilds the target from the
// translation items; otherwise the target keeps the user's edits. The
// target pane offers undo, the clipboard, the font, printing, find and
// replace (menu 103 and table 146), with the source page's find logic.
// While the borrowed source pane has the focus its keys and its right
// click reach the source page's commands and menu 102, which act on the
// source pane.
//
// The page owns the target pane's editor; the pane itself is the view's
// (WxRichPane on screen), an in-memory pane without a view. UI thread
// only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "translator/memory_pane.h"
#include "translator/pane_commands.h"
#include "translator/sentence_splitter.h"
#include "translator/txt_ini.h"
#include "wizard/tab_dlg.h"

namespace translator {

// Resources of dialog 122.
inline constexpr int kTargetPaneId = 183;
inline constexpr int kTargetLabelId = 299;
inline constexpr int kTargetSourceLabelId = 1000;
inline constexpr int kTargetMenuId = 103;
inline constexpr int kTargetAcceleratorsId = 146;
// The target pane's text limit, in characters.
inline constexpr long kTargetPaneLimit = 9000000;
// The target's menu and keys: the source page's without Dictionary.
inline constexpr int kTargetMenuCommands[] = {kCmdUndo,  kCmdCut,  kCmdCopy,    kCmdPaste,
                                              kCmdChangeFont, kCmdPrint, kCmdFind, kCmdReplace,
                                              kCmdFindNext};
inline constexpr int kTargetKeyCommands[] = {kCmdChangeFont, kCmdPrint, kCmdFind, kCmdReplace,
                                             kCmdFindNext};

// The translated document as one RTF text: each item's raw part byte for
// byte, then its translation with the bytes above 0x80 escaped; an item
// without a translation (not translated, stopped, or answered empty) gives
// its source sentence, escaped alike, so no sentence is lost.
std::string BuildTargetRtf(const ItemList& items);

class TargetPageView : public PaneCommandsView {
 public:
  // Puts the borrowed source pane above the separator and the target pane
  // below it.
  virtual void PlacePanes() = 0;
};

class CTxtTrad : public wizard::CTabDlg, public CPaneBorrower, private IRichPaneListener {
 public:
  using StringLoader = std::function<std::string(int)>;

  CTxtTrad(int template_id, StringLoader strings);
  ~CTxtTrad() override;

  // The on-screen target pane and its services, given by the view before
  // the page initialises; they must outlive the page's use of them.
  void AttachPane(IRichPane& pane, IPrinterServices* printers, IFontServices* fonts);
  // The view's pane goes: back to the in-memory pane, no view.
  void DetachPane();
  void SetView(TargetPageView* view);

  bool HasSourceEditor() const override { return source_ != nullptr; }
  void SetSourceEditor(CRtfEd& editor) override { source_ = &editor; }

  // Print geometry, the limit, an empty document.
  bool OnInitDialog() override;
  // Places both panes, takes their notifications and rebuilds the target
  // after a translation run.
  void OnSetActive(int) override;
  // Closes this page's and the source page's find dialogs; always leaves.
  bool OnKillActive() override;

  // A command of the menu or the keys: while the source pane has the focus
  // it goes to the source page; false when it is nobody's.
  bool OnCommand(int id, bool source_has_focus = false);
  // The target pane's context menu.
  void OnContextMenu();
  void OnFindDialog(FindEvent event, const FindSettings& settings) {
    commands_.OnFindDialog(event, settings);
  }

  CRtfEd& Editor() { return *editor_; }
  CPaneCommands& Commands() { return commands_; }

 private:
  // The borrowed source pane's notifications while this page shows.
  class SourcePaneListener final : public IRichPaneListener {
   public:
    explicit SourcePaneListener(CTxtTrad& page) : page_(page) {}
    void OnChange() override;
    void OnRightClick(long x, long y) override;

   private:
    CTxtTrad& page_;
  };

  void OnRightClick(long x, long y) override;
  CPelvarDlg* Wizard() const;
  CTxtIni* SourcePage() const;
  void Rebuild();

  StringLoader strings_;
  PagePane panes_;
  IRichPane* pane_ = &panes_.Pane();  // panes_'s, refreshed on each switch
  CRtfEd* editor_ = &panes_.Editor();
  CRtfEd* source_ = nullptr;  // the source page's, borrowed
  TargetPageView* view_ = nullptr;
  CPaneCommands commands_;
  SourcePaneListener source_listener_{*this};
};

}  // namespace translator
