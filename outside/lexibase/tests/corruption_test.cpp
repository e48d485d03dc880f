// Damaged and made-up dictionary files are refused cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <map>
#include <vector>

#include "checksum.h"
#include "lexibase/lexibase.h"
#include "test_util.h"

namespace lexibase_test {
namespace {

void Put32(std::string& out, uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }
void Put64(std::string& out, uint64_t v) { out.append(reinterpret_cast<const char*>(&v), 8); }

std::string Varint(uint32_t v) {
  std::string out;
  while (v >= 0x80) {
    out += static_cast<char>(v | 0x80);
    v >>= 7;
  }
  out += static_cast<char>(v);
  return out;
}

std::string Record(const std::string& key, const std::string& data) {
  return Varint(static_cast<uint32_t>(key.size())) + Varint(static_cast<uint32_t>(data.size())) +
         key + data;
}

std::string Property(int selector, const std::string& text) {
  return std::string(1, static_cast<char>(selector)) + Varint(static_cast<uint32_t>(text.size())) +
         text;
}

// A dictionary image with correct checksums around the given sections, so
// that only the reader's own checks can refuse it.
std::string Image(uint64_t count, const std::string& properties, const std::string& records,
                  uint64_t record_bytes_claimed = UINT64_MAX) {
  std::string out = "LEXIBASE";
  Put32(out, 1);
  Put32(out, 48);
  Put64(out, count);
  Put64(out, properties.size());
  Put64(out, record_bytes_claimed == UINT64_MAX ? records.size() : record_bytes_claimed);
  Put64(out, lexibase::Checksum::Of(out.data(), out.size()));
  const std::string payload = properties + records;
  out += payload;
  Put64(out, lexibase::Checksum::Of(payload.data(), payload.size()));
  return out;
}

class Corruption : public ::testing::Test {
 protected:
  // Opens `bytes` as a file and as a stream; both must agree.
  LbHandle OpenBytes(const std::string& bytes) {
    const std::string path = dir_.File("probe.dic");
    WriteFileBytes(path, bytes);
    const LbHandle by_name = LbOpen(path.c_str(), 2, 0);
    const int fd = open(path.c_str(), O_RDONLY);
    const LbHandle by_stream = LbOpenFromFile(fd);
    close(fd);
    EXPECT_EQ(by_name != 0, by_stream != 0);
    if (by_stream != 0) LbClose(by_stream);
    return by_name;
  }
  // Whether `bytes` open and read back whole. A damaged block may let the
  // open succeed; then a read that reaches it must fail as damaged.
  bool Opens(const std::string& bytes) {
    const LbHandle h = OpenBytes(bytes);
    if (h == 0) return false;
    bool whole = true;
    std::vector<char> key(LB_MAX_KEY_SIZE + 1), data(64);
    for (int32_t i = 0; i < LbCount(h); ++i) {
      if (LbRead(h, i, key.data(), static_cast<int32_t>(key.size()), data.data(),
                 static_cast<int32_t>(data.size())) != 1) {
        EXPECT_EQ(LbGetLastError(), LB_ERR_CORRUPT);
        whole = false;
        break;
      }
      if (LbFind(h, key.data(), nullptr, 0) != 1) whole = false;
    }
    LbClose(h);
    return whole;
  }

