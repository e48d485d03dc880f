// The metafile of a bitmap: a header, the window set-up, one StretchDIB
// record with the bitmap and the closing records, in hexadecimal text. The
// fixed parts are written as the constant texts below; the values through
// HexByte, little-endian.
#include <cmath>

#include "context.h"
#include "dib_image.h"
#include "platform/text/rtf_escape.h"

namespace papyrin {
namespace {

using platform::text::HexByte;

void Hex(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += HexByte(static_cast<unsigned char>(value >> (8 * i)));
}

void HexBytes(std::string& out, const uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) out += HexByte(bytes[i]);
}

// The bitmap as the metafile describes it.
struct Shape {
  int64_t width = 0, height = 0;
  int32_t bits = 0;     // per pixel, as written
  int64_t colors = 0;   // palette entries
  int64_t row = 0;      // bytes of one written row
  int64_t stride() const { return (row + 3) / 4 * 4; }
  int64_t image_bytes() const { return stride() * height; }
};

// "\picw"/"\pich" in hundredths of a millimetre from twips. A picture
// without an extent (a floating one) is sized from its pixels at 96 dpi.
void AppendSize(std::string& out, const char* word, int32_t twips, int64_t pixels) {
  const double tw = twips >= 0 ? twips : static_cast<double>(pixels) * 15;
  out += word;
  out += std::to_string(static_cast<int64_t>(std::trunc(tw * 1.7639 + 0.5)));
}

// Checks the output's room for the whole picture, then writes the words and
// the metafile up to the end of the bitmap info header, and CR LF.
void WriteHeader(std::string& out, CDocxContext& ctx, const Shape& s, int32_t width_tw, int32_t height_tw) {
  const uint64_t size = static_cast<uint64_t>(134 + 4 * s.colors + s.image_bytes());
  ctx.CheckOutput(out, 2 * size + 2 * static_cast<uint64_t>(s.height) + 128);
  const uint64_t file_words = (140 + 4 * s.colors + s.image_bytes()) / 2;
  const uint64_t record_words = (68 + 4 * s.colors + s.image_bytes()) / 2;
  const auto w = static_cast<uint64_t>(s.width), h = static_cast<uint64_t>(s.height);
  out += "{\\pict\\wmetafile8";
  AppendSize(out, "\\picw", width_tw, s.width);
  AppendSize(out, "\\pich", height_tw, s.height);
  out += "\r\n010009000003";
  Hex(out, file_words, 4);
  out += "0000";
  Hex(out, record_words, 4);
  // Height and width as the window extent and the StretchDIB source and
  // destination give them.
  const auto height_width = [&] {
    Hex(out, h, 2);
    Hex(out, w, 2);
  };
  out += "00000400000003010800050000000B0200000000050000000C02";
  height_width();
  out += "05000000070104000000";
  Hex(out, record_words, 4);
  out += "430F2000CC000000";
  height_width();
  out += "00000000";
  height_width();
  out += "0000000028000000";
  Hex(out, w, 4);
  Hex(out, h, 4);
  out += "0100";
  Hex(out, static_cast<uint64_t>(s.bits), 2);
  Hex(out, 0, 4);  // no compression
  Hex(out, static_cast<uint64_t>(s.image_bytes()), 4);
  out += "C40E0000C40E0000";
  Hex(out, static_cast<uint64_t>(s.colors), 4);
  Hex(out, static_cast<uint64_t>(s.colors), 4);
  out += "\r\n";
}

// The row's fill up to the stride and its line end.
void EndRow(std::string& out, const Shape& s) {
  for (int64_t i = s.row; i < s.stride(); ++i) out += "00";
  out += "\r\n";
}

void WriteTrailer(std::string& out) { out += "05000000070101000000030000000000}\r\n"; }

uint32_t Le(std::string_view b, size_t at, int bytes) {
  uint32_t value = 0;
  for (int i = bytes; i-- > 0;) value = value << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return value;
}

}  // namespace

