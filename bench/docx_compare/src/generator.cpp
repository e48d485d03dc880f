/*
 * Writes the benchmark's test documents. A Writer, seeded with a Mersenne Twister, appends
 * WordprocessingML or Markdown fragments and records each word, table, cell, list item, picture or
 * text box in the GeneratedDocument it was given as it writes it. GenerateDocument picks a set by
 * name, builds its body with one Writer and wraps it with Package, which adds the relationships,
 * the numbering part and two seed-coloured pictures. GenerateMarkdown writes a page the same way
 * for pandoc, and GeneratePandocDocument puts that page and its pictures on disk and runs pandoc
 * to get the DOCX bytes. Every choice comes from the one generator in call order, so the same seed
 * and the same calls give the same output.
 */
#include "docx_compare/generator.h"

#include <random>

#include "bench_peer/runner.h"
#include "picture_files.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "zip_writer.h"

namespace qob::bench {
namespace {

// Thirty plain lowercase words, each picked by the generator's next value modulo the count, so a
// word needs no escaping in the XML or the Markdown and the test can look it up in the converted
// text as written.
const char* const kWords[] = {
    "house", "garden", "dog",   "cat",    "book",  "city",   "table", "window", "river", "mountain",
    "bread", "water",  "green", "small",  "large", "quick",  "old",   "new",    "morning", "evening",
    "letter", "street", "friend", "school", "teacher", "music", "paper", "market", "summer", "winter"};

// Declared once on the root element, so every prefix the body uses is bound: w, r, wp, a and pic
// for runs and pictures, and v and w10 for the text box. A fragment that uses another prefix needs
// its declaration added here.
const char* const kNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\""
    " xmlns:v=\"urn:schemas-microsoft-com:vml\""
    " xmlns:w10=\"urn:schemas-microsoft-com:office:word\"";

// Prefix of the relationship types; Package appends "numbering" or "image" to it.
const char* const kRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// The state of one document being written.
class Writer {
 public:
  // Keeps a reference, so the document must outlive the Writer. Every method draws from random_ in
  // the order it is called, so reordering or adding calls changes every later choice for a seed.
  Writer(GeneratedDocument& doc, uint32_t seed) : doc_(doc), random_(seed) {}

