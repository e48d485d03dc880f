// Small rules of the storage library that both dictionary objects share:
// the adjusted open mode, decimal property values, the keep mark and the
// complement of entry texts. Stateless.
#pragma once

#include <cstdint>
#include <string>

#include "lexibase/lexibase.h"

namespace glosshub {

// Property 17 of a handle: bit 0x100 ("256") means no holder may close it.
inline constexpr int32_t kKeepProperty = 17;
inline constexpr int32_t kKeepBit = 0x100;
inline constexpr const char* kKeepValue = "256";
// Property 6: the flags; bit 0x10 means entry texts are stored plain.
inline constexpr int32_t kFlagsProperty = 6;
inline constexpr int32_t kPlainBit = 0x10;

// A mode whose two lowest bits are both clear is passed as 0.
inline int32_t AdjustedMode(int32_t mode) { return (mode & 3) == 0 ? 0 : mode; }

// A text read as a decimal number: leading blanks, a sign, digits; anything
// else ends it; null or no digits give 0; out of range saturates.
int32_t DecimalOf(const char* text);

// Closes `handle` unless its property 17 has the keep bit. True when closed.
bool ReleaseUnlessKept(LbHandle handle);

// Complements every byte (b becomes 255 - b).
void ComplementBytes(std::string& text);

// The key at `position`, read the way a 100-byte buffer reads it (cut at 99
// bytes); empty when the handle has no entry there.
std::string KeyAtCut(LbHandle handle, int32_t position);

// The entry data at `position`, at most `limit` bytes with its last one the
// terminator (so at most limit - 1 bytes of text), less the final zero;
// every byte complemented unless `plain`. Zero bytes inside are kept. The
// handle's own position is left where it was.
std::string DataAt(LbHandle handle, int32_t position, size_t limit, bool plain);

}  // namespace glosshub
