// The web commands, the about box and the human-translation command.
#include "vlmtrd_addin/web_commands.h"

#include <cstdio>
#include <vector>

#include "common/engine_calls.h"
#include "office_hosts/word.h"
#include "platform/component/bstr.h"
#include "platform/text/ascii.h"
#include "platform/text/url_escape.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "qob/common/command_line.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;

namespace {

inline constexpr int32_t kHkeyClassesRoot = static_cast<int32_t>(0x80000000u);
// The error of a program that could not be started.
inline constexpr int32_t kFileNotFoundError = 53;
// Shorter values than this are no address and no command.
constexpr size_t kShortestUsable = 4;
// A document of fewer words is not worth a human translation.
constexpr int32_t kFewestHumanWords = 10;
// The longest address handed to a browser: longer command lines fail to
// start on some systems, and no service reads such a query.
constexpr size_t kLongestAddress = 32767;
// The error of an argument out of range.
inline constexpr int32_t kInvalidCallError = 5;

// "name=value" with both percent-encoded.
std::string QueryPair(std::string_view name, std::string_view value) {
  return platform::text::PercentEncodeUtf8(name) + "=" + platform::text::PercentEncodeUtf8(value);
}

int32_t WordCount(IWordDocument& document) {
  int32_t count = 0;
  Ok(document.ComputeStatistics(kWdStatisticWords, pc::VARIANT_TRUE, &count));
  return count;
}

std::string FullNameOf(IWordDocument& document) {
  pc::BSTR text = nullptr;
  const HRESULT hr = document.get_FullName(&text);
  return EngineText(hr, text);
}

}  // namespace

void OpenCompanySite() { CallWEBSite(kUrlCompany, ""); }

void OpenDictionarySite(IUnknown* host) {
  CallWEBSite(kUrlDictionary, BuildWebQuery(host, "MWord", ""));
}

void OpenConjugationSite(IUnknown* host) {
  CallWEBSite(kUrlConjugation, BuildWebQuery(host, "MVerb", "MLang"));
}

std::string BuildWebQuery(IUnknown* host, std::string_view word_name,
                          std::string_view language_name) {
  const std::string word = GetSelectedWord(host);
  if (word_name.empty() || word.size() < 2) return {};
  std::string query = "?" + QueryPair(platform::text::Trim(word_name, " "),
                                      platform::text::Trim(LowerAscii(word), " "));
  if (IsProductEdition("Lumbra") || language_name.empty()) return query;
  int32_t language = -1;
  if (lingoport::IVlmApplication* engine = State().EngineApp.Get()) {
    // The word as selected: its capitals help tell the language.
    Ok(engine->GetTextLanguage(pc::Bstr::FromAnsi(word).Get(), &language));
  }
  if (language >= 0) query += "&" + QueryPair(language_name, std::to_string(language));
  return query;
}

bool CallWEBSite(std::string_view service_key, std::string_view query) {
  SharedState& s = State();
  if (!s.EngineApp) return false;
  try {
    pc::BSTR url = nullptr;
    const HRESULT hr =
        s.EngineApp->GetUrlAddress(pc::Bstr::FromAnsi(service_key).Get(), s.IfazLng, &url);
    const std::string base = RemoveControlChars(EngineText(hr, url));
    if (!query.empty() && (query.front() == '?' || query.front() == '&')) query.remove_prefix(1);
    std::string address = base;
    if (!query.empty()) {
      address += base.find('?') != std::string::npos ? '&' : '?';
      address += query;
    }
    if (base.size() < kShortestUsable) return false;
    // The address comes from settings: only what the URL opener would open
    // reaches the browser, so no "file:" or program name is ever started.
    const std::string refusal = platform::ui::UrlOpener::RefusalReason(address);
    if (!refusal.empty()) {
      std::fprintf(stderr, "refused to open the %.*s address: %s\n",
                   static_cast<int>(service_key.size()), service_key.data(), refusal.c_str());
      return false;
    }
    if (address.size() > kLongestAddress)
      throw AutomationError({kInvalidCallError, "The address is too long"});
    return RunBrowserWithUrl(address);
  } catch (const AutomationError& e) {
    ShowAddInError(e.error(), "CallWEBSite");
    return false;
  }
}

bool RunBrowserWithUrl(std::string_view address) {
  const std::string command = GetBrowserCommand();
  if (command.empty()) return false;
  std::vector<std::string> argv = qob::common::OpenCommandToArgv(command, address);
  if (argv.empty()) return false;
  const std::string program = argv.front();
  platform::ui::Launcher* launcher = platform::ui::InstalledServices().launcher;
  if (!qob::common::ToNativeArgv(argv) || launcher == nullptr || !launcher->Start(argv)) {
    throw AutomationError({kFileNotFoundError, "File not found: " + program});
  }
  return true;
}

std::string GetBrowserCommand() {
  lingoport::IVlmApplication& engine = Engine();
  for (const char* key : {"htmlfile\\shell\\open\\command", "http\\shell\\open\\command",
                          "https\\shell\\open\\command"}) {
    pc::BSTR text = nullptr;
    // A key that is not there fails the read: it only means that this
    // key names no browser.
    const HRESULT hr = engine.ReadRegKeyStr(kHkeyClassesRoot, pc::Bstr::FromAnsi(key).Get(),
                                            pc::Bstr::FromAnsi("").Get(), &text);
    std::string command = TakeText(text);
    if (pc::Succeeded(hr) && command.size() >= kShortestUsable) return command;
  }
  return {};
}

void ShowAbout() {
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  if (engine == nullptr) return;
  try {
    WithForegroundParent(*engine, [&] { Ok(engine->ShowDlgAbout()); });
  } catch (const AutomationError& e) {
    ShowAddInError(e.error(), "ShowAbout");
  }
}

void SendHumanTranslation(IUnknown* host) {
  if (IdentifyHost(host) != kHostWord || HasActiveDocument(host) == 0) return;
  ComPtr<IWordApplication> word;
  Ok(ComPtr<IUnknown>(host).As(word));
  ComPtr<IWordDocument> document;
  Ok(word->get_ActiveDocument(document.Put()));
  Present(document.Get());
  const SharedState& s = State();
  if (WordCount(*document.Get()) < kFewestHumanWords) {
    ShowAddInMessage(s.MsgNothingToTranslate, platform::ui::kMbOk);
    return;
  }
  if (ShowAddInMessage(s.MsgSendToWeb, platform::ui::kMbYesNo) != platform::ui::kIdYes) return;
  ComPtr<ISelection> selection;
  Ok(word->get_Selection(selection.Put()));
  int32_t moved = 0;
  Ok(Present(selection.Get())->HomeKey(kWdStory, kWdMove, &moved));
  if (pc::Failed(document->Save())) return;
  const std::string full_name = FullNameOf(*document.Get());
  const std::string query = "?" + QueryPair("File", full_name) + "&" +
                            QueryPair("Words", std::to_string(WordCount(*document.Get())));
  // The document leaves and the word processor ends only once the service
  // has the page open: otherwise the user would lose both for nothing.
  if (!CallWEBSite(kUrlHumanTrd, query)) return;
  Ok(document->Close(kWdDoNotSaveChanges));
  // The user decides about every other unsaved document; a Cancel there
  // keeps the word processor open, which is the user's choice, not an
  // error.
  word->Quit(kWdPromptToSaveChanges);
}

}  // namespace vlmtrd
