#include "convert.h"

#include <cctype>
#include <memory>
#include <new>
#include <vector>

#include "context.h"
#include "document.h"
#include "parts.h"
#include "platform/system/paths.h"

namespace papyrin {
namespace {

// The content types of a main document part: a document, a template, and
// both with macros (which are never read, run or kept).
constexpr std::string_view kMainContentTypes[] = {
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml",
    "application/vnd.ms-word.document.macroEnabled.main+xml",
    "application/vnd.ms-word.template.macroEnabledTemplate.main+xml",
};

constexpr std::string_view kOfficeDocumentRelationships[] = {
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
    "http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument",
};

// The parts of a document the converter leaves out, by the relationship
// type of the main part that names them.
struct LeftOut {
  std::string_view type_suffix;
  std::string_view what;
};
constexpr LeftOut kLeftOut[] = {
    {"/footnotes", "footnotes"}, {"/endnotes", "endnotes"}, {"/header", "headers"},
    {"/footer", "footers"},      {"/comments", "comments"},
};

void SetReason(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
}

bool IsMainContentType(std::string_view type) {
  for (std::string_view main : kMainContentTypes) {
    if (type == main) return true;
  }
  return false;
}

// Part names and extensions compare without ASCII case.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y && std::tolower(x) != std::tolower(y)) return false;
  }
  return true;
}

// The content type of a part: its Override, else the Default of its
// extension.
std::string ContentTypeOf(const XmlDocument& types, std::string_view part) {
  const XmlNode* root = SelectSingleNode(types.DocumentNode(), "Types");
  for (const XmlNode* node : SelectNodes(root, "Override")) {
    if (SameIgnoringCase(AttrText(node, "PartName"), part)) return AttrText(node, "ContentType");
  }
  const size_t dot = part.rfind('.');
  if (dot == std::string_view::npos || part.find('/', dot) != std::string_view::npos) return {};
  const std::string_view extension = part.substr(dot + 1);
  for (const XmlNode* node : SelectNodes(root, "Default")) {
    if (SameIgnoringCase(AttrText(node, "Extension"), extension)) return AttrText(node, "ContentType");
  }
  return {};
}

// The main part: the target of the package's officeDocument relationship
// when its content type is a main one (typed by an Override or a Default),
// else the first Override of a main content type; empty when neither.
std::string FindMainPart(ZipPackage& zip, const XmlDocument& types) {
  XmlDocument rels;
  if (LoadPackagePart(zip, "_rels/.rels", rels)) {
    for (const XmlNode* rel : SelectNodes(rels.DocumentNode(), "Relationships/Relationship")) {
      const std::string type = AttrText(rel, "Type");
      bool office = false;
      for (std::string_view known : kOfficeDocumentRelationships) office = office || type == known;
      if (!office || AttrText(rel, "TargetMode") == "External") continue;
      const std::string part = ResolvePartName("/", AttrText(rel, "Target"));
      if (!part.empty() && IsMainContentType(ContentTypeOf(types, part))) return part;
    }
  }
  const XmlNode* root = SelectSingleNode(types.DocumentNode(), "Types");
  for (const XmlNode* node : SelectNodes(root, "Override")) {
    if (IsMainContentType(AttrText(node, "ContentType"))) return AttrText(node, "PartName");
  }
  return {};
}

// The notes every note part holds whatever the document says: the lines
// that separate the notes from the body. They are no content of their own.
bool IsSeparatorNote(const XmlNode* node) {
  if (!NodeIs(node, "w:footnote") && !NodeIs(node, "w:endnote")) return false;
  const std::string type = AttrText(node, "w:type");
  return type == "separator" || type == "continuationSeparator" || type == "continuationNotice";
}

// True when the element holds something a reader would miss: text, a
// symbol, a picture or object, or a field (a page number in a footer).
// Producers write note and comment parts into every package, and headers
// made of one empty paragraph, so the presence of a part says nothing.
bool HoldsContent(const XmlNode* node) {
  for (const XmlNode* child = node->children; child != nullptr; child = child->next) {
    if (child->type != XML_ELEMENT_NODE || IsSeparatorNote(child)) continue;
    if (NodeIs(child, "w:t") || NodeIs(child, "w:delText")) {
      if (!NodeTextUtf8(child).empty()) return true;
      continue;
    }
    if (NodeIs(child, "w:sym") || NodeIs(child, "w:drawing") || NodeIs(child, "w:pict") ||
        NodeIs(child, "w:object") || NodeIs(child, "w:fldSimple") || NodeIs(child, "w:instrText"))
      return true;
    if (HoldsContent(child)) return true;
  }
  return false;
}

