#include "qob/lookup/nested_translation.h"

#include <string>
#include <string_view>
#include <utility>

#include "platform/text/ascii.h"
#include "qob/stages/translation_modes.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

thread_local int g_depth = 0;

// Keeps the depth raised and the user's signatures saved for its lifetime.
class NestingScope {
 public:
  explicit NestingScope(CTranslationUser& user)
      : user_(user),
        lookup_(user.LookupSignature),
        type_choice_(user.TypeChoiceSignature),
        assembly_(user.AssemblySignature) {
    ++g_depth;
  }
  ~NestingScope() {
    --g_depth;
    user_.LookupSignature = std::move(lookup_);
    user_.TypeChoiceSignature = std::move(type_choice_);
    user_.AssemblySignature = std::move(assembly_);
  }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;

 private:
  CTranslationUser& user_;
  std::string lookup_;
  std::string type_choice_;
  std::string assembly_;
};

std::unique_ptr<COracion> RunNested(CTranslationUser& user, std::string text) {
  auto sentence = std::make_unique<COracion>(std::move(text), 0);
  NestingScope scope(user);
  CTranslateSentence mode(&user, sentence.get());
  mode.StageList.clear();
  mode.FillStageList();
  mode.RunStages();
  return sentence;
}

bool IsGroupMark(char c) { return c == '(' || c == ')' || c == '[' || c == ']' || c == '"'; }

// `run` (no group mark inside) translated one level deeper, with the blanks
// around it as written; a run of blanks, or one the limit refuses, as
// written.
void AppendRun(CTranslationUser& user, std::string& out, std::string_view run) {
  size_t first = 0, end = run.size();
  while (first < end && platform::text::IsBlankOrLineEnd(run[first])) ++first;
  while (end > first && platform::text::IsBlankOrLineEnd(run[end - 1])) --end;
  out.append(run.substr(0, first));
  if (first < end) {
    const std::string_view words = run.substr(first, end - first);
    if (g_depth <= kMaxNestedTranslations) {
      out += RunNested(user, std::string(words))->TranslatedText;
    } else {
      out += words;
    }
  }
  out.append(run.substr(end));
}

}  // namespace

std::unique_ptr<COracion> TranslateNestedSentence(CTranslationUser* user, std::string text) {
  if (!user || g_depth >= kMaxNestedTranslations) return nullptr;
  return RunNested(*user, std::move(text));
}

std::string TranslateNestedText(CTranslationUser* user, const std::string& text) {
  if (!user) return text;
  if (g_depth < kMaxNestedTranslations) return RunNested(*user, text)->TranslatedText;
  // At the limit: one loop over the text, whatever its depth, so that cost
  // and stack stay flat.
  std::string out;
  out.reserve(text.size());
  size_t run_start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsGroupMark(text[i])) continue;
    AppendRun(*user, out, std::string_view(text).substr(run_start, i - run_start));
    out += text[i];
    run_start = i + 1;
  }
  AppendRun(*user, out, std::string_view(text).substr(run_start));
  return out;
}

}  // namespace qob
