// JPEG into a bitmap through libjpeg, from memory.
//
// libjpeg reports errors through its error exit, which longjmps back to the
// setjmp in DecodeJpeg: that function holds no object with a destructor,
// and its buffers are the image's (freed on the error path) or the
// library's image pool.
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstring>

#include <jpeglib.h>

#include "dib_image.h"

namespace papyrin {
namespace {

struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void OnErrorExit(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}
// A library in a converter prints nothing.
void OnMessage(j_common_ptr, int) {}
void OnOutput(j_common_ptr) {}

// The whole file as one buffer. Asked for more, it hands over an
// end-of-image marker and notes that the data ran out: such a file is cut
// short, and writes nothing.
struct MemorySource {
  jpeg_source_mgr pub;
  const JOCTET* data;
  size_t size;
  bool at_start;
  bool ran_out;
};

const JOCTET kEndOfImage[2] = {0xFF, 0xD9};

void InitSource(j_decompress_ptr cinfo) { reinterpret_cast<MemorySource*>(cinfo->src)->at_start = true; }

boolean FillInput(j_decompress_ptr cinfo) {
  auto* src = reinterpret_cast<MemorySource*>(cinfo->src);
  if (src->at_start) {
    src->pub.next_input_byte = src->data;
    src->pub.bytes_in_buffer = src->size;
    src->at_start = false;
  } else {
    src->pub.next_input_byte = kEndOfImage;
    src->pub.bytes_in_buffer = sizeof kEndOfImage;
    src->ran_out = true;
  }
  return TRUE;
}

void SkipInput(j_decompress_ptr cinfo, long count) {
  if (count <= 0) return;
  auto* src = reinterpret_cast<MemorySource*>(cinfo->src);
  auto left = static_cast<unsigned long>(count);
  while (left > src->pub.bytes_in_buffer) {
    left -= src->pub.bytes_in_buffer;
    FillInput(cinfo);
    if (src->ran_out) return;  // the file ends inside what is skipped
  }
  src->pub.next_input_byte += left;
  src->pub.bytes_in_buffer -= left;
}

void TermSource(j_decompress_ptr) {}

[[noreturn]] void Fail(jpeg_decompress_struct& cinfo) { OnErrorExit(reinterpret_cast<j_common_ptr>(&cinfo)); }

}  // namespace

int DecodeJpeg(CDibImage& image) {
  jpeg_decompress_struct cinfo;
  ErrorManager error;
  MemorySource source;
  std::memset(&cinfo, 0, sizeof cinfo);
  std::memset(&source, 0, sizeof source);
  cinfo.err = jpeg_std_error(&error.pub);
  error.pub.error_exit = OnErrorExit;
  error.pub.emit_message = OnMessage;
  error.pub.output_message = OnOutput;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&cinfo);
    image.m_pPixels.reset();
    return -1;
  }
  jpeg_create_decompress(&cinfo);
  source.pub.init_source = InitSource;
  source.pub.fill_input_buffer = FillInput;
  source.pub.skip_input_data = SkipInput;
  source.pub.resync_to_restart = jpeg_resync_to_restart;
  source.pub.term_source = TermSource;
  source.data = reinterpret_cast<const JOCTET*>(image.m_Bytes.data());
  source.size = image.m_Bytes.size();
  cinfo.src = &source.pub;
  jpeg_read_header(&cinfo, TRUE);
  // Refused before the library allocates anything of the image's size.
  if (!PictureSizeAllowed(cinfo.image_width, cinfo.image_height)) Fail(cinfo);
  // CMYK and other kinds a bitmap cannot hold.
  if ((cinfo.num_components != 1 && cinfo.num_components != 3) || cinfo.jpeg_color_space == JCS_CMYK ||
      cinfo.jpeg_color_space == JCS_YCCK) {
    Fail(cinfo);
  }
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 1 && cinfo.output_components != 3) Fail(cinfo);
  const size_t row_bytes = size_t{cinfo.output_width} * static_cast<size_t>(cinfo.output_components);
  image.m_pPixels.reset(static_cast<uint8_t*>(std::malloc(row_bytes * cinfo.output_height)));
  if (!image.m_pPixels) Fail(cinfo);
  JSAMPARRAY buffer = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                 static_cast<JDIMENSION>(row_bytes), 1);
  while (cinfo.output_scanline < cinfo.output_height) {
    if (jpeg_read_scanlines(&cinfo, buffer, 1) != 1) Fail(cinfo);
    std::memcpy(image.m_pPixels.get() + (cinfo.output_scanline - 1) * row_bytes, buffer[0], row_bytes);
  }
  jpeg_finish_decompress(&cinfo);
  if (source.ran_out) Fail(cinfo);
  image.m_nWidth = static_cast<int32_t>(cinfo.output_width);
  image.m_nHeight = static_cast<int32_t>(cinfo.output_height);
  image.m_nRowBytes = static_cast<int64_t>(row_bytes);
  image.m_bGray = cinfo.output_components == 1;
  image.m_nBitsPerPixel = image.m_bGray ? 8 : 24;
  image.m_nPaletteCount = 0;
  jpeg_destroy_decompress(&cinfo);
  return 0;
}

}  // namespace papyrin
