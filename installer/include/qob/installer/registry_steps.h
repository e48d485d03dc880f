// The registry and settings steps: the keys a product owns (with the count
// of products sharing a key), the values it writes and the flag strings it
// combines, the values its removal deletes, the values kept across an
// installation, the keys [Settings] writes into settings files, and the
// registry reads and key-path operations they share.
//
// Hives travel as signed decimal texts. Every write goes through the run
// context's settings store, which each step saves when it changed it; at
// install time a step records each line in the uninstall log, at uninstall
// time the log stands in the script's place. A step keeps nothing between
// calls; the values kept across an installation live in the context's
// saved_registry_values. UI thread only.
#pragma once

#include <cstddef>
#include <string>

#include "qob/common/ini_file.h"
#include "qob/installer/run_context.h"

namespace qob::installer {

// The longest registry value the variables take, in characters.
inline constexpr size_t kMaxRegistryItemChars = 254;

// [RegistryKeys] "Key" lines, then the numbered "Key1", "Key2", ... lines
// (each sets %Key<n>% to its key path), recorded in the log; the
// [RemoveRegistryKeys] text copied to the log.
void InstallRegistryKeys(RunContext& run);
// The keys the section (empty: "RegistryKeys") lists, deleted from the last
// to the first; "\*" lines delete their whole tree, deepest first.
void UninstallRegistryKeys(RunContext& run, const std::string& section);
// One more product uses a key whose flags hold "SHARED".
void AddSharedCounter(RunContext& run, const std::string& hive, const std::string& key_path,
                      std::string flags);
// The owned keys, then the [RegistryVars] values and flag strings.
void InstallRegistryVars(RunContext& run);
// Clears again the flags the log's "Or" lines set.
void UndoRegistryFlags(RunContext& run);
// The values [RemoveRegistryVars] lists.
void DeleteRegistryVars(RunContext& run);
// The value names a program file that exists.
bool RegValueFileExists(RunContext& run, const std::string& hive, const std::string& key_path,
                        const std::string& name);
// Saves the [RegistryBackUp] values into saved_registry_values; the number
// kept.
int BackUpRegistryValues(RunContext& run);
// Writes the saved values to their targets; the number of entries.
int RestoreRegistryValues(RunContext& run);
// [Settings]; whether the settings store loaded its file again at the end.
bool WriteSettings(RunContext& run);

// Saves the settings store when a step changed it.
void SaveSettingsStore(RunContext& run);
// Deletes one key through the settings store; a key the deletion guard
// refuses is reported on the error stream and left.
void DeleteOwnedKey(RunContext& run, common::HKEY hive, const std::string& key_path);
// A registry value of at most `limit` characters through the settings
// store; false (and `text` empty) when nothing non-empty was read, also when
// the value is longer.
bool ReadRegistryText(RunContext& run, const std::string& root, const std::string& key_path,
                      const std::string& name, std::string& text,
                      size_t limit = kMaxRegistryItemChars);

// Every key of [RegistryKeys] of `file` (an uninstall log) exists.
bool RegistryKeysExist(RunContext& run, common::CIniFile& file);
std::string FindFreeNumberedKey(RunContext& run, const std::string& hive_text,
                                const std::string& pattern);
// Appends the key's sub-keys, each after all of its own, then the key; the
// number appended, or -1 (and nothing appended) when the tree is deeper than
// kMaxKeyTreeDepth.
int ListSubKeyTree(RunContext& run, common::HKEY hive, const std::string& key_path,
                   RunContext::StringArray& list);
// Of the saved values with one target only the last stays; the count left.
int RemoveDuplicateRegistryValues(RunContext& run);

}  // namespace qob::installer
