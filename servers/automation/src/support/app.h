// CLingoportApp: the server library's application state, one per process:
// its own folder, its module name (the caption of its message boxes), the
// help path, and the interface-language catalogue with its language.
//
// Catalogues are immutable and shared by reference count: a language switch
// changes what later look-ups use, while whoever built something from the
// previous catalogue (an open dialog of this or another application object)
// keeps that one alive until it lets it go. Used on the thread of the
// objects (apartment model); no lock.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/catalogue.h"
#include "platform/ui/services.h"

namespace lingoport {

class TaskSource;

class CLingoportApp {
 public:
  // `library_path` is the server library's own file; the folder and the
  // module name (its base name without "lib" and extension, "Lingoport")
  // come from it. `services` stay the host's.
  CLingoportApp(std::string_view library_path, std::string module_name,
                const platform::ui::UiServices& services);

  // The application of the loaded library, set up at first use with the
  // bundle the host installed (platform/ui's InstalledServices; the silent
  // one in a host without a display).
  static CLingoportApp& Instance();

  // Loads the catalogue of `language` (0 Spanish ... 4 French), falling back
  // to English, Italian, German, French and Spanish when its file is
  // missing; the language loaded, or -1 (after a message box naming the
  // file) when none loads. The same language twice is not reloaded.
  int LoadResourceModule(int language);

  // The catalogue new look-ups use; null when none is loaded.
  platform::ui::CatalogueRef Catalogue() const { return catalogue_; }
  int CurrentLanguage() const { return language_; }

  const std::string& OwnFolder() const { return own_folder_; }
  const std::string& ModuleName() const { return module_name_; }
  // The caption of the server's message boxes; the module name at start.
  const std::string& AppName() const { return app_name_; }
  void SetAppName(std::string name) { app_name_ = std::move(name); }
  // The help path: the help file of the loaded catalogue (empty until one
  // is found), or the one an application object set.
  const std::string& HelpPath() const { return help_path_; }
  void SetHelpPath(std::string path) { help_path_ = std::move(path); }

  // The services given at construction or by SetServices; the library's
  // own application (Instance) takes the bundle the host has installed at
  // each use instead, so that a host that replaced its bundle (a second
  // run of a program in one process) is never served through one it has
  // destroyed.
  const platform::ui::UiServices& Services() const {
    return follows_host_ ? platform::ui::InstalledServices() : services_;
  }
  void SetServices(const platform::ui::UiServices& services) {
    services_ = services;
    follows_host_ = false;
  }

  // The scheduled tasks the product update check reads (not owned; it
  // outlives its use here); none on this system, where the check goes by
  // the time the settings keep.
  TaskSource* Tasks() const { return tasks_; }
  void SetTasks(TaskSource* tasks) { tasks_ = tasks; }
  // True on the first call only: the update check runs once while the
  // library stays loaded.
  bool TakeUpdateCheck() { return !std::exchange(update_checked_, true); }

 private:
  std::string own_folder_;
  std::string module_name_;
  std::string app_name_;
  std::string help_path_;
  platform::ui::UiServices services_;
  platform::ui::CatalogueRef catalogue_;
  int language_ = -1;
  TaskSource* tasks_ = nullptr;
  bool update_checked_ = false;
  bool follows_host_ = false;
};

}  // namespace lingoport
