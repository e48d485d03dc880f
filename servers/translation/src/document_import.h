// The pieces of the TrdParse object's loaders that need no object: what a
// document's first bytes say, reading a file as text, decoding a file
// address, and the clock identifier of a new text. Pure functions or plain
// file reads; thread-safe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glosshub {

// What the first bytes of a document lead to.
enum class DocumentKind {
  kText,      // read as it is
  kPdf,       // "%PDF": the PDF converter
  kZip,       // "PK" 03 04: the DOCX converter
  kCompound,  // D0 CF 11 E0 A1 B1 1A E1: the compound-document text converter
};
DocumentKind KindOf(std::string_view first_bytes);

// The first 8 bytes of the file (fewer when it is shorter); nullopt when it
// can not be opened.
std::optional<std::string> FirstBytes(const std::string& path);

// A text file as the import loads it: Windows-1252 text in which each run
// of characters the code page lacks is held (platform/text/held_text.h).
struct ImportedText {
  std::string text;
  std::vector<std::string> held;  // UTF-8 of each held run, by number
};

// The whole file as text, read in the encoding its bytes are written in
// (platform/text/encoding.h): Windows-1252 as it is, UTF-8 and UTF-16
// converted. NUL bytes may only pad the end, where they are dropped.
// nullopt when the file can not be read, holds more than kMaxImportBytes,
// has a NUL inside its text or bytes that are not what its byte-order mark
// says: a text is loaded whole or not at all.
std::optional<ImportedText> ReadTextFile(const std::string& path);

// The bytes of a text as ReadTextFile reads a file's (a page fetched from
// the web goes the same way); nullopt on the same grounds but the size.
std::optional<ImportedText> DecodeImportedText(std::string bytes);

// The path of a "file:" address (scheme in any case): the part after the
// host, each "%" with two hexadecimal digits decoded to its byte, "|" read as
// ":", a leading "\" dropped, and the "/" before a drive ("/C:/x") too.
// nullopt for another scheme.
std::optional<std::string> FileAddressPath(std::string_view address);

// 12 characters of the identifier alphabet from a file time: six from its
// low 32 bits, six from its high 32 bits, each the character of the value's
// low 6 bits before the value moves right by 6.
std::string ClockTextId(uint64_t file_time);

// ClockTextId of the platform clock's UTC file time.
std::string NewClockTextId();

}  // namespace glosshub
