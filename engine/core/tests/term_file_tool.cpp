// qob_term_files FOLDER: writes a sample term database (termdb.tdb) and a
// sample translation memory (memory.tmt) into FOLDER, as the tests make
// them; the fuzz targets of their readers start from these files.
#include <cstdio>
#include <string>

#include "term_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  auto database = qob::testing::SampleTermDataBase(
      {{"house", "casa\thouse\tcasa\tHaus\tmaison"}, {"with", "con\twith the new house"}});
  auto memory = qob::testing::SampleTranslationMemory({{"hello", "hola"}});
  if (!qob::testing::SaveArchiveFile(folder + "/termdb.tdb", *database) ||
      !qob::testing::SaveArchiveFile(folder + "/memory.tmt", *memory)) {
    std::fprintf(stderr, "%s: cannot write the files\n", folder.c_str());
    return 1;
  }
  return 0;
}
