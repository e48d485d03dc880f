/*
 * Reads list numbering from the numbering part and produces the list text written in front of
 * numbered paragraphs. LoadNumbering indexes each w:abstractNum and makes one CNumberingGroup per
 * w:num in the context's numbering map. Levels are built only when asked for: a group's GetLevel
 * reads its own level override or asks its CAbstractNumbering, which follows w:numStyleLink once
 * (indexing the styles part on the first link) and caches parsed level definitions shared by every
 * group using it. Each CNumberingStyle keeps a counter that WriteListText advances before
 * expanding the level text, restarting the deeper levels of its group. ApplyNumberingToStyle lays
 * a level's paragraph properties under a style's own.
 */
#include "numbering.h"

#include <algorithm>

#include "context.h"
#include "platform/text/rtf_escape.h"
#include "style.h"
#include "styles_part.h"

namespace papyrin {
namespace {

// Clamps a 64-bit result into int32 so counter arithmetic cannot wrap; for example, a start of
// INT32_MIN gives a restart value of INT32_MIN instead of INT32_MAX.
int32_t Saturate(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// Widens each byte to one UTF-16 unit, so it is meant for ASCII text such as digits.
std::u16string Ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// Only a to z change case; the roman and letter texts it is given are ASCII.
std::u16string Upper(std::u16string text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return text;
}

// The properties of a list level: the level's own formatting only, as
// when the numbering part was read before any style. A w:numPr inside it is
// not followed (a level naming its own list would never end).
std::unique_ptr<CStyle> LevelProperties(CDocxContext& ctx, const XmlNode* node) {
  // The flag is saved and restored rather than reset to false, so a nested level read leaves the
  // outer state as it was; while it is set, ApplyNumberingToStyle returns at once, which is how a
  // w:numPr inside the level goes unfollowed.
  const bool reading = ctx.m_bReadingListLevel;
  ctx.m_bReadingListLevel = true;
  std::unique_ptr<CStyle> style = DirectStyle(ctx, node);
  ctx.m_bReadingListLevel = reading;
  ctx.ChargeDefinition(*style);
  return style;
}

// The definition of level `ilvl` from its w:lvl element.
std::shared_ptr<const CNumberingLevelDef> ReadLevel(const XmlNode* lvl, int32_t ilvl, CDocxContext& ctx) {
  // Elements the w:lvl lacks keep the struct defaults ("decimal", start 1); a repeated element
  // overwrites the earlier one.
  auto def = std::make_shared<CNumberingLevelDef>();
  def->m_nLevel = ilvl;
  std::string text;
  for (const XmlNode* child = lvl->children; child != nullptr; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    const std::string name = GetNodeName(child);
    if (name == "w:numFmt") {
      if (ReadAttrText(child, "w:val", text)) def->m_sNumFmt = text;
    } else if (name == "w:start") {
      // An empty w:val keeps the default start of 1.
      if (ReadAttrText(child, "w:val", text) && !text.empty()) def->m_nStart = ParseDecimal(text);
    } else if (name == "w:lvlText") {
      ReadAttrTextW(child, "w:val", def->m_sLevelText);
    } else if (name == "w:pStyle") {
      ReadAttrText(child, "w:val", def->m_sStyleId);
    } else if (name == "w:pPr") {
      def->m_pParaProps = LevelProperties(ctx, child);
    } else if (name == "w:rPr") {
      def->m_pRunProps = LevelProperties(ctx, child);
    }
  }
  return def;
}

// The level index of a w:lvl, or -1 when absent or outside 0 to 8.
int32_t LevelIndex(const XmlNode* lvl) {
  int32_t ilvl = kUnset;
  // For example, w:ilvl 8 gives 8, while 9 or a missing attribute gives -1.
  if (!ReadAttrInt(lvl, "w:ilvl", ilvl) || ilvl < 0 || ilvl >= kMaxListLevels) return -1;
  return ilvl;
}

// The w:numId of every numbering style (a style whose paragraph properties
// name a list), for w:numStyleLink.
void IndexNumberingStyles(CDocxContext& ctx, CNumberingIndex& index) {
  // Set before the walk so the styles part is scanned only once, even when it has no numbering
  // style.
  index.styles_indexed = true;
  for (const XmlNode* style : SelectNodes(ctx.m_pStylesDoc.DocumentNode(), "/w:styles/w:style")) {
    int32_t num_id = kUnset;
    if (ReadXPathInt(style, "w:pPr/w:numPr/w:numId/@w:val", num_id)) {
      // emplace keeps the first style of a repeated id.
      index.style_num.emplace(AttrText(style, "w:styleId"), num_id);
    }
  }
}

}  // namespace

CNumberingLevelDef::~CNumberingLevelDef() = default;

// ---- CNumberingRef ----

CNumberingRef::CNumberingRef() {
  UseAttributeSlots(attribute_slots_);
  Register("m_ID", m_ID);
  Register("m_iLevel", m_iLevel);
  Clear();
}

bool CNumberingRef::ReadElement(const std::string& name, const XmlNode* node, std::string&,
                                CDocxContext&, bool& descend) {
  // At depth 0 only w:numPr is claimed, and claiming it is also the descent; the walk then offers
  // its children at depth 1 or more.
  if (depth_ == 0) {
    descend = name == "w:numPr";
    return descend;
  }
  if (name == "w:numId") {
    ReadAttrInt(node, "w:val", m_ID.m_nValue);
    return true;
  }
  if (name == "w:ilvl") {
    ReadAttrInt(node, "w:val", m_iLevel.m_nValue);
    return true;
  }
  return false;
}

void CNumberingRef::WriteRtf(std::string& out, CDocxContext& ctx) const {
  // Nothing is written for an unknown instance or level; when a level is found, each call advances
  // its counter.
  if (CNumberingStyle* level = FindNumberingLevel(ctx, m_ID.m_nValue, m_iLevel.m_nValue)) {
    level->WriteListText(out, ctx);
  }
}

// ---- levels and groups ----

CNumberingStyle::CNumberingStyle(std::shared_ptr<const CNumberingLevelDef> def, CNumberingGroup* group,
                                 int32_t start)
    : def_(std::move(def)), m_pGroup(group), start_(start) {
  Restart();
}

// One below start, so that the first Advance gives start: start 1 leaves 0, and the first number
// is 1.
void CNumberingStyle::Restart() { m_nCounter = Saturate(int64_t{start_} - 1); }

void CNumberingStyle::Advance() {
  m_nCounter = Saturate(int64_t{m_nCounter} + 1);
  // Advancing level 1 restarts levels 2 to 8 of the same instance; a definition without a level
  // index restarts nothing.
  if (m_pGroup != nullptr && def_->m_nLevel != kUnset) m_pGroup->RestartFrom(def_->m_nLevel + 1);
}

std::u16string CNumberingStyle::FormatNumber() const {
  const std::string& format = def_->m_sNumFmt;
  if (format == "none") return {};
  // A bullet is the first UTF-16 unit of the level text, or nothing when that text is empty.
  if (format == "bullet") return def_->m_sLevelText.substr(0, 1);
  if (format == "upperRoman") return Upper(FormatRoman(m_nCounter));
  if (format == "lowerRoman") return FormatRoman(m_nCounter);
  if (format == "upperLetter") return Upper(FormatLetters(m_nCounter));
  if (format == "lowerLetter") return FormatLetters(m_nCounter);
  // Unknown formats fall back to decimal.
  return FormatDecimal(m_nCounter);
}

// Placeholders are replaced in one pass from left to right: "%" and the
// digits after it (L, 0 when none) stand for level L - 1 — this level's
// number, a shallower level's own current number, or nothing for a deeper
// or missing level. Every occurrence of one placeholder gets the same text,
// so one pass gives what replacing each in turn gives, in linear time.
std::u16string CNumberingStyle::ExpandLevelText() const {
  // Bullets skip placeholder expansion entirely.
  if (def_->m_sNumFmt == "bullet") return FormatNumber();
  const std::u16string& text = def_->m_sLevelText;
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    if (text[i] != u'%') {
      out += text[i++];
      continue;
    }
    size_t end = i + 1;
    int64_t value = 0;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9') {
      // The digit value is capped at INT32_MAX so a long run of digits cannot overflow.
      value = std::min<int64_t>(value * 10 + (text[end] - u'0'), INT32_MAX);
      ++end;
    }
    // Example: "%1.%2." on level 1, with level 0 at 3 and this level at 2, gives "3.2."; a bare
    // "%" gives k = -1, finds no level and disappears, and "%5" on level 1 is deeper and also
    // disappears.
    const int64_t k = value - 1;
    const int32_t own = def_->m_nLevel;
    if (k == own) {
      out += FormatNumber();
    } else if (own != kUnset && k <= own && m_pGroup != nullptr) {
      // GetLevel may create the shallower level here; a level never advanced shows start - 1, for
      // example "0" for start 1.
      if (const CNumberingStyle* level = m_pGroup->GetLevel(static_cast<int32_t>(k))) out += level->FormatNumber();
    }
    i = end;
  }
  return out;
}

