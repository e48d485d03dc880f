/*
 * Keeps the running state of one conversion. The constructor makes a default current style, makes
 * the written style equal to it, and seeds the font and colour tables. PushStyle and PopStyle keep
 * a stack of owned styles whose top is m_pCurrentStyle. Styles dropped from it go back to a pool
 * of at most 64 that NewStyle reuses. PushTable and PopTable track the nesting of tables for the
 * words that start a cell paragraph. The font and colour tables keep the first index of each name
 * or RGB value through hash maps and are written as RTF groups.
 */
#include "context.h"

namespace papyrin {

// Without a ZIP handle, as in a context built on an empty package record, the definition limit
// falls back to the PackageLimits default.
CDocxContext::CDocxContext(const DocxPackage& package)
    : m_nMaxDefinitionBytes(static_cast<size_t>(package.m_hZip != nullptr
                                                    ? package.m_hZip->Limits().max_definition_bytes
                                                    : PackageLimits{}.max_definition_bytes)),
      m_Package(package) {
  // The written style starts as a copy of the default current style, so the two begin with no
  // difference between them.
  m_pCurrentStyle = std::make_unique<CStyle>();
  m_pCurrentStyle->SetDefaults();
  m_WrittenStyle.Clear();
  m_WrittenStyle.InheritFrom(m_pCurrentStyle.get());
  FindFontIndex("Times New Roman");
  FindColorIndex("000000");
  FindColorIndex("ffffff");
}

// The document defaults were pushed run style last: they are popped in the
// reverse order before their styles go.
CDocxContext::~CDocxContext() {
  if (m_pDefaultRunStyle) {
    PopStyle();
    m_pDefaultRunStyle.reset();
  }
  if (m_pDefaultParStyle) {
    PopStyle();
    m_pDefaultParStyle.reset();
  }
}

std::unique_ptr<CStyle> CDocxContext::NewStyle() {
  // Pooled styles were already cleared by RecycleStyle, so both paths hand out a cleared style.
  if (free_styles_.empty()) return std::make_unique<CStyle>();
  std::unique_ptr<CStyle> style = std::move(free_styles_.back());
  free_styles_.pop_back();
  return style;
}

void CDocxContext::RecycleStyle(std::unique_ptr<CStyle> style) {
  // A null style is ignored; once the pool holds 64 styles, further ones are freed.
  if (!style || free_styles_.size() >= 64) return;
  style->Clear();
  free_styles_.push_back(std::move(style));
}

CStyle* CDocxContext::PushStyle(const CStyle* style) {
  std::unique_ptr<CStyle> next = NewStyle();
  // The copy of the current style comes first and `style` is laid over it. When the current style
  // is null, only `style` is taken, and the null is still saved on the stack.
  if (m_pCurrentStyle) next->InheritFrom(m_pCurrentStyle.get());
  next->InheritFrom(style);
  m_StyleStack.push_back(std::move(m_pCurrentStyle));
  m_pCurrentStyle = std::move(next);
  return m_pCurrentStyle.get();
}

void CDocxContext::PopStyle() {
  // The current style is recycled even when nothing is saved, which leaves m_pCurrentStyle null.
  RecycleStyle(std::move(m_pCurrentStyle));
  if (m_StyleStack.empty()) return;
  m_pCurrentStyle = std::move(m_StyleStack.back());
  m_StyleStack.pop_back();
}

void CDocxContext::PushTable(CTable* table) {
  m_Tables.push_back(table);
  ++m_nTableDepth;
}

void CDocxContext::PopTable(std::string& out) {
  // Popping with no table is ignored, which keeps m_nTableDepth equal to the number of tables.
  if (m_Tables.empty()) return;
  m_Tables.pop_back();
  --m_nTableDepth;
  // Going from depth 2 back to depth 1 writes "\pard\intbl ", which restarts a paragraph in the
  // enclosing cell.
  if (!m_Tables.empty()) WriteTablePard(out);
}

void CDocxContext::WriteTablePard(std::string& out) const {
  out += "\\pard\\intbl";
  // At depth 2 the words are "\pard\intbl\itap2 "; at depth 1 they are only "\pard\intbl ".
  if (m_nTableDepth >= 2) {
    out += "\\itap";
    AppendInt(out, m_nTableDepth);
  }
  out += ' ';
}

const std::string& CDocxContext::GetParentElementName(size_t n) const {
  static const std::string kEmpty;
  // With the names [body, p, r], n=0 gives "r", n=2 gives "body" and n=3 gives the empty name.
  if (m_ElementNames.size() <= n) return kEmpty;
  return m_ElementNames[m_ElementNames.size() - 1 - n];
}

int32_t CDocxContext::FindFontByName(std::string_view name) const {
  // The lookup is case-sensitive and copies the name into a std::string, because the map is keyed
  // by std::string.
  const auto found = font_index_.find(std::string(name));
  return found == font_index_.end() ? kUnset : found->second;
}

int32_t CDocxContext::FindFontIndex(std::string_view name) {
  const int32_t found = FindFontByName(name);
  if (found != kUnset) return found;
  m_Fonts.push_back(std::make_unique<CRtfFont>(std::string(name)));
  const auto index = static_cast<int32_t>(m_Fonts.size() - 1);
  // The index is recorded under the name, so a repeated name returns this entry instead of adding
  // another.
  font_index_.emplace(std::string(name), index);
  return index;
}

int32_t CDocxContext::FindColorIndex(std::string_view text) {
  const CColor color = CColor::Parse(text);
  // "auto" is checked before validity and gets -2, an index distinct from kUnset.
  if (color.automatic) return -2;
  if (color.invalid) return kUnset;
  // Red, green and blue are packed into one 24-bit key: 0x12, 0x34 and 0x56 give 0x123456. emplace
  // keeps an existing entry, so equal colours share the first index.
  const uint32_t key = uint32_t{color.red} << 16 | uint32_t{color.green} << 8 | color.blue;
  const auto [entry, added] = color_index_.emplace(key, static_cast<int32_t>(m_Colors.size()));
  if (added) m_Colors.push_back(color);
  return entry->second;
}

void CDocxContext::WriteFontTable(std::string& out) {
  if (m_Fonts.empty()) return;
  out += "{\\fonttbl";
  // Each entry is numbered by its position, which is the index FindFontIndex returned for it.
  for (size_t i = 0; i < m_Fonts.size(); ++i) m_Fonts[i]->WriteEntry(static_cast<int>(i), out, *this);
  out += "}\r\n";
}

void CDocxContext::WriteColorTable(std::string& out) const {
  if (m_Colors.empty()) return;
  // The lone semicolon writes an empty first entry, so in the written table the colour at position
  // i of m_Colors is entry i+1.
  out += "{\\colortbl;";
  for (const CColor& color : m_Colors) {
    out += "\\red";
    AppendInt(out, color.red);
    out += "\\green";
    AppendInt(out, color.green);
    out += "\\blue";
    AppendInt(out, color.blue);
    out += ';';
  }
  out += "}\r\n";
}

}  // namespace papyrin
