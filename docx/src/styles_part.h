// The styles part: document defaults, named styles, the flattening of
// w:basedOn chains, and the effective formatting of one properties element.
#pragma once

#include <memory>
#include <string>

#include "style.h"

namespace papyrin {

// Reads the loaded styles part into the context: document defaults (pushed
// as the current style), every w:style, then ResolveBasedOn.
void LoadStylesPart(CDocxContext& ctx);

// The document defaults: each given node is read into its own style, then
// both are pushed, paragraph first, so the current style becomes the
// start-up defaults overlaid with them.
void LoadDocDefaults(CDocxContext& ctx, const XmlNode* par_props, const XmlNode* run_props);

// One w:style: registered as the default of its w:type when w:default is on
// and the type is not empty, and under its w:styleId when that is not empty
// (a default style is thereby read into two objects).
void LoadStyle(CDocxContext& ctx, const XmlNode* node);
void RegisterStyle(CDocxContext& ctx, const XmlNode* node, const std::string& id);
void RegisterDefaultStyle(CDocxContext& ctx, const XmlNode* node, const std::string& type);

// Flattens every style's w:basedOn chain into the style. A chain ends at a
// style not found, at an empty w:basedOn, and at a style already in it (a
// damaged part never loops). Linear in the number of styles.
void ResolveBasedOn(CDocxContext& ctx);

// The node's own properties, without any named or default style.
std::unique_ptr<CStyle> DirectStyle(CDocxContext& ctx, const XmlNode* node);

// The effective formatting of a properties node (w:pPr, w:rPr, w:tblPr; may
// be null) of kind "paragraph", "run" or "table": the style it names (else
// the default style of the kind, not for runs), then its own properties.
std::unique_ptr<CStyle> StyleForNode(CDocxContext& ctx, const XmlNode* node, const std::string& kind);

}  // namespace papyrin
