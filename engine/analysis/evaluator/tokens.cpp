/*
 * Maps the written keywords of the dictionary language to their tokens, and each token back to a
 * printable name. Keywords are found by bisection over a constexpr table that the compiler checks
 * for order and size. Names come from the same X-macro list that numbers the enum, so a token's
 * name sits at its offset from kFirstNamed.
 */
#include "tokens.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace qob::lengdic {
namespace {

// Written forms differ from the token names (ADD gives kAdicionaNodo), and two forms, ISLNDDSET
// and LAST, give the same token.
struct Keyword {
  std::string_view written;
  Token token;
};

// Sorted in byte order of the written forms (checked below), searched by
// bisection.
constexpr std::array kKeywords = std::to_array<Keyword>({
    {"ADD", kAdicionaNodo},
    {"ADJETIVO", kAdjetivo},
    {"ADVERBIO", kAdverbio},
    {"ARTICULO", kArticulo},
    {"DEL", kDelete},
    {"DELACCENT", kDelAccent},
    {"ECOMILLA", kEntreComillas},
    {"ELEFT", kExistLeft},
    {"ELEFTT", kExistLeftT},
    {"ERIGHT", kExistRight},
    {"ERIGHTT", kExistRightT},
    {"FIRSTNOTART", kFirstNotArt},
    {"FTR", kTFuturo},
    {"FUPPER", kIsFirstUpper},
    {"FW", kFWord},
    {"GERUNDIO", kGerundio},
    {"INFORMAL", kInformal},
    {"INS", kInsert},
    {"INSWAFTER", kInsertWordAfter},
    {"ISABR", kIsAbrevia},
    {"ISALL", kIsAll},
    {"ISINMODE", kIsInMode},
    {"ISINTIME", kIsInTime},
    {"ISKEYSUFIX", kIsKeySuffix},
    {"ISLNDDSET", kIsLastNotDDSet},
    {"ISLPNOTART", kIsLastPPNotArt},
    {"ISNT", kIsNotTipo},
    {"ISNW", kIsNotWord},
    {"ISSUFIX", kIsSufix},
    {"IST", kIsTipo},
    {"ISW", kIsWord},
    {"L1", kLW1},
    {"L2", kLW2},
    {"L3", kLW3},
    {"LAST", kIsLastNotDDSet},
    {"LASTX", kLastX},
    {"LNDD", kLNDD},
    {"LNTYPE", kLNType},
    {"LOWER", kIsLower},
    {"LW", kLWord},
    {"MGERUNDIO", kMGerundio},
    {"MIMPERATIVO", kMImperativo},
    {"MIMPIND", kMImpInd},
    {"MIMPINF", kMImpInf},
    {"MIMPPARTIND", kMImpPartInd},
    {"MINDICATIVO", kMIndicativo},
    {"MINFINITIVO", kMInfinitivo},
    {"MMODO", kMModo},
    {"MPARTICIPIO", kMParticipio},
    {"MPARTIND", kMPartInd},
    {"MPOTENCIAL", kMPotencial},
    {"MPOTIND", kMPotInd},
    {"MSUBJIMP", kMSubjImp},
    {"MSUBJIMPIND", kMSubjImpInd},
    {"MSUBJIMPINDPART", kMSubjImpIndPart},
    {"MSUBJIND", kMSubjInd},
    {"MSUBJPART", kMSubjPart},
    {"MSUBJUNTIVO", kMSubjuntivo},
    {"N1", kNW1},
    {"N2", kNW2},
    {"N3", kNW3},
    {"NEXT", kIsNextSetNext},
    {"NEXTX", kNextX},
    {"NNDD", kNNDD},
    {"NNTYPE", kNNType},
    {"OFAS", kOfAs},
    {"OFNOTART", kOfNotArt},
    {"PARTICIPIO", kParticipio},
    {"PASADO", kPasado},
    {"PLURAL", kMPlural},
    {"PPARTICIPIO", kPParticipio},
    {"PREPOSICION", kPreposicion},
    {"PRIMERAP", kMPrimeraPer},
    {"PRONOMBRE", kPronombre},
    {"SEGUNDAP", kMSegundaPer},
    {"SETART", kSetArticulo},
    {"SETCASO", kSetCaso},
    {"SETESDRUJULA", kSetEsdrujula},
    {"SETFEMENINO", kSetFemenino},
    {"SETFW", kSetFW},
    {"SETKEYPREF", kSetKeyPref},
    {"SETKEYSUF", kSetKeySuf},
    {"SETMODO", kSetModo},
    {"SETNEGADO", kSetNegado},
    {"SETPART", kSetLastPrepNoArt},
    {"SETPATRON", kSetPatron},
    {"SETPERSONA", kSetPer},
    {"SETPLURAL", kSetPlural},
    {"SETPREFIJO", kSetPrefijo},
    {"SETREF", kSetReflexivo},
    {"SETSINGULAR", kSetSingular},
    {"SETSUFIJO", kSetSufijo},
    {"SETTIPO", kSetTipo},
    {"SETTIPO2", kSetTipo2},
    {"SETTRADPREF", kSetTradPref},
    {"SETTRADSUF", kSetTradSuf},
    {"SETVERBO", kSetVerbo},
    {"SETW", kSetWord},
    {"SINGULAR", kMSingular},
    {"SL1", kSetL1},
    {"SL2", kSetL2},
    {"SN1", kSetN1},
    {"SN2", kSetN2},
    {"SNP", kSetNextPrep},
    {"SUSTANTIVO", kSustantivo},
    {"TERCERAP", kMTerceraPer},
    {"TIME", kSetTiempo},
    {"TIPO2", kTipo2},
    {"UPPER", kIsUpper},
    {"VERBO", kVerbo},
    {"W", kPalabra},
});

// KeywordCount reports this size, so adding or removing an entry means updating the count here.
static_assert(kKeywords.size() == 111);
// FindKeyword's lower_bound depends on this order; an entry inserted out of place stops the build
// instead of making lookups miss.
static_assert(std::is_sorted(kKeywords.begin(), kKeywords.end(),
                             [](const Keyword& a, const Keyword& b) {
                               return a.written < b.written;
                             }),
              "the keyword table must stay in byte order");

// The enum and this array expand QOB_LENGDIC_TOKENS in the same order, so entry i names token
// kFirstNamed + i: kCharString, 257, is at index 0 and reads "CHARSTRING".
constexpr std::array<std::string_view, kAfterLast - kFirstNamed> kNames = {
#define QOB_LENGDIC_NAME(name, text) text,
    QOB_LENGDIC_TOKENS(QOB_LENGDIC_NAME)
#undef QOB_LENGDIC_NAME
};

}  // namespace

