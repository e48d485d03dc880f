// The records of a compiled rule: action records, item tests, rules and
// keyword entries.
//
// Ownership: a keyword entry owns its rules; a rule owns its items (held
// by value) and its action records (held as their set fields, CActionList);
// a pair's tables hold tens of thousands of each. Deleting or clearing an
// owner deletes what it owns. Copies are deep (CopyFrom). Not thread-safe
// for writing.
//
// Storage: the rules an entry reads from an archive, with their items and
// records, lie in one growing block of storage the entry owns (a pair's
// tables hold some twenty thousand rules, and a heap block for each rule
// and each of its lists made opening a pair allocate, and closing it free,
// a hundred thousand of them). Rules made otherwise take the heap; both
// kinds may stand in one entry. A rule never moves to another entry.
//
// Every 16-bit field is signed, with -1 (0xFFFF) meaning "not set". Text
// fields hold the index of the text in the pool named beside the field
// (see RulePool in rule_table.h); "From" fields hold a matched-item number
// counted from 1.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <vector>

#include "platform/archive/archive.h"
#include "qob/rules/api.h"
#include "qob/rules/string_word_entry.h"

namespace qob {

// The kind of one test of an item.
enum MatchKind : int16_t {
  kMatchKwrd = 0,
  kMatchType = 1,
  kMatchWord = 2,
  kMatchFupr = 3,
  kMatchAupr = 4,
  kMatchFind = 5,
  kMatchSuffix = 6,
  kMatchPreffix = 7,
  kMatchField = 10,
};

// The pool that holds the texts of tests of `kind`; -1 for an unknown kind.
QOB_RULES_API int PoolOfMatchKind(int kind);

// One action record: forty 16-bit fields and a flag. A rule keeps its
// records as their set fields (CActionList) and hands them out expanded
// into this form. Its archive
// form is that of a persistent object of class "CActionPhrase": the rule
// reads and writes the object references around the records itself.
class QOB_RULES_API CActionPhrase {
 public:
  static constexpr int kFieldCount = 40;
  // Bytes of a record's own data in an archive.
  static constexpr size_t kArchiveBytes = kFieldCount * 2;

  // The class an archive names for a record. The archive never creates an
  // object of it: a rule reads its records into place (ReadNewObjectTag).
  static const platform::archive::ClassInfo& StaticClass();

  // All forty fields -1, Present. Written out, so that a record made in
  // a list (a pair's tables read some seventy thousand) is not first
  // cleared to zeros as a whole.
  CActionPhrase() {}  // NOLINT(modernize-use-equals-default)
  // All forty fields -1, Present.
  void Reset();
  // Copies the forty fields and Present.
  void CopyFrom(const CActionPhrase& other) { *this = other; }
  // The record's own data: forty 16-bit values, fields 1 to 29, then
  // GramType, Translation, InsertNumber, InsertText, then SemField to
  // AddBack. Not Present: not touched.
  void Serialize(platform::archive::Archive& ar);
  // The same data taken from kArchiveBytes bytes at `bytes`, for a reader
  // of many records at hand.
  void ReadFields(const uint8_t* bytes);
  bool operator==(const CActionPhrase& other) const;

  // The fields in declaration order, for code that walks all of them.
  using Field = int16_t CActionPhrase::*;
  static const Field kDeclarationOrder[kFieldCount];

