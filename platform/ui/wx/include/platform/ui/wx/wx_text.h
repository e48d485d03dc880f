// Windows-1252 text inside the suite, the toolkit's strings outside: the one
// pair of conversions every view uses between them. Pure functions; any
// thread.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

// The same definition as the bundle's other public headers give it.
#define QOBUI_API __attribute__((visibility("default")))

namespace platform::ui::wx {

// `cp1252` as a toolkit string; every byte maps to a character, an embedded
// NUL included.
QOBUI_API wxString ToWx(std::string_view cp1252);

// `text` in Windows-1252, whole (an embedded NUL is kept, not an end); a
// character the code page lacks becomes "?".
QOBUI_API std::string FromWx(const wxString& text);

}  // namespace platform::ui::wx
