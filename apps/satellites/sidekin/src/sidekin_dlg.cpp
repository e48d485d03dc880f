// The translator assistant's main window: initialisation, translation, the
// word part, directions, and the commands that reach the server.
#include "sidekin/sidekin_dlg.h"

#include "client/instance_channel.h"
#include "platform/component/bstr.h"
#include "qob/types/word_types.h"

namespace sidekin {
namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;
using platform::component::ComPtr;

// Server long parameter read by the constructor as the source text's size limit.
constexpr int32_t kTrdSizeParam = 4;
// Help: a control's popup topic, or the window's own page.
constexpr int32_t kPopupHelp = 14;
constexpr int32_t kContextHelp = 15;
// Added to the window's template id to form its help context.
constexpr int32_t kHelpContextBase = 0x20000;
// The options dialog's first tab.
constexpr int32_t kOptionsTab = 1;
// IsInstalledDict: the dictionary is there; the download page was opened.
constexpr int32_t kDictionaryInstalled = 2;
constexpr int32_t kDownloadOpened = 1;

// HRESULT convention: any non-negative value is success.
bool Succeeded(platform::component::HRESULT hr) { return hr >= 0; }

// Empty when there is no server or the options call fails, so callers test the result before use.
ComPtr<lingoport::IAppOptions> OptionsOf(const ComPtr<lingoport::IVlmApplication>& app) {
  ComPtr<lingoport::IAppOptions> options;
  if (!app || !Succeeded(app->GetIAppOptions(options.Put()))) return {};
  return options;
}

// Only ASCII letters are upper-cased. A failed call yields an empty acronym, and for that the flag
// lookup gives an empty path.
std::string Acronym(lingoport::IAppOptions& options, int32_t language) {
  Bstr acronym;
  if (!Succeeded(options.GetLangAcronym(language, acronym.Put()))) return {};
  std::string text = BstrToAnsi(acronym.Get());
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

CSidekinDlg::CSidekinDlg(CSidekinApp& app, std::string title) : app_(app), title_(std::move(title)) {
  if (const auto server = app_.GetApplication()) {
    int32_t size = 0;
    // Only a positive size replaces max_source_'s initial value.
    if (Succeeded(server->GetParamLong(kTrdSizeParam, &size)) && size > 0) {
      max_source_ = static_cast<size_t>(size);
    }
  }
}

// With no catalogue loaded, every string is empty. Callers take an empty string as missing: the
// About item, type names and title.
std::string CSidekinDlg::String(uint32_t number) const {
  return catalogue_ ? std::string(catalogue_->String(number)) : std::string();
}

std::filesystem::path CSidekinDlg::Bitmap(uint32_t number) const {
  return catalogue_ ? catalogue_->Picture(platform::ui::CatalogueKind::kBitmap, number)
                    : std::filesystem::path();
}

void CSidekinDlg::OnInitDialog(SidekinView* view) {
  view_ = view;
  // The catalogue must be taken before the pictures and tips below, which read from it.
  catalogue_ = app_.resource_module();
  // 1, 2: pictures and tooltips (the view made the window resizable).
  for (const ControlPicture& button : kButtonPictures) view_->SetPicture(button.control, Bitmap(button.bitmap));
  for (const ControlTip& tip : kControlTips) view_->SetTooltip(tip.control, String(tip.string));
  // 4: the layout's measures.
  int width = 0;
  int height = 0;
  view_->ClientSize(&width, &height);
  // Measured from the rects as first placed and before initialised_ is set, so OnSize does nothing
  // until base_ exists.
  base_ = MeasureLayout(width, height, view_->Rects());
  initialised_ = true;
  // 5: the About item.
  if (const std::string about = String(kAboutItemString); !about.empty()) view_->AddAboutItem(about);
  // 6, 7: directions and title.
  FillLanguageCombo();
  // A title left empty by the app is replaced from the catalogue.
  if (title_.empty()) title_ = String(Maker() ? kMakerTitleString : kPublisherTitleString);
  view_->SetTitle(title_);
  // 8: the tray icon.
  app_.AddTrayIconRes(view_->Window(), title_, app_.tray_icon(),
                      [this](platform::ui::TrayPress) { OnTrayPress(); });
  // 9: hidden start, or centred with the clipboard's text.
  if (ReadSwitches(app_.command_line()).hidden) {
    view_->MoveOffScreen();
    view_->PostCommand(kIdClose);
    return;
  }
  view_->Centre();
  placed_ = true;
  // The clipboard text is placed and trimmed to the limit but not translated here; a tray press
  // translates.
  const std::string clip = TrimClipboardText(client::GetClipboardText());
  if (!clip.empty()) {
    view_->SetText(kIdSource, clip);
    OnSourceChanged();
  }
}

void CSidekinDlg::OnDestroy() {
  app_.CloseHelp();
  if (view_) app_.RemoveTrayIcon(view_->Window());
  // With view_ cleared, the later commands and instance requests that test view_ do nothing.
  view_ = nullptr;
}

int64_t CSidekinDlg::OnRunningQuery() const { return 1; }

// Bring-to-front recentres the window on every request. The close command is routed through End,
// which has its own busy check.
int64_t CSidekinDlg::OnInstanceRequest(uint32_t message, int64_t param) {
  switch (message) {
    case client::kRunningInstanceMessage:
      return OnRunningQuery();
    case client::kBringToFrontMessage:
      if (!view_) return 0;
      view_->Centre();
      placed_ = true;
      view_->ShowInFront();
      return 1;
    case client::kInstanceCommandMessage:
      if (param != kCloseCommand) return 0;
      OnCommand(kIdEnd);
      return 1;
    default:
      return 0;
  }
}

void CSidekinDlg::OnCommand(int command) {
  if (!view_) return;
  switch (command) {
    case kIdTranslate: OnTranslate(); break;
    case kIdLookUp: OnLookUpWord(); break;
    case kIdOptions: OnOptions(); break;
    case kIdDictionary: OnEditDictionary(); break;
    case kIdClose: OnCancel(); break;
    case kIdPaste:
      if (!Busy()) view_->PasteInto(kIdSource);
      break;
    case kIdCopy: {
      if (Busy()) break;
      // With no selection, the whole translation is selected for the copy and the empty selection
      // is then put back, so the caret the user left is kept.
      const TextSpan was = view_->Selection(kIdTranslation);
      const bool none = was.start == was.end;
      if (none) view_->Select(kIdTranslation, {0, view_->Text(kIdTranslation).size()});
      view_->CopyFrom(kIdTranslation);
      if (none) view_->Select(kIdTranslation, was);
      break;
    }
    case kIdEnd:
      if (Busy()) break;
      // End removes the tray icon and ends the dialog, whereas Close only hides it.
      app_.RemoveTrayIcon(view_->Window());
      ended_ = true;
      view_->End();
      break;
    case kIdWordPart: OnToggleWordPart(); break;
    default: break;
  }
}

void CSidekinDlg::OnCancel() {
  if (view_ && !Busy()) view_->Hide();
}

void CSidekinDlg::OnAbout() {
  if (view_ && !Busy()) app_.ShowAbout(view_->Window());
}

// Centres only on the first showing. The direction is re-read from the server, since it may have
// changed since the window was last shown, and then the clipboard is translated.
void CSidekinDlg::OnTrayPress() {
  if (!view_) return;
  if (!placed_) {
    view_->Centre();
    placed_ = true;
  }
  view_->ShowInFront();
  if (app_.GetApplication()) {
    trd_lang_ = CurrentTrdLang();
    SelectTrdLang(trd_lang_);
  }
  TranslateClipboard();
}

void CSidekinDlg::TranslateClipboard() {
  const std::string clip = TrimClipboardText(client::GetClipboardText());
  if (clip.empty()) return;
  view_->SetText(kIdSource, clip);
  OnSourceChanged();
  // The translate command is posted, so it runs later from the window's queue rather than inside
  // this call.
  view_->PostCommand(kIdTranslate);
}

// Any edit of the source drops the translation shown, since it no longer matches the source.
void CSidekinDlg::OnSourceChanged() {
  if (!view_) return;
  TrimSourceToLimit();
  view_->SetText(kIdTranslation, "");
  translation_.clear();
}

// source_ is refreshed from the control, and the control is rewritten only when a cut was made.
void CSidekinDlg::TrimSourceToLimit() {
  source_ = view_->Text(kIdSource);
  const size_t cut = SourceCutPosition(source_, max_source_);
  if (cut >= source_.size()) return;
  source_.resize(cut);
  view_->SetText(kIdSource, source_);
}

// Gives -1 when there is no server or the call fails.
int32_t CSidekinDlg::CurrentTrdLang() {
  int32_t direction = -1;
  if (const auto server = app_.GetApplication()) {
    if (!Succeeded(server->GetCurrTrdLang(&direction))) direction = -1;
  }
  return direction;
}

void CSidekinDlg::OnTranslate() {
  if (!view_ || Busy()) return;
  const auto server = app_.GetApplication();
  if (!server) return;
  // The busy flag is held for the whole call, so commands that arrive while the engine runs are
  // refused. It is cleared on both paths below.
  app_.set_busy(true);
  TrimSourceToLimit();
  if (source_.empty()) {
    view_->SetText(kIdTranslation, "");
    translation_.clear();
  } else {
    view_->SetWaitCursor(true);
    server->SetProgressStatus(0);
    // The direction is set as both the current and the translation language, and the window is
    // made the engine's parent only for the duration of the call.
    server->SetCurrTrdLang(trd_lang_);
    server->SetTrdLanguage(trd_lang_);
    server->SetParent(view_->Window());
    const Bstr source = Bstr::FromAnsi(source_);
    Bstr translated;
    int32_t code = 0;
    server->TranslateText(source.Get(), translated.Put(), &code);
    server->RestoreParent();
    translation_ = BstrToAnsi(translated.Get());
    // The window may have gone while the engine drained the queue.
    if (view_) {
      view_->SetText(kIdTranslation, translation_);
      view_->SetWaitCursor(false);
    }
  }
  app_.set_busy(false);
}

std::string CSidekinDlg::GetWordAtCaret() {
  source_ = view_->Text(kIdSource);
  if (source_.empty()) return {};
  const TextSpan selection = view_->Selection(kIdSource);
  const auto word = WordAtCaret(source_, selection.start, selection.end);
  if (!word) return {};
  // The found word is selected in the source, so the user sees what was looked up.
  view_->Select(kIdSource, *word);
  return source_.substr(word->start, word->end - word->start);
}

void CSidekinDlg::OnLookUpWord() {
  if (!view_ || Busy()) return;
  // The word box is updated even when no word is found or there is no server.
  word_ = GetWordAtCaret();
  view_->SetText(kIdWord, word_);
  const auto server = app_.GetApplication();
  if (!server) return;
  intptr_t handle = 0;
  server->InitTranslation(trd_lang_, &handle);
  // ShowWordMeanings returns 0 when the entry can't be read by groups, and then every quoted text
  // of the raw entry is listed instead.
  if (!word_.empty() && ShowWordMeanings(0) == 0) ShowAllMeanings();
}

void CSidekinDlg::OnTypeChange() {
  if (!view_ || Busy()) return;
  // The chosen type index is kept, and the word's entry is re-read to show that group's meanings.
  type_sel_ = view_->ListSelection(kIdTypes);
  const auto server = app_.GetApplication();
  if (!server) return;
  intptr_t handle = 0;
  server->InitTranslation(trd_lang_, &handle);
  if (!word_.empty() && ShowWordMeanings(type_sel_) == 0) ShowAllMeanings();
}

// Returns 1 once meanings are shown, including the no-meanings note, and 0 on any read failure so
// the caller can fall back.
int CSidekinDlg::ShowWordMeanings(int type_index) {
  view_->ClearList(kIdMeanings);
  view_->ClearList(kIdTypes);
  const auto server = app_.GetApplication();
  if (!server) return 0;
  const Bstr word = Bstr::FromAnsi(word_);
  Bstr type;
  Bstr trad;
  if (!Succeeded(server->FindWordInDict(word.Get(), type.Put(), trad.Put()))) return 0;
  const std::string translation = BstrToAnsi(trad.Get());
  if (translation.empty()) {
    view_->AddToList(kIdMeanings, String(kNoMeaningsString));
    return 1;
  }
  const int groups = reader_.ParseEntryGroups(translation, BstrToAnsi(type.Get()));
  if (groups == 0) return 0;
  // A code that names no simple type, or a name the catalogue lacks, repeats
  // the name before it.
  std::string name;
  for (int group = 0; group < groups; ++group) {
    std::string code;
    if (!reader_.GetGroupType(group, &code)) return 0;
    const int row = qob::FindSimpleWordType(code);
    if (row >= 0) {
      // Type names are consecutive catalogue strings. Example: table row 2 reads string
      // kFirstTypeNameString + 2.
      if (std::string found = String(kFirstTypeNameString + static_cast<uint32_t>(row)); !found.empty()) {
        name = std::move(found);
      }
    }
    view_->AddToList(kIdTypes, name);
  }
  // An index past the last group makes NextMeaning report unreadable, which returns 0 and leads to
  // the fallback.
  const int index = type_index < 0 ? 0 : type_index;
  view_->SelectInList(kIdTypes, index);
  size_t position = 0;
  Meaning meaning;
  for (;;) {
    const int read = reader_.NextMeaning(index, &position, &meaning);
    if (read == kNoMoreMeanings) return 1;
    if (read != kMeaningRead) return 0;
    view_->AddToList(kIdMeanings, meaning.text);
  }
}

// Lists a single not-defined type and then every quoted text of the dictionary's raw translation,
// with no group or field reading.
void CSidekinDlg::ShowAllMeanings() {
  view_->AddToList(kIdTypes, String(kNotDefinedString));
  view_->SelectInList(kIdTypes, 0);
  const auto server = app_.GetApplication();
  if (!server) return;
  const Bstr word = Bstr::FromAnsi(word_);
  Bstr type;
  Bstr trad;
  if (!Succeeded(server->FindWordInDict(word.Get(), type.Put(), trad.Put()))) return;
  for (const std::string& text : QuotedTexts(BstrToAnsi(trad.Get()))) view_->AddToList(kIdMeanings, text);
}

void CSidekinDlg::ClearWordPart() {
  view_->ClearList(kIdMeanings);
  view_->ClearList(kIdTypes);
  word_.clear();
  view_->SetText(kIdWord, "");
}

void CSidekinDlg::SelectTrdLang(int32_t direction) {
  // The type selection is saved first, because ClearWordPart below empties the list.
  type_sel_ = view_->ListSelection(kIdTypes);
  const std::vector<int64_t> data = view_->ChoiceData(kIdDirections);
  int position = -1;
  // The combo position whose item data equals the direction is selected. Direction -1, or a
  // direction not in the list, selects position -1.
  if (direction != -1) {
    for (size_t i = 0; i < data.size(); ++i) {
      if (data[i] == direction) {
        position = static_cast<int>(i);
        break;
      }
    }
  }
  view_->SelectInList(kIdDirections, position);
  // When the direction is already shown, the flags, the word part and the server's direction are
  // left alone.
  if (direction == shown_trd_lang_) return;
  const auto server = app_.GetApplication();
  if (const auto options = OptionsOf(server)) {
    // A direction packs the source language in its low 16 bits and the target in its high 16.
    // Example: 0x00030001 has source 1 and target 3.
    const std::string source = Acronym(*options.Get(), direction & 0xFFFF);
    const std::string target = Acronym(*options.Get(), (direction >> 16) & 0xFFFF);
    const auto flag = [&](const std::string& acronym) {
      return catalogue_ && !acronym.empty()
                 ? catalogue_->Picture(platform::ui::CatalogueKind::kBitmap, "_FLAG2_" + acronym)
                 : std::filesystem::path();
    };
    view_->SetPicture(kIdSourceFlag, flag(source));
    view_->SetPicture(kIdTargetFlag, flag(target));
  }
  ClearWordPart();
  if (server) server->SetCurrTrdLang(direction);
  shown_trd_lang_ = direction;
}

// Fills the directions list through the options object. A known direction is replaced by the one
// GetInstalledDict reports for it; an unknown one is re-read after the fill.
void CSidekinDlg::FillLanguageCombo() {
  const auto server = app_.GetApplication();
  trd_lang_ = CurrentTrdLang();
  if (const auto options = OptionsOf(server)) {
    options->TrdLangFillCombo(view_->ChoiceWindow(kIdDirections));
    if (trd_lang_ == -1) {
      trd_lang_ = CurrentTrdLang();
    } else {
      int32_t close = -1;
      if (Succeeded(options->GetInstalledDict(trd_lang_, &close))) trd_lang_ = close;
    }
  }
  SelectTrdLang(trd_lang_);
}

// Confirms only when the dictionary is installed. If the download page was opened instead, Close
// is posted, which hides the window.
bool CSidekinDlg::ConfirmDictionary(int32_t direction) {
  const auto options = OptionsOf(app_.GetApplication());
  if (!options) return false;
  int32_t installed = 0;
  if (!Succeeded(options->IsInstalledDict(direction, &installed))) return false;
  if (installed == kDictionaryInstalled) return true;
  if (installed == kDownloadOpened) view_->PostCommand(kIdClose);
  return false;
}

void CSidekinDlg::OnLanguageChange() {
  if (!view_) return;
  const int position = view_->ListSelection(kIdDirections);
  const std::vector<int64_t> data = view_->ChoiceData(kIdDirections);
  const int32_t chosen =
      position >= 0 && static_cast<size_t>(position) < data.size() ? static_cast<int32_t>(data[position]) : -1;
  // A refused choice keeps the previous direction, and SelectTrdLang puts the list back on it.
  if (ConfirmDictionary(chosen)) trd_lang_ = chosen;
  SelectTrdLang(trd_lang_);
  view_->SetText(kIdTranslation, "");
  translation_.clear();
}

void CSidekinDlg::OnOptions() {
  if (!view_ || Busy()) return;
  app_.ShowOptions(view_->Window(), kOptionsTab);
  // The options dialog may change the direction, so it is read back afterwards.
  trd_lang_ = CurrentTrdLang();
  SelectTrdLang(trd_lang_);
}

void CSidekinDlg::OnEditDictionary() {
  if (!view_ || Busy()) return;
  const std::string word = GetWordAtCaret();
  // The word may be empty; it is passed as an engaged optional either way.
  app_.ShowEditDictionary(view_->Window(), std::optional<std::string_view>(word), trd_lang_);
}

void CSidekinDlg::OnToggleWordPart() {
  if (!view_) return;
  // hidden_ holds the height removed from the layout: the measured word part height, or 0 when the
  // word part is shown.
  hidden_ = hidden_ == 0 ? base_.word_part : 0;
  view_->SetPicture(kIdWordPart, Bitmap(hidden_ == 0 ? kWordPartShownBitmap : kWordPartHiddenBitmap));
  view_->FocusBefore(kIdWordPart);
  LayOut();
}

void CSidekinDlg::OnSize(int width, int height) {
  if (!view_ || !initialised_) return;
  // Ignored until base_ is measured. The current rects are passed, so only the change still needed
  // is applied.
  view_->ApplyRects(LayOutControls(base_, width, height, hidden_, view_->Rects()));
}

void CSidekinDlg::LayOut() {
  int width = 0;
  int height = 0;
  view_->ClientSize(&width, &height);
  OnSize(width, height);
}

void CSidekinDlg::ShowContextHelp(int topic) {
  if (!view_) return;
  if (topic != 0) {
    // A non-zero topic shows that control's popup. Zero shows the window's own page through its
    // template id.
    app_.ShowHelp(view_->Window(), "PopupTopics.txt", topic, kPopupHelp);
  } else {
    app_.ShowHelp(view_->Window(), "", kSidekinTemplate + kHelpContextBase, kContextHelp);
  }
}

}  // namespace sidekin
