// The routines every command of the add-in shares: short-text routines,
// which host an application object is, the user's selection in each host,
// the spreadsheet's cell range and protection, the do-not-translate
// markers, the choice of a direction for a text, and the dictionary
// command.
//
// Texts are Windows-1252; a character's code is its byte (0 to 255). The
// host routines absorb the hosts' failures and answer their neutral value
// (0, an empty text, false); the engine's failures reach the caller as
// AutomationError where a routine says so.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "office_hosts/excel.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// --- Text routines ---------------------------------------------------------

// The text without its characters of code below 32.
std::string RemoveControlChars(std::string_view text);
// The code of the last (first) character; 0 for an empty text.
int16_t LastCharCode(std::string_view text);
int16_t FirstCharCode(std::string_view text);
// Cuts the run of CR and LF that ends `text` off it and returns that run
// as it stood.
std::string SplitTrailingNewlines(std::string& text);
// True for the 39 characters that end a word here: blank . , ; : ' " ! @ #
// $ % ^ & * ( ) - _ = + { } [ ] < > ? / and the ten digits.
bool IsPunctuation(char c);
// The text without the trailing characters that are punctuation or of
// code 32 or less.
std::string TrimTrailingPunctuation(std::string_view text);
// The name without its trailing dots, and `extension` appended unless the
// name already ends with it (compared through LowerAscii).
std::string EnsureExtension(std::string_view name, std::string_view extension);
// The folder and the file with one backslash between them unless either
// side has it; an empty side gives the other.
std::string JoinPath(std::string_view folder, std::string_view file);

// --- Hosts -----------------------------------------------------------------

// The host number (kHostWord to kHostVisio) of the application interface
// the object answers; 0 for any other object (the forms host among them).
int16_t IdentifyHost(IUnknown* host);
// Nonzero when the host has something to work on: its open windows (Word,
// Excel, PowerPoint, Visio), its publications (Publisher), 1 (Access,
// Outlook, FrontPage); 0 for no host or a failure.
int16_t HasActiveDocument(IUnknown* host);
// The host's selected text; empty when there is none or on a failure.
std::string GetSelectedText(IUnknown* host);
// The word the dictionary and web commands work on: a Word selection
// whole, else the selected text up to its first blank; trailing
// punctuation cut; a single punctuation or control character gives "".
std::string GetSelectedWord(IUnknown* host);

// --- The spreadsheet -------------------------------------------------------

// A rectangle of cells, 1-based and inclusive.
struct CellRange {
  int32_t first_column = 1;
  int32_t last_column = 0;
  int32_t first_row = 1;
  int32_t last_row = 0;
  bool operator==(const CellRange&) const = default;
};
inline constexpr int16_t kCellRangeMark = 0;       // keep a single cell
inline constexpr int16_t kCellRangeTranslate = 1;  // a single cell means the used area
// The cells the command works on, fitted to the sheet's used area, and
// selected on the sheet. A failure while reading the selection ends it
// with the bounds reached so far.
CellRange GetExcelCellRange(IUnknown* excel, int16_t mode);

// What CheckExcelProtection lifted, protected again when the scope ends
// (also when the command ends by an error). The spreadsheet's mark, unmark
// and translate commands each hold one around their work, so the user's
// protection outlives them.
class ExcelProtectionScope {
 public:
  ExcelProtectionScope() = default;
  ~ExcelProtectionScope();
  ExcelProtectionScope(const ExcelProtectionScope&) = delete;
  ExcelProtectionScope& operator=(const ExcelProtectionScope&) = delete;

  void SheetLifted(ComPtr<office_hosts::IWorksheet> sheet);
  void WorkbookLifted(ComPtr<office_hosts::IWorkbook> book, bool structure, bool windows);
  // Protects again what was lifted (once; the destructor calls it).
  void Restore();

 private:
  ComPtr<office_hosts::IWorksheet> sheet_;
  ComPtr<office_hosts::IWorkbook> book_;
  bool structure_ = false;
  bool windows_ = false;
};

// True when the active sheet and workbook may be changed, after lifting
// their protection (recorded in `scope`); false after telling the user.
bool CheckExcelProtection(IUnknown* excel, ExcelProtectionScope& scope);

// --- Markers and directions ------------------------------------------------

// The engine's do-not-translate markers; "[" and "]" without engine.
// AutomationError when the engine fails.
void GetMarkers(std::string& begin_marker, std::string& end_marker);
// The direction for `text`, -1 after telling the user there is nothing to
// translate (fewer than 4 characters, no engine, no direction chosen).
int32_t SelectTranslationLanguage(IUnknown* host, std::string_view text);
// The engine's proposal for `text`, chosen by the user in its dialog; -1
// without engine or when cancelled. AutomationError when the engine fails.
int32_t SelectLanguageForText(IUnknown* host, std::string_view text);
// The first translatable items of `text` (format 0 plain, 2 HTML), each
// after a blank, until the sample passes 1000 characters.
std::string TranslatableSample(std::string_view text, int32_t format);
// SelectTranslationLanguage of that sample. AutomationError when no parser
// can be made or it fails.
int32_t GetTranslatableSample(IUnknown* host, std::string_view text, int32_t format);

// The dictionary command: the engine's dictionary editor on the selected
// word (the direction asked of the user when there is none). Nothing
// without engine; a failure ends it silently.
void EditDictionaryCommand(IUnknown* host);

}  // namespace vlmtrd
