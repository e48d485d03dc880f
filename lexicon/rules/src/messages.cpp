/*
 * Builds the texts of rule-compile diagnostics. Concat joins string views into one string. Parse
 * messages are held to kMaxParseMessage characters in three steps: NearText cuts the quoted
 * source, ParseMessage caps each part and then shortens the quote to the room left, and a final
 * cut catches anything still too long. The INCLUDE messages share one layout through
 * IncludeMessage: a head, the included name in brackets, then the base file on a new line.
 */
#include "messages.h"

namespace qob::rules_internal {
namespace {

// Sums the part sizes and reserves once, so the appends never reallocate.
std::string Concat(std::initializer_list<std::string_view> parts) {
  size_t n = 0;
  for (std::string_view p : parts) n += p.size();
  std::string s;
  s.reserve(n);
  for (std::string_view p : parts) s.append(p);
  return s;
}

std::string IncludeMessage(std::string_view head, std::string_view included,
                           std::string_view base) {
  // For example, head "H", included "a.r" and base "b.r" give "H [a.r]\n en el file [b.r]".
  return Concat({head, " [", included, "]\n en el file [", base, "]"});
}

}  // namespace

std::string_view NearText(std::string_view text, size_t pos) {
  // A position past the end is clamped, so substr cannot throw std::out_of_range; the result is
  // then empty.
  if (pos > text.size()) pos = text.size();
  // Past kMaxParseMessage characters nothing is shown, so nothing further
  // is looked at: the result is the same as from the whole rest, cut.
  std::string_view rest = text.substr(pos, kMaxParseMessage);
  if (const size_t nul = rest.find('\0'); nul != std::string_view::npos) rest = rest.substr(0, nul);
  const size_t eol = rest.find_first_of("\r\n");
  // With a break as the first character, cutting there would quote nothing, so the rest is kept,
  // break included: "\nfoo" stays "\nfoo".
  if (eol == std::string_view::npos || eol == 0) return rest;
  return rest.substr(0, eol);
}

std::string ParseMessage(std::string_view near, int line, std::string_view last_token_text,
                         std::string_view what, std::string_view token_display) {
  const std::string line_text = std::to_string(line);
  // No part can show more than the whole message holds.
  auto shown = [](std::string_view part) { return part.substr(0, kMaxParseMessage); };
  last_token_text = shown(last_token_text);
  what = shown(what);
  token_display = shown(token_display);
  const size_t others = std::string_view("ERROR:[] - In line  near to \"\":  actual: []").size() +
                        line_text.size() + last_token_text.size() + what.size() +
                        token_display.size();
  // The quoted source gives up its characters first.
  near = near.substr(0, others < kMaxParseMessage ? kMaxParseMessage - others : 0);
  std::string message = Concat({"ERROR:[", near, "] - In line ", line_text, " near to \"",
                                last_token_text, "\": ", what, " actual: [", token_display, "]"});
  // The other parts can each hold up to 255 characters, so others alone can pass the limit. In
  // that case near is already empty and this cut is what enforces the limit.
  if (message.size() > kMaxParseMessage) message.resize(kMaxParseMessage);
  return message;
}

std::string UndefinedNameMessage(std::string_view name) {
  std::string message =
      Concat({"Error: IDENTIFIER no definido [", name.substr(0, kMaxParseMessage), "]"});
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
