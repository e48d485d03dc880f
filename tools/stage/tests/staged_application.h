// Lingoport's application object of the staged installation in effect,
// created by ProgID as a client creates it and identified as the desktop
// translator (product type 2) with interface language `ifaz_lng`; null
// (with a test failure) when that does not work.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "lingoport/interfaces.h"
#include "platform/component/activation.h"

namespace stage::testing {

inline platform::component::ComPtr<lingoport::IVlmApplication> StagedApplication(
    int32_t ifaz_lng) {
  namespace component = platform::component;
  component::ComPtr<lingoport::IVlmApplication> app;
  component::CLSID clsid{};
  int32_t app_type = 0;
  const bool made =
      component::ClsidFromProgId("Lingoport.VlmApplication", clsid) == component::S_OK &&
      component::CreateInstance(clsid, app) == component::S_OK &&
      app->InitAppType(2, ifaz_lng, &app_type) == component::S_OK;
  EXPECT_TRUE(made) << "Lingoport.VlmApplication of the stage";
  if (!made) app.Reset();
  return app;
}

}  // namespace stage::testing
