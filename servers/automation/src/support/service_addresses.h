// The web addresses of the maker that the server and its clients open: each
// a setting of section "Url" (per interface language or for all), an option
// of the find keys, or a built-in default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "application/app_context.h"

namespace lingoport {

// The suite's web site, the host of every built-in address, and its mail
// address: placeholders under the reserved example domain until the project
// has addresses of its own.
inline constexpr std::string_view kSuiteWebSite = "https://www.example.com";
inline constexpr std::string_view kSuiteMailAddress = "mailto:info@example.com";

// The built-in address of a URL key ("UrlDictionary"), compared without
// case; empty for a key without one.
std::string DefaultUrlAddress(std::string_view key);

// The address of `prefix`: for the keys prefix + language acronym and then
// prefix, the variable of section "Url", then the option of the find keys,
// then the built-in default; every backslash turned into a slash. A
// language of -1 is the context's. Empty when nothing is found.
std::string GetUrlAddress(const AppContext& context, std::string_view prefix, int32_t ifaz_lng);

}  // namespace lingoport
