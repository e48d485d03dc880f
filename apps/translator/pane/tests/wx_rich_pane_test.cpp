// The on-screen pane against the in-memory one: the same operations must
// leave the same text, selection and RTF in both, and the user's typing
// must reach the listener and the undo buffer.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "qob_test/gui.h"
#include "translator/memory_pane.h"
#include "translator/wx_rich_pane.h"

namespace translator {
namespace {

// Feeds `text` to StreamIn in pieces no larger than the reader asks for, returning 0 once all of
// it is used.
int Load(IRichPane& pane, StreamFormat format, const std::string& text) {
  size_t at = 0;
  return pane.StreamIn(format, [&](char* buffer, long size) -> long {
    const size_t n = std::min(static_cast<size_t>(size), text.size() - at);
    std::copy_n(text.data() + at, n, buffer);
    at += n;
    return static_cast<long>(n);
  });
}

// Collects every chunk StreamOut writes; the writer always returns true.
std::string Out(const IRichPane& pane, StreamFormat format) {
  std::string out;
  pane.StreamOut(format, [&](const char* data, long size) {
    out.append(data, static_cast<size_t>(size));
    return true;
  });
  return out;
}

// Counts change notices only; the other listener calls are left to their defaults.
struct Counter : IRichPaneListener {
  int changes = 0;
  void OnChange() override { ++changes; }
};

class WxRichPaneTest : public ::testing::Test {
 protected:
  // Both panes get the same large limit so the long test documents load in each.
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "pane", wxDefaultPosition, wxSize(700, 500));
    pane_ = std::make_unique<WxRichPane>(frame_, 182);
    frame_->Show();
    pane_->LimitText(1240000);
    memory_.LimitText(1240000);
  }
  // The pane goes before the frame, so its destructor still finds the control alive and
  // disconnects its handlers.
  void TearDown() override {
    pane_.reset();
    frame_->Destroy();
  }

  // Runs `step` on both panes and compares what they hold.
  void Both(const std::string& what, const std::function<void(IRichPane&)>& step) {
    // The in-memory pane runs first; SCOPED_TRACE names the step in any failure the comparison
    // reports.
    SCOPED_TRACE(what);
    step(memory_);
    step(*pane_);
    Same();
  }
  void Same() {
    EXPECT_EQ(pane_->GetText(), memory_.GetText());
    EXPECT_EQ(pane_->TextLength(), memory_.TextLength());
    long a = 0, b = 0, c = 0, d = 0;
    pane_->GetSel(a, b);
    memory_.GetSel(c, d);
    EXPECT_EQ(a, c);
    EXPECT_EQ(b, d);
    // Comparing the RTF checks formatting as well as text, including the fonts and colours that
    // Undo restores.
    EXPECT_EQ(Out(*pane_, StreamFormat::kRtf), Out(memory_, StreamFormat::kRtf));
    EXPECT_EQ(pane_->CanUndo(), memory_.CanUndo());
  }

  wxFrame* frame_ = nullptr;
  std::unique_ptr<WxRichPane> pane_;
  MemoryRichPane memory_;
};

// Four paragraphs with alignment, indents, a tab, a second font, a colour, an empty third
// paragraph and hex-escaped characters.
const char kFormatted[] =
    "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
    "{\\colortbl;\\red200\\green0\\blue0;}"
    "\\pard\\qc\\li720 Dear {\\b friend}, {\\i\\cf1 how} are you?\\par"
    "\\pard\\ri360\\fi-240 {\\f1 Second} line\\tab with a tab.\\par"
    "\\pard\\par"
    "\\pard\\qr {\\b\\ul Last} paragraph \\'e9t\\'e9.}";

