#include "pair_test_util.h"

#include <filesystem>

#include "platform/system/files.h"
#include "qob/dictionary/huge_dic.h"

namespace qob::testing {
namespace {

// A folder with an empty Es2En.DIC, removed with the pair data it serves.
class EmptyPairFolder {
 public:
  EmptyPairFolder() {
    if (!platform::system::MakePrivateTempDirectory("qob-test-pair-", path_)) return;
    CHugeDic dictionary;
    dictionary.Create(path_ + "/Es2En.DIC", 6, CHugeDic::kDefaultPartSize);
  }
  ~EmptyPairFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::shared_ptr<CTranslationData> MakeTestPairData() {
  // Each pair gets a folder of its own: a user's open copy of the pair
  // dictionary writes back into that folder, and a later test of the same
  // process must still find the dictionary empty. The data goes before its
  // folder (members end in reverse order).
  struct PairInFolder {
    EmptyPairFolder folder;
    std::shared_ptr<CTranslationData> data;
  };
  auto held = std::make_shared<PairInFolder>();
  held->data = std::make_shared<CTranslationData>("Es", "En", held->folder.path());
  held->data->SetDictionaryFileName(*held->data->PairDictionary(0), ".DIC", 6, false);
  return std::shared_ptr<CTranslationData>(held, held->data.get());
}

std::string BuiltDataRoot() { return std::string(QOB_TEST_BINARY_DIR) + "/data"; }

}  // namespace qob::testing
