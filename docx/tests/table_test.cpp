// Tables, rows and cells: row definitions, the grid, merges, nesting,
// borders taken over from the table, row words and wrapped rows and cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx_fixture.h"

namespace papyrin {
namespace {

using testing::ConvertBody;

// The text goes in unescaped; Para("") gives an empty w:t, used for a continued merge cell.
std::string Para(const std::string& text) { return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>"; }

// Widths are per column; the tests expect running right edges, so {2000, 3000} gives \cellx2000
// then \cellx5000.
std::string Grid(const std::vector<int>& widths) {
  std::string xml = "<w:tblGrid>";
  for (int w : widths) xml += "<w:gridCol w:w=\"" + std::to_string(w) + "\"/>";
  return xml + "</w:tblGrid>";
}

// w:tcPr is written only when given and before the content, as w:trPr and w:tblPr are in Tr and
// Tbl.
std::string Tc(const std::string& content, const std::string& tcpr = "") {
  return "<w:tc>" + (tcpr.empty() ? "" : "<w:tcPr>" + tcpr + "</w:tcPr>") + content + "</w:tc>";
}

std::string Tr(const std::string& cells, const std::string& trpr = "") {
  return "<w:tr>" + (trpr.empty() ? "" : "<w:trPr>" + trpr + "</w:trPr>") + cells + "</w:tr>";
}

// Properties, then the grid, then the rows; an empty grid leaves the table with no w:tblGrid at
// all.
std::string Tbl(const std::string& rows, const std::string& grid, const std::string& tblpr = "") {
  return "<w:tbl>" + (tblpr.empty() ? "" : "<w:tblPr>" + tblpr + "</w:tblPr>") + grid + rows + "</w:tbl>";
}

// The row words of a table without borders, margins or spacing.
const std::string kRowWords =
    "\\trowd\\trautofit1\\trspdfl0\\trspdft0\\trspdfb0\\trspdfr0\\trgaph0"
    "\\trbrdrt\\brdrtbl\\trbrdrl\\brdrtbl\\trbrdrb\\brdrtbl\\trbrdrr\\brdrtbl\r\n";
// The words of a cell without borders, shading or alignment.
const std::string kCellWords = "\\clbrdrt\\brdrtbl\\clbrdrl\\brdrtbl\\clbrdrb\\brdrtbl\\clbrdrr\\brdrtbl\r\n";

// A cell's border words precede its right edge; cases needing words between them, such as \clvmgf,
// build the text by hand.
std::string Cellx(int right, const std::string& words = kCellWords) {
  return words + "\\cellx" + std::to_string(right);
}

// A top-level row: its definition, the cells' texts, the definition again.
std::string TopRow(const std::string& def, const std::vector<std::string>& texts) {
  // The definition comes before the cells and again before \row; with no texts the row is just
  // both copies around "\pard\intbl ".
  std::string rtf = def + "\\pard\\intbl ";
  for (const std::string& text : texts) rtf += text + "\\cell ";
  return rtf + def + "\\row\\pard\r\n";
}

TEST(DocxTableTest, TwoByTwoTable) {
  const std::string margins =
      "<w:tblCellMar><w:left w:w=\"108\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar>";
  // Cell margins of 108 on both sides give the gap 108 and the padding words, where unit 3 marks
  // twips.
  const std::string def =
      "\\trowd\\trautofit1\\trspdfl0\\trspdft0\\trspdfb0\\trspdfr0\\trgaph108"
      "\\trbrdrt\\brdrtbl\\trbrdrl\\brdrtbl\\trbrdrb\\brdrtbl\\trbrdrr\\brdrtbl\r\n"
      "\\trpaddfl3\\trpaddl108\\trpaddfr3\\trpaddr108\\trleft0" +
      Cellx(2000) + Cellx(5000);
  // Both rows have the same cells and widths, so they repeat one definition.
  EXPECT_EQ(ConvertBody(Tbl(Tr(Tc(Para("a")) + Tc(Para("b"))) + Tr(Tc(Para("c")) + Tc(Para("d"))), Grid({2000, 3000}), margins)),
            TopRow(def, {"a", "b"}) + TopRow(def, {"c", "d"}));
}

TEST(DocxTableTest, GridEdgesAndMerges) {
  struct Case {
    const char* what;
    std::string table;
    std::string rtf;
  };
  const std::string two = Tc(Para("a")) + Tc(Para("b"));
  const Case cases[] = {
      {"a span of 2 takes the second edge",
       Tbl(Tr(Tc(Para("a"), "<w:gridSpan w:val=\"2\"/>") + Tc(Para("b"))), Grid({1000, 1000, 1000})),
       TopRow(kRowWords + "\\trleft0" + Cellx(2000) + Cellx(3000), {"a", "b"})},
      {"vertical merge",
       Tbl(Tr(Tc(Para("a"), "<w:vMerge w:val=\"restart\"/>")) + Tr(Tc(Para(""), "<w:vMerge/>")), Grid({1000})),
       TopRow(kRowWords + "\\trleft0" + kCellWords + "\\clvmgf\\cellx1000", {"a"}) +
           TopRow(kRowWords + "\\trleft0" + kCellWords + "\\clvmrg\\cellx1000", {""})},
      {"grid before", Tbl(Tr(Tc(Para("a")), "<w:gridBefore w:val=\"1\"/>"), Grid({1000, 2000})),
       TopRow(kRowWords + "\\trleft1000" + Cellx(3000), {"a"})},
      {"a negative grid before counts as 0", Tbl(Tr(Tc(Para("a")), "<w:gridBefore w:val=\"-3\"/>"), Grid({1000, 2000})),
       TopRow(kRowWords + "\\trleft0" + Cellx(1000), {"a"})},
      {"table indent", Tbl(Tr(Tc(Para("a"))), Grid({1000}), "<w:tblInd w:w=\"500\" w:type=\"dxa\"/>"),
       TopRow(kRowWords + "\\trleft500" + Cellx(1500), {"a"})},
      {"no grid: every edge is 800", Tbl(Tr(two), ""), TopRow(kRowWords + "\\trleft0" + Cellx(800) + Cellx(800), {"a", "b"})},
      {"a row without cells", Tbl(Tr(""), Grid({1000})), TopRow(kRowWords + "\\trleft0", {})},
      {"a dxa width wins over the grid, a pct one is ignored",
       Tbl(Tr(Tc(Para("a"), "<w:tcW w:w=\"1500\" w:type=\"dxa\"/>") + Tc(Para("b"), "<w:tcW w:w=\"2500\" w:type=\"pct\"/>")),
           Grid({2000, 3000})),
       TopRow(kRowWords + "\\trleft0" + Cellx(1500) + Cellx(5000), {"a", "b"})},
      {"a gridCol without w:w adds no column",
       Tbl(Tr(two), "<w:tblGrid><w:gridCol/><w:gridCol w:w=\"1000\"/></w:tblGrid>"),
       TopRow(kRowWords + "\\trleft0" + Cellx(1000) + Cellx(800), {"a", "b"})},
      {"a span of 0 or less covers one column",
       Tbl(Tr(Tc(Para("a"), "<w:gridSpan w:val=\"0\"/>") + Tc(Para("b"), "<w:gridSpan w:val=\"-7\"/>")), Grid({1000, 1000})),
       TopRow(kRowWords + "\\trleft0" + Cellx(1000) + Cellx(2000), {"a", "b"})},
  };
  // Each case converts alone. With gridBefore 1 the row starts at 1000 and its cell ends at 1000 +
  // 2000 = 3000. With no grid each cell gets 800 rather than a running sum. A dxa w:tcW moves only
  // its own edge, to 1500, and the next cell still ends at the grid's 5000.
  for (const Case& c : cases) EXPECT_EQ(ConvertBody(c.table), c.rtf) << c.what;
}

TEST(DocxTableTest, NestedTable) {
  const std::string inner = Tbl(Tr(Tc(Para("y1") + Para("y2"))), Grid({1000}));
  const std::string outer = Tbl(Tr(Tc(Para("x") + inner + Para("z") + Para("w"))), Grid({4000}));
  const std::string nest = "{\\*\\nesttableprops" + kRowWords + "\\trleft0" + Cellx(1000) + "\\nestrow}";
  const std::string def = kRowWords + "\\trleft0" + Cellx(4000);
  // Inner paragraphs carry \itap2, and the inner cell's last paragraph ends in \nestcell. In the
  // outer cell, paragraphs end in \par except the last, which ends in \cell.
  EXPECT_EQ(ConvertBody(outer + Para("after")),
            def + "\\pard\\intbl x\\par\r\n"            // the paragraph before the inner table ends
                  "\\pard\\intbl\\itap2 y1\\par\\pard\\intbl\\itap2 y2\\nestcell "
                  "\\pard\\intbl\\itap2" + nest + "\r\n"  // the inner row's definition after its cells
                  "\\pard\\intbl z\\par\\pard\\intbl w\\cell " +
                def + "\\row\\pard\r\nafter");
}

TEST(DocxTableTest, BordersTakenOverFromTheTable) {
  // w:sz counts eighths of a point, so sz 4 becomes \brdrw10 twips and sz 8 becomes \brdrw20.
  const std::string borders =
      "<w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/><w:left w:val=\"double\" w:sz=\"4\"/>"
      "<w:bottom w:val=\"dotted\" w:sz=\"4\"/><w:right w:val=\"dashed\" w:sz=\"4\"/>"
      "<w:insideH w:val=\"triple\" w:sz=\"4\"/><w:insideV w:val=\"wave\" w:sz=\"4\"/></w:tblBorders>";
  const std::string width = "<w:tcW w:w=\"1000\" w:type=\"dxa\"/>";
  const std::string own =
      "<w:tcBorders><w:top w:val=\"thinThickSmallGap\" w:sz=\"8\"/></w:tcBorders>"
      "<w:shd w:val=\"clear\" w:fill=\"FF0000\"/><w:vAlign w:val=\"center\"/>";
  // Row one gives its cells w:tcW 1000 and row two uses the grid, so both rows end at 1000 and
  // 2000. The FF0000 fill becomes \clcbpat3, its number in this conversion's colour table.
  const std::string rtf = ConvertBody(Tbl(Tr(Tc(Para("a"), width) + Tc(Para("b"), width)) + Tr(Tc(Para("c"), own) + Tc(Para("d"))),
                                   Grid({1000, 1000}), borders));
  // The row definition carries the table's four outer borders only; insideH and insideV appear
  // only in the cells' words.
  const std::string row_words =
      "\\trowd\\trautofit1\\trspdfl0\\trspdft0\\trspdfb0\\trspdfr0\\trgaph0"
      "\\trbrdrt\\brdrs\\brdrw10\\trbrdrl\\brdrdb\\brdrw10\\trbrdrb\\brdrdot\\brdrw10\\trbrdrr\\brdrdash\\brdrw10\r\n";
  // The corner cell: the table's top and left, the inside borders on its
  // right and bottom; its neighbour the table's right.
  const std::string first_row =
      row_words + "\\trleft0"
      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrdb\\brdrw10\\clbrdrb\\brdrtriple\\brdrw10\\clbrdrr\\brdrwavy\\brdrw10\r\n"
      "\\cellx1000"
      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrwavy\\brdrw10\\clbrdrb\\brdrtriple\\brdrw10\\clbrdrr\\brdrdash\\brdrw10\r\n"
      "\\cellx2000";
  // The last row: its own top border wins; shading and vertical alignment
  // come first. A cell without properties takes the borders the same way.
  const std::string second_row =
      row_words + "\\trleft0"
      "\\clcbpat3\\clvertalc"
      "\\clbrdrt\\brdrtnthsg\\brdrw20\\clbrdrl\\brdrdb\\brdrw10\\clbrdrb\\brdrdot\\brdrw10\\clbrdrr\\brdrwavy\\brdrw10\r\n"
      "\\cellx1000"
      "\\clbrdrt\\brdrtriple\\brdrw10\\clbrdrl\\brdrwavy\\brdrw10\\clbrdrb\\brdrdot\\brdrw10\\clbrdrr\\brdrdash\\brdrw10\r\n"
      "\\cellx2000";
  // The second row is the last, so its cells' bottoms take the table's dotted bottom rather than
  // the inside triple.
  EXPECT_EQ(rtf, TopRow(first_row, {"a", "b"}) + TopRow(second_row, {"c", "d"}));
}

TEST(DocxTableTest, RowWords) {
  struct Case {
    std::string tblpr;
    std::string words;  // from the gap to "\trleft"
  };
  auto margins = [](const std::string& sides) { return "<w:tblCellMar>" + sides + "</w:tblCellMar>"; };
  auto side = [](const char* name, int w) {
    return std::string("<w:") + name + " w:w=\"" + std::to_string(w) + "\" w:type=\"dxa\"/>";
  };
  const std::string none = "\\trbrdrt\\brdrtbl\\trbrdrl\\brdrtbl\\trbrdrb\\brdrtbl\\trbrdrr\\brdrtbl\r\n";
  // The expected gaps stay within 0 to 255. Left margins of 300 and of 400 both give 255. With no
  // left margin the gap is 0 even beside a right margin of 100. A pct margin writes no padding,
  // and both alignment maps to \trql.
  const Case cases[] = {
      {margins(side("left", 108) + side("right", 108)), "108" + none + "\\trpaddfl3\\trpaddl108\\trpaddfr3\\trpaddr108"},
      {margins(side("left", 400) + side("right", 200)), "255" + none + "\\trpaddfl3\\trpaddl400\\trpaddfr3\\trpaddr200"},
      // A right margin that is not given counts as the left one.
      {margins(side("left", 100)), "100" + none + "\\trpaddfl3\\trpaddl100"},
      {margins(side("left", 300)), "255" + none + "\\trpaddfl3\\trpaddl300"},
      {margins(side("right", 100)), "0" + none + "\\trpaddfr3\\trpaddr100"},
      {margins(side("top", 50) + side("bottom", 60) + "<w:left w:w=\"9\" w:type=\"pct\"/>"),
       "0" + none + "\\trpaddft3\\trpaddt50\\trpaddfb3\\trpaddb60"},
      {"<w:jc w:val=\"center\"/>", "0" + none + "\\trqc"},
      {"<w:jc w:val=\"right\"/>", "0" + none + "\\trqr"},
      {"<w:jc w:val=\"both\"/>", "0" + none + "\\trql"},
      {"<w:tblCellSpacing w:w=\"20\" w:type=\"dxa\"/>",
       "0\\trspdft3\\trspdt20\\trspdfl3\\trspdl20\\trspdfb3\\trspdb20\\trspdfr3\\trspdr20" + none},
  };
  for (const Case& c : cases) {
    const std::string rtf = ConvertBody(Tbl(Tr(Tc(Para("a"))), Grid({1000}), c.tblpr));
    const std::string gap = "\\trgaph";
    // Each table has one row, so the slice runs from that row's gap up to its indent.
    const size_t start = rtf.find(gap), end = rtf.find("\\trleft");
    ASSERT_TRUE(start != std::string::npos && end != std::string::npos) << rtf;
    EXPECT_EQ(rtf.substr(start + gap.size(), end - start - gap.size()), c.words) << c.tblpr;
  }
}

TEST(DocxTableTest, TheStyleAfterATableIsTheOneBefore) {
  const std::string styles =
      "<w:style w:type=\"table\" w:styleId=\"Strong\"><w:rPr><w:b/><w:i/></w:rPr>"
      "<w:tblPr><w:tblCellMar><w:left w:w=\"50\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>";
  const std::string row = Tr(Tc(Para("in")), "<w:jc w:val=\"center\"/>");
  const std::string rtf = ConvertBody(Para("before") + Tbl(row, Grid({1000}), "<w:tblStyle w:val=\"Strong\"/>") + Para("after"),
                               styles);
  // Inside, the table's style; after it, the words that end it and no others.
  EXPECT_NE(rtf.find("\\trgaph50"), std::string::npos) << rtf;
  // The row's center alignment comes as \trqc after the border words' line break and before the
  // padding that the table style's margin gives.
  EXPECT_NE(rtf.find("\r\n\\trqc\\trpaddfl3"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\pard\\intbl \\b\\i in\\cell "), std::string::npos) << rtf;
  // Nothing is written between the paragraph before and the table's \trowd.
  EXPECT_EQ(rtf.substr(0, 18), "before\\par\r\n\\trowd");
  // After the final \row only \b0\i0 undo the table style's bold and italic before the next text.
  EXPECT_EQ(rtf.substr(rtf.rfind("\\row\\pard\r\n")), "\\row\\pard\r\n\\b0\\i0 after");
}

TEST(DocxTableTest, WrappedRowsAndCellsKeepTheirText) {
  const std::string borders =
      "<w:tblBorders><w:bottom w:val=\"double\"/><w:insideH w:val=\"dotted\"/></w:tblBorders>";
  const std::string sdt_pr = "<w:sdtPr><w:alias w:val=\"x\"/><w:text/></w:sdtPr>";
  auto sdt = [&](const std::string& inner) { return "<w:sdt>" + sdt_pr + "<w:sdtContent>" + inner + "</w:sdtContent></w:sdt>"; };
  auto custom = [](const std::string& inner) {
    return "<w:customXml w:element=\"row\"><w:customXmlPr/>" + inner + "</w:customXml>";
  };
  // The table's bottom border (double) differs from insideH (dotted), so the last row's cells read
  // differently from the others.
  const std::string grid = Grid({1000, 2000});
  const std::string row1 = Tr(Tc(Para("a")) + Tc(Para("b")));
  const std::string row2 = Tr(Tc(Para("c")) + Tc(Para("d")));
  const std::string row3 = Tr(Tc(Para("e")) + Tc(Para("f")));
  const std::string plain = ConvertBody(Tbl(row1 + row2 + row3, grid, borders));
  const std::string wrapped_cell = Tr(Tc(Para("c")) + sdt(Tc(Para("d"))));
  // sdt and customXml around rows and cells must be transparent: the output equals the unwrapped
  // table's byte for byte. A last row that went unrecognized behind its wrapper would show up as a
  // changed bottom border.
  EXPECT_EQ(ConvertBody(Tbl(sdt(row1) + wrapped_cell + custom(row3), grid, borders)), plain);
  // The last row is known through wrappers and the marks between rows.
  EXPECT_EQ(ConvertBody(Tbl(row1 + row2 + "<w:bookmarkEnd w:id=\"0\"/>" + sdt("") + custom(sdt(row3)), grid, borders)), plain);
  // Paragraphs wrapped inside a cell are read too.
  EXPECT_NE(ConvertBody(Tbl(Tr(Tc(sdt(Para("kept")))), grid)).find("\\pard\\intbl kept\\cell "), std::string::npos);
}

}  // namespace
}  // namespace papyrin
