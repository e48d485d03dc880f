// The routing tables, the routine table and the designers' forms.
#include "vlmtrd_addin/command_routing.h"

#include <algorithm>

#include "vlmtrd_addin/drawing_translation.h"
#include "vlmtrd_addin/excel_translation.h"
#include "vlmtrd_addin/markers.h"
#include "vlmtrd_addin/parsed_text_translation.h"
#include "vlmtrd_addin/powerpoint_translation.h"
#include "vlmtrd_addin/table_form.h"
#include "vlmtrd_addin/text_form.h"
#include "vlmtrd_addin/trd_options.h"
#include "vlmtrd_addin/utilities.h"
#include "vlmtrd_addin/web_commands.h"
#include "vlmtrd_addin/word_translation.h"

namespace vlmtrd {

namespace {

using R = Routine;

// The commands that differ by host; columns Word, Excel, PowerPoint,
// Access, Outlook, FrontPage, Publisher, Visio, InfoPath (host numbers 1
// to 9). A member with no bound control in a host (the text form's button
// in Word) reaches nothing there.
constexpr HostCommandRoute kHostCommands[] = {
    {{"menuBtnMark", "RibbonMark"},
     {R::kWordMark, R::kExcelMark, R::kPPointMark, R::kNothing, R::kNothing, R::kNothing,
      R::kPublisherMark, R::kVisioMark, R::kNothing}},
    {{"menuBtnUnMark", "RibbonUnMark"},
     {R::kWordUnMark, R::kExcelUnMark, R::kPPointUnMark, R::kNothing, R::kNothing, R::kNothing,
      R::kPublisherUnMark, R::kVisioUnMark, R::kNothing}},
    {{"menuBtnTranslate", "menuBtnNetglot"},
     {R::kTranslateWordDocument, R::kTranslateExcelWorkbook, R::kTranslatePowerPointPresentation,
      R::kNothing, R::kTranslateOutlookMail, R::kTranslateFrontPagePage,
      R::kTranslatePublisherDocument, R::kTranslateVisioDocument, R::kNothing}},
    // Access translates from its ribbon through the text form.
    {{"RibbonTranslate", ""},
     {R::kTranslateWordDocument, R::kTranslateExcelWorkbook, R::kTranslatePowerPointPresentation,
      R::kTextForm, R::kTranslateOutlookMail, R::kTranslateFrontPagePage,
      R::kTranslatePublisherDocument, R::kTranslateVisioDocument, R::kNothing}},
    {{"menuBtnTrdText", "FormTranslateText"},
     {R::kNothing, R::kNothing, R::kNothing, R::kTextForm, R::kTextForm, R::kTextForm, R::kNothing,
      R::kNothing, R::kNothing}},
    {{"menuBtnTrdTable", "RibbonTables"},
     {R::kNothing, R::kNothing, R::kNothing, R::kTableForm, R::kNothing, R::kNothing, R::kNothing,
      R::kNothing, R::kNothing}},
    {{"RibbonHumanTrd", ""},
     {R::kSendHumanTranslation, R::kNothing, R::kNothing, R::kNothing, R::kNothing, R::kNothing,
      R::kNothing, R::kNothing, R::kNothing}},
};

// The commands that are the same in all nine hosts.
constexpr CommonCommandRoute kCommonCommands[] = {
    {{"menuBtnOptions", "RibbonOptions"}, R::kTrdOptions},
    {{"menuBtnGlossmith", "RibbonDictEdit"}, R::kEditDictionaryCommand},
    {{"menuBtnWEBVerbs", "RibbonWebConj"}, R::kOpenConjugationSite},
    {{"menuBtnWEBDict", "RibbonWebDict"}, R::kOpenDictionarySite},
    {{"menuBtnWEBSite", "RibbonWebSite"}, R::kOpenCompanySite},
    {{"menuBtnAbout", "RibbonAbout"}, R::kShowAbout},
};

// Entry n names the routine whose value is n, and RoutineName reads it that way.
constexpr std::string_view kRoutineNames[kRoutineCount] = {
    "nothing",
    "WordMark",
    "ExcelMark",
    "PPointMark",
    "VisioMark",
    "PublisherMark",
    "WordUnMark",
    "ExcelUnMark",
    "PPointUnMark",
    "VisioUnMark",
    "PublisherUnMark",
    "TranslateWordDocument",
    "TranslateExcelWorkbook",
    "TranslatePowerPointPresentation",
    "TranslateVisioDocument",
    "TranslatePublisherDocument",
    "TranslateOutlookMail",
    "TranslateFrontPagePage",
    "text form",
    "table form",
    "SendHumanTranslation",
    "TrdOptions",
    "EditDictionaryCommand",
    "OpenConjugationSite",
    "OpenDictionarySite",
    "OpenCompanySite",
    "ShowAbout",
};

// A row matches if either of its two names, the menu name or the ribbon name, equals the member.
// An empty member never matches, so a row's empty second name reaches nothing.
bool Names(const std::array<std::string_view, 2>& members, std::string_view member) {
  return !member.empty() && std::find(members.begin(), members.end(), member) != members.end();
}

// Hands the host to the form and shows it; nothing when the designer keeps
// no such form.
void ShowForm(AddInForm* form, IUnknown* host) {
  // The host is set before the form is shown.
  if (form == nullptr) return;
  form->SetActiveOfficeApp(host);
  form->ShowModal();
}

// Unloads the form, then frees it; an empty pointer is left as it is.
void Release(std::unique_ptr<AddInForm>& form) {
  if (!form) return;
  form->Unload();
  form.reset();
}

// Each routine's slot holds a function that takes the host and the designer forms. Slots not set,
// kNothing among them, stay null, and RunLibraryRoutine skips them.
constexpr RoutineTable MakeLibraryRoutines() {
  RoutineTable table{};
  auto set = [&table](Routine routine, RoutineEntry entry) {
    table[static_cast<size_t>(routine)] = entry;
  };
  set(R::kTextForm, [](IUnknown* host, DesignerForms* forms) {
    ShowForm(forms ? forms->text.get() : nullptr, host);
  });
  set(R::kTableForm, [](IUnknown* host, DesignerForms* forms) {
    ShowForm(forms ? forms->table.get() : nullptr, host);
  });
  set(R::kTranslateWordDocument,
      [](IUnknown* host, DesignerForms*) { TranslateWordDocument(host); });
  set(R::kTranslateExcelWorkbook,
      [](IUnknown* host, DesignerForms*) { TranslateExcelWorkbook(host); });
  set(R::kTranslatePowerPointPresentation,
      [](IUnknown* host, DesignerForms*) { TranslatePowerPointPresentation(host); });
  set(R::kTranslateOutlookMail, [](IUnknown* host, DesignerForms*) { TranslateOutlookMail(host); });
  set(R::kTranslateFrontPagePage,
      [](IUnknown* host, DesignerForms*) { TranslateFrontPagePage(host); });
  set(R::kTranslateVisioDocument,
      [](IUnknown* host, DesignerForms*) { TranslateVisioDocument(host); });
  set(R::kTranslatePublisherDocument,
      [](IUnknown* host, DesignerForms*) { TranslatePublisherDocument(host); });
  set(R::kWordMark, [](IUnknown* host, DesignerForms*) { WordMark(host); });
  set(R::kWordUnMark, [](IUnknown* host, DesignerForms*) { WordUnMark(host); });
  set(R::kExcelMark, [](IUnknown* host, DesignerForms*) { ExcelMark(host); });
  set(R::kExcelUnMark, [](IUnknown* host, DesignerForms*) { ExcelUnMark(host); });
  set(R::kPPointMark, [](IUnknown* host, DesignerForms*) { PPointMark(host); });
  set(R::kPPointUnMark, [](IUnknown* host, DesignerForms*) { PPointUnMark(host); });
  set(R::kVisioMark, [](IUnknown* host, DesignerForms*) { VisioMark(host); });
  set(R::kVisioUnMark, [](IUnknown* host, DesignerForms*) { VisioUnMark(host); });
  set(R::kPublisherMark, [](IUnknown* host, DesignerForms*) { PublisherMark(host); });
  set(R::kPublisherUnMark, [](IUnknown* host, DesignerForms*) { PublisherUnMark(host); });
  set(R::kSendHumanTranslation, [](IUnknown* host, DesignerForms*) { SendHumanTranslation(host); });
  set(R::kTrdOptions, [](IUnknown* host, DesignerForms*) { TrdOptions(host); });
  set(R::kEditDictionaryCommand,
      [](IUnknown* host, DesignerForms*) { EditDictionaryCommand(host); });
  set(R::kOpenConjugationSite, [](IUnknown* host, DesignerForms*) { OpenConjugationSite(host); });
  set(R::kOpenDictionarySite, [](IUnknown* host, DesignerForms*) { OpenDictionarySite(host); });
  set(R::kOpenCompanySite, [](IUnknown*, DesignerForms*) { OpenCompanySite(); });
  set(R::kShowAbout, [](IUnknown*, DesignerForms*) { ShowAbout(); });
  return table;
}

// The whole table is built at compile time.
constexpr RoutineTable kLibraryRoutines = MakeLibraryRoutines();

}  // namespace

// A value outside the table reads as "nothing".
std::string_view RoutineName(Routine routine) {
  const auto n = static_cast<size_t>(routine);
  return n < kRoutineCount ? kRoutineNames[n] : std::string_view("nothing");
}

std::span<const HostCommandRoute> HostCommandRoutes() { return kHostCommands; }
std::span<const CommonCommandRoute> CommonCommandRoutes() { return kCommonCommands; }

// Host numbers outside Word to InfoPath reach nothing. Common commands are searched first, then
// the per-host rows by column host_number-1, and the first matching row wins. For example, Access
// (host 4) with "RibbonTranslate" gives kTextForm, while with "menuBtnTranslate" it gives
// kNothing.
Routine RoutineOf(int16_t host_number, std::string_view member) {
  if (host_number < kHostWord || host_number > kHostInfoPath) return R::kNothing;
  for (const CommonCommandRoute& c : kCommonCommands) {
    if (Names(c.members, member)) return c.routine;
  }
  for (const HostCommandRoute& c : kHostCommands) {
    if (Names(c.members, member)) return c.by_host[static_cast<size_t>(host_number - 1)];
  }
  return R::kNothing;
}

namespace {

// A designer's form over the library's presenter. Each showing builds its
// view afresh and the view goes with the window, so unloading has nothing
// left to free.
template <class Form>
class LibraryForm final : public AddInForm {
 public:
  // The host goes straight to the presenter, which Show then uses.
  void SetActiveOfficeApp(IUnknown* host) override { form_.SetActiveOfficeApp(host); }
  void ShowModal() override { form_.Show(); }
  void Unload() override {}

