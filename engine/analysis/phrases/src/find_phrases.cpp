// CFindPhrasesInSentence: the shared search, the phrase word and the merge.
#include "qob/phrases/find_phrases.h"

#include <memory>
#include <string_view>
#include <utility>

#include "qob/dictionary/huge_dic.h"
#include "qob/dictionary/kept_lookups.h"
#include "qob/pattern/entry_field.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// A bracket or another enclosing sign next to a phrase keeps its words
// apart; a quotation mark (straight, double angle, or the curly and low
// ones of Windows-1252) only opens or closes what is quoted, so a phrase
// next to it is one still ("thank you" in quotes).
bool IsQuoteMark(const std::string& text) {
  constexpr std::string_view kQuoteMarks = "\"\xAB\xBB\x84\x93\x94";
  return !text.empty() && text.find_first_not_of(kQuoteMarks) == std::string::npos;
}

bool IsGG(const WordNode* node) {
  return node && node->Word() && node->Word()->Type == "GG" && !IsQuoteMark(node->Word()->Text);
}

bool IsOneOf(const std::string& type, std::initializer_list<std::string_view> types) {
  for (std::string_view t : types) {
    if (type == t) return true;
  }
  return false;
}

// The types of a verb's reading, as the look-up leaves them and as an entry
// gives them.
bool IsVerbType(std::string_view type) {
  return IsOneOf(std::string(type.substr(0, 2)),
                 {"VV", "VT", "VI", "VR", "VA", "HT", "HI", "BE", "HA", "PT", "PI", "GT", "GI"});
}

// True when `variant` is the root of `word`, a verb form written otherwise
// ("came" read as come).
bool IsOtherVerbForm(const std::string& variant, const CWord& word) {
  return variant == word.Root && variant != word.Text && variant != word.Key &&
         IsVerbType(word.Type);
}

}  // namespace

CFindPhrasesInSentence::CFindPhrasesInSentence(CTranslationUser* user, COracion* sentence,
                                               CHugeDic* dictionary)
    : CScanWordsInDictionary(user, sentence, dictionary) {}

void CFindPhrasesInSentence::ListVariants(std::vector<std::string>& variants, const CWord& word) {
  CStepInSentenceWithXX::ListVariants(variants, word);
}

int CFindPhrasesInSentence::AcceptMatch(const std::string&, int answer) {
  return answer == 2 ? 1 : 0;
}

void CFindPhrasesInSentence::MakeSearchKey(std::string& key, const std::string& candidate) {
  key = candidate;
}

// Keys are made for every word the search extends over: their texts'
// copies and comparisons are put in line.
[[gnu::flatten]] WordNode* CFindPhrasesInSentence::FindPhraseAt(WordNode* node, CWord* word) {
  if (!Dictionary || !node || !word || Dictionary->IsEmpty()) return node;
  // A phrase found ends the search, so nothing here runs twice at once.
  ListVariants(starts_, *word);
  const std::string* previous_start = nullptr;
  for (const std::string& v : starts_) {
    if (v.empty() || (previous_start && *previous_start == v)) continue;
    previous_start = &v;
    std::string& last = last_;
    MakeSearchKey(last, v);
    if (!KeptMayStartKey(*Dictionary, last)) continue;

    // Extension: keep going while some key begins with the candidate;
    // remember the longest exact key on the way.
    BeginExtension();
    std::string& candidate = candidate_;
    candidate = last;
    std::string match;
    WordNode* end = node;
    const CWord* last_examined = nullptr;
    int count = 1;
    // A phrase that is no verb but opens with one ("come on", "thank you")
    // takes that verb as written: "he came on foot" holds no such phrase.
    const bool through_verb_form = IsOtherVerbForm(v, *word);
    for (WordNode* q = node->Next(); q && q != EndNode; q = q->Next()) {
      CWord* next = q->Word();
      if (!next) break;
      last_examined = next;
      ++count;
      ListVariants(variants_, *next);
      bool answered = false;
      // Whether a key was made for this word: `last` then holds the one
      // made before, which an equal key need not ask again.
      bool keyed = false;
      for (const std::string& u : variants_) {
        // A word without text (one marked not to translate) joins no key.
        if (u.empty()) continue;
        std::string& key = key_;
        joined_.assign(candidate).append(1, ' ').append(u);
        MakeSearchKey(key, joined_);
        if (keyed && !last.empty() && key == last) continue;
        keyed = true;
        // A search of every part of its own: where the last search left the
        // dictionary does not count (and none reads where this one leaves it).
        const int answer = KeptFindExactOrPartial(*Dictionary, key);
        last = key;
        if (answer == 0) continue;
        if (AcceptMatch(key, answer) == 1) {
          match = key;
          end = q;
        }
        candidate = std::move(key);
        answered = true;
        break;
      }
      if (!answered) {
        --count;
        break;
      }
    }
    if (match.empty()) continue;
    Matched = true;
    if (IsGG(node->Prev()) || IsGG(end->Next())) continue;
    if (through_verb_form && !IsVerbEntry(match)) continue;

    auto phrase = std::make_unique<CWord>();
    phrase->Root = std::move(match);
    BuildPhraseWord(*phrase, node, end, count, last_examined);
    break;
  }
  return node;
}

