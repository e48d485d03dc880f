// CFindBracketPhraseInSentence: wildcard variants and their filling.
#include "qob/phrases/bracket_phrases.h"

#include <charconv>
#include <utility>

#include "platform/text/case_table.h"
#include "qob/analysis/lengdic.h"
#include "qob/pattern/text_utils.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// A wildcard reads as in "[NN2]": the sign, the two-letter code, one digit and the closing sign.
constexpr size_t kWildcardLength = 5;  // open, two-letter code, digit, close

// The code (upper-cased) and number of a five-character wildcard.
void ParseWildcard(const std::string& wildcard, std::string& code, long long& number) {
  // Characters 1 and 2 give the code and the text from character 3 on gives the number, so "[nn2]"
  // yields code "NN" and number 2.
  code = platform::text::ToUpper(std::string_view(wildcard).substr(1, 2));
  number = LeadingInteger(std::string_view(wildcard).substr(3));
}

}  // namespace

CFindBracketPhraseInSentence::CFindBracketPhraseInSentence(CTranslationUser* user,
                                                           COracion* sentence,
                                                           CHugeDic* dictionary)
    : CFindPhrasesInSentence(user, sentence, dictionary) {
  // Without a user both allowed lists stay empty, so AddWildcardVariant finds no code in them and
  // adds no wildcard variant.
  if (user) {
    const CLanguageData& target = user->PairData().Target();
    TypeWildcardList = target.GetWildcardTypes();
    SemanticWildcardList = target.GetWildcardSemantics();
  }
}

// Clearing start_saved_ makes the next BeginExtension take a new snapshot instead of restoring the
// one from the previous start word.
void CFindBracketPhraseInSentence::ResetWildcardCounts() {
  // Emptied in place: asked at every word, the lists keep their room.
  for (WildcardCounts* counts : {&Types, &Marks}) {
    counts->seen.clear();
    counts->counts.clear();
  }
  start_saved_ = false;
}

WordNode* CFindBracketPhraseInSentence::FindPhraseAt(WordNode* node, CWord* word) {
  // Counts restart at each start word, so "[NN1]" always names the first NN word counted from
  // where the phrase starts.
  ResetWildcardCounts();
  return CFindPhrasesInSentence::FindPhraseAt(node, word);
}

// The base search calls this once per start variant, after the start word's variants were counted.
// The first call saves those counts. Later calls restore them, so each start variant extends from
// the same numbering and not from counts raised by the previous variant's extension.
void CFindBracketPhraseInSentence::BeginExtension() {
  if (!start_saved_) {
    start_types_ = Types;
    start_marks_ = Marks;
    start_saved_ = true;
  } else {
    Types = start_types_;
    Marks = start_marks_;
  }
}

void CFindBracketPhraseInSentence::AddWildcardVariant(std::vector<std::string>& variants,
                                                      const std::string& code,
                                                      const std::string& allowed,
                                                      WildcardCounts& counts, char open,
                                                      char close) {
  // Membership is a substring test of the target's wildcard list, and empty codes are skipped.
  if (code.empty() || allowed.find(code) == std::string::npos) return;
  size_t i = 0;
  while (i < counts.seen.size() && counts.seen[i] != code) ++i;
  // The n-th word of the same code in the run gets number n: the first NN word makes "[NN1]", the
  // second "[NN2]".
  if (i == counts.seen.size()) {
    counts.seen.push_back(code);
    counts.counts.push_back(1);
  } else {
    ++counts.counts[i];
  }
  // Written in place: asked for every word the search extends over, the
  // variant would cost more in temporary texts than in its look-up.
  char number[8];
  const auto digits = static_cast<size_t>(
      std::to_chars(number, number + sizeof number, counts.counts[i]).ptr - number);
  std::string& variant = variants.emplace_back();
  variant.reserve(code.size() + digits + 2);
  variant.push_back(open);
  variant.append(code).append(number, digits).push_back(close);
}

void CFindBracketPhraseInSentence::ListVariants(std::vector<std::string>& variants,
                                                const CWord& word) {
  // The base variants come first, then the type wildcard, then one wildcard for each semantic mark
  // in Category, split at ";", "," or "|".
  CFindPhrasesInSentence::ListVariants(variants, word);
  AddWildcardVariant(variants, word.Type, TypeWildcardList, Types, '[', ']');
  if (word.Category.empty()) return;
  std::vector<std::string> marks;
  SplitToArray(word.Category, marks, ";,|");
  for (const std::string& mark : marks) {
    AddWildcardVariant(variants, mark, SemanticWildcardList, Marks, '<', '>');
  }
}

