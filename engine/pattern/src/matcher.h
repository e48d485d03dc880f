// The backtracking matcher over a compiled Program.
//
// Choices (the next alternative of a branch chain, one fewer repetition)
// and the group positions they must restore are kept on an explicit stack,
// so the depth of a match never depends on the text. Work is bounded by a
// step budget and the stack by CSGrep::kMaxBacktrackFrames; a match that
// exceeds either fails.
#pragma once

#include <cstdint>
#include <string_view>

#include "program.h"
#include "qob/pattern/sgrep.h"

namespace qob::pattern_internal {

// Finds the first match of `program` in `text`: the leftmost start
// position, and at it the first success in the program's order of choices.
// Fills `match` (cleared first; cleared again when nothing matches) and
// draws every step from `steps_left`. The stack is per thread, so distinct
// programs and texts may be matched from several threads at once.
bool RunProgram(const Program& program, std::string_view text, GrepMatch& match,
                uint64_t& steps_left);

}  // namespace qob::pattern_internal
