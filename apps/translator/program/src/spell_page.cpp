/*
 * Runs the wizard's spell-check page over the rich-text pane, using a checker library that is
 * loaded on demand. On each show it reads the not-translate markers and the company key from the
 * application. It opens a checker for the language in the low 16 bits of the wizard's direction,
 * and reopens it only when that language changes. Start takes a snapshot of the pane text into
 * copy_ and passes it to FindNextError, which selects each unknown word. Change, Ignore and Add
 * act on that word and move on, and Mark frames the selection with the markers. scan_.shift keeps
 * the snapshot's offsets in step with the pane as edits change its length.
 */
#include "translator/spell_page.h"

#include "lingoport/interfaces.h"
#include "platform/component/bstr.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "translator/pelvar_dlg.h"

namespace translator {

namespace component = platform::component;
using component::Bstr;
using component::ComPtr;

namespace {

// Option bit 0 of the checker: make suggestions for unknown words.
constexpr int32_t kMakeSuggestions = 1;

std::string ParamStr(lingoport::IVlmApplication& application, int32_t param) {
  Bstr value;
  // A failing query gives an empty string, so a missing marker or key stays empty and the show
  // does not fail.
  if (application.GetParamStr(param, value.Put()) < 0) return {};
  return component::BstrToAnsi(value.Get());
}

}  // namespace

CSpell::CSpell(int template_id, StringLoader strings, LibraryLoader loader)
    : CTabDlg(template_id), strings_(std::move(strings)), loader_(std::move(loader)) {}

CSpell::~CSpell() { CloseChecker(); }

CPelvarDlg* CSpell::Wizard() const { return static_cast<CPelvarDlg*>(context()); }

void CSpell::OnSetActive(int) {
  if (IRichPane* pane = Pane()) {
    pane->SetListener(this);
    // The caret goes to the start, so a check begun here scans from the top.
    editor_->SetSel(0, 0, true);
  }
  if (view_) view_->PlacePane();
  controls_ = SpellControls{};
  copy_.reset();  // the start state: no check under way
  CPelvarDlg* wizard = Wizard();
  // Only the low 16 bits of direction name the checker language: a direction of 0x00090007 gives
  // language 7.
  const int language = wizard ? static_cast<int>(static_cast<uint32_t>(wizard->direction) & 0xFFFF) : 0;
  const ComPtr<lingoport::IVlmApplication> application =
      wizard ? wizard->app.GetApplication() : ComPtr<lingoport::IVlmApplication>();
  // Without an application the markers are cleared and the checker is closed, so Start does
  // nothing until a later show opens a checker.
  if (!application) {
    markers_ = NotTranslateMarkers{};
    CloseChecker();
  } else {
    markers_.begin = ParamStr(*application.Get(), kParamBeginMarker);
    markers_.end = ParamStr(*application.Get(), kParamEndMarker);
    company_key_ = ParamStr(*application.Get(), kParamCompanyKey);
    // The checker is kept across shows while the language stays the same. The -1 that CloseChecker
    // leaves in open_language_ forces a reopen.
    if (!checker_ || open_language_ != language) OpenChecker(*application.Get(), language);
  }
  ShowControls();
}

bool CSpell::OnKillActive() {
  // The source page takes the pane's notifications back when it shows.
  if (IRichPane* pane = Pane()) pane->SetListener(nullptr);
  return true;
}

// The library is loaded once and kept. The registry path is passed only on that first load, so a
// company key read on a later show does not reach the library.
bool CSpell::LoadSpellChecker() {
  if (library_) return true;
  library_ = loader_ ? loader_() : nullptr;
  if (!library_) return false;
  if (library_->entry.set_reg_path && !company_key_.empty())
    library_->entry.set_reg_path(company_key_.c_str());
  return true;
}

void CSpell::OpenChecker(lingoport::IVlmApplication& application, int language) {
  // If the library cannot be loaded, the user is offered the dictionary download instead.
  if (!LoadSpellChecker()) return CannotLoad(&application);
  // Any earlier checker is closed first, so only one handle is held at a time.
  CloseChecker();
  if (library_->entry.open)
    checker_ = library_->entry.open(std::to_string(language).c_str(), 0);
  if (!checker_) return CannotLoad(&application);
  CPelvarDlg* wizard = Wizard();
  intptr_t engine = 0;
  // The general dictionary is handed over only when translation init yields an engine other than 0
  // or -1.
  if (wizard && application.InitTranslation(wizard->direction, &engine) >= 0 && engine != 0 &&
      engine != -1) {
    application.InitEditDict();
    GiveGeneralDictionary();
  }
  // Suggestions are switched on for each opened checker, and ShowNextError lists them.
  if (library_->entry.options) library_->entry.options(checker_, kMakeSuggestions);
  open_language_ = language;
}

void CSpell::CloseChecker() {
  if (checker_ && library_ && library_->entry.close) library_->entry.close(checker_);
  checker_ = 0;
  open_language_ = -1;
}

// Asks whether to fetch dictionaries. Only a Yes, with an application present, goes on to ask for
// the download address and open it.
void CSpell::CannotLoad(lingoport::IVlmApplication* application) {
  if (Message(kMsgSpellCannotLoad, platform::ui::kMbYesNo | platform::ui::kMbIconQuestion) !=
          platform::ui::kIdYes ||
      !application)
    return;
  Bstr url;
  if (application->GetUrlDownloadDicts(url.Put()) < 0) return;
  const std::string address = component::BstrToAnsi(url.Get());
  // Only http, https and mailto addresses open; the opener refuses the rest.
  if (const platform::ui::UrlOpener* opener = platform::ui::InstalledServices().url_opener;
      opener && !address.empty())
    opener->Open(address);
}

// This is called again before each check action, so the checker gets the dictionary pointer the
// translation holds at that moment. Any missing piece makes it return silently.
void CSpell::GiveGeneralDictionary() {
  CPelvarDlg* wizard = Wizard();
  if (!wizard || !checker_ || !library_ || !library_->entry.set_general_dictionary) return;
  const ComPtr<lingoport::IVlmApplication> application = wizard->app.GetApplication();
  if (!application) return;
  ComPtr<lingoport::IVlmTranslation> translation;
  if (application->GetIVlmTranslation(translation.Put()) < 0 || !translation) return;
  uint64_t dictionary = 0;
  if (translation->GetPtrGenDict(&dictionary) < 0 || dictionary == 0) return;
  // The whole address: the engine's dictionary lives anywhere in a 64-bit
  // process.
  library_->entry.set_general_dictionary(
      checker_, reinterpret_cast<void*>(static_cast<uintptr_t>(dictionary)));
}

// Shift restarts at 0 because the fresh snapshot's offsets equal the pane's.
void CSpell::TakeTextCopy() {
  copy_ = std::make_unique<std::string>();
  if (editor_) editor_->GetAllText(*copy_);
  scan_.shift = 0;
}

void CSpell::OnStart() {
  if (!checker_ || !editor_) return;
  GiveGeneralDictionary();
  TakeTextCopy();
  SetChecking(true);
  ShowNextError(false);
  if (view_) view_->FocusIgnore();
}

// When continuing, the scan starts one past the selection's end, so a selection of 10 to 15 scans
// from 16 and the word just handled is not checked again. Otherwise the scan starts at the
// selection's start. On success it fills the controls, preselects the first suggestion or else the
// word itself, and selects the word in the pane. When no error remains, it reports completion and
// returns false.
bool CSpell::ShowNextError(bool continuing) {
  if (!editor_ || !copy_) return false;
  long start = 0, end = 0;
  editor_->GetSel(start, end);
  scan_.start = continuing ? end + 1 : start;
  scan_.end = scan_.start;
  const std::string word = FindNextError(*copy_, scan_, markers_, *this);
  if (word.empty()) {
    Message(kMsgSpellComplete, platform::ui::kMbOk | platform::ui::kMbIconInformation);
    return false;
  }
  controls_.not_found = word;
  controls_.suggestion = 0;
  controls_.suggestions.clear();
  const OrthokitEntryPoints& entry = library_->entry;
  if (entry.suggestion_number && entry.suggestion) {
    // Suggestions are read right after FindNextError's check of this word, with nothing in
    // between.
    const unsigned count = entry.suggestion_number(checker_);
    for (unsigned i = 0; i < count; ++i) {
      const char* suggestion = entry.suggestion(checker_, i);
      if (suggestion) controls_.suggestions.emplace_back(suggestion);
    }
  }
  controls_.change_to = controls_.suggestions.empty() ? word : controls_.suggestions.front();
  editor_->SetSel(scan_.start, scan_.end, true);
  ShowControls();
  return true;
}

int CSpell::CheckWord(const std::string& word) {
  // Without a check function every word counts as known, because FindNextError treats only verdict
  // 0 as an error.
  if (!library_->entry.check_word) return 1;
  return library_->entry.check_word(checker_, word.c_str());
}

// The first suggestion serves as the automatic replacement when FindNextError gets verdict 2.
std::optional<std::string> CSpell::Replacement() {
  const char* text = library_->entry.suggestion ? library_->entry.suggestion(checker_, 0) : nullptr;
  if (!text) return std::nullopt;
  return std::string(text);
}

void CSpell::ReplaceInPane(long start, long end, const std::string& text) {
  editor_->SetSel(start, end, false);
  editor_->Pane().ReplaceSel(text, true);
}

void CSpell::OnChangeWord() {
  // The list's double click reaches here in any state: without a check
  // under way there is no word to change.
  if (!checker_ || !Checking()) return;
  GiveGeneralDictionary();
  ReadControls();
  long start = 0, end = 0;
  editor_->GetSel(start, end);
  editor_->Pane().ReplaceSel(controls_.change_to, true);
  // Shift grows by the length difference: replacing a 5-byte selection with 7 bytes adds 2, so
  // later snapshot offsets still map onto the pane.
  scan_.shift += static_cast<long>(controls_.change_to.size()) - (end - start);
  if (library_->entry.add_to_change_list)
    library_->entry.add_to_change_list(checker_, controls_.not_found.c_str(),
                                       controls_.change_to.c_str());
  ShowNextError(true);
}

void CSpell::OnIgnore() { ListWordAndGoOn(library_ ? library_->entry.add_to_ignore_list : nullptr); }

void CSpell::OnAdd() { ListWordAndGoOn(library_ ? library_->entry.add_to_dictionary : nullptr); }

// Ignore and Add share this path. A null function, as when no library is loaded, still moves on to
// the next error.
void CSpell::ListWordAndGoOn(void (*add)(intptr_t, const char*)) {
  if (!checker_ || !Checking()) return;
  GiveGeneralDictionary();
  ReadControls();
  if (add) add(checker_, controls_.not_found.c_str());
  ShowNextError(true);
}

void CSpell::OnMark() {
  if (!editor_) return;
  ReadControls();
  long start = 0, end = 0;
  editor_->GetSel(start, end);
  if (start >= end) return;
  // A snapshot is taken first, so shift has a base even when no check is under way.
  if (!copy_) TakeTextCopy();
  // The pane's selection equals the copy's text at start minus shift
  // wherever Mark can run: a click into the pane drops the copy.
  const std::string framed = FrameWithMarkers(editor_->GetTextRange(start, end), markers_);
  editor_->Pane().ReplaceSel(framed, true);
  // The same length bookkeeping as Change: each marker's bytes push later text further along the
  // pane.
  scan_.shift += static_cast<long>(framed.size()) - (end - start);
  if (controls_.checking) ShowNextError(true);
}

void CSpell::OnSuggestionChosen() {
  ReadControls();
  const int index = controls_.suggestion;
  // A negative or too large index leaves change_to as it was.
  if (index >= 0 && static_cast<size_t>(index) < controls_.suggestions.size())
    controls_.change_to = controls_.suggestions[static_cast<size_t>(index)];
  ShowControls();
}

bool CSpell::OnCommand(int id) {
  switch (id) {
    case kSpellStartId: OnStart(); return true;
    case kSpellChangeId: OnChangeWord(); return true;
    case kSpellIgnoreId: OnIgnore(); return true;
    case kSpellAddId: OnAdd(); return true;
    case kSpellMarkId: OnMark(); return true;
    default: return false;
  }
}

void CSpell::OnChange() {
  if (CPelvarDlg* wizard = Wizard()) wizard->source_changed = true;
}

void CSpell::OnFocus(bool gained) {
  if (!gained) return;
  // Focus gained by the pane ends any check, because user edits would leave the snapshot's offsets
  // out of step.
  copy_.reset();
  SetChecking(false);
}

void CSpell::SetChecking(bool checking) {
  controls_.checking = checking;
  ShowControls();
}

void CSpell::ReadControls() {
  if (view_) view_->ReadControls(controls_);
}

void CSpell::ShowControls() {
  if (view_) view_->ShowControls(controls_);
}

int CSpell::Message(int id, unsigned flags) {
  auto* box = platform::ui::InstalledServices().message_box;
  // Without a message box the answer is what SilentAnswer gives for these flags, so callers such
  // as CannotLoad still get a value.
  if (!box) return platform::ui::SilentAnswer(flags);
  CPelvarDlg* wizard = Wizard();
  return box->Show(strings_ ? strings_(id) : std::string(), wizard ? wizard->app.app_name() : std::string(),
                   flags);
}

}  // namespace translator
