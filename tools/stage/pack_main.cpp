// qob_pack: zips a folder of package parts into one file, the same bytes on
// every run (parts in name order after "[Content_Types].xml", no time
// stamps), as the sample DOCX letter is made from its XML parts.
//
//   qob_pack FOLDER OUTPUT
//
// Exit status 0 on success, 1 on a failure, 2 on a wrong command line.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "zip_writer.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qob_pack FOLDER OUTPUT\n");
    return 2;
  }
  const fs::path folder = argv[1];
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file()) names.push_back(fs::relative(it->path(), folder).generic_string());
  }
  if (ec || names.empty()) {
    std::fprintf(stderr, "qob_pack: %s: no parts to pack\n", argv[1]);
    return 1;
  }
  // The content types lead, as packagers write them; the rest in byte order.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const bool a_types = a == "[Content_Types].xml", b_types = b == "[Content_Types].xml";
    return a_types != b_types ? a_types : a < b;
  });
  std::vector<papyrin::testing::ZipEntry> entries;
  for (const std::string& name : names) {
    std::string bytes, why;
    if (!platform::system::ReadWholeFile((folder / name).string(), bytes, &why)) {
      std::fprintf(stderr, "qob_pack: %s: %s\n", name.c_str(), why.c_str());
      return 1;
    }
    entries.emplace_back(name, std::move(bytes));
  }
  std::string why;
  if (!platform::system::WriteFileAtomic(argv[2], papyrin::testing::WriteZip(entries), 0644,
                                         &why)) {
    std::fprintf(stderr, "qob_pack: %s: %s\n", argv[2], why.c_str());
    return 1;
  }
  return 0;
}
