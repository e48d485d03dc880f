#include "parts.h"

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
  return LoadXmlPart(bytes, doc) != nullptr;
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
  return LoadPackagePart(*ctx.m_Package.m_hZip, name, doc);
}

}  // namespace papyrin
