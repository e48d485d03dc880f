// Implementing objects and class objects of an in-process server.
//
// A server library has one ServerModule, which counts its live objects and
// the locks held on its class objects; the library may be unloaded only
// when both are 0 (DllCanUnloadNow).
//
// A class of the server derives from Object<I1, I2, ...> with the
// interfaces it answers, is constructed from the server's module, and is
// created by a ClassObject<Class>, one static instance per class:
//
//   class CThing : public Object<IThing, IOther> {
//    public:
//     explicit CThing(ServerModule& module) : Object(module) {}
//     HRESULT DoIt(...) override;
//   };
//   ClassObject<CThing> g_thing_class(g_module);
//
// Objects are used on their creating thread; the counts themselves are
// atomic, so a count taken from another thread is never torn.
#pragma once

#include <atomic>
#include <cstdint>
#include <new>
#include <type_traits>

#include "platform/api.h"
#include "platform/component/unknown.h"

namespace platform::component {

class PLATFORM_API ServerModule {
 public:
  ServerModule() = default;
  ServerModule(const ServerModule&) = delete;
  ServerModule& operator=(const ServerModule&) = delete;

  void ObjectCreated() { objects_.fetch_add(1, std::memory_order_relaxed); }
  void ObjectDestroyed() { objects_.fetch_sub(1, std::memory_order_relaxed); }
  void Lock() { locks_.fetch_add(1, std::memory_order_relaxed); }
  void Unlock() { locks_.fetch_sub(1, std::memory_order_relaxed); }

  long ObjectCount() const { return objects_.load(std::memory_order_relaxed); }
  long LockCount() const { return locks_.load(std::memory_order_relaxed); }

  // S_OK when no object lives and no lock is held, else S_FALSE.
  HRESULT CanUnloadNow() const {
    return ObjectCount() == 0 && LockCount() == 0 ? S_OK : S_FALSE;
  }

 private:
  std::atomic<long> objects_{0};
  std::atomic<long> locks_{0};
};

// The reference count and QueryInterface of an object answering the
// interfaces `Interfaces` (the first also gives the object's IUnknown). The
// object counts in its module from construction to destruction.
template <class First, class... Rest>
class Object : public First, public Rest... {
 public:
  explicit Object(ServerModule& module) : module_(module) { module_.ObjectCreated(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IUnknown::kIid) {
      *out = static_cast<IUnknown*>(static_cast<First*>(this));
    } else if (!(Match<First>(iid, out) || (Match<Rest>(iid, out) || ...))) {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
  uint32_t Release() override {
    const uint32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
  }

 protected:
  virtual ~Object() { module_.ObjectDestroyed(); }
  ServerModule& OwnerModule() const { return module_; }

 private:
  template <class I>
  bool Match(const IID& iid, void** out) {
    if (iid != I::kIid) return false;
    *out = static_cast<I*>(this);
    return true;
  }

  ServerModule& module_;
  std::atomic<uint32_t> refs_{0};
};

// The class object of `Class`: a static object of the server, never
// destroyed by Release. It creates `Class` objects (Class(ServerModule&)),
// refuses aggregation and turns a failed allocation or a throwing
// constructor into a result, so nothing throws out of the server.
template <class Class>
class ClassObject final : public IClassFactory {
 public:
  explicit constexpr ClassObject(ServerModule& module) : module_(module) {}

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    if (iid == IUnknown::kIid || iid == IClassFactory::kIid) {
      *out = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }

  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    try {
      Class* object = new Class(module_);
      object->AddRef();
      const HRESULT hr = object->QueryInterface(iid, out);
      object->Release();  // destroys it when the interface was refused
      return hr;
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    } catch (...) {
      return E_UNEXPECTED;
    }
  }
  HRESULT LockServer(bool lock) override {
    if (lock) {
      module_.Lock();
    } else {
      module_.Unlock();
    }
    return S_OK;
  }

 private:
  ServerModule& module_;
};

}  // namespace platform::component
