// Text at the driver's edge: UTF-8 outside, Windows-1252 inside the engine.
//
// Characters that Windows-1252 has become its bytes. A run of characters it
// has not (and a run of malformed UTF-8) must neither be lost nor turn into
// something the engine reads differently (a "?" would end a question), so
// each run becomes a placeholder word that the engine passes through as
// written: the byte 0x81, the run's number in decimal, 0x81. Windows-1252
// leaves 0x81 undefined and no character of the input maps to it (U+0081
// itself is held like any other run), so placeholders are unambiguous. On
// the way back each placeholder becomes the run's UTF-8 again; a malformed
// run comes back as U+FFFD.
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
