// CGlossmithApp: the editor library's application object and its entry
// point EditDicTrad. It holds the caller's application object for the
// length of one call, the offset of the interface-language block (language
// x 1000), the caller's product type and the library's help file, and
// serves help and the application object to the dialog and the assistant.
//
// The interface-language blocks are message catalogues beside the library,
// Glossmith<Xx>.cat (Xx the language's acronym), each holding its block at
// its own offset. There is no module-state switch around the exports: the
// catalogue of the call is handed to the dialog explicitly, so no global
// "current resources" exists to switch.
//
// One instance per process (TheApp()); UI thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "glossmith/glossmith_dlg.h"
#include "lingoport/interfaces.h"
#include "platform/component/unknown.h"
#include "platform/ui/catalogue.h"

namespace glossmith {

using platform::component::ComPtr;

// Runs the dialog modally; returns when it has closed.
using DialogRunner = std::function<void(CGlossmithDlg&)>;

// The flag icons the library holds, by the acronym their names end with.
inline constexpr std::string_view kFlagAcronyms[] = {"ES", "EN", "IT", "DE", "FR", "ME", "US"};
// The picture file of a flag icon name ("IDI_FLAG_En" finds "glossmith_flag_en.png":
// names match without regard to case); empty when the library has none.
std::string FlagIconFile(std::string_view icon_name);

class CGlossmithApp {
 public:
  CGlossmithApp() = default;
  ~CGlossmithApp() = default;

  // The entry point's steps; `run` shows the dialog.
  void EditDicTrad(intptr_t h_qob, const char* word, int32_t trd_lang, int32_t ifaz_lng,
                   platform::component::IUnknown* application, const DialogRunner& run);

  // The application object with a reference for the caller; outside a call
  // it is made first (CreateApplication).
  ComPtr<lingoport::IVlmApplication> GetApplication();
  // Makes an application object of the library's own. The two start-up
  // failures end the process with their fixed messages.
  void CreateApplication();
  void ShowHelp(intptr_t window, std::string_view popup_file, int32_t topic, int32_t type);
  void CloseHelp();
  void SetHelpFile(int32_t ifaz_lng);
  void GetFlagIconNames(int32_t trd_lang, std::string* source, std::string* target);

  // The block of interface language `ifaz_lng`; null outside 0 to 4 or when
  // its catalogue is missing or damaged.
  platform::ui::CatalogueRef LoadBlock(int32_t ifaz_lng) const;
  // Where the catalogues and pictures lie: the library's own folder unless
  // set.
  void set_resource_folder(std::filesystem::path folder) { resource_folder_ = std::move(folder); }
  std::filesystem::path resource_folder() const;

  int offset() const { return offset_; }
  int32_t product_type() const { return product_type_; }
  const std::string& app_name() const { return app_name_; }
  const std::string& help_file() const { return help_file_; }
  bool holds_application() const { return static_cast<bool>(application_); }

 private:
  ComPtr<lingoport::IVlmApplication> application_;
  int offset_ = 0;
  int32_t product_type_ = 0;
  std::string app_name_;
  std::string help_file_;
  std::filesystem::path resource_folder_;
};

CGlossmithApp& TheApp();

// The entry's start word: "a" for null, empty or one beginning with "*".
std::string StartWord(const char* word);

}  // namespace glossmith
