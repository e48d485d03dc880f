/*
 * Holds the storage-library helpers that the dictionary objects share. DecimalOf reads handle
 * properties as numbers, and ReleaseUnlessKept uses it on property 17 before it closes a handle.
 * KeyAtCut and DataAt read a key or entry data at a given position. DataAt gets its size from
 * DataSizeAt, which may move the handle to measure an entry and then moves it back, so a caller
 * walking entries in order keeps its place.
 */
#include "dict_storage.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace glosshub {

int32_t DecimalOf(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    // The loop stops once the value passes INT32_MAX + 1, so the int64 cannot overflow however
    // many digits follow; "99999999999" stops after ten digits and saturates to INT32_MAX, while
    // "-2147483648" ends exactly at INT32_MIN.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) break;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

bool ReleaseUnlessKept(LbHandle handle) {
  if (handle == 0) return false;
  // A property text such as "256" or "257" has bit 0x100 set, so the handle stays open; "0" or a
  // text without digits reads as 0, and the handle is closed.
  if ((DecimalOf(LbGetProperty(handle, kKeepProperty)) & kKeepBit) != 0) return false;
  LbClose(handle);
  return true;
}

void ComplementBytes(std::string& text) {
  for (char& c : text) c = static_cast<char>(~static_cast<unsigned char>(c));
}

std::string KeyAtCut(LbHandle handle, int32_t position) {
  char key[100];
  if (LbRead(handle, position, key, sizeof key, nullptr, 0) == 0) return {};
  // LbRead may fill all 100 bytes with no terminator, so the last byte is forced to zero, capping
  // the key at 99 characters.
  key[sizeof key - 1] = '\0';
  return key;
}

namespace {

// The size of the data at `position`; the handle's own position restored.
int32_t DataSizeAt(LbHandle handle, int32_t position) {
  const int32_t own = LbGetPosition(handle);
  // Already standing there: the size is read without moving, so there is nothing to restore.
  if (own == position) return LbGetDataSize(handle);
  if (LbSetPosition(handle, position) == 0) return 0;
  const int32_t size = LbGetDataSize(handle);
  const int32_t count = LbCount(handle);
  // Only a position from 0 to count - 1 can be set back directly.
  if (own >= 0 && own < count) {
    LbSetPosition(handle, own);
  } else if (own == count && count > 0) {
    // Past the last entry: a miss just above the last key stands there again.
    std::vector<char> last(LB_MAX_KEY_SIZE + 2, '\0');
    if (LbRead(handle, count - 1, last.data(), LB_MAX_KEY_SIZE + 1, nullptr, 0) != 0) {
      std::string above(last.data());
      above.push_back('\x01');
      LbFind(handle, above.c_str(), nullptr, 0);
    }
  }
  return size;
}

}  // namespace

std::string DataAt(LbHandle handle, int32_t position, size_t limit, bool plain) {
  const int32_t size = DataSizeAt(handle, position);
  if (size <= 0 || limit == 0) return {};
  const size_t want = std::min<size_t>(static_cast<size_t>(size), limit);
  std::string data(want, '\0');
  if (LbRead(handle, position, nullptr, 0, data.data(), static_cast<int32_t>(want)) == 0) return {};
  // Example: with a stored size of 10 (9 text bytes and the zero) and a limit of 6, 6 bytes are
  // read and 5 are kept; with a limit of 20, all 10 are read and the final zero is dropped,
  // leaving 9.
  if (static_cast<size_t>(size) > limit) {
    data.resize(limit - 1);  // cut short: the library's terminator took the last place
  } else if (!data.empty() && data.back() == '\0') {
    data.pop_back();  // the stored terminator, never complemented
  }
  // Complementing after the terminator is gone keeps that zero from turning into 0xFF.
  if (!plain) ComplementBytes(data);
  return data;
}

}  // namespace glosshub
