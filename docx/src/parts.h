// The package record of one conversion and the reading of its parts.
#pragma once

#include <string>
#include <string_view>

#include "package.h"
#include "xml.h"

namespace papyrin {

class CDocxContext;

// The opened document, copied into the conversion context. The package and
// both documents belong to the caller of the conversion and outlive it.
struct DocxPackage {
  ZipPackage* m_hZip = nullptr;
  std::string m_sPath;    // the path of the DOCX file as the caller gave it
  std::string m_sFolder;  // the main part's folder with its trailing "/" ("/word/")
  const XmlDocument* m_pMainDoc = nullptr;
  const XmlDocument* m_pRels = nullptr;  // may hold nothing
};

// The relationship types the converter follows.
inline constexpr std::string_view kRelTheme =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
inline constexpr std::string_view kRelNumbering =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";
inline constexpr std::string_view kRelStyles =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr std::string_view kRelFontTable =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/fontTable";
inline constexpr std::string_view kRelSettings =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";

// LoadPackagePart: reads the entry and parses it within what is left of the
// package's node allowance; true only when both succeeded and the part has a
// root element. `doc` is emptied first. A part that passes the allowance
// marks the package's limit reached.
bool LoadPackagePart(ZipPackage& package, std::string_view name, XmlDocument& doc);

// The part name a relationship of the main part points at, found by type
// or by id; empty when there is none, when the relationship is external
// (TargetMode "External": never read), or when its target leaves the
// package root.
std::string FindRelationshipTarget(const CDocxContext& ctx, std::string_view type);
std::string FindRelationshipTargetById(const CDocxContext& ctx, std::string_view id);

// LoadRelatedPart: LoadPackagePart of a part name; false at once for an
// empty name. Throws ConversionLimit when the package's limit is reached.
bool LoadRelatedPart(CDocxContext& ctx, std::string_view name, XmlDocument& doc);

}  // namespace papyrin
