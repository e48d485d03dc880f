/*
 * Thin wrappers over the held-text converter: Utf8ToHeld's text, held runs and first malformed
 * offset are moved into an EngineText, and HeldToUtf8 reverses it.
 */
#include "qob_translate/edge_text.h"

#include "platform/text/held_text.h"

namespace qob::tools {

EngineText ToEngineText(std::string_view utf8) {
  platform::text::HeldText held = platform::text::Utf8ToHeld(utf8);
  return EngineText{std::move(held.text), std::move(held.held), held.malformed_at};
}

std::string FromEngineText(std::string_view cp1252, const std::vector<std::string>& held) {
  return platform::text::HeldToUtf8(cp1252, held);
}

}  // namespace qob::tools
