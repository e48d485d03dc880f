// Product identification and the product tables: programs, folders and
// product keys, the installed rows, key parts and names.
#include "application/product_identification.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "app_context_fixture.h"
#include "platform/system/paths.h"

namespace lingoport {
namespace {

namespace fs = std::filesystem;

using testing::AppContextFixture;

class ProductIdentificationTest : public AppContextFixture {};

// Every row shares company code 1 and the registry root, and has flags 1 when app_type is 10,
// otherwise 517.
TEST_F(ProductIdentificationTest, TablesHoldTheirRowsInOrder) {
  ASSERT_EQ(ProductTable().size(), 43u);
  EXPECT_EQ(ProductTable()[1].name, "Velmora Translator 5.0");
  EXPECT_EQ(ProductTable()[42].name, "Halvern.exe");
  EXPECT_EQ(ProductExeTable().size(), 7u);
  EXPECT_EQ(ProductSignatureTable().size(), 7u);
  for (const ProductRow& row : ProductTable()) {
    EXPECT_EQ(row.company_code, 1);
    EXPECT_EQ(row.registry_root, "Software\\Velmora LLC");
    EXPECT_EQ(row.flags, row.app_type == 10 ? 1 : 517) << row.name;
  }
  // The row's key is the registry root joined to that row's product path.
  EXPECT_EQ(ProductKeyOf(ProductTable()[20]),
            "Software\\Velmora LLC\\Halvern 5.0\\Dictionaries\\Dictionary1");
}

TEST_F(ProductIdentificationTest, IdentifiesProgramsFoldersAndKeys) {
  const struct {
    const char* name;
    // Empty files are made in the folder "p" before the case runs.
    std::vector<const char*> files;  // in the folder "p"
    const char* settings;
    const char* path;  // below the temporary folder unless it is a key
    int32_t expected;
  } cases[] = {
      {"program by name", {"TolvaneEn.exe"}, "", "p/TolvaneEn.exe", 2},
      {"program without .exe", {"TolvaneEn"}, "", "p/TolvaneEn", 2},
      {"a missing file named in no row", {}, "", "p/TolvaneEn.exe.bak", 0},
      {"tool beside the suite",
       {},
       "[\\Other 1.0]\nA=1\n[\\Velmora Suite 5.0]\nA=1\n",
       "p/VlmOptions.exe",
       6},
      {"tool with no family installed", {}, "[\\Other 5.0]\nA=1\n", "p/VlmOptions.exe", 0},
      {"other program beside the translator", {"TolvaneIt.exe", "helper"}, "", "p/helper", 2},
      {"beside the translator and the assistant",
       {"TolvaneIt.exe", "Sidekin.exe", "helper"},
       "",
       "p/helper",
       0},
      {"beside programs without .exe", {"TolvaneIt", "Sidekin", "helper"}, "", "p/helper", 0},
      {"beside all five programs",
       {"TolvaneIt.exe", "Sidekin.exe", "Sarnet.exe", "Kestrow.exe", "VlmOffice.exe", "helper"},
       "",
       "p/helper",
       2},
      {"folder of the assistant", {"Sidekin"}, "", "p", 3},
      {"folder of the dictionary product", {"Halvern.exe"}, "", "p", 7},
      {"empty folder", {}, "", "p", 0},
  };
  // "p" is rebuilt and the settings rewritten for every case, so files from one case never reach
  // the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Path("p"));
    MakeFolder("p");
    for (const char* file : c.files) Touch(std::string("p/") + file);
    WriteSettings(c.settings);
    EXPECT_EQ(IdentifyProductFromPath(Path(c.path)), c.expected);
  }

