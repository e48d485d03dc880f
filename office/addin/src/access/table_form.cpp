// The table form's events and the table routines of its translate button.
#include "vlmtrd_addin/table_form.h"

#include <algorithm>
#include <optional>

#include "common/engine_calls.h"
#include "common/host_calls.h"
#include "platform/component/bstr.h"
#include "platform/ui/services.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/hookline.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/text_form.h"
#include "vlmtrd_addin/texts.h"
#include "vlmtrd_addin/translate_frame.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;

namespace {

// The error of a field list past its room, as an array past its bounds.
constexpr int32_t kSubscriptOutOfRange = 9;

// The name an object gives.
template <class T>
std::string NameOf(T& object) {
  // Hands the object's get_Name call to HostText as the callback that fills the BSTR, and returns
  // the text HostText makes of it.
  return HostText([&object](BSTR* name) { return object.get_Name(name); });
}

// The database host's actions.
ComPtr<IAccessDoCmd> ActionsOf(IUnknown* host) {
  // The host is taken as the database application, and its DoCmd object runs the import and
  // open-table actions. ImportTable and OpenTableView catch the AutomationError around these
  // calls.
  ComPtr<IAccessDoCmd> actions;
  Ok(HostAs<IAccessApplication>(host)->get_DoCmd(actions.Put()));
  Present(actions.Get());
  return actions;
}

// Goes from the database to its TableDefs, then to the definition named `table`, then to that
// definition's Fields. Each link is checked by Ok and Present. These are the definition's fields,
// so no record set is opened to read them.
ComPtr<IDaoFields> FieldsOf(IDaoDatabase& db, std::string_view table) {
  ComPtr<IDaoTableDefs> tables;
  Ok(db.get_TableDefs(tables.Put()));
  ComPtr<IDaoTableDef> def;
  Ok(Present(tables.Get())->ItemByName(pc::Bstr::FromAnsi(table).Get(), def.Put()));
  ComPtr<IDaoFields> fields;
  Ok(Present(def.Get())->get_Fields(fields.Put()));
  return ComPtr<IDaoFields>(Present(fields.Get()));
}

// The name is turned from ANSI into a BSTR for the lookup. A name the collection lacks fails in Ok
// or Present, so it is not skipped.
ComPtr<IDaoField> FieldByName(IDaoFields& fields, std::string_view name) {
  ComPtr<IDaoField> field;
  Ok(fields.ItemByName(pc::Bstr::FromAnsi(name).Get(), field.Put()));
  return ComPtr<IDaoField>(Present(field.Get()));
}

// Gives the field's type code as reported by the field. Callers compare it only with the text and
// memo codes.
int32_t TypeOf(IDaoField& field) {
  int32_t type = 0;
  Ok(field.get_Type(&type));
  return type;
}

// Only text and memo fields are counted, sampled or translated. Fields of any other type in the
// selection are passed over.
bool IsTextType(int32_t type) { return type == kDbText || type == kDbMemo; }

// A table-type record set of `table`, closed when it goes (a close that
// fails then is of no use to anyone).
class TableRecords {
 public:
  // Opens the record set as table-type (kDbOpenTable) on the table's name. Present checks that a
  // record set came back.
  TableRecords(IDaoDatabase& db, std::string_view table) {
    Ok(db.OpenRecordset(pc::Bstr::FromAnsi(table).Get(), kDbOpenTable, records_.Put()));
    Present(records_.Get());
  }
  // Closes only while records_ still holds the record set. After Close() has moved it out, this
  // does nothing, so the record set is never closed twice.
  ~TableRecords() {
    if (records_) records_->Close();
  }
  // Copying is barred because two copies would each close the same record set.
  TableRecords(const TableRecords&) = delete;
  TableRecords& operator=(const TableRecords&) = delete;

  IDaoRecordset& operator*() const { return *records_.Get(); }
  IDaoRecordset* operator->() const { return records_.Get(); }
  // EOF comes back as a VARIANT_BOOL. Any nonzero value counts as past the last record.
  bool AtEnd() const {
    VARIANT_BOOL eof = 0;
    Ok(records_->get_EOF(&eof));
    return eof != 0;
  }
  // Returns the record count the record set itself reports.
  int32_t Count() const {
    int32_t count = 0;
    Ok(records_->get_RecordCount(&count));
    return count;
  }
  // The record set's fields of `names` that are text or memo fields, in
  // list order.
  std::vector<ComPtr<IDaoField>> TextFields(const std::vector<std::string>& names) const {
    // Every name must be a field of the record set. FieldByName checks each lookup, so an unknown
    // name ends the call, and only the type test drops names.
    ComPtr<IDaoFields> fields;
    Ok(records_->get_Fields(fields.Put()));
    std::vector<ComPtr<IDaoField>> out;
    for (const std::string& name : names) {
      ComPtr<IDaoField> field = FieldByName(*Present(fields.Get()), name);
      if (IsTextType(TypeOf(*field.Get()))) out.push_back(std::move(field));
    }
    return out;
  }
  // The pointer is moved out before the call, so the destructor finds nothing to close even when
  // this close fails. Such a failure reaches the caller through Ok.
  void Close() {
    ComPtr<IDaoRecordset> records = std::move(records_);
    Ok(records->Close());
  }

