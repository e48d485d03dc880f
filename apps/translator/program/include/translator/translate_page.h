// Page 7 of the translator's wizard (dialog 121): the translation run.
// Each time the page shows it splits the source pane into the wizard's
// translation items, when the pane is marked modified; Begin translates the
// translatable items one after the other through the automation server's
// application object, reporting progress and stopping on Escape; four
// buttons browse the items, showing each sentence and its translation as
// plain text; Dictionary opens the dictionary editor on the word at the
// sentence box's selection.
//
// The source pane's modified mark is cleared only by a split that ran to
// the end (a stop or a failed stream-out keeps it, so the next show splits
// again), and Begin on a pane still marked splits first: a partial item
// list never stands for the whole document.
//
// The toolkit's part is behind TranslatePageView. Long work pumps the
// window messages between its steps and runs with the main window
// disabled; the page refuses to start one while another runs (re-entry
// through the pump). UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "translator/status_gauge.h"
#include "wizard/control_layout.h"
#include "wizard/escape_cancel.h"
#include "wizard/tab_dlg.h"

namespace translator {

class CPelvarDlg;

// Controls of dialog 121.
inline constexpr int kRunSentenceId = 126;
inline constexpr int kRunTranslationId = 127;
inline constexpr int kRunStatusId = 179;
inline constexpr int kRunProgressId = 2133;
inline constexpr int kRunBeginId = 181;
inline constexpr int kRunEscapeLabelId = 140;
inline constexpr int kRunFirstId = 161;
inline constexpr int kRunPreviousId = 163;
inline constexpr int kRunNextId = 162;
inline constexpr int kRunLastId = 160;
inline constexpr int kRunCustomizeId = 153;
inline constexpr int kRunLoadSentId = 147;
inline constexpr int kRunDictionaryId = 122;
// The navigation buttons' pictures: first, last, next, previous.
inline constexpr int kRunFirstPicture = 142;
inline constexpr int kRunLastPicture = 143;
inline constexpr int kRunNextPicture = 144;
inline constexpr int kRunPreviousPicture = 145;
// Its strings: the run's status text, what the page says once a run has
// translated every item or was stopped, and the direction that cannot open.
inline constexpr int kTranslatingText = 538;
inline constexpr int kTranslationDoneText = 539;
inline constexpr int kTranslationStoppedText = 540;
inline constexpr int kMsgCannotTranslate = 502;
// The longest word the Dictionary button takes, in bytes.
inline constexpr long kLongestDictionaryWord = 49;

// The word at the selection [start, end) of an edit box's `text`: with an
// empty selection the word around the caret, then the span trimmed of
// separators. A span of 1 to 49 bytes is returned and becomes the new
// selection; otherwise the result is empty and the selection stays.
std::string WordAtSelection(std::string_view text, long& start, long& end);
// One of the 46 separators of the word at the selection.
bool IsSentenceWordSeparator(unsigned char c);

// What the page's window does for its logic.
class TranslatePageView {
 public:
  virtual ~TranslatePageView() = default;
  // Posts command 147 to the page, so the split runs once the page shows.
  virtual void PostLoadSent() = 0;
  // The sentence and translation boxes (plain Windows-1252 text).
  virtual void ShowTexts(const std::string& sentence, const std::string& translation) = 0;
  virtual void ShowGauge(const GaugeState& state) = 0;
  virtual void ShowControl(int id, bool shown) = 0;
  virtual void EnableMainWindow(bool enabled) = 0;
  virtual void SetWaitCursor(bool waiting) = 0;
  virtual void GetSentenceSelection(long& start, long& end) const = 0;
  virtual void SetSentenceSelection(long start, long end) = 0;
  // The page's window, as the application object's parent of its dialogs.
  virtual intptr_t WindowId() const = 0;
};

class CTranslate : public wizard::CTabDlg {
 public:
  using StringLoader = std::function<std::string(int)>;

  CTranslate(int template_id, StringLoader strings);

  void SetView(TranslatePageView* view) { view_ = view; }
  // Where the page's split and run report progress: the page's own gauge
  // unless another sink is set (null restores the gauge).
  void SetStatusTarget(IStatusSink* sink) { status_ = sink ? sink : &gauge_; }
  // Escape while long work runs; the view's key filter drives it.
  wizard::EscapeCancel& Escape() { return escape_; }

  // Posts command 147.
  void OnSetActive(int) override;
  // The page's commands; false when it is not one.
  bool OnCommand(int id);

  // Command 147: splits the source pane when it is marked modified.
  void OnLoadSent();
  // Command 181: the translation run.
  void OnBeginTranslation();
  void OnCustomize();
  void OnDictionary();
  // Shows item `index` (nothing outside the list).
  void ShowItem(int index);

  int ShownIndex() const { return shown_; }
  const std::string& SentenceText() const { return sentence_; }
  const std::string& TranslationText() const { return translation_; }
  const GaugeState& Gauge() const { return gauge_.State(); }
  intptr_t Handle() const { return handle_; }
  bool Busy() const { return busy_; }

 private:
  CPelvarDlg* Wizard() const;
  // The last translatable index: item count minus the offset.
  int LastTranslatable() const;
  void UpdateTexts();
  void Message(int id);
  // Splits when the pane is marked; false when the pane stays marked (the
  // split stopped or failed).
  bool Split();

  StringLoader strings_;
  TranslatePageView* view_ = nullptr;
  StatusGauge gauge_;
  IStatusSink* status_ = &gauge_;
  wizard::EscapeCancel escape_;
  intptr_t handle_ = -1;
  int shown_ = -1;
  std::string sentence_;
  std::string translation_;
  bool busy_ = false;
};

}  // namespace translator
