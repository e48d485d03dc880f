// The deletion guard: keys (and files) that outside texts may never remove.
#include "qob/common/deletion_guard.h"

#include "test_support.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

TEST(RegistryKeyGuard, Table) {
  const struct {
    const char* key;
    bool recursive;
    bool allowed;
  } cases[] = {
      {"", false, false},
      {"\\", true, false},
      {"\\*", false, false},
      {"Software\\*", false, false},
      {"Software", true, false},
      {"CLSID", true, false},
      {"Software\\WOW6432Node", true, false},
      {"Software\\Velmora\\Qob", true, true},
      {"Software\\Velmora\\*", false, true},
      {".xyz", false, true},
      {"Software", false, true},  // a single key without its tree: the store refuses one with sub-keys
      // An empty variable leaves an empty key name: the line is refused.
      {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\\\*", false, false},
      {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\", false, false},
      {"Software\\Velmora\\ \\Qob", false, false},
      // The keys every product shares, and the keys above them, keep their tree.
      {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", true, false},
      {"Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\App Paths\\*", false, false},
      {"software\\classes\\clsid", true, false},
      {"Software\\Microsoft", true, false},
      {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Velmora\\*", false, true},
      {"Software\\Classes\\CLSID\\{7D3A0001-0000-0000-0000-000000000000}", true, true},
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_EQ(IsDeletableRegistryKey(sys::HKEY_LOCAL_MACHINE, c.key, c.recursive, &reason), c.allowed)
        << c.key << " " << c.recursive;
    EXPECT_EQ(reason.empty(), c.allowed) << c.key;
  }
}

}  // namespace
}  // namespace qob::common