  // Registry keys are identified from the text alone. Case does not matter (the lowercase
  // dictionary key gives 73), and outer backslashes are allowed. An unlisted version and the empty
  // key give 0.
  for (const auto& [key, expected] : std::vector<std::pair<const char*, int32_t>>{
           {"Software\\Velmora LLC\\Velmora Suite 4.5", 6},
           {"software\\velmora llc\\halvern 5.0\\dictionaries\\dictionary3", 73},
           {"\\Software\\Velmora LLC\\Velmora Office 4.0\\", 1},
           {"Software\\Velmora LLC\\Velmora Office 3.0", 0},
           {"", 0}}) {
    EXPECT_EQ(IdentifyProductFromPath(key), expected) << key;
  }
}

TEST_F(ProductIdentificationTest, OnlyARegularFileSendsIdentificationToItsFolder) {
  MakeFolder("p");
  Touch("p/TolvaneIt.exe");
  Touch("p/helper");
  // A named pipe is a file that exists but is not regular; the assert makes sure it was created.
  ASSERT_EQ(mkfifo(Path("p/pipe").c_str(), 0600), 0);
  MakeFolder("p/sub");
  // helper is a regular file beside TolvaneIt.exe, so its folder identifies it as 2. The pipe, a
  // missing file and a subfolder each give 0.
  EXPECT_EQ(IdentifyProductFromPath(Path("p/helper")), 2);
  EXPECT_EQ(IdentifyProductFromPath(Path("p/pipe")), 0);
  EXPECT_EQ(IdentifyProductFromPath(Path("p/missing")), 0);
  EXPECT_EQ(IdentifyProductFromPath(Path("p/sub")), 0);  // a folder is identified itself

  // Windows-form paths reach the files through the drive map.
  ASSERT_TRUE(platform::system::SetDriveFolder('Q', folder_.path()));
  EXPECT_EQ(IdentifyProductFromPath("Q:\\p\\helper"), 2);
  EXPECT_EQ(IdentifyProductFromPath("q:\\P\\TOLVANEIT.EXE"), 2);  // by name alone
  // An empty folder removes the mapping, so later tests see no drive Q.
  platform::system::SetDriveFolder('Q', "");
}

TEST_F(ProductIdentificationTest, InstalledRowsComeFirst) {
  // With nothing installed, answers come from the table rows; product 99 lies outside the table
  // and gives empty text and 0.
  WriteSettings("");
  EXPECT_EQ(GetProductRegKey(context_, 7), "Software\\Velmora LLC\\Halvern 5.0");
  EXPECT_EQ(GetProductCompany(context_, 0), 0);
  EXPECT_EQ(GetProductCompany(context_, 7), 1);
  EXPECT_EQ(GetProductCompany(context_, 99), 0);
  EXPECT_EQ(GetProductRegKey(context_, 99), "");
  EXPECT_EQ(GetProductTitle(context_, 99), "");
  EXPECT_EQ(GetProductFlags(context_, 99), 0);
  EXPECT_EQ(GetProductTitle(context_, 10), "VlmOptions.exe");
  EXPECT_EQ(GetProductFlags(context_, 10), 1);

  // A section whose first variable is empty is no installed key.
  WriteSettings("[\\Halvern 5.0]\nProductName=\n[\\Halvern 4.0]\nProductName=Halvern\n");
  // Halvern 5.0 is skipped because its ProductName is empty, so 4.0 is found. Its title is the
  // key's tail and its flags are 517.
  EXPECT_EQ(GetProductRegKey(context_, 7), "Software\\Velmora LLC\\Halvern 4.0");
  EXPECT_EQ(GetProductTitle(context_, 7), "Halvern 4.0");
  EXPECT_EQ(GetProductFlags(context_, 7), 517);
  EXPECT_EQ(GetProductCompany(context_, 0), 1);
}

// Records the keys the settings object is asked about.
class RecordingSettings : public SettingsAccess {
 public:
  // Holds a reference, so inner must outlive the recorder.
  explicit RecordingSettings(SettingsAccess& inner) : inner_(inner) {}
  std::vector<std::string> asked;

  // The key is recorded before forwarding, so asked lists every key queried, in order.
  bool ExistRegVar(HKEY root, std::string_view key_path, std::string_view name) override {
    asked.emplace_back(key_path);
    return inner_.ExistRegVar(root, key_path, name);
  }
  bool ExistRegKey(HKEY root, std::string_view key_path) override {
    return inner_.ExistRegKey(root, key_path);
  }
  std::string ReadRegKeyStr(HKEY root, std::string_view key_path, std::string_view name) override {
    return inner_.ReadRegKeyStr(root, key_path, name);
  }
  bool GetRegistryOptionStr(std::string_view name, std::string& data) override {
    return inner_.GetRegistryOptionStr(name, data);
  }
  std::string FindRegistryVar(std::string_view name, std::string_view suffix) override {
    return inner_.FindRegistryVar(name, suffix);
  }
  std::string ReadSettingsFileDataStr(std::string_view section, std::string_view name) override {
    return inner_.ReadSettingsFileDataStr(section, name);
  }

