/*
 * Builds the style tables of a conversion and the effective formatting of one properties element.
 * Loading reads the document defaults and pushes them as the current style, registers each w:style
 * by id and, when it is marked default, by type, then flattens every w:basedOn chain in place.
 * StyleForNode later overlays a properties element on the flattened style it names.
 */
#include "styles_part.h"

#include <unordered_set>
#include <vector>

#include "context.h"

namespace papyrin {
namespace {

// A style kept for the whole conversion.
std::unique_ptr<CStyle> ReadDefinition(CDocxContext& ctx, const XmlNode* node) {
  std::unique_ptr<CStyle> style = DirectStyle(ctx, node);
  ctx.ChargeDefinition(*style);
  return style;
}

// Flattens the chain that starts at `style`: every style of the chain not
// flattened yet becomes itself overlaid on its flattened parent, root
// first. A flattened style has an empty based-on text, so later chains stop
// at it and the whole pass stays linear.
void FlattenChain(CDocxContext& ctx, CStyle* style) {
  std::vector<CStyle*> chain;
  std::unordered_set<const CStyle*> seen;
  // The seen set ends a cycle. For A based on B based on A, the walk collects A and B and stops
  // when A comes round again, leaving B as the root.
  for (CStyle* current = style; current != nullptr && seen.insert(current).second;) {
    chain.push_back(current);
    if (current->m_sBasedOn.empty()) break;
    const auto found = ctx.m_StylesById.find(current->m_sBasedOn);
    current = found == ctx.m_StylesById.end() ? nullptr : found->second.get();
  }
  // chain.back() is the root (or the style a cycle comes back from): it
  // stands on its own.
  chain.back()->m_sBasedOn.clear();
  // The pass runs root first, so each parent is already flat when its child is processed.
  // InheritFrom lets the source win, so the parent goes into a scratch style first and the child
  // over it, and the child is then cleared and refilled from the result. For A based on B based on
  // C, B becomes C overlaid with B, then A becomes that overlaid with A. A one-style chain runs no
  // pass.
  for (size_t i = chain.size() - 1; i-- > 0;) {
    CStyle flat;
    flat.InheritFrom(chain[i + 1]);
    flat.InheritFrom(chain[i]);
    chain[i]->Clear();
    chain[i]->InheritFrom(&flat);
  }
}

}  // namespace

std::unique_ptr<CStyle> DirectStyle(CDocxContext& ctx, const XmlNode* node) {
  std::unique_ptr<CStyle> style = ctx.NewStyle();
  // The text output of reading is discarded; only the properties collected into the style are
  // kept.
  std::string scratch;
  style->ReadChildren(node, scratch, ctx);
  return style;
}

void LoadStylesPart(CDocxContext& ctx) {
  const XmlNode* doc = ctx.m_pStylesDoc.DocumentNode();
  LoadDocDefaults(ctx, SelectSingleNode(doc, "/w:styles/w:docDefaults/w:pPrDefault/w:pPr"),
                  SelectSingleNode(doc, "/w:styles/w:docDefaults/w:rPrDefault/w:rPr"));
  // Chains are flattened only after every style is registered, since a w:basedOn may name a style
  // defined later in the part.
  for (const XmlNode* node : SelectNodes(doc, "/w:styles/w:style")) LoadStyle(ctx, node);
  ResolveBasedOn(ctx);
}

void LoadDocDefaults(CDocxContext& ctx, const XmlNode* par_props, const XmlNode* run_props) {
  if (par_props != nullptr) ctx.m_pDefaultParStyle = ReadDefinition(ctx, par_props);
  if (run_props != nullptr) ctx.m_pDefaultRunStyle = ReadDefinition(ctx, run_props);
  if (ctx.m_pDefaultParStyle) ctx.PushStyle(ctx.m_pDefaultParStyle.get());
  if (ctx.m_pDefaultRunStyle) ctx.PushStyle(ctx.m_pDefaultRunStyle.get());
}

void LoadStyle(CDocxContext& ctx, const XmlNode* node) {
  const std::string type = AttrText(node, "w:type");
  int32_t is_default = 2;
  ReadAttrOnOff(node, "w:default", is_default);
  const std::string id = AttrText(node, "w:styleId");
  if (is_default == 1 && !type.empty()) RegisterDefaultStyle(ctx, node, type);
  if (!id.empty()) RegisterStyle(ctx, node, id);
}

void RegisterStyle(CDocxContext& ctx, const XmlNode* node, const std::string& id) {
  // A repeated id replaces the earlier definition, so the last one in the part wins.
  ctx.m_StylesById.erase(id);
  auto style = std::make_unique<CStyle>();
  style->m_sStyleId = id;
  std::string scratch;
  style->ReadChildren(node, scratch, ctx);
  ctx.ChargeDefinition(*style);
  ctx.m_StylesById[id] = std::move(style);
}

void RegisterDefaultStyle(CDocxContext& ctx, const XmlNode* node, const std::string& type) {
  ctx.m_DefaultStyles.erase(type);
  ctx.m_DefaultStyles[type] = ReadDefinition(ctx, node);
}

void ResolveBasedOn(CDocxContext& ctx) {
  // Default styles also resolve their w:basedOn through the id table, and a style registered in
  // both maps is flattened separately in each object.
  for (auto* map : {&ctx.m_StylesById, &ctx.m_DefaultStyles}) {
    for (auto& entry : *map) {
      if (!entry.second->m_sBasedOn.empty()) FlattenChain(ctx, entry.second.get());
    }
  }
}

std::unique_ptr<CStyle> StyleForNode(CDocxContext& ctx, const XmlNode* node, const std::string& kind) {
  std::unique_ptr<CStyle> style = ctx.NewStyle();
  // Table defaults go in first so that the named and direct styles are laid over them.
  if (kind == "table") style->m_TableStyles.SetDefaults();
  const CStyle* named = nullptr;
  if (node != nullptr) {
    const char* path = kind == "paragraph" ? "w:pStyle/@w:val" : kind == "run" ? "w:rStyle/@w:val" : "w:tblStyle/@w:val";
    const std::string id = XPathText(node, path);
    if (!id.empty()) {
      // The id is recorded even when no such style exists, and then a paragraph or table falls
      // back to its kind's default style.
      style->m_sStyleNameUsed = id;
      const auto found = ctx.m_StylesById.find(id);
      if (found != ctx.m_StylesById.end()) named = found->second.get();
    }
  }
  if (named == nullptr && kind != "run") {
    const auto found = ctx.m_DefaultStyles.find(kind);
    if (found != ctx.m_DefaultStyles.end()) named = found->second.get();
  }
  // The named style is already flattened, so one overlay brings in its whole chain, and the node's
  // own properties, laid over last, win.
  if (named != nullptr) style->InheritFrom(named);
  if (node != nullptr) {
    std::unique_ptr<CStyle> direct = DirectStyle(ctx, node);
    style->InheritFrom(direct.get());
    ctx.RecycleStyle(std::move(direct));
  }
  return style;
}

}  // namespace papyrin
