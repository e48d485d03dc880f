#include "qob/stages/translation.h"

#include <string_view>

#include "platform/system/clock.h"
#include "platform/system/pump.h"
#include "qob/analysis/kill_contractions.h"
#include "qob/analysis/parse_words.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/stages/simple_stages.h"
#include "qob/stages/step.h"
#include "qob/translation/translation_stages.h"
#include "qob/translation_user.h"
#include "qob/wordtypes/wordtype_stages.h"
#include "stage_runners.h"

namespace qob {

CTranslation::CTranslation(CTranslationUser* user, COracion* sentence, CHugeDic* work_dictionary)
    : CTranslationDataObject(user),
      CSentenceDataObject(sentence),
      WorkDictionary(work_dictionary) {}

void CTranslation::OnStageDone(uint16_t, int32_t) {}

void CTranslation::Translate() {
  StageList.clear();
  FillStageList();
  RunStages();
}

namespace {

// The codes that build the translated text (29) and finish it (30): all a
// sentence without words needs to print the enclosed group it holds.
bool BuildsText(uint16_t code) { return code == 29 || code == 30; }

}  // namespace

void CTranslation::RunStages() {
  if (!Sentence) return;
  // A sentence that is only an enclosed group ("(The house is big.)") has
  // no words for the other stages, but its group must still come out.
  const bool only_group = Sentence->Words.IsEmpty();
  if (only_group && Sentence->LeadingEnclosedKind <= 0) return;
  StageRunState state;
  TypeSignature.clear();
  for (size_t i = 0; i < StageList.size(); ++i) {
    if (Sentence->Stop) return;
    const uint16_t code = StageList[i];
    if (only_group && !BuildsText(code)) continue;
    platform::system::CompactHeap();
    state.stage = i;
    if (const StageRunnerEntry* runner = FindStageRunner(code)) {
      if (!(runner->skip_single_fo && TypeSignature == "FO ")) runner->run(*this, state);
    }
    OnStageDone(code, 0);
    platform::system::PumpMessages();
  }
}

void CTranslation::KillContractions() {
  {
    CKillContractionsInSentence contractions(User, Sentence);
    contractions.Run();
  }
  platform::system::PumpMessages();
}

void CTranslation::ParseWords(bool flag) {
  {
    CParseWordsInSentence parse(User, Sentence, flag);
    parse.Run();
  }
  platform::system::PumpMessages();
}

void CTranslation::EmptyWords() {
  CEmptyWordsInSentence empty(User, Sentence);
  empty.Run();
  platform::system::PumpMessages();
  // `empty` removes every node as it goes.
}

void CTranslation::EmptyWordAceptions() {
  CEmptyWordAceptionsInSentence empty(User, Sentence);
  empty.Run();
  platform::system::PumpMessages();
}

namespace {

// Whether `signature` is the type signature of `sentence` (GetTypeSignature),
// compared word by word without building the signature.
bool IsSignatureOf(std::string_view signature, const COracion& sentence) {
  size_t at = 0;
  for (const WordNode* node = sentence.Words.Head(); node; node = node->Next()) {
    const CWord* word = node->Word();
    if (!word) continue;
    const std::string& type = word->Type;
    if (signature.size() - at < type.size() + 1) return false;
    // Types are a few characters: compared here, not through a call.
    for (const char c : type) {
      if (signature[at++] != c) return false;
    }
    if (signature[at++] != ' ') return false;
  }
  return at == signature.size();
}

}  // namespace

bool CTranslation::IsTypeSignatureUnchanged(std::string& signature) {
  platform::system::PumpMessages();
  if (signature == "FO ") return true;
  if (!Sentence) {
    // No sentence has the empty signature, which counts as never taken.
    signature.clear();
    return false;
  }
  if (!signature.empty() && IsSignatureOf(signature, *Sentence)) return true;
  // GetTypeSignature's text, written over the old one in its room.
  signature.clear();
  for (const WordNode* node = Sentence->Words.Head(); node; node = node->Next()) {
    if (const CWord* word = node->Word()) signature.append(word->Type).push_back(' ');
  }
  return false;
}

bool CTranslation::IsStopTranslation() {
  platform::system::PumpMessages();
  CStopTranslationInTranslateSentence stop(User, Sentence);
  stop.Run();
  return stop.Flag;
}

CHugeDic* CTranslation::WorkOrUserDictionary() const {
  if (WorkDictionary || !User) return WorkDictionary;
  return &User->UserDictionary();
}

void CTranslation::FillFrom(Preparation preparation, std::initializer_list<StageCode> codes) {
  if (preparation != Preparation::kNone) {
    EmptyWords();
    if (preparation == Preparation::kFull) KillContractions();
    ParseWords(false);
  }
  for (const StageCode code : codes) StageList.push_back(ToNumber(code));
}

}  // namespace qob
