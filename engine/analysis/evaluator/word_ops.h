// Word-node navigation and the word changes of the dictionary language.
//
// "A word" below is a node that holds a CWord; nodes left empty by a stage
// are passed over. A type belongs to a type list when it occurs in the
// list's text (so an empty type belongs to every list). Pure helpers over
// borrowed nodes; not thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "qob/sentence.h"

namespace qob::lengdic {

// The next / previous word after `node`, or null.
WordNode* NextWordNode(WordNode* node);
WordNode* PrevWordNode(WordNode* node);
// The word `count` steps from `node` forward or backward; `node` itself
// for a count of 0 or less; null when the list ends first.
WordNode* StepWords(WordNode* node, int count, bool forward);
// The sentence's first word, or its second when the first has type "XX";
// LastWordNode likewise from the end. Null for a null or empty sentence.
WordNode* FirstWordNode(const COracion* sentence);
WordNode* LastWordNode(const COracion* sentence);
// The nearest word before / after `node` whose type is not in `list`.
WordNode* NearestTypeNotIn(WordNode* node, bool forward, std::string_view list);

// True when `type` occurs in `list`.
bool TypeIn(std::string_view type, std::string_view list);
// True when `text` equals one of the comma-separated entries of `list`.
bool IsListEntry(std::string_view text, std::string_view list);
// True when some word before (or after) `node`, up to the mark that ends
// its sentence (".", "?", "!"; the mark itself is tried), has a Key (or a
// Type) that is one of the comma-separated entries of `list`.
bool AnyWordListed(WordNode* node, bool forward, bool by_type, std::string_view list);

// True when the two mood codes share a mood: a code 0 to 6 stands for
// itself, a code 7 to 16 for its group (7 subjunctive or imperative, 8 and
// indicative, 9 imperative, participle or indicative, 10 subjunctive,
// imperative, indicative or participle, 11 participle or indicative, 12
// imperative or indicative, 13 imperative or infinitive, 14 subjunctive or
// indicative, 15 conditional or indicative, 16 subjunctive or participle).
bool MoodsShare(int a, int b);

// Translation and OriginalTranslation := text, Resolved := 1.
void SetResolvedTranslation(CWord& word, const std::string& text);
// Four digits set Mood, Tense, Number and Person in that order (a
// non-digit leaves its feature); any other text sets 0, 0, 0 and 2.
void ApplyVerbCode(CWord& word, std::string_view code);
// Replaces a leading (or trailing) match of the pattern `affix` in `text`
// by `replacement`.
void ReplaceAffix(std::string& text, std::string_view affix, std::string_view replacement,
                  bool leading);
// Inserts after `node` a word of `text`, LookedUp, typed `type` when that
// is longer than one character. Nothing happens when `node` is not a node
// of `sentence`.
void InsertWordAfter(COracion& sentence, WordNode* node, const std::string& text,
                     const std::string& type);

}  // namespace qob::lengdic
