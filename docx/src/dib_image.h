// Raster pictures: PNG and JPEG decoded into a device-independent bitmap,
// and bitmaps (decoded ones and BMP files) written as a Windows metafile
// holding one StretchDIB record, in hexadecimal text.
//
// Every reader bounds what a file can make it allocate: a side of more than
// kMaxPictureSide pixels, or more than kMaxPicturePixels pixels, is refused
// before any pixel buffer exists (the metafile's fields are 16 bits wide).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace papyrin {

class CDocxContext;

inline constexpr int64_t kMaxPictureSide = 32767;
inline constexpr int64_t kMaxPicturePixels = int64_t{64} << 20;

// True when a picture of that size may be decoded.
inline bool PictureSizeAllowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// A decoded bitmap. The buffers are malloc'ed: the decoders run between a
// setjmp and the libraries' error exits, where nothing may throw.
struct CDibImage {
  std::string_view m_Bytes;  // the image file's bytes (the caller's)
  int32_t m_nWidth = -1;     // pixels
  int32_t m_nHeight = -1;
  int64_t m_nRowBytes = -1;  // bytes of one decoded row
  int32_t m_nBitsPerPixel = -1;
  std::unique_ptr<uint8_t[], FreeDeleter> m_pPalette;  // entries of blue, green, red, 0
  int32_t m_nPaletteCount = 0;
  std::unique_ptr<uint8_t[], FreeDeleter> m_pPixels;   // m_nRowBytes * m_nHeight, rows top-down
  bool m_bGray = false;  // 8-bit gray samples, written as 24-bit colour
};

// Decode m_Bytes; 0, or -1 (nothing kept) for a file the library rejects,
// one too large, or one of a kind a bitmap cannot hold (CMYK JPEG).
int DecodePng(CDibImage& image);
int DecodeJpeg(CDibImage& image);

// The metafile of a decoded bitmap, with "\picw" and "\pich" from the size
// in twips. Checks the output's bound before it writes.
void WriteDibAsWmf(const CDibImage& image, std::string& out, CDocxContext& ctx, int32_t width_tw,
                   int32_t height_tw);

// The metafile of a BMP file's bitmap. A file that is not an uncompressed
// bottom-up BMP of 1, 4, 8, 24 or 32 bits with its palette and rows inside
// it writes nothing (false).
bool WriteBmpAsWmf(std::string_view bmp, std::string& out, CDocxContext& ctx, int32_t width_tw,
                   int32_t height_tw);

}  // namespace papyrin
