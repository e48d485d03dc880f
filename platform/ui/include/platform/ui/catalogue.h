// Message catalogues: the texts, dialog texts, ribbon template and picture
// names of one program in one interface language, read at run time from one
// UTF-8 text file.
//
// Format (one entry per line; blank lines and lines beginning with "#" are
// comments; the first line is "catalogue 1"):
//
//   string 124 = Translated text\nsecond line
//   dialog 105 = Language pair          (the dialog's title)
//   dialog 105.2021 = &Change           (the text of control 2021)
//   icon 103 = dictionary.png           (a PNG beside the catalogue, never a path)
//   bitmap _FLAG2_ES = flag_es.png      (a picture known by a name of letters,
//                                        digits and "_" that is not a number)
//   cursor 5000 = hand                  (a stock cursor: arrow or hand)
//   ribbon 1009 <<END                   (a text of several lines, kept verbatim,
//   <customUI ...>                       ended by a line holding only END)
//   END
//
// Kinds: string, dialog, ribbon, icon, bitmap, animation, cursor, layout.
// One-line texts escape "\n", "\t" and "\\"; texts hold only characters that
// Windows-1252 has and are handed out in Windows-1252.
//
// A loaded catalogue is immutable and shared by reference count: whoever
// builds something from it (an open dialog) keeps its CatalogueRef, so that
// loading another language never pulls texts from under it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/api.h"

namespace platform::ui {

enum class CatalogueKind : uint8_t {
  kString = 1,
  kDialog,
  kRibbon,
  kIcon,
  kBitmap,
  kAnimation,
  kCursor,
  kLayout,
};

// Bounds of one catalogue file; a file beyond them is refused.
inline constexpr size_t kMaxCatalogueBytes = 4 * 1024 * 1024;
inline constexpr size_t kMaxCatalogueLine = 16 * 1024;
inline constexpr size_t kMaxCatalogueEntries = 20000;
// Numbers and control ids are resource ids: 0 to 65535.
inline constexpr uint32_t kMaxCatalogueNumber = 0xFFFF;

// Why a catalogue was refused: the file, the 1-based line (0 for the whole
// file) and the reason.
struct CatalogueError {
  std::string file;
  size_t line = 0;
  std::string reason;
  PLATFORM_API std::string Message() const;  // "file:line: reason"
};

class Catalogue;
using CatalogueRef = std::shared_ptr<const Catalogue>;

class Catalogue {
 public:
  // Reads and checks a whole file; null (with `error` filled when given) on
  // any fault. Pictures are looked up beside the file.
  PLATFORM_API static CatalogueRef Load(const std::filesystem::path& file,
                                        CatalogueError* error = nullptr);
  // The same from bytes in memory; `name` stands for the file in errors and
  // `folder` is where pictures lie.
  PLATFORM_API static CatalogueRef Parse(std::string_view bytes, std::string_view name,
                                         const std::filesystem::path& folder,
                                         CatalogueError* error = nullptr);

  // The Windows-1252 text of an entry; empty when there is none.
  PLATFORM_API std::string_view Text(CatalogueKind kind, uint32_t number) const;
  std::string_view String(uint32_t number) const { return Text(CatalogueKind::kString, number); }
  PLATFORM_API bool Has(CatalogueKind kind, uint32_t number) const;

  // A dialog exists when its title entry does; control texts default to empty.
  bool HasDialog(uint32_t number) const { return Has(CatalogueKind::kDialog, number); }
  std::string_view DialogTitle(uint32_t number) const {
    return Text(CatalogueKind::kDialog, number);
  }
  PLATFORM_API std::string_view DialogText(uint32_t dialog, uint32_t control) const;

  // The strings first, first + 1, ... up to the first missing one or the
  // first whose text begins with "?".
  PLATFORM_API std::vector<std::string> List(uint32_t first) const;

  // The full path of an icon, bitmap or animation; empty when not listed.
  PLATFORM_API std::filesystem::path Picture(CatalogueKind kind, uint32_t number) const;
  // The same for a picture known by name; names match exactly (letter case
  // counts); empty when not listed.
  PLATFORM_API std::filesystem::path Picture(CatalogueKind kind, std::string_view name) const;

  const std::filesystem::path& folder() const { return folder_; }
  size_t size() const { return entries_.size(); }

  // Every entry key, for comparing catalogues: kind, number and control
  // (0 for all but dialog controls), and the name of a named picture
  // (number and control 0 then; empty for numbered entries), sorted.
  struct Key {
    CatalogueKind kind;
    uint32_t number;
    uint32_t control;
    std::string name = {};
    bool operator==(const Key&) const = default;
  };
  PLATFORM_API std::vector<Key> Keys() const;

 private:
  friend class CatalogueParser;
  Catalogue() = default;

  std::filesystem::path folder_;
  // Key: kind << 40 | number << 20 | (control + 1 for a control, else 0).
  std::unordered_map<uint64_t, std::string> entries_;
  // Named pictures. Key: the kind's byte followed by the name.
  std::unordered_map<std::string, std::string> named_;
};

}  // namespace platform::ui
