// Where every button and ribbon command of the nine designers goes: two
// routing tables as data (the commands that differ by host, and those that
// are the same in all nine), the routines they name, and the forms that
// the Access, Outlook and FrontPage designers keep for their text and
// table commands.
//
// A routine is reached only through the one runner of the shared state
// (SharedState::run_routine): while it is empty the library's routine
// table runs it, and a test puts a spy in its place. An empty entry of the
// table does nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// The routines a command can reach.
enum class Routine : uint8_t {
  kNothing,
  kWordMark,
  kExcelMark,
  kPPointMark,
  kVisioMark,
  kPublisherMark,
  kWordUnMark,
  kExcelUnMark,
  kPPointUnMark,
  kVisioUnMark,
  kPublisherUnMark,
  kTranslateWordDocument,
  kTranslateExcelWorkbook,
  kTranslatePowerPointPresentation,
  kTranslateVisioDocument,
  kTranslatePublisherDocument,
  kTranslateOutlookMail,
  kTranslateFrontPagePage,
  kTextForm,   // the designer's Translate_Text form, on the host, modal
  kTableForm,  // the designer's Translate_Table form, likewise
  kSendHumanTranslation,
  kTrdOptions,
  kEditDictionaryCommand,
  kOpenConjugationSite,
  kOpenDictionarySite,
  kOpenCompanySite,
  kShowAbout,
};
inline constexpr size_t kRoutineCount = static_cast<size_t>(Routine::kShowAbout) + 1;
// The routine's name as its module calls it ("TranslateWordDocument",
// "text form").
std::string_view RoutineName(Routine routine);

// A command whose routine depends on the host: the members and callbacks
// that raise it, and its routine for hosts 1 to 9 (index host - 1).
struct HostCommandRoute {
  std::array<std::string_view, 2> members;  // "" fills an unused place
  std::array<Routine, 9> by_host;
};
// A command with one routine in every host.
struct CommonCommandRoute {
  std::array<std::string_view, 2> members;
  Routine routine;
};
std::span<const HostCommandRoute> HostCommandRoutes();
std::span<const CommonCommandRoute> CommonCommandRoutes();

// The routine of `member` (a button's member, a ribbon callback, or
// "FormTranslateText") in host `host_number`; kNothing for a name no table
// holds or a host outside 1 to 9.
Routine RoutineOf(int16_t host_number, std::string_view member);

// A form a designer keeps (the text or table translation form): handed the
// host, shown modal, unloaded when the designer ends.
class AddInForm {
 public:
  virtual ~AddInForm() = default;
  virtual void SetActiveOfficeApp(IUnknown* host) = 0;
  virtual void ShowModal() = 0;
  virtual void Unload() = 0;
};
// The forms (SharedState::make_form makes them; null when it cannot).
enum class FormKind : uint8_t { kTranslateText, kTranslateTable };

// The forms of one designer object: Access keeps both, Outlook and
// FrontPage the text form, the others none.
struct DesignerForms {
  std::unique_ptr<AddInForm> text;
  std::unique_ptr<AddInForm> table;
};
// Made when the designer object is made, through SharedState::make_form
// (the library's forms while that is empty).
DesignerForms MakeDesignerForms(int16_t host_number);
// The library's form of a kind; null when it holds none.
std::unique_ptr<AddInForm> MakeLibraryForm(FormKind kind);
// Unloads and releases them when the designer object ends.
void ReleaseDesignerForms(DesignerForms& forms);

// The routine table: entry n runs Routine n on the host with the
// designer's forms (null when the caller has none).
using RoutineEntry = void (*)(IUnknown* host, DesignerForms* forms);
using RoutineTable = std::array<RoutineEntry, kRoutineCount>;
// The library's entries: every routine the add-in holds (null: nothing).
const RoutineTable& LibraryRoutines();
// Runs `routine` from the library's table.
void RunLibraryRoutine(Routine routine, IUnknown* host, DesignerForms* forms);

// Runs the routine of `member` for the host through SharedState::run_routine
// (the library's table while that is empty). Errors are the caller's.
void RunCommand(int16_t host_number, IUnknown* host, std::string_view member, DesignerForms* forms);

}  // namespace vlmtrd