  int16_t Target = -1;  // 0: the composite word; k: the k-th matched word
  int16_t Gender = -1;
  int16_t GenderFrom = -1;
  int16_t Number = -1;
  int16_t NumberFrom = -1;
  int16_t Person = -1;
  int16_t PersonFrom = -1;
  int16_t Grade = -1;
  int16_t GradeFrom = -1;
  int16_t Time = -1;
  int16_t TimeFrom = -1;
  int16_t Mode = -1;
  int16_t ModeFrom = -1;
  int16_t ModeTo = -1;
  int16_t LetterCase = -1;
  int16_t LetterCaseFrom = -1;
  int16_t Declension = -1;
  int16_t DeclensionFrom = -1;
  int16_t Article = -1;
  int16_t ArticleFrom = -1;
  int16_t NoToPhrase = -1;
  int16_t Negative = -1;
  int16_t NegativeFrom = -1;
  int16_t Delete = -1;
  int16_t Translate = -1;
  int16_t Reflexive = -1;
  int16_t ReflexiveFrom = -1;
  int16_t Complex = -1;
  int16_t FindInDic = -1;
  int16_t InsertNumber = -1;
  int16_t InsertText = -1;   // pool 14
  int16_t GramType = -1;     // pool 13
  int16_t Translation = -1;  // pool 12
  int16_t SemField = -1;     // pool 15
  int16_t AddKey = -1;       // pool 16
  int16_t AddData = -1;      // pool 17
  int16_t Key = -1;          // pool 19
  int16_t NewPos = -1;
  int16_t Spare = -1;    // never set
  int16_t AddBack = -1;  // pool 20
  // False where the table held no record (a null reference in its
  // archive): applying it fails, which stops the block it stands in.
  bool Present = true;
};

// A rule's list of action records, each kept as its set fields only: a
// pair's tables hold tens of thousands of records, most of whose forty
// fields are unset. A record is three header words (a mask naming its set
// fields, bit i for the i-th in declaration order; the top bit of the
// third set for a record not Present), then the set fields' values in
// that order. The words lie in one block from the list's storage (the
// heap, or an entry's). Records are read expanded, in order, by value; a
// change rewrites the block. Copies are deep and take the heap, as a
// vector's would.
class QOB_RULES_API CActionList {
 public:
  using allocator_type = std::pmr::polymorphic_allocator<std::byte>;

  // Walks the records, expanding each in turn into a record of its own.
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = CActionPhrase;
    using difference_type = std::ptrdiff_t;
    using pointer = const CActionPhrase*;
    using reference = const CActionPhrase&;

    const_iterator() = default;
    const_iterator(const uint16_t* at, uint32_t left) : next_(at), left_(left) { Expand(); }
    reference operator*() const { return record_; }
    pointer operator->() const { return &record_; }
    const_iterator& operator++() {
      --left_;
      Expand();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const const_iterator& other) const { return left_ == other.left_; }

   private:
    // Expands the record at next_, when one is left, and steps past it.
    void Expand();

    const uint16_t* next_ = nullptr;
    uint32_t left_ = 0;
    CActionPhrase record_;
  };

  // Gathers records in a list's form as they are read, each straight from
  // its fields, for a list to take at once (its block sized once). Its
  // words are kept from one gathering to the next.
  class QOB_RULES_API Builder {
   public:
    size_t size() const { return count_; }
    void clear() {
      used_ = 0;
      count_ = 0;
    }
    void Add(const CActionPhrase& record);
    // A Present record from its archive block (CActionPhrase::ReadFields's
    // kArchiveBytes bytes). Answers the mask of its set fields, bit i for
    // the i-th in declaration order.
    uint64_t AddArchived(const uint8_t* block);
    // A record not Present.
    void AddNotPresent();

   private:
    friend class CActionList;
    // Room for one more record of any size; answers where it goes.
    uint16_t* Room() { return capacity_ - used_ >= kMostWords ? words_.get() + used_ : Grow(); }
    uint16_t* Grow();

    static constexpr size_t kMostWords = 3 + CActionPhrase::kFieldCount;

    std::unique_ptr<uint16_t[]> words_;
    size_t capacity_ = 0;
    size_t used_ = 0;
    uint32_t count_ = 0;
  };

  CActionList() = default;
  explicit CActionList(allocator_type storage) : storage_(storage.resource()) {}
  CActionList(const CActionList& other) { append(other); }
  CActionList& operator=(const CActionList& other);
  ~CActionList() { clear(); }

  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const_iterator begin() const { return {words_, count_}; }
  const_iterator end() const { return {nullptr, 0}; }
  // Record `i`, expanded (walks the records before it).
  CActionPhrase operator[](size_t i) const;
  // operator[], past the end a caller's fault (std::out_of_range).
  CActionPhrase at(size_t i) const;

  void clear();
  void push_back(const CActionPhrase& record) { append({&record, 1}); }
  // Adds the records at the end.
  void append(std::span<const CActionPhrase> records);
  void append(const CActionList& other);
  // Replaces the records with those `records` gathered.
  void assign(const Builder& records);
  void assign(std::span<const CActionPhrase> records) {
    clear();
    append(records);
  }

  friend bool operator==(const CActionList& a, const CActionList& b) {
    return a.count_ == b.count_ && a.word_count_ == b.word_count_ &&
           std::equal(a.words_, a.words_ + a.word_count_, b.words_);
  }

 private:
  // Makes room for `more` words at the end, keeping the words held.
  uint16_t* Grow(size_t more);

