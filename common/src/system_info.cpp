/*
 * Answers questions about the running system: the platform id, a file's product major version, and
 * which of five interface languages to use. GetInterfaceLanguage prefers a number on the first
 * line of a language file at a fixed drive path. Otherwise it falls back to GetWindowsLanguage,
 * which maps the locale variables to indexes 0 to 4 in the order of the language table.
 * GetMaxLanguageIndex gives the highest index that table allows.
 */
#include "qob/common/system_info.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/system/clock.h"
#include "platform/system/paths.h"
#include "platform/text/case_table.h"
#include "qob/common/version_note.h"
#include "qob/pattern/language_acronyms.h"
#include "qob/pattern/text_utils.h"

namespace qob::common {
namespace {

// The five interface languages, each named in its own language; only the
// table's length is used.
constexpr const char* kInterfaceLanguageNames[] = {"Espa\xF1ol", "English", "Italiano", "Deutsch",
                                                   "Fran\xE7" "ais", nullptr};

// The first line of the file (at most 4 KiB of it); false when the file does
// not open or is empty.
bool FirstLine(const std::string& native, std::string& line) {
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buf[4096];
  ssize_t n;
  do {
    // Only one read is made, retried when a signal interrupts it, so at most the first 4096 bytes
    // count, and a CRLF line keeps its '\r' ("2\r\n" gives "2\r").
    n = read(fd, buf, sizeof buf);
  } while (n < 0 && errno == EINTR);
  close(fd);
  // Zero means the file is empty and a negative value means an error; both give false.
  if (n <= 0) return false;
  line.assign(buf, static_cast<size_t>(n));
  line = line.substr(0, line.find('\n'));
  return true;
}

}  // namespace

uint32_t GetPlatformId() { return platform::system::GetWindowsVersion().platform_id; }

int GetProductMajorVersion(std::string_view path) {
  if (path.empty()) return 0;
  std::string native;
  ProductVersion version{};
  if (!platform::system::ToNativePath(path, native) || !ReadFileVersionNote(native, version)) return 0;
  // Returns the low 16 bits of the version note's first word; 0 when the path is empty, has no
  // native form or carries no note.
  return static_cast<int>(version[0] & 0xFFFF);
}

int GetInterfaceLanguage() {
  // The files are tried in this order, and the first one that opens with a non-empty first line
  // decides through its leading integer.
  for (const char* file : {"C:\\VlmLanguage.ini", "C:\\VlmLanguage.cfg", "C:\\VlmLanguage.txt"}) {
    std::string native, line;
    if (platform::system::ToNativePath(file, native) && FirstLine(native, line))
      return static_cast<int>(LeadingInteger(line));
  }
  return GetWindowsLanguage();
}

int GetMaxLanguageIndex() {
  int count = 0;
  while (kInterfaceLanguageNames[count]) ++count;
  // Five names plus the nullptr end give a count of 5, so 4 is returned.
  return count - 1;
}

int GetWindowsLanguage() {
  std::string_view locale;
  // The first of these variables that is set and non-empty wins; with none set, the locale is
  // empty and the result is 1.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  const std::string language = platform::text::ToLower(locale.substr(0, 2));
  // Only a two-letter language code counts ("es_ES.UTF-8", "de").
  if (locale.size() > 2 && platform::text::IsLetter(static_cast<unsigned char>(locale[2]))) return 1;
  if (language == "es") return 0;
  if (language == "de") return 3;
  if (language == "fr") return 4;
  if (language == "it") return 2;
  return 1;
}

std::string GetLangAcronymString(int language) { return LanguageIdToCode(language); }

}  // namespace qob::common
