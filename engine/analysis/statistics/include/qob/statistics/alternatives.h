// The candidate sentences of the statistics modes.
//
// CMakeSimpleTypeSentences expands every word's type into the simple types
// it stands for ("XJ" stands for "AA" or "SS") and makes every combination a
// candidate sequence of types (Run); BuildAlternatives expands a translated
// text whose alternatives stand between markers ("!!gato!!!!perro!!") into
// every text they allow. CMakeDiferentTranslationSentences is the same
// object under the name the alternative choice builds it by.
//
// Both expansions are products of option counts, so one long ambiguous
// sentence could ask for more candidates than memory holds: the expansion
// stops at kMaxCandidates (the most the stages that read the candidates
// count), keeping the first ones in their order.
//
// Ownership: the object owns Candidates; it borrows the user and the
// sentence and changes neither. One object per expansion, on its caller's
// stack. Not thread-safe.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qob/stages/step.h"

namespace qob {

class CMakeSimpleTypeSentences : public CStepInSentence {
 public:
  // The most candidates one expansion makes.
  static constexpr size_t kMaxCandidates = 65535;
  // Combinations one expansion looks at, duplicates included: with every
  // group's repeated options dropped a duplicate is rare, and this bounds
  // the time of an expansion that makes few distinct texts.
  static constexpr size_t kMaxCombinations = 16 * kMaxCandidates;

  // Compound type codes with the simple types they stand for, searched in
  // order (the first row of a code wins).
  static const std::array<std::string_view, 147> TypeCombinationTable;
  // The simple types: T is simple when the list holds "," + T + ",".
  static constexpr std::string_view SimpleTypeList =
      "XX,FO,GS,GP,GD,GZ,RD,RI,AA,AI,AF,AP,AE,SS,VT,VI,VR,FS,FO,FP,FI,FT,FL,FM,PP,TO,BE,VA,PT,PI,"
      "GT,GI,BN,BG,TI,NP,CC,DD,OO,OD,OI,OF,PV,PB,OC,HT,HI,JT,JI,PT,PI,OL,AA,AC,AE,AF,AI,AN,AP,AQ,"
      "NN,BE,BN,BG,BS,BI,BP,BM,HA,HN,HG,HJ,HD,HP,HM,VA,VU,VY,VJ,VX,VZ,VW,DO,WI,WO,NI,NO,SP,SM,SE,"
      "YU,VC,HE,HS,OA,JK,JL,VD,OR,TH,MV,DF,DQ,DI,NM,NN,ME,MN,AL,NO,EI,NI,WI,WO,MO,NE,DO,NR,TY,TW,"
      "QZ,GV,GW,WZ,GG,GR";

  using Group = std::vector<std::string>;

  CMakeSimpleTypeSentences(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}

  // Candidates := every type sentence of the words from FirstNode to
  // EndNode (the caller's messages are pumped after each word).
  void Run() override;
  // Appends the simple types of the first table row of `type` to `types`;
  // false (nothing appended) when no row has that code.
  static bool ExpandType(std::vector<std::string>& types, std::string_view type);
  // Candidates := every text the alternatives of `text` allow, the
  // alternatives standing between two `marker`s each, one after another. A
  // text without markers gives itself, trimmed; an empty text none.
  void BuildAlternatives(const std::string& text, const std::string& marker);
  // Appends to Candidates, in order (the last group varying fastest), each
  // combination of one option of every group from `depth` on, joined to
  // `prefix` by single blanks and trimmed of blanks and tabs; a text
  // already there is not repeated. A group without options gives none.
  void ExpandGroups(size_t depth, const std::vector<Group>& groups, const std::string& prefix);

  std::vector<std::string> Candidates;  // the candidate texts, in order, each once
};

class CMakeDiferentTranslationSentences : public CMakeSimpleTypeSentences {
 public:
  using CMakeSimpleTypeSentences::CMakeSimpleTypeSentences;
};

// Stage 44: the keys of the pair's dictionary #0 whose letters the
// sentence's source text holds (an anagram search), recorded in the user's
// ScanFoundList under the source text, which is then written out as the
// text file kExportFile in the user's own work folder (never a fixed path
// that other users or programs share).
class CMakeDiferentWords : public CMakeSimpleTypeSentences {
 public:
  static constexpr const char* kExportFile = "kkxx.txt";

  CMakeDiferentWords(CTranslationUser* user, COracion* sentence)
      : CMakeSimpleTypeSentences(user, sentence) {}
  void Run() override;
};

}  // namespace qob
