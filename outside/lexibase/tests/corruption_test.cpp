// Damaged and made-up dictionary files are refused cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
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
  bool Opens(const std::string& bytes) {
    const LbHandle h = OpenBytes(bytes);
    if (h == 0) return false;
    // Whatever opened must read back without trouble.
    for (int32_t i = 0; i < LbCount(h); ++i) {
      KeyAt(h, i);
      DataAt(h, i);
    }
    LbClose(h);
    return true;
  }

  TempDir dir_;
};

TEST_F(Corruption, EveryTruncationAndEveryFlippedByteIsRefused) {
  const std::string path = dir_.File("good.dic");
  const LbHandle h = Create(path);
  AddAll(h, {{"abc", "first entry"}, {"abd", "second"}, {"x", ""}});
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
  for (size_t i = 0; i < good.size(); ++i) {
    std::string bad = good;
    bad[i] = static_cast<char>(bad[i] ^ 0x20);
    EXPECT_FALSE(Opens(bad)) << "flipped byte " << i;
  }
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
