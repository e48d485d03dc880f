#include "convert.h"

#include <memory>
#include <new>

#include "context.h"
#include "document.h"
#include "parts.h"
#include "platform/system/paths.h"

namespace papyrin {
namespace {

constexpr const char* kMainContentType =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

void SetReason(std::string* reason, std::string text) {
  if (reason != nullptr) *reason = std::move(text);
}

}  // namespace

int ConvertPackage(ZipPackage& zip, std::string_view path, RtfResult** result,
                   std::string* reason) {
  XmlDocument types;
  if (!LoadPackagePart(zip, "[Content_Types].xml", types)) {
    SetReason(reason, "no content types: " + (zip.LastError().empty() ? types.LastError() : zip.LastError()));
    return -1;
  }
  std::string main_name;
  ReadXPathText(types.DocumentNode(),
                std::string("/Types/Override[@ContentType=\"") + kMainContentType + "\"]/@PartName",
                main_name);
  if (main_name.empty()) {
    SetReason(reason, "no main document part in the content types");
    return -1;
  }
  XmlDocument main_doc;
  if (!LoadPackagePart(zip, main_name, main_doc)) {
    SetReason(reason, "main part " + main_name + ": " +
                          (main_doc.LastError().empty() ? zip.LastError() : main_doc.LastError()));
    return -1;
  }
  const size_t slash = main_name.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : main_name.substr(0, slash + 1);
  const std::string file = main_name.substr(folder.size());
  XmlDocument rels;
  LoadPackagePart(zip, folder + "_rels/" + file + ".rels", rels);

  auto record = std::make_unique<RtfRecord>();
  record->text = record->storage.data();
  DocxPackage package;
  package.m_hZip = &zip;
  package.m_sPath.assign(path);
  package.m_sFolder = folder.empty() || folder.front() == '/' ? folder : "/" + folder;
  package.m_pMainDoc = &main_doc;
  package.m_pRels = &rels;
  int status = -1;
  std::string limit;
  try {
    CDocxDocument document;
    status = document.Convert(package, record->storage, static_cast<size_t>(zip.Limits().max_rtf_bytes));
  } catch (const ConversionLimit& reached) {
    limit = reached.reason;
  } catch (const std::bad_alloc&) {
    limit = "out of memory";
  }
  if (status != 0) {
    record->storage.clear();
    record->storage.shrink_to_fit();
    SetReason(reason, !limit.empty()          ? "conversion refused: " + limit
                      : zip.LastError().empty() ? "no styles part, or no root element in the main part"
                                                : "conversion failed: " + zip.LastError());
  }
  record->text = record->storage.data();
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
