#include "app.h"

#include "platform/component/server.h"
#include "platform/system/paths.h"

namespace glosshub {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Set up while the library loads (static initialisation), so the folder is
// known before any object exists and never changes afterwards.
const CGlosshubApp the_app(reinterpret_cast<const void*>(&ModuleFolderOf));

}  // namespace

std::string ModuleFolderOf(std::string_view path) {
  size_t name = path.size();  // where the file name starts
  while (name > 0 && !IsSeparator(path[name - 1])) --name;
  const size_t dot = path.rfind('.');
  // No dot in the file name, or no separator before it: kept whole.
  if (name == 0 || dot == std::string_view::npos || dot < name) return std::string(path);
  return std::string(path.substr(0, name));
}

CGlosshubApp::CGlosshubApp(const void* symbol)
    : module_path_(platform::system::FromNativePath(platform::component::LibraryPathOf(symbol))),
      module_folder_(ModuleFolderOf(module_path_)) {}

const CGlosshubApp& CGlosshubApp::Instance() { return the_app; }

}  // namespace glosshub
