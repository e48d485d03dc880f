// CHugeDic: keyed look-ups and reads of the current entry.
#include <algorithm>

#include "huge_dic_lock.h"
#include "qob/dictionary/huge_dic.h"
#include "storage_io.h"

namespace qob {

using dictionary_internal::CurrentKey;
using dictionary_internal::DecodeData;
using dictionary_internal::ReadCurrentBlock;
using dictionary_internal::ReadKeyAt;

// Reads the entry at the handle's current position. `data` is written only when the block was
// read, and the block is decoded as plain text only when Plain is 1.
bool CHugeDic::ReadDataOf(LbHandle handle, std::string& data) const {
  std::string block;
  if (!ReadCurrentBlock(handle, block)) return false;
  data = DecodeData(std::move(block), Plain == 1);
  return true;
}

// With one part or none, only the main handle is searched and CurrentPart stays. Otherwise parts
// are tried in list order, so the first part holding the key wins and becomes current; a user part
// inserted at index 0 is asked before the main part.
int CHugeDic::FindKey(const std::string& key) {
  if (PartCount <= 1) return LbFind(MainHandle, key.c_str(), nullptr, 0) != 0 ? 1 : 0;
  for (int32_t i = 0; i < PartCount; ++i) {
    if (LbFind(Parts[i], key.c_str(), nullptr, 0) != 0) {
      CurrentPart = i;
      return 1;
    }
  }
  return 0;
}

int CHugeDic::Find(const std::string& key) {
  ReleaseLock lock(*this);
  return FindKey(key);
}

int CHugeDic::ContainsKey(const std::string& key) {
  ReleaseLock lock(*this);
  // The part and position that FindKey moves are put back, so a caller walking the dictionary
  // keeps its place; a negative saved position is left alone.
  const int32_t saved_part = CurrentPart;
  const LbHandle saved_handle = CurrentHandle();
  const int32_t saved_position = LbGetPosition(saved_handle);
  const int found = FindKey(key);
  CurrentPart = saved_part;
  if (saved_position >= 0) LbSetPosition(saved_handle, saved_position);
  return found;
}

int CHugeDic::Lookup(const std::string& key, std::string& data) {
  ReleaseLock lock(*this);
  if (FindKey(key) == 0) return 0;  // a miss leaves `data` as it was
  return ReadCurrentData(data);
}

// Unlike FindKey, a single part is still searched through Parts. A found key whose block cannot be
// read gives 0 with `data` unchanged, though CurrentPart has already moved.
int CHugeDic::FindInParts(const std::string& key, std::string& data) {
  for (int32_t i = 0; i < PartCount; ++i) {
    if (LbFind(Parts[i], key.c_str(), nullptr, 0) != 0) {
      CurrentPart = i;
      std::string found;
      if (!ReadDataOf(Parts[i], found)) return 0;
      data = std::move(found);
      return 1;
    }
  }
  return 0;
}

int CHugeDic::FindInParts(const std::string& key) {
  for (int32_t i = 0; i < PartCount; ++i) {
    if (LbFind(Parts[i], key.c_str(), nullptr, 0) != 0) {
      CurrentPart = i;
      return 1;
    }
  }
  return 0;
}

// An exact hit in any part returns at once. Otherwise the last part answering 1 becomes current:
// parts answering 1, 0, 1 leave CurrentPart at 2 and return 1.
int CHugeDic::FindExactOrPartial(const std::string& key) {
  int32_t partial_part = -1;
  for (int32_t i = 0; i < PartCount; ++i) {
    const int answer = LbFindPartial(Parts[i], key.c_str());
    if (answer == 2) {
      CurrentPart = i;
      return 2;
    }
    if (answer == 1) partial_part = i;
  }
  if (partial_part < 0) return 0;
  CurrentPart = partial_part;
  return 1;
}

int CHugeDic::FindExactOrPartial(const std::string& key, std::string& data) {
  int32_t partial_part = -1;
  for (int32_t i = 0; i < PartCount; ++i) {
    const int answer = LbFindPartial(Parts[i], key.c_str());
    if (answer == 2) {
      CurrentPart = i;
      std::string found;
      // An exact hit whose data cannot be read still returns 2, with `data` as it was.
      if (ReadDataOf(Parts[i], found)) data = std::move(found);
      return 2;
    }
    if (answer == 1) partial_part = i;
  }
  if (partial_part < 0) return 0;
  CurrentPart = partial_part;
  return 1;
}

int CHugeDic::FindLongestPart(const std::string& word, std::string& data, bool suffix) {
  ReleaseLock lock(*this);
  if (word.empty() || MainHandle == 0) return 0;
  // Only the main handle is searched, and the longest piece is tried first, one byte shorter each
  // time. For "unable" as a suffix the pieces asked are "unable", "nable", and so on down to "e".
  for (size_t n = word.size(); n >= 1; --n) {
    const std::string candidate = suffix ? word.substr(word.size() - n) : word.substr(0, n);
    if (LbFind(MainHandle, candidate.c_str(), nullptr, 0) == 0) continue;
    std::string found;
    if (!ReadDataOf(MainHandle, found)) return 0;
    data = std::move(found);
    return 1;
  }
  return 0;
}

int CHugeDic::FindLongestPrefix(const std::string& word, std::string& data) {
  return FindLongestPart(word, data, false);
}

int CHugeDic::FindLongestSuffix(const std::string& word, std::string& data) {
  return FindLongestPart(word, data, true);
}

// Only each part's current key is compared, so the answer depends on where earlier searches left
// the parts. "new" matches a current key "new york" but not "newt".
int CHugeDic::HasKeyStartingWith(const std::string& word) {
  const std::string phrase_start = word + ' ';
  for (int32_t i = 0; i < PartCount; ++i) {
    const std::string key = CurrentKey(Parts[i]);
    if (key.compare(0, phrase_start.size(), phrase_start) == 0) return 1;
  }
  return 0;
}

int CHugeDic::ReadCurrentData(std::string& data) {
  if (ReadDataOf(CurrentHandle(), data)) return 1;
  // A failed read clears `data`, unlike a missed Lookup, which leaves it untouched.
  data.clear();
  return 0;
}

int CHugeDic::ReadCurrentEntry(std::string& key, std::string& data) {
  const LbHandle handle = CurrentHandle();
  if (ReadKeyAt(handle, LbGetPosition(handle), key) && ReadDataOf(handle, data)) return 1;
  key.clear();
  data.clear();
  return 0;
}

std::string CHugeDic::GetCurrentKeyOfPart(int32_t index) {
  if (index < 0 || index >= PartCount) return {};
  return CurrentKey(Parts[index]);
}

// The sum is taken in 64 bits and capped at INT32_MAX, so many large parts give the cap rather
// than a wrapped count; with no parts it is 0.
int32_t CHugeDic::GetCount() {
  ReleaseLock lock(*this);
  int64_t total = 0;
  for (int32_t i = 0; i < PartCount; ++i) total += LbCount(Parts[i]);
  return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

bool CHugeDic::IsEmpty() const {
  int64_t total = 0;
  for (int32_t i = 0; i < PartCount; ++i) total += LbCount(Parts[i]);
  return total == 0;
}

}  // namespace qob
