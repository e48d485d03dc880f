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
