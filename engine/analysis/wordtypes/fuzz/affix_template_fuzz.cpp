// Stage 24's ending templates and stage 2's type texts on any input: every
// run ends, and a template never makes a text longer than itself and the
// translation together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "qob/sentence.h"
#include "qob/word.h"
#include "qob/wordtypes/wordtype_stages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Input: template, a zero byte, translation (all of it when no zero).
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t zero = input.find('\0');
  const std::string_view tmpl = input.substr(0, zero);
  const std::string_view translation =
      zero == std::string_view::npos ? std::string_view() : input.substr(zero + 1);

  const std::string text = qob::CTranslatePreffix::ExpandSuffixTemplate(tmpl, translation);
  if (text.size() > tmpl.size() + translation.size()) std::abort();

  // The template as a type text, with and without a speciality, and as a
  // word's type for the stage without a user (expressions evaluated).
  const std::string type(tmpl);
  if (qob::CGetWordType::ChooseType(type, translation).size() > 2) std::abort();
  qob::COracion sentence("x", 0);
  auto word = std::make_unique<qob::CWord>("x");
  word->Type = type;
  sentence.Words.AddTail(std::move(word));
  qob::CGetWordType stage(nullptr, &sentence);
  stage.Run();
  return 0;
}
