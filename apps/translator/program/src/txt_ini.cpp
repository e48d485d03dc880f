#include "translator/txt_ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "glosshub/interfaces.h"
#include "platform/component/activation.h"
#include "platform/component/bstr.h"
#include "platform/component/guid.h"
#include "platform/system/paths.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "translator/pelvar_dlg.h"

namespace translator {
namespace component = platform::component;
using component::Bstr;
using component::ComPtr;

namespace {

// The page's print geometry: a letter page with margins of 1, 1, 0.5 and
// 1 inch (left, top, right, bottom), in twips.
constexpr TwipsRect kPrintMargins{1440, 1440, 720, 1440};
// Margins of the Print command, in inches.
constexpr double kPrintLeft = 1.0, kPrintTop = 0.8, kPrintRight = 0.6, kPrintBottom = 0.8;

// The catalogue text with its first `marker` ("%s" or "%d") replaced: the
// argument never becomes a format.
std::string Fill(std::string text, std::string_view marker, const std::string& argument) {
  const size_t at = text.find(marker);
  if (at != std::string::npos) text.replace(at, marker.size(), argument);
  return text;
}

// Blanks trimmed at both ends.
std::string Trimmed(const std::string& word) {
  constexpr const char* kBlanks = " \t\r\n\v\f";
  const size_t first = word.find_first_not_of(kBlanks);
  if (first == std::string::npos) return {};
  return word.substr(first, word.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

CTxtIni::CTxtIni(int template_id, StringLoader strings)
    : CTabDlg(template_id), strings_(std::move(strings)),
      editor_(std::make_unique<CRtfEd>(own_pane_)) {}

CTxtIni::~CTxtIni() { pane_->SetListener(nullptr); }

void CTxtIni::AttachPane(IRichPane& pane, IPrinterServices* printers, IFontServices* fonts) {
  pane_->SetListener(nullptr);
  pane_ = &pane;
  editor_ = std::make_unique<CRtfEd>(pane, printers, fonts);
}

void CTxtIni::DetachPane() {
  pane_->SetListener(nullptr);
  pane_ = &own_pane_;
  editor_ = std::make_unique<CRtfEd>(own_pane_);
  view_ = nullptr;
  dialog_open_ = false;
}

CPelvarDlg* CTxtIni::Wizard() const { return static_cast<CPelvarDlg*>(context()); }

bool CTxtIni::OnInitDialog() {
  editor_->SetPageSize(kDefaultPageWidth, kDefaultPageHeight);
  editor_->SetMargins(kPrintMargins);
  editor_->SetWrapMode(2);
  editor_->UpdatePageSize();
  editor_->ApplyWrapMode();
  pane_->LimitText(kSourcePaneLimit);
  pane_->SetListener(this);
  editor_->NewDocument();
  return CTabDlg::OnInitDialog();
}

void CTxtIni::LendPane() {
  CPelvarDlg* wizard = Wizard();
  if (!wizard) return;
  for (const int index : {kSpellPage, kMarkPage, kTargetPage}) {
    auto* borrower = dynamic_cast<CPaneBorrower*>(wizard->pages().page(index));
    if (borrower && !borrower->HasSourceEditor()) borrower->SetSourceEditor(*editor_);
  }
}

void CTxtIni::OnSetActive(int) {
  // A page that borrowed the pane took its notifications while it showed.
  pane_->SetListener(this);
  if (view_) view_->PlacePane();
  LendPane();
  CPelvarDlg* wizard = Wizard();
  const std::string title = strings_ ? strings_(kAppNameString) : std::string();
  if (view_) view_->SetCaption(title);
  if (!wizard || !wizard->document_changed) return;
  const std::string& path = wizard->document_path;
  bool loaded = true;
  if (wizard->new_text) {
    editor_->NewDocument();
  } else if (!wizard->converter_path.empty() &&
             !(wizard->document_type == kWordOrRtfType && IsRtfFile(path))) {
    loaded = LoadDocument(wizard->document_type, path, wizard->converter_path);
  } else if (editor_->LoadFile(path) != 1) {
    Message(kMsgCannotLoad);
    loaded = false;
  }
  // A document that did not load leaves everything as it was, the flag
  // included, so the next showing tries again: the pane still holds the
  // old document, which must not be translated and saved under the new
  // name.
  if (!loaded) return;
  wizard->translated_file = MakeTargetFileName(path);
  wizard->document_changed = false;
  if (view_) view_->SetCaption(title + " - " + path);
  pane_->SetModified(true);  // the translation page splits it again
  wizard->source_changed = false;
  wizard->translated = false;
}

bool CTxtIni::OnKillActive() {
  if (dialog_open_ && view_) view_->CloseFindDialog();
  dialog_open_ = false;
  if (CPelvarDlg* wizard = Wizard()) wizard->language_check = true;
  return true;
}

bool CTxtIni::LoadDocument(int /*type*/, const std::string& path, const std::string& converter) {
  component::CLSID clsid{};
  ComPtr<glosshub::ITrdParse> parse;
  if (component::ClsidFromProgId("Glosshub.TrdParse", clsid) != component::S_OK ||
      component::CreateInstance(clsid, parse) != component::S_OK || !parse) {
    Message(kMsgConverterMissing);
    return false;
  }
  component::VARIANT_BOOL ok = 0;
  parse->SetTextAndFilter(Bstr::FromAnsi(path).Get(), Bstr::FromAnsi(converter).Get(), &ok);
  if (ok == 0) {
    Message(kMsgConversionError);
    return false;
  }
  Bstr text;
  parse->GetSrcText(text.Put());
  // RTF the pane refuses (too long, malformed) is a failed conversion too:
  // the pane keeps what it held.
  if (editor_->LoadFromString(text.ToAnsi()) != kStreamOk) {
    Message(kMsgConversionError);
    return false;
  }
  return true;
}

bool CTxtIni::IsRtfFile(const std::string& path) {
  if (path.empty()) return false;
  std::string native;
  if (!platform::system::ToNativePath(path, native)) return false;
  // Without blocking on a FIFO, and only a regular file counts.
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  char head[6] = {};
  const bool rtf = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                   read(fd, head, sizeof head) == static_cast<ssize_t>(sizeof head) &&
                   std::memcmp(head, "{\\rtf1", sizeof head) == 0;
  close(fd);
  return rtf;
}

std::string CTxtIni::MakeTargetFileName(const std::string& source) {
  if (source.empty()) return {};
  const size_t cut = source.find_last_of("\\/");
  const size_t name = cut == std::string::npos ? (source.size() > 1 && source[1] == ':' ? 2 : 0)
                                               : cut + 1;
  return source.substr(0, name) + "T_" + source.substr(name);
}

void CTxtIni::Message(int id, const std::string& argument) {
  std::string text = strings_ ? strings_(id) : std::string();
  if (id == kMsgNotFound) text = Fill(text, "%s", argument);
  if (id == kMsgReplacements) text = Fill(text, "%d", argument);
  CPelvarDlg* wizard = Wizard();
  const std::string title = wizard ? wizard->app.app_name() : std::string();
  if (auto* box = platform::ui::InstalledServices().message_box) {
    box->Show(text, title, platform::ui::kMbOk | platform::ui::kMbIconInformation);
  }
}

void CTxtIni::OnChange() {
  if (CPelvarDlg* wizard = Wizard()) wizard->source_changed = true;
}

void CTxtIni::OnRightClick(long, long) { OnContextMenu(); }

std::map<int, bool> CTxtIni::MenuState() const {
  long start = 0, end = 0;
  pane_->GetSel(start, end);
  const bool selection = start != end;
  return {
      {kCmdUndo, pane_->CanUndo()},
      {kCmdCut, selection},
      {kCmdCopy, selection},
      {kCmdPaste, view_ && view_->ClipboardHasText()},
      {kCmdChangeFont, selection},
      {kCmdFind, !dialog_open_},
      {kCmdReplace, !dialog_open_},
      {kCmdFindNext, !find_.find.empty()},
      {kCmdPrint, true},
      {kCmdDictionary, true},
  };
}

void CTxtIni::OnContextMenu() {
  if (!view_) return;
  const std::map<int, bool> state = MenuState();
  const int chosen = view_->TrackContextMenu(state);
  const auto it = state.find(chosen);
  if (it != state.end() && it->second) OnCommand(chosen);
}

void CTxtIni::OpenDialog(bool replace, std::string& buffer) {
  // The word at the caret; without one the command's previous word stays.
  editor_->GetWordAtSelection(buffer, kCaretWordBytes);
  find_.find = buffer;
  if (dialog_open_ || !view_) return;
  dialog_open_ = view_->OpenFindDialog(replace, find_);
}

bool CTxtIni::OnCommand(int id) {
  switch (id) {
    case kCmdUndo: pane_->Undo(); return true;
    case kCmdCut: pane_->Cut(); return true;
    case kCmdCopy: pane_->Copy(); return true;
    case kCmdPaste: pane_->Paste(); return true;
    case kCmdChangeFont: editor_->ChangeFont(); return true;
    case kCmdPrint: {
      CPelvarDlg* wizard = Wizard();
      editor_->Print(wizard ? wizard->document_path : std::string(), kPrintLeft, kPrintTop,
                     kPrintRight, kPrintBottom);
      return true;
    }
    case kCmdFind: OpenDialog(false, find_buffer_); return true;
    case kCmdReplace: OpenDialog(true, replace_buffer_); return true;
    case kCmdFindNext:
      if (!find_.find.empty() && !FindNext()) Message(kMsgNotFound, find_.find);
      return true;
    case kCmdDictionary: {
      std::string word;
      editor_->GetWordAtSelection(word, kCaretWordBytes);
      if (CPelvarDlg* wizard = Wizard()) {
        wizard->app.ShowEditDictionary(wizard->window, Trimmed(word), wizard->direction);
      }
      return true;
    }
    default: return false;
  }
}

bool CTxtIni::FindNext() {
  const unsigned flags = (find_.whole_word ? kFindWholeWord : 0u) |
                         (find_.match_case ? kFindMatchCase : 0u);
  return editor_->FindText(find_.find, flags) >= 0;
}

bool CTxtIni::ReplaceSelection() {
  long start = 0, end = 0;
  pane_->GetSel(start, end);
  if (start == end) return false;
  pane_->ReplaceSel(find_.replace, true);
  long after = 0;
  pane_->GetSel(after, after);
  editor_->SetSel(start, after, true);
  return true;
}

long CTxtIni::ReplaceAll() {
  const unsigned flags = (find_.whole_word ? kFindWholeWord : 0u) |
                         (find_.match_case ? kFindMatchCase : 0u);
  // Every occurrence of the text as it stands, replaced from the last to
  // the first: the positions before a replacement stay valid, and text
  // the replacement brings (even the find text itself) is never searched.
  const std::vector<long> matches = editor_->FindAll(find_.find, flags);
  const long length = static_cast<long>(find_.find.size());
  for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
    editor_->SetSel(*it, *it + length, false);
    ReplaceSelection();
  }
  if (matches.empty()) {
    editor_->SetSel(0, 0, false);
  } else {
    // The last replacement selected, as a pass from the start would leave it.
    long start = 0, end = 0;
    pane_->GetSel(start, end);
    const long shift = (end - start) - length;
    const long last = matches.back() + shift * static_cast<long>(matches.size() - 1);
    editor_->SetSel(last, last + (end - start), true);
  }
  return static_cast<long>(matches.size());
}

void CTxtIni::OnFindDialog(FindEvent event, const FindSettings& settings) {
  find_ = settings;
  switch (event) {
    case FindEvent::kClosing: dialog_open_ = false; break;
    case FindEvent::kFindNext:
      if (!find_.find.empty() && !FindNext()) Message(kMsgNotFound, find_.find);
      break;
    case FindEvent::kReplace:
      ReplaceSelection();
      if (!FindNext()) {
        if (view_) view_->CloseFindDialog();
        dialog_open_ = false;
      }
      break;
    case FindEvent::kReplaceAll:
      Message(kMsgReplacements, std::to_string(ReplaceAll()));
      break;
  }
}

}  // namespace translator
