// Text at the driver's edge: UTF-8 outside, Windows-1252 inside the engine.
//
// Characters that Windows-1252 has become its bytes; a run of characters it
// has not (and a run of malformed UTF-8) becomes a placeholder word that the
// engine passes through as written (platform/text/held_text.h). On the way
// back each placeholder becomes the run's UTF-8 again; a malformed run comes
// back as U+FFFD.
//
// Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qob::tools {

struct EngineText {
  std::string text;               // Windows-1252, with placeholders
  std::vector<std::string> held;  // UTF-8 of each placeholder, by number
  size_t malformed_at = std::string::npos;  // byte offset of the first malformed sequence
};

// `utf8` for the engine.
EngineText ToEngineText(std::string_view utf8);

// A text from the engine in UTF-8, each placeholder of `held` put back.
std::string FromEngineText(std::string_view cp1252, const std::vector<std::string>& held);

}  // namespace qob::tools
