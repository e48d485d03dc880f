#include "table.h"

#include <algorithm>
#include <limits>

#include "context.h"
#include "styles_part.h"

namespace papyrin {
namespace {

// Edges are sums of widths read from the part: kept within 32 bits.
int32_t ClampEdge(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min() + 1, std::numeric_limits<int32_t>::max()));
}

const XmlNode* NextElement(const XmlNode* node) {
  for (node = node->next; node != nullptr; node = node->next) {
    if (node->type == XML_ELEMENT_NODE) return node;
  }
  return nullptr;
}

// The first row inside a wrapper, looking through the wrappers in it.
const XmlNode* FirstRowIn(const XmlNode* wrapper) {
  for (const XmlNode* child = wrapper->children; child != nullptr; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (NodeIs(child, "w:tr")) return child;
    if (IsBlockWrapper(child)) {
      if (const XmlNode* row = FirstRowIn(child)) return row;
    }
  }
  return nullptr;
}

// The row that follows `row` in its table, read through wrappers (out of
// the one that holds it, into the next); null for the last row. Each search
// stops at the next row, so all searches together visit each node once.
const XmlNode* FollowingRow(const XmlNode* row) {
  const XmlNode* node = row;
  while (true) {
    const XmlNode* next = NextElement(node);
    if (next == nullptr) {
      node = node->parent;
      if (node == nullptr || node->type != XML_ELEMENT_NODE || !IsBlockWrapper(node)) return nullptr;
      continue;
    }
    if (NodeIs(next, "w:tr")) return next;
    if (IsBlockWrapper(next)) {
      if (const XmlNode* inner = FirstRowIn(next)) return inner;
    }
    node = next;  // an empty wrapper, a bookmark, a range mark: not a row
  }
}

// The cells of a row in order, read through wrappers.
void CollectCells(const XmlNode* parent, std::vector<const XmlNode*>& cells) {
  for (const XmlNode* child = parent->children; child != nullptr; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    if (NodeIs(child, "w:tc")) cells.push_back(child);
    else if (IsBlockWrapper(child)) CollectCells(child, cells);
  }
}

// The cell's side takes the table's side: style, width, colour and space.
void TakeOver(CBorder& side, const CBorder& from) {
  if (!side.m_sStyle.m_sValue.empty()) return;  // the cell's own border wins
  side.Clear();
  side.InheritFrom(&from);
}

}  // namespace

bool IsBlockWrapper(const XmlNode* node) {
  return NodeIs(node, "w:sdt") || NodeIs(node, "w:sdtContent") || NodeIs(node, "w:customXml");
}

// ---- CTable ----

void CTable::AddGridColumn(int32_t width) {
  int64_t start = 0;
  if (!m_Edges.empty()) start = m_Edges.back();
  else if (m_pTableStyle && m_pTableStyle->m_TableStyles.m_nIndent != kUnset) start = m_pTableStyle->m_TableStyles.m_nIndent;
  m_Widths.push_back(width);
  m_Edges.push_back(ClampEdge(start + width));
}

int32_t CTable::GridEdge(int64_t i) const {
  if (i >= 0 && static_cast<uint64_t>(i) < m_Edges.size()) return m_Edges[static_cast<size_t>(i)];
  return kEdgeBeyondGrid;
}

bool CTable::ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                         CDocxContext& ctx, bool& descend) {
  descend = false;
  if (depth_ == 0) {
    if (name != "w:tbl") return false;
    StartTable(node, out, ctx);
    descend = true;
    return true;
  }
  if (name == "w:tblGrid") {
    descend = true;
  } else if (name == "w:gridCol") {
    int32_t width = kUnset;
    if (ReadAttrInt(node, "w:w", width)) AddGridColumn(width);
  } else if (name == "w:tblPr" || name == "w:tblPrExChange" || name == "w:tblPrEx" || name == "w:trPr") {
    // read by the table's, the row's and the cell's styles
  } else if (name == "w:tr") {
    StartRow(node, out, ctx);
    descend = true;
  } else if (name == "w:tc") {
    ctx.m_bNoParBreak = true;  // the cell's first paragraph writes no break
    descend = true;
  } else {
    // Wrappers of rows, cells and a cell's paragraphs are transparent; the
    // cell's paragraphs and tables reach the body-object factory; anything
    // else (w:tcPr, w:sdtPr, ...) is skipped with its content.
    descend = node->type == XML_ELEMENT_NODE && IsBlockWrapper(node);
    return false;
  }
  return true;
}

void CTable::StartTable(const XmlNode* node, std::string& out, CDocxContext& ctx) {
  if (ctx.m_bNoParBreak) ctx.m_bNoParBreak = false;
  else out += "\\par\r\n";  // ends the paragraph before the table
  m_pTableStyle = StyleForNode(ctx, FirstChildNamed(node, "w:tblPr"), "table");
  ctx.PushStyle(m_pTableStyle.get());
  ctx.PushTable(this);
}

