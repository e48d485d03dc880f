// The translation of the page the browser shows: its address asked over
// the browser's conversations, the page and its frames fetched, each text
// translated by the automation server, each translation written to a
// numbered result file in the page's own encoding and the main page opened
// in the browser.
//
// Only frames of the main page's scheme and server are fetched (relative
// sources included); another frame's source becomes "about:blank", so that
// the translated page, opened from the local disk, cannot load it either.
// Result files are written in the private result folder (temp_files.h)
// with the extensions ResultExtension allows.
//
// One object per translation; the result counter lasts for the process.
// UI thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/dde_transport.h"
#include "client/vlm_win_app.h"
#include "netglot/window_path.h"
#include "platform/text/encoding.h"
#include "platform/ui/message_box.h"

namespace netglot {

// String numbers (added to 100 * the interface language).
enum WebText : uint32_t {
  kNoPage = 105,
  kCannotLoad = 106,
  kCannotSave = 108,
  kCannotShow = 109,
  kLoadingLanguage = 111,
  kGettingPage = 112,
  kTranslating = 113,
  kSaving = 114,
  kLoadingResult = 115,
};

// The most bytes of a page that are read.
inline constexpr size_t kMaxPageBytes = 60000;
inline constexpr const char* kUserAgent = "QuintorWebSeccion";

// A page's text as the pipeline holds it: UTF-8 with LF line ends, and
// how the page was written.
struct PageText {
  std::string text;
  platform::text::TextEncoding encoding = platform::text::TextEncoding::kCp1252;
  bool html = false;  // its first byte above a blank is "<"
};

// The page's bytes read by their byte-order mark, declared charset or
// content (platform::text::DetectTextEncoding, as the document import
// reads files); a page cut at kMaxPageBytes inside a UTF-8 character is
// read without that character's start. Bytes that are not what they claim
// are read as Windows-1252, which takes any bytes.
PageText DecodePage(std::string_view bytes);
// `text` (UTF-8, up to its first NUL) written as `page` was: its encoding
// and byte-order mark, CR LF line ends; in Windows-1252 an HTML page's
// characters the code page lacks become character references.
std::string EncodePage(std::string_view text, const PageText& page);

struct WebTradSetup {
  client::CVlmWinApp* app = nullptr;
  // The text of string `n` (already offset by the language).
  std::function<std::string(uint32_t n)> text;
  // Shows the failures (OK button, no icon, the program's name as
  // caption); none: they are not shown.
  platform::ui::MessageBoxService* message_box = nullptr;
  browser::DdeTransport* dde = nullptr;
  BrowserWindows* browser = nullptr;
  // The progress window (controls 2001, 2000, 2002) and control 1007.
  intptr_t progress_window = 0;
  std::function<void(const std::string& name)> show_page;
  // Where result files go; empty: PrivateTempFolder().
  std::string result_folder;
  std::chrono::milliseconds connect_timeout{15000};
  std::chrono::milliseconds total_timeout{60000};
};

class CWebTrad {
 public:
  explicit CWebTrad(WebTradSetup setup);
  virtual ~CWebTrad() = default;

  // The whole pipeline; true only when the translated main page was handed
  // to the browser.
  bool TranslatePage();

  bool GetCurrentUrl(std::string& address);
  // The page's bytes as read (file) or received (http, https).
  bool FetchPage(const std::string& address, std::string& bytes);
  std::string AddPage(const std::string& address);
  std::string NormalizeUrl(const std::string& address);
  // Rewrites the FRAME sources of the main page's text (see above); the
  // number found.
  size_t RewriteFrames(std::string& text);
  void CollectFrameUrls();
  std::string MakeResultPath();
  // Writes the page's bytes (EncodePage) to a new private file.
  bool WriteResultFile(const std::string& bytes, const std::string& path);
  bool ShowResult(const std::string& path);

  const std::vector<std::string>& pages() const { return m_aPages; }
  const std::vector<std::string>& results() const { return m_aResults; }
  const std::string& service() const { return m_strService; }
  const std::string& base() const { return m_strBase; }

 private:
  bool SameSite(const std::string& address) const;
  bool Cancelled();
  void Message(uint32_t n);
  void Title(uint32_t n);
  void Pos(int32_t pos);
  void Range(int32_t range);

  WebTradSetup setup_;
  client::ComPtr<lingoport::IVlmApplication> application_;
  std::string m_strService;
  std::string m_strBase;
  std::string m_strExt;
  std::string main_address_;
  std::vector<std::string> m_aPages;
  std::vector<std::string> m_aResults;
};


}  // namespace netglot
