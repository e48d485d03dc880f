#include "file_format.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "checksum.h"
#include "file_io.h"
#include "lexibase/lexibase.h"
#include "record.h"
#include "store.h"

namespace lexibase {
namespace {

// Numbers are stored in the host's order, which must be little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr char kMagic[8] = {'L', 'E', 'X', 'I', 'B', 'A', 'S', 'E'};
constexpr uint32_t kVersion = 1;
// An image never exceeds this (far above any dictionary of the suite),
// which also keeps every size sum below overflow.
constexpr uint64_t kMaxImageBytes = uint64_t{1} << 40;
// Chunks read at a time: small enough to be checked while in cache.
constexpr size_t kReadChunk = 1 << 20;
constexpr uint64_t kMaxPropertyBytes = uint64_t{LB_PROPERTY_COUNT} * (LB_MAX_PROPERTY_SIZE + 8);

uint32_t Load32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
uint64_t Load64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}
void Store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }
void Store64(uint8_t* p, uint64_t v) { std::memcpy(p, &v, 8); }

// Checksums must match, except in fuzzing builds, where mutated inputs have
// to reach the parser behind them.
bool ChecksumMatches(uint64_t stored, uint64_t computed) {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  (void)stored;
  (void)computed;
  return true;
#else
  return stored == computed;
#endif
}

// Whether `size` bytes at `p` hold a zero byte, a word at a time.
bool HasZeroByte(const uint8_t* p, size_t size) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  while (size >= 8) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    if (((v - kOnes) & ~v & kHighs) != 0) return true;
    p += 8;
    size -= 8;
  }
  while (size != 0) {
    if (*p++ == 0) return true;
    --size;
  }
  return false;
}

int ParseProperties(const uint8_t* p, const uint8_t* end, Store& store) {
  int previous = -1;
  while (p < end) {
    const int selector = *p++;
    if (selector >= LB_PROPERTY_COUNT || selector <= previous || selector == Store::kKeepProperty) {
      return LB_ERR_CORRUPT;
    }
    uint32_t size = 0;
    p = GetVarintChecked(p, end, &size);
    if (p == nullptr || size == 0 || size > LB_MAX_PROPERTY_SIZE ||
        size > static_cast<size_t>(end - p)) {
      return LB_ERR_CORRUPT;
    }
    const std::string_view text(reinterpret_cast<const char*>(p), size);
    if (text.find('\0') != std::string_view::npos) return LB_ERR_CORRUPT;
    store.SetProperty(selector, text);
    previous = selector;
    p += size;
  }
  return LB_OK;
}

// Parses an image while its bytes arrive, so that each record is checked
// and indexed while it is still in cache. Feed may be called with ever more
// bytes of the same buffer; a record that is not whole yet waits for the
// next call, unless its section ends there (then the image is damaged).
class ImageParser {
 public:
  ImageParser(const ImageHeader& h, Store& store)
      : h_(h),
        store_(store),
        records_begin_(kHeaderSize + h.property_bytes),
        records_end_(records_begin_ + h.record_bytes),
        next_(records_begin_) {}

  int Feed(const uint8_t* image, size_t available) {
    if (!properties_done_) {
      if (available < records_begin_) return LB_OK;
      const int error = ParseProperties(image + kHeaderSize, image + records_begin_, store_);
      if (error != LB_OK) return error;
      properties_done_ = true;
    }
    const bool all_here = available >= records_end_;
    const uint8_t* limit = image + std::min<uint64_t>(available, records_end_);
    while (parsed_ < h_.count) {
      const uint8_t* rec = image + next_;
      uint32_t key_size = 0, data_size = 0;
      const uint8_t* p = GetVarintChecked(rec, limit, &key_size);
      if (p != nullptr) p = GetVarintChecked(p, limit, &data_size);
      if (p == nullptr) return all_here ? LB_ERR_CORRUPT : LB_OK;
      if (key_size > LB_MAX_KEY_SIZE || data_size > LB_MAX_DATA_SIZE) return LB_ERR_CORRUPT;
      if (uint64_t{key_size} + data_size > static_cast<uint64_t>(limit - p)) {
        return all_here ? LB_ERR_CORRUPT : LB_OK;
      }
      if (HasZeroByte(p, key_size)) return LB_ERR_CORRUPT;  // keys hold none
      const std::string_view key(reinterpret_cast<const char*>(p), key_size);
      const uint64_t prefix = KeyPrefix(p, key_size);
      if (parsed_ != 0) {
        const bool ascending = prefix != previous_prefix_ ? prefix > previous_prefix_
                                                          : CompareKeys(previous_, key) < 0;
        if (!ascending) return LB_ERR_CORRUPT;
      }
      store_.index().Append(prefix, rec);
      previous_ = key;
      previous_prefix_ = prefix;
      next_ = static_cast<uint64_t>(p + key_size + data_size - image);
      ++parsed_;
    }
    return LB_OK;
  }

  // After the last Feed: every record counted was there, and nothing else.
  int Finish() const {
    return properties_done_ && parsed_ == h_.count && next_ == records_end_ ? LB_OK
                                                                            : LB_ERR_CORRUPT;
  }

 private:
  const ImageHeader& h_;
  Store& store_;
  const uint64_t records_begin_;
  const uint64_t records_end_;
  bool properties_done_ = false;
  uint64_t next_;  // offset of the next record in the image
  uint64_t parsed_ = 0;
  std::string_view previous_;
  uint64_t previous_prefix_ = 0;
};

