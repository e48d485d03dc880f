// Window ids: a table of live windows, each entry dropped when its window
// is destroyed; ids of no window of this process go to the X11 side, which
// finds only the suite's windows of other processes.
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <random>

#include "platform/text/codec.h"
#include "wx_parts.h"
#include "x11_windows.h"

namespace platform::ui::wx {

wxString ToWx(std::string_view cp1252) {
  return wxString::FromUTF8(platform::text::Cp1252ToUtf8(cp1252));
}

std::string FromWx(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return platform::text::Utf8ToCp1252(std::string_view(utf8.data(), utf8.length()));
}

WindowTable::WindowTable()
    : next_id_(kFirstTableId + static_cast<WindowId>(std::random_device{}() % (1u << 30))) {}

WindowTable::~WindowTable() {
  for (const auto& [id, window] : windows_) {
    window->Unbind(wxEVT_DESTROY, &WindowTable::OnDestroy, this);
  }
}

WindowId WindowTable::IdOf(wxWindow* window) {
  if (!window || window->IsBeingDeleted()) return 0;
  const auto known = ids_.find(window);
  if (known != ids_.end()) return known->second;
  const WindowId x11 = window->IsTopLevel() ? X11IdOf(window) : 0;
  const WindowId id = x11 ? x11 : next_id_++;
  if (next_id_ == kTableIdEnd) next_id_ = kFirstTableId;
  ids_[window] = id;
  windows_[id] = window;
  window->Bind(wxEVT_DESTROY, &WindowTable::OnDestroy, this);
  return id;
}

void WindowTable::OnDestroy(wxWindowDestroyEvent& event) {
  event.Skip();
  // The event travels up to the parents: drop only the window it is about
  // (looked up as an object: the window is half destroyed by now).
  const auto known = ids_.find(event.GetEventObject());
  if (known == ids_.end()) return;
  windows_.erase(known->second);
  ids_.erase(known);
}

wxWindow* WindowTable::Find(WindowId id) const {
  const auto it = windows_.find(id);
  return it == windows_.end() || it->second->IsBeingDeleted() ? nullptr : it->second;
}

wxWindow* WindowTable::FindOwn(WindowId id) {
  if (wxWindow* window = Find(id)) return window;
  if (id <= 0 || id >= kX11IdBound) return nullptr;
  for (wxWindow* top : wxTopLevelWindows) {
    if (!top->IsBeingDeleted() && ExistingX11IdOf(top) == id) {
      IdOf(top);
      return top;
    }
  }
  return nullptr;
}

bool WindowTable::IsWindow(WindowId id) { return FindOwn(id) || IsOtherSuiteWindow(id); }

WindowId WindowTable::Parent(WindowId id) {
  wxWindow* window = FindOwn(id);
  return window ? IdOf(window->GetParent()) : 0;
}

WindowId WindowTable::Foreground() {
  for (wxWindow* window : wxTopLevelWindows) {
    auto* top = dynamic_cast<wxTopLevelWindow*>(window);  // not wxDynamicCast: it downcasts before it checks
    if (top && top->IsShown() && top->IsActive()) return IdOf(top);
  }
  return 0;
}

bool WindowTable::Raise(WindowId id) {
  wxWindow* window = FindOwn(id);
  if (!window) return RaiseOtherSuiteWindow(id);
  wxWindow* top = wxGetTopLevelParent(window);
  top->Show();
  top->Raise();
  window->SetFocus();
  return true;
}

bool WindowTable::AskToClose(WindowId id) {
  wxWindow* window = FindOwn(id);
  if (!window) return AskOtherSuiteWindowToClose(id);
  window->Close(false);  // its close handler decides; a frame is destroyed later
  return true;
}

namespace {

// The entries of a choice control; null for any other window.
wxItemContainer* ChoiceOf(wxWindow* window) {
  if (auto* choice = dynamic_cast<wxChoice*>(window)) return choice;
  if (auto* combo = dynamic_cast<wxComboBox*>(window)) return combo;
  return nullptr;
}

}  // namespace

bool WindowTable::IsChoice(WindowId id) { return ChoiceOf(Find(id)) != nullptr; }

void WindowTable::ResetChoice(WindowId id) {
  if (wxItemContainer* choice = ChoiceOf(Find(id))) choice->Clear();
}

void WindowTable::AddChoice(WindowId id, std::string_view text, int64_t data) {
  // The number rides as the entry's client data, as a pointer-sized value.
  if (wxItemContainer* choice = ChoiceOf(Find(id)))
    choice->Append(ToWx(text), reinterpret_cast<void*>(static_cast<intptr_t>(data)));
}

int32_t WindowTable::ChoiceCount(WindowId id) {
  const wxItemContainer* choice = ChoiceOf(Find(id));
  return choice ? static_cast<int32_t>(choice->GetCount()) : 0;
}

void WindowTable::SelectChoice(WindowId id, int32_t position) {
  wxItemContainer* choice = ChoiceOf(Find(id));
  if (!choice) return;
  const bool inside = position >= 0 && static_cast<unsigned>(position) < choice->GetCount();
  choice->SetSelection(inside ? position : wxNOT_FOUND);
}

}  // namespace platform::ui::wx
