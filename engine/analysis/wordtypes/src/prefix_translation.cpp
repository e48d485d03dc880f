// Stage 24 (CTranslatePreffix): the translation of the ending and the
// prefix the look-up split off a word.
#include <string>
#include <string_view>

#include "qob/analysis/lengdic.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/text_utils.h"
#include "qob/translation_user.h"
#include "qob/word.h"
#include "qob/wordtypes/wordtype_stages.h"

namespace qob {
namespace {

constexpr std::string_view kStem = "@@";

// Replaces the first "@@" of `text` (every one unless `once`) by `stem`.
// The stem is literal text: a translation holding "?1" or "\" stays as it
// is, and every replacement is searched for after the one before, so the
// text grows by at most the stem's length per "@@" it held.
void ReplaceStem(std::string& text, std::string_view stem, bool once) {
  size_t from = 0;
  while ((from = text.find(kStem, from)) != std::string::npos) {
    text.replace(from, kStem.size(), stem);
    if (once) return;
    from += stem.size();
  }
}

// While a "[" is followed by a "]": the text before the first "[" gets the
// ending changes listed up to the first "]" after it, then the text after
// that "]". A "]" before the first "[" is ordinary text. Each round drops
// both brackets and its list, and puts back at most one "to" text of that
// list in place of a "from" text, so the text shrinks every round.
void ApplyEndingChanges(std::string& text) {
  for (;;) {
    const size_t open = text.find('[');
    if (open == std::string::npos) return;
    const size_t close = text.find(']', open + 1);
    if (close == std::string::npos) return;
    std::string word = text.substr(0, open);
    SplitPairList(word, std::string_view(text).substr(open + 1, close - open - 1),
                  std::string_view(text).substr(close + 1));
    text = std::move(word);
  }
}

}  // namespace

std::string CTranslatePreffix::ExpandSuffixTemplate(std::string_view tmpl,
                                                    std::string_view translation) {
  std::string text(tmpl);
  ReplaceStem(text, translation, true);
  ApplyEndingChanges(text);
  return text;
}

CHugeDic* CTranslatePreffix::GetPrefixDictionary() const {
  return User ? User->PairData().PairDictionary(3) : nullptr;
}

CHugeDic* CTranslatePreffix::GetSuffixDictionary() const {
  return User ? User->PairData().PairDictionary(2) : nullptr;
}

WordNode* CTranslatePreffix::Step(WordNode* node, CWord* word) {
  if (word->Type == "FS" && !word->SecondType.empty()) word->Type = word->SecondType;
  if (!word->Suffix.empty()) TranslateSuffix(node, *word);
  if (!word->Prefix.empty()) TranslatePrefix(node, *word);
  return node;
}

bool CTranslatePreffix::RunAffixEntry(WordNode* node, CWord& word, bool ending,
                                      std::string& type) {
  CHugeDic* affixes = ending ? GetSuffixDictionary() : GetPrefixDictionary();
  const std::string key = "$" + (ending ? word.Suffix : word.Prefix) + "$";
  std::string entry;
  if (!affixes) return false;
  if (!(ending ? affixes->FindLongestSuffix(key, entry) : affixes->FindLongestPrefix(key, entry))) {
    return false;
  }
  const std::string kept_entry = word.EntryData;
  const std::string kept_translation = word.Translation;
  type = word.Type;

  // The affix's entry runs for the word under the word's second type; what
  // it leaves is its template (SuffixTranslation or PrefixTranslation) and
  // the type it may set.
  word.EntryData = entry;
  ParseEntryFields(word);
  word.Type = word.SecondType;
  {
    CLengDic evaluator(User, Sentence);
    evaluator.Evaluate(node, word.EntryData, 0, false);
  }
  word.Translation = kept_translation;
  word.EntryData = kept_entry;
  return true;
}

void CTranslatePreffix::TranslateSuffix(WordNode* node, CWord& word) {
  std::string type;
  if (!RunAffixEntry(node, word, true, type)) return;
  const bool new_entry = !word.SuffixTranslation.empty();
  if (new_entry) {
    ReplaceStem(word.SuffixTranslation, word.Translation, true);
    word.EntryData = word.SuffixTranslation;
    ApplyEndingChanges(word.EntryData);
  }
  word.SecondType = word.Type;
  word.Type = type;
  word.Resolved = false;
  // The word translation step leaves a translated word alone; the template
  // is the word's new entry, so its translation is made again from it.
  if (new_entry) word.Translation.clear();
  CTranslateWordsInSentence::Step(node, &word);
}

void CTranslatePreffix::TranslatePrefix(WordNode* node, CWord& word) {
  std::string type;
  const bool found = RunAffixEntry(node, word, false, type);
  const bool has_template = found && !word.PrefixTranslation.empty();
  // Only a word whose translation is settled gets the prefix's template.
  if (has_template && word.Resolved) {
    CLengDic evaluator(User, Sentence);
    evaluator.Evaluate(node, word.PrefixTranslation, 0, false);
    ReplaceStem(word.PrefixTranslation, word.Translation, false);
    word.Translation = word.PrefixTranslation;
  }
  if (found) {
    word.SecondType = word.Type;
    word.Type = type;
  }
  if (!has_template) LeaveUntranslated(word);
}

void CTranslatePreffix::LeaveUntranslated(CWord& word) const {
  // The stem's translation without the prefix would reverse or lose its
  // meaning ("deshace" is not "makes"): the word is printed as an unknown
  // word is, as written (class 43), which no later pass inflects.
  word.TokenClass = 43;
  word.Type = "SS";
  word.Translation = User ? User->BeginNFMark + word.Text + User->EndNFMark : word.Text;
  word.OriginalTranslation = word.Translation;
  word.Resolved = true;
}

}  // namespace qob
