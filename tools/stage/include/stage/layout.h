// The staged installation: a root folder laid out as an installed machine.
//
// One list of files and links (data/stage/layout.txt) says what the machine
// holds; LayStage copies those files from a build tree below a root folder,
// writes the shared settings file and the registry store there, and
// registers both component servers. The build lays <build>/stage with it,
// the test fixture a temporary root, the sample setup an installation.
//
// Below the root:
//   Common Files/Velmora Shared/Qob 7.0/   deliverables, catalogues, data
//   Common Documents/Velmora/VlmSettings.ini
//   Program Files/Velmora Translator/      the translator programs
//   registry/                              the registry store's hives
//
// UseStage points the calling process (and the processes it starts) at a
// root: its registry store and the special folders "Common Files" and
// "Common Documents". These are process-wide environment settings, so a
// process uses one root at a time. Not thread-safe.
#pragma once

#include <string>
#include <vector>

namespace stage {

// Folders below the root, as the readers of an installation find them.
inline constexpr const char* kCommonFilesFolder = "Common Files";
inline constexpr const char* kCommonDocumentsFolder = "Common Documents";
inline constexpr const char* kEngineFolder = "Common Files/Velmora Shared/Qob 7.0";
// The desktop translator's programs, their catalogues and their converters'
// names (links into the engine folder).
inline constexpr const char* kTranslatorFolder = "Program Files/Velmora Translator";
inline constexpr const char* kSettingsFile = "Common Documents/Velmora/VlmSettings.ini";
inline constexpr const char* kRegistryFolder = "registry";
// Marks a root that LayStage made, and may therefore replace.
inline constexpr const char* kMarkerFile = ".qob-stage";

enum class EntryKind {
  kFile,  // a file of the build tree, copied
  kTree,  // a folder of the build tree, copied whole
  kLink,  // a relative symbolic link to another file below the root
};

// One line of the list.
struct Entry {
  EntryKind kind = EntryKind::kFile;
  std::string path;    // below the root, "/"-separated
  std::string source;  // below the build tree (file, tree) or the link's target
  int line = 0;
};

// Reads the list in `bytes` (lines of three tab-separated fields; "#" starts
// a comment line). Paths must be relative and stay below their folder: no
// "..", no leading "/"; a link's target is relative to the link's folder
// and may climb with "..", but never above the root. False with
// "<name>:<line>: <why>" in `error` at the first fault.
bool ParseLayout(const std::string& bytes, const std::string& name, std::vector<Entry>& entries,
                 std::string* error);

// Reads and parses the list file at the native path `file`.
bool ReadLayout(const std::string& file, std::vector<Entry>& entries, std::string* error);

// The list of the source tree: <source>/data/stage/layout.txt.
std::string LayoutFile(const std::string& source_dir);

// Makes `root` an empty folder marked with `marker`: a folder holding the
// marker (one this tool made) is emptied first, one holding anything else
// is refused. False with `error`.
bool PrepareFolder(const std::string& root, const char* marker, std::string* error);

// Lays one entry below `root` from the build tree: a file or a tree copied,
// a link made as a relative link. False with `error`.
bool LayEntry(const Entry& entry, const std::string& build_dir, const std::string& root,
              std::string* error);

// Sets the environment of this process for the root: QOB_REGISTRY_ROOT,
// QOB_FOLDER_COMMON_FILES and QOB_FOLDER_COMMON_DOCUMENTS.
void UseStage(const std::string& root);

// Lays the installation below `root` (a native absolute path) from the
// build tree `build_dir`: a root that holds the marker is emptied first, a
// root that holds anything else is refused. Then the entries are copied,
// the settings file ("User_Language" 1 in "Options") and the registry
// values the servers read (CommonFilesDir, the shell folder "Common
// Documents") are written, and both servers are registered with the build's
// qob_register. Calls UseStage (root) first. False with `error` at the
// first failure; what was laid stays for the caller to remove.
bool LayStage(const std::vector<Entry>& entries, const std::string& build_dir,
              const std::string& root, std::string* error);

// The libraries of the two servers below the root.
std::string GlosshubLibrary(const std::string& root);
std::string LingoportLibrary(const std::string& root);
// The office add-in in the staged root, registered with its hosts.
std::string OfficeAddInLibrary(const std::string& root);

}  // namespace stage
