/*
 * Holds the constant product tables and the name tests that read them. The product table mixes
 * product keys and program file names, each with a type, company code 1, the company root and
 * flags. Its order matters, because type look-ups take the first installed row, else the first row
 * of the type. The family table maps sub-key name prefixes to types, and the signature table lists
 * the programs a folder must hold and must not hold. All name comparisons ignore case.
 */
#include "application/product_tables.h"

#include "platform/text/case_table.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/settings_store.h"

namespace lingoport {

namespace {

constexpr int32_t kProductFlags = 517;
constexpr int32_t kToolFlags = 1;

constexpr ProductRow Product(std::string_view name, int32_t type, int32_t flags = kProductFlags) {
  return ProductRow{name, {}, type, 1, kCompanyRoot, flags};
}

// Within a type the 5.0 rows come first, so with nothing installed a type resolves to its 5.0 row.
// Type-10 rows are turned into an installed product's type during identification.
constexpr ProductRow kProducts[] = {
    Product("Velmora Office 5.0", 1),
    Product("Velmora Translator 5.0", 2),
    Product("Velmora Assistant 5.0", 3),
    Product("Velmora Web 5.0", 4),
    Product("Velmora Mail 5.0", 5),
    Product("Velmora Suite 5.0", 6),
    Product("Velmora Office 4.5", 1),
    Product("Velmora Translator 4.5", 2),
    Product("Velmora Assistant 4.5", 3),
    Product("Velmora Web 4.5", 4),
    Product("Velmora Mail 4.5", 5),
    Product("Velmora Suite 4.5", 6),
    Product("Velmora Office 4.0", 1),
    Product("Velmora Translator 4.0", 2),
    Product("Velmora Assistant 4.0", 3),
    Product("Velmora Web 4.0", 4),
    Product("Velmora Mail 4.0", 5),
    Product("Velmora Suite 4.0", 6),
    Product("Halvern 5.0", 7),
    Product("Halvern 4.0", 7),
    Product("Halvern 5.0\\Dictionaries\\Dictionary1", 71),
    Product("Halvern 5.0\\Dictionaries\\Dictionary3", 73),
    Product("Halvern 5.0\\Dictionaries\\Dictionary5", 75),
    Product("Halvern 4.0\\Dictionaries\\Dictionary1", 71),
    Product("Halvern 4.0\\Dictionaries\\Dictionary3", 73),
    Product("Halvern 4.0\\Dictionaries\\Dictionary5", 75),
    Product("TolvaneDe.exe", 2),
    Product("TolvaneEn.exe", 2),
    Product("TolvaneEs.exe", 2),
    Product("TolvaneIt.exe", 2),
    Product("TolvaneFr.exe", 2),
    Product("Sidekin.exe", 3),
    Product("Sarnet.exe", 4),
    Product("Brovane.dll", 4),
    Product("Kestrow.exe", 5),
    Product("VlmOffice.exe", 1),
    Product("VlmOptions.exe", 10, kToolFlags),
    Product("Glossdesk.exe", 10, kToolFlags),
    Product("VlmLUpdate.exe", 10, kToolFlags),
    Product("VlmAbout.exe", 10, kToolFlags),
    Product("WordPro.exe", 1),
    Product("WordPerfect.exe", 1),
    Product("Halvern.exe", 7),
};
// Adding or removing a row breaks the build until this count is updated.
static_assert(std::size(kProducts) == 43);

// The first row's root is the default that AppTypeFromInstalledProducts uses for an empty root.
constexpr ProductExeRow kProductExes[] = {
    {6, kCompanyRoot, "Velmora Suite", "Tolvane%IfazLng%.exe"},
    {2, kCompanyRoot, "Velmora Translator", "Tolvane%IfazLng%.exe"},
    {3, kCompanyRoot, "Velmora Assistant", "Sidekin.exe"},
    {4, kCompanyRoot, "Velmora Web", "Sarnet.exe"},
    {5, kCompanyRoot, "Velmora Mail", "Kestrow.exe"},
    {1, kCompanyRoot, "Velmora Office", "VlmOffice.exe"},
    {7, kCompanyRoot, "Halvern", "Halvern.exe"},
};

constexpr std::string_view kTranslator = "Tolvane??.exe";
constexpr std::string_view kAssistant = "Sidekin.exe";
constexpr std::string_view kWeb = "Sarnet.exe";
constexpr std::string_view kMail = "Kestrow.exe";
constexpr std::string_view kOffice = "VlmOffice.exe";
constexpr std::string_view kDictionary = "Halvern.exe";

// Each single-program row requires its program and excludes the other four, so a folder holding
// two of them matches none of these rows. The all-five row catches a full set. Otherwise such a
// folder gives 0, unless it also holds the dictionary program, whose row excludes nothing.
constexpr std::string_view kOnlyTranslator[] = {kTranslator};
constexpr std::string_view kNotTranslator[] = {kAssistant, kWeb, kMail, kOffice};
constexpr std::string_view kOnlyAssistant[] = {kAssistant};
constexpr std::string_view kNotAssistant[] = {kTranslator, kWeb, kMail, kOffice};
constexpr std::string_view kOnlyWeb[] = {kWeb};
constexpr std::string_view kNotWeb[] = {kTranslator, kAssistant, kMail, kOffice};
constexpr std::string_view kOnlyMail[] = {kMail};
constexpr std::string_view kNotMail[] = {kTranslator, kAssistant, kWeb, kOffice};
constexpr std::string_view kOnlyOffice[] = {kOffice};
constexpr std::string_view kNotOffice[] = {kTranslator, kAssistant, kWeb, kMail};
constexpr std::string_view kAllPrograms[] = {kTranslator, kAssistant, kWeb, kMail, kOffice};
constexpr std::string_view kOnlyDictionary[] = {kDictionary};

// A folder with all five programs is the translator's, not the suite's.
const ProductSignatureRow kSignatures[] = {
    {2, kOnlyTranslator, kNotTranslator},
    {3, kOnlyAssistant, kNotAssistant},
    {4, kOnlyWeb, kNotWeb},
    {5, kOnlyMail, kNotMail},
    {1, kOnlyOffice, kNotOffice},
    {2, kAllPrograms, {}},
    {7, kOnlyDictionary, {}},
};

constexpr std::string_view kExe = ".exe";

// The name must be strictly longer than ".exe", so a name that is only the extension has no stem.
bool EndsWithExe(std::string_view name) {
  return name.size() > kExe.size() &&
         platform::text::EqualsNoCase(name.substr(name.size() - kExe.size()), kExe);
}

}  // namespace

std::span<const ProductRow> ProductTable() { return kProducts; }
std::span<const ProductExeRow> ProductExeTable() { return kProductExes; }
std::span<const ProductSignatureRow> ProductSignatureTable() { return kSignatures; }

std::string ProductKeyOf(const ProductRow& row) {
  return qob::common::MakePath(row.registry_root, row.name);
}

std::string ProgramPathIn(std::string_view folder, std::string_view name) {
  std::string path = qob::common::MakePath(folder, name);
  // A name without ".exe", or an ".exe" file that exists, is returned as it is. Otherwise the stem
  // is tried: a missing "Tool.exe" beside an existing "Tool" gives the path of "Tool". If neither
  // exists the ".exe" path comes back and ProgramFileExists answers false.
  if (!EndsWithExe(name) || qob::common::FileExists(path)) return path;
  std::string bare = qob::common::MakePath(folder, name.substr(0, name.size() - kExe.size()));
  return qob::common::FileExists(bare) ? bare : path;
}

bool ProgramFileExists(std::string_view folder, std::string_view name) {
  return qob::common::FileExists(ProgramPathIn(folder, name));
}

bool NamesProgram(std::string_view file, std::string_view name) {
  if (platform::text::EqualsNoCase(file, name)) return true;
  // Only the table name's extension is optional: "Tool" names "Tool.exe", but "Tool.exe" does not
  // name a row "Tool".
  return EndsWithExe(name) &&
         platform::text::EqualsNoCase(file, name.substr(0, name.size() - kExe.size()));
}

std::vector<std::string> ProductSubKeys(qob::common::CReadFromSettings& store,
                                        std::string_view root) {
  std::vector<std::string> names;
  // A failed enumeration ends the list early, so fewer names than the count can come back.
  const uint32_t count = store.RegCountSubKeys(platform::system::HKEY_LOCAL_MACHINE, root);
  std::string name;
  for (uint32_t i = 0; i < count; ++i) {
    if (!store.RegEnumKey(platform::system::HKEY_LOCAL_MACHINE, root, i, name)) break;
    // Key names may hold "/": only a backslash separates them.
    const size_t slash = name.rfind('\\');
    names.push_back(slash == std::string::npos ? name : name.substr(slash + 1));
  }
  return names;
}

bool IsOfFamily(std::string_view key_name, const ProductExeRow& row) {
  // Any sub-key whose name begins with the family, whatever follows, belongs to it.
  return key_name.size() >= row.family.size() &&
         platform::text::EqualsNoCase(key_name.substr(0, row.family.size()), row.family);
}

}  // namespace lingoport
