/*
 * Works out which document type the type page proposes for the wizard's document, and writes the
 * user's choice back to the wizard. ListDocTypes walks the application's type table once, when the
 * page initialises. On each showing, ProposeDocType starts from the wizard's current type and may
 * replace it using the file's first bytes, its extension or a byte count from GuessTextType.
 * ReadDocumentStart reads those bytes. The proposal is matched against the listed items to set the
 * selection. OnKillActive stores the chosen type and its converter path in the wizard, and marks
 * the document changed only when the type differs.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/component/bstr.h"
#include "platform/text/case_table.h"
#include "qob/common/file_helpers.h"
#include "translator/first_pages.h"

namespace translator {

namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;

// Longest line of a text with short lines.
constexpr size_t kShortLine = 120;
// "WPC" after a byte 255: the start of a word-processor document.
constexpr std::string_view kWpcSignature = "\xFF\x57\x50\x43";

// The extension of the file's name (after its last dot), upper case; empty
// for none.
std::string ExtensionOf(std::string_view path) {
  // Both separators are accepted, and a dot in a folder name is never taken: "x.d/readme" has no
  // extension, and "a.tar.gz" gives "GZ".
  const size_t slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : platform::text::ToUpper(name.substr(dot + 1));
}

// Inclusive range: any type number between the two constants counts as plain text.
bool IsPlainTextType(int type) { return type >= kDocTypeDosText && type <= kDocTypeDosShortLines; }

}  // namespace

std::vector<DocTypeItem> ListDocTypes(lingoport::IVlmApplication* application) {
  std::vector<DocTypeItem> items;
  if (!application) return items;
  // Type numbers are small; the bound only stops a table that never ends.
  for (int32_t type = 1; type < 10000; ++type) {
    Bstr name, converter, ext;
    int32_t save = 0;
    // A failing call or an empty extension ends the list. A "*" extension skips only that type, so
    // the listed type numbers need not be consecutive.
    if (application->GetDocTypeData(type, name.Put(), converter.Put(), &save, ext.Put()) < 0) break;
    const std::string extension = BstrToAnsi(ext.Get());
    if (extension.empty()) break;
    if (extension == "*") continue;
    items.push_back({type, BstrToAnsi(name.Get())});
  }
  return items;
}

// A line ended by CR or LF that is longer than kShortLine bytes clears short_lines. Other bytes
// are tallied into dos (0x81 to 0xAF) or windows (0xC0 and up), or neither. For example, a
// 150-byte line holding 3 dos bytes and 1 windows byte gives kDocTypeDosText. A tie, including
// empty input, falls to the windows or plain side.
int GuessTextType(std::string_view bytes) {
  bool short_lines = true;
  size_t line = 0;
  size_t dos = 0, windows = 0;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r' || c == '\n') {
      if (line > kShortLine) short_lines = false;
      line = 0;
      continue;
    }
    ++line;
    if (byte >= 0x81 && byte <= 0xAF) ++dos;
    if (byte >= 0xC0) ++windows;
  }
  if (short_lines) return dos > windows ? kDocTypeDosShortLines : kDocTypeWindowsText;
  return dos > windows ? kDocTypeDosText : kDocTypePlainText;
}

// Fills bytes with at most limit bytes from the start of a regular file, repeating read because
// one call may return fewer bytes than asked. O_NONBLOCK keeps open from waiting on a FIFO before
// S_ISREG rejects it.
bool ReadDocumentStart(const std::string& path, size_t limit, std::string& bytes) {
  bytes.clear();
  std::string native;
  if (path.empty() || !qob::common::NativePathOf(path, native)) return false;
  const int fd = open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    bytes.resize(limit);
    size_t got = 0;
    while (got < limit) {
      const ssize_t n = read(fd, bytes.data() + got, limit - got);
      if (n < 0) {
        ok = false;
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    // On a read error the partial bytes are dropped, so a caller gets either the prefix or
    // nothing.
    bytes.resize(ok ? got : 0);
  }
  close(fd);
  return ok;
}

// Rule order: a plain-text type whose file starts with the signature wins outright. Otherwise a
// WS, WSD or WPS extension replaces the type. With no extension, or a proposal still
// kDocTypeWindowsText, the bytes decide. An unreadable file keeps the extension-based proposal.
int ProposeDocType(int type, const std::string& path) {
  // Read only when a step needs the bytes, and closed at once: the page
  // keeps no file open while the user chooses.
  std::string start;
  int read_state = 0;  // 0 not read, 1 read, -1 unreadable
  const auto bytes = [&]() -> const std::string* {
    // read_state caches the outcome, so both steps share one read and a failed read is not
    // retried.
    if (read_state == 0) read_state = ReadDocumentStart(path, kTypeProbeBytes, start) ? 1 : -1;
    return read_state > 0 ? &start : nullptr;
  };
  if (IsPlainTextType(type)) {
    const std::string* head = bytes();
    if (head && head->starts_with(kWpcSignature)) return kDocTypeWpc;
  }
  int proposal = type;
  const std::string extension = ExtensionOf(path);
  if (extension == "WS" || extension == "WSD") proposal = kDocTypeWs;
  if (extension == "WPS") proposal = kDocTypeWps;
  if (extension.empty() || proposal == kDocTypeWindowsText) {
    if (const std::string* head = bytes()) proposal = GuessTextType(*head);
  }
  return proposal;
}

bool CSelTipo::OnInitDialog() {
  CTabDlg::OnInitDialog();
  if (CPelvarDlg* owner_wizard = wizard()) {
    const auto application = owner_wizard->app.GetApplication();
    items_ = ListDocTypes(application.Get());
  }
  // Set before the call, so this first OnSetActive computes the proposal.
  listed_ = true;
  OnSetActive(0);
  return true;
}

void CSelTipo::OnSetActive(int) {
  // The base's initialisation comes before the list: the proposal waits
  // for it, so the document is read once per showing.
  if (!listed_) return;
  CPelvarDlg* owner_wizard = wizard();
  // Stays -1 when the proposal is not listed, and OnKillActive then refuses to leave the page.
  selection_ = -1;
  if (owner_wizard) {
    const int proposal = ProposeDocType(owner_wizard->document_type, owner_wizard->document_path);
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].type == proposal) {
        selection_ = static_cast<int>(i);
        break;
      }
    }
  }
  Changed();
}

void CSelTipo::Select(int index) {
  // A negative or past-the-end index clears the selection rather than keeping the old one.
  selection_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
}

bool CSelTipo::OnKillActive() {
  if (selection_ < 0) return false;
  CPelvarDlg* owner_wizard = wizard();
  const int type = items_[static_cast<size_t>(selection_)].type;
  // Choosing the type already held leaves document_changed and the converter path alone. A failed
  // lookup stores an empty converter path.
  if (owner_wizard && type != owner_wizard->document_type) {
    owner_wizard->document_type = type;
    std::string converter;
    if (const auto application = owner_wizard->app.GetApplication()) {
      Bstr name, path, ext;
      int32_t save = 0;
      if (application->GetDocTypeData(type, name.Put(), path.Put(), &save, ext.Put()) >= 0)
        converter = BstrToAnsi(path.Get());
    }
    owner_wizard->converter_path = std::move(converter);
    owner_wizard->document_changed = true;
  }
  return true;
}

void CSelTipo::OnDoubleClick() {
  if (owner()) owner()->GoNext();
}

}  // namespace translator