  // A sentence of `n` words from the list, each word recorded.
  std::string Sentence(int n) {
    // Each word is pushed onto doc_.words as it is drawn, so the list follows the order of the
    // calls, not the order in which the returned strings are later joined; Sentence(3) draws three
    // values and records three words.
    std::string text;
    for (int i = 0; i < n; ++i) {
      const std::string word = kWords[random_() % std::size(kWords)];
      doc_.words.push_back(word);
      if (i > 0) text += ' ';
      text += word;
    }
    return text;
  }
  // A run of `n` words, bold, italic or plain as the seed says.
  std::string Run(int n) {
    // Plain, bold, italic, underlined or coloured; the empty entry gets no rPr element at all.
    static const char* const kProps[] = {"", "<w:b/>", "<w:i/>", "<w:u w:val=\"single\"/>", "<w:color w:val=\"C00000\"/>"};
    const char* props = kProps[random_() % std::size(kProps)];
    // The trailing space inside the preserved w:t keeps the last word of one run apart from the
    // first word of the next.
    return std::string("<w:r>") + (*props ? std::string("<w:rPr>") + props + "</w:rPr>" : "") +
           "<w:t xml:space=\"preserve\">" + Sentence(n) + " </w:t></w:r>";
  }
  // Each run gets 2 to 6 words (2 plus a draw modulo 5). When ppr is given it becomes the
  // paragraph's pPr, as ListItem and the centred first paragraph of "page" use.
  std::string Paragraph(int runs, const std::string& ppr = "") {
    std::string p = "<w:p>" + (ppr.empty() ? "" : "<w:pPr>" + ppr + "</w:pPr>");
    for (int i = 0; i < runs; ++i) p += Run(2 + static_cast<int>(random_() % 5));
    return p + "</w:p>";
  }
  // num_id must be one that Numbering defines: 1 gives decimal numbers and 2 gives bullets. Each
  // call counts one list item.
  std::string ListItem(int num_id) {
    ++doc_.counts.list_items;
    return Paragraph(1, "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"" + std::to_string(num_id) +
                            "\"/></w:numPr>");
  }
  // Counts the cell whatever it holds, so a vMerge continuation cell counts too. Every cell is
  // 2000 twips wide, and props follows the width inside tcPr.
  std::string Cell(const std::string& props, const std::string& content) {
    ++doc_.counts.cells;
    return "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/>" + props + "</w:tcPr>" + content + "</w:tc>";
  }
  // `rows` rows of `columns` plain cells.
  std::string Table(int rows, int columns) {
    // Counts one table and rows × columns cells, each holding a one-run paragraph; "table-1000"
    // gives 1000 × 3 = 3000 cells.
    ++doc_.counts.tables;
    std::string t = "<w:tbl><w:tblPr><w:tblBorders><w:top w:val=\"single\"/><w:insideH w:val=\"single\"/>"
                    "</w:tblBorders></w:tblPr>";
    for (int r = 0; r < rows; ++r) {
      t += "<w:tr>";
      for (int c = 0; c < columns; ++c) t += Cell("", Paragraph(1));
      t += "</w:tr>";
    }
    return t + "</w:tbl>";
  }
  // Two rows: a cell merged down, and a cell holding a nested table.
  std::string MergedNestedTable() {
    // Adds two tables and six cells in all: the four outer cells, the merge continuation included,
    // plus the nested Table(1, 2) with its one table and two cells.
    ++doc_.counts.tables;
    // One statement a part: the words are recorded in the order they stand.
    std::string t = "<w:tbl><w:tr>";
    t += Cell("<w:vMerge w:val=\"restart\"/>", Paragraph(1));
    t += Cell("", Paragraph(1));
    t += "</w:tr><w:tr>";
    // The continuation cell still carries a paragraph, here an empty one that draws no words.
    t += Cell("<w:vMerge/>", "<w:p/>");
    // The nested table is followed by an empty paragraph because a table cell's content must end
    // with a paragraph.
    t += Cell("", Table(1, 2) + "<w:p/>");
    return t + "</w:tr></w:tbl>";
  }
  std::string Picture(const std::string& id) {
    // id must be a relationship that Package writes, rIdPng or rIdJpg. The extent of 190500 EMU is
    // 15 points on each side, at 12700 EMU to the point.
    ++doc_.counts.pictures;
    return "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"190500\" cy=\"190500\"/><a:graphic><a:graphicData>"
           "<pic:pic><pic:blipFill><a:blip r:embed=\"" + id + "\"/></pic:blipFill></pic:pic></a:graphicData>"
           "</a:graphic></wp:inline></w:drawing></w:r></w:p>";
  }
  std::string TextBox() {
    ++doc_.counts.text_boxes;
    // first marks where the box's words begin in doc_.words. After Paragraph(1) records them, the
    // words from first onward are copied into text_box_words, replacing any earlier box's words.
    // They also stay in doc_.words, so they appear in both lists.
    const size_t first = doc_.words.size();
    const std::string content = Paragraph(1);
    doc_.text_box_words.assign(doc_.words.begin() + static_cast<std::ptrdiff_t>(first), doc_.words.end());
    return "<w:p><w:r><w:pict><v:shape style=\"margin-left:9pt;margin-top:9pt;width:180pt;height:36pt\">"
           "<v:textbox><w:txbxContent>" + content + "</w:txbxContent></v:textbox><w10:wrap type=\"square\"/>"
           "</v:shape></w:pict></w:r></w:p>";
  }

  // Markdown: a paragraph of `n` words, some bold or italic, then a blank line.
  std::string MarkdownParagraph(int n) {
    // No mark, ** for bold or * for italic, wrapped around a group of 1 to 3 words; only the words
    // are recorded, not the marks.
    static const char* const kMarks[] = {"", "**", "*"};
    std::string text;
    for (int i = 0; i < n; ++i) {
      const char* mark = kMarks[random_() % std::size(kMarks)];
      text += (i > 0 ? " " : "") + std::string(mark) + Sentence(1 + static_cast<int>(random_() % 3)) + mark;
    }
    return text + "\n\n";
  }
  // marker is the item prefix, "1. " or "- ". Each item counts as one list item of 2 to 5 words,
  // and the closing blank line ends the list.
  std::string MarkdownList(const char* marker, int items) {
    std::string text;
    for (int i = 0; i < items; ++i) {
      ++doc_.counts.list_items;
      text += marker + Sentence(2 + static_cast<int>(random_() % 4)) + "\n";
    }
    return text + "\n";
  }
  // A pipe table: its header row and `rows` rows of `columns` cells.
  std::string MarkdownTable(int rows, int columns) {
    // The header row counts as cells too, because r runs from 0 to rows: MarkdownTable(2, 3)
    // counts one table and 3 × 3 = 9 cells, the 9 the test expects for the Markdown page.
    ++doc_.counts.tables;
    std::string text;
    for (int r = 0; r <= rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        ++doc_.counts.cells;
        text += "| " + Sentence(1 + static_cast<int>(random_() % 2)) + " ";
      }
      text += "|\n";
      if (r == 0) {
        // The separator row after the first row, one |--- per column, is what makes that row a
        // pipe-table header.
        for (int c = 0; c < columns; ++c) text += "|---";
        text += "|\n";
      }
    }
    return text + "\n";
  }
  // A picture alone in its paragraph; no alternative text, so no caption.
  std::string MarkdownPicture(const std::string& file) {
    // file is a bare name; GeneratePandocDocument writes p.png and p.jpg into the same folder as
    // the Markdown.
    ++doc_.counts.pictures;
    return "![](" + file + ")\n\n";
  }

