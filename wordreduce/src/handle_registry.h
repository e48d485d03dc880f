// The live reduction handles of the process.
//
// A reduction handle crosses the exported functions as the address of its
// CHandleData written as a pointer-sized integer. Every handle a caller
// passes back is looked up here, so a freed, made-up or mixed-up handle finds
// nothing and the export gives its failure value instead of touching memory.
//
// The registry owns the handles from Add to Destroy. Thread-safe: one mutex
// guards the table; a handle found is not guarded (each reduction handle is
// used by one caller at a time).
#pragma once

#include <cstdint>
#include <memory>

#include "analysis.h"
#include "platform/modules/handle_table.h"

namespace stemora {

class HandleRegistry {
 public:
  // The process's registry (one per copy of the library).
  static HandleRegistry& Get();

  HandleRegistry() = default;
  HandleRegistry(const HandleRegistry&) = delete;
  HandleRegistry& operator=(const HandleRegistry&) = delete;

  // Takes ownership and returns the handle (0 for null).
  intptr_t Add(std::unique_ptr<CHandleData> data) { return handles_.Add(std::move(data)); }
  // The live handle's data; null for 0 and unknown handles.
  CHandleData* Find(intptr_t handle) const { return handles_.Find(handle); }
  // Frees the handle; false when it is not live.
  bool Destroy(intptr_t handle) { return handles_.Remove(handle) != nullptr; }
  // Number of live handles.
  size_t Count() const { return handles_.Count(); }

 private:
  platform::modules::HandleTable<CHandleData> handles_;
};

}  // namespace stemora
