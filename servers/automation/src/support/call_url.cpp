#include "support/call_url.h"

#include "application/product_identification.h"
#include "support/locations.h"

namespace lingoport {

int CallUrlWith(CLingoportApp& app, const char* command_line) {
  // An installed product's display name is the caption of the messages
  // shown from here on; otherwise the module name stays.
  if (std::string name; FindProductAppName(name)) app.SetAppName(std::move(name));
  app.LoadResourceModule(ReadCallUrlLanguage(GetSettingsFilePath()));
  if (command_line && *command_line && app.Services().url_opener) {
    app.Services().url_opener->Open(command_line);
  }
  return 0;
}

}  // namespace lingoport
