// Where the Translate object finds the engine's language data: language
// numbers and pair codes, folder texts, registry paths, "Glosshub.Config"
// and the shared engine folders, and the pair files of a folder.
//
// Folder texts are system texts: Windows form ("D:\Data\") or native
// ("/data/"); a folder keeps its form and gains the separator of that form.
// Everything here is a pure function or reads the registry store and the
// file system; nothing is cached. Thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/registry_api.h"

namespace glosshub {

// The language number of a two-letter code ("ES" 0, "EN" 1, "IT" 2, "DE" 3,
// "FR" 4; any case); -1 for any other text.
int LangNumberOf(std::string_view code);

// The engine's pair code of (source, target) as decimal text; empty for an
// empty cell of the table or a number outside 0..4.
std::string PairIdOf(int source, int target);

// Trailing white space removed; a non-empty folder not ending in "\" or "/"
// gains the separator of its form ("/" when native, else "\").
std::string NormaliseFolder(std::string_view folder);

// A registry path cut into its hive, key and value name: a leading "HKLM\",
// "HKCU\" or "HKCR\" (exactly so, upper case) selects the hive and is
// removed, anything else reads under HKEY_LOCAL_MACHINE; the value name is
// the text after the last "\", the key the text before it.
struct RegPath {
  platform::system::HKEY root = platform::system::HKEY_LOCAL_MACHINE;
  std::string key;
  std::string value;
};
RegPath SplitRegPath(std::string_view path);

// The longest registry value ReadRegPath reads, its closing NUL included.
inline constexpr uint32_t kRegValueBuffer = 260;

// The plain string value a registry path names; empty when the key or the
// value is missing, the value is not of the plain string type or does not
// fit kRegValueBuffer.
std::string ReadRegPath(std::string_view path);

// The folder a "Glosshub.Config" text names: the text after the first
// `<Dicts Path="` up to the next double quote, at least one character long;
// empty when there is none.
std::string ConfigFolderOf(std::string_view config_text);

// "Glosshub.Config" is read whole up to this size; a larger file names no
// folder.
inline constexpr size_t kMaxConfigBytes = size_t{1} << 20;

// The folder named by "Glosshub.Config" in `module_folder`; empty without
// one.
std::string ConfigFolder(const std::string& module_folder);

// The newest shared engine folder: of the entries "Qob ?.?" below
// CommonFilesDir\Velmora Shared, the greatest name, as a folder with its
// trailing separator; empty without CommonFilesDir or a match.
std::string SharedEngineFolder();

// An installed pair: source and target language numbers.
struct InstalledPair {
  int source = -1;
  int target = -1;
};

// Lists the pair files "??2??.dat" (any case) directly in `folder` (a
// folder text, used as written: the pattern is appended to it). True when
// at least one exists; `pairs` then holds those whose two codes are both
// known, in listing order.
bool ListPairFiles(const std::string& folder, std::vector<InstalledPair>& pairs);

}  // namespace glosshub
