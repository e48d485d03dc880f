// qob_sample_setup: writes the sample setup (see stage/sample_setup.h).
//
//   qob_sample_setup BUILD_DIR SOURCE_DIR OUTPUT [LIBRARY...]
//
// LIBRARY: the libraries setwell and qob_register link, copied beside them.
// Exit status 0 on success, 1 on a failure (printed), 2 on a wrong command
// line.
#include <cstdio>
#include <string>
#include <vector>

#include "stage/layout.h"
#include "stage/sample_setup.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: qob_sample_setup BUILD_DIR SOURCE_DIR OUTPUT [LIBRARY...]\n");
    return 2;
  }
  const std::vector<std::string> libraries(argv + 4, argv + argc);
  std::vector<stage::Entry> entries;
  std::string error;
  if (!stage::ReadLayout(stage::LayoutFile(argv[2]), entries, &error) ||
      !stage::MakeSampleSetup(entries, argv[1], argv[2], libraries, argv[3], &error)) {
    std::fprintf(stderr, "qob_sample_setup: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
