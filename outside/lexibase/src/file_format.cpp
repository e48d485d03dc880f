#include "file_format.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

#include "api_internal.h"
#include "bytes.h"
#include "checksum.h"
#include "index.h"
#include "file_io.h"
#include "lexibase/lexibase.h"
#include "record.h"
#include "store.h"

namespace lexibase {
namespace {

// Numbers are stored in the host's order, which must be little-endian.
static_assert(std::endian::native == std::endian::little);

constexpr char kMagic[8] = {'L', 'E', 'X', 'I', 'B', 'A', 'S', 'E'};
constexpr uint32_t kVersion1 = 1;  // records only: read whole, written no more
constexpr uint32_t kVersion2 = 2;  // records in blocks, with an index of the blocks
constexpr size_t kIndexEntrySize = 32;
// A block closes at this many bytes or at the fill of an index leaf.
constexpr size_t kBlockBytes = 8192;
// An image never exceeds this (far above any dictionary of the suite),
// which also keeps every size sum below overflow.
constexpr uint64_t kMaxImageBytes = uint64_t{1} << 40;
constexpr uint64_t kMaxPropertyBytes = uint64_t{LB_PROPERTY_COUNT} * (LB_MAX_PROPERTY_SIZE + 8);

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
        records_begin_(kHeaderSize1 + h.property_bytes),
        records_end_(records_begin_ + h.record_bytes),
        next_(records_begin_) {}

