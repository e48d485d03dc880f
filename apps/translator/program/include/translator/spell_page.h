// Page 5 of the translator's wizard (dialog 120): the spell check of the
// source document, word by word, in the source pane the source page lends
// it. The spell checker library (Orthokit) is loaded once, through the
// module locator only, and a checker opened for the document's source
// language; it stays open, with its ignore, change and user lists, while
// that language does not change. For each unknown word the page shows the
// word, a proposed replacement and the checker's suggestions; the user
// changes, ignores or adds it, or wraps the selection in the not-translate
// markers (Mark, which needs no checker).
//
// The scan works on a copy of the pane's text taken at Start (or Mark); a
// click into the pane drops the copy and the check has to start again. The
// toolkit's part (controls, the pane's placing) is behind SpellPageView.
// Ownership: the page owns the library and the checker and closes both when
// it goes; the editor and the view are borrowed. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "translator/marked_spans.h"
#include "translator/orthokit_binding.h"
#include "translator/rtf_ed.h"
#include "translator/spell_scan.h"
#include "translator/txt_ini.h"
#include "wizard/control_layout.h"
#include "wizard/tab_dlg.h"

namespace lingoport {
class IVlmApplication;
}

namespace translator {

// Controls of dialog 120.
inline constexpr int kSpellNotFoundId = 185;
inline constexpr int kSpellChangeToId = 173;
inline constexpr int kSpellSuggestionsId = 174;
inline constexpr int kSpellStartId = 172;
inline constexpr int kSpellChangeId = 110;
inline constexpr int kSpellIgnoreId = 135;
inline constexpr int kSpellAddId = 100;
inline constexpr int kSpellMarkId = 158;
inline constexpr int kSpellNotFoundLabelId = 296;
inline constexpr int kSpellChangeToLabelId = 297;
inline constexpr int kSpellSuggestionsLabelId = 298;
inline constexpr int kSpellHeadingId = 1000;
// Its messages.
inline constexpr int kMsgSpellCannotLoad = 2000;  // Yes/No: download?
inline constexpr int kMsgSpellComplete = 2001;
// Application parameters: the not-translate markers and the company key.
inline constexpr int32_t kParamBeginMarker = static_cast<int32_t>(0xF0000100);
inline constexpr int32_t kParamEndMarker = static_cast<int32_t>(0xF0000200);
inline constexpr int32_t kParamCompanyKey = 32;

// A control that keeps its left edge, its size and its distance to the
// page's bottom (the labels under the pane).
inline constexpr wizard::EdgeAnchors kFollowBottom{wizard::kFixed, wizard::kMargin, wizard::kFixed,
                                                  wizard::kFixed};
// The page's layout: the fields stretch across and follow the bottom, the
// labels follow the bottom, the buttons the bottom-right corner.
inline constexpr wizard::AnchoredControl kSpellLayout[] = {
    {kSpellNotFoundId, wizard::kStretchAcrossAtBottom}, {kSpellChangeToId, wizard::kStretchAcrossAtBottom},
    {kSpellSuggestionsId, wizard::kStretchAcrossAtBottom}, {kPaneBottomLineId, wizard::kStretchAcrossAtBottom},
    {kSpellNotFoundLabelId, kFollowBottom},   {kSpellChangeToLabelId, kFollowBottom},
    {kSpellSuggestionsLabelId, kFollowBottom}, {kSpellStartId, wizard::kFollowCorner},
    {kSpellChangeId, wizard::kFollowCorner},  {kSpellIgnoreId, wizard::kFollowCorner},
    {kSpellAddId, wizard::kFollowCorner},     {kSpellMarkId, wizard::kFollowCorner},
};

// What the page shows in its controls.
struct SpellControls {
  std::string not_found;
  std::string change_to;
  std::vector<std::string> suggestions;
  int suggestion = -1;  // the selected index of the list
  bool checking = false;  // the checking state: Start off, Change, Ignore, Add on
};

// What the page's window does for its logic.
class SpellPageView {
 public:
  virtual ~SpellPageView() = default;
  // Puts the source pane on this page: left 8, the page area's width minus
  // 16, its top kept, its bottom at line 130.
  virtual void PlacePane() = 0;
  // Members to controls.
  virtual void ShowControls(const SpellControls& controls) = 0;
  // Controls to members: what the user typed into Change to, the list's
  // selection.
  virtual void ReadControls(SpellControls& controls) = 0;
  virtual void FocusIgnore() = 0;
};

class CSpell : public wizard::CTabDlg, public CPaneBorrower, private IRichPaneListener, private SpellScanTarget {
 public:
  using StringLoader = std::function<std::string(int)>;
  // Loads the library; null when it cannot be loaded.
  using LibraryLoader = std::function<std::unique_ptr<OrthokitLibrary>()>;

  CSpell(int template_id, StringLoader strings, LibraryLoader loader = LoadOrthokit);
  ~CSpell() override;

  void SetView(SpellPageView* view) { view_ = view; }

  bool HasSourceEditor() const override { return editor_ != nullptr; }
  void SetSourceEditor(CRtfEd& editor) override { editor_ = &editor; }

  void OnSetActive(int) override;
  bool OnKillActive() override;

  // The buttons and the list.
  void OnStart();
  void OnChangeWord();
  void OnIgnore();
  void OnAdd();
  void OnMark();
  void OnSuggestionChosen();
  // A command of the page's controls; false when it is not the page's.
  bool OnCommand(int id);

  // The pane's notifications (also when the view reports them itself).
  void OnPaneFocus() { OnFocus(true); }
  void OnPaneChange() { OnChange(); }

  const SpellControls& Controls() const { return controls_; }
  const NotTranslateMarkers& Markers() const { return markers_; }
  bool HasChecker() const { return checker_ != 0; }
  bool HasTextCopy() const { return copy_ != nullptr; }
  int OpenLanguage() const { return open_language_; }

 private:
  void OnChange() override;
  void OnFocus(bool gained) override;
  int CheckWord(const std::string& word) override;
  std::optional<std::string> Replacement() override;
  void ReplaceInPane(long start, long end, const std::string& text) override;

  bool LoadSpellChecker();
  void OpenChecker(lingoport::IVlmApplication& application, int language);
  void CloseChecker();
  void CannotLoad(lingoport::IVlmApplication* application);
  void GiveGeneralDictionary();
  // Ignore and Add: the not-found word to one of the checker's lists (when
  // the entry point exists), then the next error.
  void ListWordAndGoOn(void (*add)(intptr_t, const char*));
  void TakeTextCopy();
  bool ShowNextError(bool continuing);
  void SetChecking(bool checking);
  void ReadControls();
  void ShowControls();
  int Message(int id, unsigned flags);
  class CPelvarDlg* Wizard() const;
  // A check is under way: Start ran and the pane was not clicked since.
  bool Checking() const { return editor_ && copy_ && controls_.checking; }
  IRichPane* Pane() const { return editor_ ? &editor_->Pane() : nullptr; }

  StringLoader strings_;
  LibraryLoader loader_;
  SpellPageView* view_ = nullptr;
  CRtfEd* editor_ = nullptr;  // the source page's, borrowed
  SpellControls controls_;
  NotTranslateMarkers markers_;
  std::string company_key_;
  std::unique_ptr<OrthokitLibrary> library_;
  intptr_t checker_ = 0;
  int open_language_ = -1;
  std::unique_ptr<std::string> copy_;  // the pane's text at Start; null when none
  SpellScanState scan_;
};

}  // namespace translator
