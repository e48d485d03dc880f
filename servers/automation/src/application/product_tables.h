// The three static tables of the suite's products: the products and
// programs by name, the programs of each product family, and the programs
// that mark an installed product in a folder.
//
// Rows keep their order: every rule that reads them takes the first row that
// fits. Program names are the installed names of the suite's programs
// ("TolvaneEn.exe"); on this system a file without the ".exe" stands for the
// program as well (ProgramFileExists).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qob::common {
class CReadFromSettings;
}

namespace lingoport {

// Product types (AppType).
inline constexpr int32_t kAppOfficeAddIn = 1;
inline constexpr int32_t kAppTranslator = 2;
inline constexpr int32_t kAppAssistant = 3;
inline constexpr int32_t kAppWebTranslator = 4;
inline constexpr int32_t kAppMailTranslator = 5;
inline constexpr int32_t kAppSuite = 6;
inline constexpr int32_t kAppDictionaryProduct = 7;
inline constexpr int32_t kAppSuiteTools = 10;

// The registry root of every product of the line.
inline constexpr std::string_view kCompanyRoot = "Software\\Velmora LLC";

// A product key below the root, or a program file name.
struct ProductRow {
  std::string_view name;
  // A file that must lie beside the identified path for the row to match;
  // empty in every row.
  std::string_view required_file;
  int32_t app_type;
  int32_t company_code;
  std::string_view registry_root;
  // 517 (0x205) for products, 1 for the tools.
  int32_t flags;
};

// A product family and its program.
struct ProductExeRow {
  int32_t app_type;
  std::string_view registry_root;
  // The family's key names begin with this ("Velmora Suite 5.0").
  std::string_view family;
  // "%IfazLng%" stands for the interface language's acronym.
  std::string_view executable;
};

// Programs that all lie in a folder, and programs none of which does, when
// that folder is the product's. A name with "?" or "*" is a pattern.
struct ProductSignatureRow {
  int32_t app_type;
  std::span<const std::string_view> required;
  std::span<const std::string_view> excluded;
};

std::span<const ProductRow> ProductTable();                    // 43 rows
std::span<const ProductExeRow> ProductExeTable();              // 7 rows
std::span<const ProductSignatureRow> ProductSignatureTable();  // 7 rows

// The registry root and the name joined by one backslash
// ("Software\Velmora LLC\Velmora Translator 5.0").
std::string ProductKeyOf(const ProductRow& row);

// The path of the program `name` in `folder`: `folder` and `name` joined,
// or, when that file is absent and the name ends in ".exe", the name without
// it when that file exists.
std::string ProgramPathIn(std::string_view folder, std::string_view name);

// True when the program `name` (or the pattern) lies in `folder`, with or
// without its ".exe".
bool ProgramFileExists(std::string_view folder, std::string_view name);

// True when the file name `file` names the program `name`: equal without
// case, or equal to `name` less a final ".exe".
bool NamesProgram(std::string_view file, std::string_view name);

// The names of the sub-keys of `root` under HKEY_LOCAL_MACHINE, read
// through the settings store, each from after its last backslash, in the
// store's order.
std::vector<std::string> ProductSubKeys(qob::common::CReadFromSettings& store,
                                        std::string_view root);

// True when the key name begins with the row's family name, case ignored.
bool IsOfFamily(std::string_view key_name, const ProductExeRow& row);

}  // namespace lingoport
