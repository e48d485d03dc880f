#include "qob/analysis/lengdic.h"

#include <string>
#include <utility>

#include "parser.h"
#include "qob/translation_user.h"
#include "tokens.h"

namespace qob {

CLengDic::CLengDic(CTranslationUser* user, COracion* sentence)
    : CTranslationDataObject(user), CSentenceDataObject(sentence) {
  CLengDic::SetUser(user);
}

CLengDic::CLengDic(const DictionaryLanguageData* language, COracion* sentence)
    : CTranslationDataObject(nullptr), CSentenceDataObject(sentence), language_(language) {}

CLengDic::~CLengDic() = default;

void CLengDic::SetUser(CTranslationUser* user) {
  CTranslationDataObject::SetUser(user);
  user_language_ = LanguageDataView(SourceLanguageOf(user));
  language_ = user ? &user_language_ : nullptr;
  informal_ = user && user->InformalPronoun;
}

void CLengDic::Evaluate(WordNode* node, std::string& text, int /*flag*/, bool add_alternatives) {
  if (text.empty() || !node || !node->Word()) return;
  node_ = node;
  word_ = node->Word();
  add_alternatives_ = add_alternatives;
  error_seen_ = false;
  // A failed program yields nothing, never the result of an earlier entry.
  result_.clear();

  const bool action_list = Parse(text);
  // A malformed entry keeps what it produced before the error (and the
  // statements it ran keep their effects); only a program that parsed runs
  // its chosen text again.
  if (!error_seen_ && !action_list) {
    // The chosen text is itself a program; when it is not one (a bare
    // word), the failed run leaves it as the result. An empty one (common:
    // "{}" branches) fails before its end at once; its run would only say
    // so at more cost.
    if (result_.empty()) {
      RecordSyntaxError(0, lengdic::kEnd);
    } else {
      const std::string chosen = result_;
      Parse(chosen);
    }
  }
  text = result_;
}

std::string CLengDic::LastErrorMessage() const {
  if (!error_seen_) return {};
  return "syntax error at column " + std::to_string(error_column_) + ", before " +
         lengdic::TokenName(error_token_);
}

void CLengDic::RecordSyntaxError(size_t column, int token) {
  error_seen_ = true;
  error_column_ = column;
  error_token_ = token;
}

bool CLengDic::Parse(std::string_view program) {
  LengDicRun run(*this, program);
  return run.Run();
}

}  // namespace qob
