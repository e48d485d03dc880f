// The converter host over the export builds of the test plug-in: the RTF
// handed over in blocks of at most 4096 bytes in order and ended by an
// empty block, the progress delivered on the calling thread, the host's
// results, converters that fail or stop early, and where a plug-in may be
// loaded from.
#include "translator/text_converter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "platform/modules/locator.h"
#include "platform/system/files.h"
#include "translator/memory_pane.h"

namespace translator {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::string data;
  platform::system::ReadWholeFile(path, data);
  return data;
}

// A pane that hands its whole RTF to the writer in one piece.
class OnePiecePane final : public MemoryRichPane {
 public:
  explicit OnePiecePane(std::string rtf) : rtf_(std::move(rtf)) {}
  int StreamOut(StreamFormat, const StreamWriter& writer) const override {
    return writer(rtf_.data(), static_cast<long>(rtf_.size())) ? kStreamOk : kStreamWriteFailed;
  }

 private:
  std::string rtf_;
};

// Records every progress code with the thread it arrived on.
struct RecordingSink final : IStatusSink {
  std::vector<std::pair<StatusCode, std::int64_t>> codes;
  bool foreign_thread = false;
  std::thread::id owner = std::this_thread::get_id();
  void Status(StatusCode code, std::int64_t value) override {
    foreign_thread |= std::this_thread::get_id() != owner;
    codes.emplace_back(code, value);
  }
  void StatusText(const std::string&) override {}
};

// An installation folder holding the export plug-ins, set as the only
// installation folder for the test.
class TextConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(platform::system::MakePrivateTempDirectory("qobcv", dir_, &error)) << error;
    engine_ = dir_ + "/engine";
    fs::create_directories(engine_);
    const std::string built = platform::modules::ProgramFolder();
    for (const char* mode : {"export_log", "export_fails", "export_early"}) {
      const std::string name = std::string("libcv") + mode + ".so";
      fs::copy_file(built + "/" + name, engine_ + "/" + name);
    }
    saved_ = platform::modules::InstallationFolders();
    platform::modules::SetInstallationFolders({engine_});
  }
  void TearDown() override {
    platform::modules::SetInstallationFolders(saved_);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Plugin(const char* mode) const { return engine_ + "/libcv" + mode + ".so"; }

  std::string dir_;
  std::string engine_;
  std::vector<std::string> saved_;
};

TEST_F(TextConverterTest, HandsTheRtfOverInBlocksEndedByAnEmptyOne) {
  std::string rtf = "{\\rtf1 ";
  while (rtf.size() < 9999) rtf += static_cast<char>('a' + rtf.size() % 26);
  rtf += "}";
  ASSERT_EQ(rtf.size(), 10000u);
  // Hosts made and destroyed one after the other: each export ends with its
  // worker joined, which the sanitizers watch.
  for (int round = 0; round < 3; ++round) {
    const std::string out = dir_ + "/out" + std::to_string(round) + ".x";
    OnePiecePane pane(rtf);
    RecordingSink sink;
    {
      CTextConverter host(Plugin("export_log"), 0, "tolvane");
      ASSERT_TRUE(host.IsLoaded());
      host.SetProgressRange(10000);
      EXPECT_EQ(host.ExportRtf(&pane, out, &sink), 0);
    }
    EXPECT_EQ(ReadAll(out), rtf);
    EXPECT_EQ(ReadAll(out + ".blocks"), "4096\n4096\n1808\n0\n");
    EXPECT_FALSE(sink.foreign_thread);
    ASSERT_GE(sink.codes.size(), 4u);
    EXPECT_EQ(sink.codes[0], std::pair(StatusCode::kTextId, std::int64_t{kExportStatusTextId}));
    EXPECT_EQ(sink.codes[1], std::pair(StatusCode::kRange, std::int64_t{10000}));
    EXPECT_EQ(sink.codes.back(), std::pair(StatusCode::kEnd, std::int64_t{0}));
    EXPECT_EQ(sink.codes[sink.codes.size() - 2], std::pair(StatusCode::kPos, std::int64_t{10000}));
  }

  // An empty pane still sends its minimal RTF, then the end block.
  MemoryRichPane empty;
  CTextConverter host(Plugin("export_log"), 0, "tolvane");
  const std::string out = dir_ + "/empty.x";
  EXPECT_EQ(host.ExportRtf(&empty, out, nullptr), 0);
  EXPECT_EQ(ReadAll(out).rfind("{\\rtf1", 0), 0u);
  const std::string blocks = ReadAll(out + ".blocks");
  EXPECT_EQ(blocks.substr(blocks.size() - 3), "\n0\n");
  EXPECT_EQ(std::count(blocks.begin(), blocks.end(), '\n'), 2);
}

TEST_F(TextConverterTest, ResultsOfTheHostAndOfConvertersThatFail) {
  const std::string rtf(9000, 'r');
  struct Case {
    std::string plugin;
    bool with_pane;
    int expected;
  };
  const Case cases[] = {
      {dir_ + "/missing.so", true, kExportNoConverter},
      {Plugin("export_log"), false, kExportNoPane},
      // Fails once it has the end block: the final result counts.
      {Plugin("export_fails"), true, 5},
      // Returns success after one block: the file is cut.
      {Plugin("export_early"), true, kExportStoppedEarly},
  };
  for (const Case& c : cases) {
    OnePiecePane pane(rtf);
    CTextConverter host(c.plugin, 0, "tolvane");
    EXPECT_EQ(host.ExportRtf(c.with_pane ? &pane : nullptr, dir_ + "/r.x", nullptr), c.expected)
        << c.plugin;
  }
}

TEST_F(TextConverterTest, LoadsOnlyPluginsInsideTheInstallation) {
  const std::string program = dir_ + "/program";
  const std::string outside = dir_ + "/outside";
  fs::create_directories(program);
  fs::create_directories(outside);
  fs::copy_file(Plugin("export_log"), outside + "/libcvlog.so");
  fs::create_symlink(Plugin("export_log"), program + "/libcvdoc.so");
  fs::create_symlink(outside + "/libcvlog.so", program + "/libcvout.so");
  ASSERT_EQ(mkfifo((engine_ + "/libcvfifo.so").c_str(), 0600), 0);
  const std::pair<std::string, bool> cases[] = {
      {Plugin("export_log"), true},
      {program + "/libcvdoc.so", true},  // a link into the installation
      {outside + "/libcvlog.so", false},
      {program + "/libcvout.so", false},  // a link that leads outside
      {engine_ + "/libcvfifo.so", false},
      {"", false},
  };
  for (const auto& [path, loads] : cases) {
    EXPECT_EQ(CTextConverter(path, 0, "tolvane").IsLoaded(), loads) << path;
    EXPECT_EQ(ResolveConverterPath(path).empty(), !loads) << path;
  }
  EXPECT_EQ(ResolveConverterPath(program + "/libcvdoc.so"), fs::canonical(Plugin("export_log")).string());
}

}  // namespace
}  // namespace translator
