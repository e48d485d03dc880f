// stm_databuilder: writes a word reduction data file (StmData<code>.dat)
// from the text sources of one language.
//
//   stm_databuilder <source folder> <output file>
//
// The same sources always give the same file. On error the output is left
// as it was, and the message names the file and line at fault.
#include <cstdio>
#include <string>

#include "stm_source.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: stm_databuilder <source folder> <output file>\n");
    return 2;
  }
  std::string error;
  if (!stemora::BuildStmDataFile(argv[1], argv[2], &error)) {
    std::fprintf(stderr, "stm_databuilder: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
