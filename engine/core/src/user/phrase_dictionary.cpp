// CTranslationUser: the phrase dictionary generated from the term
// databases.
#include <string>
#include <unordered_map>

#include "../term/in_memory.h"
#include "qob/pattern/text_utils.h"
#include "qob/stages/translation_modes.h"
#include "qob/translation_user.h"
#include "qob/word.h"

namespace qob {
namespace {

// The types that open a phrase, and those that end it (a type belongs to a
// list when the list holds its text).
constexpr std::string_view kOpeningTypes = "PP,TO,QI,QL,QM,LK,AS";
constexpr std::string_view kClosingTypes =
    "PP,TO,QI,QL,QM,PB,PV,LK,AS,XX,GZ,GP,GD,VA,WI,FP,FI,FL,FT,FM";

// The places of each phrase, ";"-joined, gathered in memory and written
// once at the end, so that a phrase met again and again costs no more than
// its places.
using PhrasePlaces = std::unordered_map<std::string, std::string>;

// Records every phrase of `sentence` that opens at a word of an opening
// type, with the place "database;entry".
void RecordPhrases(const COracion& sentence, PhrasePlaces& phrases, const std::string& place) {
  for (const WordNode* n = sentence.Words.Head(); n; n = n->Next()) {
    const CWord* opening = n->Word();
    if (!opening || !IsTypeInList(kOpeningTypes, opening->Type)) continue;
    std::string phrase = opening->Root;
    for (const WordNode* m = n->Next(); m; m = m->Next()) {
      const CWord* w = m->Word();
      if (!w || IsTypeInList(kClosingTypes, w->Type) || w->Root.find(',') != std::string::npos) break;
      phrase += ' ';
      phrase += w->Text.empty() ? w->Root : w->Text;
    }
    if (phrase.find(' ') == std::string::npos) continue;
    std::string& places = phrases[phrase];
    if (!places.empty()) places += ';';
    places += place;
  }
}

}  // namespace

std::unique_ptr<CHugeDic> CTranslationUser::BuildPhraseDictionary() {
  if (busy_) return nullptr;
  ByStatistics = false;
  LoadTermDataBases();
  LoadTranslationMemories();
  auto phrases = std::make_unique<CHugeDic>();
  CreateInMemory(*phrases, "dicFrase0000");
  if (phrases->MainHandle == 0) return nullptr;
  const int source = LeadingDecimal(PairData().Source().LanguageNumber().c_str());
  // The mode's scan writes into its work dictionary, and without one into
  // UserDictionary, the user's copy of the pair dictionary, which it would
  // corrupt; only the words' types are wanted here, so the scan goes to a
  // dictionary of its own that is discarded with the phrases.
  CHugeDic scanned;
  CreateInMemory(scanned, "dicScan0000");
  if (scanned.MainHandle == 0) return nullptr;
  CTranslationUnit unit;
  PhrasePlaces places;
  for (size_t d = 0; d < TermDataBases.size(); ++d) {
    CTermDataBase& database = *TermDataBases[d];
    if (database.MainDictionary.MainHandle == 0) continue;
    const int32_t count = database.MainDictionary.GetCount();
    for (int32_t i = 0; i < count; ++i) {
      if (!database.ReadTermUnit(i, unit)) continue;
      const CSentenceUnit* text = unit.Unit(source);
      if (!text || text->Text.find_first_of("[<]>") != std::string::npos) continue;
      if (!SetUserSentence(text->Text) || !sentence_) continue;
      {
        BusyScope busy(*this);
        CScanGrammarTypeInSentence mode(this, sentence_.get(), &scanned);
        mode.Translate();
      }
      RecordPhrases(*sentence_, places, std::to_string(d) + ";" + std::to_string(i));
    }
  }
  for (const auto& [phrase, where] : places) phrases->AddEntry(phrase, where);
  return phrases;
}

void CTranslationUser::GenerateEBTDictionary() { BuildPhraseDictionary(); }

}  // namespace qob
