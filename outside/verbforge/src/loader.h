// Loading a language's data files.
//
// A language folder holds "language.txt", whose `include` lines name the
// other files of the language (paradigms, verbs, nouns, adjectives,
// determiners) in the order they are read. The line format is described in
// outside/verbforge/DATA_FORMAT.md. Every file is bounded in size, every
// line, field and count is bounded, and the first error stops the load with
// "file:line: message". The result is immutable and may be shared between
// threads.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "model.h"

namespace verbforge {

inline constexpr size_t kMaxFileBytes = size_t{4} << 20;
inline constexpr size_t kMaxIncludes = 16;

struct LoadResult {
  std::shared_ptr<const Language> language;  // null on failure
  std::string error;                          // "file:line: message" on failure

  bool ok() const { return language != nullptr; }
};

// Loads <folder>/language.txt and the files it includes. When
// `expected_id` is not -1, the data must declare that language number.
LoadResult LoadLanguageFolder(const std::string& folder, int expected_id);

// Parses one text as a whole language (no includes); `name` names it in
// errors. Used by tests and the fuzz target.
LoadResult LoadLanguageText(std::string_view text, const std::string& name);

}  // namespace verbforge