std::string CNumberingStyle::GetListText() const { return platform::text::EscapeRtfText(ExpandLevelText()); }

void CNumberingStyle::WriteListText(std::string& out, CDocxContext& ctx) {
  // The counter is advanced first, so the text shows the new number.
  Advance();
  out += '{';
  if (def_->m_pRunProps) {
    std::string words;
    def_->m_pRunProps->m_RunStyle.WriteRtf(words, ctx);
    if (!words.empty()) {
      out += words;
      out += ' ';
    }
  }
  out += GetListText();
  out += "\\tab }";
  ctx.CheckOutput(out);
}

// Follows w:numStyleLink: a definition that only names a numbering style
// takes the levels of the list that style names. A few steps at most, so a
// damaged part that links in a circle ends.
void CAbstractNumbering::Resolve(CDocxContext& ctx) {
  // Set first so that LevelNode resolves at most once, even when no link is followed.
  resolved_ = true;
  const XmlNode* node = node_;
  CNumberingIndex& index = ctx.m_NumberingIndex;
  // At most four links are followed; when a look-up fails, the w:lvl elements of the last node
  // reached are used.
  for (int step = 0; step < 4; ++step) {
    std::string link;
    if (!ReadXPathText(node, "w:numStyleLink/@w:val", link) || link.empty()) break;
    if (!index.styles_indexed) IndexNumberingStyles(ctx, index);
    const auto style = index.style_num.find(link);
    if (style == index.style_num.end()) break;
    const auto num = index.num_abstract.find(style->second);
    if (num == index.num_abstract.end()) break;
    const auto target = index.abstracts.find(num->second);
    // A link back to this definition stops at once.
    if (target == index.abstracts.end() || target->second.get() == this) break;
    node = target->second->node_;
  }
  for (const XmlNode* lvl : SelectNodes(node, "w:lvl")) {
    const int32_t i = LevelIndex(lvl);
    if (i >= 0) nodes_[static_cast<size_t>(i)] = lvl;  // a later w:lvl of one index wins
  }
}