 private:
  Form form_;
};

}  // namespace

// Gives a null pointer for a kind the switch does not name.
std::unique_ptr<AddInForm> MakeLibraryForm(FormKind kind) {
  switch (kind) {
    case FormKind::kTranslateText:
      return std::make_unique<LibraryForm<TextForm>>();
    case FormKind::kTranslateTable:
      return std::make_unique<LibraryForm<TableForm>>();
  }
  return nullptr;
}

// Forms come from State().make_form when one is set, and from the library otherwise. Access gets
// both forms, Outlook and FrontPage only the text form, and every other host neither.
DesignerForms MakeDesignerForms(int16_t host_number) {
  const FormFactory& factory = State().make_form;
  const auto make = [&factory](FormKind kind) {
    return factory ? factory(kind) : MakeLibraryForm(kind);
  };
  DesignerForms forms;
  if (host_number == kHostAccess || host_number == kHostOutlook || host_number == kHostFrontPage) {
    forms.text = make(FormKind::kTranslateText);
  }
  if (host_number == kHostAccess) forms.table = make(FormKind::kTranslateTable);
  return forms;
}

// Frees both forms; one that is already empty is skipped.
void ReleaseDesignerForms(DesignerForms& forms) {
  Release(forms.text);
  Release(forms.table);
}

const RoutineTable& LibraryRoutines() { return kLibraryRoutines; }

// Runs the routine's library entry, if it has one.
void RunLibraryRoutine(Routine routine, IUnknown* host, DesignerForms* forms) {
  const auto n = static_cast<size_t>(routine);
  if (n < kRoutineCount && kLibraryRoutines[n] != nullptr) kLibraryRoutines[n](host, forms);
}

// Routes the member to a routine for this host. A runner set in State().run_routine takes the
// place of the library's table, and kNothing runs neither.
void RunCommand(int16_t host_number, IUnknown* host, std::string_view member,
                DesignerForms* forms) {
  const Routine routine = RoutineOf(host_number, member);
  if (routine == R::kNothing) return;
  const RoutineRunner& runner = State().run_routine;
  if (runner) {
    runner(routine, host, forms);
  } else {
    RunLibraryRoutine(routine, host, forms);
  }
}

}  // namespace vlmtrd