  std::pmr::memory_resource* storage_ = std::pmr::get_default_resource();
  uint16_t* words_ = nullptr;
  uint32_t word_count_ = 0;
  uint32_t count_ = 0;
};

// The 16-bit values of an item's tests, held in the item itself: a pair's
// tables hold tens of thousands of items, and a heap block per array made
// them cost three allocations each. Up to kCapacity values (the compiler
// joins at most three tests in an item); the operations are those of the
// vector it stands in for. Adding past the capacity is a caller's fault
// and changes nothing; readers refuse longer arrays.
class QOB_RULES_API CItemTestValues {
 public:
  static constexpr size_t kCapacity = 3;
  using value_type = int16_t;
  using size_type = size_t;
  using const_iterator = const int16_t*;
  using iterator = int16_t*;

  CItemTestValues() = default;
  CItemTestValues(std::initializer_list<int16_t> values) { assign(values.begin(), values.end()); }
  CItemTestValues(const std::vector<int16_t>& values) { assign(values.begin(), values.end()); }
  CItemTestValues& operator=(std::initializer_list<int16_t> values) {
    assign(values.begin(), values.end());
    return *this;
  }
  CItemTestValues& operator=(const std::vector<int16_t>& values) {
    assign(values.begin(), values.end());
    return *this;
  }

  template <class It>
  void assign(It first, It last) {
    size_ = 0;
    for (; first != last && size_ < kCapacity; ++first)
      values_[size_++] = static_cast<int16_t>(*first);
  }
  void assign(size_t n, int16_t value) {
    size_ = static_cast<uint8_t>(n < kCapacity ? n : kCapacity);
    for (size_t i = 0; i < size_; ++i) values_[i] = value;
  }
  void push_back(int16_t value) {
    if (size_ < kCapacity) values_[size_++] = value;
  }
  // `n` little-endian 16-bit values from `bytes`, n <= kCapacity (the
  // caller checks).
  void AssignLittleEndian(const uint8_t* bytes, size_t n) {
    size_ = static_cast<uint8_t>(n);
    for (size_t i = 0; i < n; ++i) {
      values_[i] =
          static_cast<int16_t>(static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8)));
    }
  }
  void clear() { size_ = 0; }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  int16_t& operator[](size_t i) { return values_[i]; }
  int16_t operator[](size_t i) const { return values_[i]; }
  int16_t front() const { return values_[0]; }
  int16_t* data() { return values_; }
  const int16_t* data() const { return values_; }
  int16_t* begin() { return values_; }
  int16_t* end() { return values_ + size_; }
  const int16_t* begin() const { return values_; }
  const int16_t* end() const { return values_ + size_; }

  friend bool operator==(const CItemTestValues& a, const CItemTestValues& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const CItemTestValues& a, const std::vector<int16_t>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

  // Reads a 16-bit array (a count, then the values); writes it when
  // storing. A stored array longer than kCapacity fails the archive.
  void Serialize(platform::archive::Archive& ar);

 private:
  int16_t values_[kCapacity] = {-1, -1, -1};
  uint8_t size_ = 0;
};

// One item of a rule: one to three tests on one word. `Kinds` and `Values`
// are parallel (kind, pool index). A plain value with no class header,
// held by value in its rule (a pair's tables hold hundreds of thousands): its
// archive form is that of a persistent object of class "CItemKeyWord",
// whose references the rule reads and writes itself.
class QOB_RULES_API CItemKeyWord {
 public:
  // The class an archive names for an item. The archive never creates an
  // object of it: a rule reads its items into place.
  static const platform::archive::ClassInfo& StaticClass();

  // Empties both arrays.
  void Clear();
  // Archive order: Kinds, Values (each a 16-bit array).
  static constexpr size_t kMinArchiveBytes = 6;  // class reference, two empty arrays
  void Serialize(platform::archive::Archive& ar);

  CItemTestValues Kinds;   // MatchKind of each test
  CItemTestValues Values;  // pool index of each test's text
};
static_assert(sizeof(CItemKeyWord) == 2 * sizeof(CItemTestValues));

