// The do-not-translate markers: the routines that wrap a text's core in the
// engine's begin and end markers and take them off again, shared by the
// mark and unmark commands and the spreadsheet's translation.
//
// A text splits into head, core and tail: the core runs from the first to
// the last character that is neither blank (code 32 or less) nor one of
// " .,;:"; the head and tail are what lies outside it and never go inside
// the markers. A text without such a character is all head.
//
// The markers are settings of the automation server and may be longer than
// one character; every routine compares and removes whole markers. They
// are read afresh on every call (GetMarkers, so AutomationError when the
// engine fails) because the user may change them between two commands.
#pragma once

#include <string>
#include <string_view>

namespace vlmtrd {

// The text with its core between the markers; a core that already starts
// with the begin marker (ends with the end marker) gets no second one.
std::string AddMarkers(std::string_view text);
// The text with every marker that stands at the start (end) of its core
// removed, however many; markers inside the core stay.
std::string RemoveMarkers(std::string_view text);
// The text without any occurrence of either marker, wherever it stands.
std::string StripMarkerChars(std::string_view text);
// The text without its trailing run of CR and LF characters.
std::string TrimTrailingNewline(std::string_view text);

}  // namespace vlmtrd
