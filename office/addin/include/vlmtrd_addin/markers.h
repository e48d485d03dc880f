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

#include "vlmtrd_addin/state.h"

namespace office_hosts {
class IVisShape;
class IPubShape;
}  // namespace office_hosts

namespace vlmtrd {

// The text with its core between the markers; a core that already starts
// with the begin marker (ends with the end marker) gets no second one.
std::string AddMarkers(std::string_view text);
// The text with every marker that stands at the start (end) of its core
// removed, however many; markers inside the core stay.
std::string RemoveMarkers(std::string_view text);
// A spreadsheet cell's text unmarked: when one pair of markers holds the
// whole core, that pair goes (as RemoveMarkers); otherwise every begin
// marker goes with the end marker that closes it ("[The dog] is [small]."
// gives "The dog is small."), and a marker without its partner stays.
std::string UnmarkCellText(std::string_view text);
// The text without any occurrence of either marker, wherever it stands.
std::string StripMarkerChars(std::string_view text);
// The text without its trailing run of CR and LF characters.
std::string TrimTrailingNewline(std::string_view text);

// --- The mark and unmark commands -----------------------------------------
//
// Each takes the host's application object and works on the user's
// selection there; a host without a document makes it do nothing, a
// selection with nothing to mark shows the selection-required box. The
// word processor's, spreadsheet's and presentation's commands show the
// error box naming themselves when the host or the engine fails, keeping
// what they changed before; the drawing's end silently, and the
// publication's skip each failing step.

// Types the markers round the selection, its blanks at both ends left
// outside; unmarking removes the markers inside the selection and those
// just outside it.
void WordMark(IUnknown* host);
void WordUnMark(IUnknown* host);
// Each text cell of the selected rectangle (one cell alone: that cell),
// the sheet's protection lifted meanwhile and put back afterwards.
void ExcelMark(IUnknown* host);
void ExcelUnMark(IUnknown* host);
// The selected slide's texts, the selected shapes' texts or the selected
// text; unmarking strips every marker.
void PPointMark(IUnknown* host);
void PPointUnMark(IUnknown* host);
// The edited text, or the selected shapes with the members of groups.
void VisioMark(IUnknown* host);
void VisioUnMark(IUnknown* host);
// The selected shapes, text, table cells or group items; every new text
// without a trailing line end.
void PublisherMark(IUnknown* host);
void PublisherUnMark(IUnknown* host);
// The forms host has nothing to mark.
void InfoPathMark(IUnknown* host);
void InfoPathUnMark(IUnknown* host);

// True when the drawing's window edits a non-empty selected text or has
// shapes selected; otherwise shows the selection-required box.
bool VisioCheckSelection(IUnknown* host);
// A shape's text (a page's or a plain shape's), or a group's own text and
// then its members, marked or unmarked; other types are left alone.
void VisioMarkShape(office_hosts::IVisShape& shape);
void VisioUnMarkShape(office_hosts::IVisShape& shape);

// True when the publication's selection holds something (a shape, a
// text, a cell, a group item); otherwise shows the selection-required box.
bool PublisherCheckSelection(IUnknown* host);
// A text frame's text, a group's items, a picture's alternative text, a
// WordArt's text or a table's cells, by the shape's type.
void PublisherMarkShape(office_hosts::IPubShape& shape);
void PublisherUnMarkShape(office_hosts::IPubShape& shape);

}  // namespace vlmtrd
