// The exported functions. None lets an exception out: a failure gives the
// export's no-result value.
#include <new>
#include <string>

#include "handles.h"
#include "language_settings.h"
#include "orthokit/orthokit.h"

namespace orthokit {

// The table is made with new and never deleted, so it still exists if an export runs while other
// statics are being destroyed.
platform::modules::HandleTable<CSpellChecker>& SpellHandles() {
  static auto* table = new platform::modules::HandleTable<CSpellChecker>();
  return *table;
}

// Homophone handles get their own table, so a spell handle passed to a homophone export finds
// nothing there and gives the no-result value.
platform::modules::HandleTable<CHomophones>& HomophoneHandles() {
  static auto* table = new platform::modules::HandleTable<CHomophones>();
  return *table;
}

namespace {

template <class Fn, class R>
R Guarded(R failure, Fn fn) noexcept {
  try {
    return fn();
  } catch (...) {
    return failure;
  }
}

// A null from Find is each export's no-result case.
CSpellChecker* Spell(intptr_t handle) { return SpellHandles().Find(handle); }
CHomophones* Homophones(intptr_t handle) { return HomophoneHandles().Find(handle); }

}  // namespace

}  // namespace orthokit

using orthokit::Guarded;
using orthokit::Homophones;
using orthokit::Spell;

