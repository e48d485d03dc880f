/*
 * Implements the application base. The constructor settles the program path and the factory, then
 * CreateApplication waits for the server's registration, creates the object, points the
 * installation folders at the server's own and identifies the product, first by executable path
 * and then by the constructor's product. InitProduct and ReadAppParams copy the server's
 * parameters into the members the accessors return; dialogs and help fetch the object through
 * GetApplication, which creates it on first need. A process-wide hook decides how FatalExit ends
 * the process.
 */
#include "client/vlm_win_app.h"

#include <cstdlib>
#include <utility>

#include "platform/component/activation.h"
#include "platform/component/bstr.h"
#include "platform/system/registry.h"
#include "platform/text/codec.h"
#include "platform/ui/desktop.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/processes.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/shared_engine_folder.h"

namespace client {

namespace {

using platform::component::Bstr;

constexpr std::string_view kProgId = "Lingoport.VlmApplication";
constexpr std::string_view kServerLibrary = "liblingoport.so";
// With these values a ProgID that never appears costs 17 tests of one second each plus one extra
// second at tests 0, 5, 10 and 15: 21 seconds in all.
constexpr int kProgIdTests = 17;
constexpr int kRegisterEvery = 5;
constexpr unsigned kTestSpacingMs = 1000;
// The application's parameters naming the server's folder and the calling
// program's folder.
constexpr int32_t kParamServerFolder = 0x8000;
constexpr int32_t kParamProgramFolder = 0x10000;

// A function-local static is made on first use, so SetFatalExitHook works even before other
// statics exist; empty means std::_Exit.
FatalExitHook& FatalHook() {
  static FatalExitHook hook;
  return hook;
}

HRESULT CreateByClassId(ComPtr<IVlmApplication>& out) {
  return platform::component::CreateInstance(lingoport::CLSID_VlmApplication, out);
}

std::string TakeString(IVlmApplication& app, int32_t param) {
  Bstr value;
  // A failed read gives an empty string here and 0 in TakeLong, so a missing parameter looks like
  // an empty one.
  if (app.GetParamStr(param, value.Put()) < 0) return {};
  return platform::component::BstrToAnsi(value.Get());
}

long TakeLong(IVlmApplication& app, int32_t param) {
  int32_t value = 0;
  if (app.GetParamLong(param, &value) < 0) return 0;
  return value;
}

// Either separator counts, so "lib/x.so" or "C:\x.dll" is used as given, while a bare name is
// joined to the shared engine folder.
bool HasFolder(std::string_view name) { return name.find_first_of("/\\") != std::string_view::npos; }

}  // namespace

std::string GetSharedEngineDir() {
  if (std::string found = qob::common::FindSharedEngineFolder(); !found.empty()) return found;
  // With no existing folder the last candidate is returned, so the result is never empty.
  return qob::common::SharedEngineFolderCandidates().back();
}

bool EnsureProgIdRegistered(std::string_view prog_id, std::string_view library) {
  const std::string path =
      HasFolder(library) ? std::string(library) : qob::common::MakePath(GetSharedEngineDir(), library);
  // A relative result is never registered; the loop below then only tests and waits.
  const bool may_register = qob::common::IsAbsolutePathText(path);
  for (int test = 0; test < kProgIdTests; ++test) {
    // The test comes first, so an already registered ProgID returns at once without any wait.
    if (qob::common::RegKeyExists(platform::system::HKEY_CLASSES_ROOT, prog_id)) return true;
    if (test % kRegisterEvery == 0) {
      // A missing file starts nothing; the wait still spaces the tests.
      if (may_register) qob::common::RegisterServer(path);
      qob::common::WaitWithMessages(kTestSpacingMs);
    }
    qob::common::WaitWithMessages(kTestSpacingMs);
  }
  return false;
}

// std::exchange installs the new hook and returns the old one, so a test can put it back
// afterwards.
FatalExitHook SetFatalExitHook(FatalExitHook hook) { return std::exchange(FatalHook(), std::move(hook)); }

void CVlmWinApp::FatalExit(std::string_view text) {
  if (auto* box = platform::ui::InstalledServices().message_box)
    box->Show(text, "", platform::ui::kMbOk | platform::ui::kMbIconError);
  // A hook that returns falls through to std::_Exit, so the process still ends.
  if (FatalHook()) FatalHook()();
  std::_Exit(EXIT_FAILURE);
}

CVlmWinApp::CVlmWinApp(long product, ClientSetup setup)
    : product_(product),
      program_path_(setup.program_path.empty() ? qob::common::GetModulePath("")
                                               : std::move(setup.program_path)),
      create_(setup.create ? std::move(setup.create) : ApplicationFactory(CreateByClassId)),
      end_process_on_fatal_(setup.end_process_on_fatal),
      command_line_(std::move(setup.command_line)) {
  // Always asks by executable path here; CreateApplication itself retries with product_ when that
  // gives app type 0. program_folder_ is set only afterwards, from program_path_, which the
  // initialiser list has already filled.
  CreateApplication(kProductByExecPath);
  program_folder_ = qob::common::GetParentFolder(program_path_);
}

CVlmWinApp::~CVlmWinApp() = default;

void CVlmWinApp::CreateApplication(long product) {
  // A library shows the message and leaves its host running: ending the
  // host would lose whatever the user had open in it.
  const auto fail = [this](std::string_view text) {
    // FatalExit does not return, so the box below is shown only when the process is kept alive.
    if (end_process_on_fatal_) FatalExit(text);
    if (auto* box = platform::ui::InstalledServices().message_box)
      box->Show(text, "", platform::ui::kMbOk | platform::ui::kMbIconError);
  };
  if (!EnsureProgIdRegistered(kProgId, kServerLibrary)) {
    fail("COM Object is not registered");
    return;
  }
  // A failed creation is quiet here: the program reports the missing
  // object through the app type 0 it leaves.
  ComPtr<IVlmApplication> created;
  // A failed factory leaves application_ null and app_type_ as it was (0 unless set before).
  if (create_(created) < 0 || !created) return;
  application_ = std::move(created);
  // Whatever the program loads by name from now on (the spell checker, the
  // engine, the dictionary editor) comes from its own installation.
  qob::common::EnsureInstallationFolders(TakeString(*application_.Get(), kParamServerFolder),
                                         TakeString(*application_.Get(), kParamProgramFolder));
  InitProduct(product);
  // Example: product_ 5 and no match by path gives InitProduct(5); with product_ 99 the path
  // attempt was the only one.
  if (app_type_ == 0 && product_ != kProductByExecPath) InitProduct(product_);
  if (app_type_ == 0) fail("Product identification failed, Please reinstall the program.");
}

ComPtr<IVlmApplication> CVlmWinApp::GetApplication(long product) {
  // After a failed creation every call tries again, registration waits included; `product` matters
  // only for that creation.
  if (!application_) CreateApplication(product);
  return application_;
}

void CVlmWinApp::InitProduct(long product) {
  int32_t type = 0;
  if (application_) {
    if (product == kProductByExecPath) {
      const Bstr path = Bstr::FromAnsi(program_path_);
      if (application_->InitAppExecPath(path.Get(), -1, &type) < 0) type = 0;
    } else if (application_->InitAppType(static_cast<int32_t>(product), -1, &type) < 0) {
      type = 0;
    }
  }
  app_type_ = type;
  // ReadAppParams fills application_name_, which SetAppName then writes back as parameter 8192 and
  // keeps as app_name_; an empty name leaves app_name_ unchanged.
  ReadAppParams();
  SetAppName(application_name_);
}

void CVlmWinApp::ReadAppParams() {
  if (application_) {
    // Without an object these members and the interface language keep their previous values.
    product_key_ = TakeString(*application_.Get(), 2);
    company_key_ = TakeString(*application_.Get(), 32);
    company_code_ = TakeLong(*application_.Get(), 256);
    application_name_ = TakeString(*application_.Get(), 8192);
    product_name_ = TakeString(*application_.Get(), 4096);
  }
  RefreshIfazLng();
}

long CVlmWinApp::RefreshIfazLng() {
  if (application_) ifaz_lng_ = TakeLong(*application_.Get(), 128);
  return ifaz_lng_;
}

bool CVlmWinApp::ApplyIfazLng() {
  RefreshIfazLng();
  return true;
}

void CVlmWinApp::SetAppName(std::string_view name) {
  if (name.empty()) return;
  if (application_) {
    const Bstr text = Bstr::FromAnsi(name);
    application_->SetParamStr(8192, text.Get());
  }
  if (app_name_ != name) app_name_ = std::string(name);
}

void CVlmWinApp::SetHelpFile(std::string_view pattern, std::string_view value_name) {
  if (!application_) return;
  const Bstr format = Bstr::FromAnsi(pattern);
  const Bstr module;
  const Bstr value = Bstr::FromAnsi(value_name);
  const Bstr current = Bstr::FromAnsi(help_file_);
  Bstr found;
  // The current help file goes in as the alternative; the result replaces help_file_ only when
  // HelpBookExists confirms it.
  if (application_->GetFileFormatPath(format.Get(), static_cast<int32_t>(ifaz_lng_), module.Get(),
                                      value.Get(), current.Get(), found.Put()) < 0)
    return;
  std::string path = platform::component::BstrToAnsi(found.Get());
  if (platform::ui::HelpBookExists(path)) help_file_ = std::move(path);
}

void CVlmWinApp::ShowEditDictionary(intptr_t parent, std::optional<std::string_view> word,
                                    int32_t direction) {
  const ComPtr<IVlmApplication> app = GetApplication(kProductByExecPath);
  if (!app) return;
  // Only nullopt becomes "a"; an empty string given by the caller is passed on empty.
  const Bstr text = Bstr::FromAnsi(word.value_or("a"));
  if (parent) app->SetParent(parent);
  app->ShowDlgEditDictionary(text.Get(), direction);
  if (parent) app->RestoreParent();
}

void CVlmWinApp::ShowAbout(intptr_t parent) {
  const ComPtr<IVlmApplication> app = GetApplication(kProductByExecPath);
  if (!app) return;
  if (parent) app->SetParent(parent);
  app->ShowDlgAbout();
  if (parent) app->RestoreParent();
}

void CVlmWinApp::ShowHelp(intptr_t window, std::string_view popup_file, int32_t topic, int32_t type) {
  const ComPtr<IVlmApplication> app = GetApplication(kProductByExecPath);
  if (!app) return;
  const Bstr help = Bstr::FromAnsi(help_file_);
  const Bstr popup = Bstr::FromAnsi(popup_file);
  app->ShowHelpTopic(window, help.Get(), popup.Get(), topic, type);
}

void CVlmWinApp::CloseHelp() {
  if (!application_) return;
  // Topic -1 with no window and null file names is what closes the help.
  application_->ShowHelpTopic(0, nullptr, nullptr, -1, 0);
}

// Uses main_window_, which stays 0 until set_main_window.
void CVlmWinApp::WinHelp(int32_t topic, int32_t type) { ShowHelp(main_window_, "", topic, type); }

// After the release a later GetApplication creates the object again.
void CVlmWinApp::ReleaseApplication() { application_ = nullptr; }

int CVlmWinApp::ExitInstance() {
  ReleaseApplication();
  return 0;
}

bool HasSwitch(std::string_view command_line, std::string_view name) {
  std::string line(command_line);
  for (char& c : line) {
    // Only ASCII a to z are upper-cased, so `name` must already be upper case: "/x -debug" becomes
    // "/X -DEBUG", which contains "-D".
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return line.find(name) != std::string::npos;
}

std::string CommandLineOf(const std::vector<std::string>& arguments) {
  std::string line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) line += ' ';
    // Each argument is converted to Windows-1252 on its own and joined by one blank, so an
    // argument holding a blank reads afterwards like two.
    line += platform::text::Utf8ToCp1252(arguments[i]);
  }
  return line;
}

}  // namespace client
