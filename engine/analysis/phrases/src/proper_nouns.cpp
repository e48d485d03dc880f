// The proper-noun stages 9, 10 and 11.
#include "qob/phrases/proper_nouns.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "platform/text/case_table.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/langdata/language_data.h"
#include "qob/pattern/text_utils.h"
#include "qob/translation_user.h"
#include "qob/word.h"

namespace qob {
namespace {

using Stage11 = CFindProperNounPhraseInSentence;

// Whether `word` may stand in a run of name words.
bool JoinsName(const CWord& word) {
  // Only a word of CaseClass 0, an NP word or a roman numeral may join.
  if (word.CaseClass != 0 && word.Type != "NP" && !word.RomanNumeral) return false;
  // Number and sign types are tested before the stop list, so NN, AN and MV join even though
  // kStopTypes lists them too.
  if (IsTypeInList(Stage11::kNumberTypes, word.Type) || IsTypeInList(Stage11::kSignTypes, word.Type)) {
    return true;
  }
  // A quoted word, a stop type, or a Root that already holds a blank (a phrase merged earlier)
  // ends the run.
  return !IsTypeInList(Stage11::kStopTypes, word.Type) && !word.Quoted &&
         word.Root.find(' ') == std::string::npos;
}

}  // namespace

std::string JoinedTexts(WordNode* first, int count) {
  std::string text;
  int seen = 0;
  for (WordNode* n = first; n && seen < count; n = n->Next(), ++seen) {
    if (seen > 0) text += ' ';
    // A node without a word adds only its separating blank.
    if (const CWord* w = n->Word()) text += w->Text;
  }
  return text;
}

void SettleMergedName(CWord& word, int32_t token_class) {
  word.EntryData.clear();
  word.Type = "NP";
  word.CaseClass = 0;
  word.LookedUp = false;
  word.Resolved = false;
  word.NoLookup = false;
  word.Gender = 0;
  word.Number = 0;
  word.Mood = 0;
  word.RomanNumeral = false;
  word.TokenClass = token_class;
}

CHugeDic* SourceProperNouns(CTranslationUser* user) {
  return user ? user->PairData().SourceDictionary(CLanguageData::kProperNounDictionary) : nullptr;
}

// ---- stage 9 ----

void CFindPhraseInProperNounDictionary::ListVariants(std::vector<std::string>& variants,
                                                     const CWord& word) {
  // The single variant replaces the base variants, so Root and Key forms are never tried.
  variants.assign(1, word.Text);
}

void CFindPhraseInProperNounDictionary::BuildPhraseWord(CWord& phrase, WordNode* first,
                                                        WordNode* last, int count,
                                                        const CWord* last_examined) {
  phrase.Translation = phrase.Root;
  phrase.LookedUp = true;
  phrase.Resolved = true;
  // The search sets last_examined for each word it asks about. It can be the word after the
  // matched key, the one for which no key was found.
  phrase.Type = last_examined && last_examined->Type == "GW" ? "GW" : "NP";
  // The markup written around the words stays with the name.
  KeepRunTexts(phrase, first, last, count);
  MergePhraseNodes(phrase, first, last);
}

// ---- stage 10 ----

WordNode* CFindProperNounWordInProperNounDic::Step(WordNode* node, CWord* word) {
  // Words already settled are passed over: those barred from look-up, those whose Root differs
  // from Text, and those that already have entry data.
  if (word->NoLookup || word->Text != word->Root || !word->EntryData.empty()) return node;
  CHugeDic* names = ProperNounDictionary();
  if (!names || !names->ContainsKey(word->Text)) return node;
  word->Key = word->Text;
  word->Root = word->Text;
  word->LookedUp = true;
  if (names->Lookup(word->Root, word->EntryData)) ParseEntryFields(*word);
  // A listed key with empty data still settles the word, as its own text.
  if (word->EntryData.empty()) {
    word->ProperNounText = word->Text;
    word->Resolved = true;
  }
  return node;
}

// ---- stage 11 ----

CFindProperNounPhraseInSentence::CFindProperNounPhraseInSentence(CTranslationUser* user,
                                                                 COracion* sentence,
                                                                 CHugeDic* dictionary)
    : CFindPhrasesInSentence(user, sentence, dictionary) {
  Dictionary = dictionary;  // null stays null: names are merged, not counted
}

WordNode* CFindProperNounPhraseInSentence::Step(WordNode* node, CWord* word) {
  if (!Sentence || Sentence->TitleCase || Sentence->AllUpperCase) return nullptr;
  if ((word->CaseClass != 0 && word->Type != "NP") || IsTypeInList(kNonStartTypes, word->Type) ||
      word->Quoted) {
    return node;
  }
  // The run [node, end); `last` its last word once trimmed.
  WordNode* stop = node;
  int words = 0;
  // The run collects consecutive joining words up to EndNode, the list's end or a node without a
  // word.
  while (stop && stop != EndNode && stop->Word() && JoinsName(*stop->Word())) {
    stop = stop->Next();
    ++words;
  }
  // A null stop means the run ran off the list, so its last word is the tail.
  WordNode* last = words > 0 ? (stop ? stop->Prev() : Sentence->Words.Tail()) : nullptr;
  WordNode* end = stop == EndNode ? nullptr : stop;  // null: the run reached the end
  // Quoted words and trailing types are trimmed from the end. A run of three whose third word is
  // CC keeps two words.
  while (words > 0 && (last->Word()->Quoted || IsTypeInList(kTrailingTypes, last->Word()->Type))) {
    last = last->Prev();
    --words;
  }
  // With one word or none nothing merges. The scan resumes after the untrimmed run, and a run
  // reaching the end finishes the pass.
  if (words <= 1) return end;

  const std::string name = JoinedTexts(node, words);
  KeepRunTexts(*word, node, last, words);
  word->Text = name;
  word->Key = platform::text::ToLower(name);
  word->OriginalTranslation = name;
  word->Root = word->Key;
  // Passing `word` as both target and phrase makes TakePhraseFields set Text and Key from the
  // lowered Root. Text and OriginalTranslation are then written again so the name keeps its
  // written form.
  MergePhraseNodes(*word, node, last);
  word->Text = name;
  word->OriginalTranslation = name;
  SettleMergedName(*word, 24);
  if (Dictionary) RecordProperNoun(name, false);
  // The merged word's node is returned, so the scan goes on after the name.
  return node;
}

void CFindProperNounPhraseInSentence::RecordProperNoun(const std::string& text, bool lower) {
  if (!Dictionary) return;
  const std::string key = lower ? platform::text::ToLower(text) : text;
  std::string data;  // a miss leaves it empty: the first count
  Dictionary->Lookup(key, data);
  // Data "3" stores "4", and a miss stores "1". The count stops rising at the int32_t maximum.
  long long count = LeadingInteger(data);
  if (count < std::numeric_limits<int32_t>::max()) ++count;
  Dictionary->AddEntry(key, std::to_string(count));
}

}  // namespace qob
