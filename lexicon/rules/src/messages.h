// The message texts of a rule compile. Internal to the rule library.
//
// Parse messages have room for kMaxParseMessage characters: a longer one
// gives up characters of its quoted source text first, then is cut. Every
// message is built from at most the characters it shows, however long the
// text or the token it quotes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qob::rules_internal {

inline constexpr size_t kMaxParseMessage = 255;

inline constexpr std::string_view kSyntaxErrorText = "syntax error";
inline constexpr std::string_view kStackOverflowText = "yacc stack overflow";
inline constexpr std::string_view kOutOfRangeText = "number out of range";
inline constexpr std::string_view kTooManyTestsText = "too many tests in one item";
inline constexpr std::string_view kTableFullText = "too many texts or rules";

// The source text quoted by a parse message: from `pos` up to the next CR
// or LF; the whole rest when a CR or LF comes at once or none follows. It
// never runs past a NUL byte, and only the first kMaxParseMessage
// characters are looked at (no message shows more).
std::string_view NearText(std::string_view text, size_t pos);

// "ERROR:[near] - In line N near to \"last\": what actual: [token]".
std::string ParseMessage(std::string_view near, int line, std::string_view last_token_text,
                         std::string_view what, std::string_view token_display);

// "Error: IDENTIFIER no definido [NAME]".
std::string UndefinedNameMessage(std::string_view name);

// "Error path del Include".
std::string IncludePathMessage();
// "Error en carga de \nInclude [included]\n en el file [base]".
std::string IncludeLoadMessage(std::string_view included, std::string_view base);
// An INCLUDE whose ")" is missing on its line.
std::string IncludeUnclosedMessage(std::string_view directive, std::string_view base);
// A file that includes itself, directly or through others.
std::string IncludeCycleMessage(std::string_view included, std::string_view base);
// An INCLUDE name that would leave the folder of the top file.
std::string IncludeOutsideMessage(std::string_view included, std::string_view base);
// Expansion beyond the size or depth limits.
std::string IncludeTooLargeMessage(std::string_view included, std::string_view base);

}  // namespace qob::rules_internal
