/*
 * Builds picture files in memory for the picture tests, each returned as the file's bytes in a
 * std::string. PNG goes through libpng with a write callback that appends to a string, and JPEG
 * through libjpeg's memory destination, copied out and freed. BMP and WMF are assembled byte by
 * byte, with Le writing each header field. MakePng returns an empty string when libpng reports an
 * error; the other builders have no failure path.
 */
#include "picture_files.h"

#include <png.h>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace papyrin::testing {
namespace {

// libpng's write callback appends each block to the string that MakePng registered as the io
// pointer.
void AppendToString(png_structp png, png_bytep data, size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
// A string needs no flushing.
void NoFlush(png_structp) {}

}  // namespace

// Writes `bytes` bytes low byte first: Le(0x1234, 2) gives 0x34 then 0x12.
std::string Le(uint64_t value, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
  return out;
}

std::string MakePng(int width, int height, int color_type, int bit_depth, const std::vector<std::string>& rows,
                    const std::vector<uint8_t>& palette) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng longjmps here on any error. The structs are freed and an empty string is returned.
  if (setjmp(png_jmpbuf(png))) {  // a wrong test picture: empty, which writes nothing
    png_destroy_write_struct(&png, &info);
    return {};
  }
  png_set_write_fn(png, &out, AppendToString, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), bit_depth, color_type,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> colors;
  // The palette is flat RGB triples. Up to two trailing bytes are ignored, and no PLTE chunk is
  // set when it is empty.
  for (size_t i = 0; i + 2 < palette.size(); i += 3) colors.push_back({palette[i], palette[i + 1], palette[i + 2]});
  if (!colors.empty()) png_set_PLTE(png, info, colors.data(), static_cast<int>(colors.size()));
  png_write_info(png, info);
  // Each row holds the raw samples for the given depth and colour type.
  for (const std::string& row : rows) png_write_row(png, reinterpret_cast<png_const_bytep>(row.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string MakeJpeg(int width, int height, int components, const std::string& samples) {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr error;
  cinfo.err = jpeg_std_error(&error);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = components;
  // 1 component means greyscale, 3 means RGB, and any other count CMYK. in_color_space must be set
  // before jpeg_set_defaults.
  cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 100, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  // samples holds rows back to back, width × components bytes each.
  const size_t row = static_cast<size_t>(width) * static_cast<size_t>(components);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW line = reinterpret_cast<JSAMPROW>(const_cast<char*>(samples.data()) + cinfo.next_scanline * row);
    jpeg_write_scanlines(&cinfo, &line, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // Copies out the buffer libjpeg allocated, then frees it with free.
  std::string out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

std::string MakeBmp(const BmpLayout& layout) {
  // A negative pixel_offset means the pixels follow the palette right after the 54 header bytes.
  const uint64_t offset =
      layout.pixel_offset >= 0 ? static_cast<uint64_t>(layout.pixel_offset) : 54 + layout.palette.size();
  // The 14-byte file header ("BM" plus three 4-byte fields) and the 40-byte info header add up to
  // the 54.
  std::string out = "BM" + Le(54 + layout.palette.size() + layout.pixels.size(), 4) + Le(0, 4) + Le(offset, 4);
  out += Le(40, 4) + Le(static_cast<uint32_t>(layout.width), 4) + Le(static_cast<uint32_t>(layout.height), 4) + Le(1, 2) +
         Le(layout.bits, 2) + Le(layout.compression, 4) + Le(layout.pixels.size(), 4) + Le(2835, 4) + Le(2835, 4) +
         Le(layout.colors_used, 4) + Le(0, 4);
  return out + layout.palette + layout.pixels;
}

std::string MakeWmf(size_t size, bool placeable) {
  // A four-byte signature, picked by `placeable`, followed by counting filler. substr trims the
  // result when size is below 4.
  std::string out = placeable ? std::string("\xD7\xCD\xC6\x9A", 4) : std::string("\x01\x00\x09\x00", 4);
  for (size_t i = out.size(); i < size; ++i) out += static_cast<char>(i & 0xFF);
  return out.substr(0, size);
}

}  // namespace papyrin::testing
