/*
 * Drives the wizard's translation page: it splits the source page's RTF into items, runs each
 * translatable item through the application's translator, and lets the user step through sentence
 * and translation pairs. Split re-splits only while the source pane is marked modified, and clears
 * that mark only after a split that ran to the end, so OnLoadSent and OnBeginTranslation share
 * their state through the pane. busy_, held by BusyScope, stops a load or a run from starting
 * while another one pumps messages. shown_ is the index of the item on screen, or -1 for none, and
 * escape_ gives the stop token that both long loops test.
 */
#include "translator/translate_page.h"

#include <algorithm>

#include "platform/system/pump.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "translator/pelvar_dlg.h"
#include "translator/rtf_text.h"
#include "translator/sentence_splitter.h"
#include "translator/txt_ini.h"

namespace translator {

namespace {

// Converts the RTF fragment to plain text in the by-value parameter and returns it, leaving the
// caller's string untouched.
std::string Plain(std::string text) {
  RtfFragmentToPlain(text);
  return text;
}

// The splitter's reports with the page's own status text (its string 103),
// which the splitter would read from a catalogue the page does not hold.
class SplitStatus final : public IStatusSink {
 public:
  // Progress codes pass through unchanged, and any status text is replaced by the one given here.
  // Only a reference to the target is kept, so the target must outlive this object.
  SplitStatus(IStatusSink& target, std::string text) : target_(target), text_(std::move(text)) {}
  void Status(StatusCode code, std::int64_t value) override { target_.Status(code, value); }
  void StatusText(const std::string&) override { target_.StatusText(text_); }

