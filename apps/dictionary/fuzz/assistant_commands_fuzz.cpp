// The assistant's commands text on arbitrary input: the first byte's low
// bit says whether the fixed BE and HAVE commands are looked for, the rest
// is the group's commands. Reading and writing back must never crash; a
// text in which nothing is recognised comes back unchanged; and no visit
// loses or adds anything but commas: each command taken out is written
// back whole (the order may change, as two previous-word commands take
// turns).

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "glossmith/assistant/assistant_commands.h"

namespace {

// One visit of the page: the known commands taken out, then written back.
std::string Visit(std::string commands, bool fixed, bool* recognised) {
  glossmith::AssistantCommands state;
  glossmith::TakeCommands(commands, fixed, state);
  if (recognised)
    *recognised = state.be_as_estar || state.have_as_tener || state.mode_flag || state.next_flag ||
                  state.previous_flag;
  glossmith::PutCommands(state, commands);
  return commands;
}

// The text's characters but the commas, in order of value.
std::string WithoutCommas(std::string text) {
  std::erase(text, ',');
  std::sort(text.begin(), text.end());
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool fixed = (data[0] & 1) != 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  bool recognised = false;
  const std::string once = Visit(text, fixed, &recognised);
  if (!recognised && once != text) std::abort();
  if (WithoutCommas(once) != WithoutCommas(text)) std::abort();
  const std::string twice = Visit(once, fixed, nullptr);
  if (WithoutCommas(twice) != WithoutCommas(text)) std::abort();
  return 0;
}
