// The stages of the scan modes, which fill a work dictionary instead of
// translating:
//
// - Stage 36: CFindWordInFirstUpperTogether merges runs of capitalised words
//   into one "NP" word; CFillProperNounDicWithWordInSentence then records
//   every capitalised "NP" word.
// - Stage 37: CFindSemanticValueWord records the roots of content words.
// - Stage 38: CMakeGramaticalTypeSentence writes the sentence's type
//   sequence as its translated text and records it.
// - Stage 48: CFillCompountType builds the compound-type pattern of the
//   sentence ("[SS] de [SS]").
// - Stage 39: CFindProperNounInNounPhrase splits the sentence in phrases
//   (phrase_split.h), then merges the name-like words inside each noun
//   phrase into one proper-noun word and records it.
//
// Recording counts each text in the stage's dictionary (field F of its
// entry) and appends it to the sentence's TranslatedText, so a scan mode
// leaves both the counts across sentences and the words of this one.
//
// Ownership: every stage borrows the user, the sentence and its dictionary
// (null allowed: then nothing is counted); one object per pass, on the
// runner's stack. Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qob/lookup/lookup_stages.h"
#include "qob/phrases/find_phrases.h"
#include "qob/phrases/proper_nouns.h"

namespace qob {

// ---- stage 36 ----

class CFindWordInFirstUpperTogether : public CFindPhrasesInSentence {
 public:
  static constexpr std::string_view kExcludedTypes =
      ";GZ;GG;GA;GP;GS;OP;YU;IT;NM;GD;OO;OG;AF;AP;RD;RI;XX;VA;HA;BE;BG;BN;QI;DF,PP,OF,TO,MG";
  static constexpr std::string_view kFirstWordTypes =
      ";IT;TH;BE;HA;AS;YU;HE;BN;BG;TO;OF;MN;ME;HS;AL;NO;EI;NI;WI;NE;DW;LK;PP;NR;AY;TY;NE;TW;QZ;"
      "SE;VA;QK;OP;OL;CC;OA;RD;RI;AI;AP;GA;GP;NM;IF;QJ;QK;PP;DD;AO;MG;IF;TY;AS;QI;GZ;DF";
  static constexpr std::string_view kSkippedTypes =
      ";IT;TH;BE;HA;AS;YU;HE;BN;BG;TO;OF;MN;ME;HS;AL;NO;EI;NI;WI;NE;DW;LK;PP;NR;AY;TY;NE;TW;QZ;"
      "SE;VA;QK;OP;OL;CC;OA;RD;RI;AI;NN;AP;GA;GP;QJ;QK;NM;PP;DD;AO;MG;IF;TY;AS;QI;GZ;QI;DF";
  static constexpr std::string_view kNameTypes = ";NP;NN;";
  static constexpr std::string_view kClosingTypes =
      ";GG;GZ;PP;OF;TO;XX,PB,PV,IF,CC,OL,GD,QI,DF,MG,RD,RI,AP,AF";

  // Dictionary := `dictionary`, else the user's UserDictionary; the runner
  // passes both flags 0 and no step reads them.
  CFindWordInFirstUpperTogether(CTranslationUser* user, COracion* sentence,
                                CHugeDic* dictionary, bool flag1, bool flag2)
      : CFindPhrasesInSentence(user, sentence, dictionary), Flag1(flag1), Flag2(flag2) {}

  // The run of capitalised words starting at `node`, merged into it as one
  // "NP" word when it has two words or more. Returns `node`.
  WordNode* Step(WordNode* node, CWord* word) override;

  bool Flag1;
  bool Flag2;
};

class CFillProperNounDicWithWordInSentence : public CStepInSentence {
 public:
  // Dictionary := `dictionary`, else the user's UserDictionary.
  CFillProperNounDicWithWordInSentence(CTranslationUser* user, COracion* sentence,
                                       CHugeDic* dictionary);
  // Records the text (its Root when it has none) of an "NP" word that holds
  // a capital.
  WordNode* Step(WordNode* node, CWord* word) override;
  CHugeDic* RecordDictionary() const override { return Dictionary; }

  CHugeDic* Dictionary;  // not owned, may be null
};

// ---- stages 37, 38 and 48 ----

class CFindSemanticValueWord : public CScanWordsInDictionary {
 public:
  // The function and grammatical types, whose words carry no meaning of
  // their own (a plain substring test, as every type list).
  static constexpr std::string_view kFunctionTypes =
      "RD,RI,PP,BE,HA,XX,BN,BG,VA,QI,QJ,QK,QL,QM,DD,AI,NN,AN,OP,OO,OG,CC,AS,IF,OC,OD,OE,OI,OR,"
      "OS,OL,OW,JJ,OA,AF,MG,MU,MV,DF,AE,AP,NM,YU,HE,TO,OF,MN,ME,HS,AL,TH,NO,DN,EI,NI,WI,WO,MO,NE,"
      "DW,LK,NR,AY,TY,TW,QZ,SE,DO,XM,XH,GZ,GD,GN,GG,NU,GP,GZ,GA,GS,FP,FT,FI,FS,FV,PB,PV,FN,FL,XM,"
      "AA,VV,VT,VI,VG,VP,PT,PI,VC,JK,JL,HT,HI,VS,JT,JI,VD,VR,BS,BP,BI,BM,BD,BF,BH,BJ,BK,HN,HG,HJ,"
      "HM,HD,HP,HC,HF,HV,GT,GI,QE,XD,XC,XI,ZI,XE,XM,ZV,ZH,XP,XL,XY,QG,XF,UH,UB,UV,UK,UD,UN,AC,AQ,"
      "AS,XW,XS,MG,MU,MV,OH,DQ,VU,VY,VJ,VX,VZ,VW,VQ,VB,VE,VF,VH,VK,VL,VM,VN,VO,BX,BY,BZ,BL,BO,BR,"
      "IA,WZ,YA,UH,YC,YH,YE,YH,YL,YI,YK,YL,YM,YN,YP,YQ,YR,YS,YT,YW,YX,YV,YZ,WA,WB,WC,WD,WE,WF,WG,"
      "WH,WJ,WK,WL,WM,WN,WP,WQ,WR,WS,WT,WX,WV,WW,WY,UR";

