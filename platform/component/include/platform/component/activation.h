// Creating objects of registered in-process servers.
//
// A class is found by its CLSID under HKEY_CLASSES_ROOT\CLSID\{G}: the
// default value of its InprocServer32 key names the server library (a
// Windows-form path through the drive map, or a native path). The library
// is loaded through platform/modules and kept in one process-wide table of
// loaded servers until FreeUnusedLibraries finds its DllCanUnloadNow
// saying S_OK. A ProgID leads to its CLSID, following CurVer to the current
// version.
//
// Objects stay on the thread that created them (apartment model); nothing
// is marshalled. The table is guarded by one recursive lock, so a server
// may create objects of other servers from inside a creation.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/api.h"
#include "platform/component/guid.h"
#include "platform/component/unknown.h"

namespace platform::component {

// The longest CurVer chain followed (a longer one is refused like a cycle).
inline constexpr int kMaxCurVerSteps = 16;

// The class object of a registered class. REGDB_E_CLASSNOTREG when the
// class or its InprocServer32 is not registered; CO_E_DLLNOTFOUND when the
// library named there does not load; CO_E_ERRORINDLL when it lacks
// DllGetClassObject; else what the server answers.
PLATFORM_API HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** out);

// Creates an object of a registered class through its class object and
// sets *out to its interface `iid`. `outer` is passed on (servers refuse a
// non-null one with CLASS_E_NOAGGREGATION).
PLATFORM_API HRESULT CreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid,
                                    void** out);

template <class T>
HRESULT CreateInstance(const CLSID& clsid, ComPtr<T>& out) {
  return CreateInstance(clsid, nullptr, T::kIid, out.PutVoid());
}

// The CLSID of a ProgID (a Windows-1252 text). CO_E_CLASSSTRING when the
// ProgID is not registered or has no CLSID; REGDB_E_INVALIDVALUE for a
// CurVer cycle, a chain longer than kMaxCurVerSteps, or a CLSID value that
// is not a GUID.
PLATFORM_API HRESULT ClsidFromProgId(std::string_view prog_id, CLSID& clsid);

// True when the ProgID leads to a CLSID.
PLATFORM_API bool IsProgIdRegistered(std::string_view prog_id);

// Unloads every loaded server whose DllCanUnloadNow says S_OK; returns how
// many were unloaded.
PLATFORM_API size_t FreeUnusedLibraries();

// The number of servers in the process-wide table.
PLATFORM_API size_t LoadedServerCount();

}  // namespace platform::component
