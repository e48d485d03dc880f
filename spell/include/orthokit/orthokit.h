// Orthokit, the spell checker library (liborthokit.so): its exported
// functions.
//
// Callers load the library by name and bind these functions by name or by
// ordinal (platform/modules). Texts are Windows-1252. Spell and homophone
// handles are pointer-sized numbers drawn from the library's handle tables,
// never addresses: a null, closed, made-up or other-kind handle makes an
// export do nothing and give its no-result value (0 or null).
#pragma once

#include <cstdint>

#include "platform/modules/export_table.h"

extern "C" {

// Spell handles.
PLATFORM_EXPORT intptr_t OtOpen(const char* language, int32_t open_value);
PLATFORM_EXPORT void OtClose(intptr_t handle);
PLATFORM_EXPORT int32_t OtOptions(intptr_t handle, int32_t options);
PLATFORM_EXPORT int32_t OtCheckWord(intptr_t handle, const char* word);
PLATFORM_EXPORT uint16_t OtGetSuggestionNumber(intptr_t handle);
PLATFORM_EXPORT const char* OtGetSuggestion(intptr_t handle, uint32_t index);
PLATFORM_EXPORT void OtAddWordToIgnoreList(intptr_t handle, const char* word);
PLATFORM_EXPORT void OtAddWordToChangeList(intptr_t handle, const char* word,
                                           const char* replacement);
PLATFORM_EXPORT void OtClearIgnoreList(intptr_t handle);
PLATFORM_EXPORT void OtClearChangeList(intptr_t handle);
PLATFORM_EXPORT void OtAddWordToDic(intptr_t handle, const char* word);
// `dictionary` is a qob::CHugeDic the caller keeps owning; anything that is
// not a live dictionary object is ignored.
PLATFORM_EXPORT void SetPtrGenDict(intptr_t handle, void* dictionary);

// 1 when the language has a main dictionary configured, else 0. Exported
// under both names at one address.
PLATFORM_EXPORT int32_t OtIsEnableSpell(int32_t language);
PLATFORM_EXPORT int32_t OtIsEnableHomof(int32_t language);

// Homophone handles.
PLATFORM_EXPORT intptr_t OtOpenHomof(const char* language, int32_t open_value);
PLATFORM_EXPORT void OtCloseHomof(intptr_t handle);
PLATFORM_EXPORT int32_t OtIsHomof(intptr_t handle, const char* word);
PLATFORM_EXPORT int32_t OtGetHomofNumber(intptr_t handle);
PLATFORM_EXPORT const char* OtGetHomof(intptr_t handle, int32_t index);
PLATFORM_EXPORT const char* OtGetHomofMeaning(intptr_t handle, int32_t index);

// The base registry path of every later open (null or empty: the default).
PLATFORM_EXPORT void OtSetRegPath(const char* path);

}  // extern "C"
