// Runners of the scanning codes (the modes that fill work dictionaries), the
// not-translate codes and the n-gram recording.
#include "qob/insertion/insertion_stages.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/phrases/not_translate.h"
#include "qob/scanning/scan_stages.h"
#include "qob/stages/step.h"
#include "qob/statistics/alternatives.h"
#include "qob/statistics/ngram_scoring.h"
#include "qob/translation/translation_stages.h"
#include "qob/translation_user.h"
#include "qob/wildcard/rule_stages.h"
#include "qob/wordtypes/wordtype_stages.h"
#include "stage_runners.h"

namespace qob {
namespace {

// 34 and 35: the words of the sentence recorded in the work dictionary
// (counted there) or, without one, looked for in the user's dictionary.
void ScanWords(CTranslation& mode, bool collect_found) {
  CScanWordsInDictionary scan(mode.User, mode.Sentence, mode.WorkOrUserDictionary());
  scan.CollectFound = collect_found;
  scan.CountInDictionary = mode.WorkDictionary != nullptr;
  scan.StartNode = mode.StartNode;
  scan.Run();
}

// The registered not-translate dictionary when it holds any entry.
CHugeDic* NotTranslateEntries(CTranslation& mode) {
  CHugeDic* dictionary = mode.User->GetNotTranslateDictionary();
  return dictionary && dictionary->GetCount() > 0 ? dictionary : nullptr;
}

}  // namespace

void RunScanFound(CTranslation& mode, StageRunState&) { ScanWords(mode, true); }

void RunScanNotFound(CTranslation& mode, StageRunState&) { ScanWords(mode, false); }

// 36: runs of capitalised words, then the proper nouns recorded.
void RunScanProperNouns(CTranslation& mode, StageRunState&) {
  RunPass<CFindWordInFirstUpperTogether>(mode, &mode.User->UserDictionary(), false, false);
  CFillProperNounDicWithWordInSentence fill(mode.User, mode.Sentence,
                                            mode.WorkOrUserDictionary());
  fill.StartNode = mode.StartNode;
  fill.Run();
}

// 37: words with a semantic value.
void RunScanSemanticValues(CTranslation& mode, StageRunState&) {
  CFindSemanticValueWord semantic(mode.User, mode.Sentence, mode.WorkOrUserDictionary(), false,
                                  false);
  semantic.StartNode = mode.StartNode;
  semantic.Run();
}

// 38: the sentence's grammatical types recorded.
void RunScanGrammarTypes(CTranslation& mode, StageRunState&) {
  CMakeGramaticalTypeSentence types(mode.User, mode.Sentence, mode.WorkOrUserDictionary());
  types.StartNode = mode.StartNode;
  types.RunAndRecord();
}

// 39: proper nouns inside noun phrases.
void RunNounPhraseProperNouns(CTranslation& mode, StageRunState&) {
  CFindProperNounInNounPhrase nouns(mode.User, mode.Sentence);
  nouns.SetDictionary(mode.WorkDictionary);
  nouns.SetFlag(0);
  nouns.StartNode = mode.StartNode;
  nouns.Run();
}

// 41: words the client marked as not to translate.
void RunNotTranslateWords(CTranslation& mode, StageRunState&) {
  if (CHugeDic* dictionary = NotTranslateEntries(mode)) {
    RunPass<CFindNotTranslationWordInDict>(mode, dictionary);
  }
}

// 42: phrases the client marked as not to translate.
void RunNotTranslatePhrases(CTranslation& mode, StageRunState&) {
  if (CHugeDic* dictionary = NotTranslateEntries(mode)) {
    RunPass<CFindNotTranslationPhraseInSentence>(mode, dictionary);
  }
}

// 44: the sentence's word alternatives.
void RunDifferentWords(CTranslation& mode, StageRunState&) {
  RunPass<CMakeDiferentWords>(mode);
}

// 45: the sentence's n-grams recorded in the user's n-gram dictionaries.
void RunRecordNgrams(CTranslation& mode, StageRunState&) {
  CNGramSentence ngrams(mode.User, mode.Sentence);
  ngrams.RecordSentence(mode.Sentence->Text, false);
}

// 47: moods and tenses in the types, then the idiom commands.
void RunIdiomCommands(CTranslation& mode, StageRunState&) {
  RunPass<CPutMoodAndTimeInGramType>(mode);
  RunRulePass<CExeWordAndTypeICmd>(mode.User, mode.Sentence, true, true);
}

// 48: compound types; their text becomes the sentence's TranslatedText.
void RunCompoundTypes(CTranslation& mode, StageRunState&) {
  CFillCompountType compounds(mode.User, mode.Sentence, mode.WorkDictionary);
  compounds.Run();
  mode.Sentence->TranslatedText = compounds.ResultText();
}

}  // namespace qob
