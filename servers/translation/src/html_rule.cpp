#define PCRE2_CODE_UNIT_WIDTH 8
#include "html_rule.h"

#include <pcre2.h>

#include <vector>

namespace glosshub {
namespace {

pcre2_code* CodeOf(void* p) { return static_cast<pcre2_code*>(p); }
pcre2_match_context* ContextOf(void* p) { return static_cast<pcre2_match_context*>(p); }

PCRE2_SPTR Bytes(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

}  // namespace

CHtmlRule::CHtmlRule(std::string_view pattern, std::string replacement)
    : replacement_(std::move(replacement)) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  code_ = pcre2_compile(Bytes(pattern), pattern.size(), PCRE2_CASELESS, &error, &offset, nullptr);
  if (!code_) return;
  pcre2_match_context* context = pcre2_match_context_create(nullptr);
  if (!context) {
    pcre2_code_free(CodeOf(code_));
    code_ = nullptr;
    return;
  }
  pcre2_set_match_limit(context, kMatchLimit);
  pcre2_set_depth_limit(context, kDepthLimit);
  match_context_ = context;
}

CHtmlRule::~CHtmlRule() {
  pcre2_match_context_free(ContextOf(match_context_));
  pcre2_code_free(CodeOf(code_));
}

std::optional<std::string> CHtmlRule::Replace(std::string_view text) const {
  if (!code_) return std::nullopt;
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(CodeOf(code_), nullptr);
  if (!data) return std::nullopt;
  // A first try in a buffer a little larger than the text; PCRE2 tells the
  // size needed when it does not fit.
  std::vector<PCRE2_UCHAR> out(text.size() + text.size() / 4 + 256);
  std::optional<std::string> result;
  for (int attempt = 0; attempt < 2 && !result; ++attempt) {
    PCRE2_SIZE length = out.size();
    const int rc = pcre2_substitute(
        CodeOf(code_), Bytes(text), text.size(), 0,
        PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, data, ContextOf(match_context_),
        Bytes(replacement_), replacement_.size(), out.data(), &length);
    if (rc >= 0) {
      result.emplace(reinterpret_cast<const char*>(out.data()), length);
    } else if (rc == PCRE2_ERROR_NOMEMORY && attempt == 0 && length <= kMaxResult) {
      out.resize(length);
    } else {
      break;
    }
  }
  pcre2_match_data_free(data);
  return result;
}

}  // namespace glosshub
