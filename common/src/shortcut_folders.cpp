// The folder operations of CShortCut and the list of program groups.
#include <unistd.h>

#include <unordered_set>

#include "platform/text/case_table.h"
#include "qob/common/deletion_guard.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/shell_folders.h"
#include "qob/common/shortcut.h"
#include "qob/common/wildcard.h"

namespace qob::common {
namespace {

bool IsDotEntry(const std::string& name) { return name == "." || name == ".."; }

}  // namespace

bool CShortCut::RemoveFolder(std::string_view folder, std::optional<std::string_view> pattern) {
  std::string top(folder), match;
  if (pattern) {
    match = std::string(*pattern);
  } else {
    top = GetParentFolder(folder);
    match = GetFileName(folder);
  }
  // The folder often comes from an expanded script: an empty variable must
  // not turn it into a home, shell or system folder.
  if (!IsDeletablePath(top, true)) return false;
  std::string native;
  if (!NativePathOf(top, native)) return true;

  // Depth first; a link is an entry of its own, never a folder to enter, so
  // the walk stays inside the tree.
  struct Pending {
    std::string text, native;
    bool listed = false;
    bool found = false;
  };
  std::vector<Pending> stack{{top, native}};
  while (!stack.empty()) {
    if (stack.back().listed) {
      if (stack.back().found) rmdir(stack.back().native.c_str());  // fails while anything is left
      stack.pop_back();
      continue;
    }
    stack.back().listed = true;
    const std::string text = stack.back().text, here = stack.back().native;
    std::vector<FolderEntry> entries;
    ListMatching(here, match, [&](const FolderEntry& entry) {
      if (!IsDotEntry(entry.name)) entries.push_back(entry);
      return true;
    });
    stack.back().found = !entries.empty();
    for (const FolderEntry& entry : entries) {
      if (entry.is_folder)
        stack.push_back({MakePath(text, entry.name), entry.native_path});
      else
        RemoveShortcutFile(MakePath(text, entry.name), "RESET");
    }
  }
  return true;
}

bool CShortCut::RemoveEmptyFolders(std::string_view folder) {
  std::string path = RemoveTrailingSlash(folder);
  while (path.size() >= 4 && path.find_first_of("\\/") != std::string::npos) {
    // The guard refuses every shell folder (the Programs folder that holds
    // the groups among them), the home folder and the system folders: the
    // walk ends there and leaves it.
    if (!IsDeletablePath(path, true)) return true;
    if (!RemoveEmptyFolderTree(path)) return false;
    path = GetParentFolder(path);
  }
  return true;
}

int GetProgramGroups(std::vector<std::string>& list) {
  list.clear();
  std::unordered_set<std::string> seen;
  for (const char* shell_folder : {"Programs", "Common Programs"}) {
    std::string native;
    if (!NativePathOf(GetShellFolderPath(shell_folder), native)) continue;
    ListMatching(native, "*", [&](const FolderEntry& entry) {
      if (entry.is_folder && !IsDotEntry(entry.name) &&
          seen.insert(platform::text::ToUpper(entry.name)).second)
        list.push_back(entry.name);
      return true;
    });
  }
  return static_cast<int>(list.size());
}

}  // namespace qob::common
