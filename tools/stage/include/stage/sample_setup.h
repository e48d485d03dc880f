// The sample setup: a distribution of the installer (setwell) that installs
// what the staged file list holds, as a product's setup would.
//
// Below the output folder:
//   setwell, qob_register and the libraries they link, InstallEn.cat and its
//   pictures, the licence and read-me texts and the sample settings file;
//   files/<path of the list>   every file and tree the list names;
//   setwell.ini                the setup script, made from the template.
//
// The template (installer/sample/setwell.ini.in) holds the product's own
// steps; its lines "@CopyFiles@", "@RemoveFiles@" and "@RemoveDir@" are
// replaced by the lines the list gives: a [CopyFiles] line a file (SHARED
// below Common Files), one wildcard line a folder of a tree, a second copy
// of the target under a link's name; the matching [RemoveFiles] lines; and
// every folder the list makes, deepest first, for [RemoveDir];
// "@Libraries@" and "@RemoveLibraries@" by the lines that copy the
// installer's libraries into the install folder and remove them.
#pragma once

#include <string>
#include <vector>

#include "stage/layout.h"

namespace stage {

// Marks an output folder that MakeSampleSetup made, and may replace.
inline constexpr const char* kSetupMarkerFile = ".qob-setup";

// The script lines for the list's entries, or false with `error` for an
// entry whose path no script line can carry (a comma, a quote, a percent
// sign or a backslash in it) or a link that names no file of the list.
struct SetupLines {
  std::vector<std::string> copy_files;
  std::vector<std::string> remove_files;
  std::vector<std::string> remove_dirs;
};
bool MakeSetupLines(const std::vector<Entry>& entries, const std::string& build_dir,
                    SetupLines& lines, std::string* error);

// Writes the distribution into `output` (a native absolute path; a folder
// holding anything but an earlier sample setup is refused). `libraries` are
// the native paths of the libraries the programs link; `source_dir` is the
// source tree (the template and the texts in installer/sample).
bool MakeSampleSetup(const std::vector<Entry>& entries, const std::string& build_dir,
                     const std::string& source_dir, const std::vector<std::string>& libraries,
                     const std::string& output, std::string* error);

}  // namespace stage
