// CRtfEd's files and streams: loading and its refusals, atomic saving,
// streaming out to memory, and the progress each reports.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "translator/memory_pane.h"
#include "translator/rtf_ed.h"
#include "translator/rtf_reader.h"

namespace translator {
namespace {

// Records what a progress receiver is told, one line per call.
class RecordingSink : public IStatusSink {
 public:
  void Status(StatusCode code, std::int64_t value) override {
    log.push_back(std::to_string(static_cast<int>(code)) + ":" + std::to_string(value));
  }
  void StatusText(const std::string& text) override { log.push_back("1:\"" + text + "\""); }
  std::vector<std::string> log;
};

class CRtfEdFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::system::MakePrivateTempDirectory("qob-richdoc-", dir));
    pane.LimitText(1240000);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Path(const std::string& name) const { return dir + "/" + name; }
  std::string Write(const std::string& name, std::string_view data) {
    EXPECT_TRUE(platform::system::WriteFileAtomic(Path(name), data));
    return Path(name);
  }

  std::string dir;
  MemoryRichPane pane;
  CRtfEd ed{pane};
};

TEST_F(CRtfEdFileTest, LoadFileReadsRtfOrPlainTextAndClearsTheMark) {
  EXPECT_EQ(ed.LoadFile(Write("a.rtf", "{\\rtf1 {\\i it} is}")), 1);
  EXPECT_EQ(pane.GetText(), "it is");
  EXPECT_FALSE(pane.IsModified());
  // Plain text: braces stay, and so does a header that is not at the start.
  EXPECT_EQ(ed.LoadFile(Write("b.txt", "x{\\rtf1}\nend")), 1);
  EXPECT_EQ(pane.GetText(), "x{\\rtf1}\r\nend");
  EXPECT_EQ(ed.LoadFile(Write("empty.txt", "")), 1);
  EXPECT_EQ(pane.TextLength(), 0);
}

// A file the pane refuses answers 0 and the pane keeps what it held, so no
// half-loaded document is translated or saved over the original.
TEST_F(CRtfEdFileTest, RefusedFileAnswersZeroAndKeepsThePane) {
  ASSERT_EQ(ed.LoadFile(Write("good.rtf", "{\\rtf1 {\\b kept} text}")), 1);
  pane.SetModified(true);
  const RichDocument before = pane.Document();
  mkfifo(Path("fifo").c_str(), 0600);
  const std::string refused[] = {
      "",
      Path("missing.rtf"),
      dir,      // a folder
      Path("fifo"),    // must not hang waiting for a writer
      Write("cut.rtf", "{\\rtf1 {\\b half"),
      Write("deep.rtf", "{\\rtf1" + std::string(10000, '{') + std::string(10001, '}')),
      Write("nul.rtf", std::string("{\\rtf1 a\0b}", 11)),
      Write("long.txt", std::string(1240001, 'x')),  // over the pane's limit
  };
  for (const std::string& path : refused) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ed.LoadFile(path), 0);
    EXPECT_EQ(pane.Document(), before);
    EXPECT_TRUE(pane.IsModified());
  }
}

TEST_F(CRtfEdFileTest, SaveToFileReportsProgressAndWritesAtomically) {
  RecordingSink sink;
  ed.SetStatusSink(&sink);
  std::string doc = "{\\rtf1 ";
  for (int i = 0; i < 700; ++i) doc += "word\\par ";  // a little over two blocks
  doc += "}";
  ASSERT_EQ(ed.LoadFromString(doc), kStreamOk);
  const long size = ed.CountStreamOut(StreamFormat::kRtf);
  ASSERT_GT(size, 2 * kStreamBlockBytes);
  ASSERT_LT(size, 3 * kStreamBlockBytes);
  const std::string path = Write("out.rtf", "old contents");
  EXPECT_EQ(ed.SaveToFile(path, StreamFormat::kRtf), 1);
  const std::vector<std::string> expected = {
      "1:\"\"", "4:" + std::to_string(size), "5:4096", "5:8192", "5:" + std::to_string(size),
      "2:0"};
  EXPECT_EQ(sink.log, expected);
  EXPECT_EQ(ed.LastStreamOutSize(), size);  // measured once, kept as the range
  EXPECT_FALSE(pane.IsModified());
  std::string saved;
  ASSERT_TRUE(platform::system::ReadWholeFile(path, saved));
  RichDocument reread;
  ASSERT_TRUE(ReadRtf(saved, reread));
  EXPECT_EQ(reread, pane.Document());
  // Plain text, and the places a file cannot be created.
  EXPECT_EQ(ed.SaveToFile(Path("out.txt"), StreamFormat::kText), 1);
  ASSERT_TRUE(platform::system::ReadWholeFile(Path("out.txt"), saved));
  EXPECT_EQ(saved.substr(0, 12), "word\r\nword\r\n");
  pane.SetModified(true);
  for (const std::string& bad : {std::string(), dir, Path("no/such/folder.rtf")}) {
    EXPECT_EQ(ed.SaveToFile(bad, StreamFormat::kRtf), 0) << bad;
  }
  EXPECT_TRUE(pane.IsModified());
}

