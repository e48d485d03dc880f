// List numbering: the paragraph's reference to a numbering instance and
// level, the definitions read from the numbering part, the counters and the
// list text written in front of a numbered paragraph.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model.h"

namespace papyrin {

class CStyle;

// w:numPr: a numbering instance (m_ID) and level (m_iLevel), both unset
// until read. Held by every CStyle as "m_Numbering"; as ordinary attributes
// the two take part in InheritFrom and Merge by name.
class CNumberingRef : public CDocxObject {
 public:
  CNumberingRef();
  // Depth 0 claims "w:numPr" and descends; inside, "w:numId" and "w:ilvl".
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  // The list text of the level referred to, when there is one.
  void WriteRtf(std::string& out, CDocxContext& ctx) const override;

  CDocxAttrInt m_ID;
  CDocxAttrInt m_iLevel;

 private:
  std::array<Entry, 2> attribute_slots_{};
};

// What the numbering part says of one level of an abstract definition.
// Read once per abstract definition and shared, read-only, by every
// numbering instance (w:num) that uses it.
struct CNumberingLevelDef {
  int32_t m_nLevel = kUnset;        // w:ilvl
  std::string m_sNumFmt = "decimal";
  int32_t m_nStart = 1;
  std::u16string m_sLevelText;      // w:lvlText, UTF-16
  std::unique_ptr<CStyle> m_pParaProps;  // the level's w:pPr, or null
  std::unique_ptr<CStyle> m_pRunProps;   // the level's w:rPr, or null
  std::string m_sStyleId;           // w:pStyle
  ~CNumberingLevelDef();
};

class CNumberingGroup;

// One level of one numbering instance: its counter and its definition.
class CNumberingStyle {
 public:
  // `start` is the level's start value (the instance's start override, or
  // the definition's).
  CNumberingStyle(std::shared_ptr<const CNumberingLevelDef> def, CNumberingGroup* group, int32_t start);

  // The counter goes back to start - 1.
  void Restart();
  // The counter goes up by one and every deeper level of the group restarts.
  void Advance();
  // The number text of the current counter by the level's format.
  std::u16string FormatNumber() const;
  // The level text with its placeholders replaced (a bullet: its character).
  std::u16string ExpandLevelText() const;
  // The escaped list text.
  std::string GetListText() const;
  // Advances, then writes "{", the level's character words and a blank when
  // it has any, the list text, "\tab " and "}".
  void WriteListText(std::string& out, CDocxContext& ctx);

  const CNumberingLevelDef& Def() const { return *def_; }
  int32_t m_nCounter = 0;

 private:
  std::shared_ptr<const CNumberingLevelDef> def_;
  CNumberingGroup* m_pGroup;  // not owned
  int32_t start_;
};

// The nine levels of WordprocessingML: w:ilvl values outside 0 to 8 are
// skipped when a definition is read.
inline constexpr int32_t kMaxListLevels = 9;

// One w:abstractNum of the numbering part. Its levels are read when a
// paragraph or style first asks for them and are then shared, read-only, by
// every instance that uses the definition: documents carry hundreds of list
// definitions they never use, and those cost nothing but their XML.
class CAbstractNumbering {
 public:
  // `node` is the w:abstractNum; a w:numStyleLink in it is followed when the
  // levels are first asked for (the styles part is loaded by then).
  explicit CAbstractNumbering(const XmlNode* node) : node_(node) {}
  // The w:lvl element of level i, or null.
  const XmlNode* LevelNode(int32_t i, CDocxContext& ctx);
  // The definition of level i read from its element, or null.
  std::shared_ptr<const CNumberingLevelDef> Level(int32_t i, CDocxContext& ctx);

 private:
  void Resolve(CDocxContext& ctx);

  const XmlNode* node_;
  bool resolved_ = false;
  std::array<const XmlNode*, kMaxListLevels> nodes_{};
  std::array<std::shared_ptr<const CNumberingLevelDef>, kMaxListLevels> levels_{};
};

// The levels of one numbering instance (w:num): its definition, the level
// overrides it carries (w:lvlOverride with w:startOverride or a whole
// w:lvl), and the counters of the levels used so far.
class CNumberingGroup {
 public:
  CNumberingGroup(std::shared_ptr<CAbstractNumbering> abstract, CDocxContext& ctx);
  // Reads the w:lvlOverride children of the w:num.
  void ReadOverrides(const XmlNode* num);
  // The level i, made on first use; null when the definition lacks it.
  CNumberingStyle* GetLevel(int32_t i);
  // The w:pStyle of level i (without reading the level); empty when none.
  std::string LevelStyleId(int32_t i);
  // Restarts every level from index k on (levels not used yet start fresh
  // anyway).
  void RestartFrom(int32_t k);

 private:
  const XmlNode* LevelNode(int32_t i);

  std::shared_ptr<CAbstractNumbering> abstract_;
  CDocxContext* ctx_;  // not owned; outlives the group
  std::array<int32_t, kMaxListLevels> start_override_;
  std::array<const XmlNode*, kMaxListLevels> lvl_override_{};
  std::array<std::unique_ptr<CNumberingStyle>, kMaxListLevels> levels_{};
  std::array<bool, kMaxListLevels> tried_{};
};

// What the numbering part holds by id, for w:num and w:numStyleLink.
struct CNumberingIndex {
  std::unordered_map<std::string, std::shared_ptr<CAbstractNumbering>> abstracts;  // by w:abstractNumId
  std::unordered_map<int32_t, std::string> num_abstract;  // w:numId -> its w:abstractNumId
  // The numbering styles' w:numId by style id, indexed on the first link.
  std::unordered_map<std::string, int32_t> style_num;
  bool styles_indexed = false;
};

// Reads every w:num of the loaded numbering part into the context's
// numbering map (each w:num its own group; a later w:num of the same id
// takes the entry). Level definitions are read on first use.
void LoadNumbering(CDocxContext& ctx);

// The level `ilvl` of instance `num_id`, or null.
CNumberingStyle* FindNumberingLevel(CDocxContext& ctx, int32_t num_id, int32_t ilvl);
// The first level of instance `num_id` whose w:pStyle is `style_id`, or kUnset.
int32_t FindLevelByStyle(CDocxContext& ctx, int32_t num_id, const std::string& style_id);

// The numbering step at the end of a style's reading: the level found by the
// style's id becomes its level, and the level's paragraph properties lie
// under the style's own.
void ApplyNumberingToStyle(CStyle& style, CDocxContext& ctx);

// Number texts.
std::u16string FormatDecimal(int32_t n);
std::u16string FormatRoman(int32_t n);    // lower case; "" for 0
std::u16string FormatLetters(int32_t n);  // lower case; decimal below 1

}  // namespace papyrin