const XmlNode* CAbstractNumbering::LevelNode(int32_t i, CDocxContext& ctx) {
  if (!resolved_) Resolve(ctx);
  // An index outside 0 to 8 gives null, but only after the definition has been resolved.
  return i < 0 || i >= kMaxListLevels ? nullptr : nodes_[static_cast<size_t>(i)];
}

std::shared_ptr<const CNumberingLevelDef> CAbstractNumbering::Level(int32_t i, CDocxContext& ctx) {
  const XmlNode* lvl = LevelNode(i, ctx);
  if (lvl == nullptr) return nullptr;
  auto& level = levels_[static_cast<size_t>(i)];
  // Cached per definition, so every group without an override for level i shares one parsed
  // definition.
  if (!level) level = ReadLevel(lvl, i, ctx);
  return level;
}

CNumberingGroup::CNumberingGroup(std::shared_ptr<CAbstractNumbering> abstract, CDocxContext& ctx)
    : abstract_(std::move(abstract)), ctx_(&ctx) {
  // kUnset marks "no start override" for each level; the level-override array starts null.
  start_override_.fill(kUnset);
}

void CNumberingGroup::ReadOverrides(const XmlNode* num) {
  for (const XmlNode* override_ : SelectNodes(num, "w:lvlOverride")) {
    const int32_t i = LevelIndex(override_);
    if (i < 0) continue;
    const auto k = static_cast<size_t>(i);
    int32_t start = kUnset;
    // A later w:lvlOverride for the same index overwrites the earlier values.
    if (ReadXPathInt(override_, "w:startOverride/@w:val", start)) start_override_[k] = start;
    if (const XmlNode* lvl = SelectSingleNode(override_, "w:lvl")) lvl_override_[k] = lvl;
  }
}

