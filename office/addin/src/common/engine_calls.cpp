/*
 * Wraps the engine's HRESULT-and-string calls in two styles: Ok, EngineText and Engine throw
 * AutomationError, while EngineReadRegKeyStr and EngineGetParamStr return false and fill an
 * AddInError. Both styles build the error with ErrorOf, which takes the description the failing
 * call left behind. Each [out] string is converted and freed through TakeText before the result is
 * checked, so a failed call still releases its text.
 */
#include "common/engine_calls.h"

#include "platform/component/bstr.h"
#include "platform/component/error_info.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

namespace pc = platform::component;

namespace {

// The missing-engine error that both the throwing and the returning paths use, under
// kNoObjectError.
AddInError NoObjectError() {
  return {kNoObjectError, "Object variable or With block variable not set"};
}

// Returns false so a caller can write `return NoEngine(error);` in one step.
bool NoEngine(AddInError& error) {
  error = NoObjectError();
  return false;
}

}  // namespace

void Ok(HRESULT hr) {
  // A failed result becomes an AutomationError that carries the description the call set.
  if (pc::Failed(hr)) throw AutomationError(ErrorOf(hr));
}

void ThrowNoObject() { throw AutomationError(NoObjectError()); }

lingoport::IVlmApplication& Engine() { return *Present(State().EngineApp.Get()); }

std::string EngineText(HRESULT hr, pc::BSTR text) {
  // The text is taken and freed before Ok can throw, so a failed call does not leak its string.
  std::string out = TakeText(text);
  Ok(hr);
  return out;
}

std::string TakeText(pc::BSTR text) {
  std::string out = pc::BstrToAnsi(text);
  pc::BstrFree(text);
  return out;
}

AddInError ErrorOf(HRESULT hr) {
  // The call's own description is used when there is one; when it is empty, the fallback text
  // "Automation error" is used.
  std::string description = pc::TakeErrorDescription();
  if (description.empty()) description = "Automation error";
  return {static_cast<int32_t>(hr), description};
}

bool EngineReadRegKeyStr(int32_t root, std::string_view key, std::string_view value,
                         std::string& out, AddInError& error) {
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  if (engine == nullptr) return NoEngine(error);
  pc::BSTR text = nullptr;
  const HRESULT hr = engine->ReadRegKeyStr(root, pc::Bstr::FromAnsi(key).Get(),
                                           pc::Bstr::FromAnsi(value).Get(), &text);
  // out is assigned even when the call fails, so on failure it holds whatever text came back,
  // which may be empty.
  out = TakeText(text);
  if (pc::Failed(hr)) {
    error = ErrorOf(hr);
    return false;
  }
  return true;
}

bool EngineGetParamStr(int32_t code, std::string& out, AddInError& error) {
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  if (engine == nullptr) return NoEngine(error);
  pc::BSTR text = nullptr;
  const HRESULT hr = engine->GetParamStr(code, &text);
  out = TakeText(text);
  // Same pattern as EngineReadRegKeyStr: the text is freed first, then a failure is reported
  // through error with false.
  if (pc::Failed(hr)) {
    error = ErrorOf(hr);
    return false;
  }
  return true;
}

}  // namespace vlmtrd
