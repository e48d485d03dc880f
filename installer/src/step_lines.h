// Reading the lines of one key of a script section as the installer's steps
// read them, and the carry-over of empty hive and key-path fields.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "qob/common/ini_file.h"
#include "qob/common/registry_helpers.h"
#include "qob/installer/registry_key_ops.h"

namespace qob::installer {

using StepLine = common::CIniFile::StringArray;

// Every line of `key` in `section`, expanded, up to the first one with fewer
// than `needed` items. All are read before the step acts on any: acting may
// expand texts that read the same file and so move its cursor.
inline std::vector<StepLine> ReadStepLines(common::CIniFile& file, const std::string& section,
                                           const std::string& key, size_t needed) {
  std::vector<StepLine> lines;
  StepLine items;
  for (int count = file.FindKeyList(section, key, items);
       count > 0 && static_cast<size_t>(count) >= needed; count = file.FindNextKeyList(key, items)) {
    lines.push_back(std::move(items));
    items.clear();
  }
  return lines;
}

// The field `index` of a line, empty when the line is shorter.
inline const std::string& FieldOf(const StepLine& line, size_t index) {
  static const std::string empty;
  return index < line.size() ? line[index] : empty;
}

// The hive a line's text names; 0 (none) for a text that is no number.
inline common::HKEY HiveOf(const std::string& text) { return static_cast<common::HKEY>(HiveNumber(text)); }

// A hive and key path that an empty field takes from the line before.
struct CarriedKey {
  std::string hive;
  std::string key_path;
  // Takes the line's hive (field 0) and, with `key_too`, its key path
  // (field 1) when they are not empty.
  void Take(const StepLine& line, bool key_too) {
    if (!FieldOf(line, 0).empty()) hive = line[0];
    if (key_too) {
      if (!FieldOf(line, 1).empty()) key_path = line[1];
    } else {
      key_path = FieldOf(line, 1);
    }
  }
};

}  // namespace qob::installer
