// Dictionaries written into and read from an open file at its offset, as
// the data archives hold them: back to back, among other bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <string>
#include <thread>

#include "lexibase/lexibase.h"
#include "test_util.h"

namespace lexibase_test {
namespace {

const std::map<std::string, std::string> kFirst = {{"alpha", "1"}, {"beta", "22"}, {"gamma", ""}};
const std::map<std::string, std::string> kSecond = {{"uno", "one"}, {"dos", "two"}};

std::map<std::string, std::string> AsStored(const std::map<std::string, std::string>& entries) {
  std::map<std::string, std::string> out;
  for (const auto& [key, data] : entries) out[key] = data + std::string(1, '\0');
  return out;
}

LbHandle Build(const TempDir& dir, const std::string& name,
               const std::map<std::string, std::string>& entries) {
  const LbHandle h = Create(dir.File(name));
  AddAll(h, entries);
  LbSetProperty(h, 15, "DW");
  return h;
}

bool WriteAll(int fd, const std::string& bytes) {
  return write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

TEST(LexibaseStream, TwoDictionariesBackToBackAmongOtherBytes) {
  TempDir dir;
  const LbHandle first = Build(dir, "first.dic", kFirst);
  const LbHandle second = Build(dir, "second.dic", kSecond);
  const std::string archive = dir.File("archive.bin");
  const int out = open(archive.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(out, 0);
  ASSERT_TRUE(WriteAll(out, "HEAD"));
  ASSERT_EQ(LbSaveToFile(first, out), 1);
  const off_t after_first = lseek(out, 0, SEEK_CUR);
  ASSERT_EQ(LbSaveToFile(second, out), 1);
  const off_t after_second = lseek(out, 0, SEEK_CUR);
  ASSERT_TRUE(WriteAll(out, "TAIL"));
  close(out);
  EXPECT_EQ(LbIsModified(first), 1) << "saving into another file is no flush";
  LbClose(first);
  LbClose(second);

  const int in = open(archive.c_str(), O_RDONLY);
  ASSERT_GE(in, 0);
  ASSERT_EQ(lseek(in, 4, SEEK_SET), 4);
  const LbHandle a = LbOpenFromFile(in);
  ASSERT_NE(a, 0);
  EXPECT_EQ(lseek(in, 0, SEEK_CUR), after_first);
  const LbHandle b = LbOpenFromFile(in);
  ASSERT_NE(b, 0);
  EXPECT_EQ(lseek(in, 0, SEEK_CUR), after_second);
  char tail[5] = {};
  ASSERT_EQ(read(in, tail, 4), 4);
  EXPECT_STREQ(tail, "TAIL");
  // No dictionary at the tail: refused, and the offset is put back.
  ASSERT_EQ(lseek(in, after_second, SEEK_SET), after_second);
  EXPECT_EQ(LbOpenFromFile(in), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_CORRUPT);
  EXPECT_EQ(lseek(in, 0, SEEK_CUR), after_second);
  close(in);

  EXPECT_EQ(Contents(a), AsStored(kFirst));
  EXPECT_EQ(Contents(b), AsStored(kSecond));
  EXPECT_STREQ(LbGetProperty(a, 15), "DW");
  EXPECT_STREQ(LbGetProperty(a, 4), "34");
  EXPECT_EQ(LbIsModified(a), 0);

  // A dictionary from a stream has no file of its own: its changes cannot
  // be flushed in place (reported, not hidden), but can go to a path.
  EXPECT_EQ(LbFlush(a, nullptr), 1) << "nothing awaits yet";
  ASSERT_EQ(AddText(a, "delta", "4"), 1);
  EXPECT_EQ(LbFlush(a, nullptr), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_NO_FILE);
  const std::string copy = dir.File("copy.dic");
  ASSERT_EQ(LbFlush(a, copy.c_str()), 1);
  EXPECT_EQ(LbClose(a), 1);
  EXPECT_EQ(LbClose(b), 1);
  const LbHandle reread = LbOpen(copy.c_str(), 2, 0);
  ASSERT_NE(reread, 0);
  auto expected = AsStored(kFirst);
  expected["delta"] = std::string("4") + '\0';
  EXPECT_EQ(Contents(reread), expected);
  LbClose(reread);
}

// A stream that cannot seek (a pipe) works too, and a damaged one is
// refused without reading past the dictionary's announced size.
TEST(LexibaseStream, PipesCarryADictionary) {
  TempDir dir;
  const LbHandle source = Build(dir, "pipe.dic", kFirst);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::thread writer([&] {
    EXPECT_EQ(LbSaveToFile(source, fds[1]), 1);
    WriteAll(fds[1], "after");
    close(fds[1]);
  });
  const LbHandle h = LbOpenFromFile(fds[0]);
  writer.join();
  ASSERT_NE(h, 0);
  EXPECT_EQ(Contents(h), AsStored(kFirst));
  char rest[6] = {};
  ASSERT_EQ(read(fds[0], rest, 5), 5);
  EXPECT_STREQ(rest, "after");
  close(fds[0]);
  LbClose(h);
  LbClose(source);
}

TEST(LexibaseStream, EmptyDictionaryRoundTrips) {
  TempDir dir;
  const LbHandle empty = Create(dir.File("empty.dic"));
  const std::string path = dir.File("stream.bin");
  const int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_EQ(LbSaveToFile(empty, out), 1);
  ASSERT_EQ(LbSaveToFile(empty, out), 1);
  close(out);
  const int in = open(path.c_str(), O_RDONLY);
  const LbHandle a = LbOpenFromFile(in);
  const LbHandle b = LbOpenFromFile(in);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  EXPECT_EQ(LbCount(a), 0);
  EXPECT_EQ(LbCount(b), 0);
  EXPECT_EQ(LbOpenFromFile(in), 0) << "end of file";
  close(in);
  LbClose(a);
  LbClose(b);
  LbClose(empty);
}

}  // namespace
}  // namespace lexibase_test
