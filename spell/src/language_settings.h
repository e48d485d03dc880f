// Where a language's settings live: the process-wide base registry path and
// the language keys below it.
#pragma once

#include <string>
#include <string_view>

#include "qob/common/settings_store.h"

namespace orthokit {

// The base path every later open reads under; empty means the default.
// Guarded, so a caller setting it while another thread opens is harmless.
void SetBaseRegistryPath(std::string_view path);
std::string BaseRegistryPath();

// The leading decimal number of `text` (after blanks, with an optional
// sign), 0 without one; clamped to the int range.
int LanguageNumber(const char* text);

// The base (or "Software\Velmora LLC") joined with "Orthokit\Language<n>".
std::string BuildLanguageKey(int language);

// A settings store made for one series of reads: its file is read-only and
// not refreshed behind the reader's back.
class LanguageSettings {
 public:
  explicit LanguageSettings(std::string key_path);
  // True when the value was delivered (present and not empty); `value` is
  // empty otherwise. Values of any length are read whole.
  bool Read(std::string_view name, std::string& value);

 private:
  std::string key_path_;
  qob::common::CReadFromSettings store_;
};

}  // namespace orthokit
