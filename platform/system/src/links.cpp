#include "platform/system/links.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <charconv>
#include <map>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/codec.h"

namespace platform::system {
namespace {

using text::Cp1252ToUtf8;
using text::Utf8ToCp1252;

constexpr std::string_view kGroup = "[Desktop Entry]";
constexpr std::string_view kPrefix = "X-Velmora-";
// The desktop's opener of documents and folders.
constexpr std::string_view kOpener = "xdg-open";

// A value with the Desktop Entry escapes; blanks at either end are escaped
// too, since readers trim them.
std::string EscapeValue(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case ' ':
        if (i == 0 || i + 1 == value.size() || value.find_first_not_of(' ', i) == std::string_view::npos)
          out += "\\s";
        else
          out += c;
        break;
      default: out += c;
    }
  }
  return out;
}

std::string UnescapeValue(std::string_view value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    switch (value[++i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 's': out += ' '; break;
      default:  // not an escape: kept as written
        out += '\\';
        out += value[i];
    }
  }
  return out;
}

// A path text in native form (UTF-8): mapped when it can be, else as given.
std::string NativeForm(std::string_view path) {
  std::string native;
  if (ToNativePath(path, native)) return native;
  return Cp1252ToUtf8(path);
}

bool IsDrivePath(std::string_view word) {
  return word.size() >= 3 && word[1] == ':' && IsPathSeparator(word[2]) &&
         ((word[0] >= 'A' && word[0] <= 'Z') || (word[0] >= 'a' && word[0] <= 'z'));
}

// One word of an Exec line (UTF-8): quoted when it holds a reserved
// character, "%" doubled since it introduces field codes.
std::string ExecWord(std::string_view word) {
  constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  const bool quote = word.empty() || word.find_first_of(kReserved) != std::string_view::npos;
  std::string out;
  if (quote) out += '"';
  for (const char c : word) {
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    out += c;
    if (c == '%') out += '%';
  }
  if (quote) out += '"';
  return out;
}

// The words of an Exec line (after the value's escapes are undone); field
// codes ("%f", "%U" ...) are dropped and "%%" gives "%". False for a quote
// that is not closed.
bool SplitExec(std::string_view exec, std::vector<std::string>& words) {
  words.clear();
  size_t i = 0;
  while (i < exec.size()) {
    while (i < exec.size() && (exec[i] == ' ' || exec[i] == '\t')) ++i;
    if (i >= exec.size()) break;
    std::string word;
    bool had_code = false, had_text = false;
    while (i < exec.size() && exec[i] != ' ' && exec[i] != '\t') {
      if (exec[i] == '"') {
        had_text = true;
        for (++i;; ++i) {
          if (i >= exec.size()) return false;
          if (exec[i] == '"') break;
          if (exec[i] == '\\' && i + 1 < exec.size()) ++i;
          word += exec[i];
        }
        ++i;
      } else if (exec[i] == '%' && i + 1 < exec.size()) {
        if (exec[i + 1] == '%') {
          word += '%';
          had_text = true;
        } else {
          had_code = true;
        }
        i += 2;
      } else {
        word += exec[i++];
        had_text = true;
      }
    }
    if (had_text || !had_code) words.push_back(std::move(word));
  }
  return true;
}

// Words joined into one command-line text, a word with a blank (or an
// empty one) in double quotes.
std::string JoinArguments(const std::vector<std::string>& words, size_t from) {
  std::string out;
  for (size_t i = from; i < words.size(); ++i) {
    if (!out.empty()) out += ' ';
    const std::string word = Utf8ToCp1252(words[i]);
    if (word.empty() || word.find_first_of(" \t") != std::string::npos)
      out += '"' + word + '"';
    else
      out += word;
  }
  return out;
}

std::string FileNameWithoutExtension(std::string_view name) {
  const size_t slash = name.find_last_of("\\/");
  if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return std::string(name);
}

bool ParseIconIndex(std::string_view text, int& index) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, index);
  return ec == std::errc() && ptr == end;
}

// Whether the native target is a document or a folder rather than a
// program: it exists and is no regular file with an execute bit. A target
// that is not there yet counts as a program, as links to programs are
// usually made before they can be checked.
bool IsOpenedByOpener(const std::string& native) {
  struct stat st {};
  if (stat(native.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) return true;
  return S_ISREG(st.st_mode) && (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) == 0;
}

}  // namespace

