// The page translation pipeline.

#include "netglot/web_trad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "browser/com_dde.h"
#include "client/local_socket.h"
#include "netglot/page_text.h"
#include "netglot/temp_files.h"
#include "netglot/web_address.h"
#include "platform/component/bstr.h"
#include "platform/net/http_client.h"
#include "platform/system/paths.h"
#include "platform/text/ascii.h"
#include "platform/text/codec.h"
#include "platform/ui/message_box.h"

namespace netglot {
namespace {

using platform::component::Bstr;

// Result numbers of the process: each result path takes the next.
std::atomic<int> g_result_counter{0};

// At most kMaxPageBytes of a regular file, as they are.
bool ReadPageFile(const std::string& native, std::string& text) {
  // O_NONBLOCK keeps open from waiting on a FIFO; fstat then refuses anything but a regular file.
  const int fd = open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  client::Fd guard(fd);
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  // The buffer is sized to kMaxPageBytes up front and shrunk to what was read, so a larger file is
  // cut at that limit. A short read just loops until end of file.
  std::string data(kMaxPageBytes, '\0');
  size_t got = 0;
  while (got < data.size()) {
    const ssize_t n = read(fd, data.data() + got, data.size() - got);
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  data.resize(got);
  text = std::move(data);
  return true;
}

// The number of bytes at the end of `bytes` that begin a UTF-8 sequence
// they do not finish (a page cut at kMaxPageBytes), or 0.
size_t CutUtf8Tail(std::string_view bytes) {
  // Example: a tail of E2 82 is read from the back. 82 is a continuation byte, and E2 starts a
  // three-byte sequence with only two bytes present, so 2 is returned. A complete last character
  // gives 0.
  for (size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
    const auto u = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if ((u & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const size_t length = u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : u >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

}  // namespace

PageText DecodePage(std::string_view bytes) {
  using platform::text::TextEncoding;
  PageText page;
  page.encoding = platform::text::DetectTextEncoding(bytes);
  // A page read to the byte limit may end inside a character: judged and
  // decoded without it.
  if (page.encoding == TextEncoding::kCp1252 && bytes.size() >= kMaxPageBytes) {
    const std::string_view whole = bytes.substr(0, bytes.size() - CutUtf8Tail(bytes));
    if (whole.size() < bytes.size() && platform::text::DetectTextEncoding(whole) != TextEncoding::kCp1252) {
      bytes = whole;
      page.encoding = platform::text::DetectTextEncoding(whole);
    }
  }
  std::optional<std::string> utf8 = platform::text::DecodeText(bytes, page.encoding);
  if (!utf8) {
    // Not what it says (UTF-16 cut in half): the code page takes any bytes.
    page.encoding = TextEncoding::kCp1252;
    utf8 = platform::text::DecodeText(bytes, page.encoding);
  }
  page.html = false;
  // A page counts as HTML when its first byte above 0x20 is '<'; an all-blank page is not HTML.
  for (const char c : *utf8) {
    if (static_cast<unsigned char>(c) <= 0x20) continue;
    page.html = c == '<';
    break;
  }
  // Line ends are read as LF, and the text ends at its first NUL.
  page.text.reserve(utf8->size());
  for (size_t i = 0; i < utf8->size() && (*utf8)[i] != '\0'; ++i) {
    // Only a CR directly before an LF is dropped; a lone CR stays in the text.
    if ((*utf8)[i] == '\r' && i + 1 < utf8->size() && (*utf8)[i + 1] == '\n') continue;
    page.text += (*utf8)[i];
  }
  return page;
}

// Reverses DecodePage's line handling: each LF not already preceded by a CR gains one, so
// "a\nb\r\nc" becomes "a\r\nb\r\nc". The text is then encoded back in the page's own encoding.
std::string EncodePage(std::string_view text, const PageText& page) {
  const std::string_view body = text.substr(0, text.find('\0'));  // up to the first zero byte
  std::string out;
  out.reserve(body.size() + body.size() / 16);
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) out += '\r';
    out += body[i];
  }
  return platform::text::EncodeText(out, page.encoding, page.html);
}

CWebTrad::CWebTrad(WebTradSetup setup) : setup_(std::move(setup)) {
  // An empty result folder is filled from PrivateTempFolder, which may itself give "" when the
  // private folder cannot be used.
  if (setup_.result_folder.empty()) setup_.result_folder = PrivateTempFolder();
}

void CWebTrad::Message(uint32_t n) {
  if (auto* box = setup_.message_box) {
    box->Show(setup_.text ? setup_.text(n) : std::string(),
              setup_.app ? setup_.app->app_name() : std::string(), platform::ui::kMbOk);
  }
}

void CWebTrad::Title(uint32_t n) {
  if (!application_) return;
  Bstr title = Bstr::FromAnsi(setup_.text ? setup_.text(n) : std::string());
  application_->SetProgressTitle(title.Get());
}

void CWebTrad::Pos(int32_t pos) {
  if (application_) application_->SetProgressPos(pos);
}

void CWebTrad::Range(int32_t range) {
  if (application_) application_->SetProgressRange(range);
}

bool CWebTrad::Cancelled() {
  int32_t cancelled = 0;
  // Counts as cancelled only when the query succeeds, with a non-negative result, and sets a
  // non-zero flag. With no application it is never cancelled.
  return application_ && application_->IsCancelled(&cancelled) >= 0 && cancelled != 0;
}

// The progress dialog is opened once and closed after the lambda in every case, and any early
// return inside the lambda leaves result false. The main page is fetched and recorded first. Its
// FRAME sources are then rewritten to result paths, which adds the frame pages to m_aPages and
// m_aResults. Each page is then translated and written to its own result, and the main page's
// result is shown last.
bool CWebTrad::TranslatePage() {
  if (!setup_.app) return false;
  application_ = setup_.app->GetApplication();
  if (!application_) return false;
  bool result = false;
  application_->SetProgressWindow(setup_.progress_window, 2001, 2000, 2002);
  application_->ShowDlgProgress();
  Title(kGettingPage);
  Range(3);
  [&] {
    std::string address;
    if (!GetCurrentUrl(address)) return Message(kNoPage);
    Pos(1);
    if (Cancelled()) return;
    std::string bytes;
    if (!FetchPage(address, bytes)) return Message(kCannotLoad);
    PageText page = DecodePage(bytes);
    // main_address_ must be set before RewriteFrames, because SameSite compares every frame with
    // it. AddPage must also run first, so that m_strBase and result 0 belong to the main page.
    main_address_ = address;
    AddPage(address);
    Pos(2);
    if (Cancelled()) return;
    if (RewriteFrames(page.text) > 0) CollectFrameUrls();
    Pos(3);
    if (Cancelled()) return;
    application_->SetTrdLanguage(-1);
    for (size_t i = 0; i < m_aPages.size(); ++i) {
      Title(kTranslating);
      Pos(0);
      // Page 0 reuses the text already decoded, with its frame sources rewritten. Later pages are
      // fetched here, and one that fails is skipped with a message while the others go on.
      if (i > 0) {
        if (!FetchPage(m_aPages[i], bytes)) {
          Message(kCannotLoad);
          continue;
        }
        page = DecodePage(bytes);
      }
      if (Cancelled()) return;
      // The page's characters, whatever its encoding, reach the server as
      // characters; the translation goes back in the page's encoding.
      Bstr source(platform::text::Utf8ToUtf16(page.text));
      Bstr translation;
      int32_t code = 0;
      // A failed call, or a code other than 1, stops the whole run, leaving later pages
      // untranslated and nothing shown.
      if (application_->TranslateText(source.Get(), translation.Put(), &code) < 0 || code != 1) return;
      if (Cancelled()) return;
      const std::string out = EncodePage(platform::text::Utf16ToUtf8(translation.View()), page);
      if (!WriteResultFile(out, m_aResults[i])) Message(kCannotSave);
    }
    if (Cancelled()) return;
    if (ShowResult(m_aResults[0])) {
      result = true;
    } else {
      Message(kCannotShow);
    }
  }();
  application_->EndDlgProgress();
  application_ = nullptr;
  return result;
}

// Asks each service in turn for the current window's info. m_strService is left naming the one
// that answered, which ShowResult later uses to open the result.
bool CWebTrad::GetCurrentUrl(std::string& address) {
  browser::CComDDE dde(*setup_.dde);
  char buffer[kMaxWindowInfoBytes];
  size_t got = 0;
  for (const char* service : {"iexplore", "Netscape"}) {
    m_strService = service;
    if (dde.Connect(m_strService, "www_GetWindowInfo") && dde.Request("-1") &&
        (got = dde.GetData(buffer, sizeof(buffer), 0)) > 0) {
      break;
    }
    got = 0;
  }
  if (got == 0) return false;
  // The reply is cut at its first NUL, loses a leading quote and ends before the first "\",\"",
  // and what remains is taken as the address.
  address = ReadWindowInfoReply(std::string_view(buffer, got));
  // Only the first service's window is also activated.
  if (m_strService == "iexplore" && dde.Connect(m_strService, "WWW_Activate")) dde.Execute("-1");
  return true;
}

bool CWebTrad::FetchPage(const std::string& address, std::string& bytes) {
  UrlParts parts = ParseUrl(address);
  // The shown name comes from SplitPagePath, which also cuts a query or fragment from the object,
  // so a file path is read without them. An http or https request still uses the full address.
  const std::string name = SplitPagePath(parts.object);
  if (setup_.show_page) setup_.show_page(name);
  if (parts.service == kServiceFile) {
    std::string path = parts.object;
    DecodeUrlPath(path);
    // "/C:/dir/page.htm": a drive path behind the address's slash.
    if (path.size() >= 3 && path[0] == '/' && path[2] == ':') path.erase(0, 1);
    std::string native;
    return platform::system::ToNativePath(path, native) && ReadPageFile(native, bytes);
  }
  // The one HTTP client fetches http and https only: an ftp or gopher page
  // is not fetched.
  if (parts.service != kServiceHttp && parts.service != kServiceHttps) return false;
  platform::net::HttpRequest request;
  request.url = address;
  request.user_agent = kUserAgent;
  request.proxy.mode = platform::net::ProxyMode::kEnvironment;
  request.connect_timeout = setup_.connect_timeout;
  request.total_timeout = setup_.total_timeout;
  // The body is capped at kMaxPageBytes, the same limit at which DecodePage checks for a cut
  // character.
  request.max_body = kMaxPageBytes;
  request.keep_head = true;
  const platform::net::HttpResponse response = platform::net::Fetch(request);
  if (!response.ok()) return false;
  bytes = response.body;
  return true;
}

bool CWebTrad::SameSite(const std::string& address) const {
  const UrlParts page = ParseUrl(main_address_);
  const UrlParts other = ParseUrl(address);
  return page.service != kServiceUnknown && page.service == other.service &&
         platform::text::AsciiLower(page.server) == platform::text::AsciiLower(other.server);
}

// Besides the returned address, sets m_strExt from the decoded object's extension, with any query
// or fragment cut, and the next MakeResultPath uses it. Only while m_aPages is empty does it also
// set m_strBase: the first page's scheme, server, drive and folder, with '/' separators.
std::string CWebTrad::NormalizeUrl(const std::string& address) {
  UrlParts parts = ParseUrl(address);
  const std::string prefix(ServicePrefix(parts.service));
  DecodeUrlPath(parts.object);
  const PathParts split = SplitPath(parts.object);
  m_strExt = ResultExtension(split.ext.substr(0, split.ext.find_first_of("#?")));
  std::string result = address;
  if (m_aPages.empty() && !prefix.empty()) {
    m_strBase = prefix + parts.server + split.drive + split.folder;
    for (char& c : m_strBase) {
      if (c == '\\') c = '/';
    }
  }
  if (!m_aPages.empty() && prefix.empty()) result = m_strBase + address;
  for (char& c : result) {
    if (c == '|') c = ':';
  }
  return result;
}

// Keeps m_aPages and m_aResults the same length, index for index. NormalizeUrl runs first because
// it sets the extension that MakeResultPath uses.
std::string CWebTrad::AddPage(const std::string& address) {
  m_aPages.push_back(NormalizeUrl(address));
  m_aResults.push_back(MakeResultPath());
  return m_aResults.back();
}

std::string CWebTrad::MakeResultPath() {
  char number[16];
  // %.4d pads to at least four digits: 0 gives "TRD_0000" and 12345 gives "TRD_12345". The atomic
  // counter is shared by every CWebTrad of the process, and the "TRD_" prefix is what
  // DeleteTempFiles removes.
  std::snprintf(number, sizeof(number), "TRD_%.4d", g_result_counter++);
  return setup_.result_folder + "/" + number + m_strExt;
}

size_t CWebTrad::RewriteFrames(std::string& text) {
  return RewriteFrameSources(text, [this](const std::string& value) -> std::string {
    // Resolved as the page list would hold it, then kept only when it is
    // of the main page's site.
    const std::string resolved = NormalizeUrl(value);
    if (!SameSite(resolved)) return "about:blank";
    return "file:///" + AddPage(value);
  });
}

// Runs only when frames were added, using the frames reported by the window showing the main page.
// Readable frames are taken from the last one back, and each uses up one entry from index 1 while
// the entry is below m_aPages.size() - 1. An entry is replaced only when that frame's address is
// of the same site.
void CWebTrad::CollectFrameUrls() {
  if (!setup_.browser || m_aPages.size() < 2) return;
  const auto windows = setup_.browser->ShellWindows();
  if (!windows) return;
  for (const browser::ShellWindow& window : *windows) {
    // Only the window that shows the main page tells its frames.
    if (!window.page.html || window.page.address != main_address_) continue;
    size_t entry = 1;
    for (size_t f = window.page.frames.size(); f-- > 0;) {
      const browser::FrameInfo& frame = window.page.frames[f];
      if (!frame.readable) continue;
      if (entry < m_aPages.size() - 1) {
        const std::string address = NormalizeUrl(frame.address);
        if (SameSite(address)) m_aPages[entry] = address;
        ++entry;
      }
    }
    // Only the first window showing the main page is used.
    return;
  }
}

// O_NOFOLLOW refuses a link in the result's place, and a new file gets mode 0600. A short write is
// continued; a failed or zero write gives false.
bool CWebTrad::WriteResultFile(const std::string& bytes, const std::string& path) {
  Title(kSaving);
  Range(3);
  Pos(1);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  client::Fd guard(fd);
  Pos(2);
  const std::string& out = bytes;
  size_t written = 0;
  while (written < out.size()) {
    const ssize_t n = write(fd, out.data() + written, out.size() - written);
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  Pos(3);
  return true;
}

bool CWebTrad::ShowResult(const std::string& path) {
  Title(kLoadingResult);
  Range(2);
  browser::CComDDE dde(*setup_.dde);
  bool open = false;
  // When the second service answered, another DDE server name is tried first, with the answering
  // service as fallback. Execute's result is not checked, so true means only that a connection was
  // made.
  if (m_strService == "Netscape") open = dde.Connect("NSSHELL", "www_OpenUrl");
  if (!open) open = dde.Connect(m_strService, "www_OpenUrl");
  if (!open) return false;
  Pos(1);
  dde.Execute(path);
  Pos(2);
  return true;
}

}  // namespace netglot
