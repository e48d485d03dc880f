// One rewriting rule of the HTML link rewriter: a pattern compiled without
// case, replaced at every match, left to right.
//
// Replacements are written in the rules' dialect:
//   "$1" to "$99"  the text of that group ("$nn" takes two digits when the
//                  pattern has that many groups, else one; a group that took
//                  no part in the match gives nothing), "$&" the whole
//                  match, "$`" the text before it, "$'" the text after it,
//                  "$$" one "$". A "$" that starts none of these, or names a
//                  group the pattern lacks, stands for itself.
// This project adds two forms to the dialect: "$0" is the whole match (as
// "$&"), and "${n}" is group n (the text "${n}" itself when there is no
// such group). After an empty match the next one is looked for one byte
// further on.
//
// Whole SCRIPT and STYLE blocks pass through the rules, so every match is
// bounded (kMatchLimit, kDepthLimit) and so is the result (kMaxResult):
// past a bound, or with a pattern PCRE2 refuses, the text comes back
// unchanged.
//
// Owns its compiled pattern; not thread-safe (one rewriter, one thread).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glosshub {

class CHtmlRule {
 public:
  static constexpr uint32_t kMatchLimit = 5'000'000;
  static constexpr uint32_t kDepthLimit = 100'000;
  static constexpr size_t kMaxResult = size_t{64} << 20;

  // A rule whose pattern did not compile replaces nothing.
  CHtmlRule(std::string_view pattern, std::string replacement);
  ~CHtmlRule();
  CHtmlRule(const CHtmlRule&) = delete;
  CHtmlRule& operator=(const CHtmlRule&) = delete;

  bool Compiled() const { return code_ != nullptr; }

  // The text with every match replaced; nullopt when the pattern did not
  // compile or a bound was reached.
  std::optional<std::string> Replace(std::string_view text) const;

 private:
  // One part of the replacement: literal text, or what a match gives.
  enum class PartKind { kText, kGroup, kBefore, kAfter };
  struct Part {
    PartKind kind = PartKind::kText;
    std::string text;  // kText
    uint32_t group = 0;  // kGroup: 0 is the whole match
  };
  void ReadReplacement(std::string_view replacement, uint32_t groups);

  void* code_ = nullptr;          // pcre2_code_8
  void* match_context_ = nullptr; // pcre2_match_context_8
  std::vector<Part> parts_;
};

}  // namespace glosshub