// "left out: footnotes, headers" for the parts of the document that the
// main part's relationships name, that hold content, and that the converter
// does not read. A named part that is missing holds nothing; one that is
// there but does not read may hold anything, so it is named.
std::string LeftOutParts(ZipPackage& zip, const std::string& folder, const XmlDocument& rels) {
  std::string list;
  const std::vector<const XmlNode*> all = SelectNodes(rels.DocumentNode(), "Relationships/Relationship");
  for (const LeftOut& kind : kLeftOut) {
    bool held = false;
    for (const XmlNode* rel : all) {
      if (!AttrText(rel, "Type").ends_with(kind.type_suffix)) continue;
      if (AttrText(rel, "TargetMode") == "External") continue;
      const std::string part = ResolvePartName(folder, AttrText(rel, "Target"));
      if (part.empty() || !zip.HasEntry(part)) continue;
      XmlDocument doc;
      held = !LoadPackagePart(zip, part, doc) || HoldsContent(doc.Root());
      if (held) break;
    }
    if (!held) continue;
    list += list.empty() ? "converted the body only; left out: " : ", ";
    list += kind.what;
  }
  return list;
}

}  // namespace

int ConvertPackage(ZipPackage& zip, std::string_view path, RtfResult** result,
                   std::string* reason) {
  XmlDocument types;
  if (!LoadPackagePart(zip, "[Content_Types].xml", types)) {
    SetReason(reason, "no content types: " + (zip.LastError().empty() ? types.LastError() : zip.LastError()));
    return -1;
  }
  const std::string main_name = FindMainPart(zip, types);
  if (main_name.empty()) {
    SetReason(reason, "no main document part in the package");
    return -1;
  }
  XmlDocument main_doc;
  if (!LoadPackagePart(zip, main_name, main_doc)) {
    SetReason(reason, zip.LimitReached() ? "conversion refused: " + zip.LimitReason()
                                         : "main part " + main_name + ": " +
                                               (main_doc.LastError().empty() ? zip.LastError() : main_doc.LastError()));
    return -1;
  }
  if (!NodeIs(main_doc.Root(), "w:document")) {
    // A root of another namespace (or of none) holds no body this converter
    // can read: converting it would report an empty document as a success.
    SetReason(reason, "main part " + main_name + ": its root is not a WordprocessingML document");
    return -1;
  }
  const size_t slash = main_name.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : main_name.substr(0, slash + 1);
  const std::string file = main_name.substr(folder.size());
  XmlDocument rels;
  LoadPackagePart(zip, folder + "_rels/" + file + ".rels", rels);

  auto record = std::make_unique<RtfRecord>();
  DocxPackage package;
  package.m_hZip = &zip;
  package.m_sPath.assign(path);
  package.m_sFolder = folder.empty() || folder.front() == '/' ? folder : "/" + folder;
  package.m_pMainDoc = &main_doc;
  package.m_pRels = &rels;
  int status = -1;
  std::string limit, failure;
  try {
    CDocxDocument document;
    status = document.Convert(package, record->storage, static_cast<size_t>(zip.Limits().max_rtf_bytes));
    failure = document.Failure();
  } catch (const ConversionLimit& reached) {
    limit = reached.reason;
  } catch (const std::bad_alloc&) {
    limit = "out of memory";
  }
  if (status == 0 && zip.LimitReached()) {
    status = -1;
    limit = zip.LimitReason();
  }
  if (status != 0) {
    record->storage.clear();
    record->storage.shrink_to_fit();
    record->reason_storage = !limit.empty() ? "conversion refused: " + limit : "conversion failed: " + failure;
  } else {
    record->reason_storage = LeftOutParts(zip, package.m_sFolder, rels);
  }
  SetReason(reason, record->reason_storage);
  record->text = record->storage.data();
  record->reason = record->reason_storage.c_str();
  *result = record.release();
  return status;
}

int ConvertFile(const char* path, RtfResult** result, std::string* reason,
                const PackageLimits& limits) {
  if (result == nullptr) return -1;
  *result = nullptr;
  // The bytes say what the file is; its name is not looked at, so a path
  // without an extension converts too.
  if (path == nullptr) {
    SetReason(reason, "no path");
    return -1;
  }
  std::string native;
  if (!platform::system::ToNativePath(path, native)) {
    SetReason(reason, std::string("not a usable path: ") + path);
    return -1;
  }
  std::unique_ptr<ZipPackage> zip = ZipPackage::OpenFile(native, reason, limits);
  if (zip == nullptr) return -1;
  return ConvertPackage(*zip, path, result, reason);
}

int ConvertBuffer(std::string_view bytes, RtfResult** result, std::string* reason,
                  const PackageLimits& limits) {
  if (result == nullptr) return -1;
  *result = nullptr;
  std::unique_ptr<ZipPackage> zip = ZipPackage::OpenBuffer(bytes, reason, limits);
  if (zip == nullptr) return -1;
  return ConvertPackage(*zip, "memory.docx", result, reason);
}

}  // namespace papyrin
