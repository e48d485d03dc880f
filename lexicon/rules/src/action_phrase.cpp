#include "qob/rules/rule_records.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/archive/archive.h"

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

namespace {

// Calls f on every field in archive order. The archive keeps the order of
// an older layout: the two INSERT fields travel after GramType and
// Translation. Spelled out rather than walked through member pointers, so
// that a load or store of the tens of thousands of records of a pair's
// tables compiles to straight code.
template <class Record, class F>
void ForEachArchiveField(Record& r, F&& f) {
  f(r.Target);
  f(r.Gender);
  f(r.GenderFrom);
  f(r.Number);
  f(r.NumberFrom);
  f(r.Person);
  f(r.PersonFrom);
  f(r.Grade);
  f(r.GradeFrom);
  f(r.Time);
  f(r.TimeFrom);
  f(r.Mode);
  f(r.ModeFrom);
  f(r.ModeTo);
  f(r.LetterCase);
  f(r.LetterCaseFrom);
  f(r.Declension);
  f(r.DeclensionFrom);
  f(r.Article);
  f(r.ArticleFrom);
  f(r.NoToPhrase);
  f(r.Negative);
  f(r.NegativeFrom);
  f(r.Delete);
  f(r.Translate);
  f(r.Reflexive);
  f(r.ReflexiveFrom);
  f(r.Complex);
  f(r.FindInDic);
  f(r.GramType);
  f(r.Translation);
  f(r.InsertNumber);
  f(r.InsertText);
  f(r.SemField);
  f(r.AddKey);
  f(r.AddData);
  f(r.Key);
  f(r.NewPos);
  f(r.Spare);
  f(r.AddBack);
}

}  // namespace

const platform::archive::ClassInfo& CActionPhrase::StaticClass() {
  // Not registered and never created by an archive: records are read
  // into the rule that holds them.
  static const platform::archive::ClassInfo info{"CActionPhrase", 1, nullptr};
  return info;
}

void CActionPhrase::Reset() { *this = CActionPhrase(); }

bool CActionPhrase::operator==(const CActionPhrase& other) const {
  for (Field f : kDeclarationOrder) {
    if (this->*f != other.*f) return false;
  }
  return Present == other.Present;
}

void CActionPhrase::Serialize(platform::archive::Archive& ar) {
  // The forty values travel as one block: a data archive holds tens of
  // thousands of records, and a read or write per value made loading one
  // cost forty passes through the stream each.
  uint8_t block[kArchiveBytes];
  uint8_t* at = block;
  if (ar.IsStoring()) {
    ForEachArchiveField(*this, [&at](int16_t field) {
      const auto v = static_cast<uint16_t>(field);
      *at++ = static_cast<uint8_t>(v);
      *at++ = static_cast<uint8_t>(v >> 8);
    });
    ar.WriteBytes(block, sizeof block);
    return;
  }
  // A short archive reads as zeros and fails the archive, as a read per
  // value would.
  ar.ReadBytes(block, sizeof block);
  ReadFields(block);
}

void CActionPhrase::ReadFields(const uint8_t* block) {
  if constexpr (std::endian::native == std::endian::little) {
    // The archive's order is the declaration order but for the two INSERT
    // fields: three runs of fields and one pair, copied as they lie.
    auto* self = reinterpret_cast<unsigned char*>(this);
    std::memcpy(self + offsetof(A, Target), block, 58);            // Target to FindInDic
    std::memcpy(self + offsetof(A, GramType), block + 58, 4);      // GramType, Translation
    std::memcpy(self + offsetof(A, InsertNumber), block + 62, 4);  // InsertNumber, InsertText
    std::memcpy(self + offsetof(A, SemField), block + 66, 14);     // SemField to AddBack
  } else {
    const uint8_t* at = block;
    ForEachArchiveField(*this, [&at](int16_t& field) {
      field = static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
      at += 2;
    });
  }
}

// The runs copied above lie as the declaration order puts them.
static_assert(offsetof(CActionPhrase, FindInDic) - offsetof(CActionPhrase, Target) == 56);
static_assert(offsetof(CActionPhrase, Translation) - offsetof(CActionPhrase, GramType) == 2);
static_assert(offsetof(CActionPhrase, InsertText) - offsetof(CActionPhrase, InsertNumber) == 2);
static_assert(offsetof(CActionPhrase, AddBack) - offsetof(CActionPhrase, SemField) == 12);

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
