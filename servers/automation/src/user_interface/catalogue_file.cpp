/*
 * Finds an interface-language catalogue file, trying the asked language first and then a fixed
 * fallback order, and reports which language it ended on.
 */
#include "user_interface/catalogue_file.h"

#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/system_info.h"

namespace lingoport {
namespace {

// The languages tried, in order, when the asked one has no catalogue.
constexpr int kFallbackOrder[] = {1, 2, 3, 4, 0};

}  // namespace

std::string CatalogueFileOf(std::string_view folder, std::string_view module, int& language) {
  const std::string base = qob::common::MakePath(folder, module);
  const auto file_of = [&](int lang) {
    return base + qob::common::GetLangAcronymString(lang) + ".cat";
  };
  std::string file = file_of(language);
  if (qob::common::FileExists(file)) return file;
  for (int lang : kFallbackOrder) {
    file = file_of(lang);
    // The language is set before the existence test, so when no file exists it ends at 0 with that
    // language's file name.
    language = lang;
    if (qob::common::FileExists(file)) break;
  }
  return file;
}

}  // namespace lingoport
