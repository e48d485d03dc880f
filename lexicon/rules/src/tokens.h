// Tokens of the rule-file language: numbers, the keyword table and how a
// token shows in messages. Internal to the rule library.
#pragma once

#include <string>
#include <string_view>

namespace qob::rules_internal {

// Token numbers. A single character is its own code as a signed 8-bit
// value; the end of the text is 0.
enum Token : int {
  kEnd = 0,
  kErrorToken = 256,
  kString = 257,
  kNumero = 258,
  kKeyword = 259,
  kExecute = 260,
  kDefine = 261,
  kIdentifier = 262,
  kInclude = 263,
  kMatch = 264,
  kAction = 265,
  kPhrase = 266,
  kKwrd = 267,
  kType = 268,
  kWordR = 269,
  kFupr = 270,
  kAupr = 271,
  kFind = 272,
  kSuffix = 273,
  kPreffix = 274,
  kCmdType = 275,
  kWildcard = 276,
  kField = 277,
  kTrue = 278,
  kFalse = 279,
  kGender = 280,
  kMale = 281,
  kFemale = 282,
  kNeutre = 283,
  kBoth = 284,
  kNumber = 285,
  kPlural = 286,
  kSingular = 287,
  kCase = 288,
  kUpper = 289,
  kLower = 290,
  kOther = 291,
  kMix = 292,
  kDeclination = 293,
  kDNoDecline = 294,
  kDVocative = 295,
  kDAccusative = 296,
  kDDative = 297,
  kDGenitive = 298,
  kDNominative = 299,
  kArticleType = 300,
  kArticleNull = 301,
  kArticleDefinite = 302,
  kArticleIndefinite = 303,
  kPerson = 304,
  kFirst = 305,
  kSecond = 306,
  kThird = 307,
  kMode = 308,
  kInfinitive = 309,
  kIndicative = 310,
  kImperative = 311,
  kSubjuntive = 312,
  kParticiple = 313,
  kPotencial = 314,
  kGerund = 315,
  kTime = 316,
  kPresent = 317,
  kPast = 318,
  kFuture = 319,
  kRPast = 320,
  kIPast = 321,
  kGGrade = 322,
  kGPositive = 323,
  kGComparative = 324,
  kGSuperlative = 325,
  kGramType = 326,
  kNewPos = 327,
  kInsert = 328,
  kDelete = 329,
  kTranslation = 330,
  kTranslate = 331,
  kReflexive = 332,
  kToPhrase = 333,
  kNegative = 334,
  kComplex = 335,
  kKey = 336,
  kFindInDic = 337,
  kCategory = 338,
  kAddData = 339,
  kAddKey = 340,
  kAddBack = 341,
  kLastToken = 341,
  // A NUL byte inside the text (not at its end); shows as "char 0".
  kNulChar = -256,
};

struct KeywordRow {
  const char* text;
  int token;
};

// The 82 keywords, sorted by text in byte order.
extern const KeywordRow kKeywordTable[];
extern const int kKeywordCount;

// The token of an upper-cased word, or 0 when it is not a keyword (binary
// search).
int LookupKeyword(std::string_view upper_word);

// How `token` shows in messages.
std::string TokenName(int token);

}  // namespace qob::rules_internal
