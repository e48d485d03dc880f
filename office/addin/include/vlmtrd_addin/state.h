// The add-in's shared state: one set per host process, written when a host
// connects and read by every part of the add-in.
//
// Ownership: the state owns the engine object (one reference) and the
// add-in's own popup and toolbar (one reference each). Everything runs on
// the host's user-interface thread, so nothing here is locked.
//
// Texts are Windows-1252 std::string; a case-folded text (UpperAscii) may
// hold NUL bytes and is only ever compared, never shown or sent on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "glosshub/interfaces.h"
#include "lingoport/interfaces.h"
#include "office_hosts/command_bars.h"
#include "platform/component/unknown.h"

namespace vlmtrd {

using platform::component::ComPtr;
using platform::component::HRESULT;
using platform::component::IUnknown;

// Host numbers, as the designers, the settings' host letters and the
// automation server's ribbon number them.
enum : int16_t {
  kHostWord = 1,
  kHostExcel = 2,
  kHostPowerPoint = 3,
  kHostAccess = 4,
  kHostOutlook = 5,
  kHostFrontPage = 6,
  kHostPublisher = 7,
  kHostVisio = 8,
  kHostInfoPath = 9,
};

// Interface languages.
enum : int16_t { kLangSpanish = 0, kLangEnglish = 1, kLangItalian = 2, kLangGerman = 3, kLangFrench = 4 };

// Positions 0 to 20; position 0 carries nothing, the list runs from
// position 1 and ends with -1.
inline constexpr size_t kCommandSlots = 21;
using CommandList = std::array<int16_t, kCommandSlots>;

// The command texts by command number (0 to 20; 1 to 16 filled).
struct CommandTable {
  std::array<std::string, kCommandSlots> CmdNames;     // key: tag and parameter
  std::array<int16_t, kCommandSlots> CmdKinds{};       // 1 button, 2 edit, 3 drop-down
  std::array<std::string, kCommandSlots> CmdCaptions;  // with "&" before the accelerator
  std::array<std::string, kCommandSlots> CmdToolTips;
};

// The engine's creation: the automation server's application object made
// in process by its class identifier alone. Tests replace it.
using EngineFactory = std::function<HRESULT(ComPtr<lingoport::IVlmApplication>& out)>;

// The parser's creation for one text: the component server's TrdParse
// made by its class identifier. Tests replace it.
using ParserFactory = std::function<HRESULT(ComPtr<glosshub::ITrdParse>& out)>;

// Where every click and ribbon command goes: the host member and the
// command's member or callback name.
using CommandRoute = std::function<void(IUnknown* host, std::string_view command)>;

// The command routing's seam (command_routing.h): the runner of a routed
// command's routine, and the maker of the designers' forms.
enum class Routine : uint8_t;
enum class FormKind : uint8_t;
class AddInForm;
struct DesignerForms;
using RoutineRunner = std::function<void(Routine routine, IUnknown* host, DesignerForms* forms)>;
using FormFactory = std::function<std::unique_ptr<AddInForm>(FormKind kind)>;

struct SharedState {
  ComPtr<lingoport::IVlmApplication> EngineApp;  // none when not created
  std::string ProductEdition;                    // "Velmora", "Lumbra", "QuintorPro", "None"
  std::string ProductKey;                        // below HKEY_LOCAL_MACHINE
  int16_t IfazLng = kLangEnglish;
  int16_t HostNumber = 0;
  bool HostEnabled = false;
  bool MenuWanted = false;
  bool ToolBarWanted = false;
  bool MenuBuilt = false;
  bool ToolBarBuilt = false;
  CommandList MenuCommands{};
  CommandList ToolBarCommands{};
  int16_t MenuCommandCount = 0;
  int16_t ToolBarCommandCount = 0;

  // Texts loaded at connection for the interface language and edition.
  std::string TranslatorWord;             // the popup's caption
  std::string ProductWord;                // the toolbar's name
  std::vector<std::string> MenuNames;     // every popup caption ever used, then ""
  std::vector<std::string> ToolBarNames;  // every toolbar name ever used, then ""
  CommandTable Commands;
  std::string AddInTitle;
  std::string MsgSelectionRequired;
  std::string PrefixTranslationOf;
  std::string MsgSendToWeb;
  std::string MsgNothingToTranslate;
  std::string MsgTranslating;
  std::string MsgOverwriteOriginal;
  std::string MsgCopyError;
  std::string MsgNoModifyRights;

  // The engine bridge: the direction given to the last StartTranslation,
  // the locale id of its target language, the text kept for the next
  // TranslateStoredText, and whether a progress window of ours is open.
  int32_t CurrentDirection = -1;
  int32_t TargetLcid = 1033;
  std::string TextToTranslate;
  bool ProgressOpen = false;

  // The add-in's own bars, as last built (kept after a removal).
  ComPtr<office_hosts::ICommandBarControl> MenuPopup;
  ComPtr<office_hosts::ICommandBar> AddInToolBar;

  EngineFactory create_engine;  // empty: the registered automation server
  ParserFactory create_parser;  // empty: the registered component server
  CommandRoute route;           // empty: the routing tables decide
  RoutineRunner run_routine;    // empty: the library's routines
  FormFactory make_form;        // empty: the library's forms
  std::vector<std::string> routed;  // "host-number command" of every routed call
};

// The state of this process.
SharedState& State();
// Back to the state of a freshly loaded library (for tests).
void ResetState();

}  // namespace vlmtrd
