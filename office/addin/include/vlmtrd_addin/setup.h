// Product and edition set-up, the host's language and command bars, the
// settings that enable the add-in, the case routines and the error box.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "office_hosts/command_bars.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// An error as the add-in reports it: a number and a description.
struct AddInError {
  int32_t number = 0;
  std::string description;
};
// The error of calling the engine while there is none.
inline constexpr int32_t kNoObjectError = 91;

// The error box: OK only, title "Error!", the add-in's title, the number,
// the procedure and the description, through the installed UI bundle.
void ShowAddInError(const AddInError& error, std::string_view procedure);
// The text the box shows.
std::string AddInErrorText(const AddInError& error, std::string_view procedure);
// A message box with the add-in's title as caption, through the installed
// UI bundle; its answer (platform/ui/message_box.h), 0 without a box.
int ShowAddInMessage(std::string_view text, unsigned flags);

// Every byte with bit 0x20 set (LowerAscii) or cleared (UpperAscii): ANSI
// letters change case, other bytes may change too (a blank becomes NUL).
std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);
std::string RemoveAmpersands(std::string_view text);
// Only the letters a-z, A-Z and the accented letters of the captions kept.
std::string NormalizeCaption(std::string_view text);

// True when the upper-cased edition contains the upper-cased word.
bool IsProductEdition(std::string_view word);

// The host kinds that choose a column of the command lists; every other
// host (Word among them) falls in kOtherHost.
enum class HostKind { kAccess, kOutlook, kFrontPage, kOtherHost };
HostKind HostKindOf(IUnknown* host);

// The first key of base + " 10.10" down to " 4.0" whose "ProductName" is
// longer than 3 characters; empty when none. False with `error` when the
// engine cannot be asked.
bool FindProductKey(std::string_view base, std::string& key, AddInError& error);
// Finds ProductKey, decides the edition and fills the command lists and
// their counts; an error shows the box naming "InitProductName" and gives
// the edition decided so far.
std::string InitProductName(IUnknown* host);

// The list writers: numbers from `start`, ended by -1; the end mark's
// position.
int ProductCommandList(CommandList& list, int start);
int WebCommandList(CommandList& list, int start);
int ProductCommandListNoWeb(CommandList& list, int start);

// The host's interface language (0 to 4), else the guess from its menus.
int16_t GetHostUiLanguage(IUnknown* host);
int16_t GuessLanguageFromMenus(IUnknown* host);

// Sets HostNumber, MenuWanted and ToolBarWanted; true when the host's
// letter in the settings is "Y". A settings read that fails gives false
// with its result in `failure` (when given).
bool ReadHostEnableFlags(int16_t host_number, HRESULT* failure = nullptr);

// The host's command bars (Outlook: the active explorer's, else the active
// inspector's); none when there are none.
ComPtr<office_hosts::ICommandBars> GetHostCommandBars(IUnknown* host);

// The engine's creation for ConnectAddIn: EngineApp is released first and
// stays none when creation fails.
void CreateEngine();

}  // namespace vlmtrd
