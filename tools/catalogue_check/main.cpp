// qob_catalogue_check <output folder> <catalogue>...
//
// Reads every catalogue with the run-time reader, checks that each picture it
// names lies beside it, and only then copies the catalogues and their
// pictures into the output folder (the folder of the program that reads
// them). Exit status 1, with file and line, on the first fault.
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

#include "platform/ui/catalogue.h"

namespace fs = std::filesystem;
using platform::ui::Catalogue;
using platform::ui::CatalogueKind;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: qob_catalogue_check <output folder> <catalogue>...\n");
    return 2;
  }
  const fs::path out = argv[1];
  std::set<fs::path> files;
  for (int i = 2; i < argc; ++i) {
    platform::ui::CatalogueError error;
    const auto catalogue = Catalogue::Load(argv[i], &error);
    if (!catalogue) {
      std::fprintf(stderr, "%s\n", error.Message().c_str());
      return 1;
    }
    for (const auto& key : catalogue->Keys()) {
      const fs::path picture = key.name.empty() ? catalogue->Picture(key.kind, key.number)
                                                : catalogue->Picture(key.kind, key.name);
      if (picture.empty()) continue;
      if (!fs::is_regular_file(picture)) {
        std::fprintf(stderr, "%s: picture %s is missing\n", argv[i], picture.c_str());
        return 1;
      }
      files.insert(picture);
    }
    files.insert(argv[i]);
  }
  std::error_code ec;
  fs::create_directories(out, ec);
  for (const auto& file : files) {
    fs::copy_file(file, out / file.filename(), fs::copy_options::overwrite_existing, ec);
    if (ec) {
      std::fprintf(stderr, "%s: cannot copy: %s\n", file.c_str(), ec.message().c_str());
      return 1;
    }
  }
  return 0;
}
