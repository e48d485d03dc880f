#include "qob/rules/rule_records.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <span>
#include <stdexcept>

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

// ------------------------------------------------------------- CActionList

namespace {

constexpr uint16_t kNotPresent = 0x8000;

// The words of `record`: its header, then each set field's place and value.
size_t WordsOf(const CActionPhrase& record) {
  size_t n = 1;
  for (const A::Field f : A::kDeclarationOrder) n += record.*f != -1 ? 2 : 0;
  return n;
}

uint16_t* Put(const CActionPhrase& record, uint16_t* at) {
  uint16_t* const header = at++;
  uint16_t set = 0;
  for (uint16_t place = 0; place < A::kFieldCount; ++place) {
    const int16_t value = record.*A::kDeclarationOrder[place];
    if (value == -1) continue;
    *at++ = place;
    *at++ = static_cast<uint16_t>(value);
    ++set;
  }
  *header = static_cast<uint16_t>(set | (record.Present ? 0 : kNotPresent));
  return at;
}

}  // namespace

void CActionList::const_iterator::Expand() {
  if (left_ == 0) return;
  record_ = CActionPhrase();
  const uint16_t header = *next_++;
  record_.Present = (header & kNotPresent) == 0;
  for (uint16_t i = header & ~kNotPresent; i > 0; --i, next_ += 2)
    record_.*A::kDeclarationOrder[next_[0]] = static_cast<int16_t>(next_[1]);
}

CActionList& CActionList::operator=(const CActionList& other) {
  if (&other != this) {
    clear();
    append(other);
  }
  return *this;
}

CActionPhrase CActionList::operator[](size_t i) const {
  const_iterator it = begin();
  for (; i > 0; --i) ++it;
  return *it;
}

CActionPhrase CActionList::at(size_t i) const {
  if (i >= count_) throw std::out_of_range("CActionList::at");
  return (*this)[i];
}

void CActionList::clear() {
  if (words_ != nullptr)
    storage_->deallocate(words_, word_count_ * sizeof(uint16_t), alignof(uint16_t));
  words_ = nullptr;
  word_count_ = 0;
  count_ = 0;
}

uint16_t* CActionList::Grow(size_t more) {
  const size_t total = word_count_ + more;
  auto* words =
      static_cast<uint16_t*>(storage_->allocate(total * sizeof(uint16_t), alignof(uint16_t)));
  if (word_count_ != 0) std::memcpy(words, words_, word_count_ * sizeof(uint16_t));
  const uint32_t count = count_;
  const uint32_t held = word_count_;
  clear();
  words_ = words;
  word_count_ = static_cast<uint32_t>(total);
  count_ = count;
  return words + held;
}

void CActionList::append(std::span<const CActionPhrase> records) {
  if (records.empty()) return;
  size_t more = 0;
  for (const CActionPhrase& r : records) more += WordsOf(r);
  uint16_t* at = Grow(more);
  for (const CActionPhrase& r : records) at = Put(r, at);
  count_ += static_cast<uint32_t>(records.size());
}

void CActionList::append(const CActionList& other) {
  if (other.empty()) return;
  const uint32_t count = other.count_;
  const uint32_t words = other.word_count_;
  // `other` may be this list: its words are copied before Grow drops them.
  std::vector<uint16_t> copy(other.words_, other.words_ + words);
  uint16_t* at = Grow(words);
  std::memcpy(at, copy.data(), words * sizeof(uint16_t));
  count_ += count;
}

}  // namespace qob
