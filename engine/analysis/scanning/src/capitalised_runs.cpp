// Stage 36: runs of capitalised words merged into one name, then the names
// recorded.
#include <string>

#include "platform/text/case_table.h"
#include "qob/scanning/phrase_split.h"
#include "qob/scanning/scan_stages.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

using Stage36 = CFindWordInFirstUpperTogether;

// A word that may stand in a run of capitalised words: capitalised, in
// capitals or mixed, or a name in small letters other than "--".
bool Qualifies(const CWord& word) {
  if (word.CaseClass == 0 || word.CaseClass == 1 || word.CaseClass == 3) return true;
  return word.CaseClass == 2 && IsTypeInList(Stage36::kNameTypes, word.Type) && word.Text != "--";
}

bool JoinsRun(const WordNode* node, const WordNode* end) {
  return node && node != end && node->Word() && Qualifies(*node->Word()) &&
         !IsTypeInList(Stage36::kExcludedTypes, node->Word()->Type);
}

// The node of the sentence's first word: the head, or the node after the
// opening boundary word of a bracketing stage.
const WordNode* FirstWordNode(const COracion& sentence) {
  const WordNode* head = sentence.Words.Head();
  if (head && head->Next() && head->Word() && head->Word()->Type == "XX") return head->Next();
  return head;
}

}  // namespace

WordNode* CFindWordInFirstUpperTogether::Step(WordNode* node, CWord* word) {
  if (!Sentence || Sentence->AllUpperCase || Sentence->TitleCase) return node;
  if (node == FirstWordNode(*Sentence) && IsTypeInList(kFirstWordTypes, word->Type)) return node;
  if (IsTypeInList(kSkippedTypes, word->Type)) return node;
  if (!Qualifies(*word) || IsTypeInList(kExcludedTypes, word->Type)) return node;

  word->Root = word->Text;
  word->Translation = word->Text;
  word->Key = word->Text;
  word->OriginalTranslation = word->Text;
  WordNode* last = node;
  int words = 1;
  bool closing = false;
  for (WordNode* next = node->Next(); JoinsRun(next, EndNode); next = next->Next()) {
    last = next;
    ++words;
    closing = IsTypeInList(kClosingTypes, next->Word()->Type);
  }
  if (closing) {
    last = last->Prev();
    --words;
  }
  if (words < 2) return node;

  // The markup written around the words stays with the name.
  const std::string name = JoinedTexts(node, words);
  KeepRunTexts(*word, node, last, words);
  word->Translation = name;
  word->Root = name;
  word->Text = name;
  word->Key = name;
  word->OriginalTranslation = name;
  MergePhraseNodes(*word, node, last);
  SettleMergedName(*word, 39);
  return node;
}

CFillProperNounDicWithWordInSentence::CFillProperNounDicWithWordInSentence(
    CTranslationUser* user, COracion* sentence, CHugeDic* dictionary)
    : CStepInSentence(user, sentence),
      Dictionary(dictionary || !user ? dictionary : &user->UserDictionary()) {}

WordNode* CFillProperNounDicWithWordInSentence::Step(WordNode* node, CWord* word) {
  if (word->Type != "NP") return node;
  const std::string& text = word->Text.empty() ? word->Root : word->Text;
  if (text != platform::text::ToLower(text)) RecordWord(text, false, true, true);
  return node;
}

}  // namespace qob
