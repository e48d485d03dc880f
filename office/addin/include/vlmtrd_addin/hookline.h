// The translate commands' bridge to the automation server: opening a
// direction, the server's progress window, translating one kept text and
// the current direction with its target's locale id.
//
// Every routine calls EngineApp. A failing call throws AutomationError into
// the calling command (the missing engine too, except where a routine names
// its answer without one); the command decides what the user sees.
// CurrentDirection, TargetLcid and the kept text live in the shared state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vlmtrd {

// Locale ids of the target languages.
inline constexpr int32_t kLcidSpanish = 1034;
inline constexpr int32_t kLcidEnglish = 1033;
inline constexpr int32_t kLcidItalian = 1040;
inline constexpr int32_t kLcidGerman = 1031;
inline constexpr int32_t kLcidFrench = 1036;

// Keeps the direction in CurrentDirection and opens it; false when the
// server answers 0, -1 or -2 (true for an engine handle or -3, the web
// service). The server's text translation is then told to show no progress
// of its own, and TargetLcid is set, whatever the result.
bool StartTranslation(int32_t direction);

// Closes a progress window of ours still open, then shows the server's
// built-in progress dialog over the host's foreground window, with the
// add-in's title as caption and `message` as title.
void ShowProgress(std::string_view message);
void SetProgressRange(int32_t range);
void SetProgressPos(int32_t position);
// True once the user pressed cancel and confirmed it; false without engine.
bool IsProgressCancelled();
// Closes the progress window and gives the dialogs' parent back.
void EndProgress();

// Keeps `text` for TranslateStoredText.
void SetTextToTranslate(std::string_view text);
// The kept text translated in CurrentDirection; empty without engine.
// AutomationError when the server says it did not translate a kept text
// that is not empty, so the caller never writes an empty text over it.
std::string TranslateStoredText();

// The server's current direction; -1 without engine.
int32_t GetCurrentLanguage();
// The locale id of the current direction's target language.
int32_t GetLanguageLcid();
// The table behind it: a language number (or a locale id) to a locale id;
// English for anything it does not know.
int32_t LcidOfLanguage(int32_t language);

}  // namespace vlmtrd
