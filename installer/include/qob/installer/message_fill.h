// Filling the installer's message texts. The texts come from catalogues and
// from setup scripts, so they are never used as a printf format: each "%s"
// takes the next argument by plain replacement, and every other "%"
// sequence ("%d", "%n", "%%", a "%s" beyond the arguments) stays as written.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace qob::installer {

std::string FillMessage(std::string_view text, std::initializer_list<std::string_view> arguments);

}  // namespace qob::installer