void WriteDibAsWmf(const CDibImage& image, std::string& out, CDocxContext& ctx, int32_t width_tw,
                   int32_t height_tw) {
  Shape s;
  s.width = image.m_nWidth;
  s.height = image.m_nHeight;
  s.bits = image.m_bGray ? 24 : image.m_nBitsPerPixel;
  s.colors = image.m_nPaletteCount;
  s.row = image.m_bGray ? image.m_nRowBytes * 3 : image.m_nRowBytes;
  WriteHeader(out, ctx, s, width_tw, height_tw);
  if (image.m_pPalette) HexBytes(out, image.m_pPalette.get(), static_cast<size_t>(4 * s.colors));
  const size_t step = static_cast<size_t>(image.m_nBitsPerPixel / 8);
  // Metafile rows go bottom-up; the decoded ones are top-down.
  for (int64_t y = s.height; y-- > 0;) {
    const uint8_t* row = image.m_pPixels.get() + y * image.m_nRowBytes;
    if (image.m_bGray) {
      for (int64_t x = 0; x < s.width; ++x) {
        const std::string_view sample = HexByte(row[x]);
        for (int i = 0; i < 3; ++i) out += sample;
      }
    } else if (s.bits <= 8) {
      HexBytes(out, row, static_cast<size_t>(image.m_nRowBytes));
    } else {
      // Red, green, blue samples become blue, green, red.
      for (int64_t x = 0; x < s.width; ++x) {
        const uint8_t* pixel = row + static_cast<size_t>(x) * step;
        out += HexByte(pixel[2]);
        out += HexByte(pixel[1]);
        out += HexByte(pixel[0]);
        if (s.bits == 32) out += HexByte(pixel[3]);
      }
    }
    EndRow(out, s);
  }
  WriteTrailer(out);
}

bool WriteBmpAsWmf(std::string_view bmp, std::string& out, CDocxContext& ctx, int32_t width_tw,
                   int32_t height_tw) {
  // A file header (14 bytes) and an info header of at least 40.
  if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M') return false;
  const uint64_t pixel_offset = Le(bmp, 10, 4);
  const uint64_t info_size = Le(bmp, 14, 4);
  const auto width = static_cast<int32_t>(Le(bmp, 18, 4));
  const auto height = static_cast<int32_t>(Le(bmp, 22, 4));  // negative: top-down, not read
  const uint32_t bits = Le(bmp, 28, 2);
  const uint32_t compression = Le(bmp, 30, 4);
  const uint64_t used = Le(bmp, 46, 4);
  if (info_size < 40 || 14 + info_size > bmp.size()) return false;
  if (!PictureSizeAllowed(width, height)) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  if (compression != 0) return false;
  if (bits <= 8 && used > (uint64_t{1} << bits)) return false;
  Shape s;
  s.width = width;
  s.height = height;
  s.bits = static_cast<int32_t>(bits);
  s.colors = static_cast<int64_t>(used == 0 && bits < 16 ? uint64_t{1} << bits : used);
  s.row = (s.width * s.bits + 7) / 8;
  const uint64_t palette = 14 + info_size;
  if (palette + 4 * static_cast<uint64_t>(s.colors) > bmp.size()) return false;
  const auto stride = static_cast<uint64_t>(s.stride());
  if (pixel_offset + stride * static_cast<uint64_t>(s.height - 1) + static_cast<uint64_t>(s.row) > bmp.size()) {
    return false;
  }
  WriteHeader(out, ctx, s, width_tw, height_tw);
  for (int64_t i = 0; i < s.colors; ++i) {
    HexBytes(out, reinterpret_cast<const uint8_t*>(bmp.data()) + palette + 4 * static_cast<uint64_t>(i), 3);
    out += "00";
  }
  // A BMP keeps its rows bottom-up, as the metafile does; the file's own
  // fill bytes are written again as zeros.
  for (int64_t y = 0; y < s.height; ++y) {
    HexBytes(out, reinterpret_cast<const uint8_t*>(bmp.data()) + pixel_offset + stride * static_cast<uint64_t>(y),
             static_cast<size_t>(s.row));
    EndRow(out, s);
  }
  WriteTrailer(out);
  return true;
}

}  // namespace papyrin
