// Any bytes as a reply of the translation web service: the text before the
// first line feed (when there is one within 256 bytes) is its content
// type, the rest its body. Checks: no crash, and the text read is the
// whole decoded reply or a piece of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "web_translation/web_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view content_type;
  const size_t line = input.substr(0, 256).find('\n');
  if (line != std::string_view::npos) {
    content_type = input.substr(0, line);
    input.remove_prefix(line + 1);
  }
  const auto reply = lingoport::DecodeWebReply(input, content_type);
  if (!reply) return 0;
  const std::string text = lingoport::ReadTranslatedText(*reply);
  if (reply->find(text) == std::string::npos) std::abort();
  return 0;
}
