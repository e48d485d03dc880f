/*
 * Maps keyword texts of the rule-file language to token numbers, and token numbers to the names
 * that messages print. LookupKeyword binary-searches kKeywordTable, which must stay sorted in
 * CompareKeys byte order for the search to find every row. TokenName turns any token into its
 * printed form: a single character, the end of the text, an error or a named token, with the names
 * in kTokenNames indexed from kString.
 */
#include "tokens.h"

#include <cstdio>

#include "qob/rules/string_word_entry.h"

namespace qob::rules_internal {

// Rows must stay in ascending byte order of their text, because a row out of order can be missed
// by the search; a new keyword goes in at its sorted place.
const KeywordRow kKeywordTable[] = {
    {"ACCUSATIVE", kDAccusative},
    {"ACTION", kAction},
    {"ADDBACK", kAddBack},
    {"ADDDATA", kAddData},
    {"ADDKEY", kAddKey},
    {"ADEFINITE", kArticleDefinite},
    {"AINDEFINITE", kArticleIndefinite},
    {"ANULL", kArticleNull},
    {"ATYPE", kArticleType},
    {"AUPR", kAupr},
    {"BOTH", kBoth},
    {"CASE", kCase},
    {"CATEGORY", kCategory},
    {"CMDTYPE", kCmdType},
    {"COMPARATIVE", kGComparative},
    {"COMPLEX", kComplex},
    {"DATIVE", kDDative},
    {"DECLINATION", kDeclination},
    {"DEFINE", kDefine},
    {"DELETE", kDelete},
    {"EXECUTE", kExecute},
    {"FALSE", kFalse},
    {"FEMALE", kFemale},
    {"FIELD", kField},
    {"FIND", kFind},
    {"FINDINDIC", kFindInDic},
    {"FIRST", kFirst},
    {"FUPR", kFupr},
    {"FUTURE", kFuture},
    {"GENDER", kGender},
    {"GENITIVE", kDGenitive},
    {"GERUND", kGerund},
    {"GRADE", kGGrade},
    {"GRAMTYPE", kGramType},
    {"IMPERATIVE", kImperative},
    {"INCLUDE", kInclude},
    {"INDICATIVE", kIndicative},
    {"INFINITIVE", kInfinitive},
    {"INSERT", kInsert},
    {"IPAST", kIPast},
    {"KEY", kKey},
    {"KEYWORD", kKeyword},
    {"KWRD", kKwrd},
    {"LOWER", kLower},
    {"MALE", kMale},
    {"MATCH", kMatch},
    {"MIX", kMix},
    {"MODE", kMode},
    {"NEGATIVE", kNegative},
    {"NEUTRE", kNeutre},
    {"NEWPOS", kNewPos},
    {"NODECLINE", kDNoDecline},
    {"NOMINATIVE", kDNominative},
    {"NUMBER", kNumber},
    {"OTHER", kOther},
    {"PARTICIPLE", kParticiple},
    {"PAST", kPast},
    {"PERSON", kPerson},
    {"PHRASE", kPhrase},
    {"PLURAL", kPlural},
    {"POSITIVE", kGPositive},
    {"POTENCIAL", kPotencial},
    {"PREFFIX", kPreffix},
    {"PRESENT", kPresent},
    {"REFLEXIVE", kReflexive},
    {"RPAST", kRPast},
    {"SECOND", kSecond},
    {"SINGULAR", kSingular},
    {"SUBJUNTIVE", kSubjuntive},
    {"SUFFIX", kSuffix},
    {"SUPERLATIVE", kGSuperlative},
    {"THIRD", kThird},
    {"TIME", kTime},
    {"TOPHRASE", kToPhrase},
    {"TRANSLATE", kTranslate},
    {"TRANSLATION", kTranslation},
    {"TRUE", kTrue},
    {"TYPE", kType},
    {"UPPER", kUpper},
    {"VOCATIVE", kDVocative},
    {"WILDCARD", kWildcard},
    {"WORD", kWordR},
};
const int kKeywordCount = static_cast<int>(sizeof kKeywordTable / sizeof kKeywordTable[0]);

int LookupKeyword(std::string_view upper_word) {
  int low = 0;
  int high = kKeywordCount - 1;
  while (low <= high) {
    // The midpoint is low plus half the gap, so it never needs low + high. With 82 rows the search
    // ends after at most 7 compares.
    const int mid = low + (high - low) / 2;
    const int c = CompareKeys(upper_word, kKeywordTable[mid].text);
    if (c == 0) return kKeywordTable[mid].token;
    if (c < 0) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  // No keyword maps to 0 (kEnd), so callers read 0 as not a keyword.
  return 0;
}

namespace {

// Token names by number, from kString on.
const char* const kTokenNames[] = {
    "STRING",
    "NUMERO",
    "KEYWORD",
    "EXECUTE",
    "DEFINE",
    "IDENTIFIER",
    "INCLUDE",
    "MATCH",
    "ACTION",
    "PHRASE",
    "KWRD",
    "TYPE",
    "WORD_R",
    "FUPR",
    "AUPR",
    "FIND",
    "SUFFIX",
    "PREFFIX",
    "CMDTYPE",
    "WILDCARD",
    "FIELD",
    "_TRUE",
    "_FALSE",
    "GENDER",
    "MALE",
    "FEMALE",
    "NEUTRE",
    "BOTH",
    "NUMBER",
    "PLURAL",
    "SINGULAR",
    "CASE",
    "UPPER",
    "LOWER",
    "OTHER",
    "MIX",
    "DECLINATION",
    "DNODECLINE",
    "DVOCATIVE",
    "DACCUSATIVE",
    "DDATIVE",
    "DGENITIVE",
    "DNOMINATIVE",
    "ARTICLE_TYPE",
    "ARTICLE_NULL",
    "ARTICLE_DEFINITE",
    "ARTICLE_INDEFINITE",
    "PERSON",
    "FIRST",
    "SECOND",
    "THIRD",
    "MODE",
    "INFINITIVE",
    "INDICATIVE",
    "IMPERATIVE",
    "SUBJUNTIVE",
    "PARTICIPLE",
    "POTENCIAL",
    "GERUND",
    "TIME",
    "PRESENT",
    "PAST",
    "FUTURE",
    "RPAST",
    "IPAST",
    "GGRADE",
    "GPOSITIVE",
    "GCOMPARATIVE",
    "GSUPERLATIVE",
    "GRAMTYPE",
    "NEWPOS",
    "INSERT",
    "_DELETE",
    "TRANSLATION",
    "TRANSLATE",
    "REFLEXIVE",
    "TOPHRASE",
    "NEGATIVE",
    "COMPLEX",
    "KEY",
    "FINDINDIC",
    "CATEGORY",
    "ADD_DATA",
    "ADD_KEY",
    "ADD_BACK",
};
// Ties the name list to the enum's range: a token added past kLastToken without a name, or a name
// without a token, stops the build. The order of the names must still match the enum by hand.
static_assert(sizeof kTokenNames / sizeof kTokenNames[0] == kLastToken - kString + 1);

// Characters with no printable form show as their number, so token 1 gives "char 1".
std::string CharNumber(int n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "char %d", n);
  return buf;
}

}  // namespace

std::string TokenName(int token) {
  static const char* const kEscapes[] = {"'\\a'", "'\\b'", "'\\t'", "'\\n'",
                                         "'\\v'", "'\\f'", "'\\r'"};
  // Checked first: otherwise 0 would fall through to the numeric form.
  if (token == kEnd) return "[fin de cadena]";
  // Codes 7 to 13 are the C escape characters in order, so token 10 gives the quoted \n escape.
  if (token >= 7 && token <= 13) return kEscapes[token - 7];
  if (token > 0 && token < 128) {
    // Printable ASCII is quoted, so ']' (93) shows as the character in single quotes, as in the
    // syntax messages.
    if (token >= 0x20 && token < 0x7F) return std::string("'") + static_cast<char>(token) + "'";
    return CharNumber(token);
  }
  if (token == kErrorToken) return "[error]";
  // Named tokens index kTokenNames from kString: kMatch (264) gives entry 7, "MATCH".
  if (token >= kString && token <= kLastToken) return kTokenNames[token - kString];
  // A NUL inside the text shows as "char 0", apart from kEnd's own text.
  if (token == kNulChar) return CharNumber(0);
  // Anything else shows as its number, including the negative signed codes of bytes from 0x80,
  // such as -41.
  return CharNumber(token);
}

}  // namespace qob::rules_internal
