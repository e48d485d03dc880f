/*
 * Runs the source page. It owns the rich-text pane that other pages borrow, loads the wizard's
 * chosen document into it (directly from the file or through the Glosshub.TrdParse converter
 * component), and routes editing, search and dictionary commands. On activation it takes the
 * pane's notifications back, lends the editor to pages that lack one, and reloads only when the
 * wizard's document_changed is set. A successful load marks the pane modified so the translation
 * page splits again, sets the target file name, and clears source_changed and translated.
 */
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
#include "platform/text/ascii.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "translator/pelvar_dlg.h"

namespace translator {
namespace component = platform::component;
using component::Bstr;
using component::ComPtr;

namespace {


}  // namespace

// The command handler reports through this page's Message and is bound to editor_ as it stands
// now. AttachPane binds it again.
CTxtIni::CTxtIni(int template_id, StringLoader strings)
    : CTabDlg(template_id), strings_(std::move(strings)),
      commands_([this](int id, const std::string& argument) { Message(id, argument); }) {
  commands_.Bind(editor_);
}

CTxtIni::~CTxtIni() = default;

// pane_ and editor_ are read again from the holder after every Attach or Detach, and commands_ is
// rebound, so all three refer to the same pane.
void CTxtIni::AttachPane(IRichPane& pane, IPrinterServices* printers, IFontServices* fonts) {
  panes_.Attach(pane, printers, fonts);
  pane_ = &panes_.Pane();
  editor_ = &panes_.Editor();
  commands_.Bind(editor_);
}

// The view is dropped from both the page and the commands, so neither calls the old view
// afterwards.
void CTxtIni::DetachPane() {
  panes_.Detach();
  pane_ = &panes_.Pane();
  editor_ = &panes_.Editor();
  commands_.Bind(editor_);
  view_ = nullptr;
  commands_.SetView(nullptr);
}

CPelvarDlg* CTxtIni::Wizard() const { return static_cast<CPelvarDlg*>(context()); }

// Print geometry and the length limit are set before the empty document starts. This page becomes
// the listener for OnChange and OnRightClick.
bool CTxtIni::OnInitDialog() {
  SetPagePrintGeometry(*editor_);
  pane_->LimitText(kSourcePaneLimit);
  pane_->SetListener(this);
  editor_->NewDocument();
  return CTabDlg::OnInitDialog();
}

// Only CPaneBorrower pages without a source editor receive one, so each borrower is given the
// editor once.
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
  // A new text empties the pane. The converter is used unless the type is kWordOrRtfType and the
  // file starts with the RTF header. In that case, or when no converter is set, the editor loads
  // the file itself, and 1 means success.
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
  // The target name is derived from the new path only after a successful load.
  wizard->translated_file = MakeTargetFileName(path);
  wizard->document_changed = false;
  if (view_) view_->SetCaption(title + " - " + path);
  pane_->SetModified(true);  // the translation page splits it again
  wizard->source_changed = false;
  wizard->translated = false;
}

bool CTxtIni::OnKillActive() {
  if (commands_.DialogOpen()) commands_.CloseFindDialog();
  if (CPelvarDlg* wizard = Wizard()) wizard->language_check = true;
  return true;
}

// The type argument is ignored. Failure to create the component, a false result from
// SetTextAndFilter, or text the pane rejects each shows a message and returns false.
bool CTxtIni::LoadDocument(int /*type*/, const std::string& path, const std::string& converter) {
  component::CLSID clsid{};
  ComPtr<glosshub::ITrdParse> parse;
  if (component::ClsidFromProgId("Glosshub.TrdParse", clsid) != component::S_OK ||
      component::CreateInstance(clsid, parse) != component::S_OK || !parse) {
    Message(kMsgConverterMissing);
    return false;
  }
  // ok starts at 0, so a call that never sets it counts as a failure.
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

// True only for a regular file whose first six bytes are exactly "{\rtf1". An empty path, a path
// that cannot be made native, a file that cannot be opened, or one shorter than six bytes all give
// false.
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

// Inserts "T_" before the file name: after the last slash or backslash, or after a leading drive
// such as "C:" when there is none. "/doc/a.rtf" gives "/doc/T_a.rtf", "C:a.txt" gives "C:T_a.txt",
// and an empty path stays empty.
std::string CTxtIni::MakeTargetFileName(const std::string& source) {
  if (source.empty()) return {};
  const size_t cut = source.find_last_of("\\/");
  const size_t name = cut == std::string::npos ? (source.size() > 1 && source[1] == ':' ? 2 : 0)
                                               : cut + 1;
  return source.substr(0, name) + "T_" + source.substr(name);
}

// The text is looked up by id, or is empty without a loader. The id and the argument are passed on
// as well.
void CTxtIni::Message(int id, const std::string& argument) {
  CPelvarDlg* wizard = Wizard();
  ShowPaneMessage(strings_ ? strings_(id) : std::string(), id, argument,
                  wizard ? wizard->app.app_name() : std::string());
}

void CTxtIni::OnChange() {
  if (CPelvarDlg* wizard = Wizard()) wizard->source_changed = true;
}

void CTxtIni::OnRightClick(long, long) { OnContextMenu(); }

// The dictionary entry is always enabled, added on top of the commands' own states.
std::map<int, bool> CTxtIni::MenuState() const {
  std::map<int, bool> state = commands_.MenuState();
  state[kCmdDictionary] = true;
  return state;
}

void CTxtIni::OnContextMenu() {
  if (const int chosen = commands_.TrackMenu(MenuState())) OnCommand(chosen);
}

// The dictionary takes up to kCaretWordBytes at the selection, trims the whitespace and opens in
// the wizard's window. It returns true even without a wizard. Other ids go to the commands with
// the document path, which is empty without a wizard.
bool CTxtIni::OnCommand(int id) {
  if (id == kCmdDictionary) {
    std::string word;
    editor_->GetWordAtSelection(word, kCaretWordBytes);
    if (CPelvarDlg* wizard = Wizard()) {
      const std::string trimmed(platform::text::Trim(word, platform::text::kWhiteSpace));
      wizard->app.ShowEditDictionary(wizard->window, trimmed, wizard->direction);
    }
    return true;
  }
  CPelvarDlg* wizard = Wizard();
  return commands_.OnCommand(id, wizard ? wizard->document_path : std::string());
}

bool CTxtIni::FindNext() { return commands_.FindNext(); }

long CTxtIni::ReplaceAll() { return commands_.ReplaceAll(); }

void CTxtIni::OnFindDialog(FindEvent event, const FindSettings& settings) {
  commands_.OnFindDialog(event, settings);
}

}  // namespace translator
