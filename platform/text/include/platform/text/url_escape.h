// The one percent-encoder of addresses: texts put into a URL (a query's
// names and values, a file path) pass here, so that no character of theirs
// can end a query value, start another pair or leave the address.
// Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::text {

// The Windows-1252 text as UTF-8 with every byte percent-encoded ("%XX",
// upper-case digits) except the unreserved characters A-Z a-z 0-9 - . _ ~
// and those listed in `also_keep` (ASCII only, such as "/" for a path).
// Linear in the text.
PLATFORM_API std::string PercentEncodeUtf8(std::string_view cp1252, std::string_view also_keep = {});

}  // namespace platform::text
