/*
 * Carries out each call of CHookline by handing it to the automation server's application object,
 * turning narrow texts into BSTRs on the way in and back on the way out. A translation runs in
 * order: QobInit stores the direction and opens a handle, QobSetParagraph appends cleaned text to
 * paragraph_ as many times as needed, QobTranslate consumes the paragraph into last_translation_,
 * and QobTranslatedLength and QobTranslatedChunk then read that result. The language pickers and
 * GetTrdDefLang also overwrite current_direction_, which QobTranslate uses. GasInit and GasEnd
 * pair a parent switch through progress_open_.
 */
#include "hookline/hookline.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/system/clipboard.h"
#include "platform/ui/desktop.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "qob/common/shell_associations.h"

namespace hookline {

namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;

// The show state of a normal window, as the shell's open takes it.
constexpr int kShowNormal = 1;

// A handle that InitTranslation gives for a direction that did not open.
bool FailedHandle(intptr_t handle) { return handle == 0 || handle == -1 || handle == -2; }

// The Bstr is a temporary, so a Get() pointer taken from it stays valid until the end of the full
// expression, which is the server call it is passed to.
Bstr In(std::string_view text) { return Bstr::FromAnsi(text); }

// The active window of this process (the host's), 0 for none.
intptr_t ForegroundWindow() {
  // No installed window service gives 0, as no active window does.
  platform::ui::WindowService* windows = platform::ui::InstalledServices().windows;
  return windows ? windows->Foreground() : 0;
}

// Quotes and accents that the engine would read as letters or marks become
// the one apostrophe it knows, and the euro sign goes. Every byte of `text`
// from `from` on is cleaned; the bytes before it were cleaned when they came.
void CleanQuotes(std::string& text, size_t from) {
  // Compacts in place: `out` trails `in` and falls one place further behind for each dropped byte.
  // For example, from 0, the bytes a, 0x80, b, 0x92, c become "ab'c", length 5 to 4.
  auto out = text.begin() + static_cast<std::ptrdiff_t>(from);
  for (auto in = out; in != text.end(); ++in) {
    const auto byte = static_cast<unsigned char>(*in);
    if (byte == 0x80) continue;
    *out++ = (byte == 0x92 || byte == 0x91 || byte == 0xB4 || byte == 0x60) ? '\'' : *in;
  }
  // Drops the tail left over by the removed bytes.
  text.erase(out, text.end());
}

client::ClientSetup LibrarySetup(client::ClientSetup setup) {
  setup.end_process_on_fatal = false;
  return setup;
}

}  // namespace

CHookline::CHookline(client::ClientSetup setup)
    : CVlmWinApp(client::kProductByExecPath, LibrarySetup(std::move(setup))) {}

CHookline::~CHookline() = default;

// One shared instance, built on first use; it is const, so it stays empty for every caller that
// receives it.
const StableText& CHookline::Empty() {
  static const StableText empty;
  return empty;
}

bool CHookline::InitInstance() {
  // The framework's control container has no counterpart: hosts hand in
  // choice controls by window id.
  paragraph_.clear();
  translation_handle_ = -1;
  current_direction_ = -1;
  if (const auto& app = application()) {
    int32_t ignored = 0;
    // The server's answer and its out number are not used.
    app->InitAppExecPath(In(m_strModuleName).Get(), -1, &ignored);
  }
  SetHostName(app_name());
  return true;
}

int CHookline::ExitInstance() {
  // Drops the translation handle and the pending paragraph before the base class tears down.
  QobEnd();
  return CVlmWinApp::ExitInstance();
}

bool CHookline::SetHostName(std::string_view name) {
  RefreshIfazLng();
  SetAppName(name);
  return true;
}

// --- Initialisation and translation ---

int32_t CHookline::InitHookline(std::string_view product_key, std::string_view app_name) {
  if (!application()) return 0;
  // The result of InitWithRegKey is not checked: 1 comes back whenever an application object
  // exists.
  InitWithRegKey(product_key);
  SetHostName(app_name);
  return 1;
}

int32_t CHookline::QobInit(int32_t direction) {
  // Stored before the application check, so it is kept even when no handle opens, and QobTranslate
  // uses it anyway.
  current_direction_ = direction;
  const auto& app = application();
  if (!app) return 0;
  intptr_t handle = -1;
  // A negative result is counted as the failed handle -1. Any of 0, -1 or -2 makes the answer 0.
  if (app->InitTranslation(direction, &handle) < 0) handle = -1;
  translation_handle_ = handle;
  app->SetTrdAutoProgress(0);
  return FailedHandle(translation_handle_) ? 0 : 1;
}

