#include "parts.h"

#include <algorithm>

#include "context.h"

namespace papyrin {
namespace {

std::string FindTarget(const CDocxContext& ctx, std::string_view attribute,
                       std::string_view value) {
  const XmlDocument* rels = ctx.m_Package.m_pRels;
  if (rels == nullptr || !rels->IsLoaded()) return {};
  // Compared directly rather than through a formatted path, so an id holding
  // quotes stays a plain value.
  for (const XmlNode* relationship : SelectNodes(rels->DocumentNode(), "Relationships/Relationship")) {
    if (AttrText(relationship, attribute) != value) continue;
    if (AttrText(relationship, "TargetMode") == "External") continue;
    std::string target;
    if (!ReadAttrText(relationship, "Target", target) || target.empty()) continue;
    return ResolvePartName(ctx.m_Package.m_sFolder, target);
  }
  return {};
}

}  // namespace

bool LoadPackagePart(ZipPackage& package, std::string_view name, XmlDocument& doc) {
  doc.Reset();
  std::string bytes;
  if (!package.ReadEntry(name, bytes)) return false;
  const uint64_t allowance = package.NodeAllowance();
  const uint64_t left = allowance - std::min(allowance, package.NodesCharged());
  const bool loaded = LoadXmlPart(bytes, doc, left) != nullptr;
  package.ChargeNodes(doc.NodeCount());
  if (doc.NodeLimitReached()) {
    package.ReachLimit("part " + std::string(name) + " refused: the package's XML passes " +
                       package.NodeAllowanceText());
  }
  return loaded;
}

std::string FindRelationshipTarget(const CDocxContext& ctx, std::string_view type) {
  return FindTarget(ctx, "Type", type);
}

std::string FindRelationshipTargetById(const CDocxContext& ctx, std::string_view id) {
  return FindTarget(ctx, "Id", id);
}

bool LoadRelatedPart(CDocxContext& ctx, std::string_view name, XmlDocument& doc) {
  doc.Reset();
  if (name.empty() || ctx.m_Package.m_hZip == nullptr) return false;
  ZipPackage& package = *ctx.m_Package.m_hZip;
  if (LoadPackagePart(package, name, doc)) return true;
  // A part refused by a bound of the package ends the conversion: going on
  // without it would report success with a document cut short.
  if (package.LimitReached()) throw ConversionLimit{package.LimitReason()};
  return false;
}

}  // namespace papyrin
