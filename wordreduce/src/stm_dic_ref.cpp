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

}  // namespace stemora
