/*
 * Reads word frequencies and syllable values from an on-disk dictionary model. OpenModel first
 * opens the model at path; failing that, Rebuild imports path plus ".Txt" into a temporary file
 * and renames it over path, and the open is retried. Lookups turn the stored text's leading
 * integer into a value clamped to 32 bits, or 0 when the key is absent.
 */
#include "lingoport/frequency_dicc.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/system/files.h"
#include "qob/common/file_helpers.h"
#include "qob/pattern/text_utils.h"

namespace lingoport {

uint32_t FrequencyOfText(const std::string& text) {
  const long long value = qob::LeadingInteger(text);
  if (value <= 0) return 0;
  // Values past 32 bits are clamped: 5000000000 gives 4294967295, while zero or a negative value
  // gives 0.
  if (static_cast<unsigned long long>(value) > std::numeric_limits<uint32_t>::max()) {
    return std::numeric_limits<uint32_t>::max();
  }
  return static_cast<uint32_t>(value);
}

uint32_t SyllableValueOfData(const std::string& data, int32_t position) {
  std::vector<std::string> fields;
  qob::SplitToArray(data, fields, ":,");
  // Fields alternate position and value: for data 1:12,2:7 and position 2, the second pair matches
  // and 7 is returned. An odd trailing field is ignored, and no match gives 0.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    if (qob::LeadingInteger(fields[i]) == position) return FrequencyOfText(fields[i + 1]);
  }
  return 0;
}

bool CFrequencyDicc::OpenModel(const std::string& path, int32_t mode) {
  Close();
  Name = path;
  if (Open(mode, 0) == 1) return true;
  const std::string text = path + ".Txt";
  if (!qob::common::FileExists(text) || !Rebuild(path, text, mode)) return false;
  Name = path;
  return Open(mode, 0) == 1;
}

bool CFrequencyDicc::Rebuild(const std::string& path, const std::string& text, int32_t mode) {
  // A name of its own per process and attempt, so that two rebuilds never
  // write into one file; the model is replaced by a rename, so a process
  // that holds the old file keeps reading it.
  static std::atomic<unsigned> attempt{0};
  const std::string building =
      path + ".new" + std::to_string(getpid()) + "-" + std::to_string(attempt++);
  std::string native_building, native_path;
  if (!qob::common::NativePathOf(building, native_building) ||
      !qob::common::NativePathOf(path, native_path)) {
    return false;
  }
  bool built = false;
  {
    qob::CHugeDic dictionary;
    dictionary.Name = building;
    built = dictionary.ImportText(text, mode, 0) == 1 && dictionary.Flush() == 1;
    dictionary.Close();
  }
  if (built) built = std::rename(native_building.c_str(), native_path.c_str()) == 0;
  // On any failure, including a failed rename, the temporary file is removed and whatever model
  // file already exists is left as it was.
  if (!built) platform::system::RemovePath(native_building);
  return built;
}

uint32_t CFrequencyDicc::WordFrequency(const std::string& word) {
  std::string data;
  return Lookup(word, data) == 1 ? FrequencyOfText(data) : 0;
}

uint32_t CFrequencyDicc::SyllableValue(const std::string& syllable, int32_t position) {
  std::string data;
  return Lookup(syllable, data) == 1 ? SyllableValueOfData(data, position) : 0;
}

}  // namespace lingoport
