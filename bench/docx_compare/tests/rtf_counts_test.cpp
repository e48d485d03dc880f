// The structure counter over small RTF texts of known content.
#include <gtest/gtest.h>

#include "docx_compare/rtf_counts.h"

namespace qob::bench {
namespace {

// Each case pairs an RTF text with the counts CountRtf must give. Together they cover grouping
// rows into tables, merged and nested cells, list items in groups and as plain-text labels,
// picture alternatives, skipping \bin data, shape text and stray braces.
TEST(RtfCountsTest, KnownTexts) {
  // One row of two cells in table paragraphs. Alone it counts one table and two cells; twice with
  // nothing between, it is still one table, with 2 × 2 = 4 cells.
  const char* const row2 = "\\trowd\\cellx100\\cellx200\\pard\\intbl a\\cell b\\cell\\row";
  struct Case {
    const char* what;
    std::string rtf;
    RtfCounts counts;  // tables, cells, list items, pictures, text boxes
  };
  // A \pard\par between rows clears \intbl, so the second \row starts a new table: 2 tables, 4
  // cells. In the labels-as-text case, "plain\tab text" and "12 items" are not labels, so five of
  // the seven paragraphs count.
  const Case cases[] = {
      {"plain text", "{\\rtf1 Hello\\par world\\par}", {0, 0, 0, 0, 0}},
      {"two rows are one table", std::string("{\\rtf1 ") + row2 + row2 + "\\pard\\par}", {1, 4, 0, 0, 0}},
      {"a paragraph between rows makes two tables",
       std::string("{\\rtf1 ") + row2 + "\\pard text\\par " + row2 + "}", {2, 4, 0, 0, 0}},
      {"a merged cell is one cell",
       "{\\rtf1 \\trowd\\clmgf\\cellx100\\clmrg\\cellx200\\pard\\intbl ab\\cell\\cell\\row}", {1, 2, 0, 0, 0}},
      {"a nested table in a cell",
       "{\\rtf1 \\trowd\\cellx100\\pard\\intbl\\itap2 x\\nestcell y\\nestcell{\\*\\nesttableprops\\trowd\\cellx50"
       "\\nestrow}\\pard\\intbl z\\cell\\row}",
       {2, 3, 0, 0, 0}},
      {"list items",
       "{\\rtf1 {\\listtext 1.\\tab}one\\par {\\listtext 2.\\tab}two\\par {\\pntext\\f0 \\'b7\\tab}three\\par}",
       {0, 0, 3, 0, 0}},
      {"list labels written as text",
       "{\\rtf1 \\fi-360\\li720{1.\\tab }one\\par\\pard{\\'95\\tab }two\\par\\pard \\bullet\\tab three\\par "
       "a.\\tab four\\par {\\u8226?\\tab }five\\par plain\\tab text\\par 12 items\\par}",
       {0, 0, 5, 0, 0}},
      {"list groups restarting the paragraph inside count once",
       "{\\rtf1 {\\listtext\\pard\\plain 1.\\tab}one\\par {\\listtext\\pard\\plain \\u8226\\'95\\tab}two\\par}",
       {0, 0, 2, 0, 0}},
      {"a list item in a table row keeps the row's table",
       std::string("{\\rtf1 ") + row2 + "\\pard\\intbl{\\listtext\\pard\\plain 1.\\tab}x\\par " + row2 + "}",
       {1, 4, 1, 0, 0}},
      {"a bullet's stand-in character is no second bullet", "{\\rtf1 {\\u8226\\'95\\tab }one\\par}", {0, 0, 1, 0, 0}},
      {"a picture and its alternative",
       "{\\rtf1 {\\*\\shppict{\\pict\\pngblip 89504e47}}{\\nonshppict{\\pict\\wmetafile8 0100}}}", {0, 0, 0, 1, 0}},
      {"binary data is skipped", "{\\rtf1 {\\pict\\bin6 \\pict}{}\\par}", {0, 0, 0, 1, 0}},
      {"a text box",
       "{\\rtf1 {\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt \\pard box\\par}}}}",
       {0, 0, 0, 0, 1}},
      {"escapes and unbalanced braces", "{\\rtf1 \\{\\row\\} \\'7b}}}}{\\cell", {1, 1, 0, 0, 0}},
  };
  // Comparing whole RtfCounts checks all five fields at once, and the case's what names the case
  // that fails.
  for (const Case& c : cases) EXPECT_EQ(CountRtf(c.rtf), c.counts) << c.what;
}

}  // namespace
}  // namespace qob::bench
