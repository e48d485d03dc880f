#include "qob/rules/rule_records.h"

namespace qob {

PLATFORM_IMPLEMENT_SERIAL(CActionPhrase, "CActionPhrase", 1)

using A = CActionPhrase;

const A::Field A::kDeclarationOrder[kFieldCount] = {
    &A::Target,       &A::Gender,         &A::GenderFrom,    &A::Number,       &A::NumberFrom,
    &A::Person,       &A::PersonFrom,     &A::Grade,         &A::GradeFrom,    &A::Time,
    &A::TimeFrom,     &A::Mode,           &A::ModeFrom,      &A::ModeTo,       &A::LetterCase,
    &A::LetterCaseFrom, &A::Declension,   &A::DeclensionFrom, &A::Article,     &A::ArticleFrom,
    &A::NoToPhrase,   &A::Negative,       &A::NegativeFrom,  &A::Delete,       &A::Translate,
    &A::Reflexive,    &A::ReflexiveFrom,  &A::Complex,       &A::FindInDic,    &A::InsertNumber,
    &A::InsertText,   &A::GramType,       &A::Translation,   &A::SemField,     &A::AddKey,
    &A::AddData,      &A::Key,            &A::NewPos,        &A::Spare,        &A::AddBack,
};

namespace {

// The archive keeps the order of an older layout: the two INSERT fields
// travel after GramType and Translation. Positions in kDeclarationOrder.
constexpr int kArchiveOrder[CActionPhrase::kFieldCount] = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 29, 30, 33, 34, 35, 36, 37, 38, 39,
};

}  // namespace

CActionPhrase::~CActionPhrase() = default;

void CActionPhrase::Reset() {
  for (Field f : kDeclarationOrder) this->*f = -1;
}

void CActionPhrase::CopyFrom(const CActionPhrase& other) {
  for (Field f : kDeclarationOrder) this->*f = other.*f;
}

bool CActionPhrase::operator==(const CActionPhrase& other) const {
  for (Field f : kDeclarationOrder) {
    if (this->*f != other.*f) return false;
  }
  return true;
}

void CActionPhrase::Serialize(platform::archive::Archive& ar) {
  // The forty values travel as one block: a data archive holds tens of
  // thousands of records, and a read or write per value made loading one
  // cost forty passes through the stream each.
  uint8_t block[kFieldCount * 2];
  if (ar.IsStoring()) {
    for (int k = 0; k < kFieldCount; ++k) {
      const auto v = static_cast<uint16_t>(this->*kDeclarationOrder[kArchiveOrder[k]]);
      block[2 * k] = static_cast<uint8_t>(v);
      block[2 * k + 1] = static_cast<uint8_t>(v >> 8);
    }
    ar.WriteBytes(block, sizeof block);
    return;
  }
  // A short archive reads as zeros and fails the archive, as a read per
  // value would.
  ar.ReadBytes(block, sizeof block);
  for (int k = 0; k < kFieldCount; ++k) {
    this->*kDeclarationOrder[kArchiveOrder[k]] =
        static_cast<int16_t>(static_cast<uint16_t>(block[2 * k] | (block[2 * k + 1] << 8)));
  }
}

int PoolOfMatchKind(int kind) {
  switch (kind) {
    case kMatchKwrd: return 0;
    case kMatchType: return 1;
    case kMatchWord: return 2;
    case kMatchFupr: return 3;
    case kMatchAupr: return 4;
    case kMatchFind: return 7;
    case kMatchSuffix: return 5;
    case kMatchPreffix: return 6;
    case kMatchField: return 10;
    default: return -1;
  }
}

}  // namespace qob
