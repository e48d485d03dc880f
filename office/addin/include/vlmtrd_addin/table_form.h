// The table form: chosen text and memo fields of a table of the database
// host's current database translated record by record in place. One form
// per designer of the database host, made and released with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "office_hosts/access.h"
#include "vlmtrd_addin/form_view.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// The most fields one translation takes.
inline constexpr size_t kMaxSelectedFields = 150;
// The language sample ends once it is longer than this.
inline constexpr size_t kTableSampleLength = 2000;

class TableForm final : public HostForm {
 public:
  static constexpr std::string_view kDialogName = "VlmTrd.TranslateTable";
  // Control names.
  static constexpr std::string_view kSelTableLabel = "SelTableLabel";
  static constexpr std::string_view kSelTableCombo = "SelTableCombo";
  static constexpr std::string_view kSelFieldLabel = "SelFieldLabel";
  static constexpr std::string_view kSelFieldList = "SelFieldList";
  static constexpr std::string_view kCmdImport = "CmdImport";
  static constexpr std::string_view kCmdOptions = "CmdOptions";
  static constexpr std::string_view kCmdTranslate = "CmdTranslate";
  static constexpr std::string_view kCmdView = "CmdView";
  static constexpr std::string_view kCmdClose = "CmdClose";

  std::string_view DialogName() const override { return kDialogName; }

  void OnLoad() override;
  // CmdImport, CmdOptions, CmdTranslate, CmdView, CmdClose.
  void OnClick(std::string_view control) override;
  // SelTableCombo: the fields of the chosen table, all selected.
  void OnChange(std::string_view control) override;

  // The visible tables into the combo, the first as its text; the count
  // (a failure keeps what was added and answers 0).
  int32_t FillTableList();
  // The fields of `table` into the list, none selected; the count (a
  // failure keeps what was added and answers 0).
  int32_t FillFieldList(std::string_view table);
  void SelectAllFields();
  void DeselectAllFields();
  // The selected fields, top to bottom. AutomationError past
  // kMaxSelectedFields.
  std::vector<std::string> GetSelectedFields() const;

 private:
  void SetFormTexts();
  void TranslateTable();
  void ImportTable();
  void OpenTableView(std::string_view table);
  void ShowOptions();
  ComPtr<office_hosts::IDaoDatabase> Database() const;
};

// The table routines the translate button runs, on the database `db`.
// Each throws AutomationError on a failure of the host.

// How many of `fields` of `table` are text or memo fields.
int32_t CountTextFields(office_hosts::IDaoDatabase& db, std::string_view table,
                        const std::vector<std::string>& fields);
// The direction for the table's text, chosen from a sample of its text and
// memo values (each followed by CR LF, until longer than
// kTableSampleLength); -1 after the language choice told the user.
int32_t GetTableLanguage(IUnknown* host, office_hosts::IDaoDatabase& db, std::string_view table,
                         const std::vector<std::string>& fields);
// Translates the text and memo values of `fields` record by record (a text
// field's value cut to its size, a null passed over), with the progress
// window's position after each record; stops after the record in hand when
// the user cancels.
void TranslateTableRecords(office_hosts::IDaoDatabase& db, std::string_view table,
                           const std::vector<std::string>& fields);

}  // namespace vlmtrd
