#include "qob/pair_opening.h"

#include <climits>
#include <filesystem>

#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "platform/text/case_table.h"
#include "qob/app.h"
#include "qob/langdata/language_codes.h"
#include "qob/langdata/outside_libraries.h"

namespace qob {

bool ResolveDataRoot(std::string& root) {
  root = TheApp().DataPath();
  if (!root.empty()) return true;
  const std::string reg_path = TheApp().RegPath();
  if (reg_path.empty()) return false;
  std::string value;
  if (platform::system::registry::ReadString(platform::system::Hive::kLocalMachine, reg_path,
                                             "QobRootDir",
                                             value) != platform::system::ERROR_SUCCESS) {
    return false;
  }
  root = std::move(value);
  return !root.empty();
}

namespace {

// A relative root names a folder below the current one, as when the files
// are opened; it is made absolute at the open, so that every file of the
// pair is found from the same folder whoever opens it.
bool MakeRootAbsolute(std::string& root) {
  const bool has_drive = root.size() >= 2 && root[1] == ':';
  if (has_drive || platform::system::IsNativePath(root)) return true;
  std::error_code ec;
  const std::filesystem::path cwd = std::filesystem::current_path(ec);
  if (ec) return false;
  root = platform::system::JoinPath(platform::system::FromNativePath(cwd.string()), root);
  return true;
}

}  // namespace

std::unique_ptr<CTranslationProcess> OpenTranslationPair(std::string_view source,
                                                         std::string_view target) {
  if (LanguageCodeToId(kPairLanguageCount, source) < 0 ||
      LanguageCodeToId(kPairLanguageCount, target) < 0) {
    return nullptr;
  }
  std::string root;
  if (!ResolveDataRoot(root) || !MakeRootAbsolute(root)) return nullptr;
  // The libraries take the same (absolute) root when a data path was given.
  const std::string library_root = TheApp().DataPath().empty() ? std::string() : root;
  const LibraryBinding binding{library_root, TheApp().RegPath(), &Verbforge(), &Stemora()};
  auto process = std::make_unique<CTranslationProcess>(
      std::make_shared<CTranslationData>(std::string(source), std::string(target), root, &binding));
  if (!process->OpenPairData()) return nullptr;
  return process;
}

int ReadPairCode(const char* text) {
  if (text == nullptr) return 0;
  const char* p = text;
  while (*p != '\0' && platform::text::IsSpace(static_cast<unsigned char>(*p))) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;
  }
  value = negative ? -value : value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace qob
