#include "separable_dictionary.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "qob/dictionary/huge_dic.h"

namespace verbforge {
namespace {

// A folder only this process uses, removed with what is left in it.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::error_code ec;
    std::string pattern = std::filesystem::temp_directory_path(ec).string();
    if (ec) pattern = "/tmp";
    pattern += "/verbforge_XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~PrivateFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<qob::CHugeDic> BuildSeparableDictionary(const Language& lang, std::string* error) {
  bool any = false;
  for (const Verb& v : lang.verbs) any = any || !v.particle.empty();
  if (!any) return nullptr;

  const PrivateFolder folder;
  if (folder.path().empty()) {
    *error = "cannot make a temporary folder for the separable verbs";
    return nullptr;
  }
  auto dictionary = std::make_unique<qob::CHugeDic>();
  const std::string file = folder.path() + "/separable.dcc";
  if (dictionary->Create(file, 0, qob::CHugeDic::kDefaultPartSize) != 1) {
    *error = "cannot create the dictionary of separable verbs";
    return nullptr;
  }
  for (const Verb& v : lang.verbs) {
    if (v.particle.empty()) continue;
    if (dictionary->AddEntry(v.infinitive, "." + v.particle) != 1) {
      *error = "cannot store the separable verb \"" + v.infinitive + "\"";
      return nullptr;
    }
  }
  // Written once, so that closing it later has nothing to write; the file
  // goes with the folder, the open dictionary keeps its contents.
  if (dictionary->Flush() != 1) {
    *error = "cannot write the dictionary of separable verbs";
    return nullptr;
  }
  return dictionary;
}

}  // namespace verbforge
