// The not-translate stages 41 and 42.
#include "qob/phrases/not_translate.h"

#include "qob/dictionary/huge_dic.h"

namespace qob {

bool MarkNotTranslated(CHugeDic* list, CWord& word) {
  // On a hit, Lookup writes the list's data into EntryData, which is then replaced. Root Paris
  // gives EntryData "Paris" in quotes.
  if (!list || !list->Lookup(word.Root, word.EntryData)) return false;
  word.Type = "NP";
  word.EntryData = '"' + word.Root + '"';
  word.Translation = word.Root;
  word.Root.clear();
  word.Text.clear();
  word.Key.clear();
  word.NoLookup = true;
  word.LookedUp = true;
  return true;
}

WordNode* CFindNotTranslationWordInDict::Step(WordNode* node, CWord* word) {
  if (!Dictionary) return node;
  // Text is tried first and Key second. A miss on both leaves Root equal to Key.
  word->Root = word->Text;
  bool marked = MarkNotTranslated(*word);
  if (!marked) {
    word->Root = word->Key;
    marked = MarkNotTranslated(*word);
  }
  if (marked) word->LookedUp = true;
  return node;
}

}  // namespace qob