// Saving over a document keeps what its owner chose: a private document
// stays private, and a link to a document stays a link, its target saved.
TEST_F(CRtfEdFileTest, SaveKeepsTheModeAndSavesThroughALink) {
  ASSERT_EQ(ed.LoadFromString("{\\rtf1 new text}"), kStreamOk);
  const std::string private_doc = Write("private.rtf", "old");
  ASSERT_EQ(chmod(private_doc.c_str(), 0600), 0);
  EXPECT_EQ(ed.SaveToFile(private_doc, StreamFormat::kRtf), 1);
  struct stat st {};
  ASSERT_EQ(stat(private_doc.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  std::filesystem::create_directory(Path("real"));
  const std::string target = Write("real/target.rtf", "old");
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  ASSERT_EQ(symlink("real/target.rtf", Path("link.rtf").c_str()), 0);
  EXPECT_EQ(ed.SaveToFile(Path("link.rtf"), StreamFormat::kRtf), 1);
  ASSERT_EQ(lstat(Path("link.rtf").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
  std::string saved;
  ASSERT_TRUE(platform::system::ReadWholeFile(target, saved));
  EXPECT_NE(saved.find("new text"), std::string::npos) << saved;
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_FALSE(std::filesystem::exists(Path("real/target.rtf.tmp")));
}

TEST_F(CRtfEdFileTest, StreamOutToMemoryReportsItsRangeAndGrowth) {
  RecordingSink sink;
  ed.SetStatusSink(&sink);
  // An empty document still writes its minimal RTF.
  std::string out;
  ASSERT_TRUE(ed.StreamOutToMemory(StreamFormat::kRtf, out));
  RichDocument empty;
  ASSERT_TRUE(ReadRtf(out, empty));
  EXPECT_EQ(DocumentText(empty), "");
  const long rtf_size = static_cast<long>(out.size());
  EXPECT_EQ(ed.LastStreamOutSize(), rtf_size);
  std::vector<std::string> expected = {"1:\"\"", "4:" + std::to_string(rtf_size + 5120),
                                       "5:" + std::to_string(rtf_size), "2:0"};
  EXPECT_EQ(sink.log, expected);
  // Plain text of an empty document: nothing, and a size of 0.
  sink.log.clear();
  ASSERT_TRUE(ed.StreamOutToMemory(StreamFormat::kText, out));
  EXPECT_EQ(out, "");
  EXPECT_EQ(ed.LastStreamOutSize(), 0);
  expected = {"1:\"\"", "4:" + std::to_string(rtf_size + 5120), "2:0"};
  EXPECT_EQ(sink.log, expected);
}

// The growth step: a pane whose RTF count is smaller than what it then
// streams (another format's bytes) makes the block grow by 100000.
class GrowingPane : public MemoryRichPane {
 public:
  int StreamOut(StreamFormat format, const StreamWriter& writer) const override {
    if (format == StreamFormat::kRtf) return writer("{\\rtf1}", 7) ? kStreamOk : kStreamWriteFailed;
    const std::string block(kStreamBlockBytes, 'x');
    for (int i = 0; i < 3; ++i) {
      if (!writer(block.data(), kStreamBlockBytes)) return kStreamWriteFailed;
    }
    return kStreamOk;
  }
};

TEST(CRtfEdTest, StreamOutToMemoryGrowsPastItsFirstSize) {
  GrowingPane pane;
  CRtfEd ed(pane);
  RecordingSink sink;
  ed.SetStatusSink(&sink);
  std::string out;
  ASSERT_TRUE(ed.StreamOutToMemory(StreamFormat::kText, out));
  EXPECT_EQ(out.size(), 3u * kStreamBlockBytes);
  // 7 + 5120 bytes hold the first block; the second one would reach the size.
  const std::vector<std::string> expected = {"1:\"\"", "4:5127",  "5:4096", "4:105127",
                                             "5:8192", "5:12288", "2:0"};
  EXPECT_EQ(sink.log, expected);
  EXPECT_EQ(ed.LastStreamOutSize(), 3 * kStreamBlockBytes);
}

}  // namespace
}  // namespace translator
