/*
 * Per-pixel maps from a colour picture to a recoloured copy, to a one-bit form or from a one-bit
 * form back to colour; each builds a new buffer of the same pixel count and leaves its input
 * unchanged.
 */
#include "bmpmenu/recolor.h"

namespace bmpmenu {

Picture RecolorBitmap(const Picture& picture, bool hot, const MenuColours& colours) {
  if (!picture.IsValid()) return {};
  Picture out{picture.width, picture.height, {}};
  out.pixels.reserve(picture.pixels.size());
  for (uint32_t pixel : picture.pixels) {
    // Only the low 24 bits are compared; a replaced pixel takes the colour value whole, while any
    // other keeps its top byte.
    switch (pixel & 0xFFFFFF) {
      case 0x000000: pixel = colours.btn_text; break;
      case 0x808080: pixel = colours.btn_shadow; break;
      case 0xC0C0C0: pixel = hot ? colours.highlight : colours.menu; break;
      case 0xFFFFFF: pixel = colours.btn_highlight; break;
      default: break;
    }
    out.pixels.push_back(pixel);
  }
  return out;
}

OneBitPicture DisabledForm(const Picture& picture) {
  if (!picture.IsValid()) return {};
  OneBitPicture out{picture.width, picture.height, {}};
  out.light.reserve(picture.pixels.size());
  // The top byte is ignored, so any pixel whose colour bits are all set counts as light.
  for (uint32_t pixel : picture.pixels) out.light.push_back((pixel & 0xFFFFFF) == 0xFFFFFF);
  return out;
}

Picture Render(const OneBitPicture& form, uint32_t dark, uint32_t light) {
  // No validity check: the result simply has as many pixels as the form has entries.
  Picture out{form.width, form.height, {}};
  out.pixels.reserve(form.light.size());
  for (bool is_light : form.light) out.pixels.push_back(is_light ? light : dark);
  return out;
}

}  // namespace bmpmenu