TEST_F(WxRichPaneTest, TheSameOperationsGiveTheSameDocument) {
  Both("load", [](IRichPane& p) { EXPECT_EQ(Load(p, StreamFormat::kRtf, kFormatted), kStreamOk); });
  CharFormat bold;
  bold.mask = CharFormat::kBold | CharFormat::kFace | CharFormat::kSize;
  bold.bold = true;
  bold.face = "Georgia";
  bold.height = 360;
  const struct {
    const char* what;
    std::function<void(IRichPane&)> step;
  } steps[] = {
      {"select across paragraphs", [](IRichPane& p) { p.SetSel(5, 40); }},
      {"format the selection", [&](IRichPane& p) { p.SetSelectionCharFormat(bold); }},
      {"undo the format", [](IRichPane& p) { p.Undo(); }},
      {"redo it", [](IRichPane& p) { p.Undo(); }},
      {"replace across paragraphs", [](IRichPane& p) { p.SetSel(10, 50); p.ReplaceSel("new\r\ntext", true); }},
      {"undo the replacement", [](IRichPane& p) { p.Undo(); }},
      {"insert in the empty paragraph",
       [](IRichPane& p) {
         const std::string text = p.GetText();
         // Two paragraph ends in a row mark the empty paragraph; adding 2 puts the caret after the
         // first of them.
         const long empty = static_cast<long>(text.find("\r\n\r\n")) + 2;
         p.SetSel(empty, empty);
         p.ReplaceSel("filled", true);
       }},
      {"replace without undo", [](IRichPane& p) { p.SetSel(0, 4); p.ReplaceSel("Dearest", false); }},
      {"a caret inside a paragraph end", [](IRichPane& p) { p.SetSel(3, 3); }},
      {"delete to the end", [](IRichPane& p) { p.SetSel(20, -1); p.ReplaceSel("", true); }},
      {"reverse selection", [](IRichPane& p) { p.SetSel(12, 2); }},
  };
  // After each step the formats the two panes report for the selection must also agree.
  for (const auto& s : steps) {
    Both(s.what, s.step);
    const CharFormat a = pane_->GetSelectionCharFormat(), b = memory_.GetSelectionCharFormat();
    EXPECT_EQ(a.mask, b.mask) << s.what;
    EXPECT_EQ(a.face, b.face) << s.what;
    EXPECT_EQ(a.bold, b.bold) << s.what;
  }
  // Ranges from several starts ending at the start, one or two further on, or -1 for the end of
  // the text.
  for (long start : {0L, 3L, 4L, 5L, 20L}) {
    for (long end : {start, start + 1, start + 2, -1L}) {
      EXPECT_EQ(pane_->GetTextRange(start, end), memory_.GetTextRange(start, end))
          << start << "-" << end;
    }
  }
}

// Plain text with three styles of line end, a default format set before loading, the length limit
// and an empty load.
TEST_F(WxRichPaneTest, PlainTextTheDefaultFormatAndTheLimit) {
  CharFormat courier;
  courier.mask = CharFormat::kAll;
  courier.height = 240;
  courier.face = "Courier";
  Both("default format", [&](IRichPane& p) { p.SetDefaultCharFormat(courier); });
  Both("plain text", [](IRichPane& p) {
    EXPECT_EQ(Load(p, StreamFormat::kText, "one\r\ntwo\nthree\rfour {braces}"), kStreamOk);
  });
  EXPECT_EQ(Out(*pane_, StreamFormat::kText), Out(memory_, StreamFormat::kText));
  Both("limit", [](IRichPane& p) {
    p.LimitText(10);
    // A load longer than the limit fails and leaves the text as it was before the load.
    EXPECT_EQ(Load(p, StreamFormat::kText, "longer than ten"), kStreamTooLong);
    p.SetSel(0, -1);
    p.ReplaceSel("0123456789abc", true);  // cut to fit
  });
  // An empty load must leave both panes the same as well.
  Both("empty", [](IRichPane& p) { EXPECT_EQ(Load(p, StreamFormat::kText, ""), kStreamOk); });
}

TEST_F(WxRichPaneTest, TheBundledLetterRoundTrips) {
  std::string letter;
  ASSERT_TRUE(platform::system::ReadWholeFile(
      std::string(QOB_TEST_SOURCE_DIR) + "/apps/translator/document/tests/data/letter_converted.rtf",
      letter));
  Both("letter", [&](IRichPane& p) { EXPECT_EQ(Load(p, StreamFormat::kRtf, letter), kStreamOk); });
  // The predicate never holds, so this only waits out the timeout, letting the control draw before
  // the screenshot.
  qob::test::WaitFor([] { return false; }, 300);
  qob::test::SaveScreenshot(frame_, "richpane_letter");
}

TEST_F(WxRichPaneTest, TypingReachesTheListenerAndTheUndoBuffer) {
  Counter counter;
  pane_->SetListener(&counter);
  ASSERT_EQ(Load(*pane_, StreamFormat::kRtf, kFormatted), kStreamOk);
  // The load sends one notice even though it inserts many paragraphs.
  EXPECT_EQ(counter.changes, 1);  // one notification for the whole load
  pane_->SetModified(false);
  // The caret goes right after "Dear", inside the plain run before the bold "friend".
  pane_->SetSel(4, 4);
  pane_->Control()->SetFocus();
  qob::test::WaitFor([&] { return pane_->Control()->HasFocus(); }, 2000);
  qob::test::GuiDriver driver;
  driver.PressKey('x');
  driver.PressKey('y');
  ASSERT_TRUE(qob::test::WaitFor([&] { return pane_->GetText().starts_with("Dearxy "); }))
      << pane_->GetText();
  EXPECT_TRUE(pane_->IsModified());
  // At least one notice per key on top of the load.
  EXPECT_GE(counter.changes, 3);
  // Typed text takes the format before it (plain "Dear"), and the two keys
  // undo as one.
  pane_->SetSel(4, 6);
  EXPECT_FALSE(pane_->GetSelectionCharFormat().bold);
  ASSERT_TRUE(pane_->CanUndo());
  // The two keystrokes form one typing record, so a single Undo removes both.
  pane_->Undo();
  EXPECT_TRUE(pane_->GetText().starts_with("Dear friend"));
  pane_->SetListener(nullptr);
}

}  // namespace
}  // namespace translator
