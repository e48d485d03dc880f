/*
 * Loads a slot's five dictionaries from one archive in a fixed order, and keeps each dictionary's
 * answers to exact look-ups and longest-key searches. KeptAnswers asks a dictionary only for a
 * text it has not answered yet, and holds its lock only while reading or writing its table.
 */
#include "stm_dic_ref.h"

#include <utility>

#include "qob/langdata/language_codes.h"

namespace stemora {

PLATFORM_IMPLEMENT_SERIAL(CStmDicRef, "CStmDicRef", 1)

namespace {

// Member names for messages, in data-file order.
constexpr const char* kMemberNames[CStmDicRef::kDictionaryCount] = {
    "irregular nouns", "irregular verbs", "verb suffixes", "noun suffixes", "prefixes"};

}  // namespace

CStmDicRef::CStmDicRef() = default;

CStmDicRef::CStmDicRef(int slot, std::string root_folder)
    : qob::CRootLanguageData(qob::LanguageIdToCode(slot), std::move(root_folder)) {}

CStmDicRef::~CStmDicRef() = default;

// This is data-file order; Dictionary() numbers the same members differently.
std::array<qob::CHugeDic*, CStmDicRef::kDictionaryCount> CStmDicRef::Members() {
  return {&IrregNounDict, &IrregVerbDict, &VerbSuffixDict, &NounSuffixDict, &PreffixDict};
}

void CStmDicRef::Serialize(platform::archive::Archive& ar) {
  // What the dictionaries held before a load is no answer of theirs after it.
  if (!ar.IsStoring()) Answers.Clear();
  const auto members = Members();
  // The loop stops at the first member that fails, so later members stay unread.
  for (unsigned i = 0; i < kDictionaryCount && ar.ok(); ++i) {
    qob::CHugeDic& dictionary = *members[i];
    if (ar.IsStoring() && dictionary.MainHandle == 0) {
      ar.Fail(std::string("StmData: the dictionary of ") + kMemberNames[i] + " is not open");
      return;
    }
    dictionary.Serialize(ar);
    // A read that raises no error but yields no main part still fails the open.
    if (ar.IsLoading() && ar.ok() && dictionary.MainHandle == 0) {
      ar.Fail(std::string("StmData: the dictionary of ") + kMemberNames[i] +
              " is missing or damaged");
    }
  }
}

bool CStmDicRef::Open() { return LoadArchive(DataFilePath()); }

std::string CStmDicRef::DataFilePath() const { return BuildPath("StmData", false, true, ".dat"); }

// Example: 2 gives NounSuffixDict, the fourth member in the file, and 4 gives VerbSuffixDict, the
// third.
qob::CHugeDic* CStmDicRef::Dictionary(unsigned which) {
  switch (which) {
    case 0: return &IrregNounDict;
    case 1: return &IrregVerbDict;
    case 2: return &NounSuffixDict;
    case 3: return &PreffixDict;
    case 4: return &VerbSuffixDict;
    default: return nullptr;
  }
}

const KeptAnswers::Answers* KeptAnswers::Of(const qob::CHugeDic* dictionary,
                                            LongestSearch search) const {
  const auto found = answers_.find({dictionary, search});
  return found == answers_.end() ? nullptr : &found->second;
}

const KeptAnswers::Answer* KeptAnswers::Find(const qob::CHugeDic* dictionary, LongestSearch search,
                                             std::string_view text) const {
  const Answers* answers = Of(dictionary, search);
  if (answers == nullptr) return nullptr;
  const auto found = answers->find(text);
  return found == answers->end() ? nullptr : &found->second;
}

void KeptAnswers::Keep(const qob::CHugeDic* dictionary, LongestSearch search, std::string_view text,
                       Answer answer) {
  // Example: with 32768 answers kept, the next new one clears every table and is kept alone, so
  // size_ becomes 1.
  if (size_ >= kMaxKeys) {
    answers_.clear();
    size_ = 0;
  }
  // An answer already kept for the text is not replaced, so size_ counts distinct texts per
  // question.
  if (answers_[{dictionary, search}].emplace(std::string(text), std::move(answer)).second) ++size_;
}

int KeptAnswers::Lookup(qob::CHugeDic& dictionary, const std::string& key, std::string& data) {
  {
    const std::lock_guard lock(mu_);
    if (const Answer* kept = Find(&dictionary, nullptr, key)) {
      if (kept->result == 1) data = kept->data;
      return kept->result;
    }
  }
  // The lock is released while the dictionary is asked, so a slow look-up blocks no other thread.
  // Two threads may both ask, and the first answer kept stays.
  Answer answer;
  // Misses are kept too, so a text unknown to the dictionary is asked only once.
  answer.result = dictionary.Lookup(key, answer.data);
  const int result = answer.result;
  if (result == 1) data = answer.data;
  const std::lock_guard lock(mu_);
  Keep(&dictionary, nullptr, key, std::move(answer));
  return result;
}

bool KeptAnswers::Longest(LongestSearch search, qob::CHugeDic& dictionary, std::string_view text,
                          std::string& key, std::string& data) {
  {
    const std::lock_guard lock(mu_);
    if (const Answer* kept = Find(&dictionary, search, text)) {
      key = kept->key;
      if (kept->result == 1) data = kept->data;
      return kept->result == 1;
    }
  }
  Answer answer;
  std::string found_data;
  // The search is called without kept answers, so it runs itself instead of coming back here.
  const bool found = search(dictionary, text, answer.key, found_data, nullptr);
  answer.result = found ? 1 : 0;
  key = answer.key;
  if (found) {
    data = found_data;
    answer.data = std::move(found_data);
  }
  const std::lock_guard lock(mu_);
  Keep(&dictionary, search, text, std::move(answer));
  return found;
}

void KeptAnswers::Clear() {
  const std::lock_guard lock(mu_);
  answers_.clear();
  size_ = 0;
}

size_t KeptAnswers::Size() const {
  const std::lock_guard lock(mu_);
  return size_;
}

}  // namespace stemora
