/*
 * Asks the word reduction library, through the bound function table, to reduce the word's root in
 * the language's slot against the root dictionary, and copies each analysis it returns into a
 * record. Records beyond the record's limits are dropped. FindRoots runs this filling step and
 * then hands the list to a CListOfRoots, which merges it when built and then chooses.
 */
#include <string>

#include "qob/roots/list_of_roots.h"

namespace qob {
namespace {

// A null text from the library reads as the empty string.
std::string Text(const char* text) { return text == nullptr ? std::string() : std::string(text); }

}  // namespace

CFindRootWordInDic::CFindRootWordInDic(const StemoraFunctions& stemora, const RootTables& tables,
                                       CHugeDic* root_dictionary, int language, RootWord& word)
    : stemora_(stemora),
      tables_(tables),
      root_dictionary_(root_dictionary),
      language_(language),
      word_(word) {}

bool CFindRootWordInDic::Fill() {
  list_.clear();
  // Checked before any call, since every function pointer is called below.
  if (!stemora_.IsComplete()) return false;
  // The slot is the language's number in decimal text; language 3 gives "3".
  const std::string slot = std::to_string(language_);
  const StmHandle handle = stemora_.ReduceWord(slot.c_str(), root_dictionary_, word_.Root.c_str());
  // A zero handle gives false with the list left empty.
  if (handle == 0) return false;
  const int count = stemora_.TypeCount(handle);
  for (int i = 0; i < count; ++i) {
    RootAnalysis record;
    record.Type = Text(stemora_.ElementType(handle, i));
    record.Mood = stemora_.ElementMood(handle, i);
    record.Time = stemora_.ElementTime(handle, i);
    record.Degree = stemora_.ElementDegree(handle, i);
    record.Person = stemora_.ElementPerson(handle, i);
    record.Number = stemora_.ElementNumber(handle, i);
    record.Gender = stemora_.ElementGender(handle, i);
    record.Prefix = Text(stemora_.ElementPreffix(handle, i));
    record.Root = Text(stemora_.ElementRoot(handle, i));
    // An analysis beyond the record's limits is left out whole.
    if (!record.WithinLimits()) continue;
    // A root holding '|' replaces the word's root, so the last such analysis wins.
    if (record.Root.find('|') != std::string::npos) word_.Root = record.Root;
    const std::string direct = Text(stemora_.ElementDirect(handle, i));
    const std::string indirect = Text(stemora_.ElementIndirect(handle, i));
    if (!direct.empty()) DirectPronoun = direct;
    if (!indirect.empty()) IndirectPronoun = indirect;
    list_.push_back(std::move(record));
  }
  // Every analysis text has already been copied into strings, so the handle can be released here.
  stemora_.DestroyHandle(handle);
  return true;
}

bool CFindRootWordInDic::FindRoots() {
  if (!Fill()) return false;
  CListOfRoots roots(tables_, root_dictionary_, list_, word_);
  return roots.Choose();
}

}  // namespace qob
