// A hive file that is damaged or hostile fails cleanly: ERROR_BADDB, a
// message naming the file, no crash, and nothing overwrites it.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/system/files.h"
#include "platform/system/registry.h"
#include "registry_fixture.h"

namespace platform::system {
namespace {

using testing::RegistryTest;
using testing::kCU;

// Bitwise reflected CRC-32 with polynomial 0xEDB88320, starting from all ones and inverted at the
// end. It matches zlib's crc32, and Crc32("") is 0.
uint32_t Crc32(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

// Four bytes, least significant first: U32(1) is 01 00 00 00.
std::string U32(uint32_t v) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

// A hive file with `body` after the magic and a correct checksum, so the
// reader gets past the checksum to the structure.
std::string Sealed(const std::string& body) {
  // The explicit length of 8 keeps every byte of the magic. The checksum covers the magic and the
  // body and is appended last.
  std::string file = std::string("QOBHIVE\x01", 8) + body;
  return file + U32(Crc32(file));
}

class RegistryCorruptionTest : public RegistryTest {
 protected:
  // Called before every case, so each case starts from exactly these bytes in a 0700 folder.
  void Install(const std::string& bytes) {
    ASSERT_TRUE(MakeDirectories(Root(), 0700));
    ASSERT_TRUE(WriteFileAtomic(HivePath(kCU), bytes, 0600));
  }

  // Every call fails with ERROR_BADDB and leaves the file as it was.
  void ExpectCorrupt(const std::string& bytes, const std::string& label) {
    // Reading, writing and listing must all fail. The error text must name the file and say
    // "corrupt", and the file must be unchanged byte for byte, so the failed write did not replace
    // it.
    SCOPED_TRACE(label);
    std::string text;
    EXPECT_EQ(registry::ReadString(kCU, "Software", "v", text), ERROR_BADDB);
    EXPECT_NE(RegistryLastError().find(HivePath(kCU)), std::string::npos);
    EXPECT_NE(RegistryLastError().find("corrupt"), std::string::npos);
    EXPECT_EQ(registry::WriteString(kCU, "Software", "v", "new"), ERROR_BADDB);
    std::vector<std::string> names;
    EXPECT_EQ(registry::ListSubKeys(kCU, "", names), ERROR_BADDB);
    std::string after;
    ASSERT_TRUE(ReadWholeFile(HivePath(kCU), after));
    EXPECT_EQ(after, bytes);
  }
};

TEST_F(RegistryCorruptionTest, DamagedFilesFailCleanly) {
  // A key with no values and no sub-keys: a zero value count followed by a zero sub-key count.
  const std::string no_key = U32(0) + U32(0);
  // "bad checksum" changes byte 8, the first body byte, without resealing. "repeated key" uses
  // names that differ only in case, which the store treats as the same key.
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software]\r\n"},
      {"bad checksum", Sealed(no_key).replace(8, 1, "\x01")},
      {"value count past the end", Sealed(U32(0xFFFFFFFFu) + U32(0))},
      {"sub-key count past the end", Sealed(U32(0) + U32(0x10000000u))},
      {"value name too long", Sealed(U32(1) + U32(kMaxValueNameBytes + 1) + U32(0) + U32(0))},
      {"data past the end", Sealed(U32(1) + U32(1) + "v" + U32(1) + U32(1000) + "abc" + U32(0))},
      {"empty key name", Sealed(U32(0) + U32(1) + U32(0) + no_key)},
      {"key name with backslash", Sealed(U32(0) + U32(1) + U32(3) + "a\\b" + no_key)},
      {"repeated key", Sealed(U32(0) + U32(2) + U32(1) + "a" + no_key + U32(1) + "A" + no_key)},
      {"bytes after the root", Sealed(no_key + "x")},
  };
  for (const auto& c : cases) {
    Install(c.bytes);
    ExpectCorrupt(c.bytes, c.label);
  }
}

TEST_F(RegistryCorruptionTest, TooDeepNestingFailsWithoutExhaustingTheStack) {
  std::string body;
  const int levels = 100000;
  // Each level is a key with no values and one sub-key named "k", which makes 100000 nested keys.
  // The reader must reject this rather than recurse that deep.
  for (int i = 0; i < levels; ++i) body += U32(0) + U32(1) + U32(1) + "k";
  body += U32(0) + U32(0);
  const std::string file = Sealed(body);
  Install(file);
  ExpectCorrupt(file, "deep");
}

TEST_F(RegistryCorruptionTest, EveryTruncationOfAGoodFileFails) {
  ASSERT_EQ(registry::WriteString(kCU, "Software\\Velmora", "RootDir", "/data"), ERROR_SUCCESS);
  ASSERT_EQ(registry::WriteDword(kCU, "Software\\Velmora\\Qob", "n", 5), ERROR_SUCCESS);
  std::string good;
  ASSERT_TRUE(ReadWholeFile(HivePath(kCU), good));
  // Every prefix, from empty to one byte short, must fail, including cuts inside the trailing
  // checksum.
  for (size_t n = 0; n < good.size(); ++n) {
    Install(good.substr(0, n));
    ExpectCorrupt(good.substr(0, n), "length " + std::to_string(n));
  }
  // Put back whole, it reads again.
  Install(good);
  uint32_t number = 0;
  // After the whole file is reinstalled, a lowercase path and the name "N" find what was written
  // in other cases.
  EXPECT_EQ(registry::ReadDword(kCU, "software\\velmora\\qob", "N", number), ERROR_SUCCESS);
  EXPECT_EQ(number, 5u);
}

TEST_F(RegistryCorruptionTest, RemovingTheCorruptFileStartsAnEmptyHive) {
  Install("garbage");
  std::string text;
  EXPECT_EQ(registry::ReadString(kCU, "Software", "v", text), ERROR_BADDB);
  // Once the file is gone, the next write starts a new hive and the last error is cleared.
  ASSERT_TRUE(RemovePath(HivePath(kCU)));
  EXPECT_EQ(registry::WriteString(kCU, "Software", "v", "new"), ERROR_SUCCESS);
  EXPECT_EQ(registry::ReadString(kCU, "Software", "v", text), ERROR_SUCCESS);
  EXPECT_EQ(RegistryLastError(), "");
}

TEST_F(RegistryCorruptionTest, UnreadableHiveIsAReadFault) {
  // A directory at the hive path gives ERROR_READ_FAULT rather than ERROR_BADDB and is left in
  // place.
  ASSERT_TRUE(MakeDirectories(HivePath(kCU)));  // a folder where the file belongs
  std::string text;
  EXPECT_EQ(registry::ReadString(kCU, "Software", "v", text), ERROR_READ_FAULT);
  EXPECT_NE(RegistryLastError().find(HivePath(kCU)), std::string::npos);
  EXPECT_EQ(registry::WriteString(kCU, "Software", "v", "new"), ERROR_READ_FAULT);
  EXPECT_TRUE(IsDirectory(HivePath(kCU)));
}

TEST_F(RegistryCorruptionTest, AFifoForAHiveFailsAtOnce) {
  ASSERT_TRUE(MakeDirectories(Root(), 0700));
  // Opening a FIFO for reading can block until a writer appears. The checks run in a child whose
  // alarm(20) kills it by default if anything blocks, so the parent sees a failed status instead
  // of hanging.
  ASSERT_EQ(mkfifo(HivePath(kCU).c_str(), 0600), 0);
  // In a child that an alarm ends, so that waiting for a writer fails.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(20);
    std::string text;
    const bool ok = registry::ReadString(kCU, "Software", "v", text) == ERROR_READ_FAULT &&
                    RegistryLastError().find(HivePath(kCU)) != std::string::npos &&
                    registry::WriteString(kCU, "Software", "v", "new") == ERROR_READ_FAULT;
    // _exit leaves the forked child without running the parent's exit handlers or test teardown.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  struct stat st {};
  ASSERT_EQ(lstat(HivePath(kCU).c_str(), &st), 0);
  // The FIFO is still there, not replaced by a saved hive.
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
}  // namespace platform::system
