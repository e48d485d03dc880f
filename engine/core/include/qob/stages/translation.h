// CTranslation: a translation mode and the stage interpreter.
//
// A mode is a subclass whose only own behaviour is FillStageList: it
// prepares the sentence (empties its words and tokenizes its text afresh)
// and appends the stage codes of its list. RunStages then runs, for each
// code in order, the code's runner (a fixed sequence of stage objects built
// on the stack, see stages/stage_runners.h), compacting the heap before and
// pumping the caller's messages after every stage, and stopping as soon as
// the sentence's Stop flag is set.
//
// Ownership: the mode knows its user, sentence and work dictionary but owns
// none of them; it is built on the caller's stack for one run. Nothing of
// the run outlives it except what the stages wrote into the sentence, the
// user and the dictionaries. Threads: none; the caller's thread.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "qob/stages/stage_codes.h"
#include "qob/stages/step.h"

namespace qob {

class CTranslation : public CTranslationDataObject, public CSentenceDataObject {
 public:
  // The highest stage code; codes above it are ignored.
  static constexpr uint16_t kLastStageCode = qob::kLastStageCode;

  CTranslation(CTranslationUser* user, COracion* sentence, CHugeDic* work_dictionary = nullptr);
  CTranslation(const CTranslation&) = delete;
  CTranslation& operator=(const CTranslation&) = delete;
  ~CTranslation() override = default;

  // Called after every stage (and by some runners between their passes);
  // a hook for observers, doing nothing here.
  virtual void OnStageDone(uint16_t code, int32_t detail);
  // Empties StageList, FillStageList, RunStages.
  virtual void Translate();
  // The interpreter (see the file comment). Does nothing when the sentence
  // has no word nodes.
  virtual void RunStages();
  // Each mode prepares the sentence and fills its list; nothing here.
  virtual void FillStageList() {}
  virtual CHugeDic* GetWorkDictionary() const { return WorkDictionary; }
  virtual void SetWorkDictionary(CHugeDic* dictionary) { WorkDictionary = dictionary; }
  // The contraction stage over the sentence, then the pump.
  virtual void KillContractions();
  // The tokenizer, built with `flag`, over the sentence, then the pump.
  virtual void ParseWords(bool flag);
  // Frees every word and removes every node, then the pump.
  virtual void EmptyWords();
  // Frees every word's readings and removes every node, then the pump.
  virtual void EmptyWordAceptions();
  // Pumps; true when `signature` is "FO ", or when it is not empty and
  // equals the sentence's type signature; otherwise it takes that signature
  // and the answer is false.
  virtual bool IsTypeSignatureUnchanged(std::string& signature);
  // Pumps; true when the sentence is one "FO" word with a proper noun text.
  virtual bool IsStopTranslation();
  void SetStartNode(WordNode* node) { StartNode = node; }
  WordNode* GetStartNode() const { return StartNode; }
  void SetModeText(const std::string& text) { ModeText = text; }
  const std::string& GetModeText() const { return ModeText; }

  // The work dictionary, or the user's UserDictionary when there is none.
  CHugeDic* WorkOrUserDictionary() const;

  std::vector<uint16_t> StageList;  // filled by FillStageList
  CHugeDic* WorkDictionary;         // the mode's work dictionary; not owned, may be null
  std::string TypeSignature;        // as IsTypeSignatureUnchanged last saw it
  WordNode* StartNode = nullptr;    // handed to the stage objects of codes 34 to 39
  std::string ModeText;             // a free text of the mode; no stage reads it

  // How much of the sentence a mode's list starts from.
  enum class Preparation {
    kNone,                  // works on the words already made
    kWithoutContractions,   // EmptyWords, ParseWords (0)
    kFull,                  // EmptyWords, KillContractions, ParseWords (0)
  };

 protected:
  // Prepares the sentence, then appends `codes` to StageList.
  void FillFrom(Preparation preparation, std::initializer_list<StageCode> codes);
};

}  // namespace qob
