// The library's two handle tables: spell objects and homophone objects.
// Each kind has its own table, so a handle of one kind is never found as the
// other.
#pragma once

#include "homophones.h"
#include "platform/modules/handle_table.h"
#include "spell_checker.h"

namespace orthokit {

platform::modules::HandleTable<CSpellChecker>& SpellHandles();
platform::modules::HandleTable<CHomophones>& HomophoneHandles();

}  // namespace orthokit
