// The five interface-language catalogues as the build copied them beside
// the server library, for the tests that read them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ui/catalogue.h"

namespace lingoport::testing {

// The catalogues' acronyms, by interface-language number.
inline constexpr const char* kCatalogueAcronyms[] = {"Es", "En", "It", "De", "Fr"};

// The built catalogue of `acronym`; null (with a test failure) when it does
// not load.
inline platform::ui::CatalogueRef LoadBuiltCatalogue(std::string_view acronym) {
  const std::filesystem::path file = std::filesystem::path(QOB_TEST_BINARY_DIR) / "bin" /
                                     ("Lingoport" + std::string(acronym) + ".cat");
  platform::ui::CatalogueError error;
  auto catalogue = platform::ui::Catalogue::Load(file, &error);
  EXPECT_TRUE(catalogue) << error.Message();
  return catalogue;
}

}  // namespace lingoport::testing
