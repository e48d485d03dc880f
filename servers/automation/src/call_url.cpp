#include "call_url.h"

#include "locations.h"

namespace lingoport {

int CallUrlWith(CLingoportApp& app, const char* command_line) {
  // The caption stays the module name until product identification names
  // the product.
  app.LoadResourceModule(ReadCallUrlLanguage(GetSettingsFilePath()));
  if (command_line && *command_line && app.Services().url_opener) {
    app.Services().url_opener->Open(command_line);
  }
  return 0;
}

}  // namespace lingoport
