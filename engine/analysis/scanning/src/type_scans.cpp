// Stages 37, 38 and 48: the content words, the type sequence and the
// compound-type pattern of a sentence.
#include "qob/scanning/phrase_split.h"
#include "qob/scanning/scan_stages.h"

namespace qob {

WordNode* CFindSemanticValueWord::Step(WordNode* node, CWord* word) {
  // The two-letter test keeps empty and other-length types out: an empty type, matched by
  // substring, is always in the list. A word with no Root is never counted.
  if (word->Type.size() == 2 && !IsTypeInList(kFunctionTypes, word->Type) &&
      !word->Root.empty()) {
    RecordWord(word->Root, false, true, true);
  }
  return node;
}

CMakeGramaticalTypeSentence::CMakeGramaticalTypeSentence(CTranslationUser* user,
                                                         COracion* sentence,
                                                         CHugeDic* dictionary)
    : CScanWordsInDictionary(user, sentence, dictionary) {
  if (sentence) sentence->TranslatedText.clear();
}

WordNode* CMakeGramaticalTypeSentence::Step(WordNode* node, CWord* word) {
  Sentence->TranslatedText += word->Type;
  // Types RD, SS and VV give "RD SS VV": no blank follows the tail node's type.
  if (node != Sentence->Words.Tail()) Sentence->TranslatedText += ' ';
  return node;
}

void CMakeGramaticalTypeSentence::RunAndRecord() {
  // Run must come first. The constructor emptied TranslatedText and Step rebuilds it, so recording
  // earlier would count a partial sequence.
  Run();
  // Already the sentence's text: counted, not appended again.
  if (Sentence) RecordWord(Sentence->TranslatedText, false, false, true);
}

WordNode* CFillCompountType::Step(WordNode* node, CWord* word) {
  // The words "el/RD casa/SS de/PP perro/SS" build "el [SS] de [SS]".
  if (!Result.empty()) Result += ' ';
  // The size check stops an empty or one-letter type, which the substring test would find, from
  // being bracketed.
  if (word->Type.size() == 2 && IsTypeInList(kPatternTypes, word->Type)) {
    Result += '[';
    Result += word->Type;
    Result += ']';
  } else {
    Result += word->Text.empty() ? word->Root : word->Text;
  }
  return node;
}

}  // namespace qob
