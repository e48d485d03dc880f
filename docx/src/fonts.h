// One font of the RTF font table.
//
// Fonts are collected while styles and body are read (CDocxContext::
// FindFontIndex); the font-table part of the package later refines the ones
// collected with their character set, family and pitch.
#pragma once

#include <array>
#include <string>

#include "model.h"

namespace papyrin {

class CRtfFont : public CDocxObject {
 public:
  // A font of that name with charset "0", family "nil" and pitch "0".
  explicit CRtfFont(std::string name);

  // Takes "w:font" and descends into it; its children go to the three
  // attributes.
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  // Normalises pitch ("fixed" 1, "variable" 2, else 0), family (one of the
  // eight RTF families, else "nil") and charset (the set of the bytes the
  // converter writes: 2 for a symbol font, else 0, Windows-1252).
  void OnEnd(std::string& out, CDocxContext& ctx) override;
  // Appends "{\f<index><words> <name>;}" and CR LF; the name is escaped.
  void WriteEntry(int index, std::string& out, CDocxContext& ctx) const;

  const std::string& Name() const { return name_; }

  CDocxAttrStrStd m_Charset{"w:charset", "\\fcharset"};
  CDocxAttrStrStd m_Family{"w:family", "\\f"};
  CDocxAttrStrStd m_Pitch{"w:pitch", "\\fprq"};

 private:
  std::string name_;
  std::array<Entry, 3> attribute_slots_{};
};

class CDocxContext;
// LoadFontTablePart: reads the package's font-table part into the fonts
// the document used; fonts the document never used are not added.
void LoadFontTablePart(CDocxContext& ctx);

}  // namespace papyrin