  int Feed(const uint8_t* image, size_t available) {
    if (!properties_done_) {
      if (available < records_begin_) return LB_OK;
      const int error = ParseProperties(image + kHeaderSize1, image + records_begin_, store_);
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

// Gathers bytes into the sink, checksumming them on the way.
class ChecksummedWriter {
 public:
  explicit ChecksummedWriter(FdSink& sink) : sink_(sink) {}
  bool Put(const void* data, size_t size) {
    checksum_.Update(data, size);
    return sink_.Write(data, size);
  }
  uint64_t Value() const { return checksum_.Value(); }

 private:
  FdSink& sink_;
  Checksum checksum_;
};

// Version 1: every record checked now, the index built in memory.
int ParseVersion1(const uint8_t* image, const ImageHeader& h, Store& store) {
  const size_t payload_end = static_cast<size_t>(h.ImageSize() - kTrailerSize);
  const uint64_t computed = Checksum::Of(image + kHeaderSize1, payload_end - kHeaderSize1);
  if (!ChecksumMatches(Load64(image + payload_end), computed)) return LB_ERR_CORRUPT;
  ImageParser parser(h, store);
  if (const int error = parser.Feed(image, payload_end); error != LB_OK) return error;
  if (const int error = parser.Finish(); error != LB_OK) return error;
  store.index().FinishAppend();
  store.old_format = true;
  return LB_OK;
}

// The block index of a version 2 image, read where the image lies.
class BlockIndex final : public Index::BlockTable {
 public:
  BlockIndex(const uint8_t* records, const uint8_t* entries, const uint8_t* keys)
      : records_(records), entries_(entries), keys_(keys) {}

  // Entry i as written; only bounds already checked (ParseVersion2) make it
  // a block of the image.
  Index::LazyBlock Block(size_t i) const override {
    const uint8_t* e = entries_ + i * kIndexEntrySize;
    Index::LazyBlock b;
    b.bytes = records_ + Load64(e);
    b.size = Load32(e + 8);
    b.count = Load32(e + 12);
    b.checksum = Load64(e + 16);
    b.first_key = FirstKey(i);
    return b;
  }

  std::string_view FirstKey(size_t i) const override {
    const uint8_t* e = entries_ + i * kIndexEntrySize;
    return {reinterpret_cast<const char*>(keys_ + Load32(e + 24)), Load32(e + 28)};
  }

 private:
  const uint8_t* records_;
  const uint8_t* entries_;
  const uint8_t* keys_;
};

// Version 2: the block index only, checked where it lies (nothing is
// copied per block); blocks are checked when first used.
int ParseVersion2(const uint8_t* image, const ImageHeader& h, Store& store) {
  const uint8_t* properties = image + kHeaderSize2;
  const uint8_t* records = properties + h.property_bytes;
  const uint8_t* entries = records + h.record_bytes;
  const uint8_t* keys = entries + h.block_count * kIndexEntrySize;
  const uint8_t* trailer = keys + h.key_bytes;
  Checksum checksum;
  checksum.Update(properties, static_cast<size_t>(h.property_bytes));
  checksum.Update(entries, static_cast<size_t>(trailer - entries));
  if (!ChecksumMatches(Load64(trailer), checksum.Value())) return LB_ERR_CORRUPT;
  if (const int error = ParseProperties(properties, records, store); error != LB_OK) return error;
  const size_t count = static_cast<size_t>(h.block_count);
  uint64_t next_offset = 0, next_key = 0, counted = 0;
  std::string_view previous_key;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* e = entries + i * kIndexEntrySize;
    const uint64_t offset = Load64(e);
    const uint32_t bytes = Load32(e + 8), records_in = Load32(e + 12);
    const uint32_t key_offset = Load32(e + 24), key_size = Load32(e + 28);
    // Blocks and keys lie back to back, in order, filling their sections.
    if (offset != next_offset || bytes == 0 || bytes > h.record_bytes - offset) {
      return LB_ERR_CORRUPT;
    }
    if (records_in == 0 || records_in > Index::kLeafCapacity || records_in > bytes / 2) {
      return LB_ERR_CORRUPT;
    }
    if (key_offset != next_key || key_size > LB_MAX_KEY_SIZE || key_size > h.key_bytes - key_offset) {
      return LB_ERR_CORRUPT;
    }
    const std::string_view key(reinterpret_cast<const char*>(keys + key_offset), key_size);
    if (HasZeroByte(keys + key_offset, key_size)) return LB_ERR_CORRUPT;
    if (i != 0 && CompareKeys(previous_key, key) >= 0) return LB_ERR_CORRUPT;
    previous_key = key;
    next_offset = offset + bytes;
    next_key = uint64_t{key_offset} + key_size;
    counted += records_in;
  }
  if (next_offset != h.record_bytes || next_key != h.key_bytes || counted != h.count) {
    return LB_ERR_CORRUPT;
  }
  store.index().AdoptBlocks(std::make_unique<BlockIndex>(records, entries, keys), count);
  return LB_OK;
}

}  // namespace

uint64_t ImageHeader::ImageSize() const {
  const uint64_t index = version == 1 ? 0 : block_count * kIndexEntrySize + key_bytes;
  return HeaderSize() + property_bytes + record_bytes + index + kTrailerSize;
}

size_t HeaderSizeOf(const uint8_t* b) {
  if (std::memcmp(b, kMagic, sizeof kMagic) != 0) return 0;
  const uint32_t version = Load32(b + 8), size = Load32(b + 12);
  if (version == kVersion1 && size == kHeaderSize1) return kHeaderSize1;
  if (version == kVersion2 && size == kHeaderSize2) return kHeaderSize2;
  return 0;
}

int DecodeHeader(const uint8_t* b, ImageHeader* header) {
  const size_t size = HeaderSizeOf(b);
  if (size == 0) return LB_ERR_CORRUPT;
  if (!ChecksumMatches(Load64(b + size - 8), Checksum::Of(b, size - 8))) return LB_ERR_CORRUPT;
  ImageHeader h;
  h.version = Load32(b + 8);
  h.count = Load64(b + 16);
  h.property_bytes = Load64(b + 24);
  h.record_bytes = Load64(b + 32);
  if (h.version == kVersion2) {
    h.block_count = Load64(b + 40);
    h.key_bytes = Load64(b + 48);
    // Every block holds a record of at least two bytes; keys are bounded.
    if (h.block_count > h.record_bytes / 2) return LB_ERR_CORRUPT;
    if (h.key_bytes > h.block_count * uint64_t{LB_MAX_KEY_SIZE}) return LB_ERR_CORRUPT;
    if (h.block_count > kMaxImageBytes / kIndexEntrySize) return LB_ERR_TOO_LARGE;
  }
  if (h.property_bytes > kMaxPropertyBytes) return LB_ERR_CORRUPT;
  if (h.record_bytes > kMaxImageBytes || h.key_bytes > kMaxImageBytes) return LB_ERR_TOO_LARGE;
  // Every record takes at least two bytes, and positions are 32-bit.
  if (h.count > h.record_bytes / 2 || h.count >= INT32_MAX) return LB_ERR_CORRUPT;
  if (h.version == kVersion2 && (h.count == 0) != (h.block_count == 0)) return LB_ERR_CORRUPT;
  *header = h;
  return LB_OK;
}

int ParseImage(Block image, size_t size, std::unique_ptr<Store>* out) {
  if (size < kHeaderProbe) return LB_ERR_CORRUPT;
  const size_t header_size = HeaderSizeOf(image.get());
  if (header_size == 0 || size < header_size) return LB_ERR_CORRUPT;
  ImageHeader h;
  if (const int error = DecodeHeader(image.get(), &h); error != LB_OK) return error;
  if (h.ImageSize() != size) return LB_ERR_CORRUPT;
  auto store = std::make_unique<Store>();
  const int error = h.version == kVersion1 ? ParseVersion1(image.get(), h, *store)
                                           : ParseVersion2(image.get(), h, *store);
  if (error != LB_OK) return error;
  store->SyncCount();
  store->AdoptImage(std::move(image), size);
  *out = std::move(store);
  return LB_OK;
}

int ReadImage(int fd, std::unique_ptr<Store>* out, ImageHeader* header) {
  uint8_t head[kHeaderSize2];
  if (const int error = ReadSmall(fd, head, kHeaderProbe); error != LB_OK) return error;
  const size_t header_size = HeaderSizeOf(head);
  if (header_size == 0) return LB_ERR_CORRUPT;
  if (const int error = ReadSmall(fd, head + kHeaderProbe, header_size - kHeaderProbe);
      error != LB_OK) {
    return error;
  }
  ImageHeader h;
  if (const int error = DecodeHeader(head, &h); error != LB_OK) return error;
  const size_t total = static_cast<size_t>(h.ImageSize());
  Block image;
  uint64_t present = 0;
  if (RemainingInFile(fd, &present)) {
    // A regular file: the buffer is allocated once the file holds it.
    if (present < total - header_size) return LB_ERR_CORRUPT;
    image = AllocateBlock(total);
    std::memcpy(image.get(), head, header_size);
    if (const int error = ReadSmall(fd, image.get() + header_size, total - header_size);
        error != LB_OK) {
      return error;
    }
  } else {
    // A stream of unknown length: the buffer grows only as bytes come.
    const int error = ReadExactly(fd, head, header_size, total - header_size, &image);
    if (error != LB_OK) return error;
  }
  if (const int error = ParseImage(std::move(image), total, out); error != LB_OK) return error;
  *header = h;
  return LB_OK;
}

int WriteImage(const Store& store, FdSink& sink) {
  uint64_t property_bytes = 0;
  store.ForEachProperty([&](int, std::string_view text) {
    property_bytes += 1 + VarintSize(static_cast<uint32_t>(text.size())) + text.size();
  });
  // The blocks: where each begins, its bytes and records.
  struct Planned {
    const uint8_t* first;
    uint32_t bytes = 0;
    uint32_t count = 0;
  };
  std::vector<Planned> blocks;
  uint64_t record_bytes = 0, key_bytes = 0;
  store.index().ForEach([&](const uint8_t* rec) {
    const RecordView r = DecodeRecord(rec);
    if (blocks.empty() || blocks.back().count == Index::kAppendFill ||
        blocks.back().bytes >= kBlockBytes || blocks.back().bytes + r.total_size > UINT32_MAX) {
      blocks.push_back({rec});
      key_bytes += r.key_size;
    }
    blocks.back().bytes += r.total_size;
    ++blocks.back().count;
    record_bytes += r.total_size;
  });

  if (key_bytes > UINT32_MAX) return LB_ERR_TOO_LARGE;  // key offsets are 32-bit

  uint8_t header[kHeaderSize2];
  std::memcpy(header, kMagic, sizeof kMagic);
  Store32(header + 8, kVersion2);
  Store32(header + 12, kHeaderSize2);
  Store64(header + 16, store.Count());
  Store64(header + 24, property_bytes);
  Store64(header + 32, record_bytes);
  Store64(header + 40, blocks.size());
  Store64(header + 48, key_bytes);
  Store64(header + 56, Checksum::Of(header, 56));
  if (!sink.Write(header, sizeof header)) return LB_ERR_IO;

  ChecksummedWriter indexed(sink);
  bool ok = true;
  store.ForEachProperty([&](int selector, std::string_view text) {
    uint8_t head[6];
    head[0] = static_cast<uint8_t>(selector);
    const uint8_t* end = PutVarint(head + 1, static_cast<uint32_t>(text.size()));
    ok = ok && indexed.Put(head, static_cast<size_t>(end - head)) &&
         indexed.Put(text.data(), text.size());
  });
  // Records are written where the index keeps them (the file's own blocks
  // or memory), checksummed block by block.
  std::vector<uint64_t> checksums(blocks.size());
  size_t block = 0;
  uint32_t in_block = 0;
  Checksum block_sum;
  store.index().ForEach([&](const uint8_t* rec) {
    const uint32_t size = DecodeRecord(rec).total_size;
    block_sum.Update(rec, size);
    ok = ok && sink.Write(rec, size);
    if (++in_block == blocks[block].count) {
      checksums[block++] = block_sum.Value();
      block_sum = Checksum();
      in_block = 0;
    }
  });
  uint64_t offset = 0, key_offset = 0;
  for (size_t i = 0; i < blocks.size() && ok; ++i) {
    uint8_t e[kIndexEntrySize];
    const uint32_t key_size = DecodeRecord(blocks[i].first).key_size;
    Store64(e, offset);
    Store32(e + 8, blocks[i].bytes);
    Store32(e + 12, blocks[i].count);
    Store64(e + 16, checksums[i]);
    Store32(e + 24, static_cast<uint32_t>(key_offset));
    Store32(e + 28, key_size);
    ok = indexed.Put(e, sizeof e);
    offset += blocks[i].bytes;
    key_offset += key_size;
  }
  for (size_t i = 0; i < blocks.size() && ok; ++i) {
    const RecordView r = DecodeRecord(blocks[i].first);
    ok = indexed.Put(r.key, r.key_size);
  }
  uint8_t trailer[kTrailerSize];
  Store64(trailer, indexed.Value());
  ok = ok && sink.Write(trailer, sizeof trailer);
  return ok ? LB_OK : LB_ERR_IO;
}

}  // namespace lexibase
