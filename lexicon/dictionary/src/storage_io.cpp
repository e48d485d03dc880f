#include "storage_io.h"

#include <cstring>
#include <vector>

#include "platform/system/files.h"
#include "platform/text/codec.h"

namespace qob::dictionary_internal {
namespace {

// Most keys are words or short phrases: one small read answers them, and a
// key that fills it is read again at its full size.
constexpr int32_t kShortKeyBuffer = 1000;

bool ReadKeyInto(LbHandle handle, int32_t position, char* buffer, int32_t buffer_size,
                 std::string& key) {
  buffer[0] = '\0';
  if (LbRead(handle, position, buffer, buffer_size, nullptr, 0) == 0) return false;
  buffer[buffer_size - 1] = '\0';
  key.assign(buffer);
  return true;
}

}  // namespace

bool ReadKeyAt(LbHandle handle, int32_t position, std::string& key) {
  key.clear();
  if (handle == 0 || position < 0) return false;
  char short_buffer[kShortKeyBuffer];
  if (!ReadKeyInto(handle, position, short_buffer, kShortKeyBuffer, key)) return false;
  if (key.size() + 1 < static_cast<size_t>(kShortKeyBuffer)) return true;
  // The key may have been cut: read it whole.
  std::vector<char> long_buffer(static_cast<size_t>(LB_MAX_KEY_SIZE) + 1);
  if (!ReadKeyInto(handle, position, long_buffer.data(), LB_MAX_KEY_SIZE + 1, key)) {
    key.clear();
    return false;
  }
  return true;
}

std::string CurrentKey(LbHandle handle) {
  std::string key;
  if (handle == 0) return key;
  ReadKeyAt(handle, LbGetPosition(handle), key);
  return key;
}

bool ReadCurrentBlock(LbHandle handle, std::string& block) {
  block.clear();
  if (handle == 0) return false;
  const int32_t position = LbGetPosition(handle);
  if (position < 0) return false;
  const int32_t size = LbGetDataSize(handle);
  if (size < 0 || size > LB_MAX_DATA_SIZE) return false;
  // One byte more than the data, for the zero LbRead appends when there is
  // room; the block is the stored bytes only.
  std::string buffer(static_cast<size_t>(size) + 1, '\0');
  if (LbRead(handle, position, nullptr, 0, buffer.data(), size + 1) == 0) return false;
  buffer.resize(static_cast<size_t>(size));
  block = std::move(buffer);
  return true;
}

std::string DecodeData(std::string block, bool plain) {
  if (!block.empty() && block.back() == '\0') block.pop_back();
  if (!plain) {
    for (char& c : block) c = static_cast<char>(~static_cast<unsigned char>(c));
  }
  const size_t zero = block.find('\0');
  if (zero != std::string::npos) block.resize(zero);
  return block;
}

std::string EncodeData(std::string_view text, bool plain) {
  std::string stored(text);
  if (!plain) {
    for (char& c : stored) c = static_cast<char>(~static_cast<unsigned char>(c));
  }
  stored.push_back('\0');
  return stored;
}

std::string PropertyText(LbHandle handle, int32_t selector) {
  if (handle == 0) return {};
  const char* text = LbGetProperty(handle, selector);
  return text != nullptr ? std::string(text) : std::string();
}

long PropertyNumber(LbHandle handle, int32_t selector) {
  const std::string text = PropertyText(handle, selector);
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value > 100000000L) break;  // far above every flag bit; stop growing
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

bool StorageFileExists(const std::string& file_name) {
  if (file_name.empty()) return false;
  return platform::system::PathExists(platform::text::Cp1252ToUtf8(file_name));
}

}  // namespace qob::dictionary_internal
