// The shared log of the fake companions (fake_companions.cpp): what tests
// script them to answer and what they saw. One per process, reached through
// the library's export "LingoportFakeLog"; tests reset it.
//
// The test program loads that library privately (never links it): its
// entry points would otherwise stand in for those of every server loaded
// later in the process.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lingoport/interfaces.h"

namespace lingoport::testing {

struct FakeCompanionLog {
  // Objects made, per class, and the options object's Init calls.
  int options_made = 0;
  int ui_made = 0;
  int language_made = 0;
  int translation_made = 0;
  int options_inits = 0;
  // Detach calls received.
  int detached = 0;
  // The options object's answers by (masked) code; other codes: E_FAIL.
  std::map<int32_t, std::string> option_texts;
  std::map<int32_t, int32_t> option_numbers;
  // What the options object's GetDictPath and GetUrlDownloadDicts answer
  // (E_NOTIMPL when unset).
  std::optional<std::string> dict_path;
  std::optional<std::string> download_url;
  // Directions GetCurrTrdLang writes; none writes nothing.
  std::optional<int32_t> options_trd_lang;
  std::optional<int32_t> translation_trd_lang;
  // Calls that change something, as "Object.Method arguments".
  std::vector<std::string> calls;
  // What the language object's SelTrdLanguage answers, and the texts asked.
  int32_t selection = -1;
  std::vector<std::string> selection_texts;
  // What the language object's GetTrdLanguage answers (-1 when unset); the
  // texts are logged as "Language.GetTrdLanguage <text>".
  std::optional<int32_t> trd_language;
  // The handle InitTranslation answers (1000 + direction when unset).
  std::optional<intptr_t> translation_handle;
  // Each IsCancelled poll runs `on_poll` (when set) and answers `cancelled`.
  bool cancelled = false;
  std::function<void()> on_poll;
  // The options object's directions: GetTrdLangCount answers
  // `trd_lang_count`; TrdLangFillCombo hands the list's window to
  // `on_fill_combo` (when set); IsInstalledDict answers 2 for the
  // `installed` directions and 0 for the others; GetInstalledDict answers
  // a direction's `nearest_installed` entry, the direction itself when it
  // has none; SetCurrTrdLang sets `options_trd_lang`. IsInstalledDict and
  // SetCurrTrdLang are logged.
  int32_t trd_lang_count = 2;
  std::function<void(intptr_t)> on_fill_combo;
  std::vector<int32_t> installed;
  std::map<int32_t, int32_t> nearest_installed;
  // What the user-interface object's ShowDlgOptions does besides logging
  // (the user changing the options).
  std::function<void()> on_show_options;
  // What the user-interface object's SetDialogStatus does (E_NOTIMPL
  // when unset).
  std::function<void(const std::string& name, intptr_t window)> on_dialog_status;
};

}  // namespace lingoport::testing
