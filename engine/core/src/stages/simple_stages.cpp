/*
 * Passes that walk a sentence's word list once, each overriding Step to check or record one word
 * at a time. Step returns the node to keep walking or null to end the walk early. The checks keep
 * their answer in fields (Result, Seen, Counter, Signature), which Evaluate or GetSignature reset
 * where needed and then read after Run. The other passes write into the sentence: its accidents,
 * its word arrays, or an emptied word list.
 */
#include "qob/stages/simple_stages.h"

namespace qob {
namespace {

constexpr int32_t kOrdinaryWord = 24;  // token class of an ordinary word
constexpr int32_t kCapitalised = 0;    // case classes
constexpr int32_t kAllCapitals = 1;
constexpr int32_t kMixedCase = 3;

// The types a title leaves in small letters.
constexpr std::string_view kSmallInTitles = ";PP;OF;TO;RD;RI;NN;FN;CC;";
// The types the rule passes leave as they are.
constexpr std::string_view kSimpleTypes =
    "XX,FO,GS,GP,GD,RD,RI,AA,AI,AF,AP,AE,SS,VT,VI,VR,FS,FO,FP,FI,FT,FL,FM,PP,TO,BE,VA,PT,PI,"
    "GT,GI,BN,BG,TI,NP,CC,DD,OO,OD,OI,OF,PV,PB,OC";

// A plain substring search, so a type counts as listed wherever its text appears in the list.
bool OccursIn(const std::string& type, std::string_view list) {
  return list.find(type) != std::string_view::npos;
}

}  // namespace

// Step has already taken each word out, so clearing the list here frees only the nodes.
CEmptyWordsInSentence::~CEmptyWordsInSentence() {
  if (Sentence) Sentence->Words.Clear();
}

void CEmptyWordsInSentence::Run() {
  if (Sentence && !Sentence->Words.IsEmpty()) CStepInSentence::Run();
}

WordNode* CEmptyWordsInSentence::Step(WordNode* node, CWord*) {
  node->TakeWord();  // the word is freed here; the node goes with the list
  return node;
}

WordNode* CEmptyWordAceptionsInSentence::Step(WordNode* node, CWord* word) {
  word->Readings.clear();
  return node;
}

// Seen separates "no ordinary word at all" from "every ordinary word is in capitals"; for a
// sentence of punctuation only, Evaluate returns false.
WordNode* CIsAllWordInUpperCase::Step(WordNode* node, CWord* word) {
  if (word->TokenClass == kOrdinaryWord) {
    Seen = true;
    if (word->CaseClass != kAllCapitals) Result = false;
  }
  return node;
}

bool CIsAllWordInUpperCase::Evaluate() {
  Result = true;
  Seen = false;
  Run();
  return Seen && Result;
}

WordNode* CIsAllWordFirstInUpperCase::Step(WordNode* node, CWord* word) {
  const bool small = word->CaseClass != kCapitalised && word->CaseClass != kAllCapitals &&
                     word->CaseClass != kMixedCase;
  // A word that is not ordinary, or not in small letters, never decides the answer.
  if (word->TokenClass != kOrdinaryWord || !small) return node;
  if (OccursIn(word->Type, kSmallInTitles)) return node;
  // The first small ordinary word whose type is outside kSmallInTitles ends the walk.
  Result = false;
  return nullptr;
}

bool CIsAllWordFirstInUpperCase::Evaluate() {
  if (Sentence && !Sentence->TitleCase) Run();
  return Result;
}

WordNode* CIsAllGramaticalTypeInSentenceSimple::Step(WordNode* node, CWord* word) {
  if (OccursIn(word->Type, kSimpleTypes)) return node;
  Result = false;
  return nullptr;
}

WordNode* CGetSentenceLength::Step(WordNode* node, CWord*) {
  ++Counter;
  return node;
}

int32_t CGetSentenceLength::Evaluate() {
  Counter = 0;
  Run();
  return Counter;
}

int32_t GetSentenceLength(COracion* sentence) {
  CGetSentenceLength length(nullptr, sentence);
  length.Run();
  return length.Counter;
}

WordNode* CStopTranslationInTranslateSentence::Step(WordNode* node, CWord* word) {
  // GetSentenceLength walks the whole list again for each FO word it meets.
  if (word->Type == "FO" && !word->ProperNounText.empty() && GetSentenceLength(Sentence) == 1) {
    Flag = true;
  }
  return node;
}

WordNode* CPutGramaticalAccidentInTranslateSentence::Step(WordNode* node, CWord* word) {
  // Each FO word overwrites the accidents, so the last FO word's values are the ones kept.
  if (word->Type == "FO") {
    Sentence->AccidentMood = word->Mood;
    Sentence->AccidentGender = word->Gender;
    Sentence->AccidentNumber = word->Number;
    Sentence->AccidentPerson = word->Person;
  }
  return node;
}

WordNode* CFillWordAndTypeArray::Step(WordNode* node, CWord* word) {
  if (!Enabled) return nullptr;
  // Words are skipped here so that the three arrays always grow together and one index names the
  // same word in each.
  if ((word->Text.empty() && word->Root.empty()) || word->Type.empty()) return node;
  Sentence->WordKeys.push_back(word->Root);
  Sentence->WordTexts.push_back(word->Text.empty() ? word->Root : word->Text);
  Sentence->WordTranslationTypes.push_back(word->Type);
  return node;
}

WordNode* CGetAllTypeInSentence::Step(WordNode* node, CWord* word) {
  // For the types FO and VT the signature is "FO VT ", the form IsTypeSignatureUnchanged compares
  // against.
  Signature += word->Type;
  Signature += ' ';
  return node;
}

std::string CGetAllTypeInSentence::GetSignature() {
  Run();
  return Signature;
}

std::string GetTypeSignature(COracion* sentence) {
  CGetAllTypeInSentence signature(nullptr, sentence);
  return signature.GetSignature();
}

}  // namespace qob
