/*
 * Holds the formatting of a style and moves it between styles. Each constructor binds its
 * attribute members to a fixed slot array and then calls Clear, so a new object starts with every
 * property absent: kUnset, an empty text, or 2 for the on/off fields. ReadElement fills the object
 * from a properties subtree, InheritFrom lays another object's present values over this one, and
 * Merge combines two objects. SetDefaults replaces absence with concrete start-up values.
 */
#include "style.h"

#include <algorithm>
#include <set>
#include <utility>

#include "context.h"

namespace papyrin {
// ---- CTableStyle ----

CTableStyle::CTableStyle() {
  UseAttributeSlots(attribute_slots_);
  tag_ = kTag;
  Register("m_Borders", m_Borders);
  Register("m_Shading", m_Shading);
  Register("m_vAlign", m_vAlign);
  Clear();
}

void CTableStyle::Clear() {
  CDocxObject::Clear();
  m_nIndent = m_nCellMarginLeft = m_nCellMarginRight = m_nCellMarginTop = m_nCellMarginBottom =
      m_nCellSpacing = m_nGridBefore = kUnset;
  m_sTableAlign.clear();
}

void CTableStyle::SetDefaults() {
  CDocxObject::SetDefaults();
  m_Shading.Clear();  // a table has no shading by default
}

void CTableStyle::InheritFrom(const CDocxObject* other) {
  CDocxObject::InheritFrom(other);
  const auto* src = As<CTableStyle>(other);
  if (src == nullptr) return;
  InheritInt(m_nIndent, src->m_nIndent);
  InheritInt(m_nCellMarginLeft, src->m_nCellMarginLeft);
  InheritInt(m_nCellMarginRight, src->m_nCellMarginRight);
  InheritInt(m_nCellMarginTop, src->m_nCellMarginTop);
  InheritInt(m_nCellMarginBottom, src->m_nCellMarginBottom);
  InheritInt(m_nCellSpacing, src->m_nCellSpacing);
  InheritInt(m_nGridBefore, src->m_nGridBefore);
  // Alignment has no unset number, so an empty text means absent and only a non-empty source value
  // overrides it.
  if (!src->m_sTableAlign.empty()) m_sTableAlign = src->m_sTableAlign;
}

// ---- CStyle ----

void CStyle::AppendMissingTabs(const std::vector<tagTab>& tabs) {
  // Small lists use a plain scan that is quadratic in their sizes. For example, 30 existing and 30
  // new stops give 900 comparisons, under the 1024 limit, while 40 and 40 give 1600 and take the
  // set path. Both paths skip a new stop whose position and leader equal one already present or
  // already appended.
  if (m_Tabs.size() * tabs.size() <= 1024) {
    for (const tagTab& tab : tabs) {
      if (std::find(m_Tabs.begin(), m_Tabs.end(), tab) == m_Tabs.end()) m_Tabs.push_back(tab);
    }
    return;
  }
  // Many tab stops (a damaged part): stay linear.
  std::set<std::pair<int32_t, std::string>> have;
  for (const tagTab& tab : m_Tabs) have.emplace(tab.pos, tab.leader);
  for (const tagTab& tab : tabs) {
    if (have.emplace(tab.pos, tab.leader).second) m_Tabs.push_back(tab);
  }
}

CStyle::CStyle() {
  UseAttributeSlots(attribute_slots_);
  tag_ = kTag;
  Register("m_iOutline", m_iOutline);
  Register("m_RunStyle", m_RunStyle);
  Register("m_TableStyles", m_TableStyles);
  Register("m_Shading", m_Shading);
  Register("m_Borders", m_Borders);
  Register("m_ParSpacing", m_ParSpacing);
  Register("m_Numbering", m_Numbering);
  Clear();
}

void CStyle::Clear() {
  CDocxObject::Clear();
  m_sStyleId.clear();
  m_sBasedOn.clear();
  m_sStyleNameUsed.clear();
  m_sAlignment.clear();
  // The value 2 means absent for both on/off fields, and InheritFrom checks for it before copying.
  m_nContextualSpacing = 2;
  m_nBidi = 2;
  m_nFirstLine = m_nLeft = m_nRight = m_nHanging = kUnset;
  m_Tabs.clear();
}

// The start-up values are left alignment, both on/off fields off, zero first-line, left and right
// indents, and no tab stops, while hanging stays unset.
void CStyle::SetDefaults() {
  CDocxObject::SetDefaults();
  m_sAlignment = "left";
  m_nContextualSpacing = 0;
  m_nBidi = 0;
  m_nFirstLine = m_nLeft = m_nRight = 0;
  m_nHanging = kUnset;
  m_Tabs.clear();
}

bool CStyle::ReadElement(const std::string& name, const XmlNode* node, std::string&,
                         CDocxContext& ctx, bool& descend) {
  // Properties are routed by the name of the enclosing element, so the same w:jc or w:tab is read
  // only in the context tested below.
  const std::string& parent = ctx.GetParentElementName(0);
  if (depth_ > 0 && parent == "w:pPr") {
    if (name == "w:jc") {
      ReadAttrText(node, "w:val", m_sAlignment);
      return true;
    }
    if (name == "w:contextualSpacing") {
      // A w:contextualSpacing whose w:val cannot be read counts as on.
      if (!ReadAttrOnOff(node, "w:val", m_nContextualSpacing)) m_nContextualSpacing = 1;
      return true;
    }
    if (name == "w:bidi") {
      ReadAttrOnOff(node, "w:val", m_nBidi);
      if (m_nBidi == 2) m_nBidi = 1;  // no "w:val", or another text: on
      return true;
    }
    if (name == "w:ind") {
      ReadAttrInt(node, "w:firstLine", m_nFirstLine);
      ReadAttrInt(node, "w:left", m_nLeft);
      ReadAttrInt(node, "w:right", m_nRight);
      ReadAttrInt(node, "w:hanging", m_nHanging);
      return true;
    }
    // The paragraph mark's run properties: skipped whole, so that their
    // w:shd or w:spacing never reach the paragraph's own shading or spacing.
    if (name == "w:rPr") return true;
  } else if (depth_ > 0 && parent == "w:style") {
    if (name == "w:basedOn") {
      ReadAttrText(node, "w:val", m_sBasedOn);
      return true;
    }
  } else if (depth_ > 0 && parent == "w:tabs" && ctx.GetParentElementName(1) == "w:pPr") {
    // Stops are appended in document order with no check here; only incoming stops are filtered,
    // by AppendMissingTabs, when styles are inherited.
    if (name == "w:tab") {
      tagTab tab;
      ReadAttrInt(node, "w:pos", tab.pos);
      ReadAttrText(node, "w:leader", tab.leader);
      m_Tabs.push_back(std::move(tab));
      return true;
    }
  }
  descend = true;
  return false;
}

void CStyle::OnEnd(std::string&, CDocxContext& ctx) { ApplyNumberingToStyle(*this, ctx); }

void CStyle::InheritFrom(const CDocxObject* other) {
  CDocxObject::InheritFrom(other);
  const auto* src = As<CStyle>(other);
  if (src == nullptr) return;
  if (!src->m_sAlignment.empty()) m_sAlignment = src->m_sAlignment;
  // A source field at 2 is absent and keeps this style's value, while 0 and 1 override it.
  if (src->m_nContextualSpacing != 2) m_nContextualSpacing = src->m_nContextualSpacing;
  if (src->m_nBidi != 2) m_nBidi = src->m_nBidi;
  InheritInt(m_nFirstLine, src->m_nFirstLine);
  InheritInt(m_nLeft, src->m_nLeft);
  InheritInt(m_nRight, src->m_nRight);
  InheritInt(m_nHanging, src->m_nHanging);
  // Tab stops accumulate rather than being replaced: the result holds this style's stops followed
  // by the source's new ones.
  AppendMissingTabs(src->m_Tabs);
}

void CStyle::Merge(const CDocxObject* a, const CDocxObject* b) {
  CDocxObject::Merge(a, b);
  const auto* x = As<CStyle>(a);
  const auto* y = As<CStyle>(b);
  if (x == nullptr || y == nullptr) return;
  // Alignment follows b wherever a and b differ. Tab lists are compared only by count, so two
  // lists of equal length leave m_Tabs as it is.
  if (x->m_sAlignment != y->m_sAlignment) m_sAlignment = y->m_sAlignment;
  MergeInt(m_nContextualSpacing, x->m_nContextualSpacing, y->m_nContextualSpacing);
  MergeInt(m_nBidi, x->m_nBidi, y->m_nBidi);
  MergeInt(m_nFirstLine, x->m_nFirstLine, y->m_nFirstLine);
  MergeInt(m_nLeft, x->m_nLeft, y->m_nLeft);
  MergeInt(m_nRight, x->m_nRight, y->m_nRight);
  MergeInt(m_nHanging, x->m_nHanging, y->m_nHanging);
  if (x->m_Tabs.size() != y->m_Tabs.size()) m_Tabs = y->m_Tabs;
}

size_t CStyle::MemoryBytes() const {
  // Capacities rather than sizes are summed, so reserved but unused space counts, and each tab's
  // leader text is added in the loop below.
  size_t bytes = sizeof(CStyle) + m_Tabs.capacity() * sizeof(tagTab) + m_sStyleId.capacity() +
                 m_sBasedOn.capacity() + m_sStyleNameUsed.capacity() + m_sAlignment.capacity();
  for (const tagTab& tab : m_Tabs) bytes += tab.leader.capacity();
  return bytes;
}

}  // namespace papyrin
