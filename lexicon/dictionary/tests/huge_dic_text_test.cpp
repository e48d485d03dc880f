// The text form of a CHugeDic: import and export of key and data lines.
#include <string>

#include "test_util.h"

namespace qob::testing {
namespace {

using TextTest = DictionaryTest;

TEST_F(TextTest, ImportThenExportGivesTheSameFile) {
  // Lines alternate: a key line, then its data line.
  const std::string text =
      "agua\n#TSS#E\"water\"\n"
      "casa\n#TSS#E\"house\"\n"
      "\xE1rbol\n#TSS#E\"tree\"\n";  // 0xE1 sorts after the ASCII letters
  WriteFile(Path("in.txt"), text);
  CHugeDic dic;
  dic.Name = Path("main.dic");
  // With no part open, ImportText creates the file named by Name.
  ASSERT_EQ(dic.ImportText(Path("in.txt"), 0, 0), 1);
  EXPECT_NE(dic.Mutex, nullptr);  // a dictionary made by import is locked like any other
  EXPECT_EQ(dic.PartCount, 1);
  ASSERT_EQ(dic.ExportText(Path("out.txt")), 1);
  // The output matches byte for byte, so the sorted order puts the 0xE1 key last, as it was
  // written.
  EXPECT_EQ(ReadFile(Path("out.txt")), text);
}

TEST_F(TextTest, ExportCoversEveryPart) {
  const std::string main_text = "b\nmain b\nd\nmain d\n";
  const std::string user_text = "a\nuser a\nc\nuser c\ne\nuser e\n";
  WriteFile(Path("main.txt"), main_text);
  WriteFile(Path("user.txt"), user_text);
  CHugeDic dic;
  dic.Name = Path("main.dic");
  ASSERT_EQ(dic.ImportText(Path("main.txt")), 1);
  ASSERT_EQ(dic.SetUserDictionary(Path("user.dic"), 2), 1);
  // With a user part attached, the import fills the user part: 3 entries against main's 2.
  ASSERT_EQ(dic.ImportText(Path("user.txt")), 1);  // into the user part
  EXPECT_EQ(LbCount(dic.UserPartHandle), 3);
  EXPECT_EQ(LbCount(dic.MainHandle), 2);
  EXPECT_EQ(dic.PartCount, 2);  // the user part stays attached

  ASSERT_EQ(dic.ExportText(Path("out.txt")), 1);
  // Export interleaves both parts in key order.
  const std::string merged = "a\nuser a\nb\nmain b\nc\nuser c\nd\nmain d\ne\nuser e\n";
  EXPECT_EQ(ReadFile(Path("out.txt")), merged);

  // And the export imports again to the same dictionary.
  CHugeDic again;
  again.Name = Path("again.dic");
  ASSERT_EQ(again.ImportText(Path("out.txt")), 1);
  ASSERT_EQ(again.ExportText(Path("again.txt")), 1);
  EXPECT_EQ(ReadFile(Path("again.txt")), merged);
}

// Each case has a label for failure messages, the file text and the entries the walk must give.
struct ImportCase {
  const char* what;
  std::string text;
  Entries entries;
};

TEST_F(TextTest, ImportReadsWholeLines) {
  const std::string long_data(12000, 'x');  // far above 5000 characters
  const ImportCase cases[] = {
      {"last line without its end", "k\nthe data", {{"k", "the data"}}},
      {"CRLF line ends", "k1\r\nd1\r\nk2\r\nd2\r\n", {{"k1", "d1"}, {"k2", "d2"}}},
      {"a final empty line", "k\nd\n\n", {{"k", "d"}}},
      {"long data line", "k\n" + long_data + "\nnext\nd\n", {{"k", long_data}, {"next", "d"}}},
      {"data holding 0xFF", "k\n\xFF\xFF\n", {{"k", "\xFF\xFF"}}},
      {"empty file", "", {}},
  };
  // n gives each case its own input and dictionary files.
  int n = 0;
  for (const ImportCase& c : cases) {
    const std::string suffix = std::to_string(n++);
    WriteFile(Path("in" + suffix + ".txt"), c.text);
    CHugeDic dic;
    dic.Name = Path("dic" + suffix + ".dic");
    // Each case imports into a new object, which creates its file from Name.
    ASSERT_EQ(dic.ImportText(Path("in" + suffix + ".txt")), 1) << c.what;
    EXPECT_EQ(Walk(dic), c.entries) << c.what;
  }
}

TEST_F(TextTest, MalformedImportFailsAndAddsNothing) {
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  ASSERT_EQ(dic.AddEntry("old", "entry"), 1);
  // k2 has no data line, and even k1, which has one, is not added.
  WriteFile(Path("dangling.txt"), "k1\nd1\nk2\n");
  EXPECT_EQ(dic.ImportText(Path("dangling.txt")), 0);
  // A 70000-character key is refused.
  WriteFile(Path("long-key.txt"), std::string(70000, 'k') + "\nd\n");
  EXPECT_EQ(dic.ImportText(Path("long-key.txt")), 0);
  EXPECT_EQ(dic.ImportText(Path("missing.txt")), 0);
  EXPECT_EQ(Walk(dic), (Entries{{"old", "entry"}}));

  // Without a Name there is no file to create, so the import fails and leaves no handle.
  CHugeDic unnamed;  // no file name to create
  WriteFile(Path("ok.txt"), "k\nd\n");
  EXPECT_EQ(unnamed.ImportText(Path("ok.txt")), 0);
  EXPECT_EQ(unnamed.MainHandle, 0);
}

TEST_F(TextTest, ALineHoldingAZeroByteIsRefusedWithItsNumber) {
  struct Case {
    const char* what;
    std::string text;
    int64_t line;
  };
  const Case cases[] = {
      {"zero in a key", "a\nfirst\nb\nsecond\nk" + std::string(1, '\0') + "ey\ndata\n", 5},
      {"zero in the data", "a\nfirst\nkey\nda" + std::string(1, '\0') + "ta\n", 4},
      {"zero on a CRLF line", "key\r\n" + std::string(1, '\0') + "\r\n", 2},
      {"a key without data", "a\nb\nc\n", 3},
  };
  for (const Case& c : cases) {
    CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
    WriteFile(Path("in.txt"), c.text);
    TextImportError error;
    EXPECT_EQ(dic.ImportText(Path("in.txt"), 0, 0, &error), 0) << c.what;
    EXPECT_EQ(error.line, c.line) << c.what;
    EXPECT_FALSE(error.reason.empty()) << c.what;
    EXPECT_EQ(Walk(dic), Entries{}) << c.what << ": nothing was added";
  }
}

TEST_F(TextTest, FailedAddIsReported) {
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  // Another handle reserves the changes of the file to itself.
  const LbHandle other = LbOpen(Path("main.dic").c_str(), 2, 0);
  ASSERT_NE(other, 0);
  // The other handle locks the file, so the import's add fails.
  ASSERT_EQ(LbLock(other, 1), 1);
  WriteFile(Path("in.txt"), "k\nd\n");
  EXPECT_EQ(dic.ImportText(Path("in.txt")), 0);
  // Once the lock is released and the handle closed, the same import succeeds.
  LbLock(other, 0);
  LbClose(other);
  EXPECT_EQ(dic.ImportText(Path("in.txt")), 1);
}

TEST_F(TextTest, ExportRefusesLineEndsInsideAnEntry) {
  // Line ends separate keys from data in the text form, so data holding \n or \r cannot be
  // exported.
  for (const std::string& bad : {std::string("a\nb"), std::string("a\rb")}) {
    CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
    ASSERT_EQ(dic.AddEntry("good", "x"), 1);
    ASSERT_EQ(dic.AddEntry("k", bad), 1);
    EXPECT_EQ(dic.ExportText(Path("out.txt")), 0);
    EXPECT_EQ(ReadFile(Path("out.txt")), "");  // nothing written
  }
  CHugeDic dic(Path("main.dic"), 2, CHugeDic::kDefaultPartSize);
  ASSERT_EQ(dic.AddEntry("k", "d"), 1);
  // Export fails when the output file's folder does not exist.
  EXPECT_EQ(dic.ExportText(Path("no-such-folder/out.txt")), 0);
}

}  // namespace
}  // namespace qob::testing