void CHookline::QobEnd() {
  translation_handle_ = -1;
  paragraph_.clear();
}

int32_t CHookline::QobSetParagraph(std::string_view text) {
  if (!application()) return 0;
  // Written as a subtraction so the sum cannot overflow; paragraph_ never exceeds kMaxParagraph,
  // so the right side stays non-negative. The raw size is checked before cleaning. For example,
  // 63990 pending bytes and 11 new ones give 11 > 10, and the paragraph is left untouched.
  if (text.size() > kMaxParagraph - paragraph_.size()) return 0;
  const size_t from = paragraph_.size();
  paragraph_.append(text);
  // Only the newly appended bytes are cleaned.
  CleanQuotes(paragraph_, from);
  return 1;
}

const StableText& CHookline::QobTranslate() {
  // Cleared first, so a missing application object, an empty paragraph or a failed translation
  // answers an empty text, never the previous one.
  last_translation_.Clear();
  const auto& app = application();
  if (!app || paragraph_.empty()) return last_translation_;
  // Set on every translation, so a language picked after QobInit still takes effect.
  app->SetTrdLanguage(current_direction_);
  Bstr translated;
  int32_t code = 0;
  if (app->TranslateText(In(paragraph_).Get(), translated.Put(), &code) >= 0)
    last_translation_.Assign(translated.ToAnsi());
  // Emptied even when translation failed, so the next paragraph starts afresh.
  paragraph_.clear();
  return last_translation_;
}

const StableText& CHookline::QobTranslateClipBrd() {
  // Only the handle -1 counts as closed here.
  if (translation_handle_ == -1) {
    if (auto* box = platform::ui::InstalledServices().message_box)
      box->Show("Clipboard Error", "", platform::ui::kMbOk);
    return Empty();
  }
  // The hook answers nothing both for a clipboard that does not open and
  // for one without text; either gives the empty text.
  std::optional<std::string> text = platform::system::ClipboardText();
  if (!text) return Empty();
  // The text is cut at its first NUL.
  if (const size_t nul = text->find('\0'); nul != std::string::npos) text->resize(nul);
  // When the text is refused, QobTranslate works on whatever paragraph was already pending.
  QobSetParagraph(*text);  // refused quietly when it does not fit
  return QobTranslate();
}

const StableText& CHookline::QobTranslatedChunk(int32_t start, int32_t count) {
  // Clamped in 64 bits: start + count never overflows.
  const std::string_view whole = last_translation_.view();
  const int64_t size = static_cast<int64_t>(whole.size());
  const int64_t from = std::max<int64_t>(start, 0);
  const int64_t length = std::max<int64_t>(count, 0);
  // For example, with a 10-character translation, start 8 and count 5 give the last 2 characters,
  // start -3 begins at 0, and start 10 gives the empty text.
  if (from >= size) {
    chunk_.Clear();
  } else {
    chunk_.Assign(whole.substr(static_cast<size_t>(from), static_cast<size_t>(std::min(length, size - from))));
  }
  return chunk_;
}

// --- Progress window ---

void CHookline::GasInit(std::string_view title) {
  // Ends any earlier progress window first, so every parent switch below is restored exactly once.
  GasEnd();
  const auto& app = application();
  if (!app) return;
  app->SetProgressStatus(-1);
  SetParentForeground();
  progress_open_ = true;
  app->SetCaptionAndTitle(In(app_name()).Get(), In(title).Get());
  app->ShowDlgProgress();
  intptr_t window = 0;
  // A failed handle query leaves 0, which GasInitWnd then returns.
  if (app->GetProgressHWnd(&window) < 0) window = 0;
  progress_window_ = window;
}

intptr_t CHookline::GasInitWnd(std::string_view title) {
  GasInit(title);
  return progress_window_;
}

void CHookline::GasRange(int32_t range) {
  if (const auto& app = application()) app->SetProgressRange(range);
}

void CHookline::GasPos(int32_t position) {
  if (const auto& app = application()) app->SetProgressPos(position);
}

int32_t CHookline::GasCancel() {
  const auto& app = application();
  int32_t cancelled = 0;
  // A missing application object or a failed query both read as not cancelled.
  if (!app || app->IsCancelled(&cancelled) < 0) return 0;
  return cancelled;
}

