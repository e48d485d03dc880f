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

std::array<qob::CHugeDic*, CStmDicRef::kDictionaryCount> CStmDicRef::Members() {
  return {&IrregNounDict, &IrregVerbDict, &VerbSuffixDict, &NounSuffixDict, &PreffixDict};
}

void CStmDicRef::Serialize(platform::archive::Archive& ar) {
  // What the dictionaries held before a load is no answer of theirs after it.
  if (!ar.IsStoring()) Answers.Clear();
  const auto members = Members();
  for (unsigned i = 0; i < kDictionaryCount && ar.ok(); ++i) {
    qob::CHugeDic& dictionary = *members[i];
    if (ar.IsStoring() && dictionary.MainHandle == 0) {
      ar.Fail(std::string("StmData: the dictionary of ") + kMemberNames[i] + " is not open");
      return;
    }
    dictionary.Serialize(ar);
    if (ar.IsLoading() && ar.ok() && dictionary.MainHandle == 0) {
      ar.Fail(std::string("StmData: the dictionary of ") + kMemberNames[i] +
              " is missing or damaged");
    }
  }
}

bool CStmDicRef::Open() { return LoadArchive(DataFilePath()); }

std::string CStmDicRef::DataFilePath() const { return BuildPath("StmData", false, true, ".dat"); }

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

int KeptAnswers::Lookup(qob::CHugeDic& dictionary, const std::string& key, std::string& data) {
  {
    const std::lock_guard lock(mu_);
    if (const auto of = answers_.find(&dictionary); of != answers_.end()) {
      if (const auto found = of->second.find(key); found != of->second.end()) {
        if (found->second.result == 1) data = found->second.data;
        return found->second.result;
      }
    }
  }
  Answer answer;
  answer.result = dictionary.Lookup(key, answer.data);
  const int result = answer.result;
  if (result == 1) data = answer.data;
  const std::lock_guard lock(mu_);
  if (size_ >= kMaxKeys) {
    answers_.clear();
    size_ = 0;
  }
  if (answers_[&dictionary].emplace(key, std::move(answer)).second) ++size_;
  return result;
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
