// PNG into a bitmap through libpng, from memory.
//
// libpng reports errors by longjmp back to the setjmp in DecodePng: that
// function holds no object with a destructor, and what it allocates after
// the setjmp is reached through volatile pointers or the image, so the
// error path frees it.
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "dib_image.h"

namespace papyrin {
namespace {

struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  if (length > reader->size - reader->pos) png_error(png, "Read Error!");
  std::memcpy(out, reader->data + reader->pos, length);
  reader->pos += length;
}

// A library in a converter prints nothing: errors jump back, warnings are
// dropped.
[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}

}  // namespace

int DecodePng(CDibImage& image) {
  MemoryReader reader{reinterpret_cast<const uint8_t*>(image.m_Bytes.data()), image.m_Bytes.size(), 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (png == nullptr) return -1;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return -1;
  }
  png_bytepp volatile rows = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    std::free(rows);
    image.m_pPixels.reset();
    image.m_pPalette.reset();
    image.m_nPaletteCount = 0;
    png_destroy_read_struct(&png, &info, nullptr);
    return -1;
  }
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (!PictureSizeAllowed(width, height)) png_error(png, "too large");
  const int color_type = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  // A bitmap holds 1, 4 and 8 bits: gray below 8 bits (its samples are
  // written as 24-bit colour) and 2-bit palette indexes become 8 bits.
  if (color_type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (color_type == PNG_COLOR_TYPE_PALETTE && depth == 2) png_set_packing(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  image.m_nWidth = static_cast<int32_t>(width);
  image.m_nHeight = static_cast<int32_t>(height);
  image.m_nRowBytes = static_cast<int64_t>(png_get_rowbytes(png, info));
  image.m_nBitsPerPixel = png_get_bit_depth(png, info) * png_get_channels(png, info);
  image.m_bGray = color_type == PNG_COLOR_TYPE_GRAY || color_type == PNG_COLOR_TYPE_GRAY_ALPHA;
  png_colorp palette = nullptr;
  int count = 0;
  if (png_get_PLTE(png, info, &palette, &count) != 0 && count > 0 && !image.m_bGray) {
    image.m_pPalette.reset(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(count), 4)));
    if (!image.m_pPalette) png_error(png, "out of memory");
    for (int i = 0; i < count; ++i) {
      uint8_t* entry = image.m_pPalette.get() + 4 * i;
      entry[0] = palette[i].blue;
      entry[1] = palette[i].green;
      entry[2] = palette[i].red;
    }
    image.m_nPaletteCount = count;
  }
  const size_t row_bytes = static_cast<size_t>(image.m_nRowBytes);
  image.m_pPixels.reset(static_cast<uint8_t*>(std::malloc(row_bytes * height)));
  rows = static_cast<png_bytepp>(std::malloc(sizeof(png_bytep) * height));
  if (!image.m_pPixels || rows == nullptr) png_error(png, "out of memory");
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = image.m_pPixels.get() + row_bytes * y;
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  std::free(rows);
  png_destroy_read_struct(&png, &info, nullptr);
  return 0;
}

}  // namespace papyrin
