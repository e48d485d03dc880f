// Helpers of the dictionary object tests: BSTR in and out, storage files
// made in a temporary folder, and objects created through the class objects
// linked into the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glosshub/interfaces.h"
#include "lexibase/lexibase.h"
#include "platform/component/bstr.h"
#include "platform/component/unknown.h"
#include "test_support.h"

namespace glosshub::testing {

using platform::component::Bstr;
using platform::component::ComPtr;

inline Bstr B(std::string_view cp1252) { return Bstr::FromAnsi(cp1252); }

// Takes an [out] BSTR and gives its Windows-1252 text.
inline std::string Take(BSTR out) { return Bstr::Attach(out).ToAnsi(); }

// A new object of a class of this server through its class object.
template <class I>
ComPtr<I> NewObject(platform::component::IClassFactory* factory) {
  ComPtr<I> object;
  EXPECT_EQ(factory->CreateInstance(nullptr, I::kIid, object.PutVoid()), 0);
  return object;
}

// True while `handle` is an open storage handle.
inline bool IsOpen(LbHandle handle) { return LbGetProperty(handle, 0) != nullptr; }

class DictFolderTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return folder_.path() + "/" + name; }

  // Creates the file `name` (flags 0: complemented data) holding the
  // entries, stored as the dictionary objects store them; the handle stays
  // open and is returned.
  LbHandle MakeDict(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& entries = {},
                    int32_t flags = 0) {
    const std::string path = Path(name);
    const LbCreateBlock block{path.c_str(), 34, 25, flags, 15000000};
    const LbHandle h = LbCreate(&block, 0);
    EXPECT_NE(h, 0);
    for (const auto& [key, data] : entries) {
      std::string stored = data;
      if ((flags & 0x10) == 0) {
        for (char& c : stored) c = static_cast<char>(~static_cast<unsigned char>(c));
      }
      EXPECT_EQ(LbAdd(h, key.c_str(), stored.c_str(), static_cast<int32_t>(stored.size() + 1)), 1);
    }
    return h;
  }
  // The same, flushed and closed: only the file stays.
  std::string MakeFile(const std::string& name,
                       const std::vector<std::pair<std::string, std::string>>& entries = {}) {
    const LbHandle h = MakeDict(name, entries);
    LbClose(h);
    return Path(name);
  }

 private:
  platform::system::testing::TempFolder folder_;
};

}  // namespace glosshub::testing
