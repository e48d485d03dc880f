// The look-up strategies of CScanWordsInDictionary: the pair dictionary,
// aliases, suffix rules and prefix rules.
#include <algorithm>
#include <string>
#include <string_view>

#include "qob/analysis/lengdic.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/dictionary/kept_lookups.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/lookup/root_search.h"
#include "qob/pattern/entry_field.h"

namespace qob {
namespace {

// The longest ending of `text`, at most `max_length` characters long, that
// is a key of `dictionary`: its length (0 when there is none); its data goes
// to `data`. (CHugeDic::FindLongestSuffix does not say which key it found;
// the suffix look-up needs the length to go on with shorter endings. The
// language data's dictionaries have their main part only.)
size_t LongestEnding(CHugeDic& dictionary, const std::string& text, size_t max_length,
                     std::string& data) {
  for (size_t n = std::min(max_length, text.size()); n >= 1; --n) {
    if (dictionary.Lookup(text.substr(text.size() - n), data)) return n;
  }
  return 0;
}

// Runs the entry expression in `word.EntryData` for the word of `node`; the
// chosen text replaces EntryData.
void EvaluateEntry(CTranslationUser* user, COracion* sentence, WordNode* node, CWord& word) {
  CLengDic evaluator(user, sentence);
  evaluator.Evaluate(node, word.EntryData, 0, false);
}

// What a prefix or suffix rule that led nowhere leaves: the root as it was,
// and no affix, affix translation, type or entry. The translation stays as
// it was: a later strategy may still find the word (and the word
// translation stage passes over a word that has a translation); one that no
// strategy finds gets its text from the last resort of the look-up.
void ForgetAffix(CWord& word, const std::string& saved_root, std::string& affix,
                 std::string& affix_translation) {
  word.Root = saved_root;
  affix_translation.clear();
  affix.clear();
  word.Type.clear();
  word.EntryData.clear();
}

}  // namespace

void CScanWordsInDictionary::ParseEntryFields(CWord& word) {
  if (word.EntryData.empty()) return;
  const std::string data = word.EntryData;
  word.EntryState = 0;
  GetEntryField(word.Type, data, 'T');
  GetEntryField(word.EntryData, data, 'E');
  GetEntryField(word.EntryC, data, 'C');
  GetEntryField(word.EntryI, data, 'I');
  GetEntryField(word.Category, data, 'M');
}

int CScanWordsInDictionary::LookupWord(CWord& word) {
  // The same roots are looked up sentence after sentence, and nothing here
  // reads the dictionary from where a look-up leaves it.
  if (!Language().PairDictionary ||
      !KeptLookup(*Language().PairDictionary, word.Root, word.EntryData)) {
    return 0;
  }
  ParseEntryFields(word);
  return 1;
}

int CScanWordsInDictionary::LookupByAlias(CWord& word) {
  CHugeDic* aliases = Language().AliasDictionary;
  if (!aliases || !aliases->Lookup(word.Root, word.EntryData)) return 0;
  ParseEntryFields(word);
  // The E field holds the other key between two delimiters.
  const std::string& target = word.EntryData;
  word.Root = target.size() >= 2 ? target.substr(1, target.size() - 2) : std::string();
  const std::string alias_type = word.Type;
  const int found = LookupWord(word);
  if (!alias_type.empty()) word.Type = alias_type;
  return found;
}

int CScanWordsInDictionary::LookupByLanguageSuffix(CWord& word, WordNode* node) {
  const std::string saved = word.Root;
  const auto not_found = [&word, &saved] {
    ForgetAffix(word, saved, word.Suffix, word.SuffixTranslation);
    return 0;
  };
  CHugeDic* suffixes = Language().SuffixDictionary;
  if (!suffixes || saved.size() > kMaxSearchedKey) return not_found();

  // The search text is an ending of the saved root. Dropping its first
  // character only gives another rule when the rule last found was the
  // whole search text (otherwise the same rule comes back, with the same
  // result), so each attempt goes on with the ending one character shorter
  // than the rule just tried. Every rule is evaluated at most once.
  size_t search_length = saved.size();
  size_t rule_length = LongestEnding(*suffixes, saved, search_length, word.EntryData);
  while (rule_length > 0) {
    ParseEntryFields(word);
    const std::string kept = word.Type;
    EvaluateEntry(User, Sentence, node, word);

    int found = 0;
    const size_t comma = word.Root.find(',');
    if (comma != std::string::npos) {
      // stem,ending1,ending2,...: each ending in turn; the last decides.
      const std::string candidates = word.Root;
      const std::string stem = candidates.substr(0, comma);
      word.Suffix = search_length > stem.size()
                        ? saved.substr(saved.size() - (search_length - stem.size()))
                        : std::string();
      size_t start = comma + 1;
      while (true) {
        const size_t end = candidates.find(',', start);
        word.Root = stem + candidates.substr(
                               start, end == std::string::npos ? std::string::npos : end - start);
        found = LookupWord(word);
        if (found || end == std::string::npos) break;
        start = end + 1;
      }
    } else {
      found = LookupWord(word);
    }
    if (found) {
      if (!kept.empty()) word.Type = kept;
      return 1;
    }
    if (rule_length < 2) break;
    word.Root = saved;
    search_length = rule_length - 1;
    rule_length = LongestEnding(*suffixes, saved, search_length, word.EntryData);
  }
  return not_found();
}

namespace {

// The pair's affix look-ups: the longest ending (or beginning) of Root that
// is a key of `dictionary`, its entry parsed into the word and run for it.
int LookupAffix(CScanWordsInDictionary& scan, CHugeDic* dictionary, bool suffix, CWord& word,
                WordNode* node) {
  if (!dictionary || word.Root.empty() ||
      word.Root.size() > CScanWordsInDictionary::kMaxSearchedKey) {
    return 0;
  }
  const std::string saved = word.Root;
  const int found = suffix ? dictionary->FindLongestSuffix(word.Root, word.EntryData)
                           : dictionary->FindLongestPrefix(word.Root, word.EntryData);
  if (!found) {
    word.Root = saved;
    return 0;
  }
  CScanWordsInDictionary::ParseEntryFields(word);
  word.Resolved = true;
  const std::string type = word.Type;
  EvaluateEntry(scan.User, scan.Sentence, node, word);
  if (!type.empty()) word.Type = type;
  return 1;
}

}  // namespace

int CScanWordsInDictionary::LookupBySuffix(CWord& word, WordNode* node) {
  return LookupAffix(*this, Language().PairSuffixDictionary, true, word, node);
}

int CScanWordsInDictionary::LookupByPrefix(CWord& word, WordNode* node) {
  return LookupAffix(*this, Language().PairPrefixDictionary, false, word, node);
}

int CScanWordsInDictionary::LookupByLanguagePrefix(CWord& word, WordNode* node) {
  const std::string saved = word.Root;
  int found = 0;
  CHugeDic* prefixes = Language().PrefixDictionary;
  if (prefixes && saved.size() <= kMaxSearchedKey &&
      prefixes->FindLongestPrefix(word.Root, word.EntryData)) {
    word.Prefix = word.Root;  // the whole key for now
    ParseEntryFields(word);
    const std::string kept = word.Type;
    EvaluateEntry(User, Sentence, node, word);
    // What the rule left of the word; the prefix is what it took off. (The
    // alias and suffix look-ups below rewrite Root into another key, whose
    // length says nothing about the prefix.)
    const size_t rest = word.Root.size();
    found = LookupWord(word);
    if (!kept.empty()) word.Type = kept;
    if (!found) found = LookupByAlias(word);
    if (!found) found = LookupByLanguageSuffix(word, node);
    if (found) word.Prefix.resize(word.Prefix.size() > rest ? word.Prefix.size() - rest : 0);
    if (found && !PairTranslatesPrefix(User, word.Prefix)) found = 0;
  }
  if (!found) ForgetAffix(word, saved, word.Prefix, word.PrefixTranslation);
  return found;
}

}  // namespace qob
