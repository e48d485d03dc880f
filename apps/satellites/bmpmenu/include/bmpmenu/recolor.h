// Item pictures recoloured to the current system colours, on plain RGB
// pixel buffers (0xRRGGBB, rows top to bottom).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bmpmenu {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width * height
  // A picture whose sizes and pixels agree; anything else counts as none.
  bool IsValid() const {
    return width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  }
};

// The system colours the menu draws with.
struct MenuColours {
  uint32_t menu = 0xF0F0F0;            // COLOR_MENU
  uint32_t menu_text = 0x000000;       // COLOR_MENUTEXT
  uint32_t highlight = 0x3399FF;       // COLOR_HIGHLIGHT
  uint32_t highlight_text = 0xFFFFFF;  // COLOR_HIGHLIGHTTEXT
  uint32_t gray_text = 0x6D6D6D;       // COLOR_GRAYTEXT
  uint32_t btn_face = 0xF0F0F0;        // COLOR_BTNFACE
  uint32_t btn_text = 0x000000;        // COLOR_BTNTEXT
  uint32_t btn_shadow = 0xA0A0A0;      // COLOR_BTNSHADOW
  uint32_t btn_highlight = 0xFFFFFF;   // COLOR_BTNHIGHLIGHT
};

// The picture an item shows: black, dark grey, light grey and white take the
// button text, shadow, highlight (hot) or menu, and button highlight colours;
// other pixels stay. None for a picture that is not valid.
Picture RecolorBitmap(const Picture& picture, bool hot, const MenuColours& colours);

// The one-bit form of a disabled item's picture: true (light) for the white
// pixels, false (dark) for all others, as a colour picture becomes a
// monochrome one.
struct OneBitPicture {
  int width = 0;
  int height = 0;
  std::vector<bool> light;
};
OneBitPicture DisabledForm(const Picture& picture);

// The one-bit form drawn: dark pixels in `dark`, light ones in `light`.
Picture Render(const OneBitPicture& form, uint32_t dark, uint32_t light);

}  // namespace bmpmenu
