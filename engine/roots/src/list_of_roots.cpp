#include <algorithm>
#include <string>
#include <vector>

#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/entry_field.h"
#include "qob/roots/list_of_roots.h"
#include "qob/roots/root_entry_text.h"
#include "qob/roots/transitivity.h"

namespace qob {
namespace {

bool InTypeList(std::string_view list, std::string_view type) {
  return list.find(type) != std::string_view::npos;
}

// True when the entry rows of `entry` match the records from `first` on.
bool EntryMatches(const RootTableEntry& entry, const std::vector<RootAnalysis>& list,
                  size_t first) {
  for (size_t j = 0; j < entry.Rows.size(); ++j) {
    if (!RowMatches(entry.Rows[j], list[first + j])) return false;
  }
  return true;
}

// The gender every record of list[from, from + count) has, else `fallback`.
int32_t CommonGender(const std::vector<RootAnalysis>& list, size_t from, size_t count,
                     int32_t fallback) {
  if (count == 0 || from + count > list.size()) return fallback;
  const int32_t gender = list[from].Gender;
  for (size_t i = from + 1; i < from + count; ++i) {
    if (list[i].Gender != gender) return fallback;
  }
  return gender;
}

}  // namespace

CListOfRoots::CListOfRoots(const RootTables& tables, CHugeDic* root_dictionary,
                           std::vector<RootAnalysis>& list, RootWord& word)
    : tables_(tables), root_dictionary_(root_dictionary), list_(list), word_(word) {
  for (int k = RootTables::kMaxMerge; k >= RootTables::kMinMerge; --k) MergeRuns(k);
  count_ = static_cast<int>(list_.size());
}

void CListOfRoots::MergeRuns(int k) {
  const size_t run = static_cast<size_t>(k);
  const std::vector<RootTableEntry>& table = tables_.Merge(k);
  for (size_t i = 0; list_.size() >= run && i + run <= list_.size(); ++i) {
    for (const RootTableEntry& entry : table) {
      if (!EntryMatches(entry, list_, i)) continue;
      RootAnalysis merged;
      merged.Type = entry.Result.Type;
      merged.Number = entry.Result.Number;
      merged.Degree = entry.Result.Degree;
      merged.Person = entry.Result.Person;
      merged.Time = entry.Result.Time;
      merged.Mood = entry.Result.Mood;
      merged.PluralMark = entry.Result.PluralMark;
      // The rows compare no gender: the run keeps the one its analyses
      // share.
      merged.Gender = CommonGender(list_, i, run, entry.Result.Gender);
      merged.Root = list_[i + 1].Root;
      list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i),
                  list_.begin() + static_cast<std::ptrdiff_t>(i + run));
      list_.insert(list_.begin() + static_cast<std::ptrdiff_t>(i), std::move(merged));
      break;
    }
  }
}

bool CListOfRoots::Choose() {
  const std::vector<RootTableEntry>& table = tables_.Choice(count_);
  const RootTableEntry* chosen = nullptr;
  for (const RootTableEntry& entry : table) {
    if (EntryMatches(entry, list_, 0)) {
      chosen = &entry;
      break;
    }
  }
  if (chosen == nullptr) return false;
  const RootAnalysis& row = chosen->Result;
  word_.Type = row.Type;
  // The result rows compare no gender, so the row's own says nothing of
  // this word: it keeps the gender its analyses agree on, and a feminine
  // one keeps its meaning feminine as a plural row keeps it plural.
  word_.Gender = CommonGender(list_, 0, list_.size(), row.Gender);
  word_.FeminineMark = word_.Gender == 1;
  word_.Number = row.Number;
  word_.Person = row.Person;
  word_.Tense = row.Time;
  word_.Mood = row.Mood;
  word_.PluralMark = row.PluralMark == 1;
  // The word reduction splits one prefix off every analysis of a word.
  word_.Prefix = list_.empty() ? std::string() : list_.front().Prefix;
  if (row.Type.size() != 2) return false;
  return CombineRoots();
}

std::string CListOfRoots::LookupEntry(const std::string& root) {
  std::string data;
  if (root_dictionary_ == nullptr || root_dictionary_->Lookup(root, data) == 0) data.clear();
  return data;
}

bool CListOfRoots::CombineRoots() {
  std::vector<std::string> roots;
  for (const RootAnalysis& record : list_) {
    if (std::find(roots.begin(), roots.end(), record.Root) == roots.end()) {
      roots.push_back(record.Root);
    }
  }
  if (roots.empty() || roots.size() > 3) return false;

  std::vector<RootEntry> entries;
  for (const std::string& root : roots) {
    const std::string data = LookupEntry(root);
    RootEntry entry;
    entry.Root = root;
    GetEntryField(entry.E, data, 'E');
    GetEntryField(entry.T, data, 'T');
    entries.push_back(std::move(entry));
  }
  if (entries.size() == 1) {
    if (roots[0].find('|') == std::string::npos) {
      word_.Root = roots[0];
      word_.EntryData = entries[0].E;
    }
  } else {
    word_.EntryData =
        entries.size() == 2
            ? TwoRootEntryText(entries[0], entries[1], word_.Text, word_.Key)
            : ThreeRootEntryText(entries[0], entries[1], entries[2], word_.Text, word_.Key);
    word_.Root = roots[0];
  }
  ApplyTransitivity(roots);
  return true;
}

void CListOfRoots::ApplyTransitivity(const std::vector<std::string>& roots) {
  bool transitive = false;
  bool intransitive = false;
  for (const std::string& root : roots) {
    if (root.find('|') != std::string::npos) continue;
    std::string type;
    // A root without a type says nothing about transitivity (as text, the
    // empty type would be found in either list).
    if (!GetEntryField(type, LookupEntry(root), 'T') || type.empty()) continue;
    if (InTypeList(kTransitiveTypes, type)) {
      transitive = true;
    } else if (InTypeList(kIntransitiveTypes, type)) {
      intransitive = true;
    }
  }
  if (transitive == intransitive) return;
  const TransitivityRow* row = FindTransitivityRow(word_.Type);
  if (row == nullptr) return;
  const bool third_person_verb = word_.Type == "VV" && word_.Mood == 1 && word_.Person == 2;
  if (transitive) {
    word_.Type = third_person_verb ? "HT" : std::string(row->transitive);
  } else {
    word_.Type = third_person_verb ? "HI" : std::string(row->intransitive);
  }
}

}  // namespace qob
