// CTranslateTwoTranslationVerb: the verb that takes "estar".
#include <string>
#include <string_view>

#include "qob/dictionary/huge_dic.h"
#include "qob/translation/translation_stages.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// The types walked over on the way back to the verb (adverbs); an empty type
// occurs in the list as well.
constexpr std::string_view kAdverbTypes = "DD,DN,DF";
// The types of the verb that changes.
constexpr std::string_view kBeTypes = "BE";

bool Occurs(const std::string& type, std::string_view list) {
  return list.find(type) != std::string_view::npos;
}

bool IsAdverb(const CWord* word) { return !word || Occurs(word->Type, kAdverbTypes); }

}  // namespace

CHugeDic* CTranslateTwoTranslationVerb::GetDictionary() const {
  return User ? User->PairData().TargetDictionary(5) : nullptr;
}

WordNode* CTranslateTwoTranslationVerb::VerbBefore(WordNode* node) {
  WordNode* before = node->Prev();
  if (before && before == visited_) {
    // The answer for the previous node, moved on by that node itself.
    return IsAdverb(before->Word()) ? verb_before_ : before;
  }
  while (before && IsAdverb(before->Word())) before = before->Prev();
  return before;
}

WordNode* CTranslateTwoTranslationVerb::Step(WordNode* node, CWord* word) {
  // Found before the word changes anything: only translations change here,
  // never types, so the answer stays right for the next node.
  WordNode* verb = VerbBefore(node);
  visited_ = node;
  verb_before_ = verb;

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
  if (!takes_estar || !verb) return node;

  CWord* before = verb->Word();
  if (Occurs(before->Type, kBeTypes)) {
    before->Translation = "estar";
    before->OriginalTranslation = "estar";
    before->Resolved = true;
    before->Reference = 0;
  }
  return node;
}

}  // namespace qob
