// A private folder for one fuzz process, serving as Common Documents (so
// the shared settings file is the process's own) and as the registry root;
// removed when the process ends.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/files.h"

namespace orthokit::fuzz {

// Made at the first call; `settings` is the shared settings file's text,
// "$" standing for the folder.
inline const std::string& PrivateFolder(const char* prefix, const std::string& settings) {
  struct Folder {
    ~Folder() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
  };
  static Folder folder = [&] {
    Folder made;
    if (!platform::system::MakePrivateTempDirectory(prefix, made.path)) std::abort();
    setenv("QOB_FOLDER_COMMON_DOCUMENTS", (made.path + "/docs").c_str(), 1);
    setenv("QOB_REGISTRY_ROOT", (made.path + "/registry").c_str(), 1);
    std::filesystem::create_directories(made.path + "/docs/Velmora");
    std::string text;
    for (const char c : settings) text += c == '$' ? made.path : std::string(1, c);
    std::ofstream(made.path + "/docs/Velmora/VlmSettings.ini", std::ios::binary) << text;
    return made;
  }();
  return folder.path;
}

}  // namespace orthokit::fuzz
