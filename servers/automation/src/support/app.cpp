/*
 * Keeps the server library's per-process application state and loads the interface-language
 * catalogue. Instance builds the single object from the library's own path on first use.
 * LoadResourceModule replaces the catalogue and the help path that later look-ups read.
 */
#include "support/app.h"

#include <cstdio>

#include "platform/component/server.h"
#include "platform/system/paths.h"
#include "platform/ui/desktop.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/system_info.h"
#include "user_interface/catalogue_file.h"

namespace lingoport {
namespace {

std::string FolderOf(std::string_view path) {
  // Either kind of slash counts: "a/b/lib.so" gives "a/b", and a bare file name gives an empty
  // folder.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

}  // namespace

CLingoportApp::CLingoportApp(std::string_view library_path, std::string module_name,
                             const platform::ui::UiServices& services)
    : own_folder_(FolderOf(library_path)),
      module_name_(std::move(module_name)),
      app_name_(module_name_),
      services_(services) {}

CLingoportApp& CLingoportApp::Instance() {
  static CLingoportApp app(platform::system::FromNativePath(platform::component::LibraryPathOf(
                               reinterpret_cast<const void*>(&CLingoportApp::Instance))),
                           "Lingoport", platform::ui::InstalledServices());
  // A static initializer runs once, so follows_host_ is set only on the library's own application,
  // after its construction, and never again.
  static const bool follows = app.follows_host_ = true;
  (void)follows;
  return app;
}

int CLingoportApp::LoadResourceModule(int language) {
  // A matching language returns early only when a catalogue is actually loaded, so a failed load
  // is tried again on the next call.
  if (language == language_ && catalogue_) return language;

  const std::string file = CatalogueFileOf(own_folder_, module_name_, language);

  const std::string help = qob::common::ChangeExtension(file, ".chm");
  // A missing help file keeps the previous help path.
  if (platform::ui::HelpBookExists(help)) help_path_ = help;

  // The old catalogue stays alive in whoever still holds it.
  catalogue_.reset();
  // Cleared before loading, so a failure leaves no catalogue and language -1.
  language_ = -1;

  platform::ui::CatalogueError error;
  std::string native;
  auto loaded = platform::system::ToNativePath(file, native)
                    ? platform::ui::Catalogue::Load(native, &error)
                    : nullptr;
  if (!loaded) {
    // The loader's error is printed only when the file exists, that is, when it was found but
    // could not be loaded; snprintf cuts an over-long path off at the end of the buffer.
    if (qob::common::FileExists(file)) std::fprintf(stderr, "%s\n", error.Message().c_str());
    char message[1024];
    std::snprintf(message, sizeof message,
                  "COM Object user interface not available, missing file: %s", file.c_str());
    if (services_.message_box) services_.message_box->Show(message, app_name_, platform::ui::kMbOk);
    return -1;
  }
  catalogue_ = std::move(loaded);
  language_ = language;
  return language;
}

}  // namespace lingoport
