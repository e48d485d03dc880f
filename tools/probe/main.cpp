// qob_probe: loads the suite's deliverables by name, as their callers do,
// and reports what each one exports.
#include <cstdio>
#include <iterator>
#include <string>

#include "platform/modules/modules.h"

int main(int argc, char** argv) {
  const char* defaults[] = {"Qob", "Stemora", "Lexibase", "Verbforge", "Glosshub", "Papyrin", "Lingoport"};
  int found = 0;
  // Names given on the command line replace the default list entirely; with none, each default
  // name is probed.
  const int count = argc > 1 ? argc - 1 : static_cast<int>(std::size(defaults));
  for (int i = 0; i < count; ++i) {
    const std::string name = argc > 1 ? argv[i + 1] : defaults[i];
    auto m = platform::modules::Module::Load(name);
    if (!m.IsLoaded()) {
      // ModuleFileName shows the file the name was looked for as.
      std::printf("%-10s not built yet (%s not found)\n", name.c_str(),
                  platform::modules::ModuleFileName(name).c_str());
      continue;
    }
    ++found;
    const auto* table = m.Table();
    // A loaded module without a table counts as 0 exports.
    std::printf("%-10s %s: %u exports\n", name.c_str(), m.Path().c_str(), table ? table->count : 0u);
  }
  // The exit status is 1 only when no module loaded.
  return found > 0 ? 0 : 1;
}
