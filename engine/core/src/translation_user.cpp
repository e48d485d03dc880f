// CTranslationUser: construction, the sentence and the result lists.
// The dictionaries and the file lists are in user/user_dictionaries.cpp and
// user/user_lists.cpp.
#include "qob/translation_user.h"

#include "qob/pattern/text_utils.h"

namespace qob {
namespace {

void AppendItem(std::string& list, std::string_view item) {
  if (!list.empty()) list += ';';
  list.append(item);
}

}  // namespace

CTranslationUser::CTranslationUser(std::shared_ptr<CTranslationData> pair_data)
    : pair_data_(std::move(pair_data)) {
  CreateWorkDictionaries();
  ByStatistics = false;
  // Every user reads the pair dictionary through its own open copy, which
  // is read-only: the installed file is every user's and every program's,
  // so nothing reached through a user (its entry exports, the dictionary
  // objects handed out over it) may write it. A user's own entries go to
  // the user part attached later.
  if (const CHugeDic* pair_dictionary = pair_data_->PairDictionary(0);
      pair_dictionary && !pair_dictionary->Name.empty()) {
    user_dictionary_.Name = pair_dictionary->Name;
    user_dictionary_.Open((GetWindowsMajorVersion() > 5 ? 6 : 5) | LB_MODE_READ_ONLY, 0);
  }
  BeginNTMark = "[";
  EndNTMark = "]";
  InformalPronoun = false;
  ClearUserData();
  if (main_tmt_list_) main_tmt_list_->AddEntry("xxxkeyxxxx", "xxxdataxxxx");
}

CTranslationUser::~CTranslationUser() {
  DeleteSentence();
  not_translate_dictionary_ = nullptr;
  for (auto& d : ngram_dictionaries_) d.reset();
  for (auto* d : {&scan_list_, &scan_found_list_, &proper_noun_scan_list_, &semantic_scan_list_,
                  &type_scan_list_, &phrase_scan_list_, &statistics_list_, &not_translate_list_,
                  &main_tmt_list_}) {
    d->reset();
  }
  TermDataBases.clear();
  FrecTermDataBases.clear();
  TranslationMemories.clear();
  TermDataBaseFiles.clear();
  FrecTermDataBaseFiles.clear();
  TmtFiles.clear();
  user_dictionary_.Close();
  // folder_ goes last, with the member destructors.
}

bool CTranslationUser::SetUserSentence(std::string_view text) {
  if (busy_) return false;
  DeleteSentence();
  ClearSentenceResults();
  SetSentence(std::make_unique<COracion>(std::string(text), 0));
  return true;
}

bool CTranslationUser::SetSentenceNumber(int32_t n) {
  if (!sentence_) return false;
  sentence_->SetNumber(n);
  return true;
}

int32_t CTranslationUser::GetSentenceNumber() const { return sentence_ ? sentence_->GetNumber() : 0; }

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

void CTranslationUser::WithdrawNotFoundWord(std::string_view text) {
  if (text.empty()) return;
  // Both ends closed by ";", so that every item reads ";item;".
  const std::string list = ";" + NotFoundWords + ";";
  const std::string item = ";" + std::string(text) + ";";
  const size_t at = list.rfind(item);
  if (at == std::string::npos) return;
  const std::string kept = list.substr(0, at) + list.substr(at + item.size() - 1);
  NotFoundWords = kept.size() <= 2 ? std::string() : kept.substr(1, kept.size() - 2);
}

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

void CTranslationUser::AppendSentenceResultsToDocument() {
  // Each sentence adds one item, even an empty one; the word count skips
  // the empty items.
  if (!DocNotFoundWords.empty()) DocNotFoundWords += ';';
  DocNotFoundWords += NotFoundWords;
  if (!DocTranslatedWords.empty()) DocTranslatedWords += ';';
  DocTranslatedWords += GetTranslatedWordList();
  if (!DocTranslatedPhrases.empty()) DocTranslatedPhrases += ';';
  DocTranslatedPhrases += TranslatedPhrases;
  if (sentence_) DocTranslatedByteCount += static_cast<int32_t>(sentence_->Text.size());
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

void CTranslationUser::SetSpecialities(std::string_view text) {
  Specialities.clear();
  SplitToArray(text, Specialities, ",;:");
  DropEmptyPieces(Specialities);
}

const std::string* CTranslationUser::GetSpeciality(size_t index) const {
  return index < Specialities.size() ? &Specialities[index] : nullptr;
}

}  // namespace qob
