#include "qob/word.h"

#include <cctype>
#include <new>

#include "qob/archive_util.h"

namespace qob {

PLATFORM_IMPLEMENT_SERIAL(CWord, "CWord", 0)

// Under the address sanitizer every word goes to the heap, so that a use of
// a freed word is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define QOB_WORD_BLOCKS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QOB_WORD_BLOCKS_FROM_HEAP 1
#endif
#endif

#ifndef QOB_WORD_BLOCKS_FROM_HEAP
namespace {

// The freed word blocks one thread keeps: at most kKeptWordBlocks, linked
// through their first bytes, all of sizeof(CWord). The list is trivially
// destructible, so it stays readable to the thread's very end; a guard
// object, made when the thread first keeps a block, gives the blocks back
// to the heap when the thread ends, and from then on a freed word goes
// straight to the heap.
constexpr uint32_t kKeptWordBlocks = 64;

struct FreeWordBlock {
  FreeWordBlock* next;
};

struct KeptWordBlocks {
  FreeWordBlock* head;
  uint32_t count;
  bool guarded;  // the guard below exists for this thread
  bool gone;     // the thread is ending: keep nothing more
};

thread_local KeptWordBlocks t_word_blocks{nullptr, 0, false, false};

struct KeptWordBlocksGuard {
  ~KeptWordBlocksGuard() {
    KeptWordBlocks& kept = t_word_blocks;
    kept.gone = true;
    while (kept.head != nullptr) {
      FreeWordBlock* block = kept.head;
      kept.head = block->next;
      ::operator delete(block);
    }
    kept.count = 0;
  }
};

thread_local KeptWordBlocksGuard t_word_blocks_guard;

}  // namespace

void* CWord::operator new(size_t size) {
  KeptWordBlocks& kept = t_word_blocks;
  if (size == sizeof(CWord) && kept.head != nullptr) {
    FreeWordBlock* block = kept.head;
    kept.head = block->next;
    --kept.count;
    return block;
  }
  return ::operator new(size);
}

void CWord::operator delete(void* block, size_t size) noexcept {
  if (block == nullptr) return;
  KeptWordBlocks& kept = t_word_blocks;
  if (size == sizeof(CWord) && !kept.gone && kept.count < kKeptWordBlocks) {
    if (!kept.guarded) {
      (void)&t_word_blocks_guard;  // made now, so that it runs at the thread's end
      kept.guarded = true;
    }
    kept.head = ::new (block) FreeWordBlock{kept.head};
    ++kept.count;
    return;
  }
  ::operator delete(block);
}
#else
void* CWord::operator new(size_t size) { return ::operator new(size); }

void CWord::operator delete(void* block, size_t) noexcept { ::operator delete(block); }
#endif

CWord::CWord(const CWord& other) : platform::archive::Serializable(), CWordFields() {
  Assign(other);
}

CWord::~CWord() = default;

void CWord::Assign(const CWord& other) {
  if (this == &other) return;
  // Copy into fresh containers first: `other` may be one of our own
  // components, which the replacement below frees.
  std::vector<std::unique_ptr<CWordEsp>> readings;
  readings.reserve(other.Readings.size());
  for (const auto& r : other.Readings) readings.push_back(std::make_unique<CWordEsp>(*r));
  std::vector<std::unique_ptr<CWord>> components;
  components.reserve(other.Components.size());
  for (const auto& c : other.Components) components.push_back(std::make_unique<CWord>(*c));

  std::string kept = std::move(ReservedText4);
  static_cast<CWordFields&>(*this) = other;
  ReservedText4 = std::move(kept);
  Readings = std::move(readings);
  Components = std::move(components);
}

void CWord::Serialize(platform::archive::Archive& ar) {
  for (std::string* text : {&Text, &Key, &ProperNounText, &Translation, &Root, &EntryData,
                            &ReservedText1, &EntryC, &Type, &SecondType, &ReservedText2,
                            &ReservedText3, &PrefixTranslation, &SuffixTranslation, &OfText,
                            &LastPrepText}) {
    ar.Transfer(*text);
  }
  // Article and Grade follow TokenClass in both directions.
  for (int32_t* value : {&Mood, &CaseClass, &Gender, &Number, &Person, &Tense, &TokenClass,
                         &Article, &Grade}) {
    ar.TransferUInt16(*value);
  }
  ar.Transfer(InsertNumber);
  for (bool* flag : {&NoLookup, &LookedUp, &ByRule, &Resolved, &Deleted, &PluralMark,
                     &RomanNumeral, &Quoted, &Ordinal, &TypeChanged, &Reflexive,
                     &PrepWithoutArticle, &FeminineMark, &Abbreviation, &OfNotArticle,
                     &FirstNotArticle}) {
    TransferFlag16(ar, *flag);
  }
  ar.Transfer(ReservedText7);
  ar.Transfer(ReservedInt2);
  ar.TransferInt16(Reference);
  TransferChar16(ar, Pattern);
  ar.TransferInt16(ReservedInt3);
  for (int16_t* value : {&ReservedShort1, &AddNumber, &MoodSet, &ReservedShort2, &ReservedShort3,
                         &ReservedShort4}) {
    ar.Transfer(*value);
  }
  for (std::string* text : {&OriginalTranslation, &EntryI, &ReservedText5, &ReservedText6,
                            &SavedType}) {
    ar.Transfer(*text);
  }
  ar.Transfer(EntryState);
  ar.Transfer(PendingText);
  if (ar.IsLoading()) Readings.clear();
  TransferOwnedArray(ar, Readings);
}

std::string CWord::OrdinalEndingIn(std::string_view code) const {
  if (!Ordinal || OrdinalEnding.empty()) return OrdinalEnding;
  if (code == "Es") return Gender == 1 ? "\xAA" : "\xBA";
  if (code == "En") {
    // By the number's last two digits: 1st, 2nd, 3rd, but 11th to 13th.
    const std::string& number = Translation.empty() ? Text : Translation;
    if (number.empty() || !std::isdigit(static_cast<unsigned char>(number.back()))) {
      return OrdinalEnding;
    }
    const int last = number.back() - '0';
    const bool teen = number.size() >= 2 && number[number.size() - 2] == '1';
    if (!teen && last == 1) return "st";
    if (!teen && last == 2) return "nd";
    if (!teen && last == 3) return "rd";
    return "th";
  }
  return OrdinalEnding;
}

}  // namespace qob
