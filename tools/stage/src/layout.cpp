#include "stage/layout.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "failure.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"
#include "platform/system/registry.h"
#include "platform/system/system_values.h"

namespace stage {
namespace {

namespace fs = std::filesystem;
namespace sys = platform::system;

constexpr const char* kRegisterTool = "bin/qob_register";
// The interface language, the version the About boxes show beside the
// product's name, and the names the speciality dictionaries show in each
// interface language (Spanish, English, Italian, German, French;
// Windows-1252 like every settings value).
constexpr const char* kSettingsText =
    "[Options]\r\nUser_Language=1\r\nMsgAboutVersion=5.0\r\n"
    "[SpecialtyNames]\r\n"
    "SpEn2EsMedic.dic=Medicina,Medicine,Medicina,Medizin,M\xE9"
    "decine\r\n"
    "SpEs2EnMedic.dic=Medicina,Medicine,Medicina,Medizin,M\xE9"
    "decine\r\n";
// The spell checker's languages: its language number and file code.
constexpr std::pair<int, const char*> kSpellLanguages[] = {
    {0, "Es"}, {1, "En"}, {2, "It"}, {3, "De"}, {4, "Fr"}};
constexpr size_t kMaxAlphabetBytes = 99;

// The pieces of `text` between the `separator`s (one more than there are
// separators).
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t found = text.find(separator, start);
    pieces.push_back(text.substr(start, found - start));
    if (found == std::string::npos) return pieces;
    start = found + 1;
  }
}

// A relative path that stays below its folder: no leading "/", no empty,
// "." or ".." part.
bool IsContainedPath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.back() == '/') return false;
  size_t start = 0;
  for (;;) {
    const size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}

// A link's target, relative to the folder of the link at `path` (itself a
// contained path): every ".." must stay inside the root, so the link never
// reaches a file the installation does not hold.
bool LinkStaysBelowRoot(const std::string& path, const std::string& target) {
  if (target.empty() || target.front() == '/' || target.back() == '/') return false;
  std::vector<std::string> folder = Split(path, '/');
  folder.pop_back();
  for (const std::string& part : Split(target, '/')) {
    if (part.empty() || part == ".") return false;
    if (part != "..") {
      folder.push_back(part);
    } else if (folder.empty()) {
      return false;
    } else {
      folder.pop_back();
    }
  }
  return !folder.empty();
}

bool WriteMachineString(const std::string& key, const std::string& name,
                        const std::string& native_path, std::string* error) {
  const sys::LSTATUS status = sys::registry::WriteValue(
      sys::Hive::kLocalMachine, key, name, sys::RegValue::String(sys::FromNativePath(native_path)));
  if (status != sys::ERROR_SUCCESS) {
    return Fail(error, "registry value " + name + " cannot be written (" +
                           std::to_string(status) + ")");
  }
  return true;
}

bool Register(const std::string& build_dir, const std::string& library, std::string* error) {
  std::string why;
  const int status = sys::RunProgram({build_dir + "/" + kRegisterTool, "/s", library}, 60000, &why);
  if (status != 0) {
    return Fail(error, library + ": registration failed (status " + std::to_string(status) +
                           (why.empty() ? "" : ", " + why) + ")");
  }
  return true;
}

}  // namespace

bool PrepareFolder(const std::string& root, const char* marker, std::string* error) {
  std::error_code ec;
  if (fs::exists(fs::path(root) / marker, ec)) {
    fs::remove_all(root, ec);
    if (ec) return Fail(error, root + ": cannot be emptied: " + ec.message());
  } else if (fs::exists(root, ec) && !fs::is_empty(root, ec)) {
    return Fail(error, root + ": holds files this tool did not make");
  }
  fs::create_directories(root, ec);
  if (ec) return Fail(error, root + ": cannot be created: " + ec.message());
  std::string why;
  if (!sys::WriteFileAtomic(root + "/" + marker, "", 0644, &why)) {
    return Fail(error, root + ": " + why);
  }
  return true;
}

bool LayEntry(const Entry& entry, const std::string& build_dir, const std::string& root,
              std::string* error) {
  const fs::path target = fs::path(root) / entry.path;
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) return Fail(error, target.parent_path().string() + ": " + ec.message());
  const fs::path source = fs::path(build_dir) / entry.source;
  switch (entry.kind) {
    case EntryKind::kFile:
      fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
      break;
    case EntryKind::kTree:
      if (!fs::is_directory(source, ec)) {
        return Fail(error, source.string() + ": not a folder of the build");
      }
      fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
               ec);
      break;
    case EntryKind::kLink:
      fs::create_symlink(entry.source, target, ec);
      if (!ec && !fs::is_regular_file(target, ec)) {
        return Fail(error, target.string() + ": links to no file (" + entry.source + ")");
      }
      break;
  }
  if (ec) return Fail(error, target.string() + ": " + ec.message());
  return true;
}

