// The body of any page text: either the text itself (no body tags), or a
// stretch of it that neither starts with ">", CR or LF nor ends with "<",
// CR or LF, and that lies between the body's start and end tags.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vlmtrd_addin/parsed_text_translation.h"

namespace {

bool IsOpenEdge(char c) { return c == '>' || c == '\r' || c == '\n'; }
bool IsCloseEdge(char c) { return c == '<' || c == '\r' || c == '\n'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view page(reinterpret_cast<const char*>(data), size);
  const std::string body = vlmtrd::ExtractBodyContent(page);
  if (body.size() > page.size()) std::abort();
  if (body == page) return 0;
  // A body taken out of the page stands in it after a start tag's ">".
  const size_t at = page.find(body, page.find('>'));
  if (at == std::string_view::npos) std::abort();
  if (!body.empty() && (IsOpenEdge(body.front()) || IsCloseEdge(body.back()))) std::abort();
  // The end tag follows it.
  std::string rest(page.substr(at + body.size()));
  for (char& c : rest) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (rest.find("</body>") == std::string::npos) std::abort();
  return 0;
}
