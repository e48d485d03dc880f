// Any bytes as the start of a file through the type detection, and as
// document-type rows (one a line) through the table. Checks: no crash, a
// detected type is one the table knows, the filter strings keep their
// shape, and a save name keeps the name's folder and base name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "options/doc_type_table.h"
#include "options/file_type_detection.h"
#include "platform/system/files.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    std::string path;
    if (!platform::system::MakePrivateTempDirectory("qob_doctype_fuzz", path)) std::abort();
    return path;
  }();
  return folder;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  static const std::set<int32_t> kDetected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14};

  // The bytes as a file, named with an extension the first byte chooses.
  static const char* const kNames[] = {"f.doc", "f.rtf", "f.wri", "f.ws", "f.txt", "f.abc", "f"};
  const std::string path = Folder() + "/" + kNames[size ? data[0] % std::size(kNames) : 0];
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  const lingoport::DocTypeTable empty([](uint32_t) { return std::optional<std::string>(); }, "");
  const lingoport::FileTypeChoice choice = empty.SelectFileType(path, 19);
  Check(kDetected.count(choice.type) == 1 && choice.new_text == 0);
  Check(lingoport::DocTypeBySignature(bytes) != 0);

  // The bytes as rows 600, 601, ...
  std::map<uint32_t, std::string> rows;
  size_t start = 0;
  for (uint32_t n = 600; start <= bytes.size() && n < 700; ++n) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    rows[n] = bytes.substr(start, end - start);
    start = end + 1;
  }
  const lingoport::DocTypeTable table(
      [&rows](uint32_t n) -> std::optional<std::string> {
        const auto it = rows.find(n);
        if (it == rows.end()) return std::nullopt;
        return it->second;
      },
      Folder());
  const int32_t type = lingoport::ReadTypeNumber(bytes);
  const lingoport::DocTypeData row = table.GetDocTypeData(type);
  Check(row.save == 0 || row.save == 1);
  for (int32_t open : {0, 1}) {
    const std::string filter = table.GetDocFilterString(open);
    Check(!filter.empty() && filter.back() == '|');
    const int32_t index = table.GetFilterIndex(open, type);
    Check(index == -1 || index >= 1);
    table.GetFilterType(open, index);
  }
  const std::string name = "C:\\dir\\base.old";
  const std::string saved = table.GetSaveFileName(type, name);
  Check(saved.compare(0, 11, "C:\\dir\\base") == 0);
  return 0;
}
