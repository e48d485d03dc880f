// CRtfEd's selection-level operations over the in-memory pane: the word at
// the cursor, search, a new document, the font dialog, the page geometry
// and printing, and the pane's own editing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "translator/memory_pane.h"
#include "translator/rtf_ed.h"

namespace translator {
namespace {

struct Editor {
  MemoryRichPane pane;
  CRtfEd ed{pane};
  explicit Editor(std::string_view text) {
    pane.LimitText(1240000);
    EXPECT_EQ(ed.LoadFromString(text), kStreamOk);
  }
};

TEST(CRtfEdTest, WordAtSelection) {
  struct Case {
    long start, end, maximum;
    const char* word;  // "" when there is none
  };
  // "one two,three (four)"; positions: t of two at 4, space before it at 3.
  const Case cases[] = {
      {3, 3, 50, ""},         // caret right after "one", a space follows
      {4, 4, 50, "two"},      // caret on the first letter
      {6, 6, 50, "two"},      // caret inside
      {8, 8, 50, "three"},    // after a comma
      {20, 20, 50, ""},       // after ")" at the end
      {18, 18, 50, "four"},   // on the last letter
      {0, 20, 50, "one two,three (four"},  // a selection loses outer separators
      {0, 20, 6, "one t"},    // a selection cut to maximum - 1 characters
      {8, 20, 4, "thr"},      // cut to its first 3 characters
      {9, 9, 3, "th"},        // one byte either side of the caret fits a 3-byte buffer
  };
  Editor e("one two,three (four)");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + "-" + std::to_string(c.end) + " max " +
                 std::to_string(c.maximum));
    e.pane.SetSel(c.start, c.end);
    std::string word = "untouched";
    const long length = e.ed.GetWordAtSelection(word, c.maximum);
    EXPECT_EQ(length, static_cast<long>(std::string_view(c.word).size()));
    EXPECT_EQ(word, *c.word ? c.word : "untouched");
  }
}

TEST(CRtfEdTest, WordAtTheEndOfTheText) {
  Editor e("last word");
  e.pane.SetSel(9, 9);
  std::string word;
  EXPECT_EQ(e.ed.GetWordAtSelection(word, 50), 4);
  EXPECT_EQ(word, "word");
}

TEST(CRtfEdTest, FindText) {
  struct Case {
    long sel_start, sel_end;
    const char* what;
    unsigned flags;
    long found;
    long sel_after;  // start of the selection afterwards
  };
  // Positions: "Cat" 0, "cat" 4, "cats" 8, "cat" 13.
  const Case cases[] = {
      {0, 3, "cat", 0, 4, 4},                          // the selection on a match: the next one
      {4, 7, "cat", 0, 8, 8},                          // inside "cats" without whole word
      {4, 7, "cat", kFindWholeWord, 13, 13},           // whole word skips "cats"
      {4, 4, "Cat", kFindMatchCase, -1, 4},            // only at 0, which lies before the start
      {4, 4, "Cat", kFindMatchCase | kFindFromStart, 0, 0},
      {0, 0, "CAT", kFindFromStart, 0, 0},             // case folded by default
      {0, 0, "cat", kFindKeepSelection, 4, 0},         // found, selection unchanged
      {13, 16, "cat", 0, -1, 13},                      // nothing after the last
      {0, 0, "", 0, -1, 0},
  };
  Editor e("Cat cat cats cat");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " flags " + std::to_string(c.flags));
    e.pane.SetSel(c.sel_start, c.sel_end);
    const int scrolls = e.pane.ScrollCount();
    EXPECT_EQ(e.ed.FindText(c.what, c.flags), c.found);
    long start = 0, end = 0;
    e.pane.GetSel(start, end);
    EXPECT_EQ(start, c.sel_after);
    const bool selected = c.found >= 0 && !(c.flags & kFindKeepSelection);
    if (selected) {
      EXPECT_EQ(end - start, static_cast<long>(std::string_view(c.what).size()));
    }
    EXPECT_EQ(e.pane.ScrollCount(), scrolls + (selected ? 1 : 0));
  }
}

TEST(CRtfEdTest, LoadFromStringDecidesByTheHeader) {
  Editor rtf("{\\rtf1 {\\b bold}}");
  EXPECT_EQ(rtf.pane.GetText(), "bold");
  EXPECT_TRUE(rtf.pane.Document().paragraphs[0].runs[0].format.bold);
  Editor plain(" {\\rtf1 {\\b bold}}\r\nline");  // not at the start: plain text, braces kept
  EXPECT_EQ(plain.pane.GetText(), " {\\rtf1 {\\b bold}}\r\nline");
  Editor cut(std::string_view("before\0after", 12));  // a string ends at its NUL
  EXPECT_EQ(cut.pane.GetText(), "before");
  // A refused RTF string leaves the pane as it was and says why.
  EXPECT_EQ(plain.ed.LoadFromString("{\\rtf1 {unclosed"), kStreamBadFormat);
  EXPECT_EQ(plain.pane.GetText(), " {\\rtf1 {\\b bold}}\r\nline");
  EXPECT_NE(plain.pane.LastStreamError().find("cut short"), std::string::npos);
}

