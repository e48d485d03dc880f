/*
 * Parses template text from the top down: ParseTemplate splits it on "|" into alternatives,
 * ParseAlternative cuts each one into literal runs and braced references, ParseReference tells
 * form references (with "@") from stem references, and ParseCellNumbers reads the digits. The
 * first error stops the parse with its message, and a Template that failed may still hold the
 * alternatives read before the error.
 */
#include "template.h"

#include "text.h"

namespace verbforge {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "m.t" or "m.t.p.n", single digits each.
bool ParseCellNumbers(std::string_view text, TemplatePiece& piece) {
  if (text.size() != 3 && text.size() != 7) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool want_digit = i % 2 == 0;
    if (want_digit ? !IsDigit(text[i]) : text[i] != '.') return false;
  }
  piece.mood = static_cast<int8_t>(text[0] - '0');
  piece.time = static_cast<int8_t>(text[2] - '0');
  // The short form leaves person and number at -1, so the asking form's own are used.
  if (text.size() == 7) {
    piece.person = static_cast<int8_t>(text[4] - '0');
    piece.number = static_cast<int8_t>(text[6] - '0');
  }
  return true;
}

bool ParseReference(std::string_view inner, TemplatePiece& piece, std::string& error) {
  const size_t at = inner.find('@');
  if (at != std::string_view::npos) {
    piece.kind = TemplatePiece::Kind::kCell;
    piece.text = std::string(inner.substr(0, at));
    // An empty name before "@" means the verb's own form.
    if (piece.text.find_first_of(" \t{}|") != std::string::npos) {
      error = "a verb name in a reference holds a blank or a brace";
      return false;
    }
    if (!ParseCellNumbers(inner.substr(at + 1), piece)) {
      error = "a form reference is written {@m.t} or {@m.t.p.n}";
      return false;
    }
    return true;
  }
  piece.kind = TemplatePiece::Kind::kStem;
  // "T^" is accepted only as two bytes with "^" second; anything else must be a single byte from A
  // to Z.
  const bool accent = inner.size() == 2 && inner[1] == '^';
  if ((inner.size() != 1 && !accent) || inner[0] < 'A' || inner[0] > 'Z') {
    error = "a stem reference is one capital letter, as {R} or {T^}";
    return false;
  }
  piece.stem = inner[0];
  piece.accent = accent;
  return true;
}

bool ParseAlternative(std::string_view text, TemplateAlternative& out, std::string& error) {
  // Only an alternative that is exactly "-" means no form; a "-" among other text is literal.
  if (text == "-") {
    out.none = true;
    return true;
  }
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '}') {
      error = "a \"}\" without \"{\"";
      return false;
    }
    if (text[i] == '{') {
      const size_t close = text.find('}', i + 1);
      if (close == std::string_view::npos) {
        error = "a \"{\" without \"}\"";
        return false;
      }
      const std::string_view inner = text.substr(i + 1, close - i - 1);
      if (inner.find('{') != std::string_view::npos) {
        error = "braces inside braces";
        return false;
      }
      TemplatePiece piece;
      if (!ParseReference(inner, piece, error)) return false;
      out.pieces.push_back(std::move(piece));
      i = close + 1;
      continue;
    }
    // A literal runs to the next brace of either kind; a stray "}" is then caught at the top of
    // the loop.
    const size_t next = text.find_first_of("{}", i);
    TemplatePiece piece;
    piece.text = std::string(text.substr(i, next == std::string_view::npos ? next : next - i));
    out.pieces.push_back(std::move(piece));
    i = next == std::string_view::npos ? text.size() : next;
  }
  // An empty alternative, as between "||" or after a trailing "|", is an error.
  if (out.pieces.empty()) {
    error = "an empty form";
    return false;
  }
  return true;
}

}  // namespace

bool ParseTemplate(std::string_view text, bool allow_keep, Template& out, std::string* error) {
  // Reset first, so a reused Template keeps nothing from an earlier parse.
  out = Template();
  if (text.size() > kMaxTemplateBytes) {
    *error = Concat({"a form is longer than ", std::to_string(kMaxTemplateBytes), " bytes"});
    return false;
  }
  if (text == "=") {
    if (!allow_keep) {
      *error = "\"=\" is only allowed in a verb's own rows";
      return false;
    }
    out.keep = true;
    return true;
  }
  size_t start = 0;
  while (true) {
    // Every bar splits, even one inside braces, so a reference never holds "|".
    const size_t bar = text.find('|', start);
    const std::string_view alt =
        text.substr(start, bar == std::string_view::npos ? bar : bar - start);
    TemplateAlternative parsed;
    if (!ParseAlternative(alt, parsed, *error)) return false;
    out.alternatives.push_back(std::move(parsed));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return true;
}

}  // namespace verbforge
