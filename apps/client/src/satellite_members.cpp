// The members the satellite programs (the translator assistant, the web
// translator, the host entry-point library) share: tray icon, running
// instance, interface catalogue, options dialog and clipboard.

#include <cctype>
#include <fstream>
#include <iterator>

#include "client/instance_channel.h"
#include "client/vlm_win_app.h"
#include "platform/component/bstr.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "qob/common/file_helpers.h"

namespace client {
namespace {

using platform::component::Bstr;

// The interface languages 0 to 4; a missing catalogue is looked for in
// this order, whatever the current language.
constexpr long kFallbackLanguages[] = {1, 2, 3, 4, 0};
// Largest picture read for a tray icon.
constexpr std::streamsize kMaxIconBytes = 1 << 20;

// The catalogue of a module name: the suite's interface modules are
// catalogues, so "X.dll" is read as "X.cat" (the server then finds the
// catalogue where it would have found the module).
std::string CatalogueFile(std::string path) {
  // Only an extension after the last separator counts: "X.DLL" becomes "X.cat", "a.b/x" keeps its
  // name, and any other extension stays.
  const size_t dot = path.rfind('.');
  const size_t slash = path.find_last_of("/\\");
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".dll") path.replace(dot, std::string::npos, ".cat");
  }
  return path;
}

std::string ModulePath(IVlmApplication& app, std::string_view pattern, long language,
                       std::string_view value_name) {
  // Asks the server for the catalogue's file in `language`, with empty module and alternative
  // values; a failed call gives an empty path.
  const Bstr format = Bstr::FromAnsi(CatalogueFile(std::string(pattern)));
  const Bstr module;
  const Bstr value = Bstr::FromAnsi(value_name);
  const Bstr alternative;
  Bstr found;
  if (app.GetFileFormatPath(format.Get(), static_cast<int32_t>(language), module.Get(), value.Get(),
                            alternative.Get(), found.Put()) < 0) {
    return {};
  }
  return platform::component::BstrToAnsi(found.Get());
}

// A regular file's bytes, at most `limit`; empty for anything else.
std::string ReadPicture(const std::filesystem::path& path, std::streamsize limit) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  // Reads one byte more than the limit, so a larger file shows as gcount above the limit and is
  // refused instead of cut.
  std::string bytes(static_cast<size_t>(limit) + 1, '\0');
  in.read(bytes.data(), limit + 1);
  if (in.gcount() > limit) return {};
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

}  // namespace

void CVlmWinApp::AddTrayIcon(intptr_t owner, std::string_view tip, std::string_view png,
                             platform::ui::TrayService::PressHandler on_press) {
  platform::ui::TrayService* tray = platform::ui::InstalledServices().tray;
  if (!tray) return;
  // An empty tip takes app_name(), which stays empty until SetAppName has run; a 70-character tip
  // shows its first 63 characters.
  std::string_view shown = tip.empty() ? std::string_view(app_name()) : tip;
  shown = shown.substr(0, kMaxTrayTip);
  tray->Add(owner, kTrayIconNumber, png, shown, std::move(on_press));
}

void CVlmWinApp::AddTrayIconRes(intptr_t owner, std::string_view tip, uint32_t icon,
                                platform::ui::TrayService::PressHandler on_press) {
  // Works only after LoadResourceModule; without a catalogue, a picture path or a readable
  // picture, no icon is added and nothing is reported.
  if (!catalogue_) return;
  const std::filesystem::path path = catalogue_->Picture(platform::ui::CatalogueKind::kIcon, icon);
  if (path.empty()) return;
  const std::string png = ReadPicture(path, kMaxIconBytes);
  if (png.empty()) return;
  AddTrayIcon(owner, tip, png, std::move(on_press));
}

bool CVlmWinApp::RemoveTrayIcon(intptr_t owner) {
  platform::ui::TrayService* tray = platform::ui::InstalledServices().tray;
  return tray && tray->Remove(owner, kTrayIconNumber) == platform::ui::TrayResult::kOk;
}

intptr_t CVlmWinApp::FindAppWindow(std::string_view title) {
  if (title.empty()) return 0;
  // The answer to kRunningInstanceMessage with parameter 0 is the running program's window id, 0
  // when nothing answers.
  return static_cast<intptr_t>(AskInstance(title, {kRunningInstanceMessage, 0}));
}

intptr_t CVlmWinApp::FindAppWindowInList(const std::vector<std::string>& titles, std::string* found) {
  for (const std::string& title : titles) {
    // Each title is a full AskInstance with its own time-out, so three absent titles cost three
    // connection attempts.
    if (const intptr_t window = FindAppWindow(title)) {
      if (found) *found = title;
      return window;
    }
  }
  return 0;
}

platform::ui::CatalogueRef CVlmWinApp::LoadResourceModule(std::string_view pattern,
                                                          std::string_view value_name) {
  const ComPtr<IVlmApplication> app = GetApplication(kProductByExecPath);
  if (!app) return nullptr;
  // The language is read from the server again on each call, so a language changed in the options
  // dialog selects another catalogue.
  long language = RefreshIfazLng();
  if (catalogue_ && catalogue_lng_ == language) return catalogue_;
  std::string path = ModulePath(*app.Get(), pattern, language, value_name);
  // Same resolved path as the loaded catalogue, for instance after the server maps two languages
  // to one file: the loaded one is kept.
  if (catalogue_ && catalogue_path_ == path) return catalogue_;
  if (!qob::common::FileExists(path)) {
    // The fallback order is fixed and does not start from the current language; `language` takes
    // the one whose file exists, so catalogue_lng_ can differ from ifaz_lng_.
    for (const long other : kFallbackLanguages) {
      path = ModulePath(*app.Get(), pattern, other, value_name);
      if (qob::common::FileExists(path)) {
        language = other;
        break;
      }
    }
  }
  // The old catalogue is dropped before loading, so after a failed load resource_module() is null
  // and not the previous one.
  catalogue_ = nullptr;
  catalogue_lng_ = -1;
  catalogue_path_.clear();
  // When no candidate exists, path is the last one tried, so the message below names that file.
  platform::ui::CatalogueRef loaded = path.empty() ? nullptr : platform::ui::Catalogue::Load(path);
  if (!loaded) {
    if (auto* box = platform::ui::InstalledServices().message_box) {
      box->Show("No user interface, Program can not run.\nMissing file: " + path, "",
                platform::ui::kMbOk);
    }
    return nullptr;
  }
  catalogue_ = std::move(loaded);
  catalogue_lng_ = language;
  catalogue_path_ = std::move(path);
  return catalogue_;
}

bool CVlmWinApp::ShowOptions(intptr_t parent, int32_t first_tab) {
  const ComPtr<IVlmApplication> app = GetApplication(kProductByExecPath);
  if (!app) return true;
  // SetParent and RestoreParent bracket the dialog only when a parent is given.
  if (parent) app->SetParent(parent);
  app->ShowDlgOptions(first_tab);
  if (parent) app->RestoreParent();
  // The new language lands in ifaz_lng_; the catalogue changes only on the next
  // LoadResourceModule.
  RefreshIfazLng();
  return true;
}

std::string GetClipboardText() {
  platform::ui::ClipboardService* clipboard = platform::ui::InstalledServices().clipboard;
  std::string text;
  if (!clipboard || !clipboard->GetText(&text)) return {};
  // Text after an embedded NUL is dropped.
  if (const size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
  return text;
}

}  // namespace client
