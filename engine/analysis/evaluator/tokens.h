// The tokens of the dictionary language: the eight token classes, the
// keyword tokens, the keyword table and the written form of every token.
//
// As in the classic parser generators, a single-character token is the
// character's own code; 256 is the error token (also returned for an
// unrecognised word or character) and the named tokens follow from 257.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qob::lengdic {

// X(enumerator, written name) for every named token, keyword tokens in the
// order of their first keyword.
#define QOB_LENGDIC_TOKENS(X)                                   \
  X(kCharString, "CHARSTRING")                                  \
  X(kCadena, "CADENA")                                          \
  X(kData, "DATA")                                              \
  X(kTipoWord, "TIPOWORD")                                      \
  X(kNumero, "NUMERO")                                          \
  X(kEsp, "ESP")                                                \
  X(kSemantica, "SEMANTICA")                                    \
  X(kAdicionaNodo, "ADICIONA_NODO")                             \
  X(kAdjetivo, "ADJETIVO")                                      \
  X(kAdverbio, "ADVERBIO")                                      \
  X(kArticulo, "ARTICULO")                                      \
  X(kDelete, "_DELETE_")                                        \
  X(kDelAccent, "DEL_ACCENT")                                   \
  X(kEntreComillas, "ENTRE_COMILLAS")                           \
  X(kExistLeft, "EXIST_LEFT")                                   \
  X(kExistLeftT, "EXIST_LEFT_T")                                \
  X(kExistRight, "EXIST_RIGHT")                                 \
  X(kExistRightT, "EXIST_RIGHT_T")                              \
  X(kFirstNotArt, "FIRSTNOTART")                                \
  X(kTFuturo, "TFUTURO")                                        \
  X(kIsFirstUpper, "IS_FIRST_UPPER")                            \
  X(kFWord, "FWORD")                                            \
  X(kGerundio, "GERUNDIO")                                      \
  X(kInformal, "INFORMAL")                                      \
  X(kInsert, "INSERT")                                          \
  X(kInsertWordAfter, "INSERT_WORD_AFTER")                      \
  X(kIsAbrevia, "IS_ABREVIA")                                   \
  X(kIsAll, "IS_ALL")                                           \
  X(kIsInMode, "IS_IN_MODE")                                    \
  X(kIsInTime, "IS_IN_TIME")                                    \
  X(kIsKeySuffix, "IS_KEY_SUFFIX")                              \
  X(kIsLastNotDDSet, "IsLastNotDDSet")                          \
  X(kIsLastPPNotArt, "IsLastPPNotArt")                          \
  X(kIsNotTipo, "IS_NOT_TIPO")                                  \
  X(kIsNotWord, "IS_NOT_WORD")                                  \
  X(kIsSufix, "IS_SUFIX")                                       \
  X(kIsTipo, "IS_TIPO")                                         \
  X(kIsWord, "IS_WORD")                                         \
  X(kLW1, "LW1")                                                \
  X(kLW2, "LW2")                                                \
  X(kLW3, "LW3")                                                \
  X(kLastX, "LASTX")                                            \
  X(kLNDD, "LNDD")                                              \
  X(kLNType, "LNTYPE")                                          \
  X(kIsLower, "IS_LOWER")                                       \
  X(kLWord, "LWORD")                                            \
  X(kMGerundio, "m_GERUNDIO")                                   \
  X(kMImperativo, "m_IMPERATIVO")                               \
  X(kMImpInd, "m_IMP_IND")                                      \
  X(kMImpInf, "m_IMP_INF")                                      \
  X(kMImpPartInd, "m_IMP_PART_IND")                             \
  X(kMIndicativo, "m_INDICATIVO")                               \
  X(kMInfinitivo, "m_INFINITIVO")                               \
  X(kMModo, "m_MODO")                                           \
  X(kMParticipio, "m_PARTICIPIO")                               \
  X(kMPartInd, "m_PART_IND")                                    \
  X(kMPotencial, "m_POTENCIAL")                                 \
  X(kMPotInd, "m_POT_IND")                                      \
  X(kMSubjImp, "m_SUBJ_IMP")                                    \
  X(kMSubjImpInd, "m_SUBJ_IMP_IND")                             \
  X(kMSubjImpIndPart, "m_SUBJ_IMP_IND_PART")                    \
  X(kMSubjInd, "m_SUBJ_IND")                                    \
  X(kMSubjPart, "m_SUBJ_PART")                                  \
  X(kMSubjuntivo, "m_SUBJUNTIVO")                               \
  X(kNW1, "NW1")                                                \
  X(kNW2, "NW2")                                                \
  X(kNW3, "NW3")                                                \
  X(kIsNextSetNext, "ISNEXT_SETNEXT")                           \
  X(kNextX, "NEXTX")                                            \
  X(kNNDD, "NNDD")                                              \
  X(kNNType, "NNTYPE")                                          \
  X(kOfAs, "OFAS")                                              \
  X(kOfNotArt, "OFNOTART")                                      \
  X(kParticipio, "PARTICIPIO")                                  \
  X(kPasado, "PASADO")                                          \
  X(kMPlural, "m_PLURAL")                                       \
  X(kPParticipio, "PPARTICIPIO")                                \
  X(kPreposicion, "PREPOSICION")                                \
  X(kMPrimeraPer, "m_PRIMERA_PER")                              \
  X(kPronombre, "PRONOMBRE")                                    \
  X(kMSegundaPer, "m_SEGUNDA_PER")                              \
  X(kSetArticulo, "SET_ARTICULO")                               \
  X(kSetCaso, "SET_CASO")                                       \
  X(kSetEsdrujula, "SET_ESDRUJULA")                             \
  X(kSetFemenino, "SET_FEMENINO")                               \
  X(kSetFW, "SETFW")                                            \
  X(kSetKeyPref, "SET_KEY_PREF")                                \
  X(kSetKeySuf, "SET_KEY_SUF")                                  \
  X(kSetModo, "SET_MODO")                                       \
  X(kSetNegado, "SET_NEGADO")                                   \
  X(kSetLastPrepNoArt, "SET_LAST_PREP_NO_ART")                  \
  X(kSetPatron, "SET_PATRON")                                   \
  X(kSetPer, "SET_PER")                                         \
  X(kSetPlural, "SET_PLURAL")                                   \
  X(kSetPrefijo, "SET_PREFIJO")                                 \
  X(kSetReflexivo, "SET_REFLEXIVO")                             \
  X(kSetSingular, "SET_SINGULAR")                               \
  X(kSetSufijo, "SET_SUFIJO")                                   \
  X(kSetTipo, "SET_TIPO")                                       \
  X(kSetTipo2, "SET_TIPO2")                                     \
  X(kSetTradPref, "SET_TRAD_PREF")                              \
  X(kSetTradSuf, "SET_TRAD_SUF")                                \
  X(kSetVerbo, "SETVERBO")                                      \
  X(kSetWord, "SET_WORD")                                       \
  X(kMSingular, "m_SINGULAR")                                   \
  X(kSetL1, "SETL1")                                            \
  X(kSetL2, "SETL2")                                            \
  X(kSetN1, "SETN1")                                            \
  X(kSetN2, "SETN2")                                            \
  X(kSetNextPrep, "SETNEXTPREP")                                \
  X(kSustantivo, "SUSTANTIVO")                                  \
  X(kMTerceraPer, "m_TERCERA_PER")                              \
  X(kSetTiempo, "SET_TIEMPO")                                   \
  X(kTipo2, "TIPO2")                                            \
  X(kIsUpper, "IS_UPPER")                                       \
  X(kVerbo, "VERBO")                                            \
  X(kPalabra, "PALABRA")

