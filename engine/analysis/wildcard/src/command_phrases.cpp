// Command phrases: runs of words grouped by their types (stage 18), their
// expansion, and the stage-18 driver.
#include <algorithm>
#include <string>

#include "platform/text/case_table.h"
#include "qob/translation_user.h"
#include "qob/wildcard/comodin.h"
#include "qob/wildcard/rule_stages.h"

namespace qob {

CFindCmdPhrasesInSentence::CFindCmdPhrasesInSentence(CTranslationUser* user, COracion* sentence)
    : CFindPhrasesInSentence(user, sentence, nullptr) {}

const CCompiledRuleTable* CFindCmdPhrasesInSentence::GetRuleTable() const {
  return User ? &User->PairData().CommandPhraseDictionary().GetRuleTable() : nullptr;
}

uint16_t CFindCmdPhrasesInSentence::FindKeyIndex(const std::string& key) const {
  const CCompiledRuleTable* table = GetRuleTable();
  return static_cast<uint16_t>(table ? table->FindEntryIndex(key) : CCompiledRuleTable::kAbsent);
}

void CFindCmdPhrasesInSentence::ListVariants(std::vector<std::string>& variants,
                                             const CWord& word) {
  variants.push_back(platform::text::ToLower(word.Type));
}

void CFindCmdPhrasesInSentence::MakeSearchKey(std::string& key, const std::string& text) {
  std::string prefix = "p" + std::to_string(Cycle) + " ";
  if (text.compare(0, 2, prefix, 0, 2) == 0) prefix.clear();
  key = platform::text::ToLower(prefix + text);
}

void CFindCmdPhrasesInSentence::JoinKeys(std::string& text, const std::vector<std::string>& texts,
                                         size_t n) {
  text.clear();
  for (size_t i = 0; i < n && i < texts.size(); ++i) {
    if (i > 0) text += ' ';
    text += texts[i];
  }
}

size_t CFindCmdPhrasesInSentence::LongestKey() {
  if (!longest_known_) {
    // A key of n types joined by blanks holds at least n - 1 blanks, so no
    // run longer than a key's blanks plus one can be found.
    longest_key_ = 0;
    if (const CCompiledRuleTable* table = GetRuleTable()) {
      for (int i = 0; i < table->KeywordEntries.GetSize(); ++i) {
        const std::string& name = table->KeywordEntries.GetAt(i)->Text;
        longest_key_ =
            std::max<size_t>(longest_key_, std::count(name.begin(), name.end(), ' ') + 1);
      }
    }
    longest_known_ = true;
  }
  return longest_key_;
}

WordNode* CFindCmdPhrasesInSentence::Step(WordNode* node, CWord*) {
  const CCompiledRuleTable* table = GetRuleTable();
  if (!table || table->KeywordEntries.GetSize() == 0) return node;
  std::vector<std::string> types;
  WordNode* end = node;
  for (WordNode* p = node; p && types.size() < LongestKey(); p = p->Next()) {
    if (p->Word()) {
      ListVariants(types, *p->Word());
    } else {
      types.emplace_back();
    }
    end = p;
  }
  // The joined runs share their beginning: join once, cut per length.
  std::string joined;
  JoinKeys(joined, types, types.size());
  std::vector<size_t> lengths(types.size() + 1, 0);
  for (size_t n = 1; n <= types.size(); ++n) {
    lengths[n] = lengths[n - 1] + (n > 1 ? 1 : 0) + types[n - 1].size();
  }
  for (size_t n = types.size(); n >= 1 && end; --n, end = end->Prev()) {
    const std::string text = joined.substr(0, lengths[n]);
    if (text.empty()) continue;
    std::string key;
    MakeSearchKey(key, text);
    if (FindKeyIndex(key) == CCompiledRuleTable::kAbsent) continue;
    CWord phrase;
    phrase.Root = key;
    BuildPhraseWord(phrase, node, end, static_cast<int>(n), nullptr);
    break;
  }
  return node;
}

void CFindCmdPhrasesInSentence::BuildPhraseWord(CWord& phrase, WordNode* first, WordNode* last, int,
                                                const CWord*) {
  if (phrase.Root.empty()) return;
  const CCompiledRuleTable* table = GetRuleTable();
  const uint16_t index = FindKeyIndex(phrase.Root);
  const CKeyWordEntry* entry = table ? table->EntryAt(index) : nullptr;
  // An entry without rules (rule data the compiler never writes) makes no
  // phrase; the pass goes on.
  if (!entry || entry->Rules.empty()) return;
  CComodinPhrase matcher(User, Sentence, first, last, phrase.Root, table);
  matcher.ApplyExecuteBlock(entry->Rules.front().get());
}

WordNode* CExpandCmdPhrases::Step(WordNode* node, CWord*) {
  Sentence->ExpandPhraseAt(node);
  return node;
}

void CConjugateByPattern::Run() {
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    bool applied = false;
    RunRulePass<CCoordinateAndConjugateSentence>(User, Sentence, true, true, &applied);
    CFindCmdPhrasesInSentence phrases(User, Sentence);
    // Without command phrases the phrase pass changes nothing. A rule pass
    // that applied no rule left the sentence as it found it (the flags it
    // clears are cleared before its first attempt, so every attempt saw
    // them so): the cycles after it would apply none either.
    const CCompiledRuleTable* table = phrases.GetRuleTable();
    const bool has_phrases = table && table->KeywordEntries.GetSize() > 0;
    phrases.SetCycle(cycle);
    phrases.Run();
    if (!applied && !has_phrases) break;
  }
  if (Sentence) Sentence->ExpandPhrases();
}

}  // namespace qob
