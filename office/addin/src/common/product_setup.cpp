// The installed product's key and edition, and the command lists of the
// edition and host kind.
#include <string>

#include "common/engine_calls.h"
#include "office_hosts/access.h"
#include "office_hosts/frontpage.h"
#include "office_hosts/outlook.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd {

namespace {

constexpr const char* kVelmoraBase = "Software\\Velmora LLC\\Velmora Office";
constexpr const char* kQuintorBase = "Software\\Velmora\\Quintor";
// Used when neither base yields a key.
constexpr const char* kDefaultKey = "Software\\Velmora LLC\\Velmora Office 4.5";

template <class I>
bool Answers(IUnknown* host) {
  ComPtr<I> typed;
  return host != nullptr &&
         platform::component::Succeeded(host->QueryInterface(I::kIid, typed.PutVoid()));
}

// Writes the numbers from index at onward and returns the next free index. For example,
// Write(list, 1, {4, 5}) fills indexes 1 and 2 and returns 3.
int Write(CommandList& list, int at, std::initializer_list<int16_t> numbers) {
  for (int16_t n : numbers) list[at++] = n;
  return at;
}

// The host's first entries (Velmora and QuintorPro alike).
int WriteHostEntries(CommandList& list, HostKind kind) {
  switch (kind) {
    case HostKind::kAccess:
      return Write(list, 1, {4, 5});
    case HostKind::kOutlook:
      return Write(list, 1, {6, 4});
    case HostKind::kFrontPage:
      return Write(list, 1, {7, 4});
    case HostKind::kOtherHost:
      break;
  }
  return Write(list, 1, {1, 2, 3});
}

// The list is zeroed first and index 0 is never written. An unknown edition gets only the
// terminator -1 at index 1, which makes an empty list.
void FillList(CommandList& list, const std::string& edition, HostKind kind) {
  list.fill(0);
  if (edition == "Velmora") {
    ProductCommandList(list, WriteHostEntries(list, kind));
  } else if (edition == "Lumbra") {
    WebCommandList(list, 1);
  } else if (edition == "QuintorPro") {
    ProductCommandListNoWeb(list, WriteHostEntries(list, kind));
  } else {
    list[1] = -1;
  }
}

// The count is the terminator's index minus 1. Example: the first edition with an ordinary host
// writes 1, 2, 3, then 8, 9, then 10, 11, 12, then 14, with -1 at index 10, giving a count of 9. A
// list without a terminator counts 0.
int16_t CountOf(const CommandList& list) {
  for (size_t i = 1; i < list.size(); ++i) {
    if (list[i] == -1) return static_cast<int16_t>(i - 1);
  }
  return 0;
}

}  // namespace

HostKind HostKindOf(IUnknown* host) {
  if (Answers<office_hosts::IAccessApplication>(host)) return HostKind::kAccess;
  if (Answers<office_hosts::IOutlookApplication>(host)) return HostKind::kOutlook;
  if (Answers<office_hosts::IFrontPageApplication>(host)) return HostKind::kFrontPage;
  return HostKind::kOtherHost;
}

int WebCommandList(CommandList& list, int start) {
  const int end = Write(list, start, {10, 11, 12});
  list[end] = -1;
  return end;
}

int ProductCommandList(CommandList& list, int start) {
  const int web = Write(list, start, {8, 9});
  const int end = Write(list, WebCommandList(list, web), {14});
  list[end] = -1;
  return end;
}

int ProductCommandListNoWeb(CommandList& list, int start) {
  const int end = Write(list, start, {8, 9, 14});
  list[end] = -1;
  return end;
}

// Candidates are tried newest first, "base 10.10" down to "base 4.0". A ProductName longer than
// three characters selects that key. Any failed read ends the search with false, and finding no
// candidate clears the key and returns true.
bool FindProductKey(std::string_view base, std::string& key, AddInError& error) {
  std::string prefix(base);
  if (prefix.empty() || prefix.back() != ' ') prefix += ' ';
  for (int major = 10; major >= 4; --major) {
    for (int minor = 10; minor >= 0; --minor) {
      const std::string candidate = prefix + std::to_string(major) + "." + std::to_string(minor);
      std::string name;
      if (!EngineReadRegKeyStr(kHkeyLocalMachine, candidate, "ProductName", name, error))
        return false;
      if (name.size() > 3) {
        key = candidate;
        return true;
      }
    }
  }
  key.clear();
  return true;
}

std::string InitProductName(IUnknown* host) {
  SharedState& s = State();
  std::string edition = "None";
  AddInError error;
  std::string key, name;
  // The second base is searched only when the first found no key.
  bool ok = FindProductKey(kVelmoraBase, key, error) &&
            (!key.empty() || FindProductKey(kQuintorBase, key, error));
  if (ok) {
    s.ProductKey = key.empty() ? kDefaultKey : key;
    ok = EngineReadRegKeyStr(kHkeyLocalMachine, s.ProductKey, "ProductName", name, error);
  }
  // On failure the error box is shown and "None" is returned, and both command lists are left as
  // they were.
  if (!ok) {
    ShowAddInError(error, "InitProductName");
    return edition;
  }
  name = UpperAscii(name);
  // The upper-cased name is searched in this order, so a name containing more than one of these
  // words takes the first match.
  if (name.find("VELMORA") != std::string::npos) {
    edition = "Velmora";
  } else if (name.find("LUMBRA") != std::string::npos) {
    edition = "Lumbra";
  } else if (name.find("QUINTORPRO") != std::string::npos) {
    edition = "QuintorPro";
  }
  const HostKind kind = HostKindOf(host);
  FillList(s.MenuCommands, edition, kind);
  FillList(s.ToolBarCommands, edition, kind);
  const bool none = edition == "None";
  s.MenuCommandCount = none ? 0 : CountOf(s.MenuCommands);
  s.ToolBarCommandCount = none ? 0 : CountOf(s.ToolBarCommands);
  return edition;
}

}  // namespace vlmtrd
