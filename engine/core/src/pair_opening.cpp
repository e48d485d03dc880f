#include "qob/pair_opening.h"

#include <climits>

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

std::unique_ptr<CTranslationProcess> OpenTranslationPair(std::string_view source,
                                                         std::string_view target) {
  if (LanguageCodeToId(kPairLanguageCount, source) < 0 ||
      LanguageCodeToId(kPairLanguageCount, target) < 0) {
    return nullptr;
  }
  std::string root;
  if (!ResolveDataRoot(root)) return nullptr;
  const LibraryBinding binding{TheApp().DataPath(), TheApp().RegPath(), &Verbforge(), &Stemora()};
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
