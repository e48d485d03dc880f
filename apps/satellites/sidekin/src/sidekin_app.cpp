// The assistant's start, title lists and interface catalogue.

#include "sidekin/sidekin_app.h"

#include "client/instance_channel.h"
#include "platform/component/bstr.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"

namespace sidekin {
namespace {

// Server string parameter read by ChooseTitles for the product caption.
constexpr int32_t kProductCaptionParam = 8193;
constexpr size_t kTitleCount = 5;

// Indexed by interface language, and used only when company_code is 1.
const char* const kMakerTitles[kTitleCount] = {
    "Ayudante de Traducci\xF3n Velmora",   "Velmora Translation Assistant",
    "Assistente di Traduzione Velmora",    ("\xDC" "bersetzungsassistent Velmora"),
    "Assistant de traduction d'Velmora",
};
constexpr const char* kPublisherTitle = "QuintorOnLine";

}  // namespace

// Each flag says whether its switch appears on the command line.
CommandSwitches ReadSwitches(std::string_view command_line) {
  return {client::HasSwitch(command_line, "-D"), client::HasSwitch(command_line, "-I")};
}

// Always yields kTitleCount entries. A non-empty caption fills every slot; company code 1 gives
// the per-language maker titles; any other code repeats the publisher title.
std::vector<std::string> ChooseTitleList(std::string_view caption, long company_code) {
  if (!caption.empty()) return std::vector<std::string>(kTitleCount, std::string(caption));
  if (company_code == 1) return {std::begin(kMakerTitles), std::end(kMakerTitles)};
  return std::vector<std::string>(kTitleCount, kPublisherTitle);
}

CSidekinApp::CSidekinApp(client::ClientSetup setup)
    : client::CVlmWinApp(client::kProductByExecPath, std::move(setup)) {}

// With no application, or a failed parameter read, the caption stays empty and the list falls back
// by company code.
void CSidekinApp::ChooseTitles() {
  std::string caption;
  if (const auto app = GetApplication()) {
    platform::component::Bstr value;
    if (app->GetParamStr(kProductCaptionParam, value.Put()) >= 0) {
      caption = platform::component::BstrToAnsi(value.Get());
    }
  }
  titles_ = ChooseTitleList(caption, company_code());
}

std::string CSidekinApp::GetAssistantTitle() const {
  // The list's walk: stop at the language's entry, or at the list's end,
  // where entry 1 stands in.
  size_t index = 0;
  while (static_cast<long>(index) < ifaz_lng() && index < titles_.size()) ++index;
  // Example with five titles: language 3 returns titles_[3], and language 7 stops the walk at 5
  // and returns titles_[1]. A negative language gives titles_[0].
  if (index >= titles_.size()) return titles_.size() > 1 ? titles_[1] : std::string();
  return titles_[index];
}

StartOutcome CSidekinApp::InitInstance(const MainWindow& main_window) {
  const CommandSwitches switches = ReadSwitches(command_line());
  // The titles must be chosen first, because a running instance is found by its window title.
  ChooseTitles();
  std::string running_title;
  // When another instance is running, this process never opens its own window: it asks that
  // instance to close under the end switch, or else to come to the front.
  if (FindAppWindowInList(titles_, &running_title) != 0) {
    if (switches.end_running) {
      client::AskInstance(running_title, {client::kInstanceCommandMessage, kCloseCommand});
      return StartOutcome::kEndedRunning;
    }
    client::AskInstance(running_title, {client::kBringToFrontMessage, 0});
    return StartOutcome::kBroughtToFront;
  }
  if (switches.end_running) return StartOutcome::kNothingToEnd;
  if (app_type() == 0) {
    if (auto* box = platform::ui::InstalledServices().message_box) {
      box->Show("Incorrect product installation, please reinstall.", "",
                platform::ui::kMbOk | platform::ui::kMbIconError);
    }
    return StartOutcome::kNotInstalled;
  }
  // The catalogue, app name and help file must be set before the dialog runs, since the dialog
  // reads its strings and pictures from the loaded catalogue.
  if (!ApplyIfazLng()) return StartOutcome::kNoInterface;
  main_window(*this, GetAssistantTitle(), switches);
  return StartOutcome::kDialogRan;
}

// Loads the maker or publisher catalogue. An empty list title falls back to the catalogue's own
// title string. The language in force is recorded only after every step has succeeded.
bool CSidekinApp::ApplyIfazLng() {
  if (titles_.empty()) ChooseTitles();
  const auto catalogue = LoadResourceModule(maker() ? kMakerModule : kPublisherModule, "Resource1");
  if (!catalogue) return false;
  std::string title = GetAssistantTitle();
  if (title.empty()) {
    title = std::string(catalogue->String(maker() ? kMakerTitleString : kPublisherTitleString));
  }
  SetAppName(title);
  SetHelpFile(maker() ? kMakerHelp : kPublisherHelp, "HelpOnline");
  applied_language_ = ifaz_lng();
  return true;
}

}  // namespace sidekin
