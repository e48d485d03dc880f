// The browser stand-in's reader of messages and its answer to them, on any
// bytes a local client may send.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "browser/browser_channel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  browser::BodyLength(bytes);
  const auto message = browser::DecodeMessage(bytes);
  if (!message) return 0;
  static browser::BrowserHost host;
  static browser::BrowserChannelServer server(host);
  const browser::ChannelMessage answer = server.Answer(*message);
  browser::DecodeWindowNodes(answer.fields);
  browser::DecodeShellWindows(message->fields);
  browser::EncodeMessage(answer);
  return 0;
}
