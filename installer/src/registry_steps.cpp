// The registry steps of an installation and their undoing: the keys a
// product owns (with the count of products sharing a key), the values it
// writes and the flag strings it combines, and the values its removal
// deletes. At install time they read the setup script and record each line
// in the uninstall log; at uninstall time the log stands in the script's
// place and the same lines come back.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string_view>

#include "platform/text/ascii.h"
#include "platform/text/case_table.h"
#include "qob/common/command_line.h"
#include "qob/common/deletion_guard.h"
#include "qob/common/file_helpers.h"
#include "qob/installer/machine_root.h"
#include "qob/installer/registry_steps.h"
#include "qob/pattern/text_utils.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

using StringArray = RunContext::StringArray;

// Longest texts the steps read: a shared counter, a flag string, a value
// naming a program.
constexpr size_t kMaxCounterChars = 100;
constexpr size_t kMaxFlagStringChars = 512;
constexpr size_t kMaxProgramValueChars = 260;

constexpr const char* kSharedCounter = "SharedCounter";

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

// The flags field of a line in capitals; "NORMAL" when the line has none.
std::string FlagsOf(const StepLine& line, size_t index) {
  return index < line.size() ? platform::text::ToUpper(line[index]) : std::string("NORMAL");
}

// The "Key<n>" names of numbered lines: n from 1 up, written without
// leading zeros as "Key%d" makes them. 0 for any other name.
long NumberedKey(std::string_view name) {
  if (name.size() < 4 || name.size() > 12 || !platform::text::EqualsNoCase(name.substr(0, 3), "Key")) return 0;
  const std::string_view digits = name.substr(3);
  if (digits[0] == '0') return 0;
  long n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// A flag-string undo: "N" wherever the data has "Y", every other position
// as stored. (An exclusive or would set a flag again that someone cleared
// after the install.)
std::string ClearFlags(const std::string& stored, const std::string& data) {
  // And with the complement of the data; positions past the data's end keep
  // theirs, so the complement is padded with "Y".
  std::string keep(std::max(stored.size(), data.size()), 'Y');
  for (size_t i = 0; i < data.size(); ++i) {
    if (data[i] == 'Y') keep[i] = 'N';
  }
  return CombineFlagStrings(stored, keep, 2);
}

}  // namespace

bool ReadRegistryText(RunContext& run, const std::string& root, const std::string& key_path,
                      const std::string& name, std::string& text, size_t limit) {
  // One byte more than the limit: a longer value (which the shared settings
  // file would cut to the buffer) fails like one the registry refuses.
  std::vector<char> buffer(limit + 2, '\0');
  const bool read = run.Settings().RegReadValue(HiveOf(root), key_path, name, buffer.data(),
                                                static_cast<int64_t>(buffer.size()));
  buffer.back() = '\0';
  text = read ? std::string(buffer.data()) : std::string();
  if (text.size() > limit) text.clear();
  return !text.empty();
}

void SaveSettingsStore(RunContext& run) {
  common::CIniFile& store = run.Settings().File();
  if (store.IsModified() && MayChangePath(store.GetFileName(), "settings store")) store.Save();
}

void DeleteOwnedKey(RunContext& run, common::HKEY hive, const std::string& key_path) {
  std::string reason;
  if (!common::IsDeletableRegistryKey(hive, key_path, false, &reason)) {
    std::fprintf(stderr, "registry keys: refused to delete %s: %s\n", key_path.c_str(), reason.c_str());
    return;
  }
  run.Settings().RegDeleteKey(hive, key_path);
}

void AddSharedCounter(RunContext& run, const std::string& hive, const std::string& key_path,
                      std::string flags) {
  flags = platform::text::ToUpper(flags);
  const common::HKEY root = HiveOf(hive);
  if (root == 0 || key_path.empty() || !Contains(flags, "SHARED")) return;
  std::string counter;
  ReadRegistryText(run, hive, key_path, kSharedCounter, counter, kMaxCounterChars);
  const long long count = qob::LeadingInteger(counter);
  const std::string text = std::to_string(count + 1);
  run.Settings().RegWriteValue(root, key_path, kSharedCounter, text.c_str(), 1, -1);
}

