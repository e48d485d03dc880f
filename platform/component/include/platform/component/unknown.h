// The base interfaces of the component model and a smart pointer.
//
// An object answers one or more interfaces. Every interface derives from
// IUnknown and carries its identifier as `kIid`; QueryInterface hands out
// another interface of the same object (with a reference added), and asking
// any interface for IUnknown gives one and the same pointer, the object's
// identity. An object lives while references are held: AddRef adds one,
// Release drops one and the last Release destroys it. Interfaces are never
// deleted directly (the destructor is protected).
//
// Objects live on the thread that created them (apartment model); nothing
// is marshalled between threads. No method throws; failures are HRESULTs.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/component/guid.h"
#include "platform/component/hresult.h"

namespace platform::component {

class IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("00000000-0000-0000-C000-000000000046");

  // Sets *out to the interface `iid` of this object with a reference added;
  // E_NOINTERFACE (and *out null) when the object does not answer it;
  // E_POINTER when out is null.
  virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
  // Adds a reference; the result is the new count (for diagnostics only).
  virtual uint32_t AddRef() = 0;
  // Drops a reference; the object is destroyed when none is left.
  virtual uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

// Creates the objects of one class.
class IClassFactory : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("00000001-0000-0000-C000-000000000046");

  // Creates an object and sets *out to its interface `iid`. `outer` must be
  // null: aggregation is not built, so CLASS_E_NOAGGREGATION otherwise.
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) = 0;
  // Locks (true) or unlocks (false) the server in memory, so that its
  // library is not unloaded while the caller keeps the factory.
  virtual HRESULT LockServer(bool lock) = 0;

 protected:
  ~IClassFactory() = default;
};

// Holds one reference to an interface. Copying adds a reference, the
// destructor drops it.
template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  // Adds a reference to `p`.
  explicit ComPtr(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.p_) {}
  ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComPtr& operator=(const ComPtr& other) {
    ComPtr(other).Swap(*this);
    return *this;
  }
  ComPtr& operator=(ComPtr&& other) noexcept {
    ComPtr(std::move(other)).Swap(*this);
    return *this;
  }
  ~ComPtr() { Reset(); }

  // Takes over a reference the caller already holds.
  static ComPtr Attach(T* p) {
    ComPtr c;
    c.p_ = p;
    return c;
  }
  // Gives the reference away; this becomes null.
  T* Detach() { return std::exchange(p_, nullptr); }

  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

  // For an [out] interface argument: drops what is held and gives the slot.
  T** Put() {
    Reset();
    return &p_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }

  void Reset() {
    if (T* p = std::exchange(p_, nullptr)) p->Release();
  }
  void Swap(ComPtr& other) noexcept { std::swap(p_, other.p_); }

  // Asks the object for interface U.
  template <class U>
  HRESULT As(ComPtr<U>& out) const {
    if (!p_) return E_POINTER;
    return p_->QueryInterface(U::kIid, out.PutVoid());
  }

  friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.p_ == b.p_; }

 private:
  T* p_ = nullptr;
};

}  // namespace platform::component