// Gathers the payload into the sink, checksumming it on the way.
class PayloadWriter {
 public:
  explicit PayloadWriter(FdSink& sink) : sink_(sink) {}
  bool Put(const void* data, size_t size) {
    checksum_.Update(data, size);
    return sink_.Write(data, size);
  }
  uint64_t Value() const { return checksum_.Value(); }

 private:
  FdSink& sink_;
  Checksum checksum_;
};

}  // namespace

int DecodeHeader(const uint8_t* b, ImageHeader* header) {
  if (std::memcmp(b, kMagic, sizeof kMagic) != 0) return LB_ERR_CORRUPT;
  if (Load32(b + 8) != kVersion || Load32(b + 12) != kHeaderSize) return LB_ERR_CORRUPT;
  if (!ChecksumMatches(Load64(b + 40), Checksum::Of(b, 40))) return LB_ERR_CORRUPT;
  ImageHeader h;
  h.count = Load64(b + 16);
  h.property_bytes = Load64(b + 24);
  h.record_bytes = Load64(b + 32);
  if (h.property_bytes > kMaxPropertyBytes) return LB_ERR_CORRUPT;
  if (h.record_bytes > kMaxImageBytes) return LB_ERR_TOO_LARGE;
  // Every record takes at least two bytes, and positions are 32-bit.
  if (h.count > h.record_bytes / 2 || h.count >= INT32_MAX) return LB_ERR_CORRUPT;
  *header = h;
  return LB_OK;
}

int ReadImage(int fd, std::unique_ptr<Store>* out, ImageHeader* header) {
  uint8_t head[kHeaderSize];
  if (const int error = ReadSmall(fd, head, sizeof head); error != LB_OK) return error;
  ImageHeader h;
  if (const int error = DecodeHeader(head, &h); error != LB_OK) return error;
  const size_t total = static_cast<size_t>(h.ImageSize());
  const size_t payload_end = total - kTrailerSize;
  auto store = std::make_unique<Store>();
  ImageParser parser(h, *store);
  Checksum checksum;
  Block image;
  uint64_t present = 0;
  if (RemainingInFile(fd, &present)) {
    // A regular file: the buffer is allocated whole once the file is known
    // to hold it, and each chunk is checksummed and parsed as it arrives.
    if (present < total - kHeaderSize) return LB_ERR_CORRUPT;
    image = AllocateBlock(total);
    std::memcpy(image.get(), head, kHeaderSize);
    size_t done = kHeaderSize;
    while (done < total) {
      const size_t n = std::min(total - done, kReadChunk);
      if (const int error = ReadSmall(fd, image.get() + done, n); error != LB_OK) return error;
      if (done < payload_end) checksum.Update(image.get() + done, std::min(n, payload_end - done));
      done += n;
      if (const int error = parser.Feed(image.get(), done); error != LB_OK) return error;
    }
  } else {
    // A stream of unknown length: read all (the buffer grows only as bytes
    // come), then check.
    const int error = ReadExactly(fd, head, kHeaderSize, total - kHeaderSize, &image);
    if (error != LB_OK) return error;
    checksum.Update(image.get() + kHeaderSize, payload_end - kHeaderSize);
    if (const int error = parser.Feed(image.get(), total); error != LB_OK) return error;
  }
  if (const int error = parser.Finish(); error != LB_OK) return error;
  if (!ChecksumMatches(Load64(image.get() + payload_end), checksum.Value())) {
    return LB_ERR_CORRUPT;
  }
  store->index().FinishAppend();
  store->arena().Adopt(std::move(image), static_cast<size_t>(h.record_bytes));
  *out = std::move(store);
  *header = h;
  return LB_OK;
}

int WriteImage(const Store& store, FdSink& sink) {
  uint64_t property_bytes = 0;
  store.ForEachProperty([&](int, std::string_view text) {
    property_bytes += 1 + VarintSize(static_cast<uint32_t>(text.size())) + text.size();
  });
  uint64_t record_bytes = 0;
  store.index().ForEach([&](const uint8_t* rec) { record_bytes += DecodeRecord(rec).total_size; });

  uint8_t header[kHeaderSize];
  std::memcpy(header, kMagic, sizeof kMagic);
  Store32(header + 8, kVersion);
  Store32(header + 12, kHeaderSize);
  Store64(header + 16, store.Count());
  Store64(header + 24, property_bytes);
  Store64(header + 32, record_bytes);
  Store64(header + 40, Checksum::Of(header, 40));
  if (!sink.Write(header, sizeof header)) return LB_ERR_IO;

  PayloadWriter payload(sink);
  bool ok = true;
  store.ForEachProperty([&](int selector, std::string_view text) {
    uint8_t head[6];
    head[0] = static_cast<uint8_t>(selector);
    const uint8_t* end = PutVarint(head + 1, static_cast<uint32_t>(text.size()));
    ok = ok && payload.Put(head, static_cast<size_t>(end - head)) &&
         payload.Put(text.data(), text.size());
  });
  store.index().ForEach(
      [&](const uint8_t* rec) { ok = ok && payload.Put(rec, DecodeRecord(rec).total_size); });
  uint8_t trailer[kTrailerSize];
  Store64(trailer, payload.Value());
  ok = ok && sink.Write(trailer, sizeof trailer);
  return ok ? LB_OK : LB_ERR_IO;
}

}  // namespace lexibase
