#include "qob/translation_user.h"

namespace qob {
namespace {

void AppendItem(std::string& list, std::string_view item) {
  if (!list.empty()) list += ';';
  list.append(item);
}

}  // namespace

CTranslationUser::CTranslationUser(std::shared_ptr<CTranslationData> pair_data)
    : pair_data_(std::move(pair_data)) {
  ClearUserData();
}

CTranslationUser::~CTranslationUser() = default;

void CTranslationUser::SetUserSentence(std::string_view text) {
  DeleteSentence();
  ClearSentenceResults();
  SetSentence(std::make_unique<COracion>(std::string(text), 0));
}

bool CTranslationUser::SetSentenceNumber(int32_t n) {
  if (!sentence_) return false;
  sentence_->SetNumber(n);
  return true;
}

void CTranslationUser::ClearSentenceResults() {
  NotFoundWords.clear();
  TranslatedWords.clear();
  TranslatedPhrases.clear();
  LookupSignature.clear();
  TypeChoiceSignature.clear();
  AssemblySignature.clear();
  ScoredAlternatives.clear();
  Meanings.clear();
  TranslatedWordCount = 0;
  TranslatedPhraseCount = 0;
  NgramTotal = 0;
  NgramMatched = 0;
}

void CTranslationUser::ClearUserData() {
  ClearSentenceResults();
  DocNotFoundWords.clear();
  DocTranslatedWords.clear();
  DocTranslatedPhrases.clear();
  DocTranslatedByteCount = 0;
}

void CTranslationUser::AddTranslatedWord(std::string_view text) {
  ++TranslatedWordCount;
  AppendItem(TranslatedWords, text);
}

void CTranslationUser::AddNotFoundWord(std::string_view text) { AppendItem(NotFoundWords, text); }

void CTranslationUser::AddTranslatedPhrase(std::string_view text) {
  ++TranslatedPhraseCount;
  AppendItem(TranslatedPhrases, text);
}

const std::string& CTranslationUser::GetTranslatedWordList() {
  if (!TranslatedPhrases.empty()) {
    const size_t p = TranslatedWords.find(";" + TranslatedPhrases);
    if (p != std::string::npos) TranslatedWords.resize(p);
  }
  return TranslatedWords;
}

void CTranslationUser::SetMeanings(std::string_view text) {
  Meanings = ";";
  Meanings.append(text);
  Meanings += ';';
}

int32_t CTranslationUser::DocTranslatedWordCount() const {
  int32_t count = 0;
  size_t start = 0;
  while (start <= DocTranslatedWords.size()) {
    size_t end = DocTranslatedWords.find(';', start);
    if (end == std::string::npos) end = DocTranslatedWords.size();
    if (end > start) ++count;
    start = end + 1;
  }
  return count;
}

const std::string* CTranslationUser::Output(uint32_t kind) {
  switch (kind) {
    case 0:
    case 7: return sentence_ ? &sentence_->TranslatedText : nullptr;
    case 1: return &LookupSignature;
    case 2: return &TypeChoiceSignature;
    case 3: return &AssemblySignature;
    case 4: return &GetTranslatedWordList();
    case 5: return &TranslatedPhrases;
    case 6: return &NotFoundWords;
    case 8: return &ScoredAlternatives;
    default: return nullptr;
  }
}

bool CTranslationUser::ReadScanEntry(uint32_t, std::string*, std::string*) const { return false; }

uint32_t CTranslationUser::ScanCount() const { return 0; }

}  // namespace qob
