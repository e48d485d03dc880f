/*
 * Classifies and case-maps single Windows-1252 bytes through three 256-entry tables built at
 * compile time, and applies them to whole strings. The constructor starts with identity case maps
 * and no flags, then marks digits and whitespace and pairs each capital with its small letter.
 * Every public function is a table lookup per byte. Comparisons fold both sides to lower case
 * first, so they order by the lowered byte values, not by any language's alphabet.
 */
#include "platform/text/case_table.h"

#include <array>

namespace platform::text {
namespace {

// Bit flags. A letter carries kLetter, alone or together with one of kUpper or kLower.
enum : unsigned char { kLetter = 1, kUpper = 2, kLower = 4, kDigit = 8, kSpace = 16 };

struct Table {
  std::array<unsigned char, 256> flags{};
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};

  constexpr Table() {
    for (int c = 0; c < 256; ++c) {
      upper[c] = static_cast<unsigned char>(c);
      lower[c] = static_cast<unsigned char>(c);
    }
    for (int c = '0'; c <= '9'; ++c) flags[c] = kDigit;
    for (unsigned char c : {' ', '\t', '\r', '\n', '\v', '\f'}) flags[c] = kSpace;
    Pair('A', 'a', 26);
    // The count 0x17 covers 0xC0..0xD6 and 0xE0..0xF6. The next pair starts at 0xD8/0xF8, so 0xD7
    // and 0xF7 get no flags and keep identity case maps.
    Pair(0xC0, 0xE0, 0x17);  // À..Ö / à..ö
    Pair(0xD8, 0xF8, 0x07);  // Ø..Þ / ø..þ
    Pair(0x8A, 0x9A, 1);     // Š š
    Pair(0x8C, 0x9C, 1);     // Œ œ
    Pair(0x8E, 0x9E, 1);     // Ž ž
    Pair(0x9F, 0xFF, 1);     // Ÿ ÿ
    // These small letters have no capital in the table, so ToUpper returns them unchanged.
    for (int c : {0xDF, 0xB5, 0x83}) flags[c] = kLetter | kLower;  // ß µ ƒ
    for (int c : {0xAA, 0xBA}) flags[c] = kLetter;                 // ª º
  }

  // Marks `count` consecutive capitals from `up` and small letters from `low`, and links each pair
  // in both directions. For example, Pair(0x9F, 0xFF, 1) makes ToUpper(0xFF) return 0x9F.
  constexpr void Pair(int up, int low, int count) {
    for (int k = 0; k < count; ++k) {
      flags[up + k] = kLetter | kUpper;
      flags[low + k] = kLetter | kLower;
      lower[up + k] = static_cast<unsigned char>(low + k);
      upper[low + k] = static_cast<unsigned char>(up + k);
    }
  }
};

constexpr Table kTable;

}  // namespace

bool IsLetter(unsigned char c) { return kTable.flags[c] & kLetter; }
bool IsUpper(unsigned char c) { return kTable.flags[c] & kUpper; }
bool IsLower(unsigned char c) { return kTable.flags[c] & kLower; }
bool IsDigit(unsigned char c) { return kTable.flags[c] & kDigit; }
bool IsSpace(unsigned char c) { return kTable.flags[c] & kSpace; }
unsigned char ToUpper(unsigned char c) { return kTable.upper[c]; }
unsigned char ToLower(unsigned char c) { return kTable.lower[c]; }

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(kTable.upper[static_cast<unsigned char>(c)]);
  return out;
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(kTable.lower[static_cast<unsigned char>(c)]);
  return out;
}

// Bytes are compared after folding to lower case. When one text is a prefix of the other, the
// shorter one sorts first, so CompareNoCase("ab", "AB c") is -1.
int CompareNoCase(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    const int x = kTable.lower[static_cast<unsigned char>(a[i])];
    const int y = kTable.lower[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  // The size test skips the byte loop for texts of different lengths.
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

}  // namespace platform::text
