// CTranslateWordsInSentence: the pass, its type changes and the per-word
// step; CRestoreWordType.
#include <string>

#include "qob/analysis/lengdic.h"
#include "qob/insertion/insertion_stages.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/stages/step.h"
#include "qob/translation/translation_stages.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// The ordinal types are translated as the ordinary ones and get their own
// type back afterwards.
struct OrdinalType {
  const char* ordinal;
  const char* ordinary;
};
constexpr OrdinalType kOrdinalTypes[] = {{"GV", "NP"}, {"GW", "SS"}, {"GB", "ST"}};

}  // namespace

// An entry that yields no text (a program that fails or chooses nothing)
// must not make its word vanish: the word is printed as written between the
// user's not-found marks, as a word no dictionary holds, and is listed as
// not found. A program that deleted its word ("it" before a verb, "will"
// before its verb) chose to print nothing: that word is translated.
// A word the pair's insertion text put in (English "do" before a question)
// is the system's own, written in the target language already: it is
// printed as it stands and is no word of the user's left untranslated.
void CTranslateWordsInSentence::KeepUntranslated(CWord& word) {
  if (word.Text.empty()) return;
  if (word.Inserted) {
    word.Translation = word.Text;
    word.OriginalTranslation = word.Translation;
    return;
  }
  word.Translation = User ? User->BeginNFMark + word.Text + User->EndNFMark : word.Text;
  word.OriginalTranslation = word.Translation;
  if (User) User->AddNotFoundWord(word.Text);
}

WordNode* CRestoreWordType::Step(WordNode* node, CWord* word) {
  if (!word->SavedType.empty()) word->Type = word->SavedType;
  return node;
}

CTranslateWordsInSentence::CTranslateWordsInSentence(CTranslationUser* user, COracion* sentence,
                                                     WordNode* first, WordNode* end)
    : CScanWordsInDictionary(user, sentence, nullptr) {
  if (first) FirstNode = first;
  if (end) EndNode = end;
  // Every word the change reaches saves its type here; the destructor's
  // restore pass puts all of them back.
  types_first_ = first ? NodeBefore(first, kSpanContextWords) : FirstNode;
  types_end_ = first ? NodeAfter(end ? end : first, kSpanContextWords) : nullptr;
  CChangeWordType change(user, sentence, "T");
  change.FirstNode = types_first_;
  change.EndNode = types_end_;
  change.Run();
}

CTranslateWordsInSentence::~CTranslateWordsInSentence() {
  CRestoreWordType restore(Sentence);
  restore.FirstNode = types_first_;
  restore.EndNode = types_end_;
  restore.Run();
}

WordNode* CTranslateWordsInSentence::Step(WordNode* node, CWord* word) {
  if (word->Resolved || !word->Translation.empty() || word->NoLookup) return node;

  const char* ordinal_type = nullptr;
  for (const OrdinalType& t : kOrdinalTypes) {
    if (word->Type == t.ordinal) {
      word->Type = t.ordinary;
      ordinal_type = t.ordinal;
      break;
    }
  }
  word->TypeBeforeTranslation = word->Type;
  word->Speciality.clear();

  {
    CLengDic evaluator(User, Sentence);
    evaluator.Evaluate(node, word->EntryData, 0, true);
  }

  if (!ChooseByNumber(*word) && !ChooseByMeanings(*word) && !ChooseBySpeciality(*word) &&
      !ChooseByContext(*word)) {
    word->Translation = word->EntryData;
    word->OriginalTranslation = word->Translation;
  }
  if (word->Translation.empty() && !word->Deleted) KeepUntranslated(*word);
  word->Resolved = true;

  if (ordinal_type) {
    // Back by the type the word has now: the program may have changed it.
    for (const OrdinalType& t : kOrdinalTypes) {
      if (word->Type == t.ordinary) {
        word->Type = t.ordinal;
        break;
      }
    }
  }
  return node;
}

}  // namespace qob