bool CFindPhrasesInSentence::IsVerbEntry(const std::string& key) {
  std::string data;
  std::string type;
  if (!Dictionary || !Dictionary->Lookup(key, data) || !GetEntryField(type, data, 'T')) {
    return true;  // nothing says otherwise
  }
  return type.empty() || IsVerbType(type);
}

CFindPhrasesInSentence::RunTexts CFindPhrasesInSentence::CollectRunTexts(WordNode* first,
                                                                         WordNode* last,
                                                                         int count) {
  RunTexts texts;
  int seen = 0;
  for (WordNode* n = first; n && seen < count; n = n->Next(), ++seen) {
    if (const CWord* w = n->Word()) {
      texts.leading += w->LeadingText;
      texts.trailing += w->TrailingText;
      if (texts.pending.empty()) texts.pending = w->PendingText;
    }
    if (n == last) break;
  }
  return texts;
}

void CFindPhrasesInSentence::KeepRunTexts(CWord& target, WordNode* first, WordNode* last,
                                          int count) {
  RunTexts texts = CollectRunTexts(first, last, count);
  target.LeadingText = std::move(texts.leading);
  target.TrailingText = std::move(texts.trailing);
  target.PendingText = std::move(texts.pending);
}

void CFindPhrasesInSentence::BuildPhraseWord(CWord& phrase, WordNode* first, WordNode* last,
                                             int count, const CWord*) {
  if (User && User->UserDictionary().Lookup(phrase.Root, phrase.EntryData)) {
    ParseEntryFields(phrase);
  }
  std::string verb_type;
  bool plural = false;
  int32_t mood = 0;
  bool mood_closed = false;  // the first finite verb was met: later moods do not count
  int32_t tense = 0;
  bool past_flag = false;
  int32_t person = 2;
  // A phrase opened by the verb to be ("is called", "was born") is in that
  // verb's tense: a later word read as a past ("called") is its participle.
  bool tense_given = false;
  // The number of the first verb: a phrase of a reflexive pronoun and its
  // verb ("se ferment") is the verb, plural with it ("Les portes se
  // ferment" is "Las puertas se cierran"). -1 while no verb is met.
  int32_t verb_number = -1;
  int32_t case_class = first && first->Word() ? first->Word()->CaseClass : 3;
  int seen = 0;
  for (WordNode* n = first; n && seen < count; n = n->Next(), ++seen) {
    if (const CWord* w = n->Word()) {
      if (verb_type.empty() && IsOneOf(w->Type, {"VC", "VP", "JK", "JL", "VD", "JT", "JI"})) {
        verb_type = w->Type;
      }
      if (!plural) plural = w->PluralMark;
      if (!mood_closed) {
        if (mood == 0) mood = w->Mood;
        if (IsOneOf(w->Type, {"VT", "VI", "BE", "VA", "HA"})) mood_closed = true;
      }
      if (verb_number < 0 && IsOneOf(w->Type, {"VT", "VI", "HT", "HI", "BE", "VA", "HA"})) {
        verb_number = w->Number;
      }
      if (!tense_given) {
        if (tense == 0) tense = w->Tense;
        if (seen < 3 && w->Tense == 1) past_flag = true;
        tense_given = seen == 0 && w->Type == "BE";
      }
      if (person == 2 && w->Person != 2) person = w->Person;
    }
    if (n == last) break;
  }
  RunTexts texts = CollectRunTexts(first, last, count);
  if (!verb_type.empty()) {
    if (IsOneOf(phrase.Type, {"VV", "VT", "VI"})) {
      phrase.Type = verb_type;
    } else if (phrase.Type == "VA") {
      past_flag = true;
    }
  }
  phrase.PluralMark = plural;
  phrase.Tense = past_flag ? 1 : tense;
  phrase.Mood = mood;
  phrase.Person = person;
  phrase.CaseClass = case_class;
  phrase.LeadingText = std::move(texts.leading);
  phrase.TrailingText = std::move(texts.trailing);
  phrase.PendingText = std::move(texts.pending);
  if (User) {
    seen = 0;
    for (WordNode* n = first; n && seen < count; n = n->Next(), ++seen) {
      if (const CWord* w = n->Word(); w && w->NotFound) User->WithdrawNotFoundWord(w->Text);
      if (n == last) break;
    }
  }
  MergePhraseNodes(phrase, first, last);
  if (verb_number >= 0 && first->Word()) first->Word()->Number = verb_number;
  if (User) User->AddTranslatedPhrase(phrase.Root);
}

