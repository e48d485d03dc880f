// The directions a staged installation offers are one set: the directions
// Lingoport's catalogues list (string 700, the same in every interface
// language), the pair files the stage holds, and what the options object
// keeps when it is told to keep only the installed directions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "platform/component/bstr.h"
#include "platform/system/files.h"
#include "qob_test/staged_install.h"
#include "stage/layout.h"
#include "staged_application.h"

namespace stage {
namespace {

namespace fs = std::filesystem;
namespace component = platform::component;
using component::Bstr;

constexpr const char* kCodes[] = {"Es", "En", "It", "De", "Fr"};
constexpr size_t kBundledDirections = 14;
constexpr int32_t kEnglishInterface = 1;

// "Xx2Yy" of each "s.t" item of a catalogue's direction list.
std::set<std::string> CatalogueDirections(const std::string& file) {
  std::string text;
  EXPECT_TRUE(platform::system::ReadWholeFile(file, text)) << file;
  std::smatch line;
  std::set<std::string> directions;
  if (!std::regex_search(text, line, std::regex(R"(string 700 = ([0-9.\-]+))"))) {
    ADD_FAILURE() << file << ": no string 700";
    return directions;
  }
  const std::string list = line[1];
  const std::regex item(R"(([0-4])\.([0-4]))");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), item); it != std::sregex_iterator();
       ++it) {
    directions.insert(std::string(kCodes[std::stoi((*it)[1])]) + "2" + kCodes[std::stoi((*it)[2])]);
  }
  return directions;
}

// "Xx2Yy" of each pair dictionary of the engine folder.
std::set<std::string> StagedDirections(const std::string& folder) {
  std::set<std::string> directions;
  const std::regex name(R"(([A-Z][a-z]2[A-Z][a-z])\.DIC)");
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::smatch match;
    const std::string file = entry.path().filename().string();
    if (std::regex_match(file, match, name)) directions.insert(match[1]);
  }
  return directions;
}

class BundledDirectionsTest : public qob::test::StagedInstallFixture {};

TEST_F(BundledDirectionsTest, CataloguesAndStagedPairsListTheSameDirections) {
  const std::set<std::string> staged = StagedDirections(EngineFolder());
  EXPECT_EQ(staged.size(), kBundledDirections);
  for (const char* code : kCodes) {
    SCOPED_TRACE(code);
    EXPECT_EQ(CatalogueDirections(EngineFile(std::string("Lingoport") + code + ".cat")), staged);
    for (const std::string& pair : staged) {
      EXPECT_TRUE(fs::exists(EngineFile(pair + ".dat"))) << pair;
      EXPECT_TRUE(fs::exists(EngineFile(pair + ".dic"))) << pair;
    }
  }
}

TEST_F(BundledDirectionsTest, OptionsKeepingInstalledDirectionsKeepThemAll) {
  {
    std::ofstream settings(Root() + "/" + kSettingsFile, std::ios::app | std::ios::binary);
    settings << "[Qob]\r\nValidTrdLanguages=INSTALLED\r\n";
  }
  const auto app = testing::StagedApplication(kEnglishInterface);
  ASSERT_TRUE(app);
  component::ComPtr<lingoport::IAppOptions> options;
  ASSERT_EQ(app->GetIAppOptions(options.Put()), component::S_OK);
  ASSERT_TRUE(options);

  int32_t count = 0;
  ASSERT_EQ(options->GetTrdLangCount(&count), component::S_OK);
  EXPECT_EQ(static_cast<size_t>(count), kBundledDirections);
  std::set<std::string> kept;
  for (int32_t i = 0; i < count; ++i) {
    Bstr name, dictionary;
    int32_t code = -1;
    ASSERT_EQ(options->GetTrdLangData(i, name.Put(), &code, dictionary.Put()), component::S_OK);
    kept.insert(fs::path(dictionary.ToAnsi()).stem().string());
  }
  EXPECT_EQ(kept, StagedDirections(EngineFolder()));
}

}  // namespace
}  // namespace stage