  // Dictionary := `dictionary`, else the user's UserDictionary; the runner
  // passes both flags 0 and no step reads them.
  CFindSemanticValueWord(CTranslationUser* user, COracion* sentence, CHugeDic* dictionary,
                         bool flag1, bool flag2)
      : CScanWordsInDictionary(user, sentence, dictionary), Flag1(flag1), Flag2(flag2) {}

  // Records the Root of a word whose two-letter type is not a function type.
  WordNode* Step(WordNode* node, CWord* word) override;

  bool Flag1;
  bool Flag2;
};

class CMakeGramaticalTypeSentence : public CScanWordsInDictionary {
 public:
  // Dictionary := `dictionary`, else the user's UserDictionary. Empties the
  // sentence's TranslatedText, which the walk rebuilds.
  CMakeGramaticalTypeSentence(CTranslationUser* user, COracion* sentence, CHugeDic* dictionary);

  // Appends the word's Type to the sentence's TranslatedText, then a blank
  // unless the node is the last of the sentence.
  WordNode* Step(WordNode* node, CWord* word) override;
  // The walk, then the whole type sequence counted in Dictionary.
  void RunAndRecord();
};

class CFillCompountType : public CScanWordsInDictionary {
 public:
  // The types written as "[XX]" in the pattern; a word of any other type
  // keeps its text.
  static constexpr std::string_view kPatternTypes =
      "SS,DD,NP,AA,DF,XX,XJ,SP,NN,MV,AN,VT,VI,GT,GI,NM";

  // Dictionary := `dictionary`, else the user's UserDictionary; the
  // pattern starts empty.
  CFillCompountType(CTranslationUser* user, COracion* sentence, CHugeDic* dictionary)
      : CScanWordsInDictionary(user, sentence, dictionary) {}

  // Appends the word's part of the pattern, after a blank.
  WordNode* Step(WordNode* node, CWord* word) override;
  const std::string& ResultText() const { return Result; }

  std::string Result;  // the pattern built so far
};

// ---- stage 39 ----

class CFindProperNounInNounPhrase : public CFindProperNounPhraseInSentence {
 public:
  // Its own lists (they differ from stage 11's: the stop types have no
  // final ";").
  static constexpr std::string_view kStopTypes =
      ";XX;RD;RI;OC;OP;YU;OD;MG;OG;AF;OA;MG;MU;AE;AP;AL;NO";
  static constexpr std::string_view kNumberTypes = ";NN;AN;MV;";
  static constexpr std::string_view kSignTypes = ";GG;GR;";
  static constexpr std::string_view kTrailingTypes =
      ";RD;RI;AL;AI;XX;GG;GR;OF;NO;LK;AS;DD;DN;PP;TO;QI;GD;GC;CC;NI;GN;PB;MG;";
  static constexpr std::string_view kLeadingTypes = kTrailingTypes;
  static constexpr std::string_view kWeakTypes =
      ";XX;GG;GR;OF;NN;AN;MV;FN;RD;RI;NO;AP;AL;AE;OA;MG;MU;OD;DD;YU;OP;OC;DN;AI;PB;";

  using Parts = std::vector<std::unique_ptr<CWord>>;

  // Dictionary := `dictionary`, null included (then names are merged but not
  // counted). Splits the sentence in phrases before anything else, so that
  // its noun phrases are "FS" words with Components.
  CFindProperNounInNounPhrase(CTranslationUser* user, COracion* sentence,
                              CHugeDic* dictionary = nullptr);

  // Every caller leaves the flag 0; no step reads it.
  void SetFlag(uint8_t flag) { Flag = flag; }
  // The first position from `from` whose component is neither quoted nor of
  // a leading type (parts.size() when none).
  size_t SkipLeading(const Parts& parts, size_t from) const;
  // `end` moved back, not below `start`, while the component before it is
  // quoted or of a trailing type.
  size_t SkipTrailing(const Parts& parts, size_t end, size_t start) const;
  // The names inside the noun phrase at `node`. Returns `node`, or null
  // (the pass ends) for a sentence in capitals.
  WordNode* Step(WordNode* node, CWord* word) override;

  uint8_t Flag = 0;
};

}  // namespace qob
