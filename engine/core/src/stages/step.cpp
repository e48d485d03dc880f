#include "qob/stages/step.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/text/case_table.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/entry_field.h"

namespace qob {
namespace {

// The leading decimal number of a field value, as a count: 0 when there is
// none; capped so that adding one never overflows.
int32_t CountOf(std::string_view value) {
  int64_t n = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), n);
  (void)end;
  if (error == std::errc::result_out_of_range) return std::numeric_limits<int32_t>::max() - 1;
  if (error != std::errc() || n < 0) return 0;
  return n >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() - 1
                                                  : static_cast<int32_t>(n);
}

}  // namespace

CStepInSentence::CStepInSentence(CTranslationUser* user, COracion* sentence, WordNode* first,
                                 WordNode* end)
    : CTranslationDataObject(user), CSentenceDataObject(sentence), EndNode(end) {
  FirstNode = first ? first : (sentence ? sentence->Words.Head() : nullptr);
}

void CStepInSentence::Run() {
  WordNode* node = FirstNode;
  while (node && node != EndNode) {
    if (CWord* word = node->Word()) node = Step(node, word);
    if (node) node = node->Next();
  }
}

WordNode* CStepInSentence::Step(WordNode* node, CWord*) { return node; }

WordNode* NodeBefore(WordNode* node, size_t count) {
  for (; node && count > 0 && node->Prev(); --count) node = node->Prev();
  return node;
}

WordNode* NodeAfter(WordNode* node, size_t count) {
  for (; node && count > 0; --count) node = node->Next();
  return node;
}

void CStepInSentence::RecordWord(std::string_view text, bool lower, bool append, bool count) {
  std::string copy = lower ? platform::text::ToLower(text) : std::string(text);
  if (copy.empty()) return;
  if (CHugeDic* dictionary = RecordDictionary(); dictionary && count) {
    std::string data;
    int32_t n = 0;
    if (dictionary->Lookup(copy, data)) {
      std::string field;
      if (GetEntryField(field, data, 'F')) n = CountOf(field);
    }
    SetEntryField(data, std::to_string(n + 1), 'F');
    dictionary->AddEntry(copy, data);
  }
  if (append && Sentence) {
    if (!Sentence->TranslatedText.empty()) Sentence->TranslatedText += ';';
    Sentence->TranslatedText += copy;
  }
}

CStepInSentenceWithXX::CStepInSentenceWithXX(CTranslationUser* user, COracion* sentence,
                                             WordNode* first, WordNode* end)
    : CStepInSentence(user, sentence, first, end) {
  if (!sentence) return;
  bracketed_ = sentence->AddBoundaryWords();
  FirstNode = first ? first : sentence->Words.Head();
}

CStepInSentenceWithXX::~CStepInSentenceWithXX() {
  // Only the pair this object added: when adding failed, the boundary words
  // at the ends belong to an enclosing object.
  if (bracketed_ && Sentence) Sentence->RemoveBoundaryWords();
}

// Asked for every word of many passes: the copies are put in line.
[[gnu::flatten]] void CStepInSentenceWithXX::ListVariants(std::vector<std::string>& variants,
                                                          const CWord& word) {
  // The array's texts are assigned in place: a caller that keeps the array
  // from word to word reuses their buffers.
  size_t n = 0;
  auto next = [&variants, &n]() -> std::string& {
    if (n == variants.size()) variants.emplace_back();
    return variants[n++];
  };
  next().assign(word.Text);
  if (word.Key != word.Text) next().assign(word.Key);
  if (word.Root != word.Text && word.Root != word.Key) next().assign(word.Root);
  variants.resize(n);
}

}  // namespace qob
