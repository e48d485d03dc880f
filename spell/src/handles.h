// The library's two handle tables: spell objects and homophone objects.
// Each kind has its own table, so a handle of one kind is never found as the
// other.
#pragma once

#include "platform/modules/handle_table.h"
#include "spell_checker.h"

namespace orthokit {

// A homophone object; it learns its content with the homophone queries.
class CHomophones {};

platform::modules::HandleTable<CSpellChecker>& SpellHandles();
platform::modules::HandleTable<CHomophones>& HomophoneHandles();

}  // namespace orthokit