// lower_bound returns the first entry not below word, so the equality test is needed: "ISWX" lands
// on "L1" and gives kError. Matching is case-exact: "add" sorts after every upper-case entry,
// lands at the end and also gives kError.
Token FindKeyword(std::string_view word) {
  // Keywords are ASCII, so comparing string_views (char_traits<char>
  // compares as unsigned char) gives the byte order.
  const auto it = std::lower_bound(
      kKeywords.begin(), kKeywords.end(), word,
      [](const Keyword& k, std::string_view w) { return k.written < w; });
  return it != kKeywords.end() && it->written == word ? it->token : kError;
}

int KeywordCount() { return static_cast<int>(kKeywords.size()); }

// kEnd is checked first, so token 0 prints as the end of input rather than as a character.
std::string TokenName(int token) {
  if (token == kEnd) return "[fin de cadena]";
  if (token == kError) return "[error]";
  if (token >= kFirstNamed && token < kAfterLast) {
    return std::string(kNames[static_cast<size_t>(token - kFirstNamed)]);
  }
  // Indexed by token - 7: token 10 gives the letter n, printed as a backslash and n in
  // apostrophes.
  static constexpr char kEscapes[] = "abtnvfr";  // characters 7 to 13
  if (token >= 7 && token <= 13) return std::string("'\\") + kEscapes[token - 7] + "'";
  // Printable ASCII, 32 to 126, is shown as itself in apostrophes, so '(' gives "'('".
  if (token >= 32 && token < 127) return std::string("'") + static_cast<char>(token) + "'";
  // Everything else (1 to 6, 14 to 31, 127 to 255, negative values and values from kAfterLast up)
  // is written as "char N"; 32 bytes hold any int.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "char %d", token);
  return buffer;
}

}  // namespace qob::lengdic
