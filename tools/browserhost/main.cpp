// qob_browserhost: the browser stand-in. It holds one browser host and serves
// its conversations, window tree, messages, foreground class and shell-window
// collection to the suite's programs over the user's local socket, and prints
// every page it opens and every toolbar a helper object asks it to show.
//
//   qob_browserhost [--toolbar] [start page]
//
// The start page is an address or a file's path; "--toolbar" puts the
// translation toolbar's window below every browser window. It runs until
// SIGINT or SIGTERM. Exit status 0, or 1 when the socket cannot be made
// (another stand-in already serves) or the start page cannot be opened.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "browser/browser_channel.h"
#include "browser/browser_host.h"
#include "platform/text/codec.h"

namespace {

volatile sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

// A host text for one line of the terminal: UTF-8, control characters shown
// as "?" so that no text a client sent can break or forge a line.
std::string Printable(const std::string& cp1252) {
  std::string text = cp1252;
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return platform::text::Cp1252ToUtf8(text);
}

}  // namespace

int main(int argc, char** argv) {
  bool toolbar = false;
  std::string start;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--toolbar") == 0) {
      toolbar = true;
    } else if (start.empty()) {
      start = platform::text::Utf8ToCp1252(argv[i]);
    } else {
      std::fprintf(stderr, "usage: qob_browserhost [--toolbar] [start page]\n");
      return 1;
    }
  }

  browser::BrowserHost host;
  host.on_open = [](int64_t window, const browser::PageSpec& page) {
    std::printf("opened %lld %s\n", static_cast<long long>(window), Printable(page.address).c_str());
    std::fflush(stdout);
  };
  host.on_bar = [](int64_t window, const std::string& clsid, bool show) {
    std::printf("bar %lld %s %s\n", static_cast<long long>(window), Printable(clsid).c_str(),
                show ? "show" : "hide");
    std::fflush(stdout);
  };
  host.ShowToolbar(toolbar);

  struct sigaction sa{};
  sa.sa_handler = OnSignal;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);

  browser::BrowserChannelServer server(host);
  if (!server.Listen()) {
    const std::string path = browser::BrowserSocketPath();
    if (path.empty()) {
      std::fprintf(stderr,
                   "qob_browserhost: no private runtime folder (XDG_RUNTIME_DIR's folder missing, "
                   "or not this user's alone)\n");
    } else {
      std::fprintf(stderr, "qob_browserhost: cannot listen on %s (another one running?)\n",
                   path.c_str());
    }
    return 1;
  }
  if (!start.empty()) {
    const std::optional<browser::PageSpec> page = browser::BrowserHost::PageFor(start);
    if (!page || !host.OpenWindow(*page)) {
      std::fprintf(stderr, "qob_browserhost: cannot open %s\n", start.c_str());
      return 1;
    }
  }
  std::printf("ready %s\n", browser::BrowserSocketPath().c_str());
  std::fflush(stdout);
  while (!g_stop) server.Serve(200);
  return 0;
}
