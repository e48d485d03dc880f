#include "qob/rules/rule_records.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace qob {

using A = CActionPhrase;

const A::Field A::kDeclarationOrder[kFieldCount] = {
    &A::Target,         &A::Gender,        &A::GenderFrom,     &A::Number,    &A::NumberFrom,
    &A::Person,         &A::PersonFrom,    &A::Grade,          &A::GradeFrom, &A::Time,
    &A::TimeFrom,       &A::Mode,          &A::ModeFrom,       &A::ModeTo,    &A::LetterCase,
    &A::LetterCaseFrom, &A::Declension,    &A::DeclensionFrom, &A::Article,   &A::ArticleFrom,
    &A::NoToPhrase,     &A::Negative,      &A::NegativeFrom,   &A::Delete,    &A::Translate,
    &A::Reflexive,      &A::ReflexiveFrom, &A::Complex,        &A::FindInDic, &A::InsertNumber,
    &A::InsertText,     &A::GramType,      &A::Translation,    &A::SemField,  &A::AddKey,
    &A::AddData,        &A::Key,           &A::NewPos,         &A::Spare,     &A::AddBack,
};

void CActionPhrase::Reset() { *this = CActionPhrase(); }

bool CActionPhrase::operator==(const CActionPhrase& other) const {
  for (Field f : kDeclarationOrder) {
    if (this->*f != other.*f) return false;
  }
  return true;
}

void TransferRecordBlock(platform::archive::Archive& ar, CActionPhrase* records, size_t count) {
  static_assert(std::is_trivially_copyable_v<CActionPhrase> &&
                std::is_standard_layout_v<CActionPhrase>);
  if (count == 0) return;  // an empty vector's data() may be null
  const size_t bytes = count * CActionPhrase::kStoredBytes;
  if constexpr (std::endian::native == std::endian::little) {
    // The stored form is the records' own bytes: one copy for the block.
    if (ar.IsStoring()) return ar.WriteBytes(records, bytes);
    if (!ar.ReadBytes(records, bytes)) std::fill_n(records, count, CActionPhrase());
  } else {
    for (size_t i = 0; i < count; ++i) {
      uint8_t block[CActionPhrase::kStoredBytes];
      uint8_t* at = block;
      if (ar.IsStoring()) {
        for (CActionPhrase::Field f : CActionPhrase::kDeclarationOrder) {
          const auto v = static_cast<uint16_t>(records[i].*f);
          *at++ = static_cast<uint8_t>(v);
          *at++ = static_cast<uint8_t>(v >> 8);
        }
        ar.WriteBytes(block, sizeof block);
        continue;
      }
      if (!ar.ReadBytes(block, sizeof block)) std::fill_n(block, sizeof block, uint8_t{0});
      for (CActionPhrase::Field f : CActionPhrase::kDeclarationOrder) {
        records[i].*f = static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
        at += 2;
      }
    }
  }
}

int PoolOfMatchKind(int kind) {
  switch (kind) {
    case kMatchKwrd:
      return 0;
    case kMatchType:
      return 1;
    case kMatchWord:
      return 2;
    case kMatchFupr:
      return 3;
    case kMatchAupr:
      return 4;
    case kMatchFind:
      return 7;
    case kMatchSuffix:
      return 5;
    case kMatchPreffix:
      return 6;
    case kMatchField:
      return 10;
    default:
      return -1;
  }
}

}  // namespace qob
