// KeptLookup, KeptContainsKey, KeptMayStartKey and KeptFindExactOrPartial:
// CHugeDic::Lookup, ContainsKey and the phrase search's questions for
// dictionaries asked the same keys again and again (the type and
// type-change entries every word of every sentence asks for, the type names
// of the dictionary programs), answered from what the thread was told
// before.
//
// Each thread keeps the answers it was given, per dictionary object: the
// result and the data of every key asked. It forgets them all as soon as
// any Lexibase dictionary of the process changes (LbChangeCount), and the
// answers of one dictionary when its parts are no longer those it had, so
// an answer kept is always the one the dictionary would give now. Bounded:
// when kMaxKept answers are kept, the next one kept starts afresh.
//
// Unlike Lookup, an answer kept (and the first answer of KeptContainsKey,
// as ContainsKey's) leaves the dictionary's current part and
// positions where they were: callers that navigate from a look-up's
// position use Lookup. The phrase search does not: each of its questions is
// a search of its own, and the same pairs of words come again and again.
//
// Thread safety: any thread; each reads and writes only its own answers,
// and asks the dictionary (which it must own for the call, as for Lookup)
// only for a key it has no answer for.
#pragma once

#include <cstddef>
#include <string>

#include "qob/dictionary/api.h"

namespace qob {

class CHugeDic;

// What dictionary.Lookup(key, data) gives: 1 with the entry's data, or 0
// with `data` unchanged.
QOB_DICTIONARY_API int KeptLookup(CHugeDic& dictionary, const std::string& key, std::string& data);
// What dictionary.ContainsKey(key) gives.
QOB_DICTIONARY_API int KeptContainsKey(CHugeDic& dictionary, const std::string& key);
// Whether a key of the dictionary is `key` or begins with it and a blank
// (FindInParts, else HasKeyStartingWith): the first word of a phrase key.
QOB_DICTIONARY_API bool KeptMayStartKey(CHugeDic& dictionary, const std::string& key);
// What dictionary.FindExactOrPartial(key) gives: 2 some part holds the key,
// 1 some key begins with it, 0 neither.
QOB_DICTIONARY_API int KeptFindExactOrPartial(CHugeDic& dictionary, const std::string& key);

// The most answers a thread keeps.
inline constexpr size_t kMaxKeptLookups = 16384;

}  // namespace qob
