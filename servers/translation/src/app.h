// CGlosshubApp: the server's application object. It keeps the folder of the
// library file, found once when the library is loaded; every class that
// looks beside the server (pair data, "Glosshub.Config", converter
// plug-ins) asks it. Immutable after load; thread-safe to read.
#pragma once

#include <string>
#include <string_view>

namespace glosshub {

// The folder of a library path: the path cut after the last separator ("\"
// or "/", kept) when the file name has an extension dot; a path whose file
// name has no dot, or with no separator at all, is kept whole.
std::string ModuleFolderOf(std::string_view path);

class CGlosshubApp {
 public:
  // The application object of this library, set up at load.
  static const CGlosshubApp& Instance();

  // The full path of the library file (a system text), empty if unknown.
  const std::string& ModulePath() const { return module_path_; }
  // Its folder with the trailing separator, as ModuleFolderOf gives it.
  const std::string& ModuleFolder() const { return module_folder_; }

  // Stores the module folder of the library holding `symbol`.
  explicit CGlosshubApp(const void* symbol);

 private:
  std::string module_path_;
  std::string module_folder_;
};

}  // namespace glosshub