const XmlNode* CNumberingGroup::LevelNode(int32_t i) {
  if (i < 0 || i >= kMaxListLevels) return nullptr;
  const XmlNode* own = lvl_override_[static_cast<size_t>(i)];
  // An override w:lvl replaces the definition's level node entirely.
  return own != nullptr ? own : abstract_->LevelNode(i, *ctx_);
}

CNumberingStyle* CNumberingGroup::GetLevel(int32_t i) {
  if (i < 0 || i >= kMaxListLevels) return nullptr;
  const auto k = static_cast<size_t>(i);
  // tried_ remembers a missing level, so a null result is not looked up again.
  if (!tried_[k]) {
    tried_[k] = true;
    std::shared_ptr<const CNumberingLevelDef> def;
    // Override levels are parsed per group and not cached in the shared definition.
    def = lvl_override_[k] != nullptr ? ReadLevel(lvl_override_[k], i, *ctx_) : abstract_->Level(i, *ctx_);
    if (def) {
      // A start override wins over w:start: startOverride 5 makes the first number 5.
      const int32_t start = start_override_[k] != kUnset ? start_override_[k] : def->m_nStart;
      levels_[k] = std::make_unique<CNumberingStyle>(std::move(def), this, start);
    }
  }
  return levels_[k].get();
}

std::string CNumberingGroup::LevelStyleId(int32_t i) {
  // Reads the w:pStyle from the level element without building the level or its counter.
  return XPathText(LevelNode(i), "w:pStyle/@w:val");
}

void CNumberingGroup::RestartFrom(int32_t k) {
  // k is clamped to 0 to 9; 9, from advancing level 8, restarts nothing.
  for (size_t i = static_cast<size_t>(std::clamp(k, 0, kMaxListLevels)); i < levels_.size(); ++i) {
    if (levels_[i]) levels_[i]->Restart();
  }
}

// ---- loading and look-ups ----

void LoadNumbering(CDocxContext& ctx) {
  const XmlNode* doc = ctx.m_pNumberingDoc.DocumentNode();
  CNumberingIndex& index = ctx.m_NumberingIndex;
  // The first w:abstractNum of each id, as the selector would find it.
  for (const XmlNode* node : SelectNodes(doc, "w:numbering/w:abstractNum")) {
    std::string id;
    if (ReadAttrText(node, "w:abstractNumId", id)) {
      // emplace keeps the first definition of a repeated id.
      index.abstracts.emplace(std::move(id), std::make_shared<CAbstractNumbering>(node));
    }
  }
  for (const XmlNode* num : SelectNodes(doc, "/w:numbering/w:num")) {
    int32_t num_id = kUnset, abstract_id = kUnset;
    if (!ReadAttrInt(num, "w:numId", num_id)) continue;
    if (!ReadXPathInt(num, "w:abstractNumId/@w:val", abstract_id)) continue;
    // The integer id is turned back into decimal text to match the text keys of abstracts.
    const std::string key = std::to_string(abstract_id);
    // Recorded even when no definition has that id, so a numbering-style link can still reach the
    // id.
    index.num_abstract[num_id] = key;
    const auto found = index.abstracts.find(key);
    if (found == index.abstracts.end()) continue;
    auto group = std::make_unique<CNumberingGroup>(found->second, ctx);
    group->ReadOverrides(num);
    // A later w:num with the same id replaces the group and drops its counters.
    ctx.m_NumberingMap[num_id] = std::move(group);
  }
}

CNumberingStyle* FindNumberingLevel(CDocxContext& ctx, int32_t num_id, int32_t ilvl) {
  const auto found = ctx.m_NumberingMap.find(num_id);
  return found == ctx.m_NumberingMap.end() ? nullptr : found->second->GetLevel(ilvl);
}