// One rule: its items (the MATCH expression) and its three lists of action
// records.
class QOB_RULES_API CMatchItem : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CMatchItem)

 public:
  // Where the lists take their storage: the heap, or an entry's block.
  using allocator_type = std::pmr::polymorphic_allocator<std::byte>;

  CMatchItem() = default;
  explicit CMatchItem(allocator_type storage)
      : Items(storage), Actions(storage), PhraseActions(storage), ExecuteActions(storage) {}
  ~CMatchItem() override;

  // Empties the items and the records; AnchorItem and CmdType -1.
  virtual void Clear();
  // Copies AnchorItem, CmdType, the items and the records.
  virtual void CopyFrom(const CMatchItem& other);
  virtual int GetAnchorItem() const { return AnchorItem; }
  // AnchorItem := the first item whose first test is KWRD, else -1.
  virtual void ComputeAnchorItem();
  // Archive order: Items, Actions, PhraseActions, ExecuteActions (object
  // arrays; a record not Present as a null reference), AnchorItem, CmdType.
  void Serialize(platform::archive::Archive& ar) override;

  std::pmr::vector<CItemKeyWord> Items;  // MATCH order
  CActionList Actions;                   // ACTION block
  CActionList PhraseActions;             // PHRASE block
  CActionList ExecuteActions;            // EXECUTE block
  int16_t AnchorItem = -1;               // first item testing KWRD; -1 when none
  int16_t CmdType = -1;                  // pool 18 index of the CMDTYPE text; -1 for KEYWORD rules
};

// Ends a rule: deletes one made on the heap, only destroys one that lies
// in its entry's storage (the entry frees the storage as a whole), and
// leaves one borrowed from another entry of the table to that entry.
// Converts from std::default_delete, so that a rule made by
// std::make_unique may join an entry.
struct QOB_RULES_API CRuleDeleter {
  CRuleDeleter() = default;
  CRuleDeleter(std::default_delete<CMatchItem>) {}  // NOLINT(google-explicit-constructor)
  void operator()(CMatchItem* rule) const;

  bool in_entry_storage = false;
  bool borrowed = false;
};

using CMatchItemPtr = std::unique_ptr<CMatchItem, CRuleDeleter>;

// The storage of the rules an entry reads from an archive: blocks taken in
// turn, freed together. A block is sized by the reader (SetNextBlock) from
// what the rules read so far took, so that an entry's storage ends close
// to what its rules need. Not thread-safe; one entry's.
class QOB_RULES_API CRuleStorage final : public std::pmr::memory_resource {
 public:
  explicit CRuleStorage(size_t first_block) : next_block_(first_block) {}
  ~CRuleStorage() override;
  CRuleStorage(const CRuleStorage&) = delete;
  CRuleStorage& operator=(const CRuleStorage&) = delete;

  // The size of the block taken when the current one runs out (at least
  // the request).
  void SetNextBlock(size_t bytes) { next_block_ = bytes; }
  // The bytes handed out so far.
  size_t used() const { return used_; }

 private:
  void* do_allocate(size_t bytes, size_t alignment) override;
  void do_deallocate(void*, size_t, size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }

  struct Block {
    Block* previous;
  };
  Block* last_ = nullptr;
  char* at_ = nullptr;
  char* end_ = nullptr;
  size_t next_block_;
  size_t used_ = 0;
};

// The rules filed under one keyword or wildcard name. `Value` is -1 and
// `Words` empty.
class QOB_RULES_API CKeyWordEntry : public CStringWordArrayEntry {
  PLATFORM_DECLARE_SERIAL(CKeyWordEntry)

 public:
  CKeyWordEntry() = default;
  ~CKeyWordEntry() override;

  // Text empty, Words empty, Value -1, rules deleted.
  void Clear() override;
  // Clears, then copies Text, Value, Words and deep copies of every rule.
  virtual void CopyFrom(const CKeyWordEntry& other);
  // Appends deep copies of every rule of `other`.
  virtual void AppendRules(const CKeyWordEntry& other);
  // Archive order: the CStringWordArrayEntry data, then Rules. Stored in a
  // table, a rule equal to one stored before in the table is stored as a
  // reference to it; loaded, such a rule is borrowed from the entry that
  // holds it, and lives as long as that entry (the table's entries are
  // loaded and dropped together).
  void Serialize(platform::archive::Archive& ar) override;
  // The rules part of Serialize alone: a table keeps each entry's rules in
  // a block of their own, read when the entry is first asked for.
  void SerializeRules(platform::archive::Archive& ar);

  std::vector<CMatchItemPtr> Rules;  // source order

 private:
  // The block the rules read from an archive lie in; null when none were.
  std::unique_ptr<CRuleStorage> storage_;
};

}  // namespace qob