void CTable::StartRow(const XmlNode* row, std::string& out, CDocxContext& ctx) {
  m_sRowDef.clear();
  ctx.ResetWrittenFormatting();
  const bool last_row = FollowingRow(row) == nullptr;
  if (const XmlNode* ex = FirstChildNamed(row, "w:tblPrEx")) {
    PopOwned(ctx, m_pRowExStyle);  // a row left open by a damaged part
    m_pRowExStyle = DirectStyle(ctx, ex);
    ctx.PushStyle(m_pRowExStyle.get());
  }
  if (const XmlNode* props = FirstChildNamed(row, "w:trPr")) {
    PopOwned(ctx, m_pRowStyle);
    m_pRowStyle = DirectStyle(ctx, props);
    ctx.PushStyle(m_pRowStyle.get());
  }
  ctx.m_pCurrentStyle->m_TableStyles.WriteRtf(m_sRowDef, ctx);

  const int64_t grid_before = std::max<int32_t>(ctx.m_pCurrentStyle->m_TableStyles.m_nGridBefore, 0);
  const int32_t indent = m_pTableStyle->m_TableStyles.m_nIndent;
  int32_t left = grid_before > 0 ? GridEdge(grid_before - 1) : indent != kUnset ? indent : 0;
  m_sRowDef += "\\trleft";
  AppendInt(m_sRowDef, left);
  std::vector<const XmlNode*> cells;
  CollectCells(row, cells);
  int64_t col = grid_before;
  for (const XmlNode* node : cells) {
    CCell cell;
    cell.m_bFirstCol = col == 0;
    cell.m_bFirstRow = m_bFirstRow;
    cell.m_bLastCol = static_cast<int64_t>(m_Widths.size()) == col + 1;
    cell.m_bLastRow = last_row;
    cell.ReadChildren(node, m_sRowDef, ctx);
    col += cell.m_nSpan;
    cell.m_nRight = cell.m_nWidth == kUnset ? GridEdge(col - 1) : ClampEdge(int64_t{left} + cell.m_nWidth);
    cell.WriteRtf(m_sRowDef, ctx);
    left = cell.m_nRight;
    ctx.CheckOutput(m_sRowDef);
  }
  if (ctx.m_nTableDepth > 1) {
    m_sRowDef.insert(0, "{\\*\\nesttableprops");
    m_sRowDef += "\\nestrow}";
  } else {
    out += m_sRowDef;  // the definition comes before the cells
  }
  ctx.WriteTablePard(out);
  ctx.CheckOutput(out);
  m_bFirstRow = false;
}

void CTable::EndRow(std::string& out, CDocxContext& ctx) {
  if (ctx.m_nTableDepth < 2) {
    m_sRowDef += "\\row\\pard\r\n";
    out += m_sRowDef;
  } else {
    out += "\\pard\\intbl\\itap";
    AppendInt(out, ctx.m_nTableDepth);
    out += m_sRowDef;
    out += "\r\n";
  }
  ctx.CheckOutput(out);
  ctx.ResetWrittenFormatting();
  PopOwned(ctx, m_pRowStyle);
  PopOwned(ctx, m_pRowExStyle);
}

void CTable::EndTable(std::string& out, CDocxContext& ctx) {
  ctx.PopStyle();
  ctx.m_bNoParBreak = true;  // the paragraph after a table writes no break
  ctx.PopTable(out);
  ctx.RecycleStyle(std::move(m_pTableStyle));
}

void CTable::PopOwned(CDocxContext& ctx, std::unique_ptr<CStyle>& style) {
  if (!style) return;
  ctx.PopStyle();
  ctx.RecycleStyle(std::move(style));
}

void CTable::OnChild(const std::string& name, const XmlNode*, std::string& out, CDocxContext& ctx) {
  if (name == "w:tc" && depth_ > 0) {
    out += ctx.m_nTableDepth < 2 ? "\\cell " : "\\nestcell ";
  } else if (name == "w:tr" && depth_ > 0) {
    EndRow(out, ctx);
  } else if (name == "w:tbl" && depth_ == 0) {
    EndTable(out, ctx);
  }
}

// ---- CCell ----

bool CCell::ReadElement(const std::string& name, const XmlNode* node, std::string&, CDocxContext& ctx,
                        bool& descend) {
  descend = false;
  if (depth_ != 0 || name != "w:tc") return false;
  const XmlNode* props = FirstChildNamed(node, "w:tcPr");
  if (props != nullptr) {
    int32_t span = kUnset;
    // A span below 1 would step back over the grid: it covers one column.
    if (ReadXPathInt(props, "w:gridSpan/@w:val", span) && span > 1) m_nSpan = span;
    ReadXPathInt(props, "w:tcW[@w:type=\"dxa\"]/@w:w", m_nWidth);
    if (const XmlNode* merge = FirstChildNamed(props, "w:vMerge")) {
      m_nVMerge = AttrText(merge, "w:val") == "restart" ? 1 : 2;  // no w:val continues the merge
    }
  }
  // A cell without properties takes the table's borders the same way, so
  // that an inner cell never draws the table's outer lines.
  m_pStyle = props != nullptr ? DirectStyle(ctx, props) : ctx.NewStyle();
  const CBorders& table = ctx.m_pCurrentStyle->m_TableStyles.m_Borders;
  CBorders& own = m_pStyle->m_TableStyles.m_Borders;
  TakeOver(own.m_BorderLeft, m_bFirstCol ? table.m_BorderLeft : table.m_BorderInsideV);
  TakeOver(own.m_BorderRight, m_bLastCol ? table.m_BorderRight : table.m_BorderInsideV);
  TakeOver(own.m_BorderTop, m_bFirstRow ? table.m_BorderTop : table.m_BorderInsideH);
  TakeOver(own.m_BorderBottom, m_bLastRow ? table.m_BorderBottom : table.m_BorderInsideH);
  ctx.PushStyle(m_pStyle.get());
  return true;
}

void CCell::WriteRtf(std::string& out, CDocxContext& ctx) const {
  ctx.m_pCurrentStyle->m_TableStyles.WriteCellRtf(out, ctx);
  if (m_nVMerge == 1) out += "\\clvmgf";
  else if (m_nVMerge == 2) out += "\\clvmrg";
  out += "\\cellx";
  AppendInt(out, m_nRight);
  if (m_pStyle) {
    ctx.PopStyle();
    ctx.RecycleStyle(std::move(m_pStyle));
  }
}

}  // namespace papyrin
