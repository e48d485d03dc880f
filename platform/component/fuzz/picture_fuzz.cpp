// The picture object's check of PNG bytes (icon files read from a
// catalogue's folder): any bytes are checked without fault, and a picture
// is made exactly when the check passes, with the header's size.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/component/picture.h"

using namespace platform::component;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  uint32_t width = 0, height = 0;
  const bool png = IsPngPicture(bytes, width, height);

  static ServerModule module;
  IUnknown* unknown = nullptr;
  const HRESULT hr = CreatePngPicture(module, bytes, &unknown);
  if ((hr == S_OK) != png) std::abort();
  if (unknown) {
    ComPtr<IUnknown> held = ComPtr<IUnknown>::Attach(unknown);
    ComPtr<IPngPicture> picture;
    int32_t w = 0, h = 0;
    if (held.As(picture) != S_OK || picture->GetSize(&w, &h) != S_OK ||
        static_cast<uint32_t>(w) != width || static_cast<uint32_t>(h) != height || w < 1 || h < 1)
      std::abort();
  }
  if (module.ObjectCount() != 0) std::abort();  // the last reference went with `held`
  return 0;
}
