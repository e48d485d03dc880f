/*
 * Gives each test a private temporary folder, points the common-documents and registry-root
 * environment variables into it, and undoes both after the test. The helpers write and read files
 * there, write the shared settings file under docs, and build dictionaries through CHugeDic.
 */
#include "spell_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "orthokit/orthokit.h"
#include "platform/system/files.h"
#include "qob/dictionary/huge_dic.h"

namespace orthokit::testing {

namespace fs = std::filesystem;

void SpellTest::SetUp() {
  ASSERT_TRUE(platform::system::MakePrivateTempDirectory("orthokit", dir_));
  for (const auto& [name, value] :
       {std::pair<const char*, std::string>{"QOB_FOLDER_COMMON_DOCUMENTS", dir_ + "/docs"},
        std::pair<const char*, std::string>{"QOB_REGISTRY_ROOT", dir_ + "/registry"}}) {
    const char* old = getenv(name);
    // Old values are saved before setenv so that TearDown can put them back; an unset variable is
    // saved as empty and is unset again.
    saved_env_.emplace_back(name, old ? old : "");
    setenv(name, value.c_str(), 1);
  }
  // Clears any base path an earlier test set, so settings are read from the default sections.
  OtSetRegPath(nullptr);
}

void SpellTest::TearDown() {
  OtSetRegPath(nullptr);
  for (const auto& [name, value] : saved_env_) {
    if (value.empty())
      unsetenv(name.c_str());
    else
      setenv(name.c_str(), value.c_str(), 1);
  }
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing during TearDown.
  fs::remove_all(dir_, ignored);
}

std::string SpellTest::Path(const std::string& name) const { return dir_ + "/" + name; }

void SpellTest::WriteFile(const std::string& path, const std::string& text) {
  // Missing folders are made first, so the settings file under docs can be written in a fresh
  // folder.
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string SpellTest::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool SpellTest::Exists(const std::string& path) { return fs::exists(path); }

void SpellTest::WriteSettings(const std::string& text) const {
  std::string resolved;
  // Each "$" becomes the folder: "Dict=$/main.dic" names main.dic inside it.
  for (const char c : text) resolved += c == '$' ? dir_ : std::string(1, c);
  WriteFile(Path("docs/Velmora/VlmSettings.ini"), resolved);
}

void SpellTest::MakeDictionary(const std::string& name, const std::vector<std::string>& words) const {
  qob::CHugeDic dic;
  ASSERT_EQ(dic.Create(Path(name), 2, qob::CHugeDic::kDefaultPartSize), 1);
  for (const std::string& word : words) ASSERT_EQ(dic.AddEntry(word, ""), 1) << word;
  dic.Flush();
}

std::vector<std::string> SpellTest::ListFiles() const {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
    std::string name = fs::relative(entry.path(), dir_).string();
    // Any path beginning with "registry" is left out, which covers the registry root's files.
    if (name.rfind("registry", 0) != 0) files.push_back(std::move(name));
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace orthokit::testing
