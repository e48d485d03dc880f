/*
 * Builds a sample installer folder from the staging list. MakeSetupLines maps each list path below
 * Common Files or Program Files to an install variable. For every file, link and tree folder it
 * writes a copy line, which reads from the distribution folder, and a remove line, and it orders
 * the folder removals deepest first. MakeSampleSetup builds those lines first, then reads the
 * template script and replaces its marker lines with them. After that it fills the output folder
 * with the installer programs, their files, the libraries, the sample texts and the non-link
 * entries, and it writes the script last. Any failure returns false at once with the message in
 * `error`.
 */
#include "stage/sample_setup.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "failure.h"
#include "platform/system/files.h"

namespace stage {
namespace {

namespace fs = std::filesystem;

// Copied from the build's bin folder straight into the output folder, beside the script.
constexpr const char* kInstallerPrograms[] = {"setwell", "qob_register"};
// Beside setwell in the build: its catalogue and the catalogue's pictures.
constexpr const char* kInstallerFiles[] = {"InstallEn.cat", "setwell_128.png", "setwell_wizard.png"};
// Of the source tree's installer/sample.
constexpr const char* kSampleTexts[] = {"License.txt", "Readme.txt", "Sample.cfg"};
// Read from the source tree's installer/sample. Each of its marker lines is replaced by FillMark.
constexpr const char* kTemplate = "setwell.ini.in";
// Subfolder of the output where the entries are laid out. Every copy line names its source below
// %ProgramDir% plus this folder.
constexpr const char* kDistributionFolder = "files";

// Pairs a list top folder with the variable and flags that its script lines use.
struct Root {
  const char* list_folder;  // first folder of a path of the list
  const char* variable;     // the installed machine's folder
  const char* flags;        // of the file lines below it
};
// Only these two tops are accepted. Lines below Common Files carry ", SHARED"; lines below Program
// Files carry no flag.
constexpr Root kRoots[] = {{"Common Files", "%WinCommonFiles%", ", SHARED"},
                           {"Program Files", "%WinProgramFiles%", ""}};

// The installed place of a path of the list, and its line flags.
bool Target(const std::string& path, std::string& target, std::string& flags, std::string* error) {
  // The lines built here separate fields with commas and name folders with %...% variables, so
  // these characters are refused before any line is formed.
  if (path.find_first_of(",\"%\\") != std::string::npos)
    return Fail(error, path + ": a comma, quote, percent sign or backslash cannot stand in a script line");
  for (const Root& root : kRoots) {
    const std::string prefix = std::string(root.list_folder) + "/";
    // A prefix test. The prefix includes the slash, so "Common Filesx/a" does not match and a bare
    // "Program Files" is refused. For example, "Program Files/Q/a.so" gives
    // "%WinProgramFiles%/Q/a.so" with no flags.
    if (path.rfind(prefix, 0) == 0) {
      target = std::string(root.variable) + "/" + path.substr(prefix.size());
      flags = root.flags;
      return true;
    }
  }
  return Fail(error, path + ": lies neither below Common Files nor below Program Files");
}

// "Common Files/A/x" becomes "%ProgramDir%/files/Common Files/A/x", which is where LayEntry puts
// it below the output.
std::string Source(const std::string& path) {
  return std::string("%ProgramDir%/") + kDistributionFolder + "/" + path;
}

// The folder of a list path ("" at the top).
std::string FolderOf(const std::string& path) {
  // "Common Files/A/x.dll" gives "Common Files/A"; a path without a slash gives "".
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// "a/b/../c" -> "a/c"; false when it climbs above the top.
bool Normalize(const std::string& path, std::string& out) {
  std::vector<std::string> parts;
  std::stringstream in(path);
  for (std::string part; std::getline(in, part, '/');) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (parts.empty()) return false;
      parts.pop_back();
    } else {
      parts.push_back(part);
    }
  }
  out.clear();
  for (const std::string& part : parts) out += (out.empty() ? "" : "/") + part;
  return true;
}

// Every folder of `path` below its top folder ("Common Files/A/B" gives
// "Common Files/A/B" and "Common Files/A").
void AddFolders(std::string folder, std::set<std::string>& folders) {
  // The loop stops once no slash remains, so the top folder itself never gets a Dir removal line.
  while (folder.find('/') != std::string::npos) {
    folders.insert(folder);
    folder = FolderOf(folder);
  }
}

// Reads the file in binary, so line endings stay as they are. It returns false only when the file
// cannot be opened.
bool ReadText(const fs::path& file, std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  text = out.str();
  return true;
}

bool CopyInto(const fs::path& source, const fs::path& folder, std::string* error) {
  std::error_code ec;
  // The copy keeps the source's file name, and overwrite_existing lets the same file be copied
  // into the folder again.
  fs::copy_file(source, folder / source.filename(), fs::copy_options::overwrite_existing, ec);
  if (ec) return Fail(error, source.string() + ": " + ec.message());
  return true;
}

// Replaces the template line that is exactly `mark` by `lines`.
bool FillMark(std::string& text, const std::string& mark, const std::vector<std::string>& lines,
              std::string* error) {
  // Both newlines are required, so the mark must be a whole line that is neither first in the text
  // nor missing its trailing newline. Only the first such line is replaced.
  const size_t at = text.find("\n" + mark + "\n");
  if (at == std::string::npos) return Fail(error, "the template lacks the line " + mark);
  std::string filled;
  for (const std::string& line : lines) filled += line + "\n";
  // Starts just after the leading newline and removes the mark with its own newline. "a\n@X@\nb"
  // with {"l1","l2"} becomes "a\nl1\nl2\nb"; with no lines the mark line simply disappears.
  text.replace(at + 1, mark.size() + 1, filled);
  return true;
}

}  // namespace

