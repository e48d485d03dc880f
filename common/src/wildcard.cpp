/*
 * Matches names against "*" and "?" patterns ignoring letter case, and lists a folder's entries
 * that match. Match scans the pattern and name in one pass, backing up only to the latest star.
 * MatchesWildcard also tries a name with no dot once more with a dot appended. ListMatching
 * converts each entry name, filters it, builds its native path and calls visit until visit returns
 * false.
 */
#include "qob/common/wildcard.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/system/paths.h"
#include "platform/text/case_table.h"

namespace qob::common {
namespace {

// Both letters pass through the platform case table, so the comparison ignores case for any letter
// that table maps.
bool SameLetter(char a, char b) {
  return platform::text::ToUpper(static_cast<unsigned char>(a)) ==
         platform::text::ToUpper(static_cast<unsigned char>(b));
}

// Greedy match with one back-tracking point (the last "*"): each "*"
// restarts the search, so the cost stays within |pattern| * |name|.
bool Match(std::string_view pattern, std::string_view name) {
  size_t p = 0, n = 0;
  size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && SameLetter(pattern[p], name[n])))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      // Lets the star take one more character. For "*b" against "ab": 'a' fails against 'b', so n
      // moves to 1, then 'b' matches and the match succeeds.
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool HasWildcards(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  if (Match(pattern, name)) return true;
  // For "*.*" against "README" the first try fails, while "README." matches.
  if (name.find('.') != std::string_view::npos) return false;
  std::string dotted(name);
  dotted += '.';
  return Match(pattern, dotted);
}

bool ListMatching(const std::string& native_folder, std::string_view pattern,
                  const std::function<bool(const FolderEntry&)>& visit) {
  // An empty folder means the current folder.
  const std::string folder = native_folder.empty() ? "." : native_folder;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return false;
  while (const dirent* e = readdir(dir)) {
    FolderEntry entry;
    entry.name = platform::system::FromNativePath(e->d_name);
    if (!MatchesWildcard(pattern, entry.name)) continue;
    // Avoids a doubled slash when listing the root.
    entry.native_path = folder == "/" ? "/" + std::string(e->d_name) : folder + "/" + e->d_name;
    struct stat st {};
    // lstat does not follow links, so a link to a folder counts as no folder; a failed lstat also
    // gives false.
    entry.is_folder = lstat(entry.native_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (!visit(entry)) break;
  }
  closedir(dir);
  // Stopping early through visit still returns true; false means only that the folder could not be
  // opened.
  return true;
}

}  // namespace qob::common
