// Runners of the analysis codes: sentence flags, commands, word types,
// dictionary look-up, bracket phrases and proper nouns.
#include <algorithm>
#include <string>

#include "platform/text/case_table.h"
#include "qob/insertion/insertion_stages.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/phrases/bracket_phrases.h"
#include "qob/phrases/proper_nouns.h"
#include "qob/stages/simple_stages.h"
#include "qob/stages/stage_rules.h"
#include "qob/translation_user.h"
#include "qob/wildcard/rule_stages.h"
#include "qob/wordtypes/wordtype_stages.h"
#include "stage_runners.h"

namespace qob {
namespace {

bool SourceLanguageIs(const CTranslation& mode, const char* name) {
  return mode.User->PairData().SourceLanguageName().find(name) != std::string::npos;
}

// Whether the caller wrote the sentence's first letter as a capital where
// the contraction stage put the small letter: a rewrite may lower an
// opening word to choose its reading (German "Ruf" as the imperative, not
// the noun), which leaves the sentence's capital owed all the same.
bool CallerOpensWithCapitalOf(const COracion& s, const CWord& first) {
  const std::string& caller = s.CallerText;
  const auto letter = std::find_if(caller.begin(), caller.end(), [](char c) {
    return platform::text::IsLetter(static_cast<unsigned char>(c));
  });
  const auto own = std::find_if(first.Text.begin(), first.Text.end(), [](char c) {
    return platform::text::IsLetter(static_cast<unsigned char>(c));
  });
  if (letter == caller.end() || own == first.Text.end()) return false;
  const auto a = static_cast<unsigned char>(*letter);
  const auto b = static_cast<unsigned char>(*own);
  return platform::text::IsUpper(a) && platform::text::IsLower(b) &&
         platform::text::ToLower(a) == b;
}

}  // namespace

bool GiveUpUntranslatable(COracion& sentence, size_t words_seen, size_t words_not_found) {
  if (!IsSentenceUntranslatable(words_seen, words_not_found)) return false;
  // The caller's text exactly: not as the contraction stage rewrote it,
  // and with its edge marks.
  sentence.TranslatedText = sentence.CallerText.empty() ? sentence.Text : sentence.CallerText;
  sentence.Stop = true;
  return true;
}

// 0: Question, AllUpperCase and FirstCapital of the sentence.
void RunSentenceFlags(CTranslation& mode, StageRunState&) {
  COracion& s = *mode.Sentence;
  const CWord* last = s.Words.Tail() ? s.Words.Tail()->Word() : nullptr;
  s.Question = last && (last->Text == "?" || last->Type == "GS");
  CIsAllWordInUpperCase upper(mode.User, &s);
  s.AllUpperCase = upper.Evaluate() ? 1 : 0;
  if (s.AllUpperCase == 0) {
    // The first word with letters: a quote or bracket that opens the
    // sentence has no capital to give.
    const CWord* first = nullptr;
    for (WordNode* n = s.Words.Head(); n && !first; n = n->Next()) {
      const CWord* w = n->Word();
      if (w && std::any_of(w->Text.begin(), w->Text.end(), [](char c) {
            return platform::text::IsLetter(static_cast<unsigned char>(c));
          })) {
        first = w;
      }
    }
    s.FirstCapital =
        first && (first->CaseClass == 0 || CallerOpensWithCapitalOf(s, *first)) ? 1 : 0;
  }
}

// 1: the command passes. The first code 1 of a run does the full work; a
// later one only while some word's type is outside the simple types.
void RunCommands(CTranslation& mode, StageRunState& state) {
  COracion* s = mode.Sentence;
  if (state.first_done) {
    if (state.all_simple) return;
    CIsAllGramaticalTypeInSentenceSimple simple(mode.User, s);
    simple.Run();
    state.all_simple = simple.Result;
    if (state.all_simple) return;
  }
  state.first_done = true;
  RunPass<CPutMoodAndTimeInGramType>(mode);
  if (s->Question) {
    Repeat(mode, 3, [&] { return RunRulePass<CExeWordAndTypeQCmd>(mode.User, s, true, true); });
  }
  Repeat(mode, 3, [&] { return RunTextThenType<CExeWordAndTypeCmd>(mode); });
  if (s->WordTexts.empty()) {
    CFillWordAndTypeArray fill(mode.User, s);
    fill.Enabled = true;
    fill.Run();
  }
}

// 2: each word's types from the source language's type dictionary.
void RunWordTypes(CTranslation& mode, StageRunState&) { RunPass<CGetWordType>(mode); }

// 3: the dictionary look-up, and the verdict on an untranslatable sentence.
void RunDictionaryLookup(CTranslation& mode, StageRunState&) {
  COracion& s = *mode.Sentence;
  size_t seen = 0;
  size_t not_found = 0;
  {
    CFindWordSentenceInDict lookup(mode.User, &s);
    lookup.Run();
    seen = lookup.WordsSeen;
    not_found = lookup.WordsNotFound;
  }
  if (GiveUpUntranslatable(s, seen, not_found)) return;
  if (s.FirstCapital == 1) {
    CIsAllWordFirstInUpperCase title(&s);
    s.TitleCase = title.Evaluate();
  }
  if (SourceLanguageIs(mode, "De")) RunPass<CFindVerboSeparableDe>(mode);
  RunPass<CPutMoodAndTimeInGramType>(mode);
  if (mode.User->LookupSignature.empty()) mode.User->LookupSignature = GetTypeSignature(&s);
}

// 4: bracket phrases of the user's dictionary, with the "F" type change run
// while their boundary words are still in place. Right after a stage 4 that
// found no phrase and changed no type, the sentence is the one that stage
// was given (but for the saved types, which it makes the types): this one
// would find and change nothing either.
void RunBracketPhrases(CTranslation& mode, StageRunState& state) {
  if (state.brackets_unchanged && state.brackets_stage + 1 == state.stage) {
    state.brackets_stage = state.stage;
    return;
  }
  CFindBracketPhraseInSentence phrases(mode.User, mode.Sentence, nullptr);
  phrases.Run();
  CChangeWordType types(mode.User, mode.Sentence, "F");
  types.Run();
  state.brackets_unchanged = !phrases.Matched && !types.Evaluated;
  state.brackets_stage = state.stage;
}

// 9: proper-noun phrases, English verbs used as nouns, and the proper-noun
// rules by text and then (inside the first pass's boundary words) by type.
void RunProperNouns(CTranslation& mode, StageRunState&) {
  COracion* s = mode.Sentence;
  RunPass<CFindPhraseInProperNounDictionary>(mode, &mode.User->UserDictionary(), false, false);
  if (SourceLanguageIs(mode, "En")) RunPass<CConvertVerbInNoun>(mode);
  CProperNounWildCard by_text(mode.User, s, false, true, false);
  // Its walk starts at the first word with rules, and is left out when no
  // word (nor boundary word) has any: it would change nothing.
  if (WordNode* first = nullptr; by_text.MayChange(*s, &first)) {
    if (first) by_text.FirstNode = first;
    by_text.Run();
  }
  RunRulePass<CProperNounWildCard>(mode.User, s, false, true);
}

// 10: single proper nouns of the source language's proper-noun dictionary.
void RunProperNounWords(CTranslation& mode, StageRunState&) {
  RunPass<CFindProperNounWordInProperNounDic>(mode, &mode.User->UserDictionary(), false, false);
}

// 11: the "N" type change, then proper-noun phrases of the work dictionary.
void RunProperNounPhrases(CTranslation& mode, StageRunState&) {
  RunPass<CChangeWordType>(mode, "N");
  CFindProperNounPhraseInSentence phrases(mode.User, mode.Sentence);
  phrases.SetDictionary(mode.WorkDictionary);
  phrases.Run();
}

}  // namespace qob
