// Picture files for the picture tests and the conversion benchmark, made in
// memory: PNG through libpng's writer, JPEG through libjpeg's compressor,
// BMP and metafiles by hand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace papyrin::testing {

// A PNG of `rows` (packed as the colour type and depth want them).
// `palette`: red, green, blue triples for a palette image. Empty when
// libpng refuses the description.
std::string MakePng(int width, int height, int color_type, int bit_depth, const std::vector<std::string>& rows,
                    const std::vector<uint8_t>& palette = {});

// A JPEG of interleaved samples with 1 (gray), 3 (RGB) or 4 (CMYK)
// components, at quality 100.
std::string MakeJpeg(int width, int height, int components, const std::string& samples);

// A BMP file: 14-byte file header and 40-byte info header, `palette` bytes
// (4 a colour), then `pixels` (rows bottom-up, each padded to 4 bytes).
struct BmpLayout {
  int32_t width = 2, height = 2;
  uint16_t bits = 24;
  uint32_t compression = 0;
  uint32_t colors_used = 0;
  int64_t pixel_offset = -1;  // -1: right after the palette
  std::string palette;
  std::string pixels;
};
std::string MakeBmp(const BmpLayout& layout);

// A metafile of `size` bytes: with a placeable header (its key, then bytes
// 1, 2, 3 ...) or a bare one (its own header first).
std::string MakeWmf(size_t size, bool placeable);

// The byte `value` `count` times as little-endian text, for the headers.
std::string Le(uint64_t value, int bytes);

}  // namespace papyrin::testing
