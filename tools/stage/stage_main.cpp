// qob_stage: lays out a staged installation (see stage/layout.h).
//
//   qob_stage BUILD_DIR SOURCE_DIR ROOT
//
// Copies what data/stage/layout.txt lists from the build tree below ROOT,
// writes the settings file and the registry store there and registers both
// servers. Exit status 0 on success, 1 on a failure (printed), 2 on a wrong
// command line.
#include <cstdio>
#include <string>
#include <vector>

#include "stage/layout.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: qob_stage BUILD_DIR SOURCE_DIR ROOT\n");
    return 2;
  }
  std::vector<stage::Entry> entries;
  std::string error;
  if (!stage::ReadLayout(stage::LayoutFile(argv[2]), entries, &error) ||
      !stage::LayStage(entries, argv[1], argv[3], &error)) {
    std::fprintf(stderr, "qob_stage: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
