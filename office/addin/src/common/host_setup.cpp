// What the add-in learns from its host and the settings: the interface
// language, the command bars, and whether it is enabled with a menu and a
// toolbar.
#include <array>
#include <string>

#include "common/engine_calls.h"
#include "office_hosts/documents.h"
#include "office_hosts/outlook.h"
#include "platform/component/bstr.h"
#include "platform/text/codec.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;

namespace {

// Each entry pairs a lower-case menu caption, written in UTF-8, with the language number returned
// when a caption equals it.
struct MenuWord {
  const char* utf8;
  int16_t language;
};

// Searched in this order; the first equal word decides.
constexpr std::array<MenuWord, 25> kMenuWords = {{
    {"archivo", 0},  {"edición", 0},   {"ver", 0},     {"insertar", 0}, {"herramientas", 0},
    {"tabla", 0},    {"ventana", 0},   {"edit", 1},    {"view", 1},     {"insert", 1},
    {"tools", 1},    {"table", 1},     {"window", 1},  {"help", 1},     {"modifica", 2},
    {"finestra", 2}, {"strumenti", 2}, {"tabella", 2}, {"fenster", 3},  {"fichier", 4},
    {"edition", 4},  {"affichage", 4}, {"outils", 4},  {"tableaux", 4}, {"fenêtre", 4},
}};

// The table is converted once, on the first call, into code page 1252. Accented words such as
// "edición" are then compared byte for byte in that code page. The result is -1 when no word
// matches.
int16_t LanguageOfMenuWord(const std::string& word) {
  static const std::array<std::string, 25> words = [] {
    std::array<std::string, 25> w;
    for (size_t i = 0; i < kMenuWords.size(); ++i)
      w[i] = platform::text::Utf8ToCp1252(kMenuWords[i].utf8);
    return w;
  }();
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == word) return kMenuWords[i].language;
  }
  return -1;
}

// The comparison is exact and case-sensitive, so "yes" or "On" count as not wanted.
bool IsWanted(const std::string& setting) {
  return setting == "YES" || setting == "ON" || setting == "1";
}

// A null collection and a failed call both count as 0.
int32_t CountOf(ICount* collection) {
  int32_t count = 0;
  if (collection == nullptr || pc::Failed(collection->get_Count(&count))) return 0;
  return count;
}

// An explorer window is preferred whenever at least one exists. If explorers exist but no active
// explorer is obtained, the bars stay empty and inspectors are not tried.
ComPtr<ICommandBars> OutlookBars(IOutlookApplication& outlook) {
  ComPtr<ICommandBars> bars;
  ComPtr<ICount> explorers, inspectors;
  if (pc::Succeeded(outlook.get_Explorers(explorers.Put())) && CountOf(explorers.Get()) >= 1) {
    ComPtr<IOlExplorer> explorer;
    if (pc::Succeeded(outlook.get_ActiveExplorer(explorer.Put())) && explorer) {
      explorer->get_CommandBars(bars.Put());
    }
    return bars;
  }
  if (pc::Succeeded(outlook.get_Inspectors(inspectors.Put())) && CountOf(inspectors.Get()) >= 1) {
    ComPtr<IOlInspector> inspector;
    if (pc::Succeeded(outlook.get_ActiveInspector(inspector.Put())) && inspector) {
      inspector->get_CommandBars(bars.Put());
    }
  }
  return bars;
}

}  // namespace

// The mail host is checked first because its bars come from its windows. Every other host gives
// its bars through the common application interface, and a failure there leaves the result empty.
ComPtr<ICommandBars> GetHostCommandBars(IUnknown* host) {
  ComPtr<ICommandBars> bars;
  if (host == nullptr) return bars;
  ComPtr<IOutlookApplication> outlook;
  if (pc::Succeeded(host->QueryInterface(IOutlookApplication::kIid, outlook.PutVoid()))) {
    return OutlookBars(*outlook.Get());
  }
  ComPtr<IOfficeApplication> office;
  if (pc::Succeeded(host->QueryInterface(IOfficeApplication::kIid, office.PutVoid()))) {
    if (pc::Failed(office->get_CommandBars(bars.Put()))) bars.Reset();
  }
  return bars;
}