int32_t FindLevelByStyle(CDocxContext& ctx, int32_t num_id, const std::string& style_id) {
  const auto found = ctx.m_NumberingMap.find(num_id);
  if (found == ctx.m_NumberingMap.end()) return kUnset;
  // The first matching level wins, scanning from 0 to 8.
  for (int32_t i = 0; i < kMaxListLevels; ++i) {
    if (found->second->LevelStyleId(i) == style_id) return i;
  }
  return kUnset;
}

void ApplyNumberingToStyle(CStyle& style, CDocxContext& ctx) {
  CNumberingRef& ref = style.m_Numbering;
  // Skipped while a list level is being read, so a level's properties cannot pull in a list again.
  if (ref.m_ID.m_nValue == kUnset || ctx.m_bReadingListLevel) return;
  if (!style.m_sStyleId.empty()) {
    const int32_t level = FindLevelByStyle(ctx, ref.m_ID.m_nValue, style.m_sStyleId);
    // A level matched by the style id wins over any w:ilvl the style gave.
    if (level != kUnset) ref.m_iLevel.m_nValue = level;
  }
  const CNumberingStyle* level = FindNumberingLevel(ctx, ref.m_ID.m_nValue, ref.m_iLevel.m_nValue);
  if (level == nullptr || !level->Def().m_pParaProps) return;
  // The level's properties go in first and the style's set values on top of them: a level indent
  // of 720 under a style indent of 360 gives 360.
  CStyle combined;
  combined.InheritFrom(level->Def().m_pParaProps.get());
  combined.InheritFrom(&style);
  // Clearing would also drop the style's id and w:basedOn, which the chain
  // flattening still needs: they are kept.
  std::string id = std::move(style.m_sStyleId), based_on = std::move(style.m_sBasedOn),
              used = std::move(style.m_sStyleNameUsed);
  // Clear and InheritFrom replace the style's values with the combined ones.
  style.Clear();
  style.InheritFrom(&combined);
  style.m_sStyleId = std::move(id);
  style.m_sBasedOn = std::move(based_on);
  style.m_sStyleNameUsed = std::move(used);
}

// ---- number texts ----

std::u16string FormatDecimal(int32_t n) { return Ascii(std::to_string(n)); }

// Greedy steps through the table: a step with a positive amount writes the smaller letter and
// raises the remainder so that the larger letter follows. For example, 1900 gives m (900 left), c
// (1000 left), m (0 left), which is "mcm", and 4 gives i (5 left) then v, which is "iv".
std::u16string FormatRoman(int32_t n) {
  struct Step {
    uint32_t value;
    char letter;
    int32_t amount;
  };
  static constexpr Step kSteps[] = {
      {1000, 'm', -1000}, {900, 'c', 100}, {500, 'd', -500}, {400, 'c', 100}, {100, 'c', -100},
      {90, 'x', 10},      {50, 'l', -50},  {40, 'x', 10},    {10, 'x', -10},  {9, 'i', 1},
      {5, 'v', -5},       {4, 'i', 1},     {1, 'i', -1},
  };
  // The numeral must fit 63 letters; a longer one (or a negative number,
  // which compares as a huge unsigned one) gives the decimal text.
  std::u16string out;
  // The remainder is unsigned, so a negative n becomes huge and runs into the 63-letter limit.
  uint32_t remainder = static_cast<uint32_t>(n);
  while (true) {
    const Step* step = nullptr;
    for (const Step& s : kSteps) {
      if (s.value <= remainder) {
        step = &s;
        break;
      }
    }
    // No step fits only at 0, which ends the numeral; 0 alone gives "".
    if (step == nullptr) break;
    if (out.size() == 63) return FormatDecimal(n);
    out += static_cast<char16_t>(step->letter);
    // The sum is taken in 64 bits before narrowing back, so subtracting a step never wraps.
    remainder = static_cast<uint32_t>(static_cast<int64_t>(remainder) + step->amount);
  }
  return out;
}

std::u16string FormatLetters(int32_t n) {
  if (n < 1) return FormatDecimal(n);
  // One letter that cycles every 26 numbers: 1 gives "a", 26 gives "z" and 27 gives "a" again.
  return std::u16string(1, static_cast<char16_t>(u'a' + (n - 1) % 26));
}

}  // namespace papyrin