bool ParseLayout(const std::string& bytes, const std::string& name, std::vector<Entry>& entries,
                 std::string* error) {
  entries.clear();
  int number = 0;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const auto fault = [&](const std::string& why) {
      return Fail(error, name + ":" + std::to_string(number) + ": " + why);
    };
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() != 3) return fault("three tab-separated fields expected");
    Entry entry;
    entry.line = number;
    entry.path = fields[1];
    entry.source = fields[2];
    if (fields[0] == "file") {
      entry.kind = EntryKind::kFile;
    } else if (fields[0] == "tree") {
      entry.kind = EntryKind::kTree;
    } else if (fields[0] == "link") {
      entry.kind = EntryKind::kLink;
    } else {
      return fault("unknown kind \"" + fields[0] + "\" (file, tree or link)");
    }
    if (!IsContainedPath(entry.path)) return fault("the path must stay below the root");
    if (entry.kind == EntryKind::kLink) {
      if (!LinkStaysBelowRoot(entry.path, entry.source))
        return fault("a link must name a file below the root");
    } else if (!IsContainedPath(entry.source)) {
      return fault("the source must stay below the build");
    }
    entries.push_back(std::move(entry));
  }
  if (entries.empty()) return Fail(error, name + ": no entries");
  return true;
}

bool ReadLayout(const std::string& file, std::vector<Entry>& entries, std::string* error) {
  std::string bytes, why;
  if (!sys::ReadWholeFile(file, bytes, &why)) return Fail(error, file + ": " + why);
  return ParseLayout(bytes, file, entries, error);
}

std::string LayoutFile(const std::string& source_dir) {
  return source_dir + "/data/stage/layout.txt";
}

void UseStage(const std::string& root) {
  setenv("QOB_REGISTRY_ROOT", (root + "/" + kRegistryFolder).c_str(), 1);
  setenv("QOB_FOLDER_COMMON_FILES", (root + "/" + kCommonFilesFolder).c_str(), 1);
  setenv("QOB_FOLDER_COMMON_DOCUMENTS", (root + "/" + kCommonDocumentsFolder).c_str(), 1);
}

// The spell checker's settings sections. The settings store reads values
// literally, so every path is the root's absolute native path; the user
// dictionaries go to the suite's shared documents folder, which every user
// may write.
static std::string SpellSettings(const std::string& root) {
  std::string text;
  for (const auto& [number, code] : kSpellLanguages) {
    const std::string base = root + "/" + kEngineFolder + "/Spell" + code;
    std::string alphabet;
    if (sys::ReadWholeFile(base + ".abc", alphabet, nullptr, kMaxAlphabetBytes + 2)) {
      while (!alphabet.empty() && (alphabet.back() == '\n' || alphabet.back() == '\r')) {
        alphabet.pop_back();
      }
    }
    text += "[\\Orthokit\\Language" + std::to_string(number) + "]\r\n";
    text += "Dict=" + base + ".dic\r\n";
    text += "DUser=" + root + "/" + kCommonDocumentsFolder + "/Velmora/UserSpell" + code + ".dic\r\n";
    text += "CTable=" + base + ".tbl\r\n";
    text += "Rules=" + base + ".rul\r\n";
    text += "Alphabet=" + alphabet + "\r\n";
  }
  return text;
}

// The installed product's key: the suite's tools (the dictionary editor
// program among them) are identified by the products installed, and this
// installation holds the translator. Its name is what every window title,
// message box and About box of the suite shows.
static std::string ProductSettings(const std::string& root) {
  return "[\\Velmora Translator 5.0]\r\nProgramFilesDir=" + root + "/" + kTranslatorFolder +
         "\r\nProductName=Velmora Translator 5.0\r\nProductAppName=Velmora Translator\r\n";
}

bool LayStage(const std::vector<Entry>& entries, const std::string& build_dir,
              const std::string& root, std::string* error) {
  if (root.empty() || root.front() != '/') return Fail(error, root + ": not an absolute path");
  if (!PrepareFolder(root, kMarkerFile, error)) return false;
  UseStage(root);
  for (const Entry& entry : entries) {
    if (!LayEntry(entry, build_dir, root, error)) return false;
  }
  std::string why;
  const std::string settings = root + "/" + kSettingsFile;
  if (!sys::MakeDirectories(fs::path(settings).parent_path().string(), 0755, &why) ||
      !sys::WriteFileAtomic(settings, kSettingsText + SpellSettings(root) + ProductSettings(root),
                            0644, &why)) {
    return Fail(error, settings + ": " + why);
  }
  // Written before anything seeds the store from the special folders, so
  // these values are the ones every reader finds.
  if (!WriteMachineString(sys::kWindowsCurrentVersionKey, "CommonFilesDir",
                          root + "/" + kCommonFilesFolder, error) ||
      !WriteMachineString(sys::kShellFoldersKey, "Common Documents",
                          root + "/" + kCommonDocumentsFolder, error)) {
    return false;
  }
  return Register(build_dir, GlosshubLibrary(root), error) &&
         Register(build_dir, LingoportLibrary(root), error) &&
         Register(build_dir, OfficeAddInLibrary(root), error);
}

std::string GlosshubLibrary(const std::string& root) {
  return root + "/" + kEngineFolder + "/libglosshub.so";
}

std::string LingoportLibrary(const std::string& root) {
  return root + "/" + kEngineFolder + "/liblingoport.so";
}

std::string OfficeAddInLibrary(const std::string& root) {
  return root + "/" + kEngineFolder + "/libvlmtrdcomaddin.so";
}

}  // namespace stage
