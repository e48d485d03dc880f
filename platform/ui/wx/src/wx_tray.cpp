// Notification-area icons through the toolkit's task-bar icon, where the
// desktop has a notification area.
#include <wx/bmpbndl.h>
#include <wx/taskbar.h>

#include "wx_parts.h"

namespace platform::ui::wx {
namespace {

// False for bytes that are not a PNG, or for a bitmap the toolkit reports as not usable.
bool IconFromPng(std::string_view png, wxBitmapBundle* icon) {
  wxImage image;
  if (!ImageFromPng(png, &image)) return false;
  *icon = wxBitmapBundle(wxBitmap(image));
  return icon->IsOk();
}

}  // namespace

// Icons still held are taken out of the notification area and deleted at once, not through Destroy
// as Remove does.
Tray::~Tray() {
  for (auto& [key, icon] : icons_) {
    icon->RemoveIcon();
    delete icon;
  }
}

bool Tray::HasTray() { return wxTaskBarIcon::IsAvailable(); }

TrayResult Tray::Add(WindowId owner, unsigned number, std::string_view png, std::string_view tip,
                     PressHandler on_press) {
  // Checked before the picture, so with no tray even a bad picture reports kNoTray.
  if (!HasTray()) return TrayResult::kNoTray;
  wxBitmapBundle picture;
  if (!IconFromPng(png, &picture)) return TrayResult::kBadPicture;
  // An icon with the same owner and number is replaced; the result of removing it is not used.
  Remove(owner, number);
  auto* icon = new wxTaskBarIcon;
  if (!icon->SetIcon(picture, ToWx(tip))) {
    delete icon;
    return TrayResult::kNoTray;
  }
  // Presses go to the owner while it lives.
  auto report = [this, owner, on_press](TrayPress press) {
    // The lambda holds `this` and `owner`: a press after the owner window is gone is dropped, and
    // an empty on_press drops every press.
    if (on_press && windows_.IsWindow(owner)) on_press(press);
  };
  icon->Bind(wxEVT_TASKBAR_LEFT_DOWN, [report](wxTaskBarIconEvent&) { report(TrayPress::kLeft); });
  icon->Bind(wxEVT_TASKBAR_RIGHT_DOWN, [report](wxTaskBarIconEvent&) { report(TrayPress::kRight); });
  // The icon is stored only once SetIcon has succeeded; the map then owns it.
  icons_[{owner, number}] = icon;
  return TrayResult::kOk;
}

TrayResult Tray::Change(WindowId owner, unsigned number, std::string_view png,
                        std::string_view tip) {
  if (!HasTray()) return TrayResult::kNoTray;
  const auto it = icons_.find({owner, number});
  if (it == icons_.end()) return TrayResult::kNoIcon;
  wxBitmapBundle picture;
  if (!IconFromPng(png, &picture)) return TrayResult::kBadPicture;
  // The icon keeps its key and its press handlers; only the picture and tip change.
  return it->second->SetIcon(picture, ToWx(tip)) ? TrayResult::kOk : TrayResult::kNoTray;
}

TrayResult Tray::Remove(WindowId owner, unsigned number) {
  const auto it = icons_.find({owner, number});
  // An unknown key reads as kNoIcon, or as kNoTray when the desktop has no notification area at
  // all.
  if (it == icons_.end()) return HasTray() ? TrayResult::kNoIcon : TrayResult::kNoTray;
  it->second->RemoveIcon();
  // The icon is erased from the map right away, so a later Add with the same key makes a fresh
  // icon.
  it->second->Destroy();  // deleted once its pending events are done
  icons_.erase(it);
  return TrayResult::kOk;
}

}  // namespace platform::ui::wx
