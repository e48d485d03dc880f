// CHugeDic: adding, replacing and deleting entries; the data complement.
#include "huge_dic_lock.h"
#include "qob/dictionary/huge_dic.h"
#include "storage_io.h"

namespace qob {

using dictionary_internal::CurrentKey;
using dictionary_internal::EncodeData;

void CHugeDic::Scramble(std::string& text) const {
  if (Plain == 1) return;
  for (char& c : text) c = static_cast<char>(~static_cast<unsigned char>(c));
}

int CHugeDic::StoreEntry(const std::string& key, const std::string& data, bool replace) {
  ReleaseLock lock(*this);
  const LbHandle target = UserPartHandle != 0 ? UserPartHandle : MainHandle;
  if (target == 0) return 0;
  const std::string stored = EncodeData(data, Plain == 1);
  if (stored.size() > static_cast<size_t>(LB_MAX_DATA_SIZE)) return 0;
  const auto size = static_cast<int32_t>(stored.size());
  const int32_t result = replace ? LbPut(target, key.c_str(), stored.data(), size)
                                 : LbAdd(target, key.c_str(), stored.data(), size);
  return result != 0 ? 1 : 0;
}

int CHugeDic::AddEntry(const std::string& key, const std::string& data) {
  return StoreEntry(key, data, false);
}

int CHugeDic::PutEntry(const std::string& key, const std::string& data) {
  return StoreEntry(key, data, true);
}

int CHugeDic::DeleteCurrent() {
  ReleaseLock lock(*this);
  const LbHandle handle = CurrentHandle();
  const std::string key = CurrentKey(handle);
  if (key.empty()) return 0;
  if (LbDelete(handle, LbGetPosition(handle)) == 0) return 0;
  if (PartCount <= 1) return 1;
  // Every part back on the deleted key (or the first greater one), then the
  // smallest of them current: the merged position after the deleted entry.
  for (int32_t i = 0; i < PartCount; ++i) LbFind(Parts[i], key.c_str(), nullptr, 0);
  SelectSmallestCurrent();
  return 1;
}

}  // namespace qob
