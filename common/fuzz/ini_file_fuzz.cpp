// Any bytes as a settings file: section and key lookups, lists,
// enumerations and conditions on and off, then edits of the loaded text
// (auto refresh off, nothing saved). Names come from the input's own lines,
// so lookups hit. Checks: no crash, counts and sizes within their bounds,
// edits keep the text within its limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "qob/common/ini_file.h"
#include "qob/common/settings_store.h"

namespace {

const std::string& Folder() {
  static const std::string folder = [] {
    std::string path;
    if (!platform::system::MakePrivateTempDirectory("qob_ini_fuzz", path)) std::abort();
    // The settings store finds its file below Common Documents, which the
    // registry store names: both stay inside the private folder.
    setenv("QOB_REGISTRY_ROOT", (path + "/registry").c_str(), 1);
    setenv("QOB_FOLDER_COMMON_DOCUMENTS", path.c_str(), 1);
    platform::system::MakeDirectories(path + "/Velmora");
    return path;
  }();
  return folder;
}

// Up to a few names taken from the text: header names and key names.
std::vector<std::string> NamesOf(const std::string& text) {
  std::vector<std::string> names{"A", "k"};
  size_t pos = 0;
  while (pos < text.size() && names.size() < 8) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, std::min<size_t>(end - pos, 64));
    const size_t cut = line.find_first_of("]=");
    if (!line.empty() && line[0] == '[') line = line.substr(1, cut == std::string::npos ? cut : cut - 1);
    else if (cut != std::string::npos) line = line.substr(0, cut);
    if (!line.empty()) names.push_back(line);
    pos = end + 1;
  }
  return names;
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using qob::common::CIniFile;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string path = Folder() + "/Velmora/VlmSettings.ini";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) return 0;
  }
  CIniFile ini;
  ini.SetAutoRefresh(false);
  if (!ini.Load(path)) return 0;
  const std::vector<std::string> names = NamesOf(text);
  CIniFile::StringArray items;
  std::string name;
  for (bool conditions : {true, false}) {
    ini.SetEvalConditions(conditions);
    for (const std::string& section : names) {
      for (const std::string& key : names) {
        ini.ReadKey(section, key);
        ini.ReadBoolKey(section, key);
        const int n = ini.ReadKeyList(section, key, items);
        Check(n >= 0 && static_cast<size_t>(n) <= ini.GetText().size() + 1);
        Check(ini.CountKeys(section, key) <= qob::common::kMaxCountedKeys);
        std::vector<uint8_t> bytes;
        ini.ReadBinaryKey(section, key, bytes, 16);
        Check(bytes.size() <= 16);
      }
      ini.GetSectionText(section);
      int guard = 0;
      for (ini.ReadFirstKey(section, name); !name.empty() && guard < 1000; ini.ReadNextKey(name), ++guard)
        Check(name.size() <= qob::common::kMaxIniNameLength);
      for (int n = ini.FindKeyList(section, "k", items); n > 0 && guard < 2000; n = ini.FindNextKeyList("k", items))
        ++guard;
      ini.FindSectionsWithPrefix(section, items);
      for (const std::string& found : items) Check(found.size() <= qob::common::kMaxIniHeaderLength);
    }
  }
  ini.LastSectionHeader();
  // The settings store's reads of the same file.
  {
    qob::common::CReadFromSettings store;
    using platform::system::HKEY_LOCAL_MACHINE;
    for (const std::string& section : names) {
      const std::string key = "Software\\Velmora" + (section.empty() || section[0] == '\\' ? section : "\\" + section);
      uint8_t buffer[16];
      int32_t number = 0;
      store.RegKeyExists(HKEY_LOCAL_MACHINE, key);
      for (const std::string& value : {std::string("#1"), std::string("*"), names.back()}) {
        store.RegReadValue(HKEY_LOCAL_MACHINE, key, value, buffer, sizeof buffer);
        store.RegReadValue(HKEY_LOCAL_MACHINE, key, value, &number, -1);
      }
      const uint32_t count = store.RegCountSubKeys(HKEY_LOCAL_MACHINE, key);
      std::string sub;
      for (uint32_t i = 0; i <= count && i < 64; ++i) store.RegEnumKey(HKEY_LOCAL_MACHINE, key, i, sub);
    }
  }
  // Edits on the loaded text.
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& section = names[i];
    const std::string& key = names[(i + 1) % names.size()];
    ini.WriteKey(section, key, "value " + std::to_string(i));
    Check(ini.ReadKey(section, key).size() <= ini.GetText().size());
    ini.InsertText((size * 7919 + i * 104729) % (ini.GetText().size() + 1), "ins = " + key);
    if (i % 3 == 1) ini.DeleteKey(section, key);
    if (i % 4 == 3) ini.DeleteSection(section);
    Check(ini.GetText().size() <= qob::common::kMaxIniTextBytes);
  }
  return 0;
}
