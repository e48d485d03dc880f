// Reads from Lexibase handles that take the whole stored key or data,
// whatever its size, and the decoding of stored data into clear text.
// Stateless; safe from any thread (Lexibase guards itself).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lexibase/lexibase.h"

namespace qob::dictionary_internal {

// The whole key of the entry at `position`; false (key empty) when the
// handle has no entry there.
bool ReadKeyAt(LbHandle handle, int32_t position, std::string& key);

// The key at the handle's own position; empty when it stands on no entry.
std::string CurrentKey(LbHandle handle);

// The stored data bytes of the entry at the handle's position, exactly
// LbGetDataSize bytes. False when it stands on no entry.
bool ReadCurrentBlock(LbHandle handle, std::string& block);

// Clear text of a stored data block: the terminating zero is dropped, the
// complement undone unless `plain`, and the text ends at its first zero.
std::string DecodeData(std::string block, bool plain);

// Stored form of a data text: complemented unless `plain`, followed by the
// terminating zero (which is never complemented).
std::string EncodeData(std::string_view text, bool plain);

// Property `selector` of the handle read as a decimal number (leading
// blanks, an optional sign, digits; anything else ends it), 0 when unset.
long PropertyNumber(LbHandle handle, int32_t selector);

// Property text; empty when unset or on failure.
std::string PropertyText(LbHandle handle, int32_t selector);

// True when the native file for the Windows-1252 name exists, named the
// way Lexibase names it.
bool StorageFileExists(const std::string& file_name);

}  // namespace qob::dictionary_internal