  TempDir dir_;
};

// A file of three blocks (so the block index, the first keys and each
// block's checksum are all covered): every truncation is refused at open,
// and every single flipped bit is refused at open or fails the read that
// reaches its block; nothing reads back changed.
TEST_F(Corruption, EveryTruncationAndEveryFlippedBitIsRefused) {
  const std::string path = dir_.File("good.dic");
  const LbHandle h = Create(path);
  std::map<std::string, std::string> entries;
  for (int i = 0; i < 260; ++i) entries["k" + std::to_string(1000 + i)] = "d" + std::to_string(i);
  AddAll(h, entries);
  LbSetProperty(h, 15, "DW");
  ASSERT_EQ(LbClose(h), 1);
  const std::string good = ReadFileBytes(path);
  ASSERT_TRUE(Opens(good));
  for (size_t size = 0; size < good.size(); ++size) {
    EXPECT_FALSE(Opens(good.substr(0, size))) << "cut at " << size;
  }
  // A file of its own holds exactly one dictionary (a stream may go on).
  WriteFileBytes(path, good + "x");
  EXPECT_EQ(LbOpen(path.c_str(), 2, 0), 0);
  // One bit per byte, a different one from byte to byte (every bit of
  // every byte would take minutes under the sanitizers for no new path).
  for (size_t i = 0; i < good.size(); ++i) {
    const int bit = static_cast<int>(i % 8);
    std::string bad = good;
    bad[i] = static_cast<char>(bad[i] ^ (1 << bit));
    EXPECT_FALSE(Opens(bad)) << "flipped bit " << bit << " of byte " << i;
  }
}

// A flushed dictionary whose block went bad on disk: the open succeeds
// (blocks are checked when first used), the damaged block fails every
// operation that reaches it, the others still answer, and no flush writes
// the damage on.
TEST_F(Corruption, ADamagedBlockFailsOnlyWhatReachesIt) {
  const std::string path = dir_.File("blocks.dic");
  LbHandle h = Create(path);
  for (int i = 0; i < 1000; ++i) AddText(h, "key" + std::to_string(10000 + i), "data");
  ASSERT_EQ(LbClose(h), 1);
  std::string bytes = ReadFileBytes(path);
  const size_t at = bytes.find("key10500");
  ASSERT_NE(at, std::string::npos);
  bytes[at + 3] ^= 0x01;
  WriteFileBytes(path, bytes);
  h = LbOpen(path.c_str(), 2, 0);
  ASSERT_NE(h, 0);
  EXPECT_EQ(LbCount(h), 1000);
  EXPECT_EQ(LbFind(h, "key10001", nullptr, 0), 1) << "another block";
  EXPECT_EQ(LbFind(h, "key10500", nullptr, 0), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_CORRUPT);
  EXPECT_EQ(LbRead(h, 500, nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_CORRUPT);
  EXPECT_EQ(AddText(h, "key10500x", "new"), 0) << "a change that reaches it";
  ASSERT_EQ(AddText(h, "aaa", "new"), 1);
  EXPECT_EQ(LbFlush(h, nullptr), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_CORRUPT);
  LbSetModified(h, 0);
  LbClose(h);
  EXPECT_EQ(ReadFileBytes(path), bytes) << "the file was not replaced";
}

// Files of the former format (no block index) open, read whole, and the
// next flush writes them in the current format, changed or not.
TEST_F(Corruption, FormerFormatFilesOpenAndAreRewrittenByTheNextFlush) {
  const std::string path = dir_.File("old.dic");
  WriteFileBytes(path, Image(2, Property(15, "DW"), Record("a", "1") + Record("b", "2")));
  LbHandle h = LbOpen(path.c_str(), 2, 0);
  ASSERT_NE(h, 0);
  const std::map<std::string, std::string> expected = {{"a", "1"}, {"b", "2"}};
  EXPECT_EQ(Contents(h), expected);
  EXPECT_EQ(LbIsModified(h), 0);
  ASSERT_EQ(LbFlush(h, nullptr), 1);
  const std::string rewritten = ReadFileBytes(path);
  ASSERT_GT(rewritten.size(), 12u);
  EXPECT_EQ(rewritten[8], 2) << "the current format";
  LbClose(h);
  h = LbOpen(path.c_str(), 2, 0);
  EXPECT_EQ(Contents(h), expected);
  EXPECT_STREQ(LbGetProperty(h, 15), "DW");
  LbClose(h);
}

TEST_F(Corruption, MadeUpImagesWithValidChecksumsAreChecked) {
  const std::string ab = Record("a", "1") + Record("b", "2");
  ASSERT_TRUE(Opens(Image(2, Property(15, "DW"), ab))) << "the control case opens";
  ASSERT_TRUE(Opens(Image(0, "", "")));
  struct Case {
    const char* what;
    std::string image;
  };
  const Case cases[] = {
      {"keys out of order", Image(2, "", Record("b", "2") + Record("a", "1"))},
      {"duplicate keys", Image(2, "", Record("a", "1") + Record("a", "2"))},
      {"long keys out of order past the first 8 bytes",
       Image(2, "", Record("prefix-long-b", "") + Record("prefix-long-a", ""))},
      {"zero byte in a key", Image(1, "", Record(std::string("a\0b", 3), ""))},
      {"key over the limit", Image(1, "", Record(std::string(LB_MAX_KEY_SIZE + 1, 'k'), ""))},
      {"data past the section", Image(1, "", Varint(1) + Varint(1000) + "k" + "short")},
      {"fewer records than counted", Image(3, "", ab)},
      {"more bytes than the records", Image(1, "", ab)},
      {"record cut inside its varint", Image(1, "", "\x81")},
      {"varint of six bytes", Image(1, "", "\x80\x80\x80\x80\x80\x01" + std::string("\x00", 1))},
      {"keep mark stored in a file", Image(0, Property(17, "256"), "")},
      {"selector out of range", Image(0, Property(64, "x"), "")},
      {"selectors not ascending", Image(0, Property(6, "16") + Property(4, "34"), "")},
      {"empty property", Image(0, Property(4, ""), "")},
      {"property cut short", Image(0,
                                   std::string("\x04\x05"
                                               "ab",
                                               4),
                                   "")},
      {"count above positions", Image(uint64_t{INT32_MAX}, "", ab)},
      {"huge claimed size", Image(1, "", ab, uint64_t{1} << 39)},
      {"size beyond any image", Image(1, "", ab, uint64_t{1} << 62)},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Opens(c.image)) << c.what;
    const int32_t error = LbGetLastError();
    EXPECT_TRUE(error == LB_ERR_CORRUPT || error == LB_ERR_TOO_LARGE) << c.what << ": " << error;
  }
  std::string wrong_version = Image(0, "", "");
  wrong_version[8] = 2;
  EXPECT_FALSE(Opens(wrong_version));
}

}  // namespace
}  // namespace lexibase_test