 private:
  // The open record set, or empty once Close has run.
  ComPtr<IDaoRecordset> records_;
};

// The current record's value of `field`; none for a null, which is passed
// over rather than ending the whole translation.
std::optional<std::string> ValueOf(IDaoField& field) {
  Variant value;
  Ok(field.get_Value(&value));
  // Both a null and an empty variant give none. An empty string is still returned as text.
  if (value.type() == kVtNull || value.type() == kVtEmpty) return std::nullopt;
  return value.text();
}

}  // namespace

// Counts the names in `fields` whose table-definition type is text or memo, without opening a
// record set. For example, {Name text, Age long, Notes memo} gives 2. A name listed twice is
// counted twice.
int32_t CountTextFields(IDaoDatabase& db, std::string_view table,
                        const std::vector<std::string>& fields) {
  ComPtr<IDaoFields> defs = FieldsOf(db, table);
  int32_t count = 0;
  for (const std::string& name : fields) {
    if (IsTextType(TypeOf(*FieldByName(*defs.Get(), name).Get()))) ++count;
  }
  return count;
}

// Builds a sample from the selected text fields, record by record, and returns the direction
// SelectTranslationLanguage picks for it. TranslateTable takes -1 as no choice.
int32_t GetTableLanguage(IUnknown* host, IDaoDatabase& db, std::string_view table,
                         const std::vector<std::string>& fields) {
  std::string sample;
  {
    // The block closes the record set before the language dialog opens.
    TableRecords records(db, table);
    const std::vector<ComPtr<IDaoField>> text_fields = records.TextFields(fields);
    // The length is checked after every field, not only after every record. The sample can
    // therefore exceed kTableSampleLength by at most one value and its line break. For example,
    // with a limit of 1000, a 50-byte value added at 990 bytes ends the loop at 1042.
    while (sample.size() <= kTableSampleLength && !records.AtEnd()) {
      for (const ComPtr<IDaoField>& field : text_fields) {
        // A null adds nothing, but its line break is still added.
        sample += ValueOf(*field.Get()).value_or(std::string());
        sample += "\r\n";
        if (sample.size() > kTableSampleLength) break;
      }
      // This runs even after the inner break, and the outer test then ends the loop.
      Ok(records->MoveNext());
    }
    // The close is explicit so that a failing close is reported; the destructor then finds nothing
    // left.
    records.Close();
  }
  return SelectTranslationLanguage(host, sample);
}

// Walks every record from the first and translates, in place, each non-null text or memo field
// among the selected ones. It stops early if the progress window is cancelled.
void TranslateTableRecords(IDaoDatabase& db, std::string_view table,
                           const std::vector<std::string>& fields) {
  TableRecords records(db, table);
  const std::vector<ComPtr<IDaoField>> text_fields = records.TextFields(fields);
  // The sizes do not change while the table is open.
  std::vector<int32_t> limits;
  // limits[i] belongs to text_fields[i]. A text field's limit is its defined size, with a negative
  // size taken as 0. A memo field gets -1, meaning no limit.
  for (const ComPtr<IDaoField>& field : text_fields) {
    int32_t size = 0;
    if (TypeOf(*field.Get()) == kDbText) Ok(field->get_Size(&size));
    limits.push_back(TypeOf(*field.Get()) == kDbText ? std::max(size, 0) : -1);
  }
  // Counts the records handled so far, so the progress position after the first record is 1.
  int32_t n = 1;
  while (!records.AtEnd()) {
    // Every record is put in edit mode, but Update runs only when at least one field was set. A
    // record whose selected fields are all null is therefore left as it was.
    Ok(records->Edit());
    bool written = false;
    for (size_t i = 0; i < text_fields.size(); ++i) {
      IDaoField& field = *text_fields[i].Get();
      const std::optional<std::string> value = ValueOf(field);
      if (!value) continue;
      std::string translated = TranslateFormText(*value);
      // A translation longer than a text field's size is cut to that many bytes. For example, a
      // 63-byte result in a size-50 field keeps its first 50 bytes.
      if (limits[i] >= 0 && translated.size() > static_cast<size_t>(limits[i]))
        translated.resize(limits[i]);
      const Variant text = Variant::Text(translated);
      Ok(field.put_Value(&text));
      written = true;
    }
    if (written) Ok(records->Update());
    Ok(records->MoveNext());
    // Cancel is checked only after the record is written and passed, so the record in hand when
    // the user cancels stays translated.
    SetProgressPos(n);
    if (IsProgressCancelled()) break;
    ++n;
  }
  // Moves the bar to the full count on every way out of the loop, cancel included.
  SetProgressPos(records.Count());
  records.Close();
}

