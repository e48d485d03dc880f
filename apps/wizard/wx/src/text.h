// Windows-1252 text inside, the toolkit's strings outside (internal).
#pragma once

#include <wx/string.h>

#include <string_view>

namespace wizard::wx {

wxString ToWx(std::string_view cp1252);

}  // namespace wizard::wx
