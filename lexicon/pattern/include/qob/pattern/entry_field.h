// Fields of a dictionary entry's data text.
//
// A data text is a sequence of fields, each the separator ("#" in every
// engine call), one letter and a value that runs up to the next separator
// or the end. A reader takes the first field of a letter; values never hold
// the separator. Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "qob/pattern/api.h"

namespace qob {

// out := the value of the first field `separator` + `letter` in `data`.
// True when the field exists, even with an empty value; false (and out
// empty) when it does not.
QOB_PATTERN_API bool GetEntryField(std::string& out, std::string_view data, char letter,
                                   std::string_view separator = "#");

// Sets the field `letter` to `value`: a field that exists is taken out
// (the text after it joins the text before), and `separator` + `letter` +
// `value` is appended at the end, so a field that is set always ends up
// last. 1 when the field existed, 0 when it is new.
QOB_PATTERN_API int SetEntryField(std::string& data, std::string_view value, char letter,
                                  std::string_view separator = "#");

}  // namespace qob