CFindPhrasesInSentence::Attached CFindPhrasesInSentence::RemoveRunAfter(WordNode* first,
                                                                        WordNode* last) {
  Attached kept;
  if (first->Word() && !first->Word()->AttachedText.empty()) {
    kept = {first->Word()->AttachedText, first->Word()->AttachedKind};
  }
  if (first == last || !Sentence) return kept;
  for (WordNode* n = first->Next(); n && n != EndNode;) {
    WordNode* next = n->Next();
    const bool at_last = n == last;
    std::unique_ptr<CWord> gone = Sentence->Words.Remove(n);
    if (gone && !gone->AttachedText.empty()) {
      kept = {std::move(gone->AttachedText), gone->AttachedKind};
    }
    if (at_last) break;
    n = next;
  }
  return kept;
}

void CFindPhrasesInSentence::TakePhraseFields(CWord& target, const CWord& phrase,
                                              Attached attached) {
  if (&target != &phrase) {
    target.Root = phrase.Root;
    target.Text = phrase.Root;
    target.Key = phrase.Root;
    target.EntryData = phrase.EntryData;
    target.Gender = phrase.Gender;
    target.Translation = phrase.Translation;
    target.LookedUp = phrase.LookedUp;
    target.Mood = phrase.Mood;
    target.PluralMark = phrase.PluralMark;
    target.Tense = phrase.Tense;
    target.FeminineMark = phrase.FeminineMark;
    target.CaseClass = phrase.CaseClass;
    target.EntryI = phrase.EntryI;
    target.ReservedText5 = phrase.ReservedText5;
    target.TrailingText = phrase.TrailingText;
    target.LeadingText = phrase.LeadingText;
    target.PendingText = phrase.PendingText;
    target.Type = phrase.Type;
  } else {
    target.Text = target.Root;
    target.Key = target.Root;
  }
  target.Resolved = !target.Translation.empty() && phrase.Resolved;
  target.NoLookup = false;
  target.AttachedText = std::move(attached.text);
  target.AttachedKind = attached.kind;
}

void CFindPhrasesInSentence::MergePhraseNodes(CWord& phrase, WordNode* first, WordNode* last) {
  if (!first || !last || !first->Word()) return;
  Attached attached = RemoveRunAfter(first, last);
  TakePhraseFields(*first->Word(), phrase, std::move(attached));
}

}  // namespace qob
