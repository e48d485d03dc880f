// DOCX to RTF throughput: DocxToRtf on documents generated once at start,
// written to temporary files: the text document (10,000 paragraphs of
// formatted runs in styles with w:basedOn chains, a numbered and a bulleted
// list every few paragraphs, symbols and accented text) and a table document
// (one table of 1,000 rows of four bordered cells, every tenth row holding a
// nested table) and a picture document (400 paragraphs, each with a PNG,
// JPEG, BMP, palette PNG or WMF picture in turn). Reports MB of main part
// per second, and paragraphs, rows or pictures per second.
#include <benchmark/benchmark.h>
#include <png.h>
#include <zip.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "papyrin/papyrin.h"
#include "picture_files.h"
#include "platform/system/files.h"

namespace {

// Paragraph count of the text document; also the count behind paragraphs/s.
constexpr int kParagraphs = 10000;
// Rows of four cells; every tenth row's last cell holds a nested table, so there are 100 nested
// tables.
constexpr int kRows = 1000;
// With five pictures, each one is embedded 80 times.
constexpr int kPictureParagraphs = 400;
// Namespace declarations spliced into the root element of every generated main part and of the
// styles and numbering parts.
const char* const kNs =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

using Parts = std::vector<std::pair<std::string, std::string>>;

// The document relationships; each picture of `media` is related as
// "rIdP" and its index.
std::string Rels(const Parts& media) {
  const char* base = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  std::string xml = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  const std::pair<const char*, const char*> rels[] = {
      {"styles", "styles.xml"}, {"numbering", "numbering.xml"}, {"theme", "theme/theme1.xml"}};
  // The fixed relationships take rId1 to rId3 in array order: styles, numbering, theme.
  int id = 1;
  for (const auto& [type, target] : rels) {
    xml += "<Relationship Id=\"rId" + std::to_string(id++) + "\" Type=\"" + base + type + "\" Target=\"" + target + "\"/>";
  }
  // Picture ids are rIdP0, rIdP1 and so on by position in media, the same index PictureDocument
  // writes into r:embed.
  for (size_t i = 0; i < media.size(); ++i) {
    xml += "<Relationship Id=\"rIdP" + std::to_string(i) + "\" Type=\"" + base + "image\" Target=\"media/" +
           media[i].first + "\"/>";
  }
  return xml + "</Relationships>";
}

std::string Styles() {
  std::string xml = std::string("<w:styles") + kNs +
                    "><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\"/><w:sz w:val=\"22\"/>"
                    "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"160\" w:line=\"259\" "
                    "w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
                    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:rPr><w:color w:val=\"222222\"/>"
                    "</w:rPr></w:style>";
  // Chains Level0 <- Level1 <- ... <- Level5, each adding something.
  for (int i = 0; i < 6; ++i) {
    // For example, Level3 is based on Level2, with left indent 1080, spacing before 120, italic
    // and size 23; even levels set bold off instead of italic.
    xml += "<w:style w:type=\"paragraph\" w:styleId=\"Level" + std::to_string(i) + "\"><w:basedOn w:val=\"" +
           (i == 0 ? std::string("Normal") : "Level" + std::to_string(i - 1)) + "\"/><w:pPr><w:ind w:left=\"" +
           std::to_string(360 * i) + "\"/><w:spacing w:before=\"" + std::to_string(40 * i) + "\"/></w:pPr><w:rPr>" +
           (i % 2 ? "<w:i/>" : "<w:b w:val=\"0\"/>") + "<w:sz w:val=\"" + std::to_string(20 + i) + "\"/></w:rPr></w:style>";
  }
  // ListParagraph is used by the list paragraphs, and Strong by every paragraph's second run.
  xml += "<w:style w:type=\"paragraph\" w:styleId=\"ListParagraph\"><w:basedOn w:val=\"Normal\"/><w:pPr>"
         "<w:contextualSpacing/><w:ind w:left=\"720\"/></w:pPr></w:style>"
         "<w:style w:type=\"character\" w:styleId=\"Strong\"><w:rPr><w:b/><w:color w:val=\"C00000\"/></w:rPr></w:style>";
  return xml + "</w:styles>";
}

std::string Numbering() {
  // There are two lists: numId 1 is decimal with a lower-roman second level, and numId 2 is a
  // bullet list whose level text is in the Symbol font.
  return std::string("<w:numbering") + kNs +
         "><w:abstractNum w:abstractNumId=\"0\">"
         "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/>"
         "<w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr></w:lvl>"
         "<w:lvl w:ilvl=\"1\"><w:start w:val=\"1\"/><w:numFmt w:val=\"lowerRoman\"/><w:lvlText w:val=\"%1.%2)\"/>"
         "<w:pPr><w:ind w:left=\"1440\" w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>"
         "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"bullet\"/>"
         "<w:lvlText w:val=\"\xEF\x82\xB7\"/><w:rPr><w:rFonts w:ascii=\"Symbol\"/></w:rPr></w:lvl></w:abstractNum>"
         "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
         "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num></w:numbering>";
}

std::string Theme() {
  // The minor font here is the one the default run properties name through w:asciiTheme.
  return "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:themeElements>"
         "<a:fontScheme><a:majorFont><a:latin typeface=\"Cambria\"/></a:majorFont><a:minorFont>"
         "<a:latin typeface=\"Calibri\"/></a:minorFont></a:fontScheme></a:themeElements></a:theme>";
}

std::string Document() {
  std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:document") + kNs + "><w:body>\n";
  for (int i = 0; i < kParagraphs; ++i) {
    xml += "<w:p><w:pPr>";
    // Paragraph kinds cycle. When i % 7 is 3 or 4, the paragraph is a numbered item; the
    // comparison passed to to_string gives level 0 or 1. Otherwise, when i % 11 is 5, it is a
    // bullet item. Otherwise it gets style Level(i % 6). For example, i = 4 is a level-1 numbered
    // item, i = 5 is a bullet item, and i = 15 is Level3, justified because 15 % 5 is 0.
    if (i % 7 == 3 || i % 7 == 4) {
      xml += "<w:pStyle w:val=\"ListParagraph\"/><w:numPr><w:ilvl w:val=\"" + std::to_string(i % 7 == 4) +
             "\"/><w:numId w:val=\"1\"/></w:numPr>";
    } else if (i % 11 == 5) {
      xml += "<w:pStyle w:val=\"ListParagraph\"/><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"2\"/></w:numPr>";
    } else {
      xml += "<w:pStyle w:val=\"Level" + std::to_string(i % 6) + "\"/>";
      if (i % 5 == 0) xml += "<w:jc w:val=\"both\"/>";
    }
    xml += "</w:pPr>"
           "<w:r><w:t xml:space=\"preserve\">Paragraph " + std::to_string(i) +
           " holds plain text, caf\xC3\xA9 and na\xC3\xAFve words, {braces} and a back\\slash. </w:t></w:r>"
           "<w:r><w:rPr><w:rStyle w:val=\"Strong\"/></w:rPr><w:t>Bold part</w:t></w:r>"
           "<w:r><w:rPr><w:i/><w:u w:val=\"single\"/><w:highlight w:val=\"yellow\"/></w:rPr>"
           "<w:t xml:space=\"preserve\"> italic \xE2\x82\xAC 20 </w:t></w:r>";
    // Every ninth paragraph adds a symbol run with a tab and more text.
    if (i % 9 == 0) xml += "<w:r><w:sym w:font=\"Wingdings\" w:char=\"F0E8\"/><w:tab/><w:t>after tab</w:t></w:r>";
    xml += "</w:p>\n";
  }
  // The body ends with section properties: page size and margins in twips.
  return xml + "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1417\" w:right=\"1701\" "
               "w:bottom=\"1417\" w:left=\"1701\"/></w:sectPr></w:body></w:document>";
}

std::string TableDocument() {
  // Every cell is 2000 twips wide; column 0 of every third row is shaded.
  auto cell = [](int row, int col, const std::string& extra) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"2000\" w:type=\"dxa\"/>" +
           std::string(col == 0 && row % 3 == 0 ? "<w:shd w:val=\"clear\" w:fill=\"D9E2F3\"/>" : "") +
           "</w:tcPr><w:p><w:r><w:t xml:space=\"preserve\">Row " + std::to_string(row) + " cell " +
           std::to_string(col) + " holds caf\xC3\xA9 text.</w:t></w:r></w:p>" + extra + "</w:tc>";
  };
  // The nested table is followed by an empty paragraph, since a cell's content must end with a
  // paragraph.
  const std::string nested =
      "<w:tbl><w:tblGrid><w:gridCol w:w=\"900\"/><w:gridCol w:w=\"900\"/></w:tblGrid><w:tr><w:tc><w:p><w:r>"
      "<w:t>in</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>ner</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>";
  std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:document") + kNs +
                    "><w:body>\n<w:tbl><w:tblPr><w:tblBorders><w:top w:val=\"single\" w:sz=\"4\"/>"
                    "<w:left w:val=\"single\" w:sz=\"4\"/><w:bottom w:val=\"single\" w:sz=\"4\"/>"
                    "<w:right w:val=\"single\" w:sz=\"4\"/><w:insideH w:val=\"single\" w:sz=\"4\"/>"
                    "<w:insideV w:val=\"single\" w:sz=\"4\"/></w:tblBorders><w:tblCellMar>"
                    "<w:left w:w=\"108\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar>"
                    "</w:tblPr><w:tblGrid>";
  for (int col = 0; col < 4; ++col) xml += "<w:gridCol w:w=\"2000\"/>";
  xml += "</w:tblGrid>\n";
  for (int row = 0; row < kRows; ++row) {
    xml += "<w:tr>";
    // The nested table goes only into column 3 of rows 0, 10, 20 and so on.
    for (int col = 0; col < 4; ++col) xml += cell(row, col, col == 3 && row % 10 == 0 ? nested : "");
    xml += "</w:tr>\n";
  }
  return xml + "</w:tbl><w:p><w:r><w:t>End.</w:t></w:r></w:p></w:body></w:document>";
}

