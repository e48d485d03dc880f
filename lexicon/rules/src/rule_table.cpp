#include "qob/rules/rule_table.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "load_checks.h"

namespace qob {
namespace {

// The bounds of the values a table's rules may hold: its pools' sizes.
rules_internal::LoadChecks ChecksOf(const CCompiledRuleTable& table) {
  auto size = [&table](int pool) {
    return static_cast<uint32_t>(table.StringPools[static_cast<size_t>(pool)].GetSize());
  };
  rules_internal::LoadChecks checks;
  for (size_t kind = 0; kind < checks.value_bounds.size(); ++kind) {
    const int pool = PoolOfMatchKind(static_cast<int>(kind));
    checks.value_bounds[kind] = pool >= 0 ? size(pool) : rules_internal::LoadChecks::kAnyValue;
  }
  checks.cmd_types = size(kCmdTypeNames);
  checks.insert_texts = size(kInsertTexts);
  checks.gram_types = size(kGramTypeTexts);
  checks.translations = size(kTranslationTexts);
  checks.sem_fields = size(kSemFieldTexts);
  checks.add_keys = size(kAddKeyTexts);
  checks.add_data = size(kAddDataTexts);
  checks.keys = size(kKeyTexts);
  checks.add_backs = size(kAddBackTexts);
  return checks;
}

// The checks of Validate before the rules: each pool consistent, and at
// most kMaxEntries entries.
bool PoolsAndEntriesHold(const CCompiledRuleTable& table, std::string* reason) {
  for (const CFixedAndOrderStrArray& pool : table.StringPools) {
    if (!pool.IsConsistent()) {
      if (reason) *reason = "inconsistent string pool in a rule table";
      return false;
    }
  }
  if (table.KeywordEntries.GetSize() > CCompiledRuleTable::kMaxEntries) {
    if (reason) *reason = "too many keyword entries in a rule table";
    return false;
  }
  return true;
}

// The checks of Validate on one entry's rules.
bool RulesHold(const CKeyWordEntry& entry, const rules_internal::LoadChecks& checks,
               std::string* reason) {
  auto fail = [reason](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  for (const auto& rule : entry.Rules) {
    if (!rules_internal::LoadChecks::InPool(rule->CmdType, checks.cmd_types))
      return fail(rules_internal::kBadCommandType);
    for (const auto& item : rule->Items) {
      if (item.Kinds.size() != item.Values.size()) return fail(rules_internal::kUnequalItem);
      if (!checks.ItemFits(item)) return fail(rules_internal::kBadTestText);
    }
    for (const auto* records : {&rule->Actions, &rule->PhraseActions, &rule->ExecuteActions}) {
      for (const CActionPhrase& r : *records) {
        if (!checks.RecordFits(r)) return fail(rules_internal::kBadRecordText);
      }
    }
  }
  return true;
}

}  // namespace

RuleBlocksSum RuleBlocksChecksum(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  RuleBlocksSum sum;
  auto add = [&sum](uint64_t word) {
    sum.words += word;
    sum.weighted += sum.words;
  };
  size_t at = 0;
  for (; at + 8 <= bytes.size(); at += 8) {
    uint64_t word;
    std::memcpy(&word, p + at, 8);  // one load: bytes one at a time cost eight
    if constexpr (std::endian::native == std::endian::big) {
      uint64_t swapped = 0;
      for (int b = 0; b < 8; ++b) swapped = swapped << 8 | (word >> (8 * b) & 0xFF);
      word = swapped;
    }
    add(word);
  }
  if (at < bytes.size()) {
    uint64_t word = 0;
    for (size_t b = at; b < bytes.size(); ++b) word |= uint64_t{p[b]} << (8 * (b - at));
    add(word);
  }
  return sum;
}

namespace {

// The smallest stored entry: a one-byte name length and two 32-bit numbers.
constexpr size_t kMinStoredEntryBytes = 9;

}  // namespace

PLATFORM_IMPLEMENT_SERIAL(CCompiledRuleTable, "CCompiledRuleTable", 1)

CCompiledRuleTable::CCompiledRuleTable() { Clear(); }

CCompiledRuleTable::~CCompiledRuleTable() = default;

void CCompiledRuleTable::Clear() {
  for (CFixedAndOrderStrArray& pool : StringPools) pool.Clear();
  KeywordEntries.RemoveAll();
  ForgetBlocks();
  Reserved = {-1, -1, -1};
}

void CCompiledRuleTable::ForgetBlocks() {
  blocks_.clear();
  block_bytes_.reset();
  block_states_.reset();
  block_error_.clear();
}

int CCompiledRuleTable::FindEntryIndex(std::string_view name) const {
  // The array's own binary search, probe for probe, with the comparison
  // written out: the rule passes look up every key of every word, and most
  // probes are decided by the first byte. Most keys are absent: the filter
  // tells most of those in a few steps.
  if (!KeywordEntries.MayHold(name)) return kAbsent;
  int low = 0;
  int high = KeywordEntries.GetSize() - 1;
  const auto* key = reinterpret_cast<const unsigned char*>(name.data());
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    const std::string& text = KeywordEntries.KeyAt(mid);
    int cmp;
    if (!name.empty() && !text.empty() && key[0] != static_cast<unsigned char>(text[0])) {
      cmp = key[0] < static_cast<unsigned char>(text[0]) ? -1 : 1;
    } else {
      cmp = CompareKeys(name, text);
    }
    if (cmp == 0) return mid;
    if (cmp < 0) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  return kAbsent;
}

CKeyWordEntry* CCompiledRuleTable::KnownEntryAt(int position) const {
  if (position < 0 || position >= KeywordEntries.GetSize()) return nullptr;
  return KeywordEntries.GetAt(position);
}

CKeyWordEntry* CCompiledRuleTable::ReadBlock(int position) const {
  const std::lock_guard<std::mutex> lock(block_mutex_);
  std::atomic<uint8_t>& state = block_states_[static_cast<size_t>(position)];
  CKeyWordEntry* entry = KeywordEntries.GetAt(position);
  // Another thread may have settled it while this one waited.
  if (const uint8_t settled = state.load(std::memory_order_relaxed); settled != kBlockUnread)
    return settled == kBlockRead ? entry : nullptr;
  const Block& block = blocks_[static_cast<size_t>(position)];
  // Read in place: the run of bytes lives as long as the table.
  platform::archive::ViewStream stream(
      std::string_view(block_bytes_->data() + block.offset, block.length));
  platform::archive::Archive ar(stream, platform::archive::Archive::Mode::kLoad);
  rules_internal::LoadChecks checks = ChecksOf(*this);
  checks.first_object = ar.ObjectCount();
  {
    const rules_internal::LoadChecksScope scope(&checks);
    entry->SerializeRules(ar);
  }
  // The rules are read into objects of their own: the block's pages need
  // not stay resident (the large entries' blocks run to megabytes).
  block_bytes_->ReleasePages(block.offset, block.length);
  std::string reason;
  if (ar.ok() && stream.Remaining() != 0) ar.Fail("bytes left over in a rule block");
  if (ar.ok() && checks.rules_checked != entry->Rules.size() &&
      !RulesHold(*entry, checks, &reason)) {
    ar.Fail(reason);
  }
  if (!ar.ok()) {
    entry->Rules.clear();
    if (block_error_.empty()) block_error_ = ar.error();
    state.store(kBlockFailed, std::memory_order_release);
    return nullptr;
  }
  state.store(kBlockRead, std::memory_order_release);
  return entry;
}

bool CCompiledRuleTable::ReadAllBlocks() const {
  bool all = true;
  for (int e = 0; e < static_cast<int>(blocks_.size()); ++e) {
    if (EntryAt(e) == nullptr) all = false;
  }
  return all;
}

std::string CCompiledRuleTable::BlockError() const {
  const std::lock_guard<std::mutex> lock(block_mutex_);
  return block_error_;
}

const std::string* CCompiledRuleTable::PoolText(int pool, int index) const {
  if (pool < 0 || pool >= kRulePoolCount) return nullptr;
  const int i = static_cast<uint16_t>(index);
  if (i == 0xFFFF) return nullptr;
  return StringPools[static_cast<size_t>(pool)].TextAt(i);
}

void CCompiledRuleTable::TakeFrom(CCompiledRuleTable& other) {
  if (&other == this) return;
  Clear();
  for (size_t p = 0; p < StringPools.size(); ++p) {
    StringPools[p].Sorted.Swap(other.StringPools[p].Sorted);
    StringPools[p].Texts.swap(other.StringPools[p].Texts);
  }
  KeywordEntries.Swap(other.KeywordEntries);
  blocks_.swap(other.blocks_);
  block_bytes_.swap(other.block_bytes_);
  block_states_.swap(other.block_states_);
  block_error_.swap(other.block_error_);
  Reserved = other.Reserved;
  other.Clear();
}

bool CCompiledRuleTable::Validate(std::string* reason) const {
  if (!PoolsAndEntriesHold(*this, reason)) return false;
  if (!ReadAllBlocks()) {
    if (reason) *reason = BlockError();
    return false;
  }
  const rules_internal::LoadChecks checks = ChecksOf(*this);
  for (int e = 0; e < KeywordEntries.GetSize(); ++e) {
    if (!RulesHold(*KeywordEntries.GetAt(e), checks, reason)) return false;
  }
  return true;
}

void CCompiledRuleTable::Serialize(platform::archive::Archive& ar) {
  if (ar.IsLoading()) Clear();
  for (CFixedAndOrderStrArray& pool : StringPools) pool.Serialize(ar);
  if (!ar.IsLoading()) {
    // A loaded table writes every entry's rules, read or not.
    if (!ReadAllBlocks()) return ar.Fail(BlockError());
    const int n = KeywordEntries.GetSize();
    std::vector<Block> places(static_cast<size_t>(n));
    std::string bytes;
    std::map<std::string, uint32_t> placed;  // block bytes -> offset
    for (int e = 0; e < n && ar.ok(); ++e) {
      platform::archive::MemoryStream stream;
      {
        platform::archive::Archive block(stream, platform::archive::Archive::Mode::kStore);
        rules_internal::StoredRules stored;
        const rules_internal::StoredRulesScope scope(&stored);
        KeywordEntries.GetAt(e)->SerializeRules(block);
        if (!block.ok()) ar.Fail(block.error());
      }
      std::string data = stream.TakeData();
      const auto [at, added] = placed.emplace(std::move(data), static_cast<uint32_t>(bytes.size()));
      if (added) bytes += at->first;
      places[static_cast<size_t>(e)] = {at->second, static_cast<uint32_t>(at->first.size())};
    }
    if (bytes.size() > UINT32_MAX) ar.Fail("rule blocks too large");
    ar.WriteCount(static_cast<uint32_t>(n));
    for (int e = 0; e < n; ++e) {
      ar.WriteString(KeywordEntries.GetAt(e)->Text);
      ar.WriteU32(places[static_cast<size_t>(e)].offset);
      ar.WriteU32(places[static_cast<size_t>(e)].length);
    }
    ar.WriteU32(static_cast<uint32_t>(bytes.size()));
    const RuleBlocksSum sum = RuleBlocksChecksum(std::string_view(bytes.data(), bytes.size()));
    ar.WriteU64(sum.words);
    ar.WriteU64(sum.weighted);
    ar.WriteBytes(bytes.data(), bytes.size());
    for (int16_t& r : Reserved) ar.Transfer(r);
    return;
  }
  // The names and the places of the blocks now; each block's rules are
  // read and checked against the pools on the entry's first look-up.
  const uint32_t n = ar.ReadCount(kMinStoredEntryBytes);
  if (ar.ok() && n > static_cast<uint32_t>(kMaxEntries))
    ar.Fail("too many keyword entries in a rule table");
  std::vector<std::unique_ptr<CKeyWordEntry>> entries;
  std::vector<Block> blocks;
  if (ar.ok()) {
    entries.reserve(n);
    blocks.reserve(n);
  }
  for (uint32_t e = 0; e < n && ar.ok(); ++e) {
    auto entry = std::make_unique<CKeyWordEntry>();
    entry->Text = ar.ReadString();
    Block block;
    block.offset = ar.ReadU32();
    block.length = ar.ReadU32();
    if (ar.ok() && !entries.empty() && CompareKeys(entries.back()->Text, entry->Text) >= 0)
      ar.Fail("keyword entries out of order in a rule table");
    entries.push_back(std::move(entry));
    blocks.push_back(block);
  }
  const uint32_t size = ar.ok() ? ar.ReadU32() : 0;
  RuleBlocksSum checksum;
  if (ar.ok()) checksum.words = ar.ReadU64();
  if (ar.ok()) checksum.weighted = ar.ReadU64();
  if (ar.ok() && size > ar.stream().Remaining()) ar.Fail("rule blocks past the end of the archive");
  if (ar.ok()) block_bytes_ = ar.ReadRun(size);
  // A block damaged on disk fails the opening here, not its entry's first
  // look-up: a block that fails later is a builder's fault (BlockError).
  if (ar.ok() && RuleBlocksChecksum(std::string_view(block_bytes_->data(), size)) != checksum)
    ar.Fail("rule blocks damaged (checksum mismatch)");
  // The check touched every block, and a sentence reads only a few dozen:
  // the rest need not stay resident.
  if (ar.ok()) block_bytes_->ReleasePages(0, size);
  for (const Block& block : blocks) {
    if (!ar.ok()) break;
    if (uint64_t{block.offset} + block.length > size) ar.Fail("rule block outside the blocks");
  }
  for (int16_t& r : Reserved) ar.Transfer(r);
  if (ar.ok()) {
    KeywordEntries.AssignSorted(std::move(entries));
    blocks_ = std::move(blocks);
    block_states_ = std::make_unique<std::atomic<uint8_t>[]>(blocks_.size());
    std::string reason;
    if (!PoolsAndEntriesHold(*this, &reason)) ar.Fail(reason);
  }
  if (!ar.ok()) Clear();
}

}  // namespace qob
