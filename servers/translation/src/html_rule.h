// One rewriting rule of the HTML link rewriter: a pattern compiled without
// case, replaced globally with "$1"-style references (PCRE2's plain
// substitution syntax: $n, ${n} and $$; the extended syntax is off).
//
// Whole SCRIPT and STYLE blocks pass through the rules, so every match is
// bounded (kMatchLimit, kDepthLimit) and so is the result (kMaxResult):
// past a bound, or with a pattern or replacement that PCRE2 refuses, the
// text comes back unchanged.
//
// Owns its compiled pattern; not thread-safe (one rewriter, one thread).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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
  // compile, a bound was reached or the replacement is refused.
  std::optional<std::string> Replace(std::string_view text) const;

 private:
  void* code_ = nullptr;          // pcre2_code_8
  void* match_context_ = nullptr; // pcre2_match_context_8
  std::string replacement_;
};

}  // namespace glosshub