// The pictures: a 96 x 64 colour gradient as PNG, JPEG and 24-bit BMP, a
// 16-colour palette PNG, and a 4 KB metafile.
Parts Pictures() {
  constexpr int kWidth = 96, kHeight = 64;
  std::string rgb, bgr_rows;
  std::vector<std::string> rows, palette_rows;
  for (int y = 0; y < kHeight; ++y) {
    std::string row, indexes;
    for (int x = 0; x < kWidth; ++x) {
      // Pixel (x, y) has red 2x, green 4y and blue x + y, each cut to a byte; at x 95, y 63 that
      // is 190, 252 and 158.
      row += {static_cast<char>(x * 2), static_cast<char>(y * 4), static_cast<char>(x + y)};
      // Two 4-bit indexes share a byte, so one byte is written per even x, giving 48 bytes a row.
      // The high nibble comes from x / 6 and the low from y / 4; for example, x 12, y 8 gives 2
      // and 2.
      if (x % 2 == 0) indexes += static_cast<char>(((x / 6) & 15) << 4 | ((y / 4) & 15));
    }
    rows.push_back(row);
    palette_rows.push_back(indexes);
    rgb += row;
  }
  for (int y = kHeight; y-- > 0;) {  // a BMP is bottom-up, blue first
    for (int x = 0; x < kWidth; ++x) {
      const char* p = rows[static_cast<size_t>(y)].data() + 3 * x;
      bgr_rows += {p[2], p[1], p[0]};
    }
  }
  std::vector<uint8_t> palette;
  // Sixteen palette entries: red rises by 16 each, green stays 128 and blue falls by 16, so entry
  // 15 is 240, 128, 15.
  for (int i = 0; i < 16; ++i) palette.insert(palette.end(), {static_cast<uint8_t>(i * 16), 128, static_cast<uint8_t>(255 - i * 16)});
  papyrin::testing::BmpLayout bmp;
  bmp.width = kWidth;
  bmp.height = kHeight;
  bmp.pixels = bgr_rows;
  // This order fixes the rIdP numbers: gradient.png is rIdP0 and drawing.wmf is rIdP4.
  return {{"gradient.png", papyrin::testing::MakePng(kWidth, kHeight, PNG_COLOR_TYPE_RGB, 8, rows)},
          {"photo.jpeg", papyrin::testing::MakeJpeg(kWidth, kHeight, 3, rgb)},
          {"bitmap.bmp", papyrin::testing::MakeBmp(bmp)},
          {"indexed.png", papyrin::testing::MakePng(kWidth, kHeight, PNG_COLOR_TYPE_PALETTE, 4, palette_rows, palette)},
          {"drawing.wmf", papyrin::testing::MakeWmf(4096, true)}};
}

