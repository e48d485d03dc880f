// The markers, the choice of a direction for a text, and the dictionary
// command: what the commands ask of the engine about a text.
#include <string>

#include "common/engine_calls.h"
#include "platform/component/activation.h"
#include "platform/component/bstr.h"
#include "platform/ui/services.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace pc = platform::component;

namespace {

// The sample ends once it has grown past this many characters.
constexpr size_t kSampleLength = 1000;
// Texts shorter than this offer nothing to translate.
constexpr size_t kShortestText = 4;

std::string ParamText(int32_t code) {
  pc::BSTR text = nullptr;
  const HRESULT hr = Engine().GetParamStr(code, &text);
  return EngineText(hr, text);
}

}  // namespace

ComPtr<glosshub::ITrdParse> MakeParser() {
  ComPtr<glosshub::ITrdParse> parser;
  const ParserFactory& factory = State().create_parser;
  Ok(factory ? factory(parser) : pc::CreateInstance(glosshub::CLSID_TrdParse, parser));
  Present(parser.Get());
  return parser;
}

void GetMarkers(std::string& begin_marker, std::string& end_marker) {
  if (!State().EngineApp) {
    begin_marker = "[";
    end_marker = "]";
    return;
  }
  begin_marker = ParamText(kParamBeginMarker);
  end_marker = ParamText(kParamEndMarker);
}

int32_t SelectLanguageForText(IUnknown*, std::string_view text) {
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  if (engine == nullptr) return -1;
  int32_t direction = -1;
  WithForegroundParent(
      *engine, [&] { Ok(engine->SelTrdLanguage(pc::Bstr::FromAnsi(text).Get(), &direction)); });
  return direction;
}

int32_t SelectTranslationLanguage(IUnknown* host, std::string_view text) {
  const int32_t direction = text.size() < kShortestText ? -1 : SelectLanguageForText(host, text);
  if (direction == -1) ShowAddInMessage(State().MsgNothingToTranslate, platform::ui::kMbOk);
  return direction;
}

std::string TranslatableSample(std::string_view text, int32_t format) {
  ComPtr<glosshub::ITrdParse> parser = MakeParser();
  Ok(parser->SetText(pc::Bstr::FromAnsi(text).Get()));
  Ok(parser->put_TextFormat(format));
  pc::VARIANT_BOOL parsed = 0;
  Ok(parser->Parse(&parsed));
  std::string sample;
  int32_t index = 0;
  while (sample.size() <= kSampleLength) {
    int32_t found = -1;
    Ok(parser->FindNextTrdItem(index, &found));
    // A parser that answered an item before the one asked for would never
    // end the walk.
    if (found < index) break;
    pc::BSTR item = nullptr;
    const HRESULT hr = parser->GetItemText(found, &item);
    sample += ' ';
    sample += EngineText(hr, item);
    if (found == INT32_MAX) break;
    index = found + 1;
  }
  return sample;
}

int32_t GetTranslatableSample(IUnknown* host, std::string_view text, int32_t format) {
  return SelectTranslationLanguage(host, TranslatableSample(text, format));
}

void EditDictionaryCommand(IUnknown* host) {
  const std::string word = LowerAscii(GetSelectedWord(host));
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  if (engine == nullptr) return;
  try {
    WithForegroundParent(*engine, [&] {
      Ok(engine->ShowDlgEditDictionary(pc::Bstr::FromAnsi(word).Get(), word.empty() ? -1 : -2));
    });
  } catch (const AutomationError&) {
  }
}

}  // namespace vlmtrd
