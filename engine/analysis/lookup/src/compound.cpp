// The root look-up of stage 3 (with the enclitic pronoun words) and the
// German compound rule.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "compound_rule.h"
#include "platform/text/case_table.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/lookup/nested_translation.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// The sentinels put around a compound's parts, so that the parts are not
// taken for the start or the end of a sentence.
constexpr const char* kSentinel = "KKKK";

// A word of its own for an enclitic pronoun, written as the word it was
// split from. Its key is its lower-case form, as the tokenizer would give.
std::unique_ptr<CWord> PronounWord(const std::string& text, int32_t case_class) {
  auto word = std::make_unique<CWord>(text);
  word->Key = platform::text::ToLower(text);
  word->CaseClass = case_class;
  return word;
}

}  // namespace

int CFindWordSentenceInDict::LookupRoot(WordNode* node, CWord& word) {
  RootPronouns pronouns;
  const bool found = FindRoots(word, &pronouns);
  if (found && node && Sentence) {
    // The order is the word, the direct pronoun, the indirect pronoun; the
    // walk meets them next. A verb with an indirect pronoun alone (dime)
    // keeps it as well.
    WordNode* point = node;
    if (!pronouns.Direct.empty()) {
      point = Sentence->Words.InsertAfter(point, PronounWord(pronouns.Direct, word.CaseClass));
    }
    if (!pronouns.Indirect.empty()) {
      Sentence->Words.InsertAfter(point, PronounWord(pronouns.Indirect, word.CaseClass));
    }
  }
  return found ? 1 : 0;
}

void CFindWordSentenceInDict::ReduceFoundWord(CWord& word) {
  // What the look-up found, put back when the reduction finds no pronouns:
  // these fields alone, not a copy of the whole word (made for every word
  // found).
  struct Found {
    std::string root, entry_data, type, prefix;
    int32_t gender, number, person, tense, mood;
    bool plural_mark, feminine_mark;
  };
  const Found found{word.Root,   word.EntryData,  word.Type,        word.Prefix,
                    word.Gender, word.Number,     word.Person,      word.Tense,
                    word.Mood,   word.PluralMark, word.FeminineMark};
  RootPronouns pronouns;
  FindRoots(word, &pronouns);
  if (pronouns.Direct.empty() && pronouns.Indirect.empty()) return;
  word.Root = found.root;
  word.EntryData = found.entry_data;
  word.Type = found.type;
  word.Gender = found.gender;
  word.Number = found.number;
  word.Person = found.person;
  word.Tense = found.tense;
  word.Mood = found.mood;
  word.PluralMark = found.plural_mark;
  word.FeminineMark = found.feminine_mark;
  word.Prefix = found.prefix;
}

bool IsCompoundSentinel(std::string_view text) {
  return platform::text::EqualsNoCase(text, kSentinel);
}

std::string StripCompoundSentinels(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t start = i;
    while (start < text.size() && text[start] == ' ') ++start;
    size_t end = start;
    while (end < text.size() && text[end] != ' ') ++end;
    if (start == end) break;
    const std::string_view token(text.data() + start, end - start);
    if (!IsCompoundSentinel(token)) {
      // A kept token keeps the blanks in front of it, except at the start.
      if (!out.empty()) out.append(text, i, start - i);
      out.append(token);
    }
    i = end;
  }
  return out;
}

void KeepCompoundNotFound(std::string& list, size_t listed, const std::string& written) {
  if (listed >= list.size()) return;
  bool part_not_found = false;
  size_t start = listed;
  while (start < list.size()) {
    size_t end = list.find(';', start);
    if (end == std::string::npos) end = list.size();
    const std::string_view item(list.data() + start, end - start);
    if (!item.empty() && !platform::text::EqualsNoCase(item, kSentinel)) part_not_found = true;
    start = end + 1;
  }
  list.resize(listed);
  if (!part_not_found) return;
  if (!list.empty()) list += ';';
  list += written;
}

void ApplyCompoundRule(CTranslationUser* user, CWord& word) {
  if (word.Root.find('|') == std::string::npos) return;
  std::string parts = word.Root;
  for (char& c : parts) {
    if (c == '|') c = ' ';
  }
  const size_t listed = user ? user->NotFoundWords.size() : 0;
  std::unique_ptr<COracion> sub = TranslateNestedSentence(
      user, std::string(kSentinel) + ' ' + parts + ' ' + kSentinel);
  if (!sub) return;
  KeepCompoundNotFound(user->NotFoundWords, listed, word.Text);
  word.Root = StripCompoundSentinels(sub->Text);
  word.Translation = StripCompoundSentinels(sub->TranslatedText);
  word.Resolved = true;
  word.Gender = sub->AccidentGender;
  word.Number = sub->AccidentNumber;
  word.Person = sub->AccidentPerson;
}

}  // namespace qob
