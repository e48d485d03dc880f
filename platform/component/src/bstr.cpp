/*
 * Allocates, frees and reads length-prefixed UTF-16 strings. Each block holds a 32-bit byte count,
 * then the units, then a zero unit, and the handle points just past the count. BstrLength and
 * BstrView read that count back from before the handle, so they must only be given handles made by
 * BstrAlloc or null.
 */
#include "platform/component/bstr.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/text/codec.h"

namespace platform::component {
namespace {

// Layout of one allocation: [uint32 byte length][units...][0 unit]. The
// BSTR points at the first unit.
constexpr size_t kPrefix = sizeof(uint32_t);

uint32_t ByteLength(const char16_t* bstr) {
  uint32_t bytes;
  // memcpy reads the prefix without assuming it is aligned for uint32_t.
  std::memcpy(&bytes, reinterpret_cast<const char*>(bstr) - kPrefix, kPrefix);
  return bytes;
}

}  // namespace

BSTR BstrAlloc(std::u16string_view text) {
  // Text that is too long gives null, the same result as a failed malloc.
  if (text.size() > kMaxBstrUnits) return nullptr;
  const size_t bytes = text.size() * sizeof(char16_t);
  auto* block = static_cast<char*>(std::malloc(kPrefix + bytes + sizeof(char16_t)));
  if (!block) return nullptr;
  const auto stored = static_cast<uint32_t>(bytes);
  std::memcpy(block, &stored, kPrefix);
  auto* units = reinterpret_cast<char16_t*>(block + kPrefix);
  if (bytes) std::memcpy(units, text.data(), bytes);
  units[text.size()] = u'\0';
  return units;
}

void BstrFree(BSTR bstr) {
  if (bstr) std::free(reinterpret_cast<char*>(bstr) - kPrefix);
}

// A three-unit string stores 6 bytes, so its length is 3. A null handle gives 0.
size_t BstrLength(const char16_t* bstr) { return bstr ? ByteLength(bstr) / sizeof(char16_t) : 0; }

std::u16string_view BstrView(const char16_t* bstr) {
  return bstr ? std::u16string_view(bstr, BstrLength(bstr)) : std::u16string_view();
}

BSTR BstrFromAnsi(std::string_view cp1252) {
  try {
    return BstrAlloc(text::Cp1252ToUtf16(cp1252));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

std::string BstrToAnsi(const char16_t* bstr) { return text::Utf16ToCp1252(BstrView(bstr), '?'); }

}  // namespace platform::component
