// The web commands' query on any selected text: the browser gets exactly
// one address argument, the service's address followed by the add-in's
// query, in which the selection appears only percent-encoded and decodes
// back to the lower-cased word.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../../apps/translator/splitter/tests/silent_translators.h"
#include "office_hosts/memory/word_host.h"
#include "office_hosts/word.h"
#include "platform/component/bstr.h"
#include "platform/text/ascii.h"
#include "platform/text/codec.h"
#include "platform/ui/fakes.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/state.h"
#include "vlmtrd_addin/utilities.h"
#include "vlmtrd_addin/web_commands.h"

namespace pc = platform::component;
using namespace office_hosts;

namespace {

constexpr const char* kBase = "http://dict.example/look";

// An engine with fixed answers: it offers no other interface, its reference counts never change,
// and it translates nothing. Only the address, language and registry answers feed the web
// commands.
class Engine final : public translator::test::SilentApplication {
 public:
  HRESULT QueryInterface(const pc::IID&, void** out) override {
    *out = nullptr;
    return pc::E_NOINTERFACE;
  }
  uint32_t AddRef() override { return 2; }
  uint32_t Release() override { return 1; }
  HRESULT TranslateSentence(pc::BSTR, pc::BSTR*, int32_t*) override { return pc::E_NOTIMPL; }
  HRESULT GetUrlAddress(pc::BSTR, int32_t, pc::BSTR* url) override {
    *url = pc::BstrFromAnsi(kBase);
    return pc::S_OK;
  }
  HRESULT GetTextLanguage(pc::BSTR text, int32_t* language) override {
    *language = static_cast<int32_t>(pc::BstrToAnsi(text).size() % 7) - 1;
    return pc::S_OK;
  }
  // OpenedAddress needs the launch back as the program plus one argument starting "--url=", so the
  // address must land at %1 as one argument.
  HRESULT ReadRegKeyStr(int32_t, pc::BSTR, pc::BSTR, pc::BSTR* out) override {
    *out = pc::BstrFromAnsi("/usr/bin/browser --url=%1");
    return pc::S_OK;
  }
};

// Only these characters may appear unencoded in the query value; every other character must arrive
// as %XX.
bool Unreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

// Only upper-case hex digits are accepted, so an escape like %2f makes Decode abort.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value percent-decoded; aborts on anything but unreserved characters
// and "%XX".
std::string Decode(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (Unreserved(value[i])) {
      out += value[i];
      continue;
    }
    // A '%' needs two digits after it. For "%4" (size 2, i 0), i + 2 >= size holds, so Decode
    // aborts.
    if (value[i] != '%' || i + 2 >= value.size() || HexValue(value[i + 1]) < 0 || HexValue(value[i + 2]) < 0) {
      std::abort();
    }
    out += static_cast<char>(HexValue(value[i + 1]) * 16 + HexValue(value[i + 2]));
    // Together with the loop's ++i, this moves past the whole escape; "%41" adds 'A'.
    i += 2;
  }
  return out;
}

// The address that reached the browser: exactly one argument after the
// program and its option, "--url=" and the address.
std::string OpenedAddress(const platform::ui::RecordingLauncher& launcher) {
  // The launcher's records are cleared before each command, so no launch or a second launch
  // aborts.
  if (launcher.launched.size() != 1) std::abort();
  const std::vector<std::string>& argv = launcher.launched[0];
  if (argv.size() != 2 || argv[0] != "/usr/bin/browser" || argv[1].rfind("--url=", 0) != 0) std::abort();
  // 6 is the length of "--url=".
  return argv[1].substr(6);
}

void Check(const std::string& address, const std::string& word, const char* name, bool with_language) {
  // The length test below uses the untrimmed selection.
  const std::string expected_word(platform::text::Trim(vlmtrd::LowerAscii(word), " "));
  // A selection shorter than two bytes must open kBase with no query.
  if (word.size() < 2) {
    if (address != kBase) std::abort();
    return;
  }
  const std::string head = std::string(kBase) + "?" + name + "=";
  if (address.rfind(head, 0) != 0) std::abort();
  std::string value = address.substr(head.size());
  // Only the conjugation command may add a language part: "&MLang=" followed by at least one
  // decimal digit. A length of 7 means the prefix has no digits.
  const size_t amp = value.find('&');
  if (amp != std::string::npos) {
    const std::string language = value.substr(amp);
    if (!with_language || language.rfind("&MLang=", 0) != 0 || language.size() == 7 ||
        language.find_first_not_of("0123456789", 7) != std::string::npos) {
      std::abort();
    }
    value.resize(amp);
  }
  // The selection holds Windows-1252 bytes, so its decoded value must equal the UTF-8 form of the
  // expected word.
  if (Decode(value) != platform::text::Cp1252ToUtf8(expected_word)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  // The services and the engine are built once and shared by every run, so each run resets the
  // shared state and clears the launcher's records itself.
  static platform::ui::FakeServices* services = new platform::ui::FakeServices;
  static Engine engine;
  vlmtrd::ResetState();
  vlmtrd::SharedState& s = vlmtrd::State();
  s.EngineApp = pc::ComPtr<lingoport::IVlmApplication>(&engine);
  s.ProductEdition = "Velmora";

  // The selected text: any bytes but the cell end, which only tables hold.
  std::string text(reinterpret_cast<const char*>(data), size);
  // Replacing instead of dropping keeps text.size() equal to the input, so SetRange covers all of
  // it.
  for (char& c : text) {
    if (c == office_hosts::memory::kCellEnd) c = ' ';
  }
  office_hosts::memory::WordDocument document;
  // The story ends with '\r', and SetRange(0, size) selects everything before that mark.
  document.main = std::make_shared<office_hosts::memory::WordStory>(text + '\r', 1033);
  office_hosts::memory::WordHost host(std::move(document), "/tmp", "fuzz.txt");
  pc::ComPtr<IWordApplication> word;
  pc::ComPtr<ISelection> selection;
  if (pc::Failed(host.Application()->QueryInterface(IWordApplication::kIid, word.PutVoid())) ||
      pc::Failed(word->get_Selection(selection.Put())) ||
      pc::Failed(selection->SetRange(0, static_cast<int32_t>(text.size())))) {
    std::abort();
  }
  // Check compares the query against this word, not the raw input.
  const std::string selected = vlmtrd::GetSelectedWord(host.Application());

  services->launcher.launched.clear();
  services->launcher.calls.clear();
  vlmtrd::OpenDictionarySite(host.Application());
  Check(OpenedAddress(services->launcher), selected, "MWord", false);
  services->launcher.launched.clear();
  services->launcher.calls.clear();
  vlmtrd::OpenConjugationSite(host.Application());
  Check(OpenedAddress(services->launcher), selected, "MVerb", true);
  // Neither command may show a message box for any input.
  if (!services->message_box.calls.empty()) std::abort();
  // Releases the engine before the next run resets the state.
  s.EngineApp.Reset();
  return 0;
}
