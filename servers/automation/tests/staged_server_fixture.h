// The server over a staged installation for the GUI tests: the real
// application, options and user-interface objects created by ProgID, the
// wx bundle with the English catalogue and the views a test registers
// (RegisterViews), and WhenModal to act on a dialog from inside its run.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "lingoport/interfaces.h"
#include "platform/component/activation.h"
#include "platform/component/unknown.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"
#include "qob_test/dirs.h"
#include "qob_test/staged_install.h"

namespace lingoport {

namespace component = platform::component;
using component::ComPtr;

class StagedServerFixture : public qob::test::StagedInstallFixture {
 protected:
  // Registers the views under test in `bundle_`.
  virtual void RegisterViews() = 0;

  void SetUp() override {
    StagedInstallFixture::SetUp();
    if (HasFatalFailure()) return;
    const auto file = std::filesystem::path(QOB_TEST_BINARY_DIR) / "bin" / "LingoportEn.cat";
    catalogue_ = platform::ui::Catalogue::Load(file);
    ASSERT_NE(catalogue_, nullptr) << file;
    bundle_.emplace();
    bundle_->SetCatalogue(catalogue_);
    RegisterViews();

    component::CLSID clsid{};
    ASSERT_EQ(component::ClsidFromProgId("Lingoport.VlmApplication", clsid), component::S_OK);
    ASSERT_EQ(component::CreateInstance(clsid, app_), component::S_OK);
    int32_t app_type = 0;
    ASSERT_EQ(app_->InitAppType(2, 1, &app_type), component::S_OK);
    ASSERT_NE(app_type, 0);
    ASSERT_EQ(app_->GetIUserInterface(ui_.Put()), component::S_OK);
    ASSERT_EQ(app_->GetIAppOptions(options_.Put()), component::S_OK);
  }
  void TearDown() override {
    options_.Reset();
    ui_.Reset();
    app_.Reset();
    bundle_.reset();
    StagedInstallFixture::TearDown();
  }

  platform::ui::CatalogueRef catalogue_;
  std::optional<platform::ui::WxServices> bundle_;
  ComPtr<IVlmApplication> app_;
  ComPtr<IUserInterface> ui_;
  ComPtr<IAppOptions> options_;
};

// Runs `action` on the modal dialog once its run has begun. The dialog
// pumps the toolkit's events before its run (the options object checks
// files while it fills the list), so the watch is a timer, which such a
// pump serves once per pass, rather than an idle action that would run
// there and wait. Gives up after ten seconds.
inline void WhenModal(std::function<void(wxDialog*)> action) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto* timer = new wxTimer();
  timer->Bind(wxEVT_TIMER, [timer, deadline, action = std::move(action)](wxTimerEvent&) mutable {
    wxDialog* found = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog && dialog->IsModal() && dialog->IsShownOnScreen()) found = dialog;
    }
    if (!found && std::chrono::steady_clock::now() < deadline) return;
    timer->Stop();
    // The action pumps events, during which the timer (and this handler)
    // may already be gone: keep the action out of it.
    std::function<void(wxDialog*)> run = std::move(action);
    wxTheApp->CallAfter([timer] { delete timer; });
    if (found) run(found);
  });
  timer->Start(50);
}

}  // namespace lingoport
