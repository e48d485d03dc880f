// The picture object: a PNG picture handed between components, the
// counterpart of the picture that a host shows on a button (a ribbon image,
// an add-in's icon).
//
// A picture is made from the bytes of one PNG file, which it checks first
// (see IsPngPicture), and keeps those bytes unchanged for its whole life; it
// is immutable, so any number of holders may read it. Clients receive it as
// IUnknown and ask it for IPngPicture. It counts as a live object of the
// server module that made it, so that server is not unloaded while a client
// holds a picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/api.h"
#include "platform/component/object.h"
#include "platform/component/unknown.h"

namespace platform::component {

// The largest PNG a picture accepts: pictures are button images and icons.
inline constexpr size_t kMaxPictureBytes = size_t{16} << 20;

class IPngPicture : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("0B36E942-850F-41CA-91B8-673B4A2D9072");

  // The picture's size in pixels, from its header.
  virtual HRESULT GetSize(int32_t* width, int32_t* height) = 0;
  // The PNG file's bytes; they stay valid while the caller holds a
  // reference to the picture.
  virtual HRESULT GetPngBytes(const uint8_t** bytes, uint32_t* size) = 0;

 protected:
  ~IPngPicture() = default;
};

// Whether `bytes` are a whole PNG file: the signature, then chunks that each
// fit in what is left and carry a matching CRC, the first a well-formed IHDR
// (width and height 1 to 2^31 - 1, a valid bit depth for its colour type),
// at least one IDAT, and IEND as the last bytes; at most kMaxPictureBytes.
// The image data itself is not decoded. On success `width` and `height`
// are the header's. Linear in the size.
PLATFORM_API bool IsPngPicture(std::string_view bytes, uint32_t& width, uint32_t& height);

// A new picture of the PNG `bytes` (copied), counted in `module`; *out gets
// its IUnknown with one reference. E_INVALIDARG (and *out null) when the
// bytes are not a PNG as IsPngPicture checks it; E_POINTER for a null out.
PLATFORM_API HRESULT CreatePngPicture(ServerModule& module, std::string_view bytes,
                                      IUnknown** out);

}  // namespace platform::component