 private:
  IStatusSink& target_;
  std::string text_;
};

// Sets a flag for the life of a scope.
class BusyScope {
 public:
  // The flag is cleared on destruction, not restored, so every return path out of OnLoadSent or
  // OnBeginTranslation leaves busy_ false.
  explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyScope() { flag_ = false; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

// Digits count as separators, so a looked-up word never holds one. Besides ASCII punctuation and
// whitespace, the four bytes 0xA1, 0xBF, 0xAB and 0xBB also separate.
bool IsSentenceWordSeparator(unsigned char c) {
  if (c >= '0' && c <= '9') return true;
  switch (c) {
    case ' ': case '.': case ',': case ';': case ':': case '"': case '\'': case '(': case ')':
    case '<': case '>': case '{': case '}': case '[': case ']': case '\n': case '\r': case '\t':
    case '-': case '/': case '#': case '$': case '%': case '!': case 0xA1: case 0xBF: case '?':
    case '+': case '_': case '=': case '*': case '@': case '~': case '|': case 0xAB: case 0xBB:
      return true;
    default: return false;
  }
}

// Normalises the selection so from is not after to, clamps it into the text, widens a bare caret
// out to the separators on each side, then trims separators off both ends. Example: "the cat sat"
// with the caret at 5: from walks back to 3 (the space) and to walks on to 7, the leading trim
// gives 4, and the result is "cat" with start 4 and end 7.
std::string WordAtSelection(std::string_view text, long& start, long& end) {
  const long length = static_cast<long>(text.size());
  long from = std::clamp(std::min(start, end), 0L, length);
  long to = std::clamp(std::max(start, end), 0L, length);
  const auto separator = [&](long i) {
    return IsSentenceWordSeparator(static_cast<unsigned char>(text[static_cast<size_t>(i)]));
  };
  if (from == to) {
    // A caret at or past the end is moved onto the last byte so the backward walk has a byte to
    // test. With empty text the range stays 0..0 and the function returns empty.
    if (length > 0 && from >= length) from = to = length - 1;
    while (from > 0 && from < length && !separator(from)) --from;
    while (to < length && !separator(to)) ++to;
  }
  while (from < to && separator(from)) ++from;
  if (from < to)
    while (to > from && separator(to - 1)) --to;
  const long span = to - from;
  // On an empty result or a word longer than kLongestDictionaryWord, start and end are left as the
  // caller passed them.
  if (span < 1 || span > kLongestDictionaryWord) return {};
  start = from;
  end = to;
  return std::string(text.substr(static_cast<size_t>(from), static_cast<size_t>(span)));
}

// The gauge reports through the view, and its state is dropped while no view is attached.
CTranslate::CTranslate(int template_id, StringLoader strings)
    : CTabDlg(template_id), strings_(std::move(strings)) {
  gauge_.SetDisplay([this](const GaugeState& state) {
    if (view_) view_->ShowGauge(state);
  });
}

// A static_cast, so the page's context must be a CPelvarDlg or null.
CPelvarDlg* CTranslate::Wizard() const { return static_cast<CPelvarDlg*>(context()); }

// The item count minus the wizard's translatable_offset, or -1 without a wizard. For example, 10
// items with an offset of 1 give 9.
int CTranslate::LastTranslatable() const {
  const CPelvarDlg* wizard = Wizard();
  return wizard ? static_cast<int>(wizard->items.size()) - wizard->translatable_offset : -1;
}

// With a view, the load is posted so the split runs after activation returns. Without one, it runs
// at once.
void CTranslate::OnSetActive(int) {
  if (view_)
    view_->PostLoadSent();
  else
    OnLoadSent();
}

// First needs an item on screen, Next stops at LastTranslatable, and Last needs that value above
// zero. ShowItem also rejects any index outside the item list.
bool CTranslate::OnCommand(int id) {
  switch (id) {
    case kRunLoadSentId: OnLoadSent(); return true;
    case kRunBeginId: OnBeginTranslation(); return true;
    case kRunCustomizeId: OnCustomize(); return true;
    case kRunDictionaryId: OnDictionary(); return true;
    case kRunFirstId:
      if (shown_ >= 0) ShowItem(0);
      return true;
    case kRunPreviousId:
      if (shown_ > 0) ShowItem(shown_ - 1);
      return true;
    case kRunNextId:
      if (shown_ < LastTranslatable()) ShowItem(shown_ + 1);
      return true;
    case kRunLastId:
      if (LastTranslatable() > 0) ShowItem(LastTranslatable());
      return true;
    default: return false;
  }
}

void CTranslate::UpdateTexts() {
  if (view_) view_->ShowTexts(sentence_, translation_);
}

// With no wizard or an index out of range, shown_ and the texts stay as they were. Pumping
// afterwards lets pending messages be handled between the items of a run.
void CTranslate::ShowItem(int index) {
  CPelvarDlg* wizard = Wizard();
  if (!wizard || index < 0 || index >= static_cast<int>(wizard->items.size())) return;
  const CItem& item = *wizard->items[static_cast<size_t>(index)];
  shown_ = index;
  sentence_ = Plain(item.Sentence());
  translation_ = Plain(item.Translation());
  UpdateTexts();
  platform::system::PumpMessages();
}

// A load that arrives while a split or a run is in progress is dropped, such as one posted by
// OnSetActive during pumping.
void CTranslate::OnLoadSent() {
  if (busy_) return;
  BusyScope busy(busy_);
  Split();
}

// Returns true when nothing needed splitting: no wizard, fewer than four pages, a source page that
// is not a CTxtIni, or an unmodified pane. Otherwise it returns whether the split ran without a
// stop request. Items are freed and shown_ reset first, so a stopped split leaves only the items
// made so far.
bool CTranslate::Split() {
  CPelvarDlg* wizard = Wizard();
  if (!wizard || wizard->pages().size() < 4) return true;
  auto* source = dynamic_cast<CTxtIni*>(wizard->pages().page(kSourcePage));
  if (!source) return true;
  CRtfEd& editor = source->Editor();
  // The modified mark is how a changed document is detected; CTxtIni sets it after each successful
  // load.
  if (!editor.Pane().IsModified()) return true;

  if (view_) {
    view_->EnableMainWindow(false);
    view_->ShowControl(kRunEscapeLabelId, true);
  }
  // The texts on screen are emptied and repainted before FreeItems, so the old sentence does not
  // stay visible while the split runs.
  sentence_.clear();
  translation_.clear();
  UpdateTexts();
  platform::system::PumpMessages();
  wizard->FreeItems();
  shown_ = -1;
  if (view_) view_->SetWaitCursor(true);

  // The token is taken before streaming, so a stop requested at any time during SplitTextIntoItems
  // marks the result incomplete.
  const std::stop_token stop = escape_.Token();
  bool complete = false;
  std::string rtf;
  // If the RTF cannot be streamed out, nothing is split, complete stays false and the pane keeps
  // its modified mark.
  if (editor.StreamOutToMemory(StreamFormat::kRtf, rtf)) {
    SplitStatus status(*status_, strings_ ? strings_(static_cast<int>(kSplittingTextId)) : "");
    SplitOptions options;
    options.status = &status;
    options.stop = stop;
    SplitTextIntoItems(rtf, wizard->items, options);
    // The offset is recomputed after every split because LastTranslatable depends on it.
    wizard->SetTranslatableOffset();
    complete = !stop.stop_requested();
  }
  // Even a stopped split shows its first sentence, with the translation left empty.
  if (!wizard->items.empty()) {
    sentence_ = Plain(wizard->items.front()->Sentence());
    shown_ = 0;
  }
  UpdateTexts();
  if (view_) view_->SetWaitCursor(false);
  // Only a split that ran to the end stands for the document; otherwise the
  // mark stays and the next show (or Begin) splits again.
  if (complete) editor.Pane().SetModified(false);
  if (view_) {
    view_->ShowControl(kRunEscapeLabelId, false);
    view_->EnableMainWindow(true);
  }
  return complete;
}

void CTranslate::Message(int id) {
  CPelvarDlg* wizard = Wizard();
  if (auto* box = platform::ui::InstalledServices().message_box) {
    box->Show(strings_ ? strings_(id) : std::string(), wizard ? wizard->app.app_name() : "",
              platform::ui::kMbOk | platform::ui::kMbIconInformation);
  }
}

// Order of a run: split again if needed and give up on a stopped split, get the application, check
// the direction, then open a translation handle. Each item up to LastTranslatable then gets its
// translator selected, is translated, released and shown, and its position is reported.
void CTranslate::OnBeginTranslation() {
  if (busy_) return;
  BusyScope busy(busy_);
  CPelvarDlg* wizard = Wizard();
  if (!wizard) return;
  // Items left from a split that stopped are not the document.
  if (!Split()) return;
  if (wizard->items.empty() || LastTranslatable() < 0) return;
  auto application = wizard->app.GetApplication();
  if (!application) return;
  if (!wizard->CheckDirection()) return;
  if (view_) view_->SetWaitCursor(true);
  intptr_t handle = -1;
  // A negative return is treated like the handles 0 and -1, whatever value was written into
  // handle.
  if (application->InitTranslation(wizard->direction, &handle) < 0) handle = -1;
  handle_ = handle;
  if (handle == 0 || handle == -1) {
    Message(kMsgCannotTranslate);
    if (view_) view_->SetWaitCursor(false);
    return;
  }
  application->SetProgressStatus(0);
  application->SetParent(view_ ? view_->WindowId() : 0);
  // These are set before the loop, so they also hold after a run that stops partway.
  wizard->translated_direction = wizard->direction;
  wizard->target_refresh = 1;
  wizard->translated = true;
  if (view_) {
    view_->EnableMainWindow(false);
    view_->ShowControl(kRunEscapeLabelId, true);
    view_->ShowControl(kRunBeginId, false);
  }
  status_->StatusText(strings_ ? strings_(kTranslatingText) : std::string());
  // The range is the last item index, so a full run reports positions 0 to size-1.
  status_->Status(StatusCode::kRange, static_cast<std::int64_t>(wizard->items.size()) - 1);
  // Every translation is cleared, including items past LastTranslatable that the loop never
  // reaches.
  for (const auto& item : wizard->items) item->ClearTranslation();

  const std::stop_token stop = escape_.Token();
  const int last = LastTranslatable();
  bool stopped = false;
  for (int i = 0; i <= last && i < static_cast<int>(wizard->items.size()); ++i) {
    CItem& item = *wizard->items[static_cast<size_t>(i)];
    item.SelectTranslator(application.Get());
    item.Translate(-1, i);
    item.ReleaseTranslators();
    ShowItem(i);
    // The main window is disabled again after every item, so it stays disabled for the rest of the
    // run.
    if (view_) view_->EnableMainWindow(false);
    status_->Status(StatusCode::kPos, i);
    // Stop is tested only after an item is finished. A stop noticed after the last translatable
    // item does not count as stopped.
    if (stop.stop_requested() && i < last) {
      stopped = true;
      break;
    }
  }

  shown_ = -1;
  // The run ends with the first item's pair on screen.
  ShowItem(0);
  if (view_) {
    view_->ShowControl(kRunEscapeLabelId, false);
    view_->ShowControl(kRunBeginId, true);
    view_->EnableMainWindow(true);
  }
  status_->Status(StatusCode::kEnd, 0);
  // The end emptied the status line: it says how the run ended, until the
  // next split or run writes over it.
  if (view_ && strings_) {
    // The gauge is filled to 100 and carries the stopped or done text.
    view_->ShowGauge({strings_(stopped ? kTranslationStoppedText : kTranslationDoneText), 100, false});
  }
  application->RestoreParent();
  if (view_) view_->SetWaitCursor(false);
}

// Does nothing without items to translate. Otherwise it only runs the direction check, with the
// wait cursor shown.
void CTranslate::OnCustomize() {
  CPelvarDlg* wizard = Wizard();
  if (!wizard || wizard->items.empty() || LastTranslatable() < 0) return;
  if (view_) view_->SetWaitCursor(true);
  wizard->CheckDirection();
  if (view_) view_->SetWaitCursor(false);
}

// The word comes from the stored plain sentence at the view's selection. The selection is narrowed
// only when a word was found, and the dictionary opens even with an empty word once the direction
// check passes.
void CTranslate::OnDictionary() {
  CPelvarDlg* wizard = Wizard();
  if (!wizard) return;
  long start = 0, end = 0;
  if (view_) view_->GetSentenceSelection(start, end);
  const std::string word = WordAtSelection(sentence_, start, end);
  if (!word.empty() && view_) view_->SetSentenceSelection(start, end);
  if (!wizard->CheckDirection()) return;
  wizard->app.ShowEditDictionary(view_ ? view_->WindowId() : wizard->window, word,
                                 wizard->direction);
}

}  // namespace translator