 private:
  GeneratedDocument& doc_;
  // The one source of every choice, seeded once by the constructor.
  std::mt19937 random_;
};

// Defines two lists. numId 1 maps to abstractNum 0, decimal "%1." starting at 1, and numId 2 maps
// to abstractNum 1, bullets. Both indent 720 twips with 360 hanging.
std::string Numbering() {
  return "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
         "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/>"
         "<w:lvlText w:val=\"%1.\"/><w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>"
         "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"bullet\"/>"
         "<w:lvlText w:val=\"\xE2\x80\xA2\"/><w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr></w:lvl>"
         "</w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
         "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num></w:numbering>";
}

// Small pictures whose colours follow the seed: a PNG and a JPEG.
std::pair<std::string, std::string> Pictures(uint32_t seed) {
  // Only the low 16 bits of the seed colour the pictures: seed 7 gives red 7, green 0 and blue 90,
  // and seeds 7 and 65543 give the same pictures.
  const uint8_t r = static_cast<uint8_t>(seed), g = static_cast<uint8_t>(seed >> 8), b = 90;
  std::string row;
  // A row is 8 pixels of three bytes, 24 bytes in all; samples stacks 8 such rows into 192 bytes
  // for the 8 × 8 JPEG.
  for (int i = 0; i < 8; ++i) row += {static_cast<char>(r), static_cast<char>(g), static_cast<char>(b)};
  std::string samples;
  for (int i = 0; i < 8; ++i) samples += row;
  return {papyrin::testing::MakePng(8, 8, 2, 8, std::vector<std::string>(8, row)),
          papyrin::testing::MakeJpeg(8, 8, 3, samples)};
}

// Every set gets the same parts, whether or not its body refers to them: relationships for the
// numbering and both pictures, the numbering part and the two picture files. body goes inside
// w:body of a root that declares kNamespaces.
std::string Package(const std::string& body, uint32_t seed) {
  std::vector<papyrin::testing::ZipEntry> more;
  more.emplace_back("word/_rels/document.xml.rels",
                    std::string("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">") +
                        "<Relationship Id=\"rIdNum\" Type=\"" + kRel + "numbering\" Target=\"numbering.xml\"/>" +
                        "<Relationship Id=\"rIdPng\" Type=\"" + kRel + "image\" Target=\"media/p.png\"/>" +
                        "<Relationship Id=\"rIdJpg\" Type=\"" + kRel + "image\" Target=\"media/p.jpg\"/>" +
                        "</Relationships>");
  more.emplace_back("word/numbering.xml", Numbering());
  // Uses the seed itself rather than the random stream, so the pictures follow the seed and the
  // body's draws are left unchanged.
  auto [png, jpeg] = Pictures(seed);
  more.emplace_back("word/media/p.png", std::move(png), false);
  more.emplace_back("word/media/p.jpg", std::move(jpeg), false);
  return papyrin::testing::WriteDocx(std::string("<w:document") + kNamespaces + "><w:body>" + body +
                                         "</w:body></w:document>",
                                     more);
}

}  // namespace

// Must list exactly the names that GenerateDocument's branches accept; kPandocSet is not among
// them.
std::vector<std::string> GeneratedSets() { return {"page", "paragraphs-10k", "table-1000", "pictures-200"}; }

bool GenerateDocument(const std::string& set, uint32_t seed, GeneratedDocument& out) {
  // Resetting first keeps words and counts from an earlier use of out from carrying over. On an
  // unknown set, out is left reset with only its name and no bytes.
  out = GeneratedDocument{};
  out.name = set;
  Writer w(out, seed);
  std::string body;
  if (set == "page") {
    // One statement a part: the words are recorded in the order they stand.
    body += w.Paragraph(3, "<w:jc w:val=\"center\"/>");
    body += w.Paragraph(4);
    // Three decimal items, then three bullet items: six list items.
    for (int i = 0; i < 3; ++i) body += w.ListItem(1);
    for (int i = 0; i < 3; ++i) body += w.ListItem(2);
    body += w.Paragraph(3);
    // In all, the page holds three tables (this one, the merged table and its nested table), 12
    // cells, six list items, two pictures and one text box.
    body += w.Table(2, 3);
    body += w.Paragraph(2);
    body += w.MergedNestedTable();
    body += w.Paragraph(2);
    body += w.Picture("rIdPng");
    body += w.Picture("rIdJpg");
    body += w.TextBox();
    body += w.Paragraph(4);
  } else if (set == "paragraphs-10k") {
    // 10000 paragraphs of two runs each, 4 to 12 words per paragraph.
    for (int i = 0; i < 10000; ++i) body += w.Paragraph(2);
  } else if (set == "table-1000") {
    body += w.Paragraph(1);
    body += w.Table(1000, 3);
    body += w.Paragraph(1);
  } else if (set == "pictures-200") {
    // Each picture follows a one-run paragraph; even i uses the PNG and odd i the JPEG, 100 of
    // each.
    for (int i = 0; i < 200; ++i) {
      body += w.Paragraph(1);
      body += w.Picture(i % 2 == 0 ? "rIdPng" : "rIdJpg");
    }
  } else {
    return false;
  }
  out.bytes = Package(body, seed);
  return true;
}

// Like GenerateDocument, this resets out and records into it. out.bytes stays empty because the
// DOCX comes from pandoc.
MarkdownPage GenerateMarkdown(uint32_t seed, GeneratedDocument& out) {
  out = GeneratedDocument{};
  out.name = kPandocSet;
  Writer w(out, seed);
  MarkdownPage page;
  // One statement a part: the words are recorded in the order they stand.
  page.text = "# " + w.Sentence(3) + "\n\n";
  page.text += w.MarkdownParagraph(6);
  page.text += w.MarkdownList("1. ", 3);
  page.text += w.MarkdownParagraph(3);
  page.text += w.MarkdownList("- ", 3);
  page.text += w.MarkdownParagraph(4);
  page.text += w.MarkdownTable(2, 3);
  page.text += w.MarkdownParagraph(3);
  page.text += w.MarkdownPicture("p.png");
  page.text += w.MarkdownPicture("p.jpg");
  page.text += w.MarkdownParagraph(5);
  auto [png, jpeg] = Pictures(seed);
  // The names match the ones MarkdownPicture wrote into the text.
  page.files = {{"p.png", std::move(png)}, {"p.jpg", std::move(jpeg)}};
  return page;
}

bool GeneratePandocDocument(uint32_t seed, const std::string& folder, GeneratedDocument& out,
                            std::string* error) {
  // Generated first, so out holds the words and counts even when pandoc is missing or fails;
  // out.bytes is empty in those cases.
  const MarkdownPage page = GenerateMarkdown(seed, out);
  const std::string pandoc = FindOnPath("pandoc");
  // FindOnPath gives an empty string when no pandoc is found.
  if (pandoc.empty()) {
    *error = "pandoc is not installed (Debian: apt-get install pandoc)";
    return false;
  }
  // Both files are named after kPandocSet, so the document is pandoc-page.docx in folder, and the
  // test builds that path from out.name.
  const std::string markdown = folder + "/" + kPandocSet + ".md", docx = folder + "/" + kPandocSet + ".docx";
  if (!platform::system::WriteFileAtomic(markdown, page.text)) {
    *error = "cannot write " + markdown;
    return false;
  }
  // The pictures go in under their bare names, the names the Markdown refers to.
  for (const auto& [name, bytes] : page.files) {
    if (!platform::system::WriteFileAtomic(folder + "/" + name, bytes)) {
      *error = "cannot write " + folder + "/" + name;
      return false;
    }
  }
  // The pictures are named relative to the Markdown file's folder.
  const int status = platform::system::RunProgram(
      {pandoc, "-f", "markdown", "-t", "docx", "--resource-path=" + folder, "-o", docx, markdown},
      120000, error);
  // RunProgram may already have described the failure in error; the exit status is reported only
  // when error is still empty.
  if (status != 0) {
    if (error->empty()) *error = "pandoc exited with " + std::to_string(status);
    return false;
  }
  // Reads the converted package into out.bytes; on failure, error is whatever ReadWholeFile was
  // given.
  if (!platform::system::ReadWholeFile(docx, out.bytes, error)) return false;
  return true;
}

}  // namespace qob::bench
