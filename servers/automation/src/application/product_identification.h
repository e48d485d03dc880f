// Which product of the line a client belongs to, and what the product
// tables say of it: its registry key, company, title, flags and names.
//
// Names compare without case. Product keys are tested through the settings
// object of the context (keys below "Software\Velmora" are sections of the
// shared settings file); the enumerations and reads that the server makes
// under HKEY_LOCAL_MACHINE go through the settings store
// (qob::common::CReadFromSettings), which reads the same file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "application/app_context.h"
#include "application/product_tables.h"

namespace lingoport {

// The AppType of an executable path, a folder or a product key; 0 when none
// fits. A folder is identified by the programs in it (the signature table);
// any other path by its last part (a program's file name, with or without
// ".exe", or a product key's product part); a regular file named in no row
// by the folder that holds it.
int32_t IdentifyProductFromPath(std::string_view path);

// `key` or its nearest parent key that holds the value `name`, stopping
// before "Software" (any case); `key` itself when none does.
std::string FindKeyWithValue(const AppContext& context, std::string_view key,
                             std::string_view name);

// The row's product key exists under the context's root.
bool IsProductInstalled(const AppContext& context, const ProductRow& row);

// The product key of the first installed row of the type, else of its first
// row; empty when no row has the type.
std::string GetProductRegKey(const AppContext& context, int32_t app_type);

// The name / the flags of the first installed row of the type, else of its
// first row; empty / 0 when no row has it.
std::string GetProductTitle(const AppContext& context, int32_t app_type);
int32_t GetProductFlags(const AppContext& context, int32_t app_type);

// The company code: for a type of 0 or below, of the first installed row of
// any type (0 when none is installed); else of the first installed row of
// the type, else its first row, else 0.
int32_t GetProductCompany(const AppContext& context, int32_t app_type);

// The company key of a product key ("Software\Velmora LLC"), or the folder
// of a file path; the trimmed path when it has no such separator.
std::string GetCompanyKey(std::string_view path);
// The product part of a product key ("Halvern 5.0\Dictionaries\Dictionary1"),
// or the file name of a file path; the trimmed path when it has none.
std::string GetKeyTail(std::string_view path);
// The company part of a registry root: after the first backslash of a root
// beginning with "Software\", else after its last one.
std::string CompanyRegPartOf(std::string_view registry_root);
// CompanyRegPartOf the root of the type's first row; empty without a row.
std::string GetCompanyRegPart(int32_t app_type);

// "Velmora LLC" for every code.
std::string GetCompanyName(int32_t company_code);

// "ProductAppName" of the find keys, else FindProductAppName, else
// "Language Translator".
std::string GetProductDisplayName(const AppContext& context);

// The first non-empty "ProductAppName" of a product key of the table under
// HKEY_LOCAL_MACHINE (at most 254 characters); false with an empty name
// when there is none.
bool FindProductAppName(std::string& name);

// The AppType of the first product family installed below `root` (the
// company root when empty), by the order of the sub-keys and then of the
// families; 0 when none is.
int32_t AppTypeFromInstalledProducts(std::string_view root);

// The options dialog's tabs: 3, with 4 added when an office add-in product
// is installed.
int32_t DefaultOptionTabs(const AppContext& context);

}  // namespace lingoport
