/*
 * Implements the RTF escaping rules in one per-unit function, AppendRtfChar. Every other entry
 * point loops over it, so UTF-16 and Windows-1252 input go through the same branches. Hexadecimal
 * pairs come from a 512-byte table built at compile time.
 */
#include "platform/text/rtf_escape.h"

#include <array>
#include <charconv>

namespace platform::text {
namespace {

// "00" to "ff", back to back; built at compile time.
constexpr std::array<char, 512> MakeHexTable() {
  std::array<char, 512> table{};
  constexpr char kDigits[] = "0123456789abcdef";
  for (int b = 0; b < 256; ++b) {
    table[2 * b] = kDigits[b >> 4];
    table[2 * b + 1] = kDigits[b & 15];
  }
  return table;
}
constexpr std::array<char, 512> kHexTable = MakeHexTable();

}  // namespace

// The view points into the static table, so it stays valid for the whole run of the program.
std::string_view HexByte(unsigned char byte) {
  return std::string_view(kHexTable.data() + 2 * byte, 2);
}

void AppendRtfChar(std::string& out, char16_t c) {
  if (c >= 256) {
    // RTF's \u takes a signed 16-bit number: code units above 32767 are
    // written as their negative counterparts, as readers expect.
    const int value = c > 32767 ? static_cast<int>(c) - 65536 : static_cast<int>(c);
    char digits[8];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out += "\\u";
    out.append(digits, end);
    out += '?';
  } else if (c == 160) {
    out += "\\~";
  } else if (c < 32 || c >= 128) {
    out += "\\'";
    out += HexByte(static_cast<unsigned char>(c));
  } else if (c == '\\' || c == '{' || c == '}') {
    out += '\\';
    out += static_cast<char>(c);
  } else {
    out += static_cast<char>(c);
  }
}

void AppendRtfText(std::string& out, std::u16string_view text) {
  for (char16_t c : text) AppendRtfChar(out, c);
}

std::string EscapeRtfText(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendRtfText(out, text);
  return out;
}

void AppendRtfCp1252(std::string& out, std::string_view text) {
  for (char c : text) AppendRtfChar(out, static_cast<unsigned char>(c));
}

std::string EscapeRtfCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendRtfCp1252(out, text);
  return out;
}

}  // namespace platform::text
