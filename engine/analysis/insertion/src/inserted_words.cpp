// Stages 21 and 23: words inserted before and after a word, and the
// gender and number of inserted articles.
#include "qob/insertion/inserted_words.h"

#include <string_view>
#include <vector>

#include "platform/text/case_table.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/pattern/text_utils.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

constexpr int kInsertionDictionary = 4;
constexpr int32_t kSmallLetters = 2;

// The text a word asks for on one side: `text` when not empty, else the
// insertion text of `number` when 0 < number < limit, else nothing.
std::string RequestedText(const CInsertOrAddWord& pass, const std::string& text, int32_t number,
                          int32_t limit) {
  if (!text.empty()) return text;
  if (number > 0 && number < limit) return pass.InsertionText(number);
  return {};
}

}  // namespace

std::string CInsertOrAddWord::InsertionText(int32_t number) const {
  std::string data;
  if (!User) return data;
  CHugeDic* texts = User->PairData().PairDictionary(kInsertionDictionary);
  if (texts) texts->Lookup("INSERT" + std::to_string(number), data);
  return data;
}

std::unique_ptr<CWord> CInsertOrAddWord::MakeInsertedWord(const std::string& piece) const {
  auto word = std::make_unique<CWord>(piece);
  word->CaseClass = kSmallLetters;
  word->Key = platform::text::ToLower(piece);
  word->Root = word->Key;
  word->Inserted = true;
  if (User && User->UserDictionary().Lookup(word->Root, word->EntryData)) {
    CScanWordsInDictionary::ParseEntryFields(*word);
  }
  // Looked up here, found or not: a later look-up pass must not take the
  // word for one of the sentence's own, whose misses decide whether the
  // sentence is given up. One without an entry is printed as written.
  word->LookedUp = true;
  return word;
}

WordNode* CInsertOrAddWord::Step(WordNode* node, CWord* word) {
  std::vector<std::string> pieces;
  // Each piece goes in front of the one inserted before it, so the pieces
  // stand in reverse order before the word.
  const std::string before =
      RequestedText(*this, word->InsertText, word->InsertNumber, InsertLimit);
  SplitToArray(before, pieces, ";");
  WordNode* point = node;
  for (const std::string& piece : pieces) {
    point = Sentence->Words.InsertBefore(point, MakeInsertedWord(piece));
  }
  // Each piece goes after the one added before it: in order after the word.
  pieces.clear();
  const std::string after = RequestedText(*this, word->AddText,
                                          static_cast<uint16_t>(word->AddNumber), AddLimit);
  SplitToArray(after, pieces, ";");
  point = node;
  for (const std::string& piece : pieces) {
    point = Sentence->Words.InsertAfter(point, MakeInsertedWord(piece));
  }
  return node;
}

CGenderAndNumberInsertedWord::CGenderAndNumberInsertedWord(CTranslationUser* user,
                                                           COracion* sentence)
    : CStepInSentence(user, sentence) {
  if (!user) return;
  const auto& source = user->PairData().Source();
  ArticleTypes = source.GetArticleTypes();
  VerbTypes = source.GetVerbTypes();
  NonFiniteTypes = source.GetParticipleTypes() + "," + source.GetGerundTypes();
}

WordNode* CGenderAndNumberInsertedWord::Step(WordNode* node, CWord* word) {
  const WordNode* next = node->Next();
  if (!next || !next->Word()) return node;
  if (std::string_view(ArticleTypes).find(word->Type) == std::string_view::npos) return node;
  // Before a finite verb an article's form is an object pronoun ("lo
  // sapete"): its number is its own, not the verb's.
  const std::string& next_type = next->Word()->Type;
  if (!next_type.empty() && IsTypeInList(VerbTypes, next_type) &&
      !IsTypeInList(NonFiniteTypes, next_type)) {
    return node;
  }
  word->Gender = next->Word()->Gender;
  word->Number = next->Word()->Number;
  return node;
}

}  // namespace qob