 private:
  SettingsAccess& inner_;
};

TEST_F(ProductIdentificationTest, FindKeyWithValueWalksUpToSoftwareWithoutTestingIt) {
  RecordingSettings settings(settings_);
  context_.settings = &settings;
  // Starting at Dictionary1, the walk climbs to Halvern 5.0, the first key holding ProductName.
  WriteSettings("[\\Halvern 5.0]\nProductName=Halvern\n");
  EXPECT_EQ(
      FindKeyWithValue(context_, "Software\\Velmora LLC\\Halvern 5.0\\Dictionaries\\Dictionary1",
                       "ProductName"),
      "Software\\Velmora LLC\\Halvern 5.0");

  // With no key holding the value, the key itself is returned. Only the key and its parent are
  // asked, never the bare Software root, whatever its case.
  for (const char* software : {"Software", "SOFTWARE"}) {
    settings.asked.clear();
    const std::string key = std::string(software) + "\\Velmora LLC\\Other";
    EXPECT_EQ(FindKeyWithValue(context_, key, "ProductName"), key);
    EXPECT_EQ(settings.asked,
              (std::vector<std::string>{key, std::string(software) + "\\Velmora LLC"}));
  }
  settings.asked.clear();
  // An empty key returns empty without asking the settings anything.
  EXPECT_EQ(FindKeyWithValue(context_, "", "ProductName"), "");
  EXPECT_TRUE(settings.asked.empty());
}

TEST_F(ProductIdentificationTest, KeyAndPathParts) {
  const struct {
    const char* path;
    const char* company;
    const char* tail;
  } cases[] = {
      {"Software\\Velmora LLC\\Velmora Translator 5.0", "Software\\Velmora LLC",
       "Velmora Translator 5.0"},
      {" \\software\\Velmora LLC\\Halvern 5.0\\Dictionaries\\Dictionary1\\ ",
       "software\\Velmora LLC", "Halvern 5.0\\Dictionaries\\Dictionary1"},
      {"Software\\Velmora LLC", "Software\\Velmora LLC", "Software\\Velmora LLC"},
      {"Software\\", "Software", "Software"},
      {"C:\\Program Files\\Velmora\\TolvaneEn.exe", "C:\\Program Files\\Velmora", "TolvaneEn.exe"},
      {"/opt/velmora/TolvaneEn", "/opt/velmora", "TolvaneEn"},
      {"/TolvaneEn", "/", "TolvaneEn"},
      {"TolvaneEn.exe", "TolvaneEn.exe", "TolvaneEn.exe"},
      {"", "", ""},
  };
  // The cases show outer spaces and backslashes dropped and case kept. A path with no part below
  // the company comes back whole from both calls, and "/" is kept as the folder of "/TolvaneEn".
  for (const auto& c : cases) {
    EXPECT_EQ(GetCompanyKey(c.path), c.company) << c.path;
    EXPECT_EQ(GetKeyTail(c.path), c.tail) << c.path;
  }
  // The first component is dropped when more than one remains, whatever its name, and outer
  // backslashes are trimmed.
  const std::pair<const char*, const char*> roots[] = {
      {"Software\\Velmora LLC", "Velmora LLC"},
      {"\\SOFTWARE\\Velmora LLC\\Sub\\", "Velmora LLC\\Sub"},
      {"Company\\Velmora LLC", "Velmora LLC"},
      {"Velmora LLC", "Velmora LLC"},
  };
  for (const auto& [root, part] : roots) EXPECT_EQ(CompanyRegPartOf(root), part) << root;
  // By company code: 2 has a name, 99 has none.
  EXPECT_EQ(GetCompanyRegPart(2), "Velmora LLC");
  EXPECT_EQ(GetCompanyRegPart(99), "");
  EXPECT_EQ(GetCompanyName(0), "Velmora LLC");
}

TEST_F(ProductIdentificationTest, OptionTabsShowTheOfficePageWhenAnAddInIsInstalled) {
  WriteSettings("[\\Velmora Translator 5.0]\nProductName=T\n");
  // Installing the Office 4.0 key adds 4 to the default tabs, taking 3 to 7.
  EXPECT_EQ(DefaultOptionTabs(context_), 3);
  WriteSettings(
      "[\\Velmora Translator 5.0]\nProductName=T\n[\\Velmora Office 4.0]\nProductName=O\n");
  EXPECT_EQ(DefaultOptionTabs(context_), 7);
}

TEST_F(ProductIdentificationTest, DisplayNameFromTheFindKeysThenTheTableThenTheDefault) {
  WriteSettings("");
  EXPECT_EQ(GetProductDisplayName(context_), "Language Translator");
  std::string name = "stale";
  // On failure the output is cleared rather than left stale.
  EXPECT_FALSE(FindProductAppName(name));
  EXPECT_EQ(name, "");

  const std::string long_name(300, 'n');
  WriteSettings("[\\Velmora Web 5.0]\nProductAppName=" + long_name +
                "\n[\\Halvern.exe]\nProductAppName=Last\n");
  // A 300-character name comes back cut to 254 characters.
  EXPECT_EQ(GetProductDisplayName(context_), long_name.substr(0, 254));

  WriteSettings(
      "[\\Velmora Mail 4.0]\nProductAppName=Mail\n[\\Velmora Translator "
      "5.0]\nProductAppName=Mine\n");
  EXPECT_EQ(GetProductDisplayName(context_), "Mine");  // the find keys first
  SetFindKeys({"Software\\Velmora LLC\\Velmora Assistant 5.0"});
  // After the find keys change, the name comes from the first table row that holds one.
  EXPECT_EQ(GetProductDisplayName(context_), "Mine");  // the table's first row holding one
}

}  // namespace
}  // namespace lingoport
