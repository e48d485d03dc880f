// Line grammar of the settings-script dialect over a text and byte offsets.
// Every function accepts any offset; one past the text reads as its end.
// Pure functions; internal to qob_common.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/ascii.h"

namespace qob::common::ini {

using platform::text::IsBlank;
inline bool IsBreak(char c) { return c == '\r' || c == '\n'; }

// What a line is, by its significant start.
enum class LineKind { kEnd, kHeader, kIf, kElif, kElse, kEndif, kEndsec, kOtherHash, kComment, kText };

// The first character at or after `pos` that is no blank.
size_t SkipBlanks(std::string_view t, size_t pos);
// The first CR or LF at or after `pos`, or the end.
size_t LineEnd(std::string_view t, size_t pos);
// The significant start of the line after the one holding `pos`.
size_t NextLine(std::string_view t, size_t pos);
// The first character of the line holding `pos`.
size_t LineStart(std::string_view t, size_t pos);
// The kind of the line whose significant start is `s`.
LineKind KindAt(std::string_view t, size_t s);
// True when the line at `s` begins "#if" (any case), whatever follows.
bool OpensLevel(std::string_view t, size_t s);
// True when `text` at `pos` begins with `word`, compared without case.
bool StartsNoCase(std::string_view t, size_t pos, std::string_view word);
// Length of the single value at `value`: to the line end, cut before " //",
// trailing blanks dropped.
size_t ValueLength(std::string_view t, size_t value);
// The value position of the line at `s` when it is a line of `key` holding
// "=": its name (the text before the first "=", without the blanks around
// it) is `key` (its own end blanks dropped), case ignored. Else npos.
size_t KeyValueAt(std::string_view t, size_t s, std::string_view key);
// Length of the list item at `pos` up to its separating comma or the line end.
size_t NextItemLength(std::string_view t, size_t pos);

}  // namespace qob::common::ini