// Appends to `lines` without clearing them. On failure the lines already pushed stay in place.
bool MakeSetupLines(const std::vector<Entry>& entries, const std::string& build_dir,
                    SetupLines& lines, std::string* error) {
  // Collected before the main pass so that a link may name a file listed after it.
  std::set<std::string> files;
  for (const Entry& entry : entries)
    if (entry.kind == EntryKind::kFile) files.insert(entry.path);
  std::set<std::string> folders;
  std::string target, flags;
  for (const Entry& entry : entries) {
    if (!Target(entry.path, target, flags, error)) return false;
    switch (entry.kind) {
      case EntryKind::kFile:
        // The copy line gives the source and then the target; the remove line gives only the
        // target. Both carry the root's flags.
        lines.copy_files.push_back("File = " + Source(entry.path) + ", " + target + flags);
        lines.remove_files.push_back("File = " + target + flags);
        AddFolders(FolderOf(entry.path), folders);
        break;
      case EntryKind::kLink: {
        // No step makes links: the link's name gets a copy of its target.
        std::string named;
        const std::string folder = FolderOf(entry.path);
        // The link's source is read relative to the link's folder. A link "Program Files/Q/lib.so"
        // with source "lib.so.1" must match the listed file "Program Files/Q/lib.so.1".
        if (!Normalize(folder + "/" + entry.source, named) || files.count(named) == 0)
          return Fail(error, entry.path + ": its target " + entry.source + " is no file of the list");
        // The named file's own Target check may not have run yet when the link comes first in the
        // list, so the characters are checked here.
        if (named.find_first_of(",\"%\\") != std::string::npos)
          return Fail(error, named + ": cannot stand in a script line");
        lines.copy_files.push_back("File = " + Source(named) + ", " + target + flags);
        lines.remove_files.push_back("File = " + target + flags);
        AddFolders(folder, folders);
        break;
      }
      case EntryKind::kTree: {
        // One wildcard line a folder of the tree, the tree's top first.
        std::vector<std::string> tree = {entry.path};
        // One error code is shared by the iterator, the directory and symlink tests and
        // relative(). Any error ends the loop and is reported below.
        std::error_code ec;
        const fs::path top = fs::path(build_dir) / entry.source;
        for (fs::recursive_directory_iterator it(top, ec), end; !ec && it != end; it.increment(ec)) {
          // Folders that are symlinks get no line of their own.
          if (it->is_directory(ec) && !it->is_symlink(ec))
            tree.push_back(entry.path + "/" + fs::relative(it->path(), top, ec).generic_string());
        }
        if (ec) return Fail(error, top.string() + ": " + ec.message());
        // The top stays first. Sorting the rest makes the line order independent of directory
        // iteration order.
        std::sort(tree.begin() + 1, tree.end());
        for (const std::string& folder : tree) {
          if (!Target(folder, target, flags, error)) return false;
          // Each folder gets its own wildcard line, so subfolders are covered by their own lines
          // and not by their parent's.
          lines.copy_files.push_back("File = " + Source(folder) + "/*, " + target + flags);
          lines.remove_files.push_back("File = " + target + "/*" + flags);
          AddFolders(folder, folders);
        }
        break;
      }
    }
  }
  // Deepest first, so each folder is empty when its turn comes.
  std::vector<std::string> ordered(folders.begin(), folders.end());
  std::stable_sort(ordered.begin(), ordered.end(), [](const std::string& a, const std::string& b) {
    return std::count(a.begin(), a.end(), '/') > std::count(b.begin(), b.end(), '/');
  });
  for (const std::string& folder : ordered) {
    if (!Target(folder, target, flags, error)) return false;
    // Dir lines carry no flags.
    lines.remove_dirs.push_back("Dir = " + target);
  }
  return true;
}

