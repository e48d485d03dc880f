// The installer's interface languages, its message table and the sources of
// its texts.
//
// Every text the installer shows comes from one of three sources: the
// catalogue of the interface language ("Install<Xx>.cat" beside the
// program, which alone serves while it is loaded), the built-in table
// compiled into the program (one block per language: message number + 100
// times the language, and the waiting text 2114 + 100 times the language),
// or the setup script's [Message<n>] sections, whose keys replace the
// message variables for a run.
#pragma once

#include <string>

#include "platform/ui/catalogue.h"
#include "qob/common/ini_file.h"

namespace qob::installer {

// Languages 0 Spanish, 1 English, 2 Italian, 3 German, 4 French; 1 is the
// fallback for anything else.
inline constexpr int kMaxInterfaceLanguage = 4;
inline constexpr int kFallbackLanguage = 1;

// String numbers outside the message table.
inline constexpr unsigned kWaitStringId = 2114;       // the progress window's waiting text
inline constexpr unsigned kNoDistributionId = 1026;   // only catalogues hold it

// One row of the message table: the variable (without "%") and its number.
struct MessageRow {
  const char* variable;
  unsigned number;
};
inline constexpr int kMessageRowCount = 25;
extern const MessageRow kMessageTable[kMessageRowCount];

// The default licence and read-me file names of a language (a language past
// the table takes English's).
const char* LicenseFileName(int language);
const char* ReadMeFileName(int language);

// "Install<Xx>.cat".
std::string LanguageCatalogueName(int language);

// The built-in table as a catalogue; parsed once, never null.
platform::ui::CatalogueRef BuiltInStrings();

// The language choice over the setup script's [Message<n>] sections.
// DoModal returns kNoMessageSections when the script offers none (nothing is
// shown then); any other result leaves the chosen language in `language`.
inline constexpr int kNoMessageSections = 3;
class LanguageDialog {
 public:
  virtual ~LanguageDialog() = default;
  virtual int DoModal(int dialog_template, common::CIniFile& script, int& language) = 0;
  // The window title of the last choice, which becomes the application's
  // name; empty when there is none.
  virtual std::string Title() const { return {}; }
};

}  // namespace qob::installer
