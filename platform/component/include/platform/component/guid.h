// Globally unique identifiers: class, interface, library and application
// identifiers.
//
// Written as text in the registry form "{8-4-4-4-12}" of hexadecimal
// digits ("{AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A}"). Tables in code use
// MakeGuid, which checks the text at compile time. Pure values; thread-safe.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::component {

struct Guid {
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  std::array<uint8_t, 8> data4{};

  friend constexpr bool operator==(const Guid&, const Guid&) = default;
  friend constexpr auto operator<=>(const Guid&, const Guid&) = default;
};

using IID = Guid;
using CLSID = Guid;

namespace guid_detail {

constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses exactly "8-4-4-4-12" (no braces); false on any other text.
constexpr bool ParseBare(std::string_view text, Guid& out) {
  if (text.size() != 36) return false;
  uint8_t bytes[16] = {};
  size_t pos = 0;
  for (int i = 0; i < 16; ++i) {
    if (pos == 8 || pos == 13 || pos == 18 || pos == 23) {
      if (text[pos] != '-') return false;
      ++pos;
    }
    const int hi = HexDigit(text[pos]);
    const int lo = HexDigit(text[pos + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    pos += 2;
  }
  out.data1 = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) |
              (uint32_t{bytes[2]} << 8) | bytes[3];
  out.data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
  out.data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
  for (int i = 0; i < 8; ++i) out.data4[static_cast<size_t>(i)] = bytes[8 + i];
  return true;
}

}  // namespace guid_detail

// A GUID from its text in code, with or without braces; a malformed text
// does not compile.
consteval Guid MakeGuid(std::string_view text) {
  if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
  Guid g;
  if (!guid_detail::ParseBare(text, g)) throw "malformed GUID text";
  return g;
}

// Parses the registry form "{8-4-4-4-12}" (hex digits of either case,
// braces required, nothing around it). False, with `out` unchanged, for any
// other text.
PLATFORM_API bool ParseGuid(std::string_view text, Guid& out);

// The registry form, upper-case: "{AB0BAAD4-C849-4AE0-A907-E511D6ADEA7A}".
PLATFORM_API std::string GuidToString(const Guid& guid);

}  // namespace platform::component
