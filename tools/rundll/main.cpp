// qob_rundll <library> <export> [arguments...]
//
// Loads a library by name or path and calls one of its command-line entry
// points, as rundll32 did: (window 0, instance 0, the remaining arguments
// joined by blanks as one Windows-1252 text, show command 1). Exit status:
// 0 when called, 2 for a usage error, 3 when the library or the export is
// not found.
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/modules/locator.h"
#include "platform/text/codec.h"

namespace {
using EntryPoint = int (*)(intptr_t window, void* instance, const char* command_line, int show);
constexpr int kShowNormal = 1;
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qob_rundll <library> <export> [arguments...]\n");
    return 2;
  }
  const std::string target = argv[1];
  // A bare name ("Lingoport") is found by the module locator: the
  // installation's folders, here this program's own; never the current
  // folder or the dynamic loader's search. A path is loaded as given.
  std::string path = target;
  if (target.find('/') == std::string::npos)
    path = platform::modules::LocateModuleBeside(target, platform::modules::ProgramFolder());
  auto module = path.empty() ? platform::modules::Module() : platform::modules::Module::LoadFile(path);
  if (!module.IsLoaded()) {
    std::fprintf(stderr, "qob_rundll: cannot load %s\n", argv[1]);
    return 3;
  }
  auto entry = reinterpret_cast<EntryPoint>(module.Find(argv[2]));
  if (!entry) {
    std::fprintf(stderr, "qob_rundll: %s has no export %s\n", argv[1], argv[2]);
    return 3;
  }
  std::string line;
  for (int i = 3; i < argc; ++i) {
    if (i > 3) line += ' ';
    line += argv[i];
  }
  const std::string text = platform::text::Utf8ToCp1252(line);
  entry(0, nullptr, text.c_str(), kShowNormal);
  return 0;
}
