/*
 * Builds the error texts of the rule reader: parse errors quoting the text near the failure,
 * undefined names, and include failures. The include messages share one "head [included]\n en el
 * file [base]" layout through IncludeMessage. Messages that quote input are capped at
 * kMaxParseMessage.
 */
#include "messages.h"

namespace qob::rules_internal {
namespace {

// Sums the part sizes first so the result is allocated once.
std::string Concat(std::initializer_list<std::string_view> parts) {
  size_t n = 0;
  for (std::string_view p : parts) n += p.size();
  std::string s;
  s.reserve(n);
  for (std::string_view p : parts) s.append(p);
  return s;
}

std::string IncludeMessage(std::string_view head, std::string_view included, std::string_view base) {
  return Concat({head, " [", included, "]\n en el file [", base, "]"});
}

}  // namespace

// Returns the text from pos to the end of its line, and never past a NUL. When the line break sits
// at pos itself, the rest is returned uncut: for "ab\ncd", pos 0 gives "ab" but pos 2 gives
// "\ncd".
std::string NearText(std::string_view text, size_t pos) {
  // A pos past the end gives an empty quote instead of letting substr throw.
  if (pos > text.size()) pos = text.size();
  std::string_view rest = text.substr(pos);
  if (const size_t nul = rest.find('\0'); nul != std::string_view::npos) rest = rest.substr(0, nul);
  const size_t eol = rest.find_first_of("\r\n");
  if (eol == std::string_view::npos || eol == 0) return std::string(rest);
  return std::string(rest.substr(0, eol));
}

std::string ParseMessage(std::string_view near, int line, std::string_view last_token_text,
                         std::string_view what, std::string_view token_display) {
  const std::string line_text = std::to_string(line);
  auto build = [&](std::string_view n) {
    return Concat({"ERROR:[", n, "] - In line ", line_text, " near to \"", last_token_text, "\": ",
                   what, " actual: [", token_display, "]"});
  };
  std::string message = build(near);
  // The near text is shortened first so the rest stays readable. For example, 10 bytes over with a
  // 30-byte near keeps 20 bytes of it. If near is no longer than the excess, it is dropped, and
  // any length still over is cut from the tail.
  if (message.size() > kMaxParseMessage) {
    const size_t excess = message.size() - kMaxParseMessage;
    message = build(near.substr(0, near.size() > excess ? near.size() - excess : 0));
    if (message.size() > kMaxParseMessage) message.resize(kMaxParseMessage);
  }
  return message;
}

// Capped like ParseMessage, since the name comes from the parsed text.
std::string UndefinedNameMessage(std::string_view name) {
  std::string message = Concat({"Error: IDENTIFIER no definido [", name, "]"});
  if (message.size() > kMaxParseMessage) message.resize(kMaxParseMessage);
  return message;
}

std::string IncludePathMessage() { return "Error path del Include"; }

std::string IncludeLoadMessage(std::string_view included, std::string_view base) {
  return IncludeMessage("Error en carga de \nInclude", included, base);
}

std::string IncludeUnclosedMessage(std::string_view directive, std::string_view base) {
  return IncludeMessage("Error: falta \")\" en el\nInclude", directive, base);
}

std::string IncludeCycleMessage(std::string_view included, std::string_view base) {
  return IncludeMessage("Error: se incluye a si mismo el\nInclude", included, base);
}

std::string IncludeOutsideMessage(std::string_view included, std::string_view base) {
  return IncludeMessage("Error: fuera de la carpeta el\nInclude", included, base);
}

std::string IncludeTooLargeMessage(std::string_view included, std::string_view base) {
  return IncludeMessage("Error: demasiado grande el\nInclude", included, base);
}

}  // namespace qob::rules_internal
