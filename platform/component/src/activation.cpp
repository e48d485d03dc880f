#include "platform/component/activation.h"

#include <map>
#include <mutex>
#include <new>
#include <set>
#include <string>

#include "platform/component/server.h"
#include "platform/modules/modules.h"
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "platform/text/case_table.h"

namespace platform::component {
namespace {

namespace reg = platform::system::registry;
using platform::system::ERROR_SUCCESS;
using platform::system::Hive;

// One loaded server library and its two entry points the table calls.
struct LoadedServer {
  platform::modules::Module module;
  DllGetClassObjectFn get_class_object = nullptr;
  DllCanUnloadNowFn can_unload_now = nullptr;
};

// The process-wide table of loaded servers, by native path. Entries are
// never copied or moved once made (the map keeps them in place), so a
// pointer into it stays valid while the lock is held.
struct ServerTable {
  std::recursive_mutex mutex;
  std::map<std::string, LoadedServer> servers;
};

ServerTable& Table() {
  static ServerTable* table = new ServerTable;  // outlives every static destructor
  return *table;
}

// The native path of the class's InprocServer32 library.
HRESULT ServerPath(const CLSID& clsid, std::string& native) {
  const std::string key = "CLSID\\" + GuidToString(clsid) + "\\InprocServer32";
  std::string path;
  if (reg::ReadString(Hive::kClassesRoot, key, "", path) != ERROR_SUCCESS || path.empty())
    return REGDB_E_CLASSNOTREG;
  if (!platform::system::ToNativePath(path, native)) return CO_E_DLLNOTFOUND;
  return S_OK;
}

}  // namespace

HRESULT GetClassObject(const CLSID& clsid, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  try {
    std::string path;
    if (const HRESULT hr = ServerPath(clsid, path); Failed(hr)) return hr;
    ServerTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.servers.find(path);
    if (it == table.servers.end()) {
      LoadedServer server;
      server.module = platform::modules::Module::LoadFile(path);
      if (!server.module.IsLoaded()) return CO_E_DLLNOTFOUND;
      server.get_class_object =
          reinterpret_cast<DllGetClassObjectFn>(server.module.Find("DllGetClassObject"));
      server.can_unload_now =
          reinterpret_cast<DllCanUnloadNowFn>(server.module.Find("DllCanUnloadNow"));
      if (!server.get_class_object) return CO_E_ERRORINDLL;  // unloaded again here
      it = table.servers.emplace(path, std::move(server)).first;
    }
    return it->second.get_class_object(clsid, iid, out);
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT CreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // The table's lock spans the creation, so no other thread unloads the
  // server between its class object and the new object.
  std::lock_guard lock(Table().mutex);
  ComPtr<IClassFactory> factory;
  if (const HRESULT hr = GetClassObject(clsid, IClassFactory::kIid, factory.PutVoid()); Failed(hr))
    return hr;
  return factory->CreateInstance(outer, iid, out);
}

HRESULT ClsidFromProgId(std::string_view prog_id, CLSID& clsid) {
  try {
    std::string current(prog_id);
    std::set<std::string> seen;  // lower-cased: key names compare without case
    for (int step = 0;; ++step) {
      if (current.empty() || reg::KeyExists(Hive::kClassesRoot, current) != ERROR_SUCCESS)
        return step == 0 ? CO_E_CLASSSTRING : REGDB_E_INVALIDVALUE;
      const std::string lower = platform::text::ToLower(current);
      if (!seen.insert(lower).second || step > kMaxCurVerSteps) return REGDB_E_INVALIDVALUE;
      std::string next;
      if (reg::ReadString(Hive::kClassesRoot, current + "\\CurVer", "", next) == ERROR_SUCCESS &&
          !next.empty() && next != current) {
        current = next;
        continue;
      }
      std::string text;
      if (reg::ReadString(Hive::kClassesRoot, current + "\\CLSID", "", text) != ERROR_SUCCESS)
        return step == 0 ? CO_E_CLASSSTRING : REGDB_E_INVALIDVALUE;
      return ParseGuid(text, clsid) ? S_OK : REGDB_E_INVALIDVALUE;
    }
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

bool IsProgIdRegistered(std::string_view prog_id) {
  CLSID clsid;
  return Succeeded(ClsidFromProgId(prog_id, clsid));
}

size_t FreeUnusedLibraries() {
  ServerTable& table = Table();
  std::lock_guard lock(table.mutex);
  size_t freed = 0;
  for (auto it = table.servers.begin(); it != table.servers.end();) {
    const LoadedServer& s = it->second;
    if (s.can_unload_now && s.can_unload_now() == S_OK) {
      it = table.servers.erase(it);  // the Module's destructor unloads it
      ++freed;
    } else {
      ++it;
    }
  }
  return freed;
}

size_t LoadedServerCount() {
  ServerTable& table = Table();
  std::lock_guard lock(table.mutex);
  return table.servers.size();
}

}  // namespace platform::component