void CHookline::GasEnd() {
  const auto& app = application();
  // progress_open_ is only set when an application object exists; this guard makes repeated GasEnd
  // calls do nothing.
  if (!app || !progress_open_) return;
  app->EndDlgProgress();
  RestoreParent();
  progress_open_ = false;
  progress_window_ = 0;
}

// --- Languages and dictionary ---

int32_t CHookline::GetTrdDefLang() {
  const auto& app = application();
  if (!app) return -1;
  int32_t direction = -1;
  if (app->GetCurrTrdLang(&direction) < 0) direction = -1;
  // The fetched default becomes the direction of the next translation, or -1 on failure.
  current_direction_ = direction;
  return direction;
}

int32_t CHookline::QobGetLanguaje(std::string_view text) {
  const auto& app = application();
  if (!app) return -1;
  SetParentForeground();
  // The current direction is passed in as the starting value; a failed selection stores -1.
  int32_t direction = current_direction_;
  if (app->SelTrdLanguage(In(text).Get(), &direction) < 0) direction = -1;
  RestoreParent();
  current_direction_ = direction;
  return direction;
}

int32_t CHookline::QobGetLanguajes(std::string_view text, int32_t* pair) {
  const auto& app = application();
  int32_t direction = -1;
  if (app) {
    SetParentForeground();
    direction = current_direction_;
    if (app->GetTrdLanguage(In(text).Get(), &direction) < 0) direction = -1;
    RestoreParent();
    current_direction_ = direction;
  }
  if (pair) {
    pair[0] = direction;
    // The second number is always -1.
    pair[1] = -1;
  }
  return direction;
}

int32_t CHookline::QobGetWorldLanguaje(std::string_view text) {
  const auto& app = application();
  if (!app) return -1;
  SetParentForeground();
  int32_t language = -1;
  // Unlike the direction pickers, this leaves current_direction_ unchanged.
  if (app->GetTextLanguage(In(text).Get(), &language) < 0) language = -1;
  RestoreParent();
  return language;
}

int32_t CHookline::QobGetLangPairs(intptr_t choice) {
  const auto& app = application();
  platform::ui::WindowService* windows = platform::ui::InstalledServices().windows;
  if (!app || choice == 0 || !windows) return 0;
  app->TrdLangFillCombo(choice);
  return windows->ChoiceCount(choice);
}

int32_t CHookline::QobFindDiccWord(std::string_view word, char* type, const char** translation) {
  const auto& app = application();
  Bstr type_text;
  Bstr found;
  // On a failed look-up, both results are reset before they are copied out.
  if (app && app->FindWordInDict(In(word).Get(), type_text.Put(), found.Put()) < 0) {
    type_text.Reset();
    found.Reset();
  }
  // The caller's buffer has no size: only the two-letter code and its NUL
  // are written, and the look-up buffer keeps at most 259 characters.
  if (type) {
    const std::string code = type_text.ToAnsi().substr(0, kTypeCodeLetters);
    // Copies the code together with its NUL, at most three bytes.
    std::memcpy(type, code.c_str(), code.size() + 1);
  }
  const std::string text = found.ToAnsi().substr(0, kLookupBuffer - 1);
  std::memcpy(lookup_.data(), text.c_str(), text.size() + 1);
  // The pointer stays valid, but the next look-up overwrites what it shows.
  if (translation) *translation = lookup_.data();
  return app ? 1 : 0;
}

int32_t CHookline::EditDictionary(const char* word, int32_t direction) {
  if (!application()) return 0;
  // A null word is passed on as no word at all.
  ShowEditDictionary(ForegroundWindow(), word ? std::optional<std::string_view>(word) : std::nullopt,
                     direction);
  return 1;
}

int32_t CHookline::QobDownloadTransDict() {
  const auto& app = application();
  int32_t answer = 0;
  if (!app || app->ShowDlgAskDownload(&answer) < 0) return 0;
  return answer;
}

// --- Settings, parameters and shell ---

BSTR CHookline::ReadRegOptionStr(int32_t root, std::string_view key, std::string_view value) {
  const auto& app = application();
  if (!app) return nullptr;
  Bstr text;
  // Release hands the string's ownership to the caller.
  if (app->ReadRegKeyStr(root, In(key).Get(), In(value).Get(), text.Put()) < 0) return nullptr;
  return text.Release();
}

