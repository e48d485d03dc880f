// Hookline: translation, progress and settings for the macros of other
// programs, through the automation server's application object.
//
// CHookline is the library's application object and holds the whole library
// state; libhookline.so makes exactly one when it is loaded and its plain
// exports (exports.cpp) work on it. The class is toolkit-free so that tests
// can give it an application object of their own.
//
// Ownership of results: a narrow text returned as `const StableText&`
// belongs to this object and stays as it is until the next call that
// changes that same text (the exports hand out its c_str(), which never
// dangles, see stable_text.h). BSTR results
// are new strings that the caller frees, except ReadRegOptionStr, which
// hands on the application object's own string (also the caller's).
//
// Without an application object (the server was not registered or could not
// be made) every call answers its failure value: 0, -1, an empty text or a
// null BSTR. Not thread-safe: one host's UI thread calls it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/vlm_win_app.h"
#include "hookline/stable_text.h"
#include "platform/component/bstr.h"

namespace hookline {

using platform::component::BSTR;

// The most the paragraph buffer holds, in characters (bytes).
inline constexpr size_t kMaxParagraph = 64000;
// The look-up buffer of FindDiccWord: 259 characters and the NUL.
inline constexpr size_t kLookupBuffer = 260;
// The type code written into the caller's buffer: two letters and the NUL.
inline constexpr size_t kTypeCodeLetters = 2;

class CHookline : public client::CVlmWinApp {
 public:
  // Product 99 (identified by the host program's path); the fatal start-up
  // messages leave the host running. `setup` is for tests.
  explicit CHookline(client::ClientSetup setup = {});
  ~CHookline() override;

  // The name under which the library identifies itself to the server.
  const std::string& module_name() const { return m_strModuleName; }

  // The framework's start: empties the state, identifies the library by
  // its module name (result not kept) and takes the program's name as the
  // host's name. Always true.
  bool InitInstance();
  // QobEnd, then the base class's ExitInstance.
  int ExitInstance() override;
  // The interface language read again, then the host's name as the
  // application name (an empty name changes nothing). True.
  virtual bool SetHostName(std::string_view name);

  // --- Initialisation and translation ---
  int32_t InitHookline(std::string_view product_key, std::string_view app_name);
  int32_t QobInit(int32_t direction);
  void QobEnd();
  int32_t QobSetParagraph(std::string_view text);
  const StableText& QobTranslate();
  // An empty text (not the last translation) when no direction is open or
  // the clipboard cannot be read; "Clipboard Error" shown for the first.
  const StableText& QobTranslateClipBrd();
  int32_t QobTranslatedLength() const { return static_cast<int32_t>(last_translation_.size()); }
  const StableText& QobTranslatedChunk(int32_t start, int32_t count);

  // --- Progress window ---
  void GasInit(std::string_view title);
  intptr_t GasInitWnd(std::string_view title);
  void GasRange(int32_t range);
  void GasPos(int32_t position);
  int32_t GasCancel();
  void GasEnd();

  // --- Languages and dictionary ---
  int32_t GetTrdDefLang();
  int32_t QobGetLanguaje(std::string_view text);
  // `pair` (two numbers, or null) receives the direction and -1.
  int32_t QobGetLanguajes(std::string_view text, int32_t* pair);
  int32_t QobGetWorldLanguaje(std::string_view text);
  // Fills the choice control `choice` (0 none) with the directions; the
  // number of its entries afterwards.
  int32_t QobGetLangPairs(intptr_t choice);
  // `type` (or null) receives at most the two-letter type code and its NUL;
  // *translation (when given) points into the look-up buffer.
  int32_t QobFindDiccWord(std::string_view word, char* type, const char** translation);
  int32_t EditDictionary(const char* word, int32_t direction);
  int32_t QobDownloadTransDict();

  // --- Settings, parameters and shell ---
  BSTR ReadRegOptionStr(int32_t root, std::string_view key, std::string_view value);
  const StableText& WPReadRegOptionStr(int32_t root, std::string_view key, std::string_view value);
  int32_t ReadRegOptionDw(int32_t root, std::string_view key, std::string_view value);
  int32_t SaveRegOptionStr(int32_t root, std::string_view key, std::string_view value,
                           std::string_view text);
  int32_t SaveRegOptionDw(int32_t root, std::string_view key, std::string_view value, int32_t number);
  BSTR GetRegistryOptionStr(std::string_view name);
  int32_t GetRegistryOptionDw(std::string_view name);
  BSTR GetParamStr(int32_t code);
  int32_t GetParamLong(int32_t code);
  // `text` is handed to the application object as it is (the caller's BSTR).
  int32_t SetParamStr(int32_t code, BSTR text);
  int32_t SetParamLong(int32_t code, int32_t number);
  BSTR GetUrlAddress(std::string_view key, int32_t language);
  const StableText& WPGetUrlAddress(std::string_view key, int32_t language);
  int32_t QobShellExecute(std::string_view target);
  int32_t QobOpciones();

  // The state, for tests.
  intptr_t translation_handle() const { return translation_handle_; }
  int32_t current_direction() const { return current_direction_; }
  const std::string& paragraph() const { return paragraph_; }
  const StableText& last_translation() const { return last_translation_; }

 private:
  // The texts answered when there is nothing to give.
  static const StableText& Empty();
  std::string ReadRegText(int32_t root, std::string_view key, std::string_view value);
  std::string UrlText(std::string_view key, int32_t language);

  std::string m_strModuleName = "Hookline.dll";
  intptr_t translation_handle_ = -1;  // 0, -1 and -2 are failures
  int32_t current_direction_ = -1;    // TrdLang of the next translation
  std::string paragraph_;             // at most kMaxParagraph bytes
  StableText last_translation_;
  StableText chunk_;
  StableText string_result_;          // WPReadRegOptionStr and WPGetUrlAddress share it
  std::array<char, kLookupBuffer> lookup_{};
  // Whether GasInit has made the server's parent the host's window, so
  // that GasEnd gives it back even when no progress window came of it.
  bool progress_open_ = false;
  intptr_t progress_window_ = 0;
};

}  // namespace hookline
