// What the entry assistant's pages ask of their window: the controls of
// one page, by control id. Implemented once over the toolkit (the wx view
// of each page's panel) and once as a fake in the tests; the pages never
// see a toolkit. Texts are Windows-1252. UI thread only.
//
// Notifications go the other way: the view calls the page's OnControl with
// the control and what happened (asist_pages.h), for what the user does
// only: a page's own SetText, SetChecked, SelectItem or Focus notifies
// nothing, so a page runs its own handling where it needs it.
#pragma once

#include <string>
#include <vector>

namespace glossmith {

enum class ControlEvent {
  kClicked,    // a radio, check or button was clicked
  kChanged,    // an edit's text changed
  kFocusIn,    // a control took the focus
  kFocusOut,   // a control lost the focus
  kSelection,  // a drop-down list's selection changed
};

class IAsistControls {
 public:
  virtual ~IAsistControls() = default;

  virtual std::string GetText(int id) = 0;
  virtual void SetText(int id, const std::string& text) = 0;
  // An edit takes at most `chars` characters from the user.
  virtual void LimitText(int id, int chars) = 0;
  virtual void Enable(int id, bool enabled) = 0;
  virtual bool IsEnabled(int id) = 0;
  virtual void Show(int id, bool shown) = 0;
  virtual bool IsShown(int id) = 0;
  // Radios and checks.
  virtual void SetChecked(int id, bool checked) = 0;
  virtual bool IsChecked(int id) = 0;
  virtual void Focus(int id) = 0;
  // Drop-down lists: their items, and the selected position (-1 none).
  virtual void FillList(int id, const std::vector<std::string>& items) = 0;
  virtual void SelectItem(int id, int index) = 0;
  virtual int Selection(int id) = 0;
  virtual int ItemCount(int id) = 0;
  // Lists of several selected items: the selected positions in order, a
  // new selection, the item last clicked (-1 none), and tab stops in
  // dialog units for items whose columns are separated by tabs.
  virtual std::vector<int> Selections(int id) = 0;
  virtual void SelectItems(int id, const std::vector<int>& items) = 0;
  virtual int Caret(int id) = 0;
  virtual void SetTabStops(int id, const std::vector<int>& stops) = 0;
  // A message box with an OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // The page is going: no notification may reach it any more.
  virtual void Detach() {}
};

}  // namespace glossmith