// With controls present, the form applies its texts and lists the tables. It then lists the fields
// of the table the combo shows, which is the first table listed.
void TableForm::OnLoad() {
  if (controls_ == nullptr) return;
  SetFormTexts();
  FillTableList();
  FillFieldList(controls_->Text(kSelTableCombo));
}

// Clicks that arrive while the form is busy are dropped. BusyScope marks the form busy until the
// handler returns. After an import, both lists are filled again, because the import may have added
// a table.
void TableForm::OnClick(std::string_view control) {
  if (!Idle()) return;
  const BusyScope busy(busy_);
  if (control == kCmdImport) {
    ImportTable();
    FillTableList();
    FillFieldList(controls_->Text(kSelTableCombo));
  } else if (control == kCmdOptions) {
    ShowOptions();
  } else if (control == kCmdTranslate) {
    TranslateTable();
  } else if (control == kCmdView) {
    OpenTableView(controls_->Text(kSelTableCombo));
  } else if (control == kCmdClose) {
    controls_->Close();
  }
}

// Only a change of the table combo matters here. It refills the field list and selects all of its
// fields.
void TableForm::OnChange(std::string_view control) {
  if (!Idle() || control != kSelTableCombo) return;
  FillFieldList(controls_->Text(kSelTableCombo));
  SelectAllFields();
}

// Loads the texts for the current interface language, then puts them on the title, labels,
// tooltips and buttons.
void TableForm::SetFormTexts() {
  TableFormTexts texts;
  LoadTableFormTexts(texts);
  controls_->SetTitle(texts.title);
  controls_->SetText(kSelTableLabel, texts.table_label);
  controls_->SetText(kSelFieldLabel, texts.field_label);
  controls_->SetToolTip(kSelTableCombo, texts.table_tip);
  controls_->SetToolTip(kSelFieldList, texts.field_tip);
  controls_->SetText(kCmdImport, texts.import_button);
  controls_->SetText(kCmdOptions, texts.options_button);
  controls_->SetText(kCmdTranslate, texts.translate_button);
  controls_->SetText(kCmdView, texts.view_button);
  controls_->SetText(kCmdClose, texts.close_button);
}

// Gives the host's current database; Present checks that one is open.
ComPtr<IDaoDatabase> TableForm::Database() const {
  ComPtr<IDaoDatabase> db;
  Ok(HostAs<IAccessApplication>(host_.Get())->CurrentDb(db.Put()));
  Present(db.Get());
  return db;
}

// Clears the combo, then adds each table that is neither hidden nor a system object. The first one
// added becomes the combo's text. Returns the number listed, or 0 on an AutomationError; tables
// added before the error stay in the list.
int32_t TableForm::FillTableList() {
  if (controls_ == nullptr) return 0;
  controls_->ClearItems(kSelTableCombo);
  controls_->SetText(kSelTableCombo, "");
  int32_t listed = 0;
  try {
    ComPtr<IDaoTableDefs> tables;
    Ok(Database()->get_TableDefs(tables.Put()));
    int32_t count = 0;
    Ok(Present(tables.Get())->get_Count(&count));
    // The table collection is walked by index from 1 to count.
    for (int32_t i = 1; i <= count; ++i) {
      ComPtr<IDaoTableDef> def;
      Ok(tables->Item(i, def.Put()));
      int32_t attributes = 0;
      Ok(Present(def.Get())->get_Attributes(&attributes));
      if ((attributes & kDbHiddenObject) != 0 || (attributes & kDbSystemObject) != 0) continue;
      const std::string text = NameOf(*def.Get());
      controls_->AddItem(kSelTableCombo, text);
      if (++listed == 1) controls_->SetText(kSelTableCombo, text);
    }
  } catch (const AutomationError&) {
    return 0;
  }
  return listed;
}

