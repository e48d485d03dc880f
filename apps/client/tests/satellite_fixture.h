// The satellites' test world: an application object whose GetFileFormatPath
// fills the language's acronym into the pattern below `folder` and whose
// options dialog switches the interface language to `options_language`, and
// a fixture that gives each test its own runtime folder, so that instances
// of tests running side by side never meet.
#pragma once

#include <string>

#include "client/vlm_win_app.h"
#include "client_fixture.h"
#include "fake_application.h"

namespace client::test {

class CatalogueApplication : public FakeApplication {
 public:
  std::string folder;
  int32_t options_language = -1;
  HRESULT GetFileFormatPath(BSTR format, int32_t lng, BSTR, BSTR value, BSTR, BSTR* out) override {
    static const char* const kAcronyms[] = {"Es", "En", "It", "De", "Fr"};
    std::string pattern = BstrToAnsi(format);
    calls.push_back("GetFileFormatPath(" + std::to_string(lng) + "," + BstrToAnsi(value) + ")");
    const size_t s = pattern.find("%s");
    if (s != std::string::npos && lng >= 0 && lng < 5) pattern.replace(s, 2, kAcronyms[lng]);
    *out = platform::component::BstrFromAnsi(folder + "/" + pattern);
    return platform::component::S_OK;
  }
  HRESULT ShowDlgOptions(int32_t tab) override {
    calls.push_back("ShowDlgOptions(" + std::to_string(tab) + ")");
    if (options_language >= 0) longs[128] = options_language;
    return platform::component::S_OK;
  }
};

class SatelliteFixture : public ClientFixture {
 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    RegisterProgId();
    setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    app_.folder = dir_;
  }
  void TearDown() override {
    unsetenv("XDG_RUNTIME_DIR");
    ClientFixture::TearDown();
  }
  CatalogueApplication app_;
};

}  // namespace client::test
