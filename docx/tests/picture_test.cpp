// Pictures: PNG, JPEG and BMP as metafiles of their bitmap, WMF and EMF
// passed on, and files that write nothing.
#include <png.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "docx_fixture.h"
#include "picture_files.h"

namespace papyrin {
namespace {

using namespace std::string_literals;
using testing::BmpLayout;
using testing::Le;
using testing::MakeBmp;
using testing::MakeJpeg;
using testing::MakePng;
using testing::MakeWmf;

std::string Hex(const std::string& bytes) {
  static const char* const kDigits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// A paragraph whose run holds a drawing of the picture `id`: inline with
// the extent in EMU, or floating (no inline extent).
std::string Drawing(const std::string& id, int cx = 635, int cy = 635, bool floating = false) {
  const std::string kind = floating ? "wp:anchor" : "wp:inline";
  return "<w:p><w:r><w:drawing"
         " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
         " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><" +
         kind + "><wp:extent cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) +
         "\"/><a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:embed=\"" + id +
         "\"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></" + kind + "></w:drawing></w:r></w:p>";
}

// The body of a document holding one picture part `name` (related as
// "rIdPic") and `body`.
std::string Convert(const std::string& name, const std::string& bytes, const std::string& body) {
  testing::DocxBuilder b = testing::DocxBuilder::Minimal(body);
  b.Set("word/_rels/document.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdPic\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "image\" Target=\"media/" + name + "\"/>"
        "<Relationship Id=\"rIdGone\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        "image\" Target=\"media/missing.png\"/></Relationships>");
  if (!bytes.empty()) b.Set("word/media/" + name, bytes);
  std::string rtf, reason;
  EXPECT_EQ(testing::ConvertBytes(b.Zip(), rtf, &reason), 0) << reason;
  return testing::BodyOf(rtf);
}

std::string Picture(const std::string& name, const std::string& bytes, int cx = 635, int cy = 635,
                    bool floating = false) {
  return Convert(name, bytes, Drawing("rIdPic", cx, cy, floating));
}

// The lines of a picture: words, metafile header, palette and rows, closing.
std::vector<std::string> Lines(const std::string& rtf) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = rtf.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(rtf.substr(start, end - start));
  }
  return lines;
}

// A field of the bitmap info header (in the header line) as hexadecimal.
std::string InfoField(const std::string& header, size_t offset, size_t bytes) {
  return header.substr(2 * (84 + offset), 2 * bytes);
}

TEST(DocxPictureTest, RedPixelPng) {
  const std::string png = MakePng(1, 1, PNG_COLOR_TYPE_RGB, 8, {"\xff\x00\x00"s});
  EXPECT_EQ(Picture("image1.png", png),
            "{\\pict\\wmetafile8\\picw2\\pich2\r\n"
            "010009000003480000000000240000000000"
            "0400000003010800050000000B0200000000050000000C02" "01000100"
            "05000000070104000000" "24000000" "430F2000CC000000" "01000100" "00000000" "01000100"
            "0000000028000000" "01000000" "01000000" "0100" "1800" "00000000" "04000000" "C40E0000C40E0000"
            "00000000" "00000000\r\n"
            "0000ff00\r\n"
            "05000000070101000000030000000000}\r\n");
}

TEST(DocxPictureTest, PaletteAndGrayBitmaps) {
  // 16 colours of 4 bits: the palette, then the packed rows as they are,
  // bottom row first.
  std::vector<uint8_t> palette;
  std::string entries;
  for (int i = 0; i < 16; ++i) {
    palette.insert(palette.end(), {static_cast<uint8_t>(16 * i), 0, static_cast<uint8_t>(255 - 16 * i)});
    entries += Hex(std::string{static_cast<char>(255 - 16 * i), 0, static_cast<char>(16 * i), 0});
  }
  std::vector<std::string> lines =
      Lines(Picture("p.PNG", MakePng(4, 2, PNG_COLOR_TYPE_PALETTE, 4, {"\x12\x34"s, "\x56\x78"s}, palette)));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(InfoField(lines[1], 14, 2), "0400");
  EXPECT_EQ(InfoField(lines[1], 20, 4), "08000000");  // stride 4, 2 rows
  EXPECT_EQ(InfoField(lines[1], 32, 8), "1000000010000000");
  EXPECT_EQ(lines[2], entries + "56780000");
  EXPECT_EQ(lines[3], "12340000");

  // Gray scale (and gray below 8 bits, 2-bit palettes: expanded to 8 bits)
  // as 24 bits, each sample three times.
  struct Case {
    const char* what;
    std::string bytes;
    std::string bits;
    std::vector<std::string> rows;  // bottom first
  };
  const std::string gray_jpeg = MakeJpeg(8, 2, 1, std::string(16, '\x80'));
  std::string eight_gray;
  for (int i = 0; i < 8; ++i) eight_gray += "808080";
  const Case cases[] = {
      {"8-bit gray JPEG", gray_jpeg, "1800", {eight_gray, eight_gray}},
      {"1-bit gray PNG", MakePng(3, 1, PNG_COLOR_TYPE_GRAY, 1, {"\xA0"s}), "1800", {"ffffff000000ffffff000000"}},
      {"2-bit palette PNG", MakePng(3, 1, PNG_COLOR_TYPE_PALETTE, 2, {"\x24"s}, {1, 2, 3, 4, 5, 6, 7, 8, 9}), "0800",
       {"030201000605040009080700" "00020100"}},
  };
  for (const Case& c : cases) {
    lines = Lines(Picture(c.what[0] == '8' ? "g.jpeg" : "g.png", c.bytes));
    ASSERT_EQ(lines.size(), c.rows.size() + 3) << c.what;
    EXPECT_EQ(InfoField(lines[1], 14, 2), c.bits) << c.what;
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(lines[2 + i], c.rows[i]) << c.what;
  }
}

TEST(DocxPictureTest, RgbJpeg) {
  std::string samples;
  for (int i = 0; i < 8 * 8; ++i) samples += "\xC8\x64\x32";  // 200, 100, 50
  const std::vector<std::string> lines = Lines(Picture("photo.jpg", MakeJpeg(8, 8, 3, samples)));
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(InfoField(lines[1], 14, 2), "1800");
  ASSERT_EQ(lines[2].size(), 48u);  // 8 pixels of blue, green and red
  auto sample = [&](size_t i) { return std::stoi(lines[2].substr(2 * i, 2), nullptr, 16); };
  EXPECT_NEAR(sample(0), 50, 3);
  EXPECT_NEAR(sample(1), 100, 3);
  EXPECT_NEAR(sample(2), 200, 3);
}

TEST(DocxPictureTest, MetafilesAndOtherKinds) {
  const std::string wmf = MakeWmf(100, true);
  const std::string bare = MakeWmf(40, false);
  const std::string emf = "\x01\x00\x00\x00" + std::string(84, '\x07');
  EXPECT_EQ(Picture("a.wmf", wmf, 914400, 457200),
            "{\\pict\\wmetafile8\\picwgoal1440\\pichgoal720\r\n" + Hex(wmf.substr(22, 64)) + "\r\n" +
                Hex(wmf.substr(86)) + "\r\n}\r\n");
  // Without the placeable key the file is the metafile itself.
  EXPECT_EQ(Picture("a.wmf", bare, 914400, 457200),
            "{\\pict\\wmetafile8\\picwgoal1440\\pichgoal720\r\n" + Hex(bare) + "\r\n}\r\n");
  EXPECT_EQ(Picture("b.emf", emf, 914400, 457200),
            "{\\pict\\emfblip\\picwgoal1440\\pichgoal720\r\n" + Hex(emf.substr(0, 64)) + "\r\n" +
                Hex(emf.substr(64)) + "\r\n}\r\n");
  // A floating picture: no goal words for a metafile; a bitmap is sized
  // from its pixels (15 twips each).
  EXPECT_EQ(Picture("a.wmf", bare, 914400, 457200, true), "{\\pict\\wmetafile8\r\n" + Hex(bare) + "\r\n}\r\n");
  const std::string red = MakePng(2, 1, PNG_COLOR_TYPE_RGB, 8, {std::string(6, '\xff')});
  EXPECT_EQ(Picture("r.png", red, 0, 0, true).substr(0, 31), "{\\pict\\wmetafile8\\picw53\\pich26");
  // Writing nothing: other kinds, no relationship, no part, no blip.
  EXPECT_EQ(Picture("c.gif", "GIF89a" + std::string(40, '\0')), "");
  EXPECT_EQ(Convert("a.wmf", wmf, Drawing("rIdNone")), "");
  EXPECT_EQ(Convert("a.wmf", wmf, Drawing("rIdGone")), "");
  EXPECT_EQ(Convert("a.wmf", wmf, "<w:p><w:r><w:drawing/></w:r></w:p>"), "");
}

TEST(DocxPictureTest, BmpFiles) {
  BmpLayout rgb;
  rgb.pixels = "\x01\x02\x03\x04\x05\x06\xEE\xEE" "\x07\x08\x09\x0A\x0B\x0C\xEE\xEE"s;
  std::vector<std::string> lines = Lines(Picture("a.bmp", MakeBmp(rgb)));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "{\\pict\\wmetafile8\\picw2\\pich2");
  EXPECT_EQ(InfoField(lines[1], 14, 2), "1800");
  // Rows in file order (bottom-up), the file's fill written as zeros.
  EXPECT_EQ(lines[2], "0102030405060000");
  EXPECT_EQ(lines[3], "0708090a0b0c0000");