// Top-level controls are walked from 1 to count, and any control whose Item or Caption call fails
// is skipped. Ampersands are removed and the caption is lowered, so "&Fichier" becomes "fichier"
// and gives that entry's language. English is used when nothing matches or the menu bar cannot be
// reached.
int16_t GuessLanguageFromMenus(IUnknown* host) {
  ComPtr<ICommandBars> bars = GetHostCommandBars(host);
  ComPtr<ICommandBar> menu_bar;
  ComPtr<ICommandBarControls> controls;
  int32_t count = 0;
  if (!bars || pc::Failed(bars->get_ActiveMenuBar(menu_bar.Put())) || !menu_bar ||
      pc::Failed(menu_bar->get_Controls(controls.Put())) ||
      pc::Failed(controls->get_Count(&count))) {
    return kLangEnglish;
  }
  for (int32_t i = 1; i <= count; ++i) {
    ComPtr<ICommandBarControl> control;
    pc::BSTR caption = nullptr;
    if (pc::Failed(controls->Item(i, control.Put())) || pc::Failed(control->get_Caption(&caption)))
      continue;
    const std::string word = LowerAscii(RemoveAmpersands(TakeText(caption)));
    const int16_t language = LanguageOfMenuWord(word);
    if (language >= 0) return language;
  }
  return kLangEnglish;
}

// A failure anywhere in the chain falls back to reading the menu captions.
int16_t GetHostUiLanguage(IUnknown* host) {
  ComPtr<IOfficeApplication> office;
  ComPtr<ILanguageSettings> settings;
  int32_t id = 0;
  if (host == nullptr ||
      pc::Failed(host->QueryInterface(IOfficeApplication::kIid, office.PutVoid())) ||
      pc::Failed(office->get_LanguageSettings(settings.Put())) || !settings ||
      pc::Failed(settings->LanguageID(2, &id))) {
    return GuessLanguageFromMenus(host);
  }
  // Masking with 1023 keeps the primary-language part of a Windows language identifier. For
  // example, 3082 & 1023 = 10, which gives Spanish.
  switch (id & 1023) {
    case 10:
      return kLangSpanish;
    case 16:
      return kLangItalian;
    case 7:
      return kLangGerman;
    case 12:
      return kLangFrench;
    default:
      return kLangEnglish;
  }
}

// Both flags are cleared and the host number is stored first, so every early return leaves both
// flags false. A failed read stores the error number in *failure when that pointer is given.
bool ReadHostEnableFlags(int16_t host_number, HRESULT* failure) {
  SharedState& s = State();
  s.MenuWanted = s.ToolBarWanted = false;
  s.HostNumber = host_number;
  if (!s.EngineApp) return false;
  AddInError error;
  std::string toolbar, menu, hosts;
  const auto read = [&](int32_t code, std::string& out) {
    if (EngineGetParamStr(code, out, error)) return true;
    if (failure != nullptr) *failure = static_cast<HRESULT>(error.number);
    return false;
  };
  if (!read(kParamToolbarStatus, toolbar)) return false;
  s.ToolBarWanted = IsWanted(toolbar);
  if (!read(kParamMenubarStatus, menu)) return false;
  s.MenuWanted = IsWanted(menu);
  // In the database host, a toolbar without a menu is turned into a menu without a toolbar.
  if (host_number == kHostAccess && s.ToolBarWanted && !s.MenuWanted) {
    s.MenuWanted = true;
    s.ToolBarWanted = false;
  }
  if (!read(kParamMacroStatus, hosts)) return false;
  // The result is true only when the host's character in the setting is 'Y'. For example, host 3
  // with "YNY" reads hosts[2] and gives true. A host number below 1 or a shorter string gives
  // false.
  return host_number >= 1 && hosts.size() >= static_cast<size_t>(host_number) &&
         hosts[host_number - 1] == 'Y';
}

}  // namespace vlmtrd
