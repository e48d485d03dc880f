// Tables: CTable reads one w:tbl and writes it as RTF rows while it is read;
// CCell defines one cell of a row.
//
// A row is written in two passes over its cells: first every cell's
// properties make the row definition ("\trowd" ... "\cellx"), then the
// table's own walk lets the cells' paragraphs write their text. A top-level
// row's definition stands before and after its cells; a nested row's only
// after them, in "{\*\nesttableprops" ... "\nestrow}".
//
// Elements that wrap rows, cells or a cell's paragraphs (content controls,
// custom XML) are read through as if they were absent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model.h"
#include "style.h"

namespace papyrin {

class CTable : public CDocxObject {
 public:
  // The edge of grid columns beyond the grid (and of every column of a
  // table without one), in twips.
  static constexpr int32_t kEdgeBeyondGrid = 800;

  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  // Ends cells, rows and the table.
  void OnChild(const std::string& name, const XmlNode* node, std::string& out,
               CDocxContext& ctx) override;

  // Appends a grid column of `width` twips; its right edge follows the last
  // one (the first follows the table indent).
  void AddGridColumn(int32_t width);
  // The right edge of grid column i, kEdgeBeyondGrid outside the grid.
  int32_t GridEdge(int64_t i) const;
  size_t GridColumns() const { return m_Widths.size(); }

 private:
  void StartTable(const XmlNode* node, std::string& out, CDocxContext& ctx);
  void StartRow(const XmlNode* row, std::string& out, CDocxContext& ctx);
  void EndRow(std::string& out, CDocxContext& ctx);
  void EndTable(std::string& out, CDocxContext& ctx);
  // Pops and recycles a style this table pushed.
  static void PopOwned(CDocxContext& ctx, std::unique_ptr<CStyle>& style);

  std::vector<int32_t> m_Widths;
  std::vector<int32_t> m_Edges;
  std::unique_ptr<CStyle> m_pTableStyle;  // pushed for the whole table
  std::string m_sRowDef;
  std::unique_ptr<CStyle> m_pRowExStyle;  // pushed while its row is read
  std::unique_ptr<CStyle> m_pRowStyle;    // pushed while its row is read
  bool m_bFirstRow = true;
};

// One cell of the row being defined.
class CCell : public CDocxObject {
 public:
  bool m_bFirstCol = false, m_bFirstRow = false, m_bLastCol = false, m_bLastRow = false;

  // Reads the cell's w:tcPr (span, twips width, vertical merge, its style
  // with the borders taken over from the table) and pushes the cell's style.
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  // The cell's words, merge word and "\cellx"; pops the cell's style.
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;

  int32_t m_nWidth = kUnset;  // twips, from a "dxa" w:tcW
  int32_t m_nSpan = 1;        // grid columns covered, at least 1
  int32_t m_nRight = kUnset;  // right edge, twips
  int32_t m_nVMerge = 0;      // 0 none, 1 first of a vertical merge, 2 merged with the cell above

 private:
  mutable std::unique_ptr<CStyle> m_pStyle;  // pushed from ReadElement to WriteRtf
};

// True for the elements that wrap block content (rows, cells, paragraphs)
// without being part of it: "w:sdt", "w:sdtContent", "w:customXml".
bool IsBlockWrapper(const XmlNode* node);

}  // namespace papyrin
