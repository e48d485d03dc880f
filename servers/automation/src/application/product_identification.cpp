/*
 * Works out which product a path, folder or registry key belongs to, and answers the product
 * tables' questions about a product type. Trimmed and SplitPoint split path text into a company
 * key and a tail. IdentifyProductFromPath matches the tail against the product table's names and
 * falls back to the folder's program signatures. The type look-ups share RowOfType, so each
 * prefers an installed row over the type's first row. Installation is tested through the context's
 * settings object, while FindProductAppName and AppTypeFromInstalledProducts read
 * HKEY_LOCAL_MACHINE through a settings store of their own.
 */
#include "application/product_identification.h"

#include <sys/stat.h>

#include "platform/text/case_table.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/settings_store.h"

namespace lingoport {

namespace {

using qob::common::IsSeparator;

constexpr std::string_view kSoftware = "Software";
// "Software\" and the first character of the company.
constexpr size_t kCompanyStart = 9;
constexpr size_t kMaxAppNameLength = 254;
constexpr std::string_view kDefaultDisplayName = "Language Translator";
constexpr std::string_view kCompanyName = "Velmora LLC";

bool IsBlankOrSeparator(char c) { return c == ' ' || IsSeparator(c); }

// Blanks, slashes and backslashes removed at both ends; a native absolute
// path keeps its root "/", so that its folder stays absolute.
std::string Trimmed(std::string_view path) {
  size_t begin = 0;
  while (begin < path.size() && path[begin] == ' ') ++begin;
  // This is decided before leading separators are stripped, so "/usr/lib/" comes back as
  // "/usr/lib". "//host/share" counts as no native root and loses every leading slash, and a lone
  // "/" trims to empty and stays empty.
  const bool native_root = begin < path.size() && path[begin] == '/' &&
                           (begin + 1 >= path.size() || !IsSeparator(path[begin + 1]));
  while (begin < path.size() && IsBlankOrSeparator(path[begin])) ++begin;
  size_t end = path.size();
  while (end > begin && IsBlankOrSeparator(path[end - 1])) --end;
  std::string result(path.substr(begin, end - begin));
  if (native_root && !result.empty()) result.insert(0, "/");
  return result;
}

bool BeginsWithSoftware(std::string_view path) {
  // A separator must follow the eight letters, so neither "Softwarex\Co" nor "Software" alone
  // counts.
  return path.size() > kSoftware.size() &&
         platform::text::EqualsNoCase(path.substr(0, kSoftware.size()), kSoftware) &&
         IsSeparator(path[kSoftware.size()]);
}

// The separator that splits a trimmed path into its company (or folder) and
// its tail; npos when there is none.
size_t SplitPoint(std::string_view path) {
  if (BeginsWithSoftware(path)) {
    // Starting at 9 skips "Software\" and the company's first character. In "Software\Co\Prod\Sub"
    // the split is at 11, giving "Software\Co" and "Prod\Sub".
    for (size_t i = kCompanyStart; i < path.size(); ++i) {
      if (IsSeparator(path[i])) return i;
    }
    return std::string_view::npos;
  }
  for (size_t i = path.size(); i > 0; --i) {
    if (IsSeparator(path[i - 1])) return i - 1;
  }
  return std::string_view::npos;
}

enum class FileKind { kMissing, kFolder, kRegular, kOther };

FileKind KindOf(std::string_view path) {
  std::string native;
  struct stat st {};
  // An empty path, one with no native form, or one that stat cannot read all count as missing.
  if (path.empty() || !qob::common::NativePathOf(path, native) || stat(native.c_str(), &st) != 0)
    return FileKind::kMissing;
  if (S_ISDIR(st.st_mode)) return FileKind::kFolder;
  return S_ISREG(st.st_mode) ? FileKind::kRegular : FileKind::kOther;
}

// The first signature row whose programs the folder holds, and none of its
// excluded ones.
int32_t IdentifyFolder(std::string_view folder) {
  // Rows are tried in table order; a folder that matches none gives 0.
  for (const ProductSignatureRow& row : ProductSignatureTable()) {
    bool matches = true;
    for (std::string_view name : row.required) {
      if (!(matches = ProgramFileExists(folder, name))) break;
    }
    for (std::string_view name : row.excluded) {
      if (!matches) break;
      matches = !ProgramFileExists(folder, name);
    }
    if (matches) return row.app_type;
  }
  return 0;
}

// The first installed row of the type, else its first row; null when no row
// has the type.
const ProductRow* RowOfType(const AppContext& context, int32_t app_type) {
  const ProductRow* first = nullptr;
  // The whole table is scanned, so an installed row later in the table beats an earlier row of the
  // same type that is not installed.
  for (const ProductRow& row : ProductTable()) {
    if (row.app_type != app_type) continue;
    if (IsProductInstalled(context, row)) return &row;
    if (!first) first = &row;
  }
  return first;
}

}  // namespace

int32_t IdentifyProductFromPath(std::string_view path) {
  // A program named in no row is identified once, by its folder.
  std::string current(path);
  // Round one tests the path itself. Only a regular file that matches no row gets a second round,
  // with its parent folder. Anything still unmatched after that gives 0.
  for (int round = 0; round < 2; ++round) {
    const FileKind kind = KindOf(current);
    if (kind == FileKind::kFolder) return IdentifyFolder(current);
    // A path that does not exist, such as a product key, is matched only by its tail:
    // "Software\Co\Prod\Sub" is looked up as "Prod\Sub".
    const std::string tail = GetKeyTail(current);
    for (const ProductRow& row : ProductTable()) {
      if (!NamesProgram(tail, row.name)) continue;
      if (!row.required_file.empty() && !qob::common::FileExists(qob::common::MakePath(
                                            GetCompanyKey(current), row.required_file)))
        continue;
      // Types 10 and 30 are never answered as they are; they become the type of the first product
      // family installed below the row's root.
      if (row.app_type == 10 || row.app_type == 30)
        return AppTypeFromInstalledProducts(row.registry_root);
      return row.app_type;
    }
    if (kind != FileKind::kRegular) return 0;
    current = qob::common::GetParentFolder(current);
  }
  return 0;
}

std::string FindKeyWithValue(const AppContext& context, std::string_view key,
                             std::string_view name) {
  std::string k(key);
  // The loop stops on an empty key or on "Software" itself, so that key is never tested.
  while (!k.empty() && !platform::text::EqualsNoCase(k, kSoftware)) {
    if (context.settings->ExistRegVar(context.hkey_root, k, name)) return k;
    k = qob::common::GetParentFolder(k);
  }
  return std::string(key);
}

bool IsProductInstalled(const AppContext& context, const ProductRow& row) {
  return context.settings->ExistRegKey(context.hkey_root, ProductKeyOf(row));
}

std::string GetProductRegKey(const AppContext& context, int32_t app_type) {
  const ProductRow* row = RowOfType(context, app_type);
  return row ? ProductKeyOf(*row) : std::string();
}

std::string GetProductTitle(const AppContext& context, int32_t app_type) {
  const ProductRow* row = RowOfType(context, app_type);
  return row ? std::string(row->name) : std::string();
}

int32_t GetProductFlags(const AppContext& context, int32_t app_type) {
  const ProductRow* row = RowOfType(context, app_type);
  return row ? row->flags : 0;
}

int32_t GetProductCompany(const AppContext& context, int32_t app_type) {
  // A type of 0 or below ignores types and takes the first installed row anywhere in the table.
  if (app_type <= 0) {
    for (const ProductRow& row : ProductTable()) {
      if (IsProductInstalled(context, row)) return row.company_code;
    }
    return 0;
  }
  const ProductRow* row = RowOfType(context, app_type);
  return row ? row->company_code : 0;
}

std::string GetCompanyKey(std::string_view path) {
  const std::string trimmed = Trimmed(path);
  const size_t split = SplitPoint(trimmed);
  if (split == std::string::npos) return trimmed;
  // A native root's folder is the root itself.
  return trimmed.substr(0, split == 0 ? 1 : split);
}

std::string GetKeyTail(std::string_view path) {
  const std::string trimmed = Trimmed(path);
  const size_t split = SplitPoint(trimmed);
  return split == std::string::npos ? trimmed : trimmed.substr(split + 1);
}

std::string CompanyRegPartOf(std::string_view registry_root) {
  const std::string trimmed = Trimmed(registry_root);
  size_t split = std::string::npos;
  // "Software\Co\Sub" gives "Co\Sub". Any other root keeps what follows its last separator; a root
  // with no separator comes back trimmed.
  if (BeginsWithSoftware(trimmed)) {
    split = kSoftware.size();
  } else {
    for (size_t i = trimmed.size(); i > 0 && split == std::string::npos; --i) {
      if (IsSeparator(trimmed[i - 1])) split = i - 1;
    }
  }
  return split == std::string::npos ? trimmed : trimmed.substr(split + 1);
}

std::string GetCompanyRegPart(int32_t app_type) {
  for (const ProductRow& row : ProductTable()) {
    if (row.app_type == app_type) return CompanyRegPartOf(row.registry_root);
  }
  return {};
}

std::string GetCompanyName(int32_t) { return std::string(kCompanyName); }

std::string GetProductDisplayName(const AppContext& context) {
  std::string name;
  // An option that exists but is empty falls through as if it were missing.
  if (context.settings->GetRegistryOptionStr("ProductAppName", name) && !name.empty()) return name;
  if (FindProductAppName(name)) return name;
  return std::string(kDefaultDisplayName);
}

bool FindProductAppName(std::string& name) {
  qob::common::CReadFromSettings store;
  for (const ProductRow& row : ProductTable()) {
    // Always reads HKEY_LOCAL_MACHINE, whatever root the context holds; empty values are skipped.
    if (store.RegReadText(HKEY_LOCAL_MACHINE, ProductKeyOf(row), "ProductAppName", name) &&
        !name.empty()) {
      if (name.size() > kMaxAppNameLength) name.resize(kMaxAppNameLength);
      return true;
    }
  }
  name.clear();
  return false;
}

int32_t AppTypeFromInstalledProducts(std::string_view root) {
  qob::common::CReadFromSettings store;
  // Sub-keys are taken in enumeration order, each tested against every family, so the first
  // sub-key with a known prefix decides.
  const auto names =
      ProductSubKeys(store, root.empty() ? ProductExeTable().front().registry_root : root);
  for (const std::string& name : names) {
    for (const ProductExeRow& row : ProductExeTable()) {
      if (IsOfFamily(name, row)) return row.app_type;
    }
  }
  return 0;
}

int32_t DefaultOptionTabs(const AppContext& context) {
  for (const ProductRow& row : ProductTable()) {
    // An installed add-in row adds tab 4 to the default 3, giving 7.
    if (row.app_type == kAppOfficeAddIn && IsProductInstalled(context, row)) return 7;
  }
  return 3;
}

}  // namespace lingoport
