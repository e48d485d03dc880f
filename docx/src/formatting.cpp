/*
 * Turns paragraph styles into RTF words. WriteChangedFormatting writes only what differs between
 * the formatting last written and the current style, then records the current style as written;
 * ResetWrittenFormatting puts that record back to default values so the next call writes
 * everything that differs from them. ChargeDefinition and CheckOutput keep the memory and output
 * bounds by throwing ConversionLimit.
 */
#include "formatting.h"

#include <algorithm>

#include "context.h"
#include "word_tables.h"

namespace papyrin {
namespace {

constexpr WordRow kTabLeaderWords[] = {
    {"none", ""},           {"dot", "\\tldot"},        {"heavy", "\\tlth"},
    {"hyphen", "\\tlhyph"}, {"middleDot", "\\tlmdot"}, {"underscore", "\\tlul"},
};

// Values outside int32 are clamped: a hanging indent of INT32_MIN is negated to 2147483648 and
// writes "\fi2147483647".
void WriteNumberWord(std::string& out, const char* word, int64_t value) {
  out += word;
  AppendInt(out, static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)));
}

}  // namespace

std::string_view TabLeaderWord(std::string_view leader) { return LookupWord(kTabLeaderWords, leader, ""); }

std::string WriteParagraphFormatting(const CStyle& style, CDocxContext& ctx) {
  std::string out;
  style.WriteRtf(out, ctx);
  if (!style.m_sAlignment.empty()) out += ToParagraphAlign(style.m_sAlignment, false);
  if (style.m_nBidi == 1) out += "\\rtlpar";
  else if (style.m_nBidi == 0) out += "\\ltrpar";
  // A hanging indent wins over a first-line indent: a hanging of 360 writes "\fi-360" and the
  // first line is not written.
  if (style.m_nHanging != kUnset) WriteNumberWord(out, "\\fi", -int64_t{style.m_nHanging});
  else if (style.m_nFirstLine != kUnset) WriteNumberWord(out, "\\fi", style.m_nFirstLine);
  if (style.m_nLeft != kUnset) WriteNumberWord(out, "\\li", style.m_nLeft);
  if (style.m_nRight != kUnset) WriteNumberWord(out, "\\ri", style.m_nRight);
  style.m_Borders.WriteRtf(out, ctx);
  style.m_Shading.WriteRtf(out, ctx);
  for (const tagTab& tab : style.m_Tabs) {
    out += TabLeaderWord(tab.leader);
    WriteNumberWord(out, "\\tx", tab.pos);
  }
  style.m_RunStyle.WriteRtf(out, ctx);
  style.m_Numbering.WriteRtf(out, ctx);
  // The blank ends the last word so following text is not read as part of it; a closing brace
  // already ends it.
  if (!out.empty() && out.back() != '}') out += ' ';
  return out;
}

std::string CDocxContext::WriteChangedFormatting() {
  if (!m_pCurrentStyle) return {};
  // Merge takes the current style's value only where it differs from the written one; every other
  // field stays cleared and is not written. For example, written "left" and current "center" gives
  // just the alignment word.
  changed_.Clear();
  changed_.Merge(&m_WrittenStyle, m_pCurrentStyle.get());
  std::string words = WriteParagraphFormatting(changed_, *this);
  // Clearing first means fields the current style leaves unset become unset in the written record,
  // since InheritFrom copies only set values.
  m_WrittenStyle.Clear();
  m_WrittenStyle.InheritFrom(m_pCurrentStyle.get());
  return words;
}

void CDocxContext::ResetWrittenFormatting() {
  CStyle& w = m_WrittenStyle;
  // The formatting assumed in force when nothing has been written yet, so a style with left
  // alignment and zero indents writes none of those words.
  w.m_sAlignment = "left";
  w.m_ParSpacing.SetDefaults();
  w.m_nFirstLine = w.m_nLeft = w.m_nRight = 0;
  w.m_nHanging = kUnset;
  w.m_nContextualSpacing = 0;
  w.m_nBidi = 0;
  w.m_Borders.SetDefaults();
  w.m_Shading.SetDefaults();
  w.m_Tabs.clear();
  w.m_Numbering.Clear();
}

void CDocxContext::ChargeDefinition(const CStyle& style) {
  // A running total over every definition charged in this context; nothing here lowers it.
  definition_bytes_ += style.MemoryBytes();
  if (definition_bytes_ > m_nMaxDefinitionBytes) {
    throw ConversionLimit{"the document's styles and list definitions pass " +
                          std::to_string(m_nMaxDefinitionBytes) + " bytes of memory"};
  }
}

void CDocxContext::CheckOutput(const std::string& out, uint64_t more) const {
  const ZipPackage* package = m_Package.m_hZip;
  // `more` is the number of bytes about to be appended, so the check runs before the write; both
  // the caller's bound and the package's allowance apply.
  const uint64_t size = out.size() + more;
  if (size > m_nMaxOutput) {
    throw ConversionLimit{"the RTF text passes " + std::to_string(m_nMaxOutput) + " bytes"};
  }
  if (package != nullptr && size > package->RtfAllowance()) {
    throw ConversionLimit{"the RTF text passes " + package->RtfAllowanceText()};
  }
}

}  // namespace papyrin
