#include "qob/rules/rule_records.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "platform/archive/archive.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A record's header: the mask of its set fields, bit i for field i, in
// three words, the top bit of the third set for a record not Present.
constexpr size_t kHeaderWords = 3;
constexpr uint16_t kNotPresent = 0x8000;

// The forty fields lie one after another in declaration order, so a
// record's fields read as one array (a pair's tables encode tens of
// thousands of records when opened).
static_assert(std::is_standard_layout_v<CActionPhrase>);
static_assert(offsetof(CActionPhrase, Target) == 0);
static_assert(offsetof(CActionPhrase, AddBack) == 2 * (CActionPhrase::kFieldCount - 1));

// Bit i set: the i-th of the forty 16-bit values at `at` is set (a value
// is unset when all its bits are, in either byte order).
uint64_t SetMaskOf(const unsigned char* at) {
#if defined(__SSE2__)
  // Eight values a load: the masks of two loads packed into one of
  // sixteen bytes, a bit each.
  const __m128i unset = _mm_set1_epi16(-1);
  const auto unset_of = [&](int i) {
    return _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * i)), unset);
  };
  const auto bits = [](__m128i a, __m128i b) {
    return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(a, b))));
  };
  const uint64_t unset_mask = bits(unset_of(0), unset_of(1)) |
                              bits(unset_of(2), unset_of(3)) << 16 |
                              (bits(unset_of(4), unset_of(4)) & 0xFF) << 32;
  return ~unset_mask & ((uint64_t{1} << A::kFieldCount) - 1);
#else
  uint64_t mask = 0;
  for (int i = 0; i < A::kFieldCount; ++i)
    mask |= uint64_t{(at[2 * i] & at[2 * i + 1]) != 0xFF} << i;
  return mask;
#endif
}

// Bit i set: field i of `record` is set.
uint64_t SetMask(const CActionPhrase& record) {
  return SetMaskOf(reinterpret_cast<const unsigned char*>(&record));
}

// Where each field lies in a record's archive block, in bytes, in
// declaration order: the two INSERT fields travel after GramType and
// Translation.
constexpr uint8_t kArchiveOffset[A::kFieldCount] = {
    0,  2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38,
    40, 42, 44, 46, 48, 50, 52, 54, 56, 62, 64, 58, 60, 66, 68, 70, 72, 74, 76, 78,
};

// The mask of the set fields of the record in the archive block at
// `block`, bit i for field i in declaration order.
uint64_t ArchivedSetMask(const uint8_t* block) {
  const uint64_t in_block = SetMaskOf(block);
  // Slots 29-30 hold fields 31-32 and slots 31-32 fields 29-30.
  constexpr uint64_t kLow = uint64_t{3} << 29;
  constexpr uint64_t kHigh = uint64_t{3} << 31;
  return (in_block & ~(kLow | kHigh)) | (in_block & kLow) << 2 | (in_block & kHigh) >> 2;
}

// The bits set in `x` (std::popcount is a library call on the baseline
// instruction set).
size_t CountBits(uint64_t x) {
  x -= (x >> 1) & 0x5555555555555555;
  x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
  return static_cast<size_t>((x * 0x0101010101010101) >> 56);
}

size_t WordsOf(uint64_t mask) { return kHeaderWords + CountBits(mask); }

// Writes the words of `record`, whose set fields `mask` names, at `at`:
// its header, then the set fields' values. Answers the end of what it
// wrote.
uint16_t* Put(const CActionPhrase& record, uint64_t mask, uint16_t* at) {
  int16_t values[A::kFieldCount];
  std::memcpy(values, &record, sizeof values);
  *at++ = static_cast<uint16_t>(mask);
  *at++ = static_cast<uint16_t>(mask >> 16);
  *at++ = static_cast<uint16_t>(mask >> 32 | (record.Present ? 0 : kNotPresent));
  for (; mask != 0; mask &= mask - 1) *at++ = static_cast<uint16_t>(values[std::countr_zero(mask)]);
  return at;
}

}  // namespace

void CActionList::const_iterator::Expand() {
  if (left_ == 0) return;
  int16_t values[A::kFieldCount];
  std::memset(values, 0xFF, sizeof values);
  uint64_t mask = next_[0] | uint64_t{next_[1]} << 16 | uint64_t{next_[2]} << 32;
  record_.Present = (mask & uint64_t{kNotPresent} << 32) == 0;
  mask &= (uint64_t{1} << A::kFieldCount) - 1;
  next_ += kHeaderWords;
  for (; mask != 0; mask &= mask - 1)
    values[std::countr_zero(mask)] = static_cast<int16_t>(*next_++);
  std::memcpy(static_cast<void*>(&record_), values, sizeof values);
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
  // The masks of a short list are kept from the sizing to the writing.
  constexpr size_t kKept = 64;
  uint64_t masks[kKept];
  size_t more = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    const uint64_t mask = SetMask(records[i]);
    if (i < kKept) masks[i] = mask;
    more += WordsOf(mask);
  }
  uint16_t* at = Grow(more);
  for (size_t i = 0; i < records.size(); ++i)
    at = Put(records[i], i < kKept ? masks[i] : SetMask(records[i]), at);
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

uint16_t* CActionList::Builder::Grow() {
  static_assert(kMostWords == kHeaderWords + A::kFieldCount);
  const size_t capacity = std::max(2 * capacity_, size_t{1024});
  auto words = std::make_unique_for_overwrite<uint16_t[]>(capacity);
  if (used_ != 0) std::memcpy(words.get(), words_.get(), used_ * sizeof(uint16_t));
  words_ = std::move(words);
  capacity_ = capacity;
  return words_.get() + used_;
}

void CActionList::Builder::Add(const CActionPhrase& record) {
  uint16_t* const at = Room();
  used_ = static_cast<size_t>(Put(record, SetMask(record), at) - words_.get());
  ++count_;
}

uint64_t CActionList::Builder::AddArchived(const uint8_t* block) {
  const uint64_t set = ArchivedSetMask(block);
  uint64_t mask = set;
  uint16_t* at = Room();
  *at++ = static_cast<uint16_t>(mask);
  *at++ = static_cast<uint16_t>(mask >> 16);
  *at++ = static_cast<uint16_t>(mask >> 32);
  for (; mask != 0; mask &= mask - 1) {
    const uint8_t* const value =
        block + kArchiveOffset[static_cast<unsigned>(std::countr_zero(mask))];
    *at++ = static_cast<uint16_t>(value[0] | value[1] << 8);
  }
  used_ = static_cast<size_t>(at - words_.get());
  ++count_;
  return set;
}

void CActionList::Builder::AddNotPresent() {
  uint16_t* const at = Room();
  at[0] = 0;
  at[1] = 0;
  at[2] = kNotPresent;
  used_ += kHeaderWords;
  ++count_;
}

void CActionList::assign(const Builder& records) {
  clear();
  if (records.count_ == 0) return;
  const size_t bytes = records.used_ * sizeof(uint16_t);
  words_ = static_cast<uint16_t*>(storage_->allocate(bytes, alignof(uint16_t)));
  std::memcpy(words_, records.words_.get(), bytes);
  word_count_ = static_cast<uint32_t>(records.used_);
  count_ = records.count_;
}

}  // namespace qob
