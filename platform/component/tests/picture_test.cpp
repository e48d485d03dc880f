// The picture object: made from PNG bytes only, its size and bytes, and its
// life under reference counting.
#include "platform/component/picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/text/crc32.h"

namespace platform::component {
namespace {

// Big-endian, most significant byte first, as PNG lengths, sizes and CRCs are stored.
std::string U32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
          static_cast<char>(v)};
}

// A chunk's length counts its data only, while the CRC covers the type and the data.
std::string Chunk(const std::string& type, const std::string& data) {
  return U32(static_cast<uint32_t>(data.size())) + type + data +
         U32(platform::text::Crc32(type + data));
}

// Width, height, bit depth and colour type, then three zero bytes, 13 bytes in all; depth 8 with
// colour type 2 is the default pair.
std::string Header(uint32_t width, uint32_t height, char depth = 8, char color = 2) {
  return U32(width) + U32(height) + std::string{depth, color, 0, 0, 0};
}

const std::string kSignature("\x89PNG\r\n\x1A\n", 8);
// The image data is not decoded; any bytes stand for it.
const std::string kData = Chunk("IDAT", std::string("\x78\x9C\x63\x00\x00\x00\x01\x00\x01", 9));
const std::string kEnd = Chunk("IEND", "");

// The smallest file the tests treat as whole: signature, one header chunk, one data chunk and the
// end chunk.
std::string Png(uint32_t width, uint32_t height) {
  return kSignature + Chunk("IHDR", Header(width, height)) + kData + kEnd;
}

TEST(PictureObjectTest, GivesItsBytesAndSizeAndLivesWhileReferenced) {
  ServerModule module;
  const std::string png = Png(16, 24);
  IUnknown* unknown = nullptr;
  // The module counts live objects, so the test can see when the picture is destroyed.
  ASSERT_EQ(CreatePngPicture(module, png, &unknown), S_OK);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(module.ObjectCount(), 1);

  ComPtr<IPngPicture> picture;
  ASSERT_EQ(ComPtr<IUnknown>(unknown).As(picture), S_OK);
  int32_t width = 0, height = 0;
  ASSERT_EQ(picture->GetSize(&width, &height), S_OK);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 24);
  const uint8_t* bytes = nullptr;
  uint32_t size = 0;
  ASSERT_EQ(picture->GetPngBytes(&bytes, &size), S_OK);
  // GetPngBytes gives back the whole input unchanged.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), png);
  // Either null out argument is refused.
  EXPECT_EQ(picture->GetSize(nullptr, &height), E_POINTER);

  // Both interfaces are one object: IUnknown gives back the same identity.
  ComPtr<IUnknown> identity;
  ASSERT_EQ(picture.As(identity), S_OK);
  EXPECT_EQ(identity.Get(), unknown);

  // The creation's reference and the two smart pointers' references: the
  // object goes with the last one.
  EXPECT_EQ(unknown->Release(), 2u);
  identity.Reset();
  // picture still holds a reference, so the object is still counted.
  EXPECT_EQ(module.ObjectCount(), 1);
  picture.Reset();
  EXPECT_EQ(module.ObjectCount(), 0);
}

TEST(PictureObjectTest, RefusesBytesThatAreNotAWholePng) {
  const std::string ihdr = Chunk("IHDR", Header(16, 16));
  // Offset 20 past the signature is the last of the 13 header data bytes, after 4 length and 4
  // type bytes, so only the CRC stops matching.
  std::string bad_crc = Png(16, 16);
  bad_crc[kSignature.size() + 20] ^= 1;  // a byte of the header's data
  std::string huge_length = Png(16, 16);
  // The first length after the header chunk is the data chunk's; the new value makes that chunk
  // run far past the end of the bytes.
  huge_length.replace(kSignature.size() + ihdr.size(), 4, U32(0xFFFFFFF0u));
  // Each case breaks one rule of a whole file: the signature, chunk framing and CRCs, the order
  // and count of chunks, the end chunk as the last bytes, or the header's own fields.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"another format", "GIF89a" + std::string(60, '\0')},
      {"the signature alone", kSignature},
      {"a damaged CRC", bad_crc},
      {"a chunk length past the end", huge_length},
      {"cut inside the end chunk", Png(16, 16).substr(0, Png(16, 16).size() - 3)},
      {"no end chunk", kSignature + ihdr + kData},
      {"bytes after the end chunk", Png(16, 16) + "x"},
      {"no image data", kSignature + ihdr + kEnd},
      {"data before the header", kSignature + kData + ihdr + kEnd},
      {"two headers", kSignature + ihdr + ihdr + kData + kEnd},
      {"zero width", Png(0, 16)},
      {"a side beyond 2^31 - 1", Png(16, 0x80000000u)},
      {"a bit depth its colour type lacks", kSignature + Chunk("IHDR", Header(4, 4, 4, 2)) + kData + kEnd},
      {"a short header", kSignature + Chunk("IHDR", Header(4, 4).substr(0, 12)) + kData + kEnd},
      {"a chunk type that is not letters", kSignature + ihdr + Chunk("ID1T", "x") + kData + kEnd},
  };
  ServerModule module;
  for (const auto& c : cases) {
    // out starts as a non-null value that is never dereferenced, so the test sees each failure
    // clear it.
    IUnknown* out = reinterpret_cast<IUnknown*>(1);
    EXPECT_EQ(CreatePngPicture(module, c.bytes, &out), E_INVALIDARG) << c.what;
    EXPECT_EQ(out, nullptr) << c.what;
  }
  // No failed attempt may leave an object counted.
  EXPECT_EQ(module.ObjectCount(), 0);
  // A null out pointer is refused even for valid bytes.
  EXPECT_EQ(CreatePngPicture(module, Png(1, 1), nullptr), E_POINTER);

  // Ancillary chunks between the header and the end are read past.
  uint32_t width = 0, height = 0;
  // IsPngPicture reads the size without making an object; a text chunk and two data chunks in a
  // row are accepted.
  EXPECT_TRUE(IsPngPicture(kSignature + ihdr + Chunk("tEXt", "a\0b") + kData + kData + kEnd,
                           width, height));
  EXPECT_EQ(width, 16u);
}

}  // namespace
}  // namespace platform::component
