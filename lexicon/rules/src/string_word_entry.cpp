#include "qob/rules/string_word_entry.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace qob {

int CompareKeys(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  if (n) {
    // memcmp compares as unsigned bytes, which is the order the tables use.
    const int c = std::memcmp(a.data(), b.data(), n);
    if (c != 0) return c < 0 ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

void TransferWordArray(platform::archive::Archive& ar, std::vector<int16_t>& out) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(out.size()));
    for (int16_t v : out) ar.WriteI16(v);
    return;
  }
  out.clear();
  // ReadCount bounds n by the bytes left, so the block below is never
  // larger than the archive.
  const uint32_t n = ar.ReadCount(2);
  if (n == 0 || !ar.ok()) return;
  out.resize(n);
  if (!ar.ReadBytes(out.data(), size_t{n} * 2)) {
    out.clear();
    return;
  }
  // The archive is little-endian.
  if constexpr (std::endian::native == std::endian::big) {
    for (int16_t& v : out) {
      const auto u = static_cast<uint16_t>(v);
      v = static_cast<int16_t>(static_cast<uint16_t>((u >> 8) | (u << 8)));
    }
  }
}

PLATFORM_IMPLEMENT_SERIAL(CStringWordArrayEntry, "CStringWordArrayEntry", 1)

CStringWordArrayEntry::~CStringWordArrayEntry() = default;

void CStringWordArrayEntry::Clear() {
  Text.clear();
  Words.clear();
  Value = -1;
}

void CStringWordArrayEntry::Serialize(platform::archive::Archive& ar) {
  ar.Transfer(Text);
  ar.Transfer(Value);
  TransferWordArray(ar, Words);
}

}  // namespace qob