bool MakeSampleSetup(const std::vector<Entry>& entries, const std::string& build_dir,
                     const std::string& source_dir, const std::vector<std::string>& libraries,
                     const std::string& output, std::string* error) {
  // Only a leading slash counts as absolute here.
  if (output.empty() || output.front() != '/') return Fail(error, output + ": not an absolute path");
  SetupLines lines;
  // The lines are built before anything is written, so a bad list fails before the output folder
  // is touched.
  if (!MakeSetupLines(entries, build_dir, lines, error)) return false;
  const fs::path sample = fs::path(source_dir) / "installer" / "sample";
  std::string script;
  if (!ReadText(sample / kTemplate, script)) return Fail(error, (sample / kTemplate).string() + ": cannot be read");
  // The uninstaller in the install folder needs the installer's libraries.
  std::vector<std::string> library_copies, library_removals;
  for (const std::string& library : libraries) {
    // Only the file name goes into the script; the full path is what CopyInto copies below, and
    // the copy keeps that same name.
    const std::string name = fs::path(library).filename().string();
    if (name.find_first_of(",\"%\\") != std::string::npos)
      return Fail(error, name + ": cannot stand in a script line");
    library_copies.push_back("File = %ProgramDir%/" + name + ", %InstallDir%/" + name);
    library_removals.push_back("File = %InstallDir%/" + name);
  }
  // Each mark must stand once as a whole line in the template. The first missing mark stops the
  // chain and leaves its message.
  if (!FillMark(script, "@Libraries@", library_copies, error) ||
      !FillMark(script, "@RemoveLibraries@", library_removals, error) ||
      !FillMark(script, "@CopyFiles@", lines.copy_files, error) ||
      !FillMark(script, "@RemoveFiles@", lines.remove_files, error) ||
      !FillMark(script, "@RemoveDir@", lines.remove_dirs, error))
    return false;

  if (!PrepareFolder(output, kSetupMarkerFile, error)) return false;
  const fs::path bin = fs::path(build_dir) / "bin";
  for (const char* name : kInstallerPrograms)
    if (!CopyInto(bin / name, output, error)) return false;
  for (const char* name : kInstallerFiles)
    if (!CopyInto(bin / name, output, error)) return false;
  for (const std::string& library : libraries)
    if (!CopyInto(library, output, error)) return false;
  for (const char* name : kSampleTexts)
    if (!CopyInto(sample / name, output, error)) return false;
  // Matches Source's "%ProgramDir%/files" prefix. Links are not laid out, because their copy lines
  // read their target's file from here.
  const std::string files = (fs::path(output) / kDistributionFolder).string();
  for (const Entry& entry : entries) {
    if (entry.kind != EntryKind::kLink && !LayEntry(entry, build_dir, files, error)) return false;
  }
  std::string why;
  // Written last, so the script appears only after every copy has succeeded.
  if (!platform::system::WriteFileAtomic(output + "/setwell.ini", script, 0644, &why))
    return Fail(error, output + "/setwell.ini: " + why);
  return true;
}

}  // namespace stage
