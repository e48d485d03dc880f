/*
 * Reduces one word of an open slot by trying the word itself, then the word stripped of a prefix,
 * then the language's own splits, and stops at the first step that finds an analysis. Every step
 * fills the same handle, which StartReduction creates with the word, slot, root dictionary and
 * format.
 */
#include "reduction.h"

#include <cstring>
#include <string>

#include "compounds.h"
#include "enclitics.h"
#include "lexibase/lexibase.h"
#include "qob/dictionary/huge_dic.h"
#include "word_analysis.h"

namespace stemora {
namespace {

// A rest of fewer letters is not analysed without its prefix.
constexpr size_t kMinimumRestAfterPrefix = 2;

// The word without the longest prefix of the slot's prefix list that leaves
// an analysable rest; then without shorter prefixes. On success every
// analysis records the prefix.
bool AnalyseWithoutPrefix(ReductionContext& context, CHandleData& handle, const std::string& word) {
  std::string beginning = word;
  std::string prefix;
  std::string data;  // what the prefix adds; the analysis does not use it
  // FindLongestPrefix searches only `beginning`, so each pass finds a prefix shorter than the last
  // one. A one-letter prefix that fails leaves `beginning` empty and ends the loop.
  while (!beginning.empty() && FindLongestPrefix(context.data.PreffixDict, beginning, prefix, data,
                                                 &context.data.Answers)) {
    // Example: with "un" in the list, "unbekannt" leaves "bekannt" (7 letters) to analyse. With
    // "ab", "abe" leaves only "e", so that prefix is skipped.
    if (word.size() - prefix.size() >= kMinimumRestAfterPrefix) {
      // When no prefix works, Word is left as the last rest tried, and ReduceWord restores it.
      handle.Word = word.substr(prefix.size());
      if (AnalyseWord(context, handle) == 1) {
        for (CType& type : handle.Types) type.Preffix = prefix;
        return true;
      }
    }
    beginning = prefix.substr(0, prefix.size() - 1);
  }
  return false;
}

}  // namespace

CategoryFormat RootDictionaryFormat(const qob::CHugeDic& dictionary) {
  if (dictionary.MainHandle == 0) return CategoryFormat::kTypeField;
  const char* mark = LbGetProperty(dictionary.MainHandle, qob::CHugeDic::kPropertyPlainMark);
  return mark != nullptr && std::strcmp(mark, "DW") == 0 ? CategoryFormat::kMarkers
                                                         : CategoryFormat::kTypeField;
}

// Handles keep a pointer to this dictionary, so it is never freed.
qob::CHugeDic& EmptyRootDictionary() {
  static qob::CHugeDic* empty = new qob::CHugeDic();  // never destroyed
  return *empty;
}

std::unique_ptr<CHandleData> StartReduction(int slot, qob::CHugeDic* root_dictionary,
                                            std::string_view word) {
  qob::CHugeDic& dictionary = root_dictionary != nullptr ? *root_dictionary : EmptyRootDictionary();
  auto handle = std::make_unique<CHandleData>(&dictionary, slot, std::string(word));
  handle->DwFormat = RootDictionaryFormat(dictionary) == CategoryFormat::kMarkers;
  return handle;
}

std::unique_ptr<CHandleData> ReduceWord(CStmDicRef& dic_ref, int slot,
                                        qob::CHugeDic* root_dictionary, std::string_view word,
                                        Conjugator& conjugator) {
  auto handle = StartReduction(slot, root_dictionary, word);
  ReductionContext context{dic_ref, conjugator};
  if (AnalyseWord(context, *handle) == 1) return handle;
  if (slot == kGermanSlot && AddGermanZuForm(context, *handle)) return handle;
  if (AnalyseWithoutPrefix(context, *handle, std::string(word))) return handle;
  if (slot == kEnglishSlot) return nullptr;
  // The prefix step may have left Word as a stripped rest.
  handle->Word = std::string(word);
  int result = SplitEncliticPronouns(context, *handle);
  // For German, only the compound split decides the result.
  if (slot == kGermanSlot) result = SplitGermanCompound(context, *handle);
  if (result != 1) return nullptr;
  return handle;
}

}  // namespace stemora
