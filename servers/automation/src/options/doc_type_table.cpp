/*
 * Reads the document-type table row by row from a string source, cutting each row at its bars into
 * type number, extension, display name, converter and flags. Every query loads the rows again. A
 * type number is found by scanning from position 0, and the file-dialog methods walk positions
 * until a row without a name, counting only the rows the dialog lists. A converter path is joined
 * to the program folder and kept only when that folder is absolute and the file exists.
 * SelectFileType opens the file itself and passes the descriptor to content detection.
 */
#include "options/doc_type_table.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

#include "options/file_type_detection.h"
#include "platform/text/case_table.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "support/locations.h"

namespace lingoport {

namespace {

// Position 0 is this string number; RowText adds the position to it after checking that the sum
// stays within the catalogue's numbers.
constexpr uint32_t kFirstRow = 600;
// The converter text SelectFileType gives a negative type; DocTypeData starts with the same text.
constexpr std::string_view kNotFound = "FIND";

// A ':' counts as well, so in "c:notes.txt" the file part starts after the drive.
bool IsSeparatorOrDrive(char c) { return qob::common::IsSeparator(c) || c == ':'; }

// An opened file, closed with the object.
class OpenedFile {
 public:
  // Opens for reading without blocking on a FIFO or a device and without
  // making a terminal the controlling one; only a regular file counts.
  explicit OpenedFile(std::string_view path) {
    std::string native;
    if (path.empty() || !qob::common::NativePathOf(path, native)) return;
    fd_ = open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st {};
    // A FIFO, device or directory that did open is closed again, so fd() is -1 and SelectFileType
    // treats it like a file that could not be opened.
    if (fd_ >= 0 && (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~OpenedFile() {
    if (fd_ >= 0) close(fd_);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

}  // namespace

// Example: "3|rtf|Rich Text||S" gives "3", "rtf", "Rich Text", "" and "S"; "a|b|c" gives "a", "b",
// "c" and two empty fields.
std::optional<std::array<std::string_view, 5>> SplitDocTypeRow(std::string_view row) {
  std::array<std::string_view, 5> fields{};
  size_t bars = 0;
  for (; bars < 4; ++bars) {
    const size_t bar = row.find('|');
    if (bar == std::string_view::npos) break;
    fields[bars] = row.substr(0, bar);
    row.remove_prefix(bar + 1);
  }
  // A text with one bar or none, such as "a|b", has no name field.
  if (bars < 2) return std::nullopt;
  fields[bars] = row;
  return fields;
}

int32_t ReadTypeNumber(std::string_view field) {
  size_t i = 0;
  while (i < field.size() && platform::text::IsSpace(static_cast<unsigned char>(field[i]))) ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
  int64_t value = 0;
  // Capping at 2^31 keeps value * 10 from overflowing and lets "-2147483648" read exactly; "
  // -12x" gives -12 and "99999999999" gives 2147483647.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
    value = std::min<int64_t>(value * 10 + (field[i] - '0'), kLimit);
  }
  if (negative) return static_cast<int32_t>(-value);
  return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

DocTypeTable::StringSource DocTypeTable::CatalogueStrings(platform::ui::CatalogueRef catalogue) {
  return [catalogue = std::move(catalogue)](uint32_t number) -> std::optional<std::string> {
    if (!catalogue || !catalogue->Has(platform::ui::CatalogueKind::kString, number))
      return std::nullopt;
    return std::string(catalogue->String(number));
  };
}

DocTypeTable::DocTypeTable(StringSource strings, std::string program_folder)
    : strings_(std::move(strings)), program_folder_(std::move(program_folder)) {}

// Negative or too-large positions are refused before the addition, so kFirstRow + position cannot
// pass the catalogue's highest number.
std::optional<std::string> DocTypeTable::RowText(int64_t position) const {
  if (position < 0 || position > platform::ui::kMaxCatalogueNumber - kFirstRow || !strings_)
    return std::nullopt;
  return strings_(kFirstRow + static_cast<uint32_t>(position));
}

DocTypeData DocTypeTable::DataOf(std::string_view row) const {
  DocTypeData data;
  const auto fields = SplitDocTypeRow(row);
  if (!fields) return data;
  data.doc_type = (*fields)[2];
  data.ext = (*fields)[1];
  // Any 'S' or 's' anywhere in the fifth field makes the type savable.
  data.save = (*fields)[4].find_first_of("Ss") != std::string_view::npos ? 1 : 0;
  const std::string_view converter = (*fields)[3];
  if (converter.empty()) {
    data.path_cnv.clear();
  } else {
    // When the folder is not absolute or the file is missing, path_cnv keeps its default "FIND".
    std::string path = qob::common::MakePath(program_folder_, converter);
    // A converter is only ever taken from the program's own folder, never
    // from the current one.
    if (IsAbsolutePathText(program_folder_) && qob::common::FileExists(path))
      data.path_cnv = std::move(path);
  }
  return data;
}

// A positive type is found by a linear scan where the first matching row wins; the scan stops at
// the first row that cannot be loaded or split, so rows after such a row are never found.
DocTypeData DocTypeTable::GetDocTypeData(int32_t type) const {
  if (type <= 0) {
    const auto row = RowText(-int64_t{type});
    return row ? DataOf(*row) : DocTypeData{};
  }
  for (int64_t position = 0;; ++position) {
    const auto row = RowText(position);
    if (!row) return {};
    const auto fields = SplitDocTypeRow(*row);
    if (!fields) return {};
    if (ReadTypeNumber((*fields)[0]) == type) return DataOf(*row);
  }
}

void DocTypeTable::WalkFilterRows(
    int32_t open, const std::function<bool(int32_t, const DocTypeData&, bool)>& visit) const {
  for (int32_t position = 0;; ++position) {
    // A negative argument selects the row by position, so the walk goes 600, 601, ... in catalogue
    // order.
    const DocTypeData data = GetDocTypeData(-position);
    if (data.doc_type.empty()) return;
    if (!visit(position, data, open != 0 || data.save == 1)) return;
  }
}

std::string DocTypeTable::GetDocFilterString(int32_t open) const {
  std::string filter;
  WalkFilterRows(open, [&](int32_t, const DocTypeData& data, bool included) {
    // Example: the row "3|rtf|Rich Text||S" adds "Rich Text (*.rtf)|*.rtf|".
    if (included) filter += data.doc_type + " (*." + data.ext + ")|*." + data.ext + "|";
    return true;
  });
  // The final bar doubles the last one; an empty table gives just "|".
  return filter + "|";
}

int32_t DocTypeTable::GetFilterType(int32_t open, int32_t index) const {
  int32_t result = -1;
  int32_t count = 0;
  WalkFilterRows(open, [&](int32_t position, const DocTypeData&, bool included) {
    // Included rows are counted from 1, so an index of 0 or less never matches and the result
    // stays -1.
    if (!included || ++count != index) return true;
    const auto row = RowText(position);
    const auto fields = row ? SplitDocTypeRow(*row) : std::nullopt;
    result = fields ? ReadTypeNumber((*fields)[0]) : -1;
    return false;
  });
  return result;
}

int32_t DocTypeTable::GetFilterIndex(int32_t open, int32_t type) const {
  int32_t result = -1;
  int32_t count = 0;
  WalkFilterRows(open, [&](int32_t position, const DocTypeData&, bool included) {
    if (included) ++count;
    const auto row = RowText(position);
    const auto fields = row ? SplitDocTypeRow(*row) : std::nullopt;
    // Rows the filter leaves out are still compared, which is how a non-savable type reaches the
    // value 2.
    if (!fields || ReadTypeNumber((*fields)[0]) != type) return true;
    // The save filter's second entry stands for a type it cannot save.
    result = included ? count : 2;
    return false;
  });
  return result;
}

int32_t DocTypeTable::GetSaveFilter(int32_t ini_type) const {
  // A type without a row reads as save 0 and so falls back to RTF.
  return GetDocTypeData(ini_type).save == 1 ? ini_type : kDocRtf;
}

// Example with extension "rtf": "c:notes.txt" becomes "c:notes.rtf"; in "a.b:report" the dot lies
// before the file part, so the result is "a.b:report.rtf".
std::string DocTypeTable::GetSaveFileName(int32_t type, std::string_view file_name) const {
  const std::string ext = GetDocTypeData(GetSaveFilter(type)).ext;
  // Drive and folder run to the last separator; the extension is the file
  // part from its last dot.
  size_t file_start = file_name.size();
  while (file_start > 0 && !IsSeparatorOrDrive(file_name[file_start - 1])) --file_start;
  const size_t dot = file_name.rfind('.');
  const size_t base_end =
      dot != std::string_view::npos && dot >= file_start ? dot : file_name.size();
  std::string result(file_name.substr(0, base_end));
  // With an empty extension the old extension is still dropped and nothing is added.
  if (!ext.empty()) {
    if (ext.front() != '.') result += '.';
    result += ext;
  }
  return result;
}

FileTypeChoice DocTypeTable::SelectFileType(std::string_view file, int32_t ini_type) const {
  FileTypeChoice choice;
  const OpenedFile opened(file);
  // new_text depends only on whether the open succeeded, even when ini_type is given.
  choice.new_text = opened.fd() < 0 ? 1 : 0;
  if (ini_type != kDocAny) {
    choice.type = ini_type;
  } else if (opened.fd() < 0) {
    choice.type = kDocRtf;
  } else {
    choice.type = DocTypeByContent(opened.fd(), file);
    if (choice.type == kDocAny) choice.type = DocTypeByExtension(file);
    if (choice.type == kDocAny) choice.type = kDocNone;
  }
  // Only a type number names a row here: a negative one has none.
  if (choice.type > 0 && choice.type != kDocAny) {
    choice.path_cnv = GetDocTypeData(choice.type).path_cnv;
  } else if (choice.type < 0) {
    choice.path_cnv = std::string(kNotFound);
  }
  return choice;
}

}  // namespace lingoport
