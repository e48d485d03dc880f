// The word reduction library, loaded by name on first use.
#include <mutex>

#include "platform/modules/locator.h"
#include "qob/langdata/outside_libraries.h"

namespace qob {

platform::modules::Module LoadStemoraModule() {
  // The file this code was loaded from: the engine library, or a program
  // that holds the engine itself.
  static const int anchor = 0;
  const std::string path = platform::modules::LocateModuleBeside(
      "Stemora", platform::modules::FolderOfLoadedFile(&anchor));
  return path.empty() ? platform::modules::Module() : platform::modules::Module::LoadFile(path);
}

namespace {

class LoadedStemora final : public WordReductionLibrary {
 public:
  void SetDataPath(const std::string& folder) override {
    if (Bind() && set_data_path_) set_data_path_(folder.c_str());
  }
  void SetRegPath(const std::string& key_path) override {
    if (Bind() && set_reg_path_) set_reg_path_(key_path.c_str());
  }
  int Open(const std::string& language) override {
    if (!Bind() || !open_) return kUnavailable;
    return open_(language.c_str()) == 1 ? 1 : 0;
  }
  void Close(const std::string& language) override {
    if (Bind() && close_) close_(language.c_str());
  }

 private:
  using TextFn = void (*)(const char*);
  using SlotFn = int (*)(const char*);

  // Loads the library once; true when it is there.
  bool Bind() {
    std::call_once(once_, [this] {
      module_ = LoadStemoraModule();
      if (!module_.IsLoaded()) return;
      set_data_path_ = reinterpret_cast<TextFn>(module_.Find("StmSetDataPath"));
      set_reg_path_ = reinterpret_cast<TextFn>(module_.Find("StmSetRegPath"));
      open_ = reinterpret_cast<SlotFn>(module_.Find("StmOpen"));
      close_ = reinterpret_cast<SlotFn>(module_.Find("StmClose"));
    });
    return module_.IsLoaded();
  }

  std::once_flag once_;
  platform::modules::Module module_;
  TextFn set_data_path_ = nullptr;
  TextFn set_reg_path_ = nullptr;
  SlotFn open_ = nullptr;
  SlotFn close_ = nullptr;
};

}  // namespace

WordReductionLibrary::~WordReductionLibrary() = default;

WordReductionLibrary& Stemora() {
  static auto* library = new LoadedStemora();  // never destroyed: see the header
  return *library;
}

}  // namespace qob
