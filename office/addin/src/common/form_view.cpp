// Showing a form through the installed bundle, and the view library that
// brings the forms' views to a host whose bundle is the wxWidgets one.
#include "vlmtrd_addin/form_view.h"

#include <memory>

#include "platform/modules/locator.h"
#include "platform/modules/modules.h"
#include "platform/ui/services.h"

namespace vlmtrd {

namespace {

// The view library's entry: registers the forms' views with the installed
// wxWidgets bundle; nonzero when it did.
using RegisterViews = int (*)();
constexpr char kViewLibrary[] = "VlmTrdForms";
constexpr char kRegisterEntry[] = "VlmTrdRegisterFormViews";
// The toolkit bundle's deliverable: loaded in a host that shows windows.
constexpr char kToolkitBundle[] = "QobUi";

// Lets the view library beside the add-in register the forms' views with
// the installed bundle, only where the toolkit bundle is already loaded: a
// host without a display never gets the toolkit through the add-in. The
// library is loaded once and stays until the process ends, since a bundle
// keeps its makers; a bundle made later registers through it again.
bool RegisterFormViews() {
  if (platform::modules::LoadedModulePath(kToolkitBundle).empty()) return false;
  static platform::modules::Module library;
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    const std::string path = platform::modules::LocateModuleBeside(
        kViewLibrary,
        platform::modules::FolderOfLoadedFile(reinterpret_cast<const void*>(&ShowForm)));
    if (!path.empty()) library = platform::modules::Module::LoadFile(path);
  }
  auto entry =
      reinterpret_cast<RegisterViews>(library.IsLoaded() ? library.Find(kRegisterEntry) : nullptr);
  return entry != nullptr && entry() != 0;
}

}  // namespace

void ShowForm(FormPresenter& form) {
  platform::ui::DialogFactory* dialogs = platform::ui::InstalledServices().dialogs;
  if (dialogs == nullptr) return;
  std::unique_ptr<platform::ui::DialogView> view = dialogs->Create(form, 0);
  if (!view && RegisterFormViews()) view = dialogs->Create(form, 0);
  if (!view) return;
  // The view attached itself in its design state; each showing loads anew.
  form.OnLoad();
  view->RunModal();
  view.reset();
  form.Attach(nullptr);
}

}  // namespace vlmtrd
