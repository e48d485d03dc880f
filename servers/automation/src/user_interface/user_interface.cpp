// CUserInterface: construction, Init and Detach, the parent stack, the
// caption, strings and message boxes, the progress methods and the
// dialog-status register. The dialogs and launchers are in
// user_interface_dialogs.cpp.
#include "user_interface/user_interface.h"

#include "application/parameter_codes.h"
#include "platform/component/conventions.h"
#include "support/call_values.h"
#include "support/module.h"

namespace lingoport {

using platform::component::Bstr;
using platform::component::E_FAIL;
using platform::component::E_POINTER;
using platform::component::Guarded;
using platform::component::InText;
using platform::component::Out;
using platform::component::OutText;
using platform::component::S_OK;
using platform::component::Succeeded;
using platform::ui::WindowId;

// Delegates to the two-argument constructor with the process-wide application singleton, so
// objects made by the class object all share one CLingoportApp.
CUserInterface::CUserInterface(platform::component::ServerModule& module)
    : CUserInterface(module, CLingoportApp::Instance()) {}

// The register gets store_, which is built before this list runs because it is declared earlier.
// The progress state is built last, once progress_link_ and the parent members it reaches through
// that link already exist.
CUserInterface::CUserInterface(platform::component::ServerModule& module, CLingoportApp& app)
    : Object(module),
      module_app_(app),
      register_(store_, app.Services().windows),
      progress_(std::make_unique<ProgressState>(progress_link_, app.Services())) {}

CUserInterface::~CUserInterface() {
  // Ends an open progress window while the parent stack it restores exists.
  progress_.reset();
}

platform::component::IClassFactory* CUserInterface::ClassObject() {
  // A function-local static, so one factory is built on the first call and every later call
  // returns that same one.
  static platform::component::ClassObject<CUserInterface> factory(CLingoportModule::Counts());
  return &factory;
}

// application_ is stored before anything can fail, because ParamStr below reads through it. A null
// application or a failed or null options object gives E_FAIL, and in that case company_key_ keeps
// its earlier value.
HRESULT CUserInterface::Init(IVlmApplication* application) {
  return Guarded([&]() -> HRESULT {
    application_ = application;
    options_.Reset();
    if (!application) return E_FAIL;
    if (!Succeeded(application->GetIAppOptions(options_.Put())) || !options_) return E_FAIL;
    company_key_ = ParamStr(kParamCompanyReg);
    return S_OK;
  });
}

// Only the application link and the options reference are dropped. The parent stack, caption,
// company key and About items stay. After this, ParamLong returns its fallback, ParamStr returns
// empty, and store reads give 0.
void CUserInterface::Detach() {
  application_ = nullptr;
  options_.Reset();
}

// A failed call returns `otherwise` even if the callee wrote into value. For example,
// ParamLong(kParamOptionTabs, 15) with no application gives 15.
int32_t CUserInterface::ParamLong(int32_t code, int32_t otherwise) {
  int32_t value = otherwise;
  if (!application_ || !Succeeded(application_->GetParamLong(code, &value))) return otherwise;
  return value;
}

std::string CUserInterface::ParamStr(int32_t code) {
  Bstr text;
  // Any failure gives an empty string, so a missing parameter and an empty one cannot be told
  // apart.
  if (!application_ || !Succeeded(application_->GetParamStr(code, text.Put()))) return {};
  return InText(text.Get());
}

// ---- parents ----

void CUserInterface::PushParent(WindowId window) {
  // The old parent is pushed even when `window` is rejected, so each push still pairs with one
  // PopParent. For example, with parent_ at 0 and an invalid window, the stack becomes [0] and
  // parent_ stays 0.
  parent_stack_.push_back(parent_);
  const platform::ui::UiServices& services = Services();
  if (services.windows && services.windows->IsWindow(window)) parent_ = window;
}

void CUserInterface::PopParent() {
  // Popping an empty stack does nothing and keeps the current parent, so an unmatched
  // RestoreParent is harmless.
  if (parent_stack_.empty()) return;
  parent_ = parent_stack_.back();
  parent_stack_.pop_back();
}

HRESULT CUserInterface::GetParent(intptr_t* hwnd) { return Out(parent_, hwnd); }

HRESULT CUserInterface::SetParent(intptr_t hwnd) {
  return Guarded([&] {
    PushParent(hwnd);
    return S_OK;
  });
}

HRESULT CUserInterface::RestoreParent() {
  // Reports S_OK even when there was nothing to restore.
  PopParent();
  return S_OK;
}

HRESULT CUserInterface::SetParentForeground() {
  return Guarded([&] {
    const platform::ui::UiServices& services = Services();
    // With no window service this pushes 0, which PushParent rejects, so the stack grows by one
    // while the parent is unchanged.
    PushParent(services.windows ? services.windows->Foreground() : 0);
    return S_OK;
  });
}

// ---- caption, strings, message boxes ----

std::string CUserInterface::String(int32_t id) const {
  const platform::ui::CatalogueRef catalogue = module_app_.Catalogue();
  // A negative id or a missing catalogue yields an empty string rather than an error.
  if (!catalogue || id < 0) return {};
  return std::string(catalogue->String(static_cast<uint32_t>(id)));
}

HRESULT CUserInterface::SetCaptionAndTitle(BSTR caption, BSTR title) {
  return Guarded([&] {
    caption_ = InText(caption);
    // Only the caption is kept here; the title goes to the progress state for its window.
    progress_->KeepTitle(InText(title));
    return S_OK;
  });
}

HRESULT CUserInterface::SetCaption(int32_t id_caption) {
  return Guarded([&] {
    // An id the catalogue lacks leaves an empty caption.
    caption_ = String(id_caption);
    return S_OK;
  });
}

HRESULT CUserInterface::LoadString(int32_t id, BSTR* ret) {
  return Guarded([&] { return OutText(String(id), ret); });
}

int CUserInterface::ShowMessage(std::string_view text, unsigned flags) {
  platform::ui::MessageBoxService* box = Services().message_box;
  // The box is titled with the application name, not caption_. Without a message-box service, the
  // answer SilentAnswer derives from the flags is returned without showing anything.
  return box ? box->Show(text, module_app_.AppName(), flags) : platform::ui::SilentAnswer(flags);
}

HRESULT CUserInterface::AfxMessageBox(int32_t id, int32_t type, int32_t* ret) {
  return Guarded([&] {
    const int answer = ShowMessage(String(id), static_cast<unsigned>(type));
    // The answer pointer is optional; a null one still shows the box.
    if (ret) *ret = answer;
    return S_OK;
  });
}

HRESULT CUserInterface::AfxMessageBoxStr(BSTR text, int32_t type, int32_t* ret) {
  return Guarded([&] {
    const int answer = ShowMessage(InText(text), static_cast<unsigned>(type));
    if (ret) *ret = answer;
    return S_OK;
  });
}

// ---- progress (progress_state.h) ----

void CUserInterface::ProgressLink::SetTrdAutoProgress(int32_t automatic) {
  // Forwarded only while attached; after Detach the request is dropped.
  if (ui_.application_) ui_.application_->SetTrdAutoProgress(automatic);
}

HRESULT CUserInterface::SetProgressStatus(int32_t status) {
  return Guarded([&] {
    progress_->SetProgressStatus(status);
    return S_OK;
  });
}

HRESULT CUserInterface::SetProgressWindow(intptr_t hwnd, int32_t title_id, int32_t progress_id,
                                          int32_t percent_id) {
  return Guarded([&] {
    progress_->SetProgressWindow(hwnd, title_id, progress_id, percent_id);
    return S_OK;
  });
}

HRESULT CUserInterface::ShowDlgProgress() {
  return Guarded([&] {
    // Kept alive for the call: a handler run by the dispatch may drop the
    // last reference.
    const platform::component::ComPtr<CUserInterface> self(this);
    progress_->ShowDlgProgress();
    return S_OK;
  });
}

HRESULT CUserInterface::GetProgressHWnd(intptr_t* hwnd) {
  return Out(progress_->GetProgressHWnd(), hwnd);
}

HRESULT CUserInterface::SetProgressRange(int32_t range) {
  return Guarded([&] {
    const platform::component::ComPtr<CUserInterface> self(this);
    progress_->SetProgressRange(range);
    return S_OK;
  });
}

HRESULT CUserInterface::SetProgressPos(int32_t pos) {
  return Guarded([&] {
    const platform::component::ComPtr<CUserInterface> self(this);
    progress_->SetProgressPos(pos);
    return S_OK;
  });
}

HRESULT CUserInterface::SetProgressTitle(BSTR title) {
  return Guarded([&] {
    progress_->SetProgressTitle(InText(title));
    return S_OK;
  });
}

// The only progress method not wrapped in Guarded, so anything SetCancelled throws is not caught
// here.
HRESULT CUserInterface::SetCancelled(int32_t cancel) {
  progress_->SetCancelled(cancel);
  return S_OK;
}

HRESULT CUserInterface::IsCancelled(int32_t* cancel) {
  return Guarded([&]() -> HRESULT {
    // A null out-pointer is rejected before the progress state is touched.
    if (!cancel) return E_POINTER;
    const platform::component::ComPtr<CUserInterface> self(this);
    *cancel = progress_->IsCancelled();
    return S_OK;
  });
}

HRESULT CUserInterface::EndDlgProgress() {
  return Guarded([&] {
    progress_->EndDlgProgress();
    return S_OK;
  });
}

// ---- the dialog-status register ----

int32_t CUserInterface::ApplicationStore::Read(std::string_view name) {
  int32_t value = 0;
  IVlmApplication* app = ui_.application_;
  // A detached object or a failed read gives 0, the same as a stored 0.
  if (!app || !Succeeded(app->ReadRegKeyLong(kStatusRoot, B(ui_.company_key_).Get(), B(name).Get(),
                                             &value)))
    return 0;
  return value;
}

void CUserInterface::ApplicationStore::Write(std::string_view name, int32_t value) {
  // Writes and deletes are skipped while detached, and their results are ignored.
  if (IVlmApplication* app = ui_.application_)
    app->SaveRegKeyLong(kStatusRoot, B(ui_.company_key_).Get(), B(name).Get(), value);
}

void CUserInterface::ApplicationStore::Delete(std::string_view name) {
  if (IVlmApplication* app = ui_.application_)
    app->DeleteRegVar(kStatusRoot, B(ui_.company_key_).Get(), B(name).Get());
}

HRESULT CUserInterface::SetDialogStatus(BSTR var_name, intptr_t hwnd) {
  return Guarded([&] {
    const platform::component::ComPtr<CUserInterface> self(this);
    // The self reference covers the register call, which may reach other windows while messages
    // are dispatched.
    register_.Set(InText(var_name), hwnd);
    return S_OK;
  });
}

}  // namespace lingoport
