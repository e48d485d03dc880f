// Pictures: a w:drawing becomes the picture of the image part its blip
// names, written at that point of the text. PNG, JPEG and BMP are written
// as a metafile holding the bitmap, WMF without its placeable header, EMF
// as it is; other kinds write nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model.h"

namespace papyrin {

class CPicture : public CDocxObject {
 public:
  // Always handled, never descended: a drawing's content is the picture.
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;

  std::string m_sTarget;    // the image part's entry name
  int32_t m_nWidthTw = -1;  // the inline extent in twips, -1 when not given
  int32_t m_nHeightTw = -1;

 private:
  void WritePng(std::string& out, CDocxContext& ctx, std::string_view bytes) const;
  void WriteJpeg(std::string& out, CDocxContext& ctx, std::string_view bytes) const;
  // A WMF (placeable header dropped) or EMF as hexadecimal lines.
  void WriteMetafile(std::string& out, CDocxContext& ctx, std::string_view bytes, bool emf) const;
};

// The bytes of a package entry; empty for an empty target or an entry that
// can not be read. A bound of the package reached ends the conversion.
std::string ReadPartBytes(CDocxContext& ctx, const std::string& target);

}  // namespace papyrin
