// The ribbon through the application object of a staged installation,
// created by ProgID as the office add-in creates it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lingoport/interfaces.h"
#include "platform/component/activation.h"
#include "platform/component/bstr.h"
#include "platform/component/picture.h"
#include "qob_test/staged_install.h"

namespace lingoport {
namespace {

namespace component = platform::component;
using component::ComPtr;

class OfficeRibbonStagedTest : public qob::test::StagedInstallFixture {};

TEST_F(OfficeRibbonStagedTest, TheApplicationObjectGivesWordsRibbonAndItsPictures) {
  component::CLSID clsid{};
  // Looks up the class by its ProgID instead of naming it directly, so the object comes through
  // the same registration the add-in relies on.
  ASSERT_EQ(component::ClsidFromProgId("Lingoport.VlmApplication", clsid), component::S_OK);
  ComPtr<IVlmApplication> app;
  ASSERT_EQ(component::CreateInstance(clsid, app), component::S_OK);
  int32_t app_type = 0;
  ASSERT_EQ(app->InitAppType(2, 1, &app_type), component::S_OK);  // English

  component::Bstr xml;
  // Host 1 is Word, so the markup must equal ribbon_Word.xml byte for byte.
  ASSERT_EQ(app->GetOfficeRibbon(1, xml.Put()), component::S_OK);
  std::ifstream golden(std::filesystem::path(QOB_TEST_SOURCE_DIR) /
                           "servers/automation/tests/golden/ribbon_Word.xml",
                       std::ios::binary);
  std::ostringstream expected;
  expected << golden.rdbuf();
  // The golden file is read in binary as single-byte text, so the returned BSTR is converted to
  // ANSI before the two are compared.
  EXPECT_EQ(component::BstrToAnsi(xml.Get()), expected.str());

  ComPtr<component::IUnknown> image;
  // Host 1 at position 1 is Word's mark button, whose picture is a 16 by 16 PNG.
  ASSERT_EQ(app->GetRibbonImage(1, 1, image.Put()), component::S_OK);
  ASSERT_TRUE(image);
  ComPtr<component::IPngPicture> picture;
  ASSERT_EQ(image.As(picture), component::S_OK);
  int32_t width = 0, height = 0;
  ASSERT_EQ(picture->GetSize(&width, &height), component::S_OK);
  EXPECT_EQ(width, 16);
  EXPECT_EQ(height, 16);
  // A built-in control has no picture.
  ASSERT_EQ(app->GetRibbonImage(1, 0, image.Put()), component::S_OK);
  EXPECT_FALSE(image);
}

}  // namespace
}  // namespace lingoport
