// The process-wide table of live objects, by kind.
//
// Some objects cross deliverables as plain addresses: a client hands a
// pointer back (as an intptr_t) and the receiver must know whether it still
// names a live object of the expected kind before touching it. Each such
// object adds itself to this table when it is constructed and removes itself
// when it is destroyed; a receiver asks the table instead of trusting the
// address. The table lives in the platform library, so every deliverable of
// the process, whatever copy of the object's code it carries, records into
// the same table.
//
// The table does not own what it lists. Each entry carries a serial number,
// unique for the process's life: a holder that keeps an address for later
// keeps the serial too and checks both, so a new object that the allocator
// placed at a freed address is not taken for the old one.
//
// Thread-safe: one mutex guards the table. A yes from IsLive is only as good
// as the caller's own guarantee that no other thread destroys the object
// meanwhile (the objects listed here are used on one thread at a time).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api.h"

namespace platform::modules {

// The kinds of object listed. A kind keeps its number for good.
enum class LiveKind : uint32_t {
  kDictionary = 1,  // qob::CHugeDic
  kTest = 0xFFFF,   // for the table's own tests
};

// Lists `object` as live and returns its serial (never 0); 0 for null. An
// object added again keeps a new serial.
PLATFORM_API uint64_t AddLiveObject(LiveKind kind, const void* object);

// Removes `object` from the list; nothing when it is not listed.
PLATFORM_API void RemoveLiveObject(LiveKind kind, const void* object);

// The serial of `object` while it is listed as `kind`, else 0.
PLATFORM_API uint64_t LiveSerial(LiveKind kind, const void* object);

// True while `object` is listed as `kind`.
inline bool IsLiveObject(LiveKind kind, const void* object) {
  return LiveSerial(kind, object) != 0;
}

// True while `object` is listed as `kind` with the serial `serial`.
inline bool IsSameLiveObject(LiveKind kind, const void* object, uint64_t serial) {
  return serial != 0 && LiveSerial(kind, object) == serial;
}

// How many objects of `kind` are listed.
PLATFORM_API size_t LiveObjectCount(LiveKind kind);

}  // namespace platform::modules