TEST(CRtfEdTest, NewDocumentIsAnEmptyTwelvePointCourierDocument) {
  Editor e("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\fs40\\b text}");
  e.pane.SetModified(true);
  e.ed.NewDocument();
  EXPECT_EQ(e.pane.TextLength(), 0);
  EXPECT_FALSE(e.pane.IsModified());
  EXPECT_FALSE(e.pane.CanUndo());
  const CharFormat f = e.pane.GetSelectionCharFormat();
  EXPECT_EQ(f.face, "Courier");
  EXPECT_EQ(f.height, 240);
  EXPECT_TRUE(f.auto_colour);
  EXPECT_FALSE(f.bold || f.italic || f.underline || f.strike);
  EXPECT_EQ(f.charset, 0);
  // Typed text takes that format.
  e.pane.ReplaceSel("typed", true);
  EXPECT_EQ(e.pane.GetSelectionCharFormat().face, "Courier");
}

class FakeFonts : public IFontServices {
 public:
  bool ChooseFont(LogicalFont& font) override {
    shown = font;
    if (!ok) return false;
    font = chosen;
    return true;
  }
  bool ok = true;
  LogicalFont shown, chosen;
};

TEST(CRtfEdTest, ChangeFontConvertsBetweenTwipsAndTheDialogsFont) {
  MemoryRichPane pane;
  FakeFonts fonts;
  CRtfEd ed(pane, nullptr, &fonts);
  ed.LoadFromString(
      "{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset238\\fprq2 Arial;}}\\b\\ul\\fs28 bold text}");
  pane.SetSel(0, 4);
  fonts.chosen = LogicalFont{-18, 400, true, false, 0, 0, 0x12, "Times"};
  EXPECT_EQ(ed.ChangeFont(), 1);
  // What the dialog was shown: the selection's format as a logical font.
  EXPECT_EQ(fonts.shown.height, -14);  // 280 twips / -20
  EXPECT_EQ(fonts.shown.weight, 700);
  EXPECT_TRUE(fonts.shown.underline);
  EXPECT_EQ(fonts.shown.charset, 1);
  EXPECT_EQ(fonts.shown.pitch_family, 0x22);
  EXPECT_EQ(fonts.shown.face, "Arial");
  // What the selection became; the character set stays the selection's.
  const CharFormat f = pane.GetSelectionCharFormat();
  EXPECT_EQ(f.height, 360);
  EXPECT_FALSE(f.bold);
  EXPECT_TRUE(f.italic);
  EXPECT_FALSE(f.underline);
  EXPECT_EQ(f.face, "Times");
  EXPECT_EQ(f.charset, 238);
  EXPECT_EQ(pane.GetText(), "bold text");
  // Weight 700 exactly is bold; Cancel changes nothing.
  fonts.chosen.weight = 700;
  EXPECT_EQ(ed.ChangeFont(), 1);
  EXPECT_TRUE(pane.GetSelectionCharFormat().bold);
  fonts.ok = false;
  const RichDocument before = pane.Document();
  EXPECT_EQ(ed.ChangeFont(), 0);
  EXPECT_EQ(pane.Document(), before);
}

class FakeDevice : public IPrintDevice {
 public:
  FakeDevice(long ppi, long width, long height, std::vector<std::string>* log = nullptr)
      : ppi_(ppi), width_(width), height_(height), log_(log) {}
  long PixelsPerInchX() const override { return ppi_; }
  long PixelsPerInchY() const override { return ppi_; }
  long PhysicalWidth() const override { return width_; }
  long PhysicalHeight() const override { return height_; }
  long PrintableWidth() const override { return width_; }
  long PrintableHeight() const override { return height_; }
  bool StartDocument(const std::string& name) override { return Log("doc " + name); }
  bool StartPage() override { return Log("page"); }
  bool EndPage() override { return Log("end page"); }
  bool EndDocument() override { return Log("end doc"); }

 private:
  bool Log(const std::string& what) {
    if (log_) log_->push_back(what);
    return true;
  }
  long ppi_, width_, height_;
  std::vector<std::string>* log_;
};

class FakePrinters : public IPrinterServices {
 public:
  std::unique_ptr<IPrintDevice> DefaultPrinter() override {
    if (ppi < 0) return nullptr;
    return std::make_unique<FakeDevice>(ppi, width, height, &log);
  }
  std::unique_ptr<IPrintDevice> DisplayDevice() override {
    return std::make_unique<FakeDevice>(96, 1920, 1080);
  }
  int ShowPrintDialog(unsigned flags, std::unique_ptr<IPrintDevice>& device) override {
    dialog_flags = flags;
    if (!print) return 0;
    device = std::make_unique<FakeDevice>(ppi, width, height, &log);
    return 1;
  }
  long ppi = -1, width = 0, height = 0;  // ppi < 0: no printer
  bool print = true;
  unsigned dialog_flags = 0;
  std::vector<std::string> log;
};

