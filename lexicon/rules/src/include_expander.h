// INCLUDE expansion of rule files and the reading of rule files. Internal to
// the rule library.
//
// INCLUDE(name) is replaced by the text of the file `name` in the folder of
// the top file (names are always relative to that folder, also inside
// included files); the included text is expanded the same way. Only
// directives the lexer would see count: the word INCLUDE (exact letter
// case) outside comments and strings, followed by "(" and, on the same
// line, ")". Expansion stops at the first failure: the text keeps what was
// expanded before it and the rest as written.
//
// Failures, each reported once: the top path has no folder; ")" missing; a
// name that leaves the folder (absolute, a drive, or ".."); a file that
// includes itself directly or through others; a file that can not be read;
// expansion deeper than kMaxDepth files or larger than the size limit.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "qob/rules/diagnostics.h"

namespace qob::rules_internal {

// Reads a whole rule file given as a system path text (Windows or native
// form), bytes as they are. False when the file is missing, unreadable or
// larger than `max_bytes`.
bool ReadRuleFile(const std::string& path, std::string& text, size_t max_bytes);

class IncludeExpander {
 public:
  static constexpr int kMaxDepth = 32;

  using Reporter = std::function<void(Diagnostic)>;

  // `base_path` is the top file's path text; `max_bytes` bounds every file
  // read and the expanded text.
  IncludeExpander(std::string base_path, size_t max_bytes, Reporter report);

  // Expands `text` (the top file's text) into `out`. True when nothing
  // failed.
  bool Expand(std::string_view text, std::string& out);

 private:
  bool ExpandText(std::string_view in, const std::string& in_source, std::string& out, int depth);
  // What became of one directive.
  enum class Outcome {
    kExpanded,      // replaced by the expanded file
    kRefused,       // left as written: this directive failed
    kFailedInside,  // replaced, but the expansion of the file stopped early
  };
  Outcome ExpandOne(const std::string& name, int line, const std::string& in_source,
                    std::string& out, int depth);
  void Fail(DiagnosticKind kind, std::string message, int line, const std::string& source);

  std::string base_path_;
  std::string folder_;  // base path through its last separator; empty when none
  size_t max_bytes_;
  Reporter report_;
  std::vector<std::string> chain_;            // files being expanded, top first
  std::map<std::string, std::string> cache_;  // file -> its text, read once
};

}  // namespace qob::rules_internal
