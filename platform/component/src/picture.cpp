/*
 * Checks that a byte string is a well-formed PNG, and wraps an accepted copy in a
 * reference-counted picture object. IsPngPicture walks the chunks after the 8-byte signature,
 * checking each chunk's length, type letters and CRC. It requires IHDR first with a valid header,
 * at least one IDAT, and an IEND that ends exactly at the last byte. CreatePngPicture runs that
 * check, then builds a CPngPicture holding the bytes and the header's width and height, and hands
 * out its IUnknown with one reference.
 */
#include "platform/component/picture.h"

#include <new>
#include <string>

#include "platform/text/crc32.h"

namespace platform::component {
namespace {

constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
constexpr uint32_t kMaxPngNumber = 0x7FFFFFFFu;  // PNG's own limit on lengths and sides
constexpr size_t kChunkOverhead = 12;             // length, type, CRC

// The caller must make sure the four bytes at `at` are in range. For example, bytes 00 00 01 00
// give 256.
uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// Every type byte must be an ASCII letter, so a type such as "IH1R" fails.
bool IsChunkType(std::string_view type) {
  for (const char c : type) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

// The combinations of colour type and bit depth that PNG allows.
bool ValidDepth(unsigned color_type, unsigned depth) {
  switch (color_type) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

// The header holds width, height, bit depth and colour type, then compression and filter bytes
// that must be 0 and an interlace byte that must be 0 or 1.
bool ValidHeader(std::string_view data, uint32_t& width, uint32_t& height) {
  if (data.size() != 13) return false;
  width = BigEndian32(data, 0);
  height = BigEndian32(data, 4);
  const auto depth = static_cast<unsigned char>(data[8]);
  const auto color_type = static_cast<unsigned char>(data[9]);
  return width >= 1 && width <= kMaxPngNumber && height >= 1 && height <= kMaxPngNumber &&
         ValidDepth(color_type, depth) && data[10] == 0 && data[11] == 0 &&
         (data[12] == 0 || data[12] == 1);
}

// The picture: the checked bytes and the header's size, never changed.
class CPngPicture final : public Object<IPngPicture> {
 public:
  // Building bytes_ from the view copies the data, so the caller's buffer need not outlive the
  // picture.
  CPngPicture(ServerModule& module, std::string_view bytes, uint32_t width, uint32_t height)
      : Object(module), bytes_(bytes), width_(width), height_(height) {}

  HRESULT GetSize(int32_t* width, int32_t* height) override {
    if (!width || !height) return E_POINTER;
    *width = static_cast<int32_t>(width_);
    *height = static_cast<int32_t>(height_);
    return S_OK;
  }
  // The returned pointer stays valid only while the caller holds a reference.
  HRESULT GetPngBytes(const uint8_t** bytes, uint32_t* size) override {
    if (!bytes || !size) return E_POINTER;
    *bytes = reinterpret_cast<const uint8_t*>(bytes_.data());
    *size = static_cast<uint32_t>(bytes_.size());
    return S_OK;
  }

 private:
  // The destructor is private, so the picture cannot be deleted directly or built as a local from
  // outside.
  ~CPngPicture() override = default;

  const std::string bytes_;
  const uint32_t width_;
  const uint32_t height_;
};

}  // namespace

bool IsPngPicture(std::string_view bytes, uint32_t& width, uint32_t& height) {
  // Input that is too large, or that lacks the signature, fails before any chunk is read.
  if (bytes.size() > kMaxPictureBytes || bytes.substr(0, kSignature.size()) != kSignature)
    return false;
  size_t at = kSignature.size();
  bool header = false, image_data = false;
  // Each pass needs room for at least an empty chunk's 12 bytes.
  while (bytes.size() - at >= kChunkOverhead) {
    const uint32_t length = BigEndian32(bytes, at);
    // The length is compared with what remains after the 12-byte frame, which avoids overflow in
    // at + length. With 20 bytes left, a length of 8 passes and 9 fails.
    if (length > kMaxPngNumber || length > bytes.size() - at - kChunkOverhead) return false;
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + 8, length);
    if (!IsChunkType(type)) return false;
    // The CRC covers the type and the data, not the length field.
    if (platform::text::Crc32(bytes.substr(at + 4, 4 + length)) != BigEndian32(bytes, at + 8 + length))
      return false;
    // Advancing before the IEND test makes `at == bytes.size()` mean that IEND was the last chunk.
    at += kChunkOverhead + length;
    if (!header) {
      // IHDR comes first, and only there.
      if (type != "IHDR" || !ValidHeader(data, width, height)) return false;
      header = true;
    } else if (type == "IHDR") {
      return false;
    } else if (type == "IDAT") {
      image_data = true;
    } else if (type == "IEND") {
      // IEND must be empty, must follow some IDAT and must end the bytes, so trailing data is
      // rejected.
      return length == 0 && image_data && at == bytes.size();
    }
  }
  return false;  // no IEND, or bytes left that are no whole chunk
}

HRESULT CreatePngPicture(ServerModule& module, std::string_view bytes, IUnknown** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  uint32_t width = 0, height = 0;
  // Width and height come from the checked header, so GetSize reports them without parsing again.
  if (!IsPngPicture(bytes, width, height)) return E_INVALIDARG;
  try {
    auto* picture = new CPngPicture(module, bytes, width, height);
    // The reference added here becomes the caller's.
    picture->AddRef();
    *out = static_cast<IUnknown*>(static_cast<IPngPicture*>(picture));
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace platform::component
