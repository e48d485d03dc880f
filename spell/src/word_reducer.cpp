#include "word_reducer.h"

#include <mutex>

#include "platform/modules/locator.h"
#include "stemora/stemora.h"

namespace orthokit {

WordReducer::~WordReducer() = default;

namespace {

constexpr uint32_t kReduceWordOrdinal = 3;
constexpr uint32_t kDestroyHandleOrdinal = 4;

class LibraryReducer final : public WordReducer {
 public:
  bool IsInflectedForm(const std::string& slot, qob::CHugeDic* general,
                       const std::string& word) override {
    std::call_once(bound_, [this] { Bind(); });
    if (!reduce_ || !destroy_) return false;
    const StmHandle handle = reduce_(slot.c_str(), general, word.c_str());
    if (handle == 0) return false;
    destroy_(handle);
    return true;
  }

 private:
  void Bind() {
    module_ = platform::modules::LoadLocatedModule("Stemora");
    if (!module_.IsLoaded()) return;
    reduce_ = reinterpret_cast<decltype(&StmReduceWord)>(module_.Find(kReduceWordOrdinal));
    destroy_ = reinterpret_cast<decltype(&StmDestroyHandle)>(module_.Find(kDestroyHandleOrdinal));
  }

  std::once_flag bound_;
  platform::modules::Module module_;  // keeps the library loaded
  decltype(&StmReduceWord) reduce_ = nullptr;
  decltype(&StmDestroyHandle) destroy_ = nullptr;
};

}  // namespace

WordReducer& LibraryWordReducer() {
  // Never destroyed: a check during process exit still finds it, and the
  // library stays loaded for the handles' whole life.
  static auto* reducer = new LibraryReducer();
  return *reducer;
}

}  // namespace orthokit
