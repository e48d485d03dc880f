// The pieces of the TrdParse object's loaders that need no object: what a
// document's first bytes say, reading a file as text, decoding a file
// address, and the clock identifier of a new text. Pure functions or plain
// file reads; thread-safe.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// The whole file as bytes, up to its first NUL byte; nullopt when it can not
// be read or holds more than kMaxImportBytes.
std::optional<std::string> ReadTextFile(const std::string& path);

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
