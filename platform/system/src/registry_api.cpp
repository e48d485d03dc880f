// The registry's handle interface: live handles name keys by path.
#include "platform/system/registry_api.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include "registry_store.h"

namespace platform::system {
namespace {

using internal::KeyNode;

// What a handle stands for: a hive and the names of a key in it (none for a
// hive's own handle).
struct OpenKey {
  Hive hive = Hive::kLocalMachine;
  std::vector<std::string> names;
};

// Where the last enumeration through a handle stood: the item at `index`
// of `node`'s map in the tree of `generation`. Valid only while that
// generation is the hive's (the tree unchanged), so stepping from it gives
// what walking from the start would.
template <typename Map>
struct EnumCursor {
  uint64_t generation = 0;  // 0: none
  const KeyNode* node = nullptr;
  uint32_t index = 0;
  typename Map::const_iterator at;
};

struct EnumCursors {
  EnumCursor<decltype(KeyNode::subkeys)> keys;
  EnumCursor<decltype(KeyNode::values)> values;
};

// Live handles. Invariant: values never reach the predefined range, and a
// closed handle's value is never given out again.
struct HandleTable {
  std::mutex mutex;
  std::unordered_map<HKEY, OpenKey> keys;
  // Enumeration positions by key (CursorName), whichever handle reads it,
  // so that helpers opening a handle for each index step too. Bounded:
  // emptied when it holds kMaxCursors keys.
  std::unordered_map<std::string, EnumCursors> cursors;
  HKEY next = 0x1000;
};

HandleTable& Handles() {
  static HandleTable* table = new HandleTable;  // never destroyed: usable at exit
  return *table;
}

// The hive of a predefined handle, in its sign- or zero-extended form.
bool PredefinedHive(HKEY key, Hive& hive) {
  const auto bits = static_cast<uint64_t>(key);
  const uint64_t high = bits >> 32;
  if (high != 0 && high != 0xFFFFFFFFu) return false;
  switch (static_cast<uint32_t>(bits)) {
    case 0x80000000u: hive = Hive::kClassesRoot; return true;
    case 0x80000001u: hive = Hive::kCurrentUser; return true;
    case 0x80000002u: hive = Hive::kLocalMachine; return true;
    default: return false;
  }
}

bool Resolve(HKEY key, OpenKey& out) {
  if (PredefinedHive(key, out.hive)) {
    out.names.clear();
    return true;
  }
  HandleTable& table = Handles();
  std::lock_guard lock(table.mutex);
  auto it = table.keys.find(key);
  if (it == table.keys.end()) return false;
  out = it->second;
  return true;
}

HKEY AddHandle(OpenKey key) {
  HandleTable& table = Handles();
  std::lock_guard lock(table.mutex);
  const HKEY handle = table.next;
  table.next += 4;
  if (table.next >= static_cast<HKEY>(0x80000000u) && table.next < static_cast<HKEY>(0x80000010u))
    table.next = static_cast<HKEY>(0x80000010u);
  table.keys.emplace(handle, std::move(key));
  return handle;
}

LSTATUS Invalid(const char* why) {
  internal::SetRegistryError(why);
  return ERROR_INVALID_PARAMETER;
}

LSTATUS BadHandle() {
  internal::SetRegistryError("not an open registry key");
  return ERROR_INVALID_HANDLE;
}

// The opened key in `root`, or null when it was deleted since it was opened.
template <typename Node>
Node* KeyOf(Node& root, const OpenKey& key) {
  return internal::FindKey(root, key.names);
}

// Runs `read` on the handle's key; ERROR_KEY_DELETED when it is gone.
LSTATUS ReadOpenKey(const OpenKey& key, const std::function<LSTATUS(const KeyNode&)>& read) {
  return internal::ReadHive(key.hive, [&](const KeyNode& root) {
    const KeyNode* node = KeyOf(root, key);
    return node ? read(*node) : ERROR_KEY_DELETED;
  });
}

// Runs `read` on the handle's key with the tree's generation.
LSTATUS ReadOpenKeyVersioned(const OpenKey& key,
                             const std::function<LSTATUS(const KeyNode&, uint64_t)>& read) {
  return internal::ReadHiveVersioned(key.hive, [&](const KeyNode& root, uint64_t generation) {
    const KeyNode* node = KeyOf(root, key);
    return node ? read(*node, generation) : ERROR_KEY_DELETED;
  });
}

// The item at `index` (< map.size()) of the node's map, stepping from the
// handle's cursor when it stands at or next to it in the same tree, else
// walking from the nearer end; the cursor then stands there. Enumerating
// a key item by item, upwards or downwards, so costs one step an item.
// Runs while the hive is read, so the tree cannot change meanwhile.
constexpr size_t kMaxCursors = 256;

// The cursor table's name of a key: its hive and its names as given.
std::string CursorName(const OpenKey& key) {
  std::string name(1, static_cast<char>('0' + static_cast<int>(key.hive)));
  for (const std::string& part : key.names) {
    name += '\\';
    name += part;
  }
  return name;
}

template <typename Map>
typename Map::const_iterator Seek(const OpenKey& key, EnumCursor<Map> EnumCursors::*which,
                                  const KeyNode& node, const Map& map, uint64_t generation,
                                  uint32_t index) {
  HandleTable& table = Handles();
  std::lock_guard lock(table.mutex);
  const std::string name = CursorName(key);
  auto found = table.cursors.find(name);
  if (found == table.cursors.end()) {
    if (table.cursors.size() >= kMaxCursors) table.cursors.clear();
    found = table.cursors.emplace(name, EnumCursors{}).first;
  }
  EnumCursor<Map>& cursor = found->second.*which;
  if (cursor.generation == generation && cursor.node == &node) {
    if (index == cursor.index + 1) {
      ++cursor.at;
      cursor.index = index;
      return cursor.at;
    }
    if (index == cursor.index) return cursor.at;
    if (index + 1 == cursor.index) {
      --cursor.at;
      cursor.index = index;
      return cursor.at;
    }
  }
  const size_t size = map.size();
  cursor.at = index <= size / 2 ? std::next(map.begin(), index) : std::prev(map.end(), size - index);
  cursor.generation = generation;
  cursor.node = &node;
  cursor.index = index;
  return cursor.at;
}

// Copies `bytes` to the caller's data buffer as RegQueryValueEx does.
LSTATUS CopyData(const std::string& bytes, uint8_t* data, uint32_t* data_size) {
  if (!data_size) return ERROR_SUCCESS;
  const auto size = static_cast<uint32_t>(bytes.size());
  if (data && size > *data_size) {
    *data_size = size;
    return ERROR_MORE_DATA;
  }
  if (data && size > 0) std::memcpy(data, bytes.data(), size);
  *data_size = size;
  return ERROR_SUCCESS;
}

LSTATUS OpenOrCreate(HKEY key, const char* sub_key, HKEY* result, bool create) {
  if (!result) return Invalid("no place for the key handle");
  *result = 0;
  OpenKey base;
  if (!Resolve(key, base)) return BadHandle();
  if (!sub_key || !*sub_key) {
    if (base.names.empty()) {  // a hive's handle opens as itself
      *result = key;
      return ERROR_SUCCESS;
    }
  }
  OpenKey target = base;
  if (LSTATUS s = internal::AppendKeyPath(base.hive, target.names, sub_key ? sub_key : "");
      s != ERROR_SUCCESS)
    return s;
  LSTATUS status;
  if (create) {
    status = internal::WriteHive(base.hive, [&](KeyNode& root, bool& changed) {
      if (!KeyOf(root, base)) return ERROR_KEY_DELETED;
      internal::MakeKey(root, target.names, changed);
      return ERROR_SUCCESS;
    });
  } else {
    status = internal::ReadHive(base.hive, [&](const KeyNode& root) {
      if (!KeyOf(root, base)) return ERROR_KEY_DELETED;
      return KeyOf(root, target) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
  }
  if (status == ERROR_SUCCESS) *result = AddHandle(std::move(target));
  return status;
}

}  // namespace

LSTATUS RegOpenKey(HKEY key, const char* sub_key, HKEY* result) {
  return OpenOrCreate(key, sub_key, result, false);
}

LSTATUS RegCreateKey(HKEY key, const char* sub_key, HKEY* result) {
  return OpenOrCreate(key, sub_key, result, true);
}

LSTATUS RegCloseKey(HKEY key) {
  Hive hive;
  if (PredefinedHive(key, hive)) return ERROR_SUCCESS;
  HandleTable& table = Handles();
  std::lock_guard lock(table.mutex);
  return table.keys.erase(key) ? ERROR_SUCCESS : BadHandle();
}

LSTATUS RegQueryValueEx(HKEY key, const char* value_name, uint32_t* reserved, uint32_t* type,
                        uint8_t* data, uint32_t* data_size) {
  if (reserved || (data && !data_size)) return Invalid("bad arguments to RegQueryValueEx");
  OpenKey open;
  if (!Resolve(key, open)) return BadHandle();
  const std::string_view name = value_name ? value_name : "";
  return ReadOpenKey(open, [&](const KeyNode& node) {
    auto it = node.values.find(name);
    if (it == node.values.end()) return ERROR_FILE_NOT_FOUND;
    if (type) *type = it->second.type;
    return CopyData(it->second.data, data, data_size);
  });
}

LSTATUS RegSetValueEx(HKEY key, const char* value_name, uint32_t /*reserved*/, uint32_t type,
                      const uint8_t* data, uint32_t data_size) {
  if (!data && data_size > 0) return Invalid("no data for RegSetValueEx");
  const std::string_view name = value_name ? value_name : "";
  if (name.size() > kMaxValueNameBytes || data_size > kMaxValueDataBytes)
    return Invalid("registry value name or data too long");
  OpenKey open;
  if (!Resolve(key, open)) return BadHandle();
  RegValue value{type, data ? std::string(reinterpret_cast<const char*>(data), data_size) : ""};
  return internal::WriteHive(open.hive, [&](KeyNode& root, bool& changed) {
    KeyNode* node = KeyOf(root, open);
    if (!node) return ERROR_KEY_DELETED;
    changed = internal::PutValue(*node, name, value);
    return ERROR_SUCCESS;
  });
}

LSTATUS RegEnumKey(HKEY key, uint32_t index, char* name, uint32_t name_size) {
  if (!name) return Invalid("no buffer for RegEnumKey");
  OpenKey open;
  if (!Resolve(key, open)) return BadHandle();
  return ReadOpenKeyVersioned(open, [&](const KeyNode& node, uint64_t generation) {
    if (index >= node.subkeys.size()) return ERROR_NO_MORE_ITEMS;
    const std::string& found = Seek(open, &EnumCursors::keys, node, node.subkeys, generation, index)->first;
    if (found.size() >= name_size) return ERROR_MORE_DATA;
    std::memcpy(name, found.c_str(), found.size() + 1);
    return ERROR_SUCCESS;
  });
}

LSTATUS RegEnumValue(HKEY key, uint32_t index, char* name, uint32_t* name_size,
                     uint32_t* reserved, uint32_t* type, uint8_t* data, uint32_t* data_size) {
  if (!name || !name_size || reserved || (data && !data_size))
    return Invalid("bad arguments to RegEnumValue");
  OpenKey open;
  if (!Resolve(key, open)) return BadHandle();
  return ReadOpenKeyVersioned(open, [&](const KeyNode& node, uint64_t generation) {
    if (index >= node.values.size()) return ERROR_NO_MORE_ITEMS;
    const auto& [found, value] = *Seek(open, &EnumCursors::values, node, node.values, generation, index);
    if (found.size() >= *name_size) return ERROR_MORE_DATA;
    std::memcpy(name, found.c_str(), found.size() + 1);
    *name_size = static_cast<uint32_t>(found.size());
    if (type) *type = value.type;
    return CopyData(value.data, data, data_size);
  });
}

namespace {

// Deletes `sub_key` below the handle's key: only when it has no sub-keys, or
// with everything below it; an empty `sub_key` with `whole_tree` empties the
// handle's key instead.
LSTATUS DeleteThroughHandle(HKEY key, const char* sub_key, bool whole_tree) {
  OpenKey open;
  if (!Resolve(key, open)) return BadHandle();
  OpenKey target = open;
  if (LSTATUS s = internal::AppendKeyPath(open.hive, target.names, sub_key ? sub_key : "");
      s != ERROR_SUCCESS)
    return s;
  const bool contents_only = whole_tree && (!sub_key || !*sub_key);
  return internal::WriteHive(open.hive, [&](KeyNode& root, bool& changed) {
    KeyNode* node = KeyOf(root, open);
    if (!node) return ERROR_KEY_DELETED;
    if (contents_only) {
      changed = internal::ClearKey(*node);
      return ERROR_SUCCESS;
    }
    const LSTATUS status = internal::RemoveKey(root, target.names, whole_tree);
    changed = status == ERROR_SUCCESS;
    return status;
  });
}

}  // namespace

LSTATUS RegDeleteKey(HKEY key, const char* sub_key) {
  if (!sub_key) return Invalid("no key name for RegDeleteKey");
  return DeleteThroughHandle(key, sub_key, false);
}

LSTATUS RegDeleteTree(HKEY key, const char* sub_key) {
  return DeleteThroughHandle(key, sub_key, true);
}

LSTATUS RegDeleteValue(HKEY key, const char* value_name) {
  OpenKey open;
  if (!Resolve(key, open)) return BadHandle();
  const std::string_view name = value_name ? value_name : "";
  return internal::WriteHive(open.hive, [&](KeyNode& root, bool& changed) {
    KeyNode* node = KeyOf(root, open);
    if (!node) return ERROR_KEY_DELETED;
    const LSTATUS status = internal::RemoveValue(*node, name);
    changed = status == ERROR_SUCCESS;
    return status;
  });
}

}  // namespace platform::system