  BmpLayout indexed;
  indexed.width = 3;
  indexed.height = 1;
  indexed.bits = 8;
  indexed.colors_used = 2;
  indexed.palette = "\x10\x20\x30\x99\x40\x50\x60\x99"s;
  indexed.pixels = "\x00\x01\x01\x00"s;
  lines = Lines(Picture("i.bmp", MakeBmp(indexed)));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(InfoField(lines[1], 32, 8), "0200000002000000");
  EXPECT_EQ(lines[2], "102030004050600000010100");
}

// Hostile and damaged files write nothing, and the conversion goes on.
TEST(DocxPictureTest, HostileFilesWriteNothing) {
  const std::string png = MakePng(1, 1, PNG_COLOR_TYPE_RGB, 8, {"\xff\x00\x00"s});
  // A header claiming 100000 x 100000 pixels, with a right checksum.
  std::string huge = png;
  huge.replace(16, 8, "\x00\x01\x86\xA0\x00\x01\x86\xA0"s);
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(huge.data() + 12), 17);
  huge.replace(29, 4, std::string{static_cast<char>(crc >> 24), static_cast<char>(crc >> 16),
                                  static_cast<char>(crc >> 8), static_cast<char>(crc)});
  std::string wide = png;  // 40000 x 1: within the pixels, beyond a side
  wide.replace(16, 8, "\x00\x00\x9C\x40\x00\x00\x00\x01"s);
  const uLong crc2 = crc32(0, reinterpret_cast<const Bytef*>(wide.data() + 12), 17);
  wide.replace(29, 4, std::string{static_cast<char>(crc2 >> 24), static_cast<char>(crc2 >> 16),
                                  static_cast<char>(crc2 >> 8), static_cast<char>(crc2)});
  const std::string jpeg = MakeJpeg(16, 16, 3, std::string(16 * 16 * 3, '\x40'));
  BmpLayout good;
  good.pixels = std::string(16, '\x01');
  auto bmp = [&](auto change) {
    BmpLayout layout = good;
    change(layout);
    return MakeBmp(layout);
  };
  struct Case {
    const char* what;
    std::string name, bytes;
  };
  const Case cases[] = {
      {"PNG of 100000 x 100000", "h.png", huge},
      {"PNG 40000 pixels wide", "w.png", wide},
      {"truncated PNG", "t.png", png.substr(0, png.size() / 2)},
      {"truncated JPEG", "t.jpg", jpeg.substr(0, jpeg.size() * 2 / 3)},
      {"CMYK JPEG", "c.jpg", MakeJpeg(8, 8, 4, std::string(8 * 8 * 4, '\x20'))},
      {"truncated BMP", "t.bmp", MakeBmp(good).substr(0, 60)},
      {"top-down BMP", "d.bmp", bmp([](BmpLayout& s) { s.height = -2; })},
      {"compressed BMP", "r.bmp", bmp([](BmpLayout& s) { s.compression = 1; })},
      {"BMP using 0x7fffffff colours", "u.bmp", bmp([](BmpLayout& s) { s.bits = 8; s.colors_used = 0x7fffffff; })},
      {"BMP with its pixels past the end", "o.bmp", bmp([](BmpLayout& s) { s.pixel_offset = 1000; })},
      {"BMP of 16 bits", "b.bmp", bmp([](BmpLayout& s) { s.bits = 16; })},
      {"WMF of 10 bytes", "s.wmf", MakeWmf(10, false)},
      {"placeable WMF without a metafile", "p.wmf", MakeWmf(30, true)},
  };
  for (const Case& c : cases) EXPECT_EQ(Convert(c.name, c.bytes, Drawing("rIdPic") + "<w:p/>"), "\\par\\pard\r\n") << c.what;

  // A picture whose text would pass what the package may write is refused
  // before it is written: 3000 x 3000 gray pixels (54 MB of text) from a few
  // kilobytes.
  const std::string flat = MakePng(3000, 3000, PNG_COLOR_TYPE_GRAY, 8, std::vector<std::string>(3000, std::string(3000, '\0')));
  testing::DocxBuilder b = testing::DocxBuilder::Minimal(Drawing("rIdPic"));
  b.Set("word/_rels/document.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
        "Id=\"rIdPic\" Type=\"image\" Target=\"media/flat.png\"/></Relationships>");
  b.Set("word/media/flat.png", flat);
  std::string rtf, reason;
  EXPECT_EQ(testing::ConvertBytes(b.Zip(), rtf, &reason), -1);
  EXPECT_NE(reason.find("the RTF text passes"), std::string::npos) << reason;
}

}  // namespace
}  // namespace papyrin
