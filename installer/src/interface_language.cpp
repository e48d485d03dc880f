// The interface language: its choice from [General] InterfaceLanguage, the
// language catalogues, the message variables and the text file names.
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/text/ascii.h"
#include "platform/text/case_table.h"
#include "qob/common/file_helpers.h"
#include "qob/common/parse_vars.h"
#include "qob/common/path_text.h"
#include "qob/common/system_info.h"
#include "qob/installer/ins_win_app.h"

namespace qob::installer {

namespace {

// The application whose texts CParseVars::LoadString reads: the string table
// is process-wide, so it is taken back only by the object that set it.
const CInsWinApp* g_table_owner = nullptr;

// The leading integer of an item, saturated to the range of long.
long ItemNumber(const std::string& item) {
  // Text without leading digits, such as "ASK" or "DLL", yields 0, so the caller's number >= 1
  // test lets the word checks that follow it run.
  errno = 0;
  return std::strtol(item.c_str(), nullptr, 10);
}

// Callers replace anything outside 0 through kMaxInterfaceLanguage with kFallbackLanguage.
bool InRange(int language) { return language >= 0 && language <= kMaxInterfaceLanguage; }

// The catalogue of a language beside the installer; null when missing, not a
// regular file (a FIFO would block the reader) or refused by the reader.
platform::ui::CatalogueRef LoadCatalogue(const std::string& folder, int language) {
  std::string native;
  if (!common::NativePathOf(common::MakePath(folder, LanguageCatalogueName(language)), native)) {
    return nullptr;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(native, error)) return nullptr;
  return platform::ui::Catalogue::Load(native);
}

// "HKEY_CURRENT_USER:key path:value name" (runs of ":" count as one, parts
// trimmed): the root, key path and value name, when all three are there.
bool SplitRegistryItem(const std::string& item, common::HKEY& root, std::string& key,
                       std::string& name) {
  std::vector<std::string> parts;
  size_t at = 0;
  // Scanning stops after three non-empty parts, so any text after the value name is ignored, and
  // an empty span between two colons adds no part.
  while (at < item.size() && parts.size() < 3) {
    const size_t colon = item.find(':', at);
    const size_t end = colon == std::string::npos ? item.size() : colon;
    if (end > at)
      parts.emplace_back(platform::text::Trim(std::string_view(item).substr(at, end - at)));
    at = end + 1;
  }
  // Example: "HKEY_CURRENT_USER: Software\App :: Lang" yields the root, "Software\App" and "Lang";
  // "HKEY_LOCAL_MACHINE:Software" has only two parts and fails.
  if (parts.size() < 3 || parts[0].empty() || parts[1].empty() || parts[2].empty()) return false;
  // Any root text that does not contain HKEY_CURRENT_USER selects the local machine, whatever else
  // it says.
  root = parts[0].find("HKEY_CURRENT_USER") != std::string::npos ? platform::system::HKEY_CURRENT_USER
                                                                 : platform::system::HKEY_LOCAL_MACHINE;
  key = parts[1];
  name = parts[2];
  return true;
}

}  // namespace

CInsWinApp::~CInsWinApp() {
  FreeLanguageLibrary();
  // Only the object that installed the string table clears it, so destroying a second application
  // object leaves the first one's table in place.
  if (g_table_owner == this) {
    common::SetStringTable({});
    g_table_owner = nullptr;
  }
}

// Items are tried in order and the first that decides wins; an item that decides nothing, such as
// an unreadable registry value or a negative number, passes on to the next item.
int CInsWinApp::SelectInterfaceLanguage() {
  StringArray items;
  setup_script_.ReadKeyList("General", "InterfaceLanguage", items);
  int language = -1;
  bool decided = false;
  for (const std::string& raw : items) {
    const std::string item(platform::text::Trim(raw));
    const std::string word = platform::text::ToUpper(item);
    if (word == "ASK") {
      // Without a dialog template or a dialog object, ASK behaves like WINDOWS.
      if (language_dialog_template == 0 || !language_dialog) {
        language = common::GetInterfaceLanguage();
      } else {
        int chosen = kFallbackLanguage;
        // The dialog starts on kFallbackLanguage and writes the choice into chosen; with no
        // message sections to offer, -1 is returned before any catalogue is loaded.
        if (language_dialog->DoModal(language_dialog_template, setup_script_, chosen) ==
            kNoMessageSections) {
          ShowMessage("No [Message#] sections available.", 16);
          return -1;
        }
        language = chosen;
        // The title is shown as written: it is the script's text, not a
        // script to evaluate.
        if (std::string title = language_dialog->Title(); !title.empty()) app_name_ = std::move(title);
      }
      decided = true;
    } else if (word == "WINDOWS") {
      language = common::GetInterfaceLanguage();
      decided = true;
    } else if (const long number = ItemNumber(item); number >= 1) {
      language = number > kMaxInterfaceLanguage ? -1 : static_cast<int>(number);
      decided = true;
    } else if (!item.empty() && item[0] == '0') {
      language = 0;
      decided = true;
    } else if (word == "DLL") {
      // DLL picks the lowest language whose catalogue loads beside the installer; the catalogue
      // opened for the test is dropped at once and loaded again below.
      for (int candidate = 0; candidate <= kMaxInterfaceLanguage && !decided; ++candidate) {
        if (LoadCatalogue(installer_folder_, candidate)) {
          language = candidate;
          decided = true;
        }
      }
    } else if (item.find("HKEY_CURRENT_USER") != std::string::npos ||
               item.find("HKEY_LOCAL_MACHINE") != std::string::npos) {
      common::HKEY root = 0;
      std::string key, name;
      int32_t number = 0;
      if (SplitRegistryItem(item, root, key, name) &&
          settings_.RegReadValue(root, key, name, &number, -1)) {
        language = number;
        decided = true;
      }
    }
    if (decided) break;
  }
  if (!decided || !InRange(language)) language = kFallbackLanguage;
  // The choice then moves to a language the script has a [Message#] section for, and only that
  // final language's catalogue is loaded.
  language = FindMessageLanguage(language);
  LoadLanguageLibrary(language);
  return language;
}

int CInsWinApp::FindMessageLanguage(int language) {
  const auto has = [this](int n) {
    return setup_script_.FindSection(GetMessageSection(n)) != common::kNoPosition;
  };
  // Order: the requested language's own section, then Message1 to Message10, then Message0. A
  // request for 4 with only [Message2] and [Message0] gives 2, and kFallbackLanguage is returned
  // even without a section.
  if (has(language)) return language;
  for (int m = 1; m <= 10; ++m) {
    if (has(m)) return m;
  }
  return has(0) ? 0 : kFallbackLanguage;
}

platform::ui::CatalogueRef CInsWinApp::LoadLanguageLibrary(int language) {
  if (!InRange(language)) language = kFallbackLanguage;
  // A catalogue already loaded for this language is returned without reloading the message
  // variables; when no catalogue loaded, every call reloads them.
  if (language_library_ && library_language_ == language) return language_library_;
  FreeLanguageLibrary();
  language_library_ = LoadCatalogue(installer_folder_, language);
  // library_language_ records only a catalogue that loaded, but interface_language_ follows the
  // request either way, so MapStringId can offset ids into the built-in table.
  if (language_library_) library_language_ = language;
  interface_language_ = language;
  // The callback reads through this object, so later catalogue changes take effect without
  // installing the table again.
  if (g_table_owner != this) {
    common::SetStringTable([this](unsigned id) { return ResourceString(id); });
    g_table_owner = this;
  }
  LoadMessageStrings();
  return language_library_;
}

void CInsWinApp::FreeLanguageLibrary() {
  language_library_.reset();
  library_language_ = -1;
}

unsigned CInsWinApp::MapStringId(unsigned id) const {
  if (language_library_) return id;
  // Without a catalogue each language has its own block of 100: id 115 in language 3 maps to 415,
  // and an out-of-range language uses block 1.
  return id + 100u * static_cast<unsigned>(InRange(interface_language_) ? interface_language_ : 1);
}

std::string CInsWinApp::ResourceString(unsigned id) const {
  const platform::ui::CatalogueRef& source = language_library_ ? language_library_ : BuiltInStrings();
  return std::string(source->String(id));
}

bool CInsWinApp::HasResourceString(unsigned id) const {
  const platform::ui::CatalogueRef& source = language_library_ ? language_library_ : BuiltInStrings();
  return source->Has(platform::ui::CatalogueKind::kString, id);
}

void CInsWinApp::LoadMessageStrings() {
  for (const MessageRow& row : message_table) {
    const unsigned id = MapStringId(row.number);
    // Rows with no text in the current source leave their variable unchanged.
    if (HasResourceString(id)) vars_.SetVar(row.variable, ResourceString(id));
  }
}

std::string CInsWinApp::GetMessageSection(int language) { return "Message" + std::to_string(language); }

void CInsWinApp::LoadMessageVars(int language) { LoadSectionVars(GetMessageSection(language)); }

void CInsWinApp::LoadSectionVars(const std::string& section) {
  std::string name;
  for (std::string value = setup_script_.ReadFirstKey(section, name); !name.empty();
       value = setup_script_.ReadNextKey(name)) {
    vars_.SetVar(name, value);
  }
}

void CInsWinApp::InitTextFileVars(int language) {
  // -1 selects the current interface language; out-of-range languages get the names at index 1 of
  // the file name tables.
  if (language == -1) language = interface_language_;
  // Both folders are expanded already: the joined path is stored as data.
  if (vars_.GetVar("%LicenseFile%").empty()) {
    vars_.SetDataVar("%LicenseFile%",
                     common::MakePath(vars_.GetVar("%DistributionDir%"), LicenseFileName(language)));
  }
  if (vars_.GetVar("%ReadMeFile%").empty()) {
    vars_.SetDataVar("%ReadMeFile%",
                     common::MakePath(vars_.GetVar("%InstallDir%"), ReadMeFileName(language)));
  }
}

int CInsWinApp::ShowResourceMessage(unsigned id, unsigned type) {
  const std::string text = vars_.LoadString(MapStringId(id));
  // With no message box service, SilentAnswer gives the answer for the box type, so callers still
  // get a result.
  if (!services_.message_box) return platform::ui::SilentAnswer(type);
  return services_.message_box->Show(text, app_name_, type);
}

}  // namespace qob::installer
