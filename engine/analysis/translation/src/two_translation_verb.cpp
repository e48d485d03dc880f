// CTranslateTwoTranslationVerb: the verb that takes "estar".
#include <string>

#include "qob/dictionary/huge_dic.h"
#include "qob/translation/translation_stages.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// The types walked over on the way back to the verb (adverbs); an empty type
// occurs in the list as well.
constexpr const char* kAdverbTypes = "DD,DN,DF";
// The types of the verb that changes.
constexpr const char* kBeTypes = "BE";

bool Occurs(const std::string& type, const char* list) {
  return std::string(list).find(type) != std::string::npos;
}

}  // namespace

CHugeDic* CTranslateTwoTranslationVerb::GetDictionary() const {
  return User ? User->PairData().TargetDictionary(5) : nullptr;
}

WordNode* CTranslateTwoTranslationVerb::Step(WordNode* node, CWord* word) {
  CHugeDic* dictionary = GetDictionary();
  if (!dictionary) return node;
  std::string t;
  t.reserve(word->Translation.size());
  for (char c : word->Translation) {
    if (c != '*') t += c;
  }
  if (t.empty()) return node;

  bool takes_estar = dictionary->Find(t) == 1;
  if (!takes_estar) {
    const size_t blank = t.find(' ');
    takes_estar = blank != std::string::npos && blank > 0 &&
                  dictionary->Find(t.substr(0, blank)) == 1;
  }
  if (!takes_estar) return node;

  for (WordNode* back = node->Prev(); back; back = back->Prev()) {
    CWord* before = back->Word();
    if (!before || Occurs(before->Type, kAdverbTypes)) continue;
    if (Occurs(before->Type, kBeTypes)) {
      before->Translation = "estar";
      before->OriginalTranslation = "estar";
      before->Resolved = true;
      before->Reference = 0;
    }
    break;
  }
  return node;
}

}  // namespace qob
