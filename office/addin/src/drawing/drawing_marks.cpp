// The drawing host's mark and unmark commands: the text being edited, or
// the selected shapes with their groups' members.
#include <cstdint>
#include <string>

#include "common/host_calls.h"
#include "common/mark_commands.h"
#include "drawing/shape_walk.h"
#include "office_hosts/visio.h"
#include "vlmtrd_addin/markers.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace {

using namespace office_hosts;
namespace pc = platform::component;

// Reaches the active window through the host's application object; each command looks it up anew
// rather than keeping it between calls.
ComPtr<IVisWindow> VisioWindow(IUnknown* host) {
  ComPtr<IVisWindow> window;
  Ok(Present(As<IVisioApplication>(host).Get())->get_ActiveWindow(window.Put()));
  Present(window.Get());
  return window;
}

// Any value other than VARIANT_FALSE counts as editing, not only VARIANT_TRUE.
bool IsEditingText(IVisWindow& window) {
  VARIANT_BOOL editing = pc::VARIANT_FALSE;
  Ok(window.get_IsEditingText(&editing));
  return editing != pc::VARIANT_FALSE;
}

// Reads the object's text and writes back change(text); an empty text is left untouched, so a
// shape without text never gets markers of its own.
template <class Object>
void ChangeVisioText(Object& object, TextChange change) {
  const std::string text = HostText([&](pc::BSTR* t) { return object.get_Text(t); });
  if (!text.empty()) PutText(object, &Object::put_Text, change(text));
}

// A shape at `depth` and, when it is a group, its members below it.
void ChangeVisioShape(IVisShape& shape, TextChange change, int depth) {
  int32_t type = 0;
  Ok(shape.get_Type(&type));
  // Plain shapes and pages change only their own text; a group changes its own text and then each
  // member one level below, and any other type is passed over.
  if (type == kVisTypeShape || type == kVisTypePage) {
    ChangeVisioText(shape, change);
  } else if (type == kVisTypeGroup) {
    ChangeVisioText(shape, change);
    ForEachVisioMember(shape, depth, [&](IVisShape& member, int below) {
      ChangeVisioShape(member, change, below);
    });
  }
}

void ChangeVisioSelection(IUnknown* host, TextChange change) {
  // The drawing's commands show no box of the add-in's for a host error:
  // the host has told the user already.
  try {
    // Without an open document, or when the selection check finds nothing (it has already shown
    // its notice), the command stops here.
    if (HasActiveDocument(host) == 0 || !VisioCheckSelection(host)) return;
    ComPtr<IVisWindow> window = VisioWindow(host);
    // An open text edit takes precedence: only the selected characters change, not the shapes of
    // the selection.
    if (IsEditingText(*window.Get())) {
      ComPtr<IVisCharacters> characters;
      Ok(window->get_SelectedText(characters.Put()));
      ChangeVisioText(*Present(characters.Get()), change);
      return;
    }
    ComPtr<IVisShapes> selection;
    Ok(window->get_Selection(selection.Put()));
    IVisShapes& shapes = *Present(selection.Get());
    // Items are taken by position from 1 to n inclusive; each top-level shape starts the group
    // walk at depth 0.
    for (int32_t i = 1, n = CountOf(shapes); i <= n; ++i) {
      ChangeVisioShape(*ItemOf<IVisShape>(shapes, i).Get(), change, 0);
    }
  } catch (const AutomationError&) {
  }
}

}  // namespace

// Marking and unmarking share one walk and differ only in the text change applied to each text.
void VisioMark(IUnknown* host) { ChangeVisioSelection(host, AddMarkers); }

void VisioUnMark(IUnknown* host) { ChangeVisioSelection(host, StripMarkerChars); }

bool VisioCheckSelection(IUnknown* host) {
  ComPtr<IVisWindow> window = VisioWindow(host);
  int32_t size = 0;
  // Measures the selection the way ChangeVisioSelection changes it: the length of the edited text,
  // or the number of selected shapes.
  if (IsEditingText(*window.Get())) {
    ComPtr<IVisCharacters> characters;
    Ok(window->get_SelectedText(characters.Put()));
    size = static_cast<int32_t>(
        HostText([&](pc::BSTR* t) { return Present(characters.Get())->get_Text(t); }).size());
  } else {
    ComPtr<IVisShapes> selection;
    Ok(window->get_Selection(selection.Put()));
    size = CountOf(*Present(selection.Get()));
  }
  // A size of zero shows the selection-required notice before answering false, so callers need not
  // show it again.
  if (size > 0) return true;
  ShowSelectionRequired();
  return false;
}

// One shape and its group members change from depth 0, without the document check, the selection
// check or the error catch of the commands.
void VisioMarkShape(IVisShape& shape) { ChangeVisioShape(shape, AddMarkers, 0); }

void VisioUnMarkShape(IVisShape& shape) { ChangeVisioShape(shape, StripMarkerChars, 0); }

}  // namespace vlmtrd