void InstallRegistryKeys(RunContext& run) {
  // One walk over the section: the "Key" lines up to the first short one,
  // and the first line of every numbered key, so that numbering costs no
  // second walk per number.
  std::vector<StepLine> key_lines;
  std::map<long, StepLine> numbered;
  bool key_lines_ended = false;
  std::string name;
  StepLine items;
  run.SetupScript().ReadFirstKeyList("RegistryKeys", name, items);
  while (!name.empty()) {
    if (platform::text::EqualsNoCase(name, "Key")) {
      if (items.size() < 2) key_lines_ended = true;
      if (!key_lines_ended) key_lines.push_back(items);
    } else if (const long n = NumberedKey(name); n > 0) {
      numbered.try_emplace(n, items);
    }
    items.clear();
    run.SetupScript().ReadNextKeyList(name, items);
  }

  CarriedKey carried;
  std::string first_hive;
  for (const StepLine& line : key_lines) {
    carried.Take(line, false);
    if (first_hive.empty()) first_hive = line[0];
    run.UninstallLog().AppendKeyList("RegistryKeys", "Key", line);
    AddSharedCounter(run, carried.hive, carried.key_path, FlagsOf(line, 2));
  }

  std::string hive = first_hive;
  for (long n = 1;; ++n) {
    const auto found = numbered.find(n);
    if (found == numbered.end() || found->second.size() < 2) break;
    const StepLine& line = found->second;
    if (!line[0].empty()) hive = line[0];
    // A key path may name an earlier numbered key (%Key1%), which the
    // first expansion, made before any was set, left as it was.
    std::string key_path = line[1];
    if (Contains(key_path, "%")) key_path = run.Vars().ParseString(key_path);
    if (Contains(key_path, "#")) key_path = FindFreeNumberedKey(run, hive, key_path);
    const std::string flags = FlagsOf(line, 2);
    run.UninstallLog().AppendKeyList("RegistryKeys", "Key", {hive, key_path, flags});
    AddSharedCounter(run, hive, key_path, flags);
    run.Vars().SetDataVar("Key" + std::to_string(n), key_path);
  }
  SaveSettingsStore(run);
  run.UninstallLog().AppendSectionText("RemoveRegistryKeys",
                                       run.SetupScript().GetSectionText("RemoveRegistryKeys"));
}

void UninstallRegistryKeys(RunContext& run, const std::string& section) {
  struct Owned {
    common::HKEY hive;
    std::string key_path;
    bool shared;
  };
  std::vector<Owned> owned;
  CarriedKey carried;
  for (const StepLine& line :
       ReadStepLines(run.SetupScript(), section.empty() ? "RegistryKeys" : section, "Key", 2)) {
    carried.Take(line, false);
    const common::HKEY hive = HiveOf(carried.hive);
    const std::string& key_path = line[1];
    if (hive == 0 || key_path.empty()) continue;
    if (key_path.size() >= 2 && key_path.compare(key_path.size() - 2, 2, "\\*") == 0) {
      // The whole tree is asked for before anything is listed: "\*" or
      // "Software\*" must not turn into a walk over a hive.
      const std::string top = key_path.substr(0, key_path.find("\\*"));
      std::string reason;
      if (!common::IsDeletableRegistryKey(hive, top, true, &reason)) {
        std::fprintf(stderr, "registry keys: refused to delete the tree %s: %s\n", key_path.c_str(),
                     reason.c_str());
        continue;
      }
      StringArray tree;
      if (ListSubKeyTree(run, hive, top, tree) < 0) {
        std::fprintf(stderr, "registry keys: the tree %s is too deep; left\n", key_path.c_str());
        continue;
      }
      for (auto key = tree.rbegin(); key != tree.rend(); ++key) owned.push_back({hive, std::move(*key), false});
    } else {
      const std::string flags(platform::text::Trim(FlagsOf(line, 2), " "));
      owned.push_back({hive, key_path, Contains(flags, "SHARED")});
    }
  }
  // From the last to the first: a tree goes deepest first, and later lines
  // before earlier ones.
  for (auto key = owned.rbegin(); key != owned.rend(); ++key) {
    if (key->hive == 0 || key->key_path.empty()) continue;
    if (key->shared) {
      std::string counter;
      ReadRegistryText(run, std::to_string(key->hive), key->key_path, kSharedCounter, counter,
                       kMaxCounterChars);
      const long long left = qob::LeadingInteger(counter) - 1;
      if (left > 0) {
        const std::string text = std::to_string(left);
        run.Settings().RegWriteValue(key->hive, key->key_path, kSharedCounter, text.c_str(), 1, -1);
        continue;
      }
    }
    DeleteOwnedKey(run, key->hive, key->key_path);
  }
  SaveSettingsStore(run);
}

