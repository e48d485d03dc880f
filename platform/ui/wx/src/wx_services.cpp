#include "platform/ui/wx/wx_services.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/thread.h>
#include <wx/window.h>

#include "wx_parts.h"
#include "x11_windows.h"

namespace platform::ui {
namespace {

// The pump hook: runs the toolkit's pending events when called on the UI
// thread, and nothing when a yield is already under way (the toolkit does
// not nest them) or on another thread.
void YieldToToolkit() {
  if (wxTheApp && wxThread::IsMain()) wxTheApp->Yield(true);
}

// The newest bundle alive; each keeps the one made before it, so bundles
// nest as their hooks do.
WxServices* newest_bundle = nullptr;

}  // namespace

struct WxServices::Impl {
  wx::SuiteWindowClass window_class;
  wx::WindowTable windows;
  wx::MessageBox message_box;
  wx::Clipboard clipboard;
  wx::Tray tray{windows};
  wx::Help help{windows};
  DialogRegistry dialogs;
  wx::ProgressViews progress{windows};
  UrlOpener url_opener{ProcessLauncher()};
  UiServices services{&message_box, &url_opener, &ProcessLauncher(), &dialogs, &progress,
                      &help,        &windows,    &clipboard,         &tray};
  ServiceHooks hooks{services, YieldToToolkit};
  WxServices* previous = nullptr;
};

WxServices::WxServices() {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  impl_ = std::make_unique<Impl>();
  wx::RegisterFolderPicker(impl_->dialogs, impl_->windows);
  impl_->previous = newest_bundle;
  newest_bundle = this;
}

WxServices::~WxServices() {
  if (newest_bundle == this) newest_bundle = impl_->previous;
}

WxServices* InstalledWxServices() {
  return newest_bundle != nullptr && &InstalledServices() == &newest_bundle->services() ? newest_bundle : nullptr;
}

const UiServices& WxServices::services() const { return impl_->services; }

DialogRegistry& WxServices::dialogs() { return impl_->dialogs; }

void WxServices::SetCatalogue(CatalogueRef catalogue) {
  impl_->progress.SetCatalogue(std::move(catalogue));
}

WindowId WxServices::IdOf(wxWindow* window) { return impl_->windows.IdOf(window); }

wxWindow* WxServices::WindowOf(WindowId id) const { return impl_->windows.Find(id); }

WindowId TopLevelWindowId(wxWindow* window) {
  return window && window->IsTopLevel() && !window->IsBeingDeleted() ? wx::X11IdOf(window) : 0;
}

}  // namespace platform::ui
