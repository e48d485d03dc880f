// Help: a help file's HTML book opens in the desktop's browser at the
// topic's anchor (through the desktop opener, one argument, never a shell);
// popup topics show as tip windows.
#include <wx/app.h>
#include <wx/tipwin.h>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"
#include "wx_parts.h"

namespace platform::ui::wx {
namespace {

// Popup-topic files are small; a larger one is refused rather than read.
constexpr size_t kMaxTopicsBytes = size_t{1} << 20;

// The native path of the file `name` beside `help_file`; false for a name
// that is not a plain file name (it could leave the help file's folder).
bool BesideHelpFile(std::string_view help_file, std::string_view name, std::string* native) {
  if (name.empty() || name == "." || name == ".." ||
      name.find_first_of("/\\:") != std::string_view::npos)
    return false;
  const std::string folder = platform::system::SplitPath(help_file).folder;
  return platform::system::ToNativePath(platform::system::JoinPath(folder, name), *native);
}

// The native path of the book of `help_file` (a "::" topic suffix left
// out); false when there is no such book.
bool HelpBook(std::string_view help_file, std::string* native) {
  help_file = help_file.substr(0, help_file.find("::"));
  return HelpBookExists(help_file) && platform::system::ToNativePath(HelpBookPath(help_file), *native);
}

}  // namespace

void Help::CloseAll() {
  for (wxWeakRef<wxTipWindow>& popup : popups_) {
    if (popup) popup->Close();
  }
  popups_.clear();
  // The desktop's viewer is a program of its own and stays open.
}

bool Help::ShowPopup(WindowId owner, std::string_view help_file, std::string_view popup_file,
                     long topic) {
  std::string native_help, native_topics, topics;
  if (!HelpBook(help_file, &native_help) ||
      !BesideHelpFile(help_file, popup_file, &native_topics) ||
      !platform::system::ReadWholeFile(native_topics, topics, nullptr, kMaxTopicsBytes))
    return false;
  const std::string text = FindPopupTopic(topics, topic);
  wxWindow* parent = windows_.Find(owner);
  if (!parent && wxTheApp) parent = wxTheApp->GetTopWindow();
  if (text.empty() || !parent) return false;
  // Topic files are written in the code page, like every text of ours.
  popups_.emplace_back(new wxTipWindow(parent, ToWx(text)));
  return true;
}

bool Help::ShowContext(WindowId, std::string_view help_file, long topic) {
  std::string native;
  return HelpBook(help_file, &native) &&
         platform::system::OpenWithDesktop(HelpTopicAddress(native, topic));
}

}  // namespace platform::ui::wx