void CFindBracketPhraseInSentence::ExtractWildcards(const std::string& text,
                                                    std::vector<std::string>& wildcards,
                                                    char open, char close) {
  // Collection stops at the first open sign that does not begin a full five-character wildcard
  // ending in `close`. For "a [NN1] b [VV2]" it yields "[NN1]" and "[VV2]".
  for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    if (at + kWildcardLength > text.size() || text[at + kWildcardLength - 1] != close) return;
    wildcards.push_back(text.substr(at, kWildcardLength));
    at += kWildcardLength;
  }
}

std::string CFindBracketPhraseInSentence::FillerText(WordNode* filler, const std::string& code,
                                                     bool semantic) {
  // The filler word is changed in place and marked Resolved, so a second wildcard naming the same
  // word reuses its Translation without evaluating again.
  CWord& word = *filler->Word();
  if (semantic && (code == "LL" || code == "LU")) {
    // A letter stands for itself.
    word.EntryData = word.Text;
    word.Translation = word.EntryData;
    word.Resolved = true;
  } else if (code != "NN" && code != "NU" && !word.Resolved) {
    CLengDic evaluator(User, Sentence);
    evaluator.Evaluate(filler, word.EntryData, 0, true);
    word.Translation = word.EntryData;
    word.Resolved = true;
  }
  return word.Translation;
}

void CFindBracketPhraseInSentence::FillWildcards(std::vector<std::string>& texts,
                                                 const std::vector<std::string>& wildcards,
                                                 WordNode* first, WordNode* stop,
                                                 bool semantic) {
  // An empty text marks a wildcard whose word was not found in the run.
  texts.assign(wildcards.size(), std::string());
  for (size_t i = 0; i < wildcards.size(); ++i) {
    std::string code;
    long long number = 0;
    ParseWildcard(wildcards[i], code, number);
    long long seen = 0;
    for (WordNode* n = first; n && n != stop; n = n->Next()) {
      const CWord* w = n->Word();
      if (!w) continue;
      // A semantic code fits when Category contains it; a type code fits only when Type equals it.
      // For "[NN2]" over the types NN, VV, NN, the count reaches 2 at the third word.
      const bool fits = semantic ? w->Category.find(code) != std::string::npos : w->Type == code;
      if (!fits || ++seen != number) continue;
      texts[i] = FillerText(n, code, semantic);
      break;
    }
  }
}

void CFindBracketPhraseInSentence::FillTypeWildcards(std::vector<std::string>& texts,
                                                     const std::vector<std::string>& wildcards,
                                                     WordNode* first, WordNode* stop) {
  FillWildcards(texts, wildcards, first, stop, false);
}

void CFindBracketPhraseInSentence::FillSemanticWildcards(
    std::vector<std::string>& texts, const std::vector<std::string>& wildcards, WordNode* first,
    WordNode* stop) {
  FillWildcards(texts, wildcards, first, stop, true);
}

void CFindBracketPhraseInSentence::MergePhraseNodes(CWord& phrase, WordNode* first,
                                                    WordNode* last) {
  if (!first || !last || !first->Word()) return;
  std::vector<std::string> type_wildcards;
  std::vector<std::string> type_texts;
  std::vector<std::string> mark_wildcards;
  std::vector<std::string> mark_texts;
  // The stop node is read before any removal, and the wildcards are filled before RemoveRunAfter
  // deletes the filler words that follow the first one.
  WordNode* stop = last->Next();
  // Both kinds of wildcards are taken from Root. Type fillers replace them in Root and EntryData,
  // but semantic fillers replace them only in EntryData, so Root keeps its "<..>" wildcards.
  if (phrase.Root.find(']') != std::string::npos) {
    ExtractWildcards(phrase.Root, type_wildcards, '[', ']');
    FillTypeWildcards(type_texts, type_wildcards, first, stop);
  }
  if (phrase.Root.find('<') != std::string::npos) {
    ExtractWildcards(phrase.Root, mark_wildcards, '<', '>');
    FillSemanticWildcards(mark_texts, mark_wildcards, first, stop);
  }
  Attached attached = RemoveRunAfter(first, last);
  // A wildcard whose word was not found keeps its place (and the pairs
  // after it stay in step).
  for (size_t i = 0; i < type_wildcards.size(); ++i) {
    if (type_texts[i].empty()) continue;
    ReplaceEvery(phrase.Root, type_wildcards[i], type_texts[i]);
    ReplaceEvery(phrase.EntryData, type_wildcards[i], type_texts[i]);
    phrase.LookedUp = true;
  }
  for (size_t i = 0; i < mark_wildcards.size(); ++i) {
    if (mark_texts[i].empty()) continue;
    ReplaceEvery(phrase.EntryData, mark_wildcards[i], mark_texts[i]);
    phrase.LookedUp = true;
  }
  // The first word of the run becomes the phrase and gets the attached text kept from the removed
  // words.
  TakePhraseFields(*first->Word(), phrase, std::move(attached));
}

}  // namespace qob
