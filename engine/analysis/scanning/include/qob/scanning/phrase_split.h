// CSplitSentenceInPhrases: groups the word nodes of a sentence into phrase
// words by their grammatical types.
//
// Verb groups become "FV" words, groups led by a word of type "BE" (or
// following an auxiliary) "FB", groups led by "HA" (or following a pronoun)
// "FC", and noun groups "FS". Each phrase word is a fresh CWord with only
// its Type set; it owns the grouped words, in order, as its Components, and
// one node holds it in place of the group's nodes (MergeNodes).
//
// The split expects the sentence to carry its two "XX" boundary words (it
// runs inside a bracketing stage). A boundary word never joins a group, so
// the bracketing stage that added it can still take it away.
//
// Type lists are texts compared by substring: a type is in a list when its
// text occurs in the list, so an empty type is in every list. They are kept
// exactly as the rest of the suite writes them, separators included.
//
// Ownership: borrows the user and the sentence; the words it groups stay the
// sentence's, now through their phrase word. Not thread-safe.
#pragma once

#include <string_view>

#include "qob/stages/step.h"
#include "qob/word.h"

namespace qob {

class CSplitSentenceInPhrases : public CStepInSentence {
 public:
  static constexpr std::string_view kPronounTypes = ";OP;OL;FS";
  static constexpr std::string_view kAuxiliaryTypes = ";VA;QK;QJ;WI;";
  static constexpr std::string_view kVerbTypes =
      "TO;VA;VT;VI;VV;VG;GT;GI;HT;HI;UF;XB;YF;UL;QK;VD;JI;JT;VS;VR;DO;QJ;WI;SV;UI;UX;UE;UJ;UK;"
      "UD;UN;ZV;XI;UR;XQ;XA;QN;QF;TA;ZB;UO;QA;XG;ZF;ZJ;ZZ;QE;XC;ZI;XE;ZH;XP;XL;QG;XF;ZG;UY;QH;"
      "QM;XP;XL;VC;UZ";
  static constexpr std::string_view kVerbContinuationTypes =
      "VA;VT;VI;VV;VG;BN;BG;VG;GT;GI;YF;HT;HI;DD;SV;XB;CC;QK;VD;VC;JI;JT;VS;VR;LK;DN;DO;UH;UB;"
      "UW;QB;QC;QD;UZ;UC;QJ;WI;ZV;UL;XI;UR;XQ;XA;QN;QF;TA;ZB;UO;QA;XG;ZF;ZJ;ZZ;QE;XC;ZI;XE;ZH;"
      "XP;XL;QG;XF;ZG;UY;QH;QM;XP;XL;";
  static constexpr std::string_view kNominalFollowerTypes =
      "RD;RI;AI;OA;AL;AA;NP;UA;NN;XJ;FN;AF;MV;MU;MG;AN;NN;OR;OS;OP;OI;OO;OC;OG;YU;OD;OE;PB;NO;"
      "GW;GV;AP;ME;AY;AE;FS";
  static constexpr std::string_view kNounStartTypes =
      "RD;RI;AA;SS;AI;OA;GG;YF;NP;UA;NN;XJ;FN;MG;AL;OF;UF;UL;AF;MV;MU;MG;AN;NN;OR;OS;OP;OI;OO;"
      "OC;OG;YU;OD;OE;PB;QZ;UI;UX;UE;UJ;UK;UD;UN;NO;GW;GV;SP;AP;XM;ZJ;VC;UZ;AY;ZB;FS";
  static constexpr std::string_view kNounBodyTypes =
      "RD;RI;AA;SS;NP;UA;AI;YF;SV;XJ;FN;MG;AL;OF;XB;UL;UF;UG;AF;MV;MU;MG;AN;NN;OR;OS;OP;OI;OO;"
      "OC;OG;YU;OD;OE;QZ;UH;UB;UW;QB;QC;QD;UC;UM;UT;UI;UX;UE;UJ;UK;UD;UN;GW;GV;GG;XH;SP;XI;UR;"
      "XQ;XA;QN;QF;TA;ZB;UO;QO;QA;XG;ZF;ZJ;ZZ;XK;QE;XC;XE;XM;XY;XO;UZ;UY;QL;QM;VP;PT;PI;AE;AP;"
      "HE;MN;ME;HS;AY;QZ;MO;VC;FS";
  static constexpr std::string_view kDeterminerTypes = "RD;RI;AI;AP;AN;AY;FN;MV;NN;AE";
  static constexpr std::string_view kNounStopTypes =
      ";RD;RI;AL;AP;MG;NO;AY;FN;NN;MV;AN;OC;ME;OA;AE;FS";
  static constexpr std::string_view kSinglePronounTypes = "OP;YU;OC;ME;OG.FS";
  static constexpr std::string_view kAdverbTypes = "DD;";
  static constexpr std::string_view kBeTypes = ";BE;";
  static constexpr std::string_view kBeContinuationTypes =
      "BE;BN;BG;VG;GT;GI;VC;VP;PT;PI;PB;DD;DN;UH;UB;UW;QB;QC;QD;UZ;UC;UM;UT;UI;UX;UE;UJ;UK;UD;"
      "UN;";
  static constexpr std::string_view kHaTypes = ";HA;";
  static constexpr std::string_view kHaContinuationTypes =
      "HA;BN;BG;VG;GT;GI;VC;VP;PT;PI;PB;DD;DN;UH;UB;UW;QB;QC;QD;UZ;UC;";

  // Walks from the head of the sentence's words.
  CSplitSentenceInPhrases(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}

  // Splits the sentence's word list in place (the walk is its own: it
  // classifies a node by the node after it, and moves past each group).
  void Run() override;
};

}  // namespace qob
