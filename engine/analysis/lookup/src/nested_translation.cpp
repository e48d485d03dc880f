#include "qob/lookup/nested_translation.h"

#include <string>
#include <utility>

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

}  // namespace

std::unique_ptr<COracion> TranslateNestedSentence(CTranslationUser* user, std::string text) {
  if (!user || g_depth >= kMaxNestedTranslations) return nullptr;
  auto sentence = std::make_unique<COracion>(std::move(text), 0);
  NestingScope scope(*user);
  CTranslateSentence mode(user, sentence.get());
  mode.StageList.clear();
  mode.FillStageList();
  mode.RunStages();
  return sentence;
}

}  // namespace qob
