// CDocxContext: the state of one conversion.
//
// Created at the start of CDocxDocument::Convert from the package record and
// destroyed when Convert returns; every reader and writer of the model gets
// it. It owns the part documents it loads, the font and colour tables, the
// styles and numbering definitions and the running formatting state. Not
// thread-safe: one conversion, one thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fonts.h"
#include "style.h"
#include "model.h"
#include "numbering.h"
#include "parts.h"

namespace papyrin {

// Thrown by CheckOutput; caught by the conversion, which then fails.
struct ConversionLimit {
  std::string reason;
};

class CTable;

class CDocxContext {
 public:
  // Fills the context in its construction order: the package record copied,
  // the flags and the running state set, then "Times New Roman" as font 0
  // and black and white as colours 0 and 1.
  explicit CDocxContext(const DocxPackage& package);
  ~CDocxContext();
  CDocxContext(const CDocxContext&) = delete;
  CDocxContext& operator=(const CDocxContext&) = delete;

  // ---- element names of the walk (innermost last) ----
  void PushElementName(const std::string& name) { m_ElementNames.push_back(name); }
  void PopElementName() {
    if (!m_ElementNames.empty()) m_ElementNames.pop_back();
  }
  // The entry n places below the innermost (0: the parent of the element
  // being read, 1: its grandparent); empty when there are n entries or fewer.
  const std::string& GetParentElementName(size_t n) const;

  // ---- formatting state ----
  // A cleared style, reused when one was recycled (styles are made and
  // dropped for every paragraph and run).
  std::unique_ptr<CStyle> NewStyle();
  // Hands a style back for reuse.
  void RecycleStyle(std::unique_ptr<CStyle> style);

  // Saves the current style, and makes current a copy of it overlaid with
  // `style` (which stays the caller's). Returns the new current style.
  CStyle* PushStyle(const CStyle* style);
  // Drops the current style and makes the last saved one current again
  // (null when nothing was saved).
  void PopStyle();

  // The written style becomes a copy of the current one after the words of
  // their difference are returned (see formatting.cpp).
  std::string WriteChangedFormatting();
  // After "\pard": the paragraph part of the written style goes back to the
  // paragraph defaults; its character part stays.
  void ResetWrittenFormatting();

  // Ends the conversion (ConversionLimit) when the RTF text has grown past
  // its bound: m_nMaxOutput, and the package's RTF allowance, which grows
  // with the stored bytes of the parts read. List texts and repeated
  // formatting can make a small package write far more than its own size.
  // `more`: bytes about to be appended (a picture checks before it writes).
  void CheckOutput(const std::string& out, uint64_t more = 0) const;
  size_t m_nMaxOutput = size_t{1} << 30;

  // Charges the memory of one style kept for the whole conversion (a
  // w:style, a document default, a list level's properties); throws
  // ConversionLimit once they pass m_nMaxDefinitionBytes. A style takes a
  // few kilobytes where its XML can take a few bytes, so what the kept
  // styles cost is bounded, not how many a document defines.
  void ChargeDefinition(const CStyle& style);
  size_t m_nMaxDefinitionBytes;  // the package's limit (PackageLimits)

  // ---- fonts and colours ----
  // The index of the first font of that name (with case), or kUnset.
  int32_t FindFontByName(std::string_view name) const;
  // As FindFontByName, adding the font at the end when it is missing.
  int32_t FindFontIndex(std::string_view name);
  // -2 for "auto", kUnset for a text that does not parse, else the index of
  // the first equal colour (a new one appended when none is equal).
  int32_t FindColorIndex(std::string_view text);
  // "{\fonttbl" + every entry + "}" CR LF; nothing without fonts.
  void WriteFontTable(std::string& out);
  // "{\colortbl;" + "\redR\greenG\blueB;" per colour + "}" CR LF.
  void WriteColorTable(std::string& out) const;

  XmlDocument m_pStylesDoc;
  XmlDocument m_pThemeDoc;
  XmlDocument m_pNumberingDoc;
  bool m_bNoParBreak = true;
  std::vector<CColor> m_Colors;
  std::vector<std::unique_ptr<CRtfFont>> m_Fonts;
  std::vector<std::unique_ptr<CStyle>> m_StyleStack;
  std::map<int32_t, std::unique_ptr<CNumberingGroup>> m_NumberingMap;
  CNumberingIndex m_NumberingIndex;
  // Set while a list level's properties are read (their own w:numPr is not
  // followed).
  bool m_bReadingListLevel = false;
  std::vector<std::string> m_ElementNames;
  std::map<std::string, std::unique_ptr<CStyle>> m_DefaultStyles;  // by w:type
  std::map<std::string, std::unique_ptr<CStyle>> m_StylesById;     // by w:styleId
  std::unique_ptr<CStyle> m_pCurrentStyle;
  CStyle m_WrittenStyle;
  std::unique_ptr<CStyle> m_pDefaultParStyle;
  std::unique_ptr<CStyle> m_pDefaultRunStyle;
  // ---- tables ----
  // The tables being read, innermost last (not owned: each lives while its
  // element is walked); m_nTableDepth is their number.
  void PushTable(CTable* table);
  // Drops the innermost table. When it was nested, writes the words that
  // take the enclosing cell up again.
  void PopTable(std::string& out);
  // "\pard\intbl", "\itapN" when nested (depth 2 and more), and a blank:
  // the start of a paragraph in a cell of the innermost table.
  void WriteTablePard(std::string& out) const;
  std::vector<CTable*> m_Tables;
  int32_t m_nTableDepth = 0;
  std::string m_sMajorFont;
  std::string m_sMinorFont;
  int32_t m_nPendingSpaceAfter = kUnset;
  DocxPackage m_Package;

 private:
  std::vector<std::unique_ptr<CStyle>> free_styles_;
  size_t definition_bytes_ = 0;
  CStyle changed_;  // scratch of WriteChangedFormatting
  // Indexes of the two tables, so that adding stays linear in the input.
  std::unordered_map<std::string, int32_t> font_index_;
  std::unordered_map<uint32_t, int32_t> color_index_;
};

}  // namespace papyrin