extern "C" {

// The language text becomes a number and then a settings key. If Load fails, the function returns
// before Add, so the checker is destroyed and no handle is used.
intptr_t OtOpen(const char* language, int32_t open_value) {
  return Guarded(intptr_t{0}, [&] {
    auto checker = std::make_unique<orthokit::CSpellChecker>();
    const std::string key = orthokit::BuildLanguageKey(orthokit::LanguageNumber(language));
    if (!checker->Load(key, open_value)) return intptr_t{0};
    return orthokit::SpellHandles().Add(std::move(checker));
  });
}

// The int return only satisfies Guarded; the caller gets nothing back.
void OtClose(intptr_t handle) {
  Guarded(0, [&] {
    // Destroying the object closes it.
    orthokit::SpellHandles().Remove(handle);
    return 0;
  });
}

// Not guarded. It gives back the options it was passed, or 0 for an unknown handle, so a caller
// passing 0 cannot tell the two apart.
int32_t OtOptions(intptr_t handle, int32_t options) {
  orthokit::CSpellChecker* checker = Spell(handle);
  if (!checker) return 0;
  checker->SetOptions(options);
  return options;
}

// A null word gives 0, as an unknown handle does.
int32_t OtCheckWord(intptr_t handle, const char* word) {
  return Guarded(int32_t{0}, [&] {
    orthokit::CSpellChecker* checker = Spell(handle);
    return checker && word ? checker->CheckWord(word) : 0;
  });
}

// The size is cut to 16 bits: 70000 suggestions would report 70000 - 65536 = 4464.
uint16_t OtGetSuggestionNumber(intptr_t handle) {
  const orthokit::CSpellChecker* checker = Spell(handle);
  return checker ? static_cast<uint16_t>(checker->Suggestions().size()) : 0;
}

const char* OtGetSuggestion(intptr_t handle, uint32_t index) {
  const orthokit::CSpellChecker* checker = Spell(handle);
  // Suggestions are handed out only while bit 0 of the options is set; the count above does not
  // check that bit.
  if (!checker || (checker->Options() & 1) == 0) return nullptr;
  // Only the low 16 bits of the index count, so 65536 reads as index 0.
  const size_t at = index & 0xFFFFu;
  if (at >= checker->Suggestions().size()) return nullptr;
  return checker->Suggestions()[at].c_str();
}

void OtAddWordToIgnoreList(intptr_t handle, const char* word) {
  Guarded(0, [&] {
    if (orthokit::CSpellChecker* checker = Spell(handle); checker && word)
      checker->AddToIgnoreList(word);
    return 0;
  });
}

void OtAddWordToChangeList(intptr_t handle, const char* word, const char* replacement) {
  Guarded(0, [&] {
    // A null word or a null replacement makes the call do nothing.
    if (orthokit::CSpellChecker* checker = Spell(handle); checker && word && replacement)
      checker->AddToChangeList(word, replacement);
    return 0;
  });
}

void OtClearIgnoreList(intptr_t handle) {
  if (orthokit::CSpellChecker* checker = Spell(handle)) checker->ClearIgnoreList();
}

void OtClearChangeList(intptr_t handle) {
  if (orthokit::CSpellChecker* checker = Spell(handle)) checker->ClearChangeList();
}

void OtAddWordToDic(intptr_t handle, const char* word) {
  Guarded(0, [&] {
    if (orthokit::CSpellChecker* checker = Spell(handle); checker && word)
      checker->AddWordToDic(word);
    return 0;
  });
}

void SetPtrGenDict(intptr_t handle, void* dictionary) {
  if (orthokit::CSpellChecker* checker = Spell(handle)) checker->SetGeneralDictionary(dictionary);
}

// The language is used as a number directly here; OtOpen and OtOpenHomof first convert their
// language text with LanguageNumber.
int32_t OtIsEnableSpell(int32_t language) {
  return Guarded(int32_t{0}, [&] {
    orthokit::LanguageSettings settings(orthokit::BuildLanguageKey(language));
    std::string dict;
    return settings.Read("Dict", dict) ? int32_t{1} : int32_t{0};
  });
}

// One function under both names.
int32_t OtIsEnableHomof(int32_t language) __attribute__((alias("OtIsEnableSpell")));

// Built the same way as OtOpen: a failed Open returns 0 before any handle is taken.
intptr_t OtOpenHomof(const char* language, int32_t open_value) {
  return Guarded(intptr_t{0}, [&] {
    auto homophones = std::make_unique<orthokit::CHomophones>();
    const std::string key = orthokit::BuildLanguageKey(orthokit::LanguageNumber(language));
    if (!homophones->Open(key, open_value)) return intptr_t{0};
    return orthokit::HomophoneHandles().Add(std::move(homophones));
  });
}

void OtCloseHomof(intptr_t handle) {
  Guarded(0, [&] {
    // Destroying the object closes its dictionary handle.
    orthokit::HomophoneHandles().Remove(handle);
    return 0;
  });
}

int32_t OtIsHomof(intptr_t handle, const char* word) {
  return Guarded(int32_t{0}, [&] {
    orthokit::CHomophones* homophones = Homophones(handle);
    if (!homophones) return 0;
    // A null word calls Clear and returns 0 instead of checking anything.
    if (!word) {
      homophones->Clear();
      return 0;
    }
    return homophones->IsHomof(word);
  });
}

int32_t OtGetHomofNumber(intptr_t handle) {
  const orthokit::CHomophones* homophones = Homophones(handle);
  return homophones ? static_cast<int32_t>(homophones->Homophones().size()) : 0;
}

const char* OtGetHomof(intptr_t handle, int32_t index) {
  const orthokit::CHomophones* homophones = Homophones(handle);
  // The index goes through uint32_t before masking, so -1 becomes 65535, and 65536 wraps to 0.
  const size_t at = static_cast<uint32_t>(index) & 0xFFFFu;
  if (!homophones || at >= homophones->Homophones().size()) return nullptr;
  return homophones->Homophones()[at].c_str();
}

const char* OtGetHomofMeaning(intptr_t handle, int32_t index) {
  const orthokit::CHomophones* homophones = Homophones(handle);
  const size_t at = static_cast<uint32_t>(index) & 0xFFFFu;
  // The meanings are checked against their own size, and an entry there may be null, which gives
  // null for that homophone.
  if (!homophones || at >= homophones->Meanings().size() || !homophones->Meanings()[at])
    return nullptr;
  return homophones->Meanings()[at]->c_str();
}

void OtSetRegPath(const char* path) {
  Guarded(0, [&] {
    // A null path is passed on as an empty one, which the header gives as the default.
    orthokit::SetBaseRegistryPath(path ? path : "");
    return 0;
  });
}

}  // extern "C"
