// Small text utilities that many parts of the engine call.
//
// Texts are Windows-1252 bytes; case goes through the one case table of
// platform/text. All are pure functions of their arguments except
// ReadRegistryString, which reads the registry store; all are thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qob/pattern/api.h"

namespace qob {

// Gives the file name of `path` the extension `extension`: trailing dots of
// the path and leading dots of the extension are dropped, an extension of
// the file name (a "." after the last "\" or "/") is cut off, then "." and
// the extension are appended. "C:\data.old\EsPNoun" + "DIC" gives
// "C:\data.old\EsPNoun.DIC"; "EsPNoun.TXT" + "DIC" gives "EsPNoun.DIC".
QOB_PATTERN_API void ChangeFileExtension(std::string& path, std::string_view extension);

// The major version of the system, as the data files' open modes expect:
// always 6, the family the open mode 6 was made for.
QOB_PATTERN_API int GetWindowsMajorVersion();

// The leading decimal number of `text` as the C library's atoi reads it
// (blanks, an optional sign, digits), 0 without one, clamped to the int
// range instead of overflowing.
QOB_PATTERN_API int LeadingDecimal(const char* text);

// Appends to `array` every piece of `text` between separator characters,
// empty pieces included, and the piece after the last separator; an empty
// text appends nothing. "a,,b" at "," gives "a", "", "b". Callers that want
// no empty pieces drop them (see DropEmptyPieces).
QOB_PATTERN_API void SplitToArray(std::string_view text, std::vector<std::string>& array,
                                  std::string_view separators);

// Removes the empty texts from `array`, keeping the order of the others.
QOB_PATTERN_API void DropEmptyPieces(std::vector<std::string>& array);

// Appends to `array` each non-empty stretch of `text` without separators,
// and each run of one repeated separator character as one element (two
// different separators in a row make two elements). "a  b" at " " gives
// "a", "  ", "b".
QOB_PATTERN_API void TokenizeText(std::string_view text, std::vector<std::string>& array,
                                  std::string_view separators);

// `list` holds items "from,to" separated by ";" (the last may lack its
// ";"; an item without a comma is skipped). The first item whose from-text
// ends `word` replaces that ending by its to-text; then `tail` is appended
// in every case. "organization" with "zation,sation;ion,ión" gives
// "organisation".
QOB_PATTERN_API void SplitPairList(std::string& word, std::string_view list, std::string_view tail);

// Reads the text value `value_name` of the key `key_path` below `root` (a
// registry handle such as HKEY_LOCAL_MACHINE of platform/system) into
// `value`: opens the key, reads the value into a buffer of `buffer_size`
// bytes, closes the key; the text runs up to the first zero byte. False,
// with `value` empty, when the key or the value is missing or the value
// does not fit the buffer.
QOB_PATTERN_API bool ReadRegistryString(intptr_t root, std::string_view key_path,
                                        std::string_view value_name, std::string& value,
                                        size_t buffer_size);

// The leading integer of `text` as the C runtime's decimal conversion reads
// it: leading white space, a sign, then digits up to the first other
// character; 0 without digits. Saturated to the range of an int.
QOB_PATTERN_API long long LeadingInteger(std::string_view text);

// Removes from `text` every character that occurs in `chars`.
QOB_PATTERN_API void RemoveChars(std::string& text, std::string_view chars);

// Replaces every occurrence of `from` (not empty) in `text` by `to`, from
// left to right; a replacement is never searched again, so the cost stays
// linear whatever `to` holds.
QOB_PATTERN_API void ReplaceEvery(std::string& text, std::string_view from, std::string_view to);

// Upper-cases the first character of `text` (an empty text stays empty).
QOB_PATTERN_API void CapitalizeFirst(std::string& text);

// Replaces, byte by byte in Windows-1252: á é í ó ú, â ê î ô û, à è ì ò ù
// by a e i o u; Á É Í Ó Ú, À È Ì Ò Ù by A E I O U; Â Ê Î Ô by A E I O; ã õ
// by a o; Ã Õ by A O. Every other character (Û, ä, ç, ñ ...) stays.
QOB_PATTERN_API void RemoveAccents(std::string& text);

}  // namespace qob