std::string FormatLink(const LinkData& data, std::string_view file_name,
                       const std::vector<std::string>& exec_arguments) {
  std::string name = FileNameWithoutExtension(file_name);
  if (name.empty()) name = "Shortcut";
  const std::string target = NativeForm(data.target);
  std::string exec;
  if (IsOpenedByOpener(target)) {
    // A document (or folder) is no program to start: the desktop's opener
    // opens it with the program the user chose for its type. It takes one
    // file, so the link's arguments stay in its own keys only.
    exec = std::string(kOpener) + ' ' + ExecWord(target);
  } else {
    exec = ExecWord(target);
    for (const std::string& word : exec_arguments)
      exec += ' ' + ExecWord(IsDrivePath(word) ? NativeForm(word) : Cp1252ToUtf8(word));
  }

  std::string out(kGroup);
  out += "\nType=Application\nVersion=1.0\n";
  const auto line = [&out](std::string_view key, std::string_view utf8) {
    out.append(key);
    out += '=';
    out += EscapeValue(utf8);
    out += '\n';
  };
  line("Name", Cp1252ToUtf8(name));
  line("Exec", exec);
  if (!data.working_folder.empty()) line("Path", NativeForm(data.working_folder));
  if (!data.icon_file.empty()) line("Icon", NativeForm(data.icon_file));
  if (!data.description.empty()) line("Comment", Cp1252ToUtf8(data.description));
  line("X-Velmora-Target", Cp1252ToUtf8(data.target));
  line("X-Velmora-Arguments", Cp1252ToUtf8(data.arguments));
  line("X-Velmora-WorkingFolder", Cp1252ToUtf8(data.working_folder));
  line("X-Velmora-IconFile", Cp1252ToUtf8(data.icon_file));
  line("X-Velmora-IconIndex", std::to_string(data.icon_index));
  line("X-Velmora-Description", Cp1252ToUtf8(data.description));
  return out;
}

bool ParseLink(std::string_view text, LinkData& data) {
  data = LinkData{};
  if (text.size() > kMaxLinkBytes) return false;
  std::map<std::string, std::string, std::less<>> keys;  // the group's keys, first wins
  bool in_group = false, seen_group = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
      line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      in_group = line == kGroup;
      if (in_group && seen_group) return false;  // the group twice
      seen_group = seen_group || in_group;
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    if (!in_group) continue;
    std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
    while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    keys.emplace(std::string(key), UnescapeValue(value));
  }
  const auto get = [&keys](std::string_view key) -> const std::string* {
    const auto it = keys.find(key);
    return it == keys.end() ? nullptr : &it->second;
  };
  LinkData read;
  if (const std::string* target = get("X-Velmora-Target")) {
    const auto field = [&](std::string_view name) {
      const std::string* value = get(std::string(kPrefix) + std::string(name));
      return value ? Utf8ToCp1252(*value) : std::string();
    };
    read.target = Utf8ToCp1252(*target);
    read.arguments = field("Arguments");
    read.working_folder = field("WorkingFolder");
    read.icon_file = field("IconFile");
    read.description = field("Description");
    if (const std::string* index = get("X-Velmora-IconIndex"); index && !ParseIconIndex(*index, read.icon_index))
      return false;
  } else {
    const std::string* exec = get("Exec");
    std::vector<std::string> words;
    if (!exec || !SplitExec(*exec, words) || words.empty() || words[0].empty()) return false;
    if (words.size() == 2 && words[0] == kOpener && !words[1].empty()) {
      read.target = FromNativePath(words[1]);  // a document the opener opens
    } else {
      read.target = FromNativePath(words[0]);
      read.arguments = JoinArguments(words, 1);
    }
    if (const std::string* path = get("Path")) read.working_folder = FromNativePath(*path);
    if (const std::string* icon = get("Icon")) read.icon_file = FromNativePath(*icon);
    if (const std::string* comment = get("Comment")) read.description = Utf8ToCp1252(*comment);
  }
  if (read.target.empty()) return false;
  data = std::move(read);
  return true;
}

bool SaveLink(const std::string& native_path, const LinkData& data,
              const std::vector<std::string>& exec_arguments, std::string* error) {
  const std::string name = Utf8ToCp1252(SplitPath(native_path).file);
  return WriteFileAtomic(native_path, FormatLink(data, name, exec_arguments), 0644, error);
}

bool LoadLink(const std::string& native_path, LinkData& data, std::string* error) {
  data = LinkData{};
  std::string text;
  if (!ReadWholeFile(native_path, text, error, kMaxLinkBytes)) return false;
  if (ParseLink(text, data)) return true;
  if (error) *error = native_path + ": not a link";
  return false;
}

std::string DesktopCopyPath(const std::string& native_link_path) {
  const PathParts parts = SplitPath(native_link_path);
  return native_link_path.substr(0, native_link_path.size() - parts.extension.size()) + ".desktop";
}

bool SaveDesktopCopy(const std::string& native_link_path, const LinkData& data,
                     const std::vector<std::string>& exec_arguments, std::string* error) {
  return SaveLink(DesktopCopyPath(native_link_path), data, exec_arguments, error);
}

bool RemoveDesktopCopy(const std::string& native_link_path) {
  const std::string copy = DesktopCopyPath(native_link_path);
  return unlink(copy.c_str()) == 0 || errno == ENOENT;
}

}  // namespace platform::system
