/*
 * Names the program from the application object's string when that loads, then opens the
 * dictionary editor on the command line's word.
 */
#include "glossdesk/glossdesk_app.h"

#include "platform/component/bstr.h"

namespace glossdesk {

void CGlossdeskApp::InitInstance() {
  if (const auto app = GetApplication()) {
    platform::component::Bstr name;
    if (app->LoadString(kProgramNameString, name.Put()) >= 0)
      SetAppName(platform::component::BstrToAnsi(name.Get()));
  }
  const std::string& word = command_line();
  // With no word, the user is asked for the direction.
  ShowEditDictionary(0, word, word.empty() ? kAskDirection : kDirectionOfWord);
}

}  // namespace glossdesk
