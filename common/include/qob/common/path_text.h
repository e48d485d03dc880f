// Path texts: joining, splitting and quoting file paths.
//
// Paths are Windows-1252 texts in Windows form ("C:\Data\Es.dic") or native
// form ("/usr/share/velmora/Es.dic"); "\" and "/" are both separators. A
// null pointer and an empty text are the same. The functions keep the
// Windows helpers' text behaviour on Windows-form paths, and where they
// join, they join a native path with "/". Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "qob/common/api.h"

namespace qob::common {

// True for "\" and "/".
QOB_COMMON_API bool IsSeparator(char c);

// The path without trailing blanks and separators. A native root keeps its
// "/" (so "/" and "//" stay "/").
QOB_COMMON_API std::string RemoveTrailingSlash(std::string_view path);

// `folder` and `name` joined by exactly one separator: the folder loses its
// trailing blanks and separators, the name its leading ones. An empty folder
// gives the name as given, an empty name the folder as given. The separator
// is "/" when the folder is a native path, else "\".
QOB_COMMON_API std::string MakePath(std::string_view folder, std::string_view name);

// Up to six parts joined as MakePath joins two; a null part ends the list.
// An empty first part gives the second as given, an empty second part the
// first as given; a later empty (not null) part still adds a separator.
QOB_COMMON_API std::string MakePathN(const char* p1, const char* p2, const char* p3 = nullptr,
                                     const char* p4 = nullptr, const char* p5 = nullptr,
                                     const char* p6 = nullptr);

// The folder of the path: trailing blanks and separators removed, cut before
// the last separator and trimmed again. Empty when there is no separator (a
// drive root "C:\" gives empty); the parent of "/x" is "/", "/" has none.
QOB_COMMON_API std::string GetParentFolder(std::string_view path);

// The part after the last separator once trailing blanks and separators are
// removed; the whole trimmed text when it has no separator.
QOB_COMMON_API std::string GetFileName(std::string_view path);

// The extension without its dot: the text after the last dot when that dot
// stands after the last separator, trailing dots ignored; else empty.
QOB_COMMON_API std::string GetExtension(std::string_view path);

// The path without trailing dots and without its extension and dot.
QOB_COMMON_API std::string RemoveExtension(std::string_view path);

// RemoveExtension of the path, then "." and `extension` without its leading
// dots; an empty extension leaves the result ending in ".".
QOB_COMMON_API std::string ChangeExtension(std::string_view path, std::string_view extension);

// A path holding a blank, with leading and trailing blanks and double
// quotes removed, in double quotes; any other path unchanged.
QOB_COMMON_API std::string QuotePath(std::string_view path);

// Index of the first occurrence of `part` in `text`, both upper-cased by the
// case table; -1 when absent; 0 for an empty part.
QOB_COMMON_API int FindNoCase(std::string_view text, std::string_view part);

// File systems here have no short (8.3) or long names: both give the path.
QOB_COMMON_API std::string GetShortPath(std::string_view path);
QOB_COMMON_API std::string GetLongPath(std::string_view path);

}  // namespace qob::common