// Paragraphs of text, each holding one of the `pictures` in turn.
std::string PictureDocument(size_t pictures) {
  std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<w:document") + kNs +
                    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
                    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:body>\n";
  for (int i = 0; i < kPictureParagraphs; ++i) {
    xml += "<w:p><w:r><w:t xml:space=\"preserve\">Figure " + std::to_string(i) +
           " shows the gradient: </w:t></w:r><w:r><w:drawing><wp:inline><wp:extent cx=\"914400\" cy=\"609600\"/>"
           "<a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:embed=\"rIdP" +
           std::to_string(static_cast<size_t>(i) % pictures) +
           "\"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>\n";
  }
  return xml + "</w:body></w:document>";
}

bool WritePackage(const std::string& path, const Parts& parts) {
  // Once any call fails, the later zip calls are skipped through the && chain, but the archive is
  // still closed. The result is true only if every step and the close succeeded.
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (zip == nullptr) return false;
  bool ok = true;
  for (const auto& [name, data] : parts) {
    // The file info is zeroed, so entry dates and attributes are all zero.
    zip_fileinfo info{};
    ok = ok && zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK;
    ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
  }
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// Writes one generated document, with styles, numbering, theme and any media, as a package in a
// private temporary folder. An empty path marks any failure, which Convert reports by skipping the
// benchmark. The destructor removes the file, then the folder.
struct Fixture {
  std::string folder, path;
  // Size of word/document.xml alone, the base of the bytes-processed rate.
  size_t main_bytes = 0;
  explicit Fixture(const std::string& document, const Parts& media = {}) {
    if (!platform::system::MakePrivateTempDirectory("docx_bench", folder)) return;
    path = folder + "/bench.docx";
    main_bytes = document.size();
    // The content types declare only the main part's override.
    Parts parts = {{"[Content_Types].xml",
                "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Override "
                "PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument."
                "wordprocessingml.document.main+xml\"/></Types>"},
               {"word/_rels/document.xml.rels", Rels(media)},
               {"word/document.xml", document},
               {"word/styles.xml", Styles()},
               {"word/numbering.xml", Numbering()},
               {"word/theme/theme1.xml", Theme()}};
    for (const auto& [name, bytes] : media) {
      if (bytes.empty()) {  // a picture that could not be made
        path.clear();
        return;
      }
      parts.emplace_back("word/media/" + name, bytes);
    }
    if (!WritePackage(path, parts)) path.clear();
  }
  ~Fixture() {
    if (!path.empty()) platform::system::RemovePath(path);
    if (!folder.empty()) platform::system::RemovePath(folder);
  }
};

Fixture& Doc() {
  // Function-local statics: each document is generated and written once, on first use, and removed
  // at program exit.
  static Fixture fixture(Document());
  return fixture;
}

Fixture& PictureDoc() {
  // The pictures are made once; their count sets the rIdP cycle in the picture document.
  static const Parts media = Pictures();
  static Fixture fixture(PictureDocument(media.size()), media);
  return fixture;
}

Fixture& TableDoc() {
  static Fixture fixture(TableDocument());
  return fixture;
}

// Converts `doc` once an iteration; false (with the error set) on failure.
bool Convert(benchmark::State& state, Fixture& doc, size_t& rtf_bytes) {
  // Checked once, before any timed iteration.
  if (doc.path.empty()) {
    state.SkipWithError("could not write the generated document");
    return false;
  }
  for (auto _ : state) {
    RtfResult* result = nullptr;
    // A nonzero return is a failure: the result is freed, the benchmark is marked skipped and the
    // loop is left.
    if (DocxToRtf(doc.path.c_str(), &result) != 0) {
      FreeRtf(result);
      state.SkipWithError("DocxToRtf failed");
      return false;
    }
    // Only the last iteration's RTF length is kept; every iteration converts the same file.
    rtf_bytes = std::char_traits<char>::length(result->text);
    FreeRtf(result);
  }
  // Bytes processed count only the main part, not styles or media, so the rate is main-part
  // throughput.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.main_bytes));
  state.counters["main_MB"] = static_cast<double>(doc.main_bytes) / 1e6;
  state.counters["rtf_MB"] = static_cast<double>(rtf_bytes) / 1e6;
  return true;
}

void BM_DocxToRtf(benchmark::State& state) {
  size_t rtf_bytes = 0;
  if (!Convert(state, Doc(), rtf_bytes)) return;
  // kIsIterationInvariantRate multiplies by iterations and divides by elapsed time: 10,000
  // paragraphs at 50 ms an iteration show as 200,000 per second.
  state.counters["paragraphs/s"] =
      benchmark::Counter(static_cast<double>(kParagraphs), benchmark::Counter::kIsIterationInvariantRate);
}
// Runs for at least two seconds and reports times in milliseconds.
BENCHMARK(BM_DocxToRtf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Each row's cells are read twice (definition, then text): the cost per row
// stays that of a few paragraphs.
void BM_DocxTableToRtf(benchmark::State& state) {
  size_t rtf_bytes = 0;
  if (!Convert(state, TableDoc(), rtf_bytes)) return;
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(kRows), benchmark::Counter::kIsIterationInvariantRate);
}
// Same run length and unit as the text benchmark, so the three can be compared.
BENCHMARK(BM_DocxTableToRtf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Every picture is read from the package, decoded and written as
// hexadecimal text where it stands.
void BM_DocxPicturesToRtf(benchmark::State& state) {
  size_t rtf_bytes = 0;
  // If the pictures could not all be made, the fixture's path is empty and this benchmark is
  // skipped.
  if (!Convert(state, PictureDoc(), rtf_bytes)) return;
  state.counters["pictures/s"] =
      benchmark::Counter(static_cast<double>(kPictureParagraphs), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DocxPicturesToRtf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  // Calling Doc and TableDoc here generates and writes those documents before any benchmark
  // starts. The picture document is made only when its benchmark first runs.
  std::printf("docx_bench: %d paragraphs, main part %.2f MB; table of %d rows, main part %.2f MB; %d pictures\n",
              kParagraphs, Doc().main_bytes / 1e6, kRows, TableDoc().main_bytes / 1e6, kPictureParagraphs);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
