// Page 6 of the translator's wizard (dialog 140): marking the words and
// phrases that must not be translated, in the source pane the source page
// lends it. Search proposes, one after the other, the words and phrases
// that hold a byte other than a lower-case letter; the user widens or
// narrows the proposal word by word, marks it (it is wrapped in the
// not-translate markers in the pane) or ignores it. Marked and ignored
// texts are remembered for the page's life: a later marked text is
// wrapped at once, an ignored one passed over.
//
// The scan works on a copy of the pane's text taken at Search; the word
// moves and the text to mark are read from the pane itself, which holds
// the markers the copy lacks. A click into the pane drops the copy. The
// toolkit's part is behind WordMarkPageView. UI thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "translator/marked_spans.h"
#include "translator/rtf_ed.h"
#include "translator/txt_ini.h"
#include "translator/word_mark_scan.h"
#include "wizard/control_layout.h"
#include "wizard/tab_dlg.h"

namespace translator {

// Controls of dialog 140.
inline constexpr int kMarkTextId = 176;
inline constexpr int kMarkTextLabelId = 300;
inline constexpr int kMarkAddPreviousId = 120;
inline constexpr int kMarkAddNextId = 119;
inline constexpr int kMarkRemoveFirstId = 138;
inline constexpr int kMarkRemoveLastId = 137;
inline constexpr int kMarkSearchId = 103;
inline constexpr int kMarkIgnoreId = 136;
inline constexpr int kMarkMarkId = 148;
inline constexpr int kMarkHeadingId = 1000;
// Its message: the end of the text.
inline constexpr int kMsgMarkingComplete = 107;

// The page's layout: the field and the line stretch across and follow the
// bottom, the label follows the bottom, the buttons the bottom-right corner.
inline constexpr wizard::AnchoredControl kWordMarkLayout[] = {
    {kMarkTextId, wizard::kStretchAcrossAtBottom},
    {kPaneBottomLineId, wizard::kStretchAcrossAtBottom},
    {kMarkTextLabelId, {wizard::kFixed, wizard::kMargin, wizard::kFixed, wizard::kFixed}},
    {kMarkAddPreviousId, wizard::kFollowCorner},
    {kMarkRemoveFirstId, wizard::kFollowCorner},
    {kMarkAddNextId, wizard::kFollowCorner},
    {kMarkRemoveLastId, wizard::kFollowCorner},
    {kMarkSearchId, wizard::kFollowCorner},
    {kMarkIgnoreId, wizard::kFollowCorner},
    {kMarkMarkId, wizard::kFollowCorner},
};

struct WordMarkControls {
  std::string text_to_mark;
  bool searching = false;  // Search off, the other six on
};

class WordMarkPageView {
 public:
  virtual ~WordMarkPageView() = default;
  // As on the spell page: left 8, the page's width less 16, down to line 130.
  virtual void PlacePane() = 0;
  virtual void ShowControls(const WordMarkControls& controls) = 0;
};

class CWMark : public wizard::CTabDlg, public CPaneBorrower, private IRichPaneListener, private WordMarkTarget {
 public:
  using StringLoader = std::function<std::string(int)>;

  CWMark(int template_id, StringLoader strings);

  void SetView(WordMarkPageView* view) { view_ = view; }
  bool HasSourceEditor() const override { return editor_ != nullptr; }
  void SetSourceEditor(CRtfEd& editor) override { editor_ = &editor; }

  void OnSetActive(int) override;
  bool OnKillActive() override;

  void OnSearch();
  void OnIgnore();
  void OnMark();
  // Moves the selection's end (`at_end`) or start by one run of
  // separators or one word, forward (+1) or backward (-1).
  void MoveBoundary(bool at_end, int direction);
  // A command of the page's buttons; false when it is not the page's.
  bool OnCommand(int id);

  void OnPaneFocus() { OnFocus(true); }
  void OnPaneChange() { OnChange(); }

  const WordMarkControls& Controls() const { return controls_; }
  const WordMarkMemory& Memory() const { return memory_; }
  const NotTranslateMarkers& Markers() const { return markers_; }
  bool HasTextCopy() const { return copy_ != nullptr; }

 private:
  void OnChange() override;
  void OnFocus(bool gained) override;
  void ReplaceInPane(long start, long end, const std::string& text) override;
  bool ShowNextProposal(bool continuing);
  bool Searching() const { return editor_ && copy_ && controls_.searching; }
  void ShowControls();
  class CPelvarDlg* Wizard() const;

  StringLoader strings_;
  WordMarkPageView* view_ = nullptr;
  CRtfEd* editor_ = nullptr;  // the source page's, borrowed
  WordMarkControls controls_;
  NotTranslateMarkers markers_;
  WordMarkMemory memory_;              // for the page's life, across shows
  std::unique_ptr<std::string> copy_;  // the pane's text at Search; null when none
  WordMarkState scan_;
};

}  // namespace translator
