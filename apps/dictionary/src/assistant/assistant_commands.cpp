#include "glossmith/assistant/assistant_commands.h"

#include <optional>
#include <string_view>

namespace glossmith {
namespace {

constexpr std::string_view kBeAsEstar = "ISLNDDSET(BE,\"estar\")";
constexpr std::string_view kHaveAsTener = "ISLNDDSET(\"have\",\"tener\")";
constexpr std::string_view kSetMode = "SETMODO(";
constexpr std::string_view kNext = "NEXT(";
constexpr std::string_view kPrevious = "ISLNDDSET(";

// Removes `length` characters at `at`, and the comma before them when
// there is one.
void Remove(std::string& commands, size_t at, size_t length) {
  if (at > 0 && commands[at - 1] == ',') {
    --at;
    ++length;
  }
  commands.erase(at, length);
}

// Takes the first occurrence of the fixed text `command`.
bool TakeFixed(std::string& commands, std::string_view command) {
  const size_t at = commands.find(command);
  if (at == std::string::npos) return false;
  Remove(commands, at, command.size());
  return true;
}

// The text from the double quote at `at` to the next one; `at` moves past
// the closing quote. Nullopt without both quotes.
std::optional<std::string> Quoted(const std::string& text, size_t& at) {
  if (at >= text.size() || text[at] != '"') return std::nullopt;
  const size_t close = text.find('"', at + 1);
  if (close == std::string::npos) return std::nullopt;
  std::string value = text.substr(at + 1, close - at - 1);
  at = close + 1;
  return value;
}

// The first occurrence of `name` followed by a quoted value, the comma, a
// quoted value and ")": taken out, its values set. Nothing changes for any
// other form: a separator or closer of another kind would take a
// neighbouring command's comma with it.
bool TakePair(std::string& commands, std::string_view name, std::string& first,
              std::string& second) {
  const size_t start = commands.find(name);
  if (start == std::string::npos) return false;
  size_t at = start + name.size();
  const std::optional<std::string> word = Quoted(commands, at);
  if (!word || at >= commands.size() || commands[at] != ',') return false;
  ++at;
  const std::optional<std::string> translation = Quoted(commands, at);
  if (!translation || at >= commands.size() || commands[at] != ')') return false;
  ++at;
  first = *word;
  second = *translation;
  Remove(commands, start, at - start);
  return true;
}

bool TakeMode(std::string& commands, int& mode) {
  const size_t start = commands.find(kSetMode);
  if (start == std::string::npos) return false;
  const size_t digit = start + kSetMode.size();
  if (digit + 1 >= commands.size() || commands[digit] < '0' ||
      commands[digit] >= '0' + kVerbModes || commands[digit + 1] != ')')
    return false;
  mode = commands[digit] - '0';
  Remove(commands, start, kSetMode.size() + 2);
  return true;
}

void Append(std::string& commands, std::string_view command) {
  if (!commands.empty()) commands += ',';
  commands += command;
}

std::string PairCommand(std::string_view name, const std::string& first, const std::string& second) {
  std::string command(name);
  command += '"' + first + "\",\"" + second + "\")";
  return command;
}

}  // namespace

void TakeCommands(std::string& commands, bool fixed, AssistantCommands& state) {
  state.be_as_estar = fixed && TakeFixed(commands, kBeAsEstar);
  state.have_as_tener = fixed && TakeFixed(commands, kHaveAsTener);
  state.mode_flag = TakeMode(commands, state.mode);
  state.next_flag = TakePair(commands, kNext, state.next_word, state.next_translation);
  state.previous_flag =
      TakePair(commands, kPrevious, state.previous_word, state.previous_translation);
}

void PutCommands(const AssistantCommands& state, std::string& commands) {
  if (state.be_as_estar) Append(commands, kBeAsEstar);
  if (state.have_as_tener) Append(commands, kHaveAsTener);
  if (state.mode_flag && state.mode >= 0) Append(commands, "SETMODO(" + std::to_string(state.mode) + ")");
  if (state.next_flag) Append(commands, PairCommand(kNext, state.next_word, state.next_translation));
  if (state.previous_flag)
    Append(commands, PairCommand(kPrevious, state.previous_word, state.previous_translation));
}

}  // namespace glossmith
