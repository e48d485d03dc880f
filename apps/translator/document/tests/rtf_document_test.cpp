// The RTF reader and writer over the model: what is read, the writer's
// dialect, and that reading what was written gives the same document.
#include <gtest/gtest.h>

#include <string>

#include "platform/system/files.h"
#include "translator/rich_text.h"
#include "translator/rtf_reader.h"
#include "translator/rtf_writer.h"

namespace translator {
namespace {

// Reads RTF that must be accepted; a failure reports the error together with the input.
RichDocument MustRead(std::string_view rtf) {
  RichDocument document;
  std::string error;
  EXPECT_TRUE(ReadRtf(rtf, document, &error)) << error << "\n" << rtf;
  return document;
}

// `QOB_TEST_SOURCE_DIR` must be defined when the test is built; fixtures are read from its data
// folder.
std::string Fixture(const std::string& name) {
  std::string data;
  const std::string path = std::string(QOB_TEST_SOURCE_DIR) +
                           "/apps/translator/document/tests/data/" + name;
  EXPECT_TRUE(platform::system::ReadWholeFile(path, data)) << path;
  return data;
}

struct RoundTrip {
  const char* name;
  std::string rtf;
  // Empty means the text is not checked.
  std::string text;  // the pane's text after reading
};

TEST(RtfDocumentTest, ReadWriteReadKeepsTheDocument) {
  const RoundTrip cases[] = {
      {"formatted runs",
       "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}Plain {\\b bold} {\\i italic} "
       "\\ul under\\ulnone  {\\strike gone}\\b\\i0 x\\b0\\par}",
       "Plain bold italic under gonex\r\n"},
      {"fonts",
       "{\\rtf1\\ansi\\deff3{\\fonttbl{\\f3\\froman\\fcharset0\\fprq2 Times New Roman;}"
       "\\f7\\fmodern Courier New;{\\f9\\fswiss{\\*\\panose 020b}Ar\\'efal;}}"
       "\\f7\\fs20 mono \\f9\\fs32 big \\f12 unknown\\plain  plain}",
       "mono big unknown plain"},
      {"colours",
       "{\\rtf1{\\colortbl\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
       "\\cf1 blue \\cf0 red \\cf7 none}",
       "blue red none"},
      {"colours after an automatic first entry",
       "{\\rtf1{\\colortbl;\\red0\\green128\\blue0;}\\cf1 green\\cf0  auto}", "green auto"},
      {"tabs and line breaks", "{\\rtf1 a\\tab b\\line c\ttab\\par d\\cell e\\row}",
       "a\tb\vc\ttab\r\nd\te\r\n"},
      {"alignment and indents",
       "{\\rtf1\\pard\\qc centre\\par\\pard\\qr\\li720\\ri-360\\fi-180 right\\par\\pard\\qj "
       "just\\par\\pard plain}",
       "centre\r\nright\r\njust\r\nplain"},
      {"8-bit letters raw and escaped", "{\\rtf1\\ansi\\ansicpg1252 Caf\xE9 caf\\'e9 \\'80\\'9f}",
       "Caf\xE9 caf\xE9 \x80\x9F"},
      {"\\u with fallback",
       "{\\rtf1 \\u233?t\\'e9 \\u8364\\'80 \\uc2\\u12354xy!\\u-10179?\\u-8704? \\uc0\\u241 n}",
       "\xE9t\xE9 \x80 xy!?? \xF1n"},
      {"escaped braces and specials",
       "{\\rtf1 \\{x\\} \\\\ a\\~b\\-c\\_d \\emdash\\endash\\bullet\\lquote\\rquote"
       "\\ldblquote\\rdblquote}",
       "{x} \\ a\xA0" "bc-d \x97\x96\x95\x91\x92\x93\x94"},
      {"a \\* destination and skipped ones",
       // The 4 bytes of \bin data hold braces that must not count.
       "{\\rtf1{\\*\\generator Writer 1.0;}{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}"
       "{\\pict\\bin4 {}}\\par}{\\*\\unknown{\\b x}}text}",
       "text"},
      {"a field keeps its result",
       "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt {\\ul here}}} now}",
       "see here now"},
      {"escaped line ends are no paragraph ends", "{\\rtf1 a\\'0d\\'0a\\u13?\\u10?b}", "ab"},
      {"empty paragraphs and marks", "{\\rtf1\\b\\par\\b0\\par}", "\r\n\r\n"},
      {"a document as the DOCX converter writes it", Fixture("letter_converted.rtf"),
       "A letter about the house\r\nDear Jos\xE9,\r\nThe house is big.\r\nThe garden is very "
       "small.\r\n1.\tthe dog\r\n2.\tthe cat\r\n3.\tthe book\r\nThe caf\xE9 is in the city."},
  };
  // Reads, writes and reads again, then checks that the second read equals the first and that
  // writing it again gives the same bytes. Written RTF must therefore be a fixed point of the
  // reader and writer.
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    const RichDocument first = MustRead(c.rtf);
    if (!c.text.empty()) {
      EXPECT_EQ(DocumentText(first), c.text);
    }
    const std::string written = WriteRtf(first);
    const RichDocument second = MustRead(written);
    EXPECT_EQ(second, first) << written;
    EXPECT_EQ(WriteRtf(second), written);
  }
}

TEST(RtfDocumentTest, ReadsFormatsTablesAndMarks) {
  // Font `\f1` becomes index 0 and `\f2` index 1, so `\f2` in run A maps to 1. `\fswiss` plus
  // `\fprq2` gives `pitch_family` 0x22.
  const RichDocument d = MustRead(
      "{\\rtf1\\deff1{\\fonttbl{\\f1\\fswiss\\fcharset161\\fprq2 Arial;}{\\f2 Times;}}"
      "{\\colortbl\\red255\\green0\\blue0;}\\pard\\qc\\li100 \\b\\f2\\fs30\\cf0 A\\plain B"
      "\\i\\par\\pard C}");
  ASSERT_EQ(d.fonts.size(), 2u);
  EXPECT_EQ(d.fonts[0], (FontEntry{"Arial", 161, 0x22}));
  EXPECT_EQ(d.fonts[1].name, "Times");
  // The table had no automatic entry: it comes first and red moves to 1.
  ASSERT_EQ(d.colours.size(), 2u);
  EXPECT_TRUE(d.colours[0].automatic);
  EXPECT_EQ(d.colours[1], (Colour{false, 255, 0, 0}));
  ASSERT_EQ(d.paragraphs.size(), 2u);
  const Paragraph& p = d.paragraphs[0];
  EXPECT_EQ(p.format, (ParaFormat{Alignment::kCenter, 100, 0, 0}));
  ASSERT_EQ(p.runs.size(), 2u);
  RunFormat a;
  a.bold = true;
  a.font = 1;
  a.size = 30;
  // `\cf0` pointed at red, and red is at 1 once the automatic entry goes in front.
  a.colour = 1;
  EXPECT_EQ(p.runs[0], (translator::Run{a, "A"}));
  EXPECT_EQ(p.runs[1], (translator::Run{RunFormat{}, "B"}));  // \plain: the \deff font, 12 points
  RunFormat italic;
  italic.italic = true;
  // `\i` after B changes no text before `\par`, so it shows only in the mark; it stays in force
  // after `\pard` and formats C.
  EXPECT_EQ(p.mark, italic);
  EXPECT_EQ(d.paragraphs[1].format, ParaFormat{});
  EXPECT_EQ(d.paragraphs[1].runs[0].format, italic);
}

// The splitter reads this dialect: any change here must be a deliberate one.
TEST(RtfDocumentTest, WritesTheOneDialect) {
  // The expected header shows that a default RichDocument already holds Courier as font 0 and an
  // automatic colour 0, so the pushed entries become `\f1` and `\cf1`.
  RichDocument d;
  d.fonts.push_back(FontEntry{"Times New Roman", 0, 0x12});
  d.colours.push_back(Colour{false, 255, 0, 0});
  d.paragraphs.clear();
  Paragraph first;
  first.format = ParaFormat{Alignment::kCenter, 720, 0, -360};
  RunFormat bold;
  bold.bold = true;
  bold.font = 1;
  RunFormat red = bold;
  red.bold = false;
  red.underline = true;
  red.strike = true;
  red.italic = true;
  red.size = 20;
  red.colour = 1;
  // The text holds braces and a backslash so that their escapes are checked; "Caf\xE9" after
  // `\fi-360` also checks the space that ends a word.
  AppendRunText(first, RunFormat{}, "Caf\xE9 {1}\\ ");
  // The piece after `\tab` starts with a backslash escape, so no space is written between them.
  AppendRunText(first, bold, "bold\t\\x");
  AppendRunText(first, red, "red\v\xA0" "1");
  first.mark = red;
  Paragraph second;
  // The mark equals the format in force, so no words are written before the end, and `\plain` is
  // followed by the space that ends it and the run's own leading space.
  second.mark = RunFormat{};
  AppendRunText(second, RunFormat{}, " plain");
  d.paragraphs = {first, second};
  EXPECT_EQ(WriteRtf(d),
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0\\fprq0 Courier;}"
            "{\\f1\\froman\\fcharset0\\fprq2 Times New Roman;}}{\\colortbl;\\red255\\green0"
            "\\blue0;}\n"
            "\\pard\\qc\\li720\\fi-360 Caf\\'e9 \\{1\\}\\\\ \\b\\f1 bold\\tab\\\\x"
            "\\b0\\i\\ul\\strike\\fs20\\cf1 red\\line\\~1\\par\n"
            "\\pard\\plain  plain}");
  // The `\v` line break becomes CR LF, as a paragraph end does, and the tab stays.
  EXPECT_EQ(WritePlainText(d), "Caf\xE9 {1}\\ bold\t\\xred\r\n\xA0" "1\r\n plain");
}