// Single-character tokens keep their character codes (for example '(' is 40), so the underlying
// type is int and the named tokens start above every byte value; kEnd coincides with the NUL
// character's code.
enum Token : int {
  kEnd = 0,      // the end of the input
  kError = 256,  // the error token; also an unrecognised word or character
  // The lowest named token; TokenName and kNames in tokens.cpp index names by token - kFirstNamed.
  kFirstNamed = 257,
#define QOB_LENGDIC_ENUM(name, text) name,
  // kBeforeFirst, 256 like kError, only makes the first expanded enumerator, kCharString, equal
  // kFirstNamed (257); the rest follow one apart, kCadena at 258 and so on.
  kBeforeFirst = kFirstNamed - 1,
  // Each X entry becomes one enumerator in list order, the order that also fills kNames, and
  // kAfterLast ends one past the last entry and sizes that array. Inserting or reordering an entry
  // changes the value of every later token.
  QOB_LENGDIC_TOKENS(QOB_LENGDIC_ENUM)
#undef QOB_LENGDIC_ENUM
  kAfterLast
};

// The keyword token of `word` (exact case), or kError when it is none.
Token FindKeyword(std::string_view word);

// Number of keywords (written forms; two of them share one token).
int KeywordCount();

// The written form of a token: its name for a named token, "[fin de
// cadena]" for the end, "[error]" for the error token, a backslash escape
// in apostrophes for the control characters 7 to 13, a printable character
// in apostrophes, "char N" otherwise.
std::string TokenName(int token);

}  // namespace qob::lengdic
