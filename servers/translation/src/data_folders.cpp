/*
 * Works out where translation data lives: it maps language codes to numbers and pairs of numbers
 * to pair codes, reads folder texts from the registry and from the "Glosshub.Config" file beside
 * the module, and lists the pair files found in a folder. ReadRegPath relies on SplitRegPath to
 * pick the hive, key and value. ConfigFolder reads the file and hands its text to ConfigFolderOf.
 * SharedEngineFolder and ListPairFiles build a folder text plus a name pattern and use SplitSearch
 * to turn it into a native folder before matching names.
 */
#include "data_folders.h"

#include <array>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/case_table.h"
#include "qob/common/wildcard.h"

namespace glosshub {
namespace sys = platform::system;

namespace {

// The position in this list is the language number used everywhere below, so ES is 0 and FR is 4;
// kPairIds depends on this order.
constexpr std::array<std::string_view, 5> kLanguageCodes = {"ES", "EN", "IT", "DE", "FR"};

// The pair codes, indexed source * 5 + target; "" is an empty cell.
constexpr std::array<std::string_view, 25> kPairIds = {
    "",   "0",  "5", "",  "12",  // ES
    "1",  "",   "3", "",  "10",  // EN
    "4",  "2",  "",  "6", "8",   // IT
    "",   "",   "7", "",  "",    // DE
    "13", "11", "9", "",  "",    // FR
};

constexpr std::string_view kConfigMarker = "<Dicts Path=\"";
constexpr std::string_view kConfigName = "Glosshub.Config";
constexpr std::string_view kPairPattern = "??2??.dat";
constexpr std::string_view kCommonFilesPath =
    "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\CommonFilesDir";

// The native folder of a folder text and the name pattern after it, cut at
// the last separator of `text` (a folder text with a pattern appended).
bool SplitSearch(const std::string& text, std::string& native_folder, std::string& pattern) {
  size_t cut = text.size();
  while (cut > 0 && !sys::IsPathSeparator(text[cut - 1])) --cut;
  pattern = text.substr(cut);
  const std::string folder = cut == 0 ? std::string(".") : text.substr(0, cut);
  return sys::ToNativePath(folder, native_folder);
}

}  // namespace

int LangNumberOf(std::string_view code) {
  // The match ignores case, so "en" gives 1; an unknown code, or one of another length, gives -1.
  const std::string upper = platform::text::ToUpper(code);
  for (size_t i = 0; i < kLanguageCodes.size(); ++i) {
    if (upper == kLanguageCodes[i]) return static_cast<int>(i);
  }
  return -1;
}

std::string PairIdOf(int source, int target) {
  // Out-of-range numbers give the empty string, the same as an empty cell; for example, EN to ES
  // is index 1 * 5 + 0 = 5, which gives "1".
  if (source < 0 || source > 4 || target < 0 || target > 4) return {};
  return std::string(kPairIds[static_cast<size_t>(source * 5 + target)]);
}

std::string NormaliseFolder(std::string_view folder) {
  // Trailing blanks go first, so a separator is never added after a blank; an empty text stays
  // empty, with no separator added.
  while (!folder.empty() && platform::text::IsSpace(static_cast<unsigned char>(folder.back()))) {
    folder.remove_suffix(1);
  }
  std::string out(folder);
  if (!out.empty() && !sys::IsPathSeparator(out.back())) {
    out += sys::IsNativePath(out) ? '/' : '\\';
  }
  return out;
}

RegPath SplitRegPath(std::string_view path) {
  RegPath out;
  struct Root {
    std::string_view prefix;
    sys::HKEY hive;
  };
  static constexpr Root kRoots[] = {{"HKLM\\", sys::HKEY_LOCAL_MACHINE},
                                    {"HKCU\\", sys::HKEY_CURRENT_USER},
                                    {"HKCR\\", sys::HKEY_CLASSES_ROOT}};
  for (const Root& r : kRoots) {
    // Prefixes match case-sensitively; a path with none of them leaves root at RegPath's default
    // and is split whole.
    if (path.starts_with(r.prefix)) {
      out.root = r.hive;
      path.remove_prefix(r.prefix.size());
      break;
    }
  }
  // "HKLM\A\B\C" gives the key "A\B" and the value "C"; with no backslash left, the key stays
  // empty and the whole rest names the value.
  const size_t last = path.rfind('\\');
  if (last == std::string_view::npos) {
    out.value = std::string(path);
  } else {
    out.key = std::string(path.substr(0, last));
    out.value = std::string(path.substr(last + 1));
  }
  return out;
}

std::string ReadRegPath(std::string_view path) {
  const RegPath where = SplitRegPath(path);
  sys::HKEY key = 0;
  if (sys::RegOpenKey(where.root, where.key.c_str(), &key) != sys::ERROR_SUCCESS) return {};
  std::array<uint8_t, kRegValueBuffer> buffer{};
  uint32_t size = kRegValueBuffer;
  uint32_t type = 0;
  const auto status =
      sys::RegQueryValueEx(key, where.value.c_str(), nullptr, &type, buffer.data(), &size);
  sys::RegCloseKey(key);
  // Only string values count; the size is clamped to the buffer, and the text is cut at its first
  // NUL so a stored terminator is dropped.
  if (status != sys::ERROR_SUCCESS || type != sys::REG_SZ) return {};
  std::string text(reinterpret_cast<const char*>(buffer.data()), std::min(size, kRegValueBuffer));
  const size_t nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

std::string ConfigFolderOf(std::string_view config_text) {
  const size_t marker = config_text.find(kConfigMarker);
  if (marker == std::string_view::npos) return {};
  const size_t start = marker + kConfigMarker.size();
  // The closing quote is sought from the folder's second character on.
  if (start >= config_text.size()) return {};
  const size_t end = config_text.find('"', start + 1);
  if (end == std::string_view::npos) return {};
  // For example, <Dicts Path="D:\x\"> gives D:\x\.
  return std::string(config_text.substr(start, end - start));
}

std::string ConfigFolder(const std::string& module_folder) {
  std::string native;
  if (!sys::ToNativePath(module_folder + std::string(kConfigName), native)) return {};
  std::string text;
  // A missing or unreadable file, or one over kMaxConfigBytes, gives the empty folder.
  if (!sys::ReadWholeFile(native, text, nullptr, kMaxConfigBytes)) return {};
  return ConfigFolderOf(text);
}

std::string SharedEngineFolder() {
  const std::string common = ReadRegPath(kCommonFilesPath);
  if (common.empty()) return {};
  const std::string shared = sys::JoinPath(common, "Velmora Shared");
  std::string native, pattern;
  if (!SplitSearch(sys::JoinPath(shared, "Qob ?.?"), native, pattern)) return {};
  std::string newest;
  qob::common::ListMatching(native, pattern, [&](const qob::common::FolderEntry& entry) {
    // The newest folder is the greatest name in plain byte order, so "Qob 2.1" wins over "Qob
    // 1.9".
    if (entry.name > newest) newest = entry.name;
    return true;
  });
  if (newest.empty()) return {};
  return NormaliseFolder(sys::JoinPath(shared, newest));
}

bool ListPairFiles(const std::string& folder, std::vector<InstalledPair>& pairs) {
  std::string native, pattern;
  if (!SplitSearch(folder + std::string(kPairPattern), native, pattern)) return false;
  bool found = false;
  qob::common::ListMatching(native, pattern, [&](const qob::common::FolderEntry& entry) {
    // Any match sets found, even a name whose codes are unknown; such names add no pair.
    // "EN2ES.dat" adds {1, 0}. Pairs are appended to what the vector already holds.
    found = true;
    const int source = LangNumberOf(std::string_view(entry.name).substr(0, 2));
    const int target = LangNumberOf(std::string_view(entry.name).substr(3, 2));
    if (source >= 0 && target >= 0) pairs.push_back({source, target});
    return true;
  });
  return found;
}

}  // namespace glosshub