TEST(RtfDocumentTest, AnEmptyDocumentWritesItsMinimalRtf) {
  const std::string rtf = WriteRtf(RichDocument{});
  EXPECT_EQ(rtf,
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0\\fprq0 Courier;}}"
            "{\\colortbl;}\n\\pard}");
  // The minimal output reads back as the default document, so the header's Courier font and
  // automatic colour match what a default document holds.
  EXPECT_EQ(MustRead(rtf), RichDocument{});
}

TEST(RtfDocumentTest, PlainTextSplitsParagraphsAtEveryLineEnd) {
  RichDocument d;
  // CR LF, a lone LF and a lone CR each end a paragraph, and the NUL byte is dropped. The trailing
  // CR LF leaves an empty fifth paragraph: "a{b}", "c", "d", "ef", "".
  SetPlainText(d, std::string("a{b}\r\nc\nd\re\0f\r\n", 15), RunFormat{});
  EXPECT_EQ(DocumentText(d), "a{b}\r\nc\r\nd\r\nef\r\n");
  EXPECT_EQ(d.paragraphs.size(), 5u);
  // The length counts each paragraph end as the two bytes of CR LF, as `DocumentText` writes it.
  EXPECT_EQ(DocumentLength(d), static_cast<long>(DocumentText(d).size()));
}

}  // namespace
}  // namespace translator
