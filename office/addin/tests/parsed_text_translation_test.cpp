// Mails and pages translated through the component server's parser: the
// mail host's selection, the page's copy, the body's write-back and the
// extraction of a page's body. The cases that parse use the real parser of
// a staged installation beside the recording engine.
#include <memory>
#include <string>
#include <vector>

#include "addin_fakes.h"
#include "qob_test/staged_install.h"
#include "vlmtrd_addin/parsed_text_translation.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd::test {
namespace {

// The staged installation, laid out only for the cases that need the real
// parser (it takes seconds).
class Stage : public qob::test::StagedInstallFixture {
 public:
  void Start() { SetUp(); }
  void Stop() { TearDown(); }
  void TestBody() override {}
};

class ParsedTextTranslationTest : public AddInTest {
 protected:
  ~ParsedTextTranslationTest() override {
    if (stage_) stage_->Stop();
  }
  void UseEngine() {
    CreateEngine();
    State().AddInTitle = "Office Translator";
    State().MsgNothingToTranslate = "Nothing to Translate!";
    State().PrefixTranslationOf = "Translation of ";
    State().MsgTranslating = "Translating...";
    State().MsgOverwriteOriginal = "The original document will be overwrited, Do you want to continue?";
    State().MsgCopyError = "Error copying a document";
    engine.chosen_direction = 0x10000;
  }
  void UseRealParser() {
    stage_ = std::make_unique<Stage>();
    stage_->Start();
  }

 private:
  std::unique_ptr<Stage> stage_;
};

TEST_F(ParsedTextTranslationTest, TheBodyIsWhatStandsBetweenItsTagsWithoutTheirEdges) {
  const struct {
    const char* html;
    const char* body;
  } cases[] = {
      {"<html><body><p>Hi</p></body></html>", "<p>Hi</p>"},
      {"<HTML><BoDy class=\"x\">text</BODY></HTML>", "text"},
      // ">", CR and LF after the start tag, "<", CR and LF before the end tag.
      {"<body>>\r\n\r\nHello\r\n<<</body>", "Hello"},
      {"<body>\n<p>One</p>\n<p>Two</p>\n</body>", "<p>One</p>\n<p>Two</p>"},
      // Content made only of those characters is empty.
      {"<body>\r\n\r\n</body>", ""},
      {"<body></body>", ""},
      {"<body><<\n</body>", ""},
      // Without either tag, or without the start tag's ">", the text stays.
      {"<html><p>no body</p></html>", "<html><p>no body</p></html>"},
      {"<body><p>never ends</p>", "<body><p>never ends</p>"},
      {"text then <body", "text then <body"},
      {"</body> before <body>", "</body> before <body>"},
      {"", ""},
      // The first end tag after the start tag ends the body.
      {"<body>a</body>b</body>", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExtractBodyContent(c.html), c.body) << c.html;
}

TEST_F(ParsedTextTranslationTest, MailCountsAndTheFolderKindAbsorbFailures) {
  const struct {
    const char* fixture;
    int32_t count;
    bool mail_folder;
  } cases[] = {
      {"select\t1\t2\nmail\tA\nmail\tB\n", 2, true},
      {"mail\tA\n", 0, true},
      {"folder\t3\nselect\t1\nmail\tA\n", 1, false},
      {"folder\tnone\nselect\t1\nmail\tA\n", 1, false},
      {"explorers\t0\nmail\tA\n", 0, false},
  };
  for (const auto& c : cases) {
    auto host = Host("outlook", c.fixture);
    ASSERT_TRUE(host);
    EXPECT_EQ(GetSelectedItemCount(host->Application()), c.count) << c.fixture;
    EXPECT_EQ(IsMailFolderCurrent(host->Application()), c.mail_folder) << c.fixture;
  }
  auto host = Host("outlook", "select\t1\nmail\tA\n");
  host->runtime().InjectFailure("Selection.Count", pc::E_FAIL, "broken");
  host->runtime().InjectFailure("Folder.DefaultItemType", pc::E_FAIL, "broken");
  EXPECT_EQ(GetSelectedItemCount(host->Application()), 0);
  EXPECT_FALSE(IsMailFolderCurrent(host->Application()));
  EXPECT_EQ(GetSelectedItemCount(nullptr), 0);
  EXPECT_FALSE(IsMailFolderCurrent(nullptr));
}

}  // namespace
}  // namespace vlmtrd::test
