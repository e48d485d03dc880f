#include "word_analysis.h"

#include <algorithm>
#include <vector>

#include "categories.h"
#include "form_match.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/text_utils.h"
#include "verbforge/codes.h"

namespace stemora {
namespace {

constexpr std::string_view kNounCategory = "SS";

bool InAdjectiveLists(std::string_view code) {
  return InCategoryList(kAdjectiveCategories, code) || InCategoryList(kAiCategories, code) ||
         InCategoryList(kOoCategories, code) || InCategoryList(kRdCategories, code);
}

bool InVerbLists(std::string_view code) {
  return InCategoryList(kVerbCategories, code) || InCategoryList(kVaCategories, code) ||
         InCategoryList(kBeCategories, code);
}

// The replacement endings of an ending's data: the pieces between ",",
// empty ones included; empty data is one empty ending.
std::vector<std::string> ReplacementEndings(const std::string& data) {
  std::vector<std::string> items;
  qob::SplitToArray(data, items, ",");
  if (items.empty()) items.emplace_back();
  return items;
}

// The irregular form, then the regular one, of `category`. 1 / 0.
int AnalyseForm(ReductionContext& context, CHandleData& handle, const std::string& category) {
  if (AnalyseIrregularForm(context, handle, category) == 1) return 1;
  return AnalyseRegularForm(context, handle, category);
}

// The ending passes of a regular analysis over `stem_source`, whose endings
// are looked up in `endings`; the forms generated are compared with the
// handle's Word. 1 at the first confirmed root.
int RegularPasses(ReductionContext& context, CHandleData& handle, const std::string& category,
                  qob::CHugeDic& endings, const std::string& stem_source) {
  std::string rest = stem_source;
  std::string key;
  std::string data;
  while (!rest.empty()) {
    if (!FindLongestSuffix(endings, rest, key, data, &context.data.Answers)) break;
    const std::string stem = stem_source.substr(0, stem_source.size() - key.size());
    for (const std::string& ending : ReplacementEndings(data)) {
      const std::string root = stem + ending;
      // A root of one letter is never a candidate.
      if (root.size() <= 1) continue;
      std::string entry;
      if (handle.RootDictionary->Lookup(root, entry) != 1) continue;
      const std::string code = CategoryOf(handle, entry);
      int result = 0;
      if (category == kNounCategory) {
        if (!InCategoryList(kNounCategories, code)) continue;
        result = MatchNounForms(context.conjugator, handle, root);
      } else if (IsVerbCategory(category)) {
        const std::string type = VerbTypeOf(code);
        if (type.empty()) continue;
        result = MatchVerbForms(context.conjugator, handle, root, type);
      } else {
        const std::string type = AdjectiveTypeOf(code);
        if (type.empty()) continue;
        result = MatchAdjectiveForms(context.conjugator, handle, root, type);
      }
      if (result == 1) return 1;
    }
    // The next pass finds the next shorter ending that is a key.
    rest = key.substr(1);
  }
  return 0;
}

// English: the past tense is one form for every person, so its analyses
// become one, of the third person singular indicative.
void CollapseEnglishPast(std::vector<CType>& types) {
  const auto first = std::find_if(types.begin(), types.end(),
                                  [](const CType& type) { return type.Time == VF_TIME_PAST; });
  if (first == types.end()) return;
  first->Person = VF_PERSON_THIRD;
  first->Number = VF_NUMBER_SINGULAR;
  first->Mood = VF_MOOD_INDICATIVE;
  const auto kept = first - types.begin();
  types.erase(std::remove_if(types.begin() + kept + 1, types.end(),
                             [](const CType& type) { return type.Time == VF_TIME_PAST; }),
              types.end());
}

// German: a word read as a verb's infinitive is not also read as the
// finite forms that share its text.
void PreferGermanInfinitive(std::vector<CType>& types) {
  const bool infinitive = std::any_of(types.begin(), types.end(), [](const CType& type) {
    return type.Mood == VF_MOOD_INFINITIVE && InCategoryList(kVerbCategories, type.Type);
  });
  if (!infinitive) return;
  std::erase_if(types, [](const CType& type) {
    return type.Mood == VF_MOOD_INDICATIVE || type.Mood == VF_MOOD_IMPERATIVE ||
           type.Mood == VF_MOOD_SUBJUNCTIVE;
  });
}

}  // namespace

std::string AdjectiveTypeOf(std::string_view code) {
  const bool pronoun = InCategoryList(kOoCategories, code);
  const bool adjective = InCategoryList(kAdjectiveCategories, code);
  const bool ai = InCategoryList(kAiCategories, code);
  if (pronoun && (adjective || ai)) return "AO";
  if (adjective) return "AA";
  if (ai) return "AI";
  if (pronoun || InCategoryList(kRdCategories, code)) return std::string(code);
  return std::string();
}

std::string VerbTypeOf(std::string_view code) {
  if (InCategoryList(kVerbCategories, code)) return "VV";
  if (InCategoryList(kVaCategories, code)) return "VA";
  if (InCategoryList(kBeCategories, code)) return std::string(code);
  return std::string();
}

bool IsVerbCategory(std::string_view category) {
  return category == "VV" || category == "VA" || category == "BE" || category == "HA";
}

std::string CategoryOf(const CHandleData& handle, std::string_view data) {
  std::string code;
  GetCategoryCode(code, data,
                  handle.DwFormat ? CategoryFormat::kMarkers : CategoryFormat::kTypeField);
  return code;
}

bool FindLongestSuffix(qob::CHugeDic& dictionary, std::string_view text, std::string& key,
                       std::string& data, KeptAnswers* kept) {
  if (kept != nullptr) return kept->Longest(&FindLongestSuffix, dictionary, text, key, data);
  for (size_t start = 0; start < text.size(); ++start) {
    key.assign(text.substr(start));
    if (dictionary.Lookup(key, data) == 1) return true;
  }
  key.clear();
  return false;
}

bool FindLongestPrefix(qob::CHugeDic& dictionary, std::string_view text, std::string& key,
                       std::string& data, KeptAnswers* kept) {
  if (kept != nullptr) return kept->Longest(&FindLongestPrefix, dictionary, text, key, data);
  for (size_t length = text.size(); length > 0; --length) {
    key.assign(text.substr(0, length));
    if (dictionary.Lookup(key, data) == 1) return true;
  }
  key.clear();
  return false;
}

int AnalyseWord(ReductionContext& context, CHandleData& handle) {
  bool found = false;
  std::string entry;
  if (handle.RootDictionary->Lookup(handle.Word, entry) == 1) {
    const std::string code = CategoryOf(handle, entry);
    if (InCategoryList(kNounCategories, code)) {
      found = true;
      handle.Add(handle.Word, "SS");
    }
    if (InAdjectiveLists(code)) {
      found = true;
      const std::string type = AdjectiveTypeOf(code);
      // An English adjective has no forms of its own to find.
      if (handle.Slot == kEnglishSlot || AnalyseForm(context, handle, type) == 0) {
        handle.Add(handle.Word, type);
      }
    } else if (AnalyseForm(context, handle, "AA") == 1) {
      found = true;
    }
    if (InVerbLists(code)) {
      found = true;
      const std::string type = VerbTypeOf(code);
      if (AnalyseForm(context, handle, type) == 0) handle.Add(handle.Word, type);
    } else if (AnalyseForm(context, handle, "VV") == 1) {
      found = true;
    }
    if (InCategoryList(kDdCategories, code)) {
      found = true;
      handle.Add(handle.Word, "DD");
    }
  } else {
    for (const char* category : {"SS", "AA", "VV"}) {
      if (AnalyseForm(context, handle, category) == 1) found = true;
    }
  }
  if (!found) return 0;

  if (handle.Slot == kEnglishSlot) CollapseEnglishPast(handle.Types);
  if (handle.Slot == kGermanSlot) PreferGermanInfinitive(handle.Types);
  return 1;
}

int AnalyseIrregularForm(ReductionContext& context, CHandleData& handle,
                         const std::string& category) {
  const bool verb = IsVerbCategory(category);
  qob::CHugeDic& irregular = verb ? context.data.IrregVerbDict : context.data.IrregNounDict;
  std::string root;
  if (context.data.Answers.Lookup(irregular, handle.Word, root) != 1) return 0;
  std::string entry;
  if (handle.RootDictionary->Lookup(root, entry) != 1) return 0;
  const std::string code = CategoryOf(handle, entry);
  if (verb) {
    const std::string type = VerbTypeOf(code);
    if (type.empty()) return 0;
    return MatchVerbForms(context.conjugator, handle, root, type);
  }
  if (category == kNounCategory) {
    if (!InCategoryList(kNounCategories, code)) return 0;
    return MatchNounForms(context.conjugator, handle, root);
  }
  const std::string type = AdjectiveTypeOf(code);
  if (type.empty()) return 0;
  return MatchAdjectiveForms(context.conjugator, handle, root, type);
}

int AnalyseRegularForm(ReductionContext& context, CHandleData& handle,
                       const std::string& category) {
  qob::CHugeDic& endings =
      IsVerbCategory(category) ? context.data.VerbSuffixDict : context.data.NounSuffixDict;
  if (RegularPasses(context, handle, category, endings, handle.Word) == 1) return 1;
  // German participles put "ge" inside the stem ("gemacht", "aufgemacht"):
  // once more without it; the forms are still compared with the whole Word.
  if (handle.Slot == kGermanSlot) {
    const size_t ge = handle.Word.find("ge");
    if (ge != std::string::npos) {
      const std::string without = handle.Word.substr(0, ge) + handle.Word.substr(ge + 2);
      if (RegularPasses(context, handle, category, endings, without) == 1) return 1;
    }
    // The du imperative is often the bare stem ("mach", "komm", "schreib"):
    // no ending leads back from it, so the whole word is tried as the stem,
    // unless it already has a reading of its own (heiß is hot, not heißen).
    if (IsVerbCategory(category) && handle.Types.empty()) {
      const std::string root = handle.Word + "en";
      std::string entry;
      if (handle.RootDictionary->Lookup(root, entry) == 1) {
        const std::string type = VerbTypeOf(CategoryOf(handle, entry));
        if (!type.empty() &&
            MatchShortImperative(context.conjugator, handle, root, type) == 1) {
          return 1;
        }
      }
    }
  }
  return 0;
}

}  // namespace stemora
