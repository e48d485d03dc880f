#include "pair_test_util.h"

#include <filesystem>

#include "platform/system/files.h"
#include "qob/dictionary/huge_dic.h"

namespace qob::testing {
namespace {

// The folder with the empty Es2En.DIC, removed when the test program ends.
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
  static EmptyPairFolder folder;
  auto data = std::make_shared<CTranslationData>("Es", "En", folder.path());
  data->SetDictionaryFileName(*data->PairDictionary(0), ".DIC", 6, false);
  return data;
}

std::string BuiltDataRoot() { return std::string(QOB_TEST_BINARY_DIR) + "/data"; }

}  // namespace qob::testing
