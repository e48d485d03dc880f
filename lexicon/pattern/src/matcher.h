// The two matchers over a compiled Program; both find the same match.
//
// The backtracker tries choices one by one (the next alternative of a
// branch chain, one fewer repetition) with an explicit stack, so the depth
// of a match never depends on the text. It is the quick way for the short
// texts most matches see, and it runs on a work budget proportional to the
// text. A match that would take more (a pattern that backtracks much, or a
// long text) goes to the automaton, which runs all choices at once in time
// linear in the text. So every match is found, and none is cut short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "program.h"
#include "qob/pattern/sgrep.h"

namespace qob::pattern_internal {

// Finds the first match of `program` in `text` that starts at or after
// `from` and ends at or after `min_end` ("^" still means the start of
// `text`): the leftmost start position, and at it the first success in the
// program's order of choices. Fills `match` (cleared first; cleared again when nothing
// matches). Scratch memory is per thread, so distinct programs and texts
// may be matched from several threads at once.
// `work`, when given, grows by the steps the match took (backtracking steps
// and automaton states visited), for callers that bound a series of matches.
bool RunProgram(const Program& program, std::string_view text, size_t from, size_t min_end,
                GrepMatch& match, uint64_t* work = nullptr);

// False when no match can start at the start of `text` by the gate of an
// anchored program (see Program::gate); true says only that one may.
bool PassesGate(const Program& program, std::string_view text);

// The backtracker alone, with a budget of `steps` steps: true with
// `aborted` false when it found a match, false with `aborted` true when the
// budget or its stack ran out first.
bool RunBacktracker(const Program& program, std::string_view text, size_t from, size_t min_end,
                    GrepMatch& match, uint64_t steps, bool& aborted);

// The automaton alone.
bool RunAutomaton(const Program& program, std::string_view text, size_t from, size_t min_end,
                  GrepMatch& match, uint64_t* work = nullptr);

}  // namespace qob::pattern_internal
