// A split run as the translation page drives it: the writer's RTF, progress,
// Escape, the message pump and the log of malformed RTF.
#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/pump.h"
#include "platform/ui/catalogue.h"
#include "split_test_util.h"

namespace translator::test {
namespace {

std::vector<std::string> Sentences(const std::vector<ItemView>& items) {
  std::vector<std::string> sentences;
  for (const ItemView& item : items) sentences.push_back(item.sentence);
  return sentences;
}

// A formatted two-paragraph document as the rich-text document writes it:
// toggle words inside paragraphs, paragraph words after \pard, 8-bit bytes
// as \'hh and the non-breaking space as \~, a line end after each \par.
constexpr std::string_view kWriterDocument =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}{\\f1\\fnil Times New "
    "Roman;}}{\\colortbl;\\red255\\green0\\blue0;}\n"
    "\\pard\\plain\\f0\\fs20 The \\b quick\\b0  fox jumps. It runs \\i very\\i0  fast.\\par\n"
    "\\pard\\plain\\f1\\fs24\\cf1 Caf\\'e9 au\\~lait is \\strike hot\\strike0  and \\ul "
    "sweet\\ulnone !\\par\n"
    "}";

TEST(SentenceSplitterTestRun, WriterDocumentKeepsFormatWordsInSentences) {
  const std::vector<ItemView> items = Split(kWriterDocument);
  const std::vector<std::string> expected = {
      "The \\b quick\\b0  fox jumps",
      "It runs \\i very\\i0  fast",
      "Caf\xe9 au\\~lait is \\strike hot\\strike0  and \\ul sweet\\ulnone !",
      "",
  };
  EXPECT_EQ(Sentences(items), expected);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[2].raw, ".\\par\n\\pard\\plain\\f1\\fs24\\cf1 ");
  EXPECT_EQ(items[3].raw, "\\par\n}");
  // Positions count plain characters: format words and markup take none.
  EXPECT_EQ(items[0].start, 0);
  EXPECT_EQ(items[0].end, 19);  // "The quick fox jumps"
  EXPECT_EQ(items[1].start, 21);
}

// Records what a split reports.
class RecordingSink : public IStatusSink {
 public:
  void Status(StatusCode code, std::int64_t value) override {
    calls.emplace_back(static_cast<int>(code), std::to_string(value));
  }
  void StatusText(const std::string& text) override {
    calls.emplace_back(static_cast<int>(StatusCode::kText), text);
  }
  std::vector<std::pair<int, std::string>> calls;
};

TEST(SentenceSplitterTestRun, ReportsProgress) {
  platform::ui::CatalogueError error;
  const platform::ui::CatalogueRef strings = platform::ui::Catalogue::Parse(
      "catalogue 1\nstring 103 = Dividing the text in sentences\n", "test", ".", &error);
  ASSERT_TRUE(strings) << error.Message();
  RecordingSink sink;
  ItemList items;
  SplitOptions options;
  options.status = &sink;
  options.strings = strings.get();
  SplitTextIntoItems("Alpha. Beta.", items, options);
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "Dividing the text in sentences"}, {4, "12"}, {5, "5"}, {5, "11"}, {5, "12"}, {2, "0"}};
  EXPECT_EQ(sink.calls, expected);
}

// Escape is seen by the pump after a sentence, as a window sees the key.
TEST(SentenceSplitterTestRun, StopKeepsItemsMadeSoFar) {
  std::stop_source escape;
  int pumped = 0;
  platform::system::PumpHook previous = platform::system::SetPumpHook([&] {
    if (++pumped == 2) escape.request_stop();
  });
  ItemList items;
  SplitOptions options;
  options.stop = escape.get_token();
  SplitTextIntoItems("Alpha. Beta. Gamma. Delta.", items, options);
  platform::system::SetPumpHook(std::move(previous));

  EXPECT_EQ(pumped, 2);
  const std::vector<ItemView> expected = {{"", "Alpha", 0, 5}, {". ", "Beta", 7, 11}};
  EXPECT_EQ(Views(items), expected);
}

TEST(SentenceSplitterTestRun, GroupWithoutControlWordIsLoggedAndSplitGoesOn) {
  std::vector<std::string> log;
  const std::vector<ItemView> items = Split(R"({\rtf1 {x} Hi {y}.\par})", &log);
  const std::vector<std::string> expected_log = {
      "OJO::@@@@error en el RTF", "error: !!!RTF syntax error!!!", "OJO::@@@@error en el RTF"};
  EXPECT_EQ(log, expected_log);
  // "{y}" is a bracketed unit: its braces stay in the raw parts.
  EXPECT_EQ(Sentences(items), (std::vector<std::string>{"{x} Hi ", "y", ""}));
}

}  // namespace
}  // namespace translator::test
