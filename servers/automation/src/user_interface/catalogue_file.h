// Which interface-language catalogue of the server a process reads. One
// routine for the server, which loads it, and for the programs' dialog
// views, which must show the same language the server's texts are in.
#pragma once

#include <string>
#include <string_view>

namespace lingoport {

// The catalogue "<folder>/<module><Xx>.cat" of interface language
// `language`; when that file is missing, the first of Spanish's fallbacks
// (English, Italian, German, French, then Spanish) whose file exists, or
// the last tried when none does. `language` becomes the language of the
// file returned. Paths are the system's own (drive-letter) texts.
std::string CatalogueFileOf(std::string_view folder, std::string_view module, int& language);

}  // namespace lingoport
