// The line loop on several threads against the same loop on one: the same
// output, messages and counts for inputs large enough to be shared out,
// with the lines the driver refuses or reports among them.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "data_root.h"
#include "qob_translate/line_driver.h"

namespace qob::tools {
namespace {

struct ThreadedRun {
  LineRun run;
  std::string out, messages;
};

// `threads` translating threads; `opens` false: no extra session opens, and
// the caller's session does every line from its own thread.
ThreadedRun TranslateOnThreads(const std::string& input, unsigned threads, bool opens) {
  std::string error;
  auto session = TranslationSession::Open(DataRoot(), "En", "Es", &error);
  EXPECT_NE(session, nullptr) << error;
  ThreadedRun r;
  if (!session) return r;
  LineThreads line_threads;
  line_threads.count = threads;
  line_threads.open_session = [opens]() -> std::unique_ptr<TranslationSession> {
    if (!opens) return nullptr;
    return TranslationSession::Open(DataRoot(), "En", "Es", nullptr);
  };
  std::istringstream in(input);
  std::ostringstream out, messages;
  r.run = TranslateLines(in, *session, out, messages, line_threads);
  r.out = out.str();
  r.messages = messages.str();
  return r;
}

// Line `number` (from 1): everyday sentences, each with its number, so that
// a line out of place shows.
std::string NumberedSentence(size_t number) {
  static const char* const kSentences[] = {
      "The dog number %zu sleeps in the kitchen.",
      "She reads %zu books in the garden.",
      "We eat the bread of %zu days.",
      "The %zu small cats are happy.",
  };
  char line[96];
  std::snprintf(line, sizeof line, kSentences[number % 4], number);
  return line;
}

// `count` numbered sentences, one a line, with `special` as line
// `special_at` (0: none); `end` after the last.
std::string NumberedLines(size_t count, size_t special_at, const std::string& special,
                          const char* end = "\n") {
  std::string text;
  for (size_t i = 1; i <= count; ++i) {
    text += i == special_at ? special : NumberedSentence(i);
    text += i == count ? end : "\n";
  }
  return text;
}

TEST(LineThreads, SameAsOneThread) {
  const std::string too_long(kMaxLineBytes + 1, 'a');
  // A BOM and a CR on the first line, an empty line, a NUL byte, malformed
  // UTF-8, a CR alone, another NUL byte.
  std::string odd_lines = "\xEF\xBB\xBF" + NumberedSentence(1) + "\r\n";
  odd_lines += NumberedLines(130, 0, "") + "\n";
  odd_lines += std::string("the dog\0 the cat\n", 17) + "the house \xFF is big\n";
  odd_lines += NumberedLines(100, 20, "the cat\r");
  odd_lines += NumberedLines(150, 120, std::string("x\0", 2));
  struct Case {
    const char* name;
    std::string input;
    size_t lines;  // the LineRun's count, to show the input is what the case means
    bool complete;
  };
  const Case cases[] = {
      {"short: one thread whatever is asked", NumberedLines(20, 0, ""), 20, true},
      {"lines the driver refuses or reports", odd_lines, 384, true},
      // Many more batches than are ever in flight.
      {"long", NumberedLines(700, 0, ""), 700, true},
      {"no line break at the end", NumberedLines(300, 0, "", ""), 300, true},
      {"a line too long among the threads", NumberedLines(400, 300, too_long), 300, false},
      {"a line too long before the threads start", NumberedLines(400, 30, too_long), 30, false},
      {"a line too long last", NumberedLines(200, 200, too_long), 200, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ThreadedRun one = TranslateOnThreads(c.input, 1, true);
    EXPECT_EQ(one.run.lines, c.lines);
    EXPECT_EQ(one.run.complete, c.complete);
    for (const auto& [threads, opens] : {std::pair{4u, true}, {3u, false}}) {
      SCOPED_TRACE(std::to_string(threads) + (opens ? " threads" : " threads, none opens"));
      const ThreadedRun many = TranslateOnThreads(c.input, threads, opens);
      EXPECT_EQ(many.out, one.out);
      EXPECT_EQ(many.messages, one.messages);
      EXPECT_EQ(many.run.lines, one.run.lines);
      EXPECT_EQ(many.run.words, one.run.words);
      EXPECT_EQ(many.run.refused, one.run.refused);
      EXPECT_EQ(many.run.complete, one.run.complete);
    }
  }
}

// The reports of the odd lines, each with its number, in input order.
TEST(LineThreads, MessagesKeepInputOrder) {
  const std::string input = NumberedLines(300, 200, std::string("a\0b", 3)) +
                            NumberedLines(100, 50, "bad \xC3 byte") +
                            NumberedLines(100, 10, std::string("\0", 1));
  const ThreadedRun r = TranslateOnThreads(input, 4, true);
  EXPECT_EQ(r.messages,
            "qob_translate: line 200: a NUL byte at byte 2 (the line is not translated)\n"
            "qob_translate: line 350: invalid UTF-8 at byte 5 (passed on as U+FFFD)\n"
            "qob_translate: line 410: a NUL byte at byte 1 (the line is not translated)\n");
  EXPECT_EQ(r.run.refused, 2u);
  EXPECT_TRUE(r.run.complete);
}

}  // namespace
}  // namespace qob::tools
