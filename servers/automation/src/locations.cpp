#include "locations.h"

#include <cctype>
#include <cstdlib>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "qob/common/path_text.h"
#include "qob/common/shell_folders.h"

namespace lingoport {
namespace {

// Bound of a settings file read whole; a larger one reads as unreadable.
constexpr size_t kMaxSettingsBytes = 4 * 1024 * 1024;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// The value of `key` in `section` of a settings file's text: sections in
// brackets, "key=value" lines, ";" comments; names compared without case.
std::string ReadKey(std::string_view text, std::string_view section, std::string_view key) {
  bool in_section = false;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view line = Trim(text.substr(0, nl));
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      const size_t close = line.find(']');
      in_section = close != std::string_view::npos && EqualNoCase(line.substr(1, close - 1), section);
      continue;
    }
    const size_t eq = line.find('=');
    if (in_section && eq != std::string_view::npos && EqualNoCase(Trim(line.substr(0, eq)), key)) {
      return std::string(Trim(line.substr(eq + 1)));
    }
  }
  return {};
}

}  // namespace

std::string GetSettingsFilePath() {
  return qob::common::MakePathN(qob::common::GetShellFolderPath("Common Documents").c_str(),
                                "Velmora", "VlmSettings.ini");
}

int ReadCallUrlLanguage(const std::string& path) {
  std::string native;
  std::string text;
  if (!platform::system::ToNativePath(path, native) ||
      !platform::system::ReadWholeFile(native, text) || text.size() > kMaxSettingsBytes) {
    return 1;
  }
  const std::string value = ReadKey(text, "Options", "User_Language");
  if (value.empty()) return 1;
  return static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
}

}  // namespace lingoport
