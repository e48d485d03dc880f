// The office macros: which office programs the suite's macros go into or
// come out of, the argument file the office macro program reads its orders
// from, and the variables that name the office programs.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/system/paths.h"
#include "qob/common/file_deletion.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/processes.h"
#include "qob/common/shell_associations.h"
#include "qob/common/shortcut.h"
#include "qob/common/system_info.h"
#include "qob/installer/external_programs.h"
#include "qob/installer/machine_root.h"
#include "qob/installer/program_steps.h"

namespace qob::installer {

namespace {

using StringArray = RunContext::StringArray;

constexpr const char* kSection = "InstallMacros";

// Reads values as written: a PathVar value names a variable, and expanding
// it would name the variable's value once it is defined.
class AsWritten : public common::IniPool {
 public:
  std::string ExpandText(std::string_view text) override { return std::string(text); }
};

std::string ReadAsWritten(common::CIniFile& file, const std::string& key) {
  AsWritten raw;
  common::IniPool* const pool = file.GetParseVars();
  file.SetParseVars(&raw);
  std::string value = file.ReadKey(kSection, key);
  file.SetParseVars(pool);
  return value;
}

// The program of the document class's (or extension's) open command.
std::string OpenCommandProgram(const std::string& document) {
  std::string program;
  if (!common::GetOpenCommandProgram(document, program)) return {};
  common::StripQuotes(program);
  common::CutAfterExe(program);
  return program;
}

// A version of 0 or below accepts every program.
bool VersionMatches(const std::string& version, const std::string& program) {
  const long wanted = std::strtol(version.c_str(), nullptr, 10);
  return wanted <= 0 || wanted == common::GetProductMajorVersion(program);
}

// Whether `name` is one of the names of the list ("Document2, Document3"):
// whole names, so that "Document10" does not pass entry 1 over.
bool ListHoldsName(const std::string& list, const std::string& name) {
  for (size_t from = 0; from < list.size();) {
    const size_t start = list.find_first_not_of(", \t", from);
    if (start == std::string::npos) break;
    size_t end = list.find_first_of(", \t", start);
    if (end == std::string::npos) end = list.size();
    if (list.compare(start, end - start, name) == 0) return true;
    from = end;
  }
  return false;
}

// Writes the argument file beside the macro program (its extension made
// ".arg"), else under that name in the temporary folder; the native path of
// the one written goes to `native`.
bool WriteArgumentFile(const std::string& macro_program, const std::string& text,
                       std::string& native) {
  const std::string beside = common::ChangeExtension(macro_program, "arg");
  const std::string places[2] = {beside,
                                 common::MakePath(common::GetTempFolder(), common::GetFileName(beside))};
  for (const std::string& place : places) {
    if (common::NativePathOf(place, native) && MayChangePath(place, "office macros") &&
        WritePrivateFile(native, text))
      return true;
  }
  native.clear();
  return false;
}

}  // namespace

void InstallMacros(RunContext& run, int mode) {
  const bool installing = mode == 1;
  const std::string macro_program = run.SetupScript().ReadKey(kSection, "ExeAddIns");
  if (macro_program.empty()) return;
  const std::string macros_text =
      run.Vars().GetVar(installing ? "%IdsInsMacros%" : "%IdsUninsMacros%");
  run.Progress().SetMessage(macros_text);
  if (installing) run.UninstallLog().AppendKey(kSection, "ExeAddIns", macro_program);

  std::string entries;
  std::string passed_over;
  int applied = 0;
  for (int n = 1;; ++n) {
    const std::string number = std::to_string(n);
    StringArray exe, document, run_items;
    const bool from_exe = run.SetupScript().ReadKeyList(kSection, "ExeAddIns" + number, exe) >= 2;
    const std::string document_key = "Document" + number;
    const int document_items = run.SetupScript().ReadKeyList(kSection, document_key, document);
    if (ListHoldsName(passed_over, document_key)) continue;
    if (document_items <= 0) break;
    const std::string version = document.size() > 1 ? document[1] : "-1";
    const std::string program = from_exe ? exe[0] : OpenCommandProgram(document[0]);
    if (!VersionMatches(version, program)) continue;
    if (run.SetupScript().ReadKeyList(kSection, "RunApp" + number, run_items) < 3) continue;
    const bool check_macros =
        run_items.size() < 4 || run_items[3].find("NOCHKMACRO") == std::string::npos;
    if (check_macros && !common::FileExists(run_items[1]) && !common::FileExists(run_items[2]))
      continue;

    const std::string discard = run.SetupScript().ReadKey(kSection, "Discard" + number);
    if (!discard.empty()) passed_over += (passed_over.empty() ? "" : ", ") + discard;
    if (installing) {
      const std::string record = std::to_string(++applied);
      if (from_exe)
        run.UninstallLog().AppendKeyList(kSection, "ExeAddIns" + record, {exe[0], exe[1]});
      run.UninstallLog().AppendKeyList(kSection, "Document" + record, {document[0], version});
      run.UninstallLog().AppendKeyList(kSection, "RunApp" + record, run_items);
    }
    if (!entries.empty()) entries += " |";
    entries += " " + run_items[0] + " /EDITOR=" + program +
               " /MACRO=" + (installing ? run_items[1] : run_items[2]);
  }

  if (entries.empty() || !common::FileExists(macro_program)) return;
  std::string native;
  if (!WriteArgumentFile(macro_program, (installing ? " /I" : " /U") + entries, native)) return;
  setenv(kMacroArgFileVariable, native.c_str(), 1);
  run.Progress().SetMessage(macros_text);
  const std::string argument_file = platform::system::FromNativePath(native);
  common::RunArgvAndWait({macro_program, argument_file});
  common::DeleteFiles(argument_file, common::kDeleteNormal);
}

bool SetOfficeProgramVariables(RunContext& run) {
  // The lines are read whatever their conditions say: the variables are
  // wanted before the conditions that use them can be decided.
  const bool evaluating = run.SetupScript().SetEvalConditions(false);
  for (int n = 1;; ++n) {
    const std::string number = std::to_string(n);
    StringArray exe, document;
    std::string program, version;
    if (run.SetupScript().ReadKeyList(kSection, "ExeAddIns" + number, exe) >= 2) {
      program = exe[0];
      version = exe[1];
    } else if (run.SetupScript().ReadKeyList(kSection, "Document" + number, document) > 0) {
      program = OpenCommandProgram(document[0]);
      version = document.size() > 1 ? document[1] : "-1";
    } else {
      break;
    }
    if (!VersionMatches(version, program)) program.clear();
    const std::string variable = ReadAsWritten(run.SetupScript(), "PathVar" + number);
    if (!variable.empty() && !program.empty()) run.Vars().SetDataVar(variable, program);
  }
  run.SetupScript().SetEvalConditions(evaluating);
  return true;
}

}  // namespace qob::installer