// Lists every field of `table`, whatever its type, and returns the field count. An unknown table
// name fails the lookup, so the result is 0 and the list stays empty.
int32_t TableForm::FillFieldList(std::string_view table) {
  if (controls_ == nullptr) return 0;
  controls_->ClearItems(kSelFieldList);
  try {
    ComPtr<IDaoFields> fields = FieldsOf(*Database().Get(), table);
    int32_t count = 0;
    Ok(fields->get_Count(&count));
    for (int32_t i = 1; i <= count; ++i) {
      ComPtr<IDaoField> field;
      Ok(fields->Item(i, field.Put()));
      controls_->AddItem(kSelFieldList, NameOf(*Present(field.Get())));
    }
    return count;
  } catch (const AutomationError&) {
    return 0;
  }
}

// Marks every item of the field list as selected.
void TableForm::SelectAllFields() {
  if (controls_ == nullptr) return;
  for (size_t i = 0, n = controls_->ItemCount(kSelFieldList); i < n; ++i)
    controls_->SetSelected(kSelFieldList, i, true);
}

void TableForm::DeselectAllFields() {
  if (controls_ == nullptr) return;
  for (size_t i = 0, n = controls_->ItemCount(kSelFieldList); i < n; ++i)
    controls_->SetSelected(kSelFieldList, i, false);
}

// Collects the names of the selected fields in list order. If more than kMaxSelectedFields are
// selected, it raises error 9, which TranslateTable catches, ending the translation with no
// message. For example, with a maximum of 10, the eleventh selected item raises it.
std::vector<std::string> TableForm::GetSelectedFields() const {
  std::vector<std::string> fields;
  if (controls_ == nullptr) return fields;
  for (size_t i = 0, n = controls_->ItemCount(kSelFieldList); i < n; ++i) {
    if (!controls_->IsSelected(kSelFieldList, i)) continue;
    if (fields.size() == kMaxSelectedFields)
      throw AutomationError({kSubscriptOutOfRange, "Subscript out of range"});
    fields.push_back(controls_->Item(kSelFieldList, i));
  }
  return fields;
}

void TableForm::TranslateTable() {
  const std::string table = controls_->Text(kSelTableCombo);
  try {
    ComPtr<IDaoDatabase> db = Database();
    const std::vector<std::string> fields = GetSelectedFields();
    int32_t records = 0;
    {
      // The records are counted through their own record set, which is closed before the sample
      // and the translation each open another.
      TableRecords counted(*db.Get(), table);
      records = counted.Count();
      counted.Close();
    }
    const int32_t text_fields = CountTextFields(*db.Get(), table, fields);
    // Shows a message and stops when no field is selected, the table has no records, or none of
    // the selected fields is text or memo.
    if (fields.empty() || records == 0 || text_fields == 0) {
      ShowAddInMessage(State().MsgNothingToTranslate, platform::ui::kMbOk);
      return;
    }
    const int32_t direction = GetTableLanguage(host_.Get(), *db.Get(), table, fields);
    // A direction of -1 means the language dialog gave no choice, so nothing is translated.
    if (direction == -1) return;
    StartTranslation(direction);
    // A progress window left open by an error would outlive the form: it
    // closes on every way out.
    ProgressWindow progress;
    // The progress range is the record count, the same number TranslateTableRecords ends the bar
    // on.
    SetProgressRange(records);
    TranslateTableRecords(*db.Get(), table, fields);
    // Only a translation that ran to its end clears the selection.
    DeselectAllFields();
    progress.Close();
  } catch (const AutomationError&) {
    // The action ends without a message; the records updated so far stay.
  }
}

// Runs the host's own import command. A failure is swallowed, and OnClick refills the lists either
// way.
void TableForm::ImportTable() {
  try {
    Ok(ActionsOf(host_.Get())->RunCommand(kAcCmdImport));
  } catch (const AutomationError&) {
  }
}

// Opens the table in normal view for editing; a failure is swallowed.
void TableForm::OpenTableView(std::string_view table) {
  try {
    Ok(ActionsOf(host_.Get())->OpenTable(pc::Bstr::FromAnsi(table).Get(), kAcViewNormal, kAcEdit));
  } catch (const AutomationError&) {
  }
}

// Without a running engine object there are no options to show.
void TableForm::ShowOptions() {
  lingoport::IVlmApplication* engine = State().EngineApp.Get();
  if (engine == nullptr) return;
  // A failed dialog shows nothing more.
  ShowEngineOptions(*engine);
}

}  // namespace vlmtrd