std::string CHookline::ReadRegText(int32_t root, std::string_view key, std::string_view value) {
  // Attach takes ownership, so the BSTR is freed once it has been converted.
  Bstr text = Bstr::Attach(ReadRegOptionStr(root, key, value));
  return text.ToAnsi();
}

const StableText& CHookline::WPReadRegOptionStr(int32_t root, std::string_view key,
                                                 std::string_view value) {
  // string_result_ is shared, so a later WPGetUrlAddress call overwrites this text.
  string_result_.Assign(ReadRegText(root, key, value));
  return string_result_;
}

int32_t CHookline::ReadRegOptionDw(int32_t root, std::string_view key, std::string_view value) {
  const auto& app = application();
  int32_t number = 0;
  if (!app || app->ReadRegKeyLong(root, In(key).Get(), In(value).Get(), &number) < 0) return 0;
  return number;
}

int32_t CHookline::SaveRegOptionStr(int32_t root, std::string_view key, std::string_view value,
                                    std::string_view text) {
  const auto& app = application();
  if (!app) return 0;
  // The save's result is not checked: 1 comes back whenever an application object exists.
  app->SaveRegKeyStr(root, In(key).Get(), In(value).Get(), In(text).Get());
  return 1;
}

int32_t CHookline::SaveRegOptionDw(int32_t root, std::string_view key, std::string_view value,
                                   int32_t number) {
  const auto& app = application();
  if (!app) return 0;
  // As with the text save, the result is ignored.
  app->SaveRegKeyLong(root, In(key).Get(), In(value).Get(), number);
  return 1;
}

BSTR CHookline::GetRegistryOptionStr(std::string_view name) {
  const auto& app = application();
  if (!app) return nullptr;
  Bstr text;
  if (app->GetRegistryOptionStr(In(name).Get(), text.Put()) < 0) return nullptr;
  // Rebuilt through the code page, as every narrow text of the library.
  return platform::component::BstrFromAnsi(text.ToAnsi());
}

int32_t CHookline::GetRegistryOptionDw(std::string_view name) {
  const auto& app = application();
  int32_t number = 0;
  if (!app || app->GetRegistryOptionDw(In(name).Get(), &number) < 0) return 0;
  return number;
}

BSTR CHookline::GetParamStr(int32_t code) {
  const auto& app = application();
  if (!app) return nullptr;
  Bstr text;
  if (app->GetParamStr(code, text.Put()) < 0) return nullptr;
  return platform::component::BstrFromAnsi(text.ToAnsi());
}

int32_t CHookline::GetParamLong(int32_t code) {
  const auto& app = application();
  int32_t number = 0;
  if (!app || app->GetParamLong(code, &number) < 0) return 0;
  return number;
}

int32_t CHookline::SetParamStr(int32_t code, BSTR text) {
  const auto& app = application();
  if (!app) return 0;
  // The caller keeps ownership of `text`; the setter's result is ignored.
  app->SetParamStr(code, text);
  return 1;
}

int32_t CHookline::SetParamLong(int32_t code, int32_t number) {
  const auto& app = application();
  if (!app) return 0;
  app->SetParamLong(code, number);
  return 1;
}

std::string CHookline::UrlText(std::string_view key, int32_t language) {
  const auto& app = application();
  if (!app) return {};
  Bstr text;
  if (app->GetUrlAddress(In(key).Get(), language, text.Put()) < 0) return {};
  return text.ToAnsi();
}

BSTR CHookline::GetUrlAddress(std::string_view key, int32_t language) {
  if (!application()) return nullptr;
  // A failed look-up still gives a new BSTR, of the empty text; null comes back only without an
  // application object.
  return platform::component::BstrFromAnsi(UrlText(key, language));
}

const StableText& CHookline::WPGetUrlAddress(std::string_view key, int32_t language) {
  string_result_.Assign(UrlText(key, language));
  return string_result_;
}

int32_t CHookline::QobShellExecute(std::string_view target) {
  // Opened as one argument of the desktop's opener or the browser's
  // command, never through a shell; an empty text opens nothing.
  if (target.empty()) return 1;
  // No parent window is given, and the opener's result is not checked.
  qob::common::ShellOpenUrl(0, "open", target, "", "", kShowNormal);
  return 1;
}

int32_t CHookline::QobOpciones() {
  if (!application()) return 0;
  // The options dialog is shown over the host's active window.
  return ShowOptions(ForegroundWindow(), 1) ? 1 : 0;
}

}  // namespace hookline