void InstallRegistryVars(RunContext& run) {
  InstallRegistryKeys(run);
  CarriedKey carried;
  for (const StepLine& line : ReadStepLines(run.SetupScript(), "RegistryVars", "Var", 5)) {
    carried.Take(line, true);
    run.UninstallLog().AppendKeyList("RegistryVars", "Var", line);
    const common::HKEY hive = HiveOf(carried.hive);
    const std::string& key_path = carried.key_path;
    const std::string& name = line[2];
    const std::string& type = line[3];
    const std::string& data = line[4];
    if (hive == 0 || key_path.empty() || name.empty() || type.empty()) continue;
    const std::string flags = FlagsOf(line, 5);
    const bool overwrite = flags.rfind("OVERWRITE", 0) == 0 || Contains(flags, "|OVERWRITE") ||
                           Contains(flags, " OVERWRITE");
    if (!overwrite && Contains(flags, "NOOVERWRITE")) {
      // Any non-empty value is kept, also one longer than a step reads.
      std::string existing;
      if (run.Settings().RegReadText(hive, key_path, name, existing) && !existing.empty()) continue;
    }
    if (Contains(type, "STRING")) {
      run.Settings().RegWriteValue(hive, key_path, name.c_str(), data.c_str(), 1, -1);
    } else if (Contains(type, "DWORD")) {
      const auto number = static_cast<int32_t>(qob::LeadingInteger(data));
      run.Settings().RegWriteValue(hive, key_path, name.c_str(), &number, 4, 4);
    } else if (Contains(type, "BINARY")) {
      run.Settings().RegWriteValue(hive, key_path, name.c_str(), data.c_str(), 3,
                                   static_cast<int64_t>(data.size() + 1));
    }
  }

  // The flag strings, the hive and key path carried on from the lines above.
  static constexpr struct {
    const char* key;
    int operation;
  } kCombinations[] = {{"Or", 1}, {"And", 2}, {"Xor", 3}};
  for (const auto& combination : kCombinations) {
    for (const StepLine& line :
         ReadStepLines(run.SetupScript(), "RegistryVars", combination.key, 5)) {
      carried.Take(line, true);
      run.UninstallLog().AppendKeyList("RegistryVars", combination.key, line);
      const common::HKEY hive = HiveOf(carried.hive);
      if (hive == 0 || carried.key_path.empty() || !Contains(line[3], "STRING")) continue;
      std::string stored;
      ReadRegistryText(run, carried.hive, carried.key_path, line[2], stored, kMaxFlagStringChars);
      const std::string combined = CombineFlagStrings(stored, line[4], combination.operation);
      run.Settings().RegWriteValue(hive, carried.key_path, line[2].c_str(), combined.c_str(), 1,
                                   -1);
    }
  }
  SaveSettingsStore(run);
  run.UninstallLog().AppendSectionText("RemoveRegistryVars",
                                       run.SetupScript().GetSectionText("RemoveRegistryVars"));
}

void UndoRegistryFlags(RunContext& run) {
  // The carry-over runs through the "Var" lines before the "Or" lines, as
  // it did when they were installed.
  CarriedKey carried;
  for (const StepLine& line : ReadStepLines(run.SetupScript(), "RegistryVars", "Var", 5))
    carried.Take(line, true);
  for (const StepLine& line : ReadStepLines(run.SetupScript(), "RegistryVars", "Or", 5)) {
    carried.Take(line, true);
    const common::HKEY hive = HiveOf(carried.hive);
    if (hive == 0 || carried.key_path.empty() || !Contains(line[3], "STRING")) continue;
    std::string stored;
    if (!ReadRegistryText(run, carried.hive, carried.key_path, line[2], stored,
                          kMaxFlagStringChars))
      continue;
    const std::string cleared = ClearFlags(stored, line[4]);
    run.Settings().RegWriteValue(hive, carried.key_path, line[2].c_str(), cleared.c_str(), 1, -1);
  }
  SaveSettingsStore(run);
}

void DeleteRegistryVars(RunContext& run) {
  CarriedKey carried;
  for (const StepLine& line : ReadStepLines(run.SetupScript(), "RemoveRegistryVars", "Var", 3)) {
    carried.Take(line, true);
    const common::HKEY hive = HiveOf(carried.hive);
    if (hive == 0 || carried.key_path.empty()) continue;
    const std::string flags = line.size() > 3 ? line[3] : std::string("NORMAL");
    if (Contains(flags, "IFNOTFOUND") &&
        RegValueFileExists(run, carried.hive, carried.key_path, line[2]))
      continue;
    run.Settings().RegDeleteValue(hive, carried.key_path, line[2]);
  }
  SaveSettingsStore(run);
}

bool RegValueFileExists(RunContext& run, const std::string& hive, const std::string& key_path,
                        const std::string& name) {
  std::string command;
  if (!ReadRegistryText(run, hive, key_path, name, command, kMaxProgramValueChars)) return false;
  const std::string program = common::GetCommandProgramPath(command);
  return !program.empty() && common::FileExists(program);
}

}  // namespace qob::installer
