// The type changes by fixed rules and from a list: gerunds, verbs used as
// names, and the types of one reading of the sentence (stage 33).
#include "qob/insertion/type_change.h"

#include <string_view>

#include "qob/pattern/text_utils.h"

namespace qob {
namespace {

constexpr int32_t kGerund = 5;

// A type occurs in a list when its text is a substring of it (so an empty
// type occurs in every list).
bool OccursIn(std::string_view list, std::string_view type) {
  return list.find(type) != std::string_view::npos;
}

// A key is listed when the list holds it followed by ';'.
bool IsListed(std::string_view list, std::string_view key) {
  if (key.empty()) return false;
  for (size_t at = list.find(key); at != std::string_view::npos; at = list.find(key, at + 1)) {
    const bool starts = at == 0 || list[at - 1] == ';';
    const size_t end = at + key.size();
    if (starts && end < list.size() && list[end] == ';') return true;
  }
  return false;
}

bool IsBoundaryWord(const CWord& word) {
  return word.Type == "XX" && (word.Text == "XXXX" || word.Key == "xxxx");
}

}  // namespace

WordNode* CPutMoodAndTimeInGramType::Step(WordNode* node, CWord* word) {
  // Every word of the sentence passes here several times a sentence: its
  // type is told from the two-letter codes by its length and letters.
  auto is = [](std::string_view type, char first, char second) {
    return type.size() == 2 && type[0] == first && type[1] == second;
  };
  const std::string_view type = word->Type;
  if (word->Mood == kGerund) {
    if (is(type, 'V', 'V')) {
      word->Type = "VG";
    } else if (is(type, 'V', 'T')) {
      word->Type = "GT";
    } else if (is(type, 'V', 'I')) {
      word->Type = "GI";
    }
  }
  const std::string_view now = word->Type;
  if (is(now, 'V', 'G') || is(now, 'G', 'T') || is(now, 'G', 'I')) word->Mood = kGerund;
  return node;
}

WordNode* CConvertVerbInNoun::Step(WordNode* node, CWord* word) {
  if (word->Type == "XX" || !Sentence || word == Sentence->GetFirstWord()) return node;
  const WordNode* before = node->Prev();
  if (!before || !before->Word()) return node;
  const CWord& quantifier = *before->Word();
  if (&quantifier == Sentence->GetFirstWord() && IsListed(OpeningQuantifiers, quantifier.Key)) {
    return node;
  }
  const WordNode* subject = before->Prev();
  if (subject && subject->Word() && IsListed(FloatingQuantifiers, quantifier.Key)) {
    const CWord& head = *subject->Word();
    if (IsListed(SubjectPronouns, head.Key) ||
        (!head.Type.empty() && OccursIn(SubjectTypes, head.Type))) {
      return node;
    }
  }
  const std::string& before_type = quantifier.Type;
  if (OccursIn(ArticleTypes, before_type) && OccursIn(VerbTypes, word->Type)) {
    word->Type = "NP";
    word->Translation = word->Text;
    word->LookedUp = true;
    word->Resolved = true;
  }
  return node;
}

CPutSimpleGramaticalFunctionFromArray::CPutSimpleGramaticalFunctionFromArray(
    CTranslationUser* user, COracion* sentence, const std::string& types, uint16_t skip)
    : CStepInSentenceWithXX(user, sentence), Skip(skip) {
  SplitToArray(types, Types, " ,;");
}

WordNode* CPutSimpleGramaticalFunctionFromArray::Step(WordNode* node, CWord* word) {
  WordNode* next = node;
  if (Visited >= Skip) {
    if (Assigned >= Types.size()) {
      next = nullptr;
    } else {
      if (!IsBoundaryWord(*word)) word->Type = Types[Assigned];
      ++Assigned;
    }
  }
  ++Visited;
  return next;
}

}  // namespace qob
