// The text form's events.
#include "vlmtrd_addin/text_form.h"

#include "common/engine_calls.h"
#include "platform/component/bstr.h"
#include "platform/ui/services.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/hookline.h"
#include "vlmtrd_addin/texts.h"
#include "vlmtrd_addin/unit_texts.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace pc = platform::component;

std::string TranslateFormText(std::string_view text) {
  // One or two characters are left alone: nothing the engine could do with
  // them beats the user's own.
  if (text.size() <= 2) return std::string(text);
  // The cell routine splits off trailing line breaks, translates the rest and appends the breaks
  // again, so the result box keeps the source's final line endings.
  return TranslateCellText(text);
}

HRESULT ShowEngineOptions(lingoport::IVlmApplication& engine) {
  const HRESULT parent = engine.SetParentForeground();
  // If bringing the engine to the foreground fails, the dialog is never shown and there is nothing
  // to restore.
  if (pc::Failed(parent)) return parent;
  const HRESULT shown = engine.ShowDlgOptions(1);
  // The parent is restored even after a failed dialog, and the dialog's own error takes precedence
  // over the restore's.
  const HRESULT restored = engine.RestoreParent();
  return pc::Failed(shown) ? shown : restored;
}

namespace {

// Runs one event; an engine failure ends it with the add-in's error box,
// naming the event.
template <class Event>
void Guarded(std::string_view procedure, Event event) {
  // Only AutomationError is caught and turned into the error box; any other exception leaves the
  // event.
  try {
    event();
  } catch (const AutomationError& error) {
    ShowAddInError(error.error(), procedure);
  }
}

}  // namespace

void TextForm::OnLoad() {
  // A form without controls has nothing to fill, so loading stops here.
  if (controls_ == nullptr) return;
  SetFormTexts();
  // A failure to name the direction shows an error but does not stop the source box from being
  // filled.
  Guarded("Translate_Text.Form_Load", [this] { ShowDirectionName(); });
  const std::string selected = GetSelectedText(host_.Get());
  // A selection in the host takes precedence. Without one, the clipboard's text is used, and an
  // empty clipboard leaves the source box as it is.
  if (selected.empty()) {
    PasteText();
  } else {
    controls_->SetText(kTextOrig, selected);
  }
}

void TextForm::OnClick(std::string_view control) {
  // A click is handled only when Idle() allows it, and busy_ stays held by BusyScope until the
  // handler returns, so a click made during the options dialog or a translation is dropped.
  if (!Idle()) return;
  const BusyScope busy(busy_);
  if (control == kPasteText) {
    PasteText();
  } else if (control == kChgButton) {
    Guarded("Translate_Text.ChgButton_Click", [this] { ChooseDirection(); });
  } else if (control == kTrdButton) {
    Guarded("Translate_Text.TrdButton_Click", [this] { Translate(); });
  } else if (control == kExitButton) {
    controls_->Close();
  }
}

void TextForm::SetFormTexts() {
  TextFormTexts texts;
  LoadTextFormTexts(texts);
  controls_->SetTitle(texts.title);
  controls_->SetText(kTrdLabel, texts.direction_label);
  controls_->SetText(kLabel1, texts.source_label);
  controls_->SetText(kLabel2, texts.result_label);
  controls_->SetToolTip(kTextOrig, texts.source_tip);
  controls_->SetToolTip(kTextTrd, texts.result_tip);
  controls_->SetText(kChgButton, texts.change_button);
  controls_->SetText(kTrdButton, texts.translate_button);
  controls_->SetText(kExitButton, texts.exit_button);
}

void TextForm::PasteText() {
  platform::ui::ClipboardService* clipboard = platform::ui::InstalledServices().clipboard;
  std::string text;
  if (clipboard != nullptr && clipboard->GetText(&text) && !text.empty())
    controls_->SetText(kTextOrig, text);
}

void TextForm::ShowDirectionName() {
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  if (engine == nullptr) return;
  pc::BSTR name = nullptr;
  const HRESULT hr = engine->GetTrdLangName(-1, &name);
  controls_->SetText(kLngLabel, EngineText(hr, name));
}

void TextForm::ChooseDirection() {
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  if (engine == nullptr) return;
  int32_t tabs = 0;
  // The engine's tab mask is read before it is changed, so that it can be restored afterwards.
  Ok(engine->GetParamLong(kParamOptionTabs, &tabs));
  Ok(engine->SetParamLong(kParamOptionTabs, kDirectionTabOnly));
  // The mask is the engine's for every program: it is put back even when
  // the dialog fails, or every later options dialog would show one tab.
  const HRESULT shown = ShowEngineOptions(*engine);
  const HRESULT mask = engine->SetParamLong(kParamOptionTabs, tabs);
  // The dialog's failure is reported first. The error from restoring the mask surfaces only when
  // the dialog itself succeeded.
  Ok(shown);
  Ok(mask);
  // The label is refreshed so that it shows the direction the user just chose.
  ShowDirectionName();
}

void TextForm::Translate() {
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  if (engine == nullptr) return;
  StartTranslation(GetCurrentLanguage());
  // The progress status is reset to 0 before the text is translated.
  Ok(engine->SetProgressStatus(0));
  controls_->SetText(kTextTrd, TranslateFormText(controls_->Text(kTextOrig)));
}

}  // namespace vlmtrd
