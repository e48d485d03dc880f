// The translate commands' wrappers over the automation server.
#include "vlmtrd_addin/hookline.h"

#include "common/engine_calls.h"
#include "platform/component/bstr.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

namespace pc = platform::component;

namespace {
// TranslateText's result code for a text it translated.
constexpr int32_t kTextTranslated = 1;
}  // namespace

int32_t LcidOfLanguage(int32_t language) {
  switch (language) {
    case 0:
    case kLcidSpanish:
      return kLcidSpanish;
    case 2:
    case kLcidItalian:
      return kLcidItalian;
    case 3:
    case kLcidGerman:
      return kLcidGerman;
    case 4:
    case kLcidFrench:
      return kLcidFrench;
    default:
      return kLcidEnglish;
  }
}

int32_t GetLanguageLcid() {
  int32_t target = 0;
  Ok(Engine().GetParamLong(kParamTargetLang, &target));
  return LcidOfLanguage(target);
}

bool StartTranslation(int32_t direction) {
  SharedState& s = State();
  s.CurrentDirection = direction;
  lingoport::IVlmApplication& engine = Engine();
  intptr_t handle = 0;
  Ok(engine.InitTranslation(direction, &handle));
  const bool opened = handle != 0 && handle != -1 && handle != -2;
  Ok(engine.SetTrdAutoProgress(0));
  s.TargetLcid = GetLanguageLcid();
  return opened;
}

void ShowProgress(std::string_view message) {
  SharedState& s = State();
  if (s.ProgressOpen) EndProgress();
  lingoport::IVlmApplication& engine = Engine();
  Ok(engine.SetProgressStatus(-1));
  Ok(engine.SetParentForeground());
  Ok(engine.SetCaptionAndTitle(pc::Bstr::FromAnsi(s.AddInTitle).Get(),
                               pc::Bstr::FromAnsi(message).Get()));
  Ok(engine.ShowDlgProgress());
  s.ProgressOpen = true;
}

void SetProgressRange(int32_t range) { Ok(Engine().SetProgressRange(range)); }

void SetProgressPos(int32_t position) { Ok(Engine().SetProgressPos(position)); }

bool IsProgressCancelled() {
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  if (engine == nullptr) return false;
  int32_t cancelled = 0;
  Ok(engine->IsCancelled(&cancelled));
  return cancelled != 0;
}

void EndProgress() {
  lingoport::IVlmApplication& engine = Engine();
  // The window is gone once the server was asked to close it, even when a
  // later call fails: the next ShowProgress must not close it again.
  State().ProgressOpen = false;
  Ok(engine.EndDlgProgress());
  Ok(engine.RestoreParent());
}

void SetTextToTranslate(std::string_view text) { State().TextToTranslate = std::string(text); }

std::string TranslateStoredText() {
  const SharedState& s = State();
  lingoport::IVlmApplication* engine = s.EngineApp.Get();
  if (engine == nullptr) return {};
  Ok(engine->SetTrdLanguage(s.CurrentDirection));
  pc::BSTR translated = nullptr;
  int32_t code = 0;
  const HRESULT hr =
      engine->TranslateText(pc::Bstr::FromAnsi(s.TextToTranslate).Get(), &translated, &code);
  std::string out = EngineText(hr, translated);
  // The server answers an empty text when it could not translate (the
  // direction did not open, the text could not be parsed). Written back,
  // that empty text would wipe the unit out of the copy, and the command
  // would end as if it had translated.
  if (code != kTextTranslated && !s.TextToTranslate.empty())
    throw AutomationError({static_cast<int32_t>(pc::E_FAIL), "The text could not be translated"});
  return out;
}

int32_t GetCurrentLanguage() {
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  if (engine == nullptr) return -1;
  int32_t direction = -1;
  Ok(engine->GetCurrTrdLang(&direction));
  return direction;
}

}  // namespace vlmtrd
