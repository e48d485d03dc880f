// The text form: a typed, pasted or selected text translated into a second
// box in the engine's current direction, which the form's change button
// lets the user choose. One form per designer of the database, mail and
// web-page hosts, made and released with it.
#pragma once

#include <string>
#include <string_view>

#include "vlmtrd_addin/form_view.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// The engine's option-tabs mask: which tabs its options dialog shows.
inline constexpr int32_t kParamOptionTabs = 0x1000000;
// The mask value of the one tab that chooses the direction.
inline constexpr int32_t kDirectionTabOnly = 2;

// An empty text or one of at most 2 characters as it stands; any other
// text as TranslateCellText translates it (trailing line breaks kept, no
// other control characters). AutomationError when the engine fails.
std::string TranslateFormText(std::string_view text);

// The engine's options dialog on tab 1 over the foreground window. The
// dialogs' parent is the engine's for every program, so it is given back
// even when the dialog fails; the first failure's result.
HRESULT ShowEngineOptions(lingoport::IVlmApplication& engine);

class TextForm final : public HostForm {
 public:
  static constexpr std::string_view kDialogName = "VlmTrd.TranslateText";
  // Control names.
  static constexpr std::string_view kTrdLabel = "TrdLabel";
  static constexpr std::string_view kLngLabel = "LngLabel";
  static constexpr std::string_view kChgButton = "ChgButton";
  static constexpr std::string_view kLabel1 = "Label1";
  static constexpr std::string_view kTextOrig = "TextOrig";
  static constexpr std::string_view kPasteText = "PasteText";
  static constexpr std::string_view kLabel2 = "Label2";
  static constexpr std::string_view kTextTrd = "TextTrd";
  static constexpr std::string_view kTrdButton = "TrdButton";
  static constexpr std::string_view kExitButton = "ExitButton";

  std::string_view DialogName() const override { return kDialogName; }

  void OnLoad() override;
  // PasteText, ChgButton, TrdButton, ExitButton.
  void OnClick(std::string_view control) override;

 private:
  void SetFormTexts();
  void PasteText();
  void ShowDirectionName();
  void ChooseDirection();
  void Translate();
};

}  // namespace vlmtrd
