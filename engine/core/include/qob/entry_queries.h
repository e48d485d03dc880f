// What the engine answers about words and the user's dictionary besides
// translating: does the current sentence show a sequence of grammatical
// types or hold given words, what is a word's root, and what the user's
// dictionary holds for a key, with the means to add, change and delete
// entries (through CInpOutDic, so keys are normalised as the look-up
// expects them).
//
// Texts returned by reference are the user's ReturnText: valid until the
// next call that changes it. Every operation runs on the caller's thread;
// while a translation mode runs for the user (a call from the message
// pump) the pattern tests and the root look-up answer 0 / an empty text
// and change nothing.
#pragma once

#include <string>
#include <string_view>

namespace qob {

class COracion;
class CTranslationUser;

// Kind 0 on a sentence already analysed: the pattern's items (split at
// blanks and tabs) must hold the types of consecutive words, starting at
// any word; a type belongs to an item when the item holds its text. 0 for
// a pattern shorter than two characters or without items. Pumps once per
// start position.
int MatchTypePattern(const COracion& sentence, std::string_view pattern);
// Kind 1 on a sentence already analysed: 1 when ";" + the lower-cased
// pattern + ";" holds ";" + some word's Root + ";" or its Key. Pumps once
// per word.
int MatchWordPattern(const COracion& sentence, std::string_view pattern);

// The pattern test of the user's current sentence: ByStatistics := 0, the
// mode CTranslateToFindPrimaryGramaticalType rebuilds its words, then kind
// 0 or 1 answers. 0 without a sentence, for a sentence without words and
// for any other kind.
int FindPattern(CTranslationUser& user, std::string_view pattern, int kind);

// The root of `word`: the Root of the first word of a sentence of its own
// after the dictionary look-up (the user's current sentence untouched);
// empty when the tokenizer makes no word of it. Kept in ReturnText.
const std::string& FindRootWord(CTranslationUser& user, std::string_view word);

// CInpOutDic::Find of `key` on the user's dictionary.
int FindItem(CTranslationUser& user, std::string_view key);
// The user's entry of `key` gets type and translation (its other fields,
// when it exists, stay), stored in the user part of the user's dictionary.
// 1 when stored; 0 for an empty key, a user without a user part (the
// installed pair dictionary is never written), a failed add, or a type or
// translation holding "#" (which would split the entry into wrong fields),
// which change nothing.
int InsertItem(CTranslationUser& user, std::string_view key, std::string_view type,
               std::string_view translation);
// 1 when the normalised key is found in the user part and its entry
// deleted, else 0 (an entry of a speciality or the installed part stays).
int DeleteItem(CTranslationUser& user, std::string_view key);
// FindItem of `word`, or of its root when it is a single word (no blank or
// comma).
int DicFind(CTranslationUser& user, std::string_view word);
// ReturnText := the current entry's key, its T field, its E field.
const std::string& DicGetWord(CTranslationUser& user);
const std::string& DicGetType(CTranslationUser& user);
const std::string& DicGetTrans(CTranslationUser& user);

}  // namespace qob
