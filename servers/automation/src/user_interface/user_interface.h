// CUserInterface: the UserInterface object (IUserInterface), the companion
// of the application object that shows what the server shows: strings and
// message boxes of the interface-language catalogue, the progress window,
// the About box, the Options dialog, the language-pair dialog, the
// dictionary checks and the dictionary editor, the drive prompt and the
// product update check. It keeps the window all these dialogs sit on, with
// a stack of earlier parents, and the dialog-status register that every
// program of the suite shares (dialog_status.h).
//
// The application object creates it on first use and calls Init; it keeps
// a plain pointer to the application (which detaches it before it goes)
// and one reference on the options object. It owns the progress state (and
// through it the shown progress window), which its destruction ends.
// Dialogs come from the UI bundle's dialog factory (lingoport/ui_presenters.h);
// programs start through the bundle's launcher and addresses open through
// its URL opener. The dictionary editor and programs are found only by the
// module locator, by absolute path.
//
// Apartment model: one thread, no locks. Waits and modal dialogs dispatch
// window messages, so a client may re-enter the object meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lingoport/interfaces.h"
#include "platform/component/object.h"
#include "progress/progress_state.h"
#include "support/app.h"
#include "user_interface/dialog_status.h"

namespace lingoport {

class CUserInterface final : public platform::component::Object<IUserInterface, IAppCompanion> {
 public:
  // The registry root of the dialog-status register (HKEY_CURRENT_USER).
  static constexpr int32_t kStatusRoot = static_cast<int32_t>(0x80000001u);
  // RunProgram: start without waiting for the program's end.
  static constexpr uint32_t kRunNoWait = 0x2000;
  // The language-pair template the editor asks for its direction in.
  static constexpr int32_t kEditorPairDialog = 105;

  // An object of the loaded server library's module.
  explicit CUserInterface(platform::component::ServerModule& module);
  // An object over `app` (not owned; it outlives the object).
  CUserInterface(platform::component::ServerModule& module, CLingoportApp& app);
  ~CUserInterface() override;

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  HRESULT Init(IVlmApplication* application) override;
  HRESULT GetParent(intptr_t* hwnd) override;
  HRESULT SetParent(intptr_t hwnd) override;
  HRESULT RestoreParent() override;
  HRESULT SetParentForeground() override;
  HRESULT SetCaptionAndTitle(BSTR caption, BSTR title) override;
  HRESULT SetCaption(int32_t id_caption) override;
  HRESULT LoadString(int32_t id, BSTR* ret) override;
  HRESULT AfxMessageBox(int32_t id, int32_t type, int32_t* ret) override;
  HRESULT AfxMessageBoxStr(BSTR text, int32_t type, int32_t* ret) override;
  HRESULT SetProgressStatus(int32_t status) override;
  HRESULT SetProgressWindow(intptr_t hwnd, int32_t title_id, int32_t progress_id,
                            int32_t percent_id) override;
  HRESULT ShowDlgProgress() override;
  HRESULT GetProgressHWnd(intptr_t* hwnd) override;
  HRESULT SetProgressRange(int32_t range) override;
  HRESULT SetProgressPos(int32_t pos) override;
  HRESULT SetProgressTitle(BSTR title) override;
  HRESULT SetCancelled(int32_t cancel) override;
  HRESULT IsCancelled(int32_t* cancel) override;
  HRESULT EndDlgProgress() override;
  HRESULT SetDlgAboutData(int32_t item, BSTR value) override;
  HRESULT ShowDlgAbout() override;
  HRESULT ShowDlgOptions(int32_t ini_tab) override;
  HRESULT ShowDlgEditDictionary(BSTR word, int32_t trd_lang) override;
  HRESULT ShowDlgSelLanguageList(int32_t idd, int32_t save, int32_t trd_to_sel,
                                 int32_t* sel_trd) override;
  HRESULT ShowDlgAskDownload(int32_t* ret) override;
  HRESULT ShowDlgCheckDictionaries(int32_t* ok) override;
  HRESULT ShowDlgGetCDRom(BSTR cd_path, BSTR* ret_path) override;
  HRESULT ShowDlgProductUpdate() override;
  HRESULT SetDialogStatus(BSTR var_name, intptr_t hwnd) override;
  void Detach() override;

  // Starts the program file `program` found by the module locator in the
  // installation's folders (never the current folder, nor a folder the
  // settings file names) with `arguments`, through the bundle's launcher:
  // with kRunNoWait without waiting, otherwise waiting for its end while
  // window messages are dispatched. False, starting nothing, when the
  // program is not installed or its file is not one only root or this user
  // could have put there (qob/common/trusted_program.h); false too when it
  // could not be started.
  bool RunProgram(std::string_view program, const std::vector<std::string>& arguments,
                  uint32_t flags);

  // The pending About items, in the order given.
  const std::vector<std::pair<int32_t, std::string>>& AboutItems() const { return about_items_; }

 private:
  // The progress state's view of this object.
  class ProgressLink final : public ProgressOwner {
   public:
    explicit ProgressLink(CUserInterface& ui) : ui_(ui) {}
    platform::ui::WindowId CurrentParent() override { return ui_.parent_; }
    void SetParent(platform::ui::WindowId window) override { ui_.PushParent(window); }
    void RestoreParent() override { ui_.PopParent(); }
    std::string Caption() override { return ui_.caption_; }
    int MessageBox(int string_id, unsigned flags) override {
      return ui_.ShowMessage(ui_.String(string_id), flags);
    }
    void SetTrdAutoProgress(int32_t automatic) override;

   private:
    CUserInterface& ui_;
  };

  // The register's values through the application object: under the
  // company key of HKEY_CURRENT_USER, kept in the shared settings file.
  class ApplicationStore final : public DialogStatusStore {
   public:
    explicit ApplicationStore(CUserInterface& ui) : ui_(ui) {}
    int32_t Read(std::string_view name) override;
    void Write(std::string_view name, int32_t value) override;
    void Delete(std::string_view name) override;

   private:
    CUserInterface& ui_;
  };

  const platform::ui::UiServices& Services() const { return module_app_.Services(); }
  std::string String(int32_t id) const;
  int ShowMessage(std::string_view text, unsigned flags);
  void PushParent(platform::ui::WindowId window);
  void PopParent();
  // A number or a text of the application object; `otherwise` when the call
  // fails or there is no application.
  int32_t ParamLong(int32_t code, int32_t otherwise);
  std::string ParamStr(int32_t code);
  // Runs `presenter`'s view modally over the parent; 0 when the bundle has
  // no view for it (nothing is shown).
  int RunDialog(platform::ui::DialogPresenter& presenter);
  // The steps of ShowDlgEditDictionary after the dictionary check.
  void EditDictionary(std::string word, int32_t trd_lang);
  // The editor library's entry point called for one opened pair; nothing
  // when the library or its export is missing.
  void CallEditor(intptr_t h_qob, const std::string& word, int32_t trd_lang);

  CLingoportApp& module_app_;
  IVlmApplication* application_ = nullptr;  // not held
  platform::component::ComPtr<IAppOptions> options_;
  std::string company_key_;
  ApplicationStore store_{*this};
  DialogStatusRegister register_;
  platform::ui::WindowId parent_ = 0;
  std::vector<platform::ui::WindowId> parent_stack_;
  std::string caption_;
  std::vector<std::pair<int32_t, std::string>> about_items_;
  ProgressLink progress_link_{*this};
  // Last: made once the members it borrows exist, ended first.
  std::unique_ptr<ProgressState> progress_;
};

}  // namespace lingoport