TEST(CRtfEdTest, PageSizeAndWrapModeFollowThePrinter) {
  MemoryRichPane pane;
  FakePrinters printers;
  CRtfEd ed(pane, &printers);
  ed.SetMargins(TwipsRect{1440, 1440, 720, 1440});
  ed.SetWrapMode(2);
  ed.ApplyWrapMode();
  // No printer: the display device and 8.5 by 11 inches.
  ASSERT_NE(pane.TargetDevice(), nullptr);
  EXPECT_EQ(pane.TargetDevice()->PixelsPerInchX(), 96);
  EXPECT_EQ(pane.LineWidth(), 12240 - 1440 - 720);
  ed.UpdatePageSize();
  EXPECT_EQ(ed.PageWidth(), 12240);
  EXPECT_EQ(ed.PageHeight(), 15840);
  // A 600-dpi A4 printer: 4960 by 7016 pixels.
  printers.ppi = 600;
  printers.width = 4960;
  printers.height = 7016;
  ed.UpdatePageSize();
  EXPECT_EQ(ed.PageWidth(), 4960 * 1440 / 600);
  EXPECT_EQ(ed.PageHeight(), 7016 * 1440 / 600);
  EXPECT_EQ(pane.TargetDevice()->PixelsPerInchX(), 600);  // wrapped again in mode 2
  EXPECT_EQ(pane.LineWidth(), 4960 * 1440 / 600 - 1440 - 720);
  // A printer that reports no resolution counts as none.
  printers.ppi = 0;
  ed.UpdatePageSize();
  EXPECT_EQ(ed.PageWidth(), 12240);
  struct Mode {
    int mode;
    bool device;
    long width;
  };
  for (const Mode m : {Mode{0, false, 1}, Mode{1, false, 0}}) {
    ed.SetWrapMode(m.mode);
    ed.ApplyWrapMode();
    EXPECT_EQ(pane.TargetDevice() != nullptr, m.device);
    EXPECT_EQ(pane.LineWidth(), m.width);
  }
  ed.SetWrapMode(7);  // unknown: nothing changes
  ed.ApplyWrapMode();
  EXPECT_EQ(pane.LineWidth(), 0);
}

TEST(CRtfEdTest, PrintRunsPageByPageAndAlwaysAnswersFalse) {
  MemoryRichPane pane;
  FakePrinters printers;
  printers.ppi = 100;
  printers.width = 850;   // 8.5 inches
  printers.height = 1100;
  CRtfEd ed(pane, &printers);
  pane.LimitText(100000);
  ed.LoadFromString(std::string(5000, 'x'));
  // The print area is 6.9 by 9.4 inches: 69 columns by 56 lines here.
  EXPECT_FALSE(ed.Print("letter.rtf", 1.0, 0.8, 0.6, 0.8));
  EXPECT_EQ(printers.dialog_flags, kPrintDialogFlags);
  const std::vector<std::string> expected = {"doc letter.rtf", "page", "end page",
                                             "page", "end page", "end doc"};
  EXPECT_EQ(printers.log, expected);
  printers.log.clear();
  printers.print = false;  // cancelled: nothing printed
  EXPECT_FALSE(ed.Print("letter.rtf", 1.0, 0.8, 0.6, 0.8));
  EXPECT_TRUE(printers.log.empty());
}

TEST(RtfDocumentTest, PaneEditsUndoAndLimit) {
  MemoryRichPane pane;
  CRtfEd ed(pane);
  ed.LoadFromString("{\\rtf1\\pard\\qc {\\b one} two\\par\\pard three}");
  pane.SetSel(4, 9);  // "two\r\n": the paragraphs join
  pane.ReplaceSel("2\nnew ", true);
  EXPECT_EQ(pane.GetText(), "one 2\r\nnew three");
  EXPECT_EQ(pane.Document().paragraphs[1].format.alignment, Alignment::kCenter);
  long start = 0, end = 0;
  pane.GetSel(start, end);
  EXPECT_EQ(start, 11);
  EXPECT_EQ(end, 11);
  pane.Undo();
  EXPECT_EQ(pane.GetText(), "one two\r\nthree");
  pane.Undo();  // undoing the undo redoes
  EXPECT_EQ(pane.GetText(), "one 2\r\nnew three");
  // Copy and paste keep plain text; the limit cuts what does not fit.
  pane.SetSel(0, 3);
  pane.Copy();
  pane.LimitText(static_cast<long>(pane.TextLength()) + 2);
  pane.SetSel(pane.TextLength(), pane.TextLength());
  pane.Paste();
  EXPECT_EQ(pane.GetText(), "one 2\r\nnew threeon");
  // Formats over a selection that spans paragraphs.
  pane.SetSel(0, 11);
  CharFormat italic;
  italic.mask = CharFormat::kItalic;
  italic.italic = true;
  EXPECT_TRUE(pane.SetSelectionCharFormat(italic));
  const CharFormat f = pane.GetSelectionCharFormat();
  EXPECT_TRUE(f.italic);
  EXPECT_TRUE(f.mask & CharFormat::kItalic);
  EXPECT_FALSE(f.mask & CharFormat::kBold);  // "one" is bold, the rest not
  EXPECT_EQ(pane.GetText(), "one 2\r\nnew threeon");
}

}  // namespace
}  // namespace translator
