/*
 * Keeps the live-object list as one map from (kind, address) to serial, guarded by a single mutex
 * in a table that is allocated once and never freed. AddLiveObject hands out the next value of one
 * counter shared by every kind. LiveSerial and RemoveLiveObject look up that same key, and
 * LiveObjectCount walks the run of entries of one kind.
 */
#include "platform/modules/live_objects.h"

#include <map>
#include <mutex>
#include <utility>

namespace platform::modules {
namespace {

using Key = std::pair<uint32_t, uintptr_t>;

struct LiveTable {
  std::mutex mu;
  std::map<Key, uint64_t> serials;
  // Pre-incremented before use, so the first serial is 1 and 0 stays free to mean "not listed".
  uint64_t last_serial = 0;
};

// Never destroyed: objects of other libraries may leave the table while the
// process ends, after this library's statics would have gone.
LiveTable& Table() {
  static LiveTable* table = new LiveTable;
  return *table;
}

Key KeyOf(LiveKind kind, const void* object) {
  return {static_cast<uint32_t>(kind), reinterpret_cast<uintptr_t>(object)};
}

}  // namespace

uint64_t AddLiveObject(LiveKind kind, const void* object) {
  if (!object) return 0;
  LiveTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mu);
  const uint64_t serial = ++t.last_serial;
  // Assignment overwrites, so an address added again replaces its serial: first added as 3, added
  // again as 7, a holder that kept 3 no longer matches.
  t.serials[KeyOf(kind, object)] = serial;
  return serial;
}

void RemoveLiveObject(LiveKind kind, const void* object) {
  LiveTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mu);
  t.serials.erase(KeyOf(kind, object));
}

uint64_t LiveSerial(LiveKind kind, const void* object) {
  if (!object) return 0;
  LiveTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mu);
  const auto it = t.serials.find(KeyOf(kind, object));
  return it == t.serials.end() ? 0 : it->second;
}

size_t LiveObjectCount(LiveKind kind) {
  LiveTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mu);
  const uint32_t k = static_cast<uint32_t>(kind);
  size_t n = 0;
  // Keys sort by kind first, then address, so lower_bound({k, 0}) lands on the first entry of kind
  // k and the loop stops at the first entry of another kind.
  for (auto it = t.serials.lower_bound({k, 0}); it != t.serials.end() && it->first.first == k;
       ++it) {
    ++n;
  }
  return n;
}

}  // namespace platform::modules
