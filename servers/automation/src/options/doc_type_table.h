// The document-type table: the formats the suite opens and saves, one row
// per numbered string 600, 601, ... of the interface-language catalogue
// ("3|rtf|Rich Text||S": type number, extension, display name, converter
// file, flags), so that their names follow the interface language.
//
// The table reads its strings through a StringSource each time it is asked
// (rows end at the first string that cannot be loaded) and keeps nothing
// else but the calling program's folder, where converters lie. Pure apart
// from file-existence tests and SelectFileType's reading of a file.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/catalogue.h"

namespace lingoport {

// The fields of a row, cut at its first four "|" (the fifth runs to the end;
// a missing one is empty); nothing for a text with fewer than two "|".
std::optional<std::array<std::string_view, 5>> SplitDocTypeRow(std::string_view row);

// A type number as atol reads it: leading blanks, a sign, digits; 0 when
// there are none; kept within 32 bits.
int32_t ReadTypeNumber(std::string_view field);

// What the table says of one type.
struct DocTypeData {
  std::string doc_type;           // display name; empty when no row was found
  std::string path_cnv = "FIND";  // empty: no converter; "FIND": not found
  int32_t save = 0;               // 1 when documents can be saved in the type
  std::string ext;                // extension without its dot
};

// What SelectFileType found.
struct FileTypeChoice {
  int32_t type = 0;
  std::string path_cnv;
  int32_t new_text = 0;  // 1 when the file could not be opened as a file
};

class DocTypeTable {
 public:
  // The string of a number; nothing when it cannot be loaded.
  using StringSource = std::function<std::optional<std::string>(uint32_t number)>;

  // The strings of a catalogue (none at all for a null one).
  static StringSource CatalogueStrings(platform::ui::CatalogueRef catalogue);

  // `program_folder`: the calling program's folder, where converters lie.
  DocTypeTable(StringSource strings, std::string program_folder);

  // The row of a type number (`type` > 0) or of a position (`type` <= 0:
  // string 600 - `type`). A missing row gives the defaults of DocTypeData.
  DocTypeData GetDocTypeData(int32_t type) const;

  // "<name> (*.<ext>)|*.<ext>|" for each row a file dialog lists (every row
  // when `open` is not 0, else the savable ones), then "|".
  std::string GetDocFilterString(int32_t open) const;
  // The type number at a filter position (from 1); -1 past the end.
  int32_t GetFilterType(int32_t open, int32_t index) const;
  // The filter position (from 1) of a type number; 2 for a type the save
  // filter leaves out; -1 for a type no row has.
  int32_t GetFilterIndex(int32_t open, int32_t type) const;
  // `ini_type` when documents can be saved in it, else RTF (3).
  int32_t GetSaveFilter(int32_t ini_type) const;
  // `file_name` with the extension of the save type of `type` (none when
  // that is empty). The name is never cut.
  std::string GetSaveFileName(int32_t type, std::string_view file_name) const;
  // The type of a file and its converter: `ini_type` as given unless it is
  // 19 (any type); then a file that does not open as a regular file is a
  // new RTF text, any other is detected by content, then by extension, and
  // 0 with an empty converter when neither tells.
  FileTypeChoice SelectFileType(std::string_view file, int32_t ini_type) const;

 private:
  // Row `position` (string 600 + position); nothing when it cannot be
  // loaded or is past the catalogue's numbers.
  std::optional<std::string> RowText(int64_t position) const;
  DocTypeData DataOf(std::string_view row) const;
  // Calls `visit` (position, data, included) for each row of a dialog's walk
  // until a row without a name; `visit` returns false to stop.
  void WalkFilterRows(int32_t open,
                      const std::function<bool(int32_t, const DocTypeData&, bool)>& visit) const;

  StringSource strings_;
  std::string program_folder_;
};

}  // namespace lingoport
