// The database host's objects: application, DoCmd, the current database,
// its table definitions, fields and table-type record sets.
#include <charconv>
#include <cmath>

#include "access_state.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace access_objects {

using State = AccessState;

// Sets the description a person sees and returns kDaoError.
HRESULT DaoFailure(const std::string& description) { return SetErrorDescription(kDaoError, description); }

// Where a record set stands in its table; shared with the fields it hands
// out, which read and write its current record.
struct Cursor {
  // The host adds and removes no records: they are listed once.
  explicit Cursor(OutlineNode* of) : table(of), records(OutlineChildren(*of, "record")) {}
  OutlineNode* table;
  std::vector<OutlineNode*> records;
  // Past the last record, position equals the record count, which is what EOF reports.
  size_t position = 0;  // among the record lines; their count: at the end
  // While true, buffer stands in for the current record: fields read and write it until Update
  // stores it or MoveNext drops it.
  bool editing = false;
  std::vector<std::string> buffer;  // the record being edited
  // Once set by Close, every record-set member fails, and so does every field value read or
  // written through this cursor.
  bool closed = false;

  const std::vector<OutlineNode*>& Records() const { return records; }
};

class FieldImpl final : public HostObject<State, IDaoField> {
 public:
  // A field of a table definition (no cursor) or of a record set.
  FieldImpl(std::shared_ptr<State> state, OutlineNode* field, size_t index, std::shared_ptr<Cursor> cursor)
      : HostObject(std::move(state)), field_(field), index_(index), cursor_(std::move(cursor)) {}
  HRESULT get_Name(BSTR* name) override {
    return Call("Field.Name", [&] { return OutText(field_->item(0), name); });
  }
  HRESULT get_Type(int32_t* type) override {
    return Call("Field.Type", [&] { return Out(Type(), type); });
  }
  HRESULT get_Size(int32_t* size) override {
    // Only a text field has a size, its third item; a memo or number field gives 0.
    return Call("Field.Size", [&] { return Out(Type() == kDbText ? std::stoi(field_->item(2)) : 0, size); });
  }
  HRESULT get_Value(Variant* value) override {
    return Call("Field.Value", field_->item(0), [&] {
      if (!value) return E_POINTER;
      const std::string* item = nullptr;
      if (const HRESULT hr = Current(item); Failed(hr)) return hr;
      const bool text = Type() == kDbText || Type() == kDbMemo;
      // An empty item in a number field fails instead of reading as 0.
      if (item->empty() && !text) return DaoFailure("The value is no number.");
      if (*item == kNullItem) {
        *value = Variant::Null();
      } else if (text) {
        *value = Variant::Text(*item);
      } else {
        // The parse result is not checked: CheckTable and ItemOf only let whole finite numbers
        // into a number field.
        double number = 0;  // checked when read or written
        std::from_chars(item->data(), item->data() + item->size(), number);
        *value = Variant::Number(number);
      }
      return S_OK;
    });
  }
  HRESULT put_Value(const Variant* value) override {
    return Call("Field.Value=", field_->item(0), [&] {
      if (!value) return E_POINTER;
      // Writing needs a record set with an edit begun by Edit. A table definition's field has no
      // cursor and always fails here.
      if (!cursor_ || cursor_->closed || !cursor_->editing) {
        return DaoFailure("Update or CancelUpdate without AddNew or Edit.");
      }
      std::string item;
      if (const HRESULT hr = ItemOf(*value, item); Failed(hr)) return hr;
      // Edit sized the buffer to the table's field count, so index_ lies within it.
      cursor_->buffer[index_] = std::move(item);
      return S_OK;
    });
  }

 private:
  int32_t Type() const { return std::stoi(field_->item(1)); }  // checked when read

  // The item the current record holds for this field (the edit's, while
  // editing; the null item past the values written).
  HRESULT Current(const std::string*& item) const {
    if (!cursor_) return DaoFailure("A table definition's field has no value.");
    if (cursor_->closed) return DaoFailure("The record set is closed.");
    if (cursor_->editing) {
      item = &cursor_->buffer[index_];
      return S_OK;
    }
    const auto& records = cursor_->Records();
    if (cursor_->position >= records.size()) return DaoFailure("No current record.");
    const auto& items = records[cursor_->position]->items;
    // A record line shorter than the field list reads its missing trailing values as null.
    item = index_ < items.size() ? &items[index_] : &kNullItem;
    return S_OK;
  }

  // The item a value makes for this field.
  HRESULT ItemOf(const Variant& value, std::string& item) const {
    // Null is taken for a field of any type.
    if (value.type() == kVtNull) {
      item = kNullItem;
      return S_OK;
    }
    if (Type() == kDbText || Type() == kDbMemo) {
      if (value.type() != kVtText) return DaoFailure("A text field takes a text.");
      item = value.text();
      if (item.find('\0') != std::string::npos) return DaoFailure("A text holds no NUL.");
      if (Type() == kDbText && item.size() > std::stoul(field_->item(2))) {
        return DaoFailure("The field is too small to accept the amount of data you attempted to add.");
      }
      return S_OK;
    }
    // Only a number variant is taken, so a date, boolean or text is refused even when it would
    // make a number.
    if (value.type() != kVtNumber || !std::isfinite(value.number())) return DaoFailure("The field takes a number.");
    char text[32];
    // The number is stored in its shortest round-trip form, so 2.5 becomes "2.5"; 32 characters
    // hold any double's shortest form.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value.number());
    item.assign(text, end);
    return S_OK;
  }

  OutlineNode* field_;
  size_t index_;
  std::shared_ptr<Cursor> cursor_;
};

class FieldsImpl final : public HostObject<State, IDaoFields> {
 public:
  FieldsImpl(std::shared_ptr<State> state, OutlineNode* table, std::shared_ptr<Cursor> cursor)
      : HostObject(std::move(state)), fields_(OutlineChildren(*table, "field")), cursor_(std::move(cursor)) {}
  HRESULT get_Count(int32_t* count) override {
    return Call("Fields.Count", [&] { return Out(fields_.size(), count); });
  }
  HRESULT Item(int32_t index, IDaoField** field) override {
    return Call("Fields.Item", std::to_string(index), [&] {
      // Indexes are 1-based: Item(1) is the first field line, and 0 or more than the count fails.
      if (index < 1 || static_cast<size_t>(index) > fields_.size()) {
        return SetErrorDescription(kBadIndex, "Item not found in this collection.");
      }
      return OutField(static_cast<size_t>(index - 1), field);
    });
  }
  HRESULT ItemByName(BSTR name, IDaoField** field) override {
    std::string wanted = InText(name);
    return Call("Fields.Item", wanted, [&] {
      for (size_t i = 0; i < fields_.size(); ++i) {
        // The first field with exactly that name, compared case by case, is returned.
        if (fields_[i]->item(0) == wanted) return OutField(i, field);
      }
      return SetErrorDescription(kBadIndex, "Item not found in this collection.");
    });
  }

 private:
  HRESULT OutField(size_t i, IDaoField** field) {
    // Each call makes a new field object sharing this collection's cursor, so every field of one
    // record set follows the same current record.
    return OutNew<IDaoField, FieldImpl>(field, state_, fields_[i], i, cursor_);
  }

  std::vector<OutlineNode*> fields_;
  std::shared_ptr<Cursor> cursor_;
};

class RecordsetImpl final : public HostObject<State, IDaoRecordset> {
 public:
  RecordsetImpl(std::shared_ptr<State> state, OutlineNode* table)
      : HostObject(std::move(state)), cursor_(std::make_shared<Cursor>(table)) {}
  HRESULT get_RecordCount(int32_t* count) override {
    // The count is every record of the table, whatever the position.
    return Open("Recordset.RecordCount", [&] { return Out(cursor_->Records().size(), count); });
  }
  HRESULT get_EOF(VARIANT_BOOL* eof) override {
    return Open("Recordset.EOF", [&] { return OutBool(cursor_->position >= cursor_->Records().size(), eof); });
  }
  HRESULT MoveNext() override {
    return Open("Recordset.MoveNext", [&] {
      // MoveNext from the end fails; a table with no records is at EOF from the start.
      if (cursor_->position >= cursor_->Records().size()) return DaoFailure("No current record.");
      cursor_->editing = false;  // moving on drops an edit not updated
      ++cursor_->position;
      return S_OK;
    });
  }
  HRESULT Edit() override {
    return Open("Recordset.Edit", [&] {
      const auto& records = cursor_->Records();
      if (cursor_->position >= records.size()) return DaoFailure("No current record.");
      // The current record's values are copied and padded with nulls to the field count. For
      // example, a record holding only "a" in a three-field table gives {"a", null, null}.
      cursor_->buffer = records[cursor_->position]->items;
      cursor_->buffer.resize(OutlineChildren(*cursor_->table, "field").size(), kNullItem);
      cursor_->editing = true;
      return S_OK;
    });
  }
  HRESULT Update() override {
    return Open("Recordset.Update", [&] {
      if (!cursor_->editing) return DaoFailure("Update or CancelUpdate without AddNew or Edit.");
      // Nulls at the end are written as missing values, as the fixture
      // gives them.
      auto items = std::move(cursor_->buffer);
      while (!items.empty() && items.back() == kNullItem) items.pop_back();
      // The new values go into the record's outline line itself, so later reads and the written
      // fixture see them. Position is valid here because Edit checked it and MoveNext ends the
      // edit.
      cursor_->Records()[cursor_->position]->items = std::move(items);
      cursor_->editing = false;
      return S_OK;
    });
  }
  HRESULT Close() override {
    return Open("Recordset.Close", [&] {
      // Close only marks the cursor; a second Close fails through Open like any other member.
      cursor_->closed = true;
      return S_OK;
    });
  }
  HRESULT get_Fields(IDaoFields** fields) override {
    // The fields share this record set's cursor, so they read its current record and fail once it
    // closes.
    return Open("Recordset.Fields",
                [&] { return OutNew<IDaoFields, FieldsImpl>(fields, state_, cursor_->table, cursor_); });
  }

 private:
  // A member of an open record set.
  template <class Body>
  HRESULT Open(const char* member, Body&& body) {
    // The closed check runs before every member body, so nothing of a closed record set runs.
    return Call(member, [&]() -> HRESULT {
      if (cursor_->closed) return DaoFailure("Object invalid or no longer set.");
      return body();
    });
  }

  std::shared_ptr<Cursor> cursor_;
};

class TableDefImpl final : public HostObject<State, IDaoTableDef> {
 public:
  TableDefImpl(std::shared_ptr<State> state, OutlineNode* table) : HostObject(std::move(state)), table_(table) {}
  HRESULT get_Name(BSTR* name) override {
    return Call("TableDef.Name", [&] { return OutText(table_->item(0), name); });
  }
  HRESULT get_Attributes(int32_t* attributes) override {
    return Call("TableDef.Attributes", [&] { return Out(TableAttributes(*table_), attributes); });
  }
  HRESULT get_Fields(IDaoFields** fields) override {
    // With no cursor, these fields give a name, type and size but fail on Value.
    return Call("TableDef.Fields", [&] { return OutNew<IDaoFields, FieldsImpl>(fields, state_, table_, nullptr); });
  }

 private:
  OutlineNode* table_;
};

class TableDefsImpl final : public HostObject<State, IDaoTableDefs> {
 public:
  using HostObject::HostObject;
  HRESULT get_Count(int32_t* count) override {
    return Call("TableDefs.Count", [&] { return Out(state_->Tables().size(), count); });
  }
  HRESULT Item(int32_t index, IDaoTableDef** table) override {
    return Call("TableDefs.Item", std::to_string(index), [&] {
      // Tables are listed again on each call, so the index runs over the outline as it now stands.
      const auto tables = state_->Tables();
      if (index < 1 || static_cast<size_t>(index) > tables.size()) {
        return SetErrorDescription(kBadIndex, "Item not found in this collection.");
      }
      return OutNew<IDaoTableDef, TableDefImpl>(table, state_, tables[index - 1]);
    });
  }
  HRESULT ItemByName(BSTR name, IDaoTableDef** table) override {
    std::string wanted = InText(name);
    return Call("TableDefs.Item", wanted, [&] {
      OutlineNode* found = state_->Table(wanted);
      if (found == nullptr) return SetErrorDescription(kBadIndex, "Item not found in this collection.");
      return OutNew<IDaoTableDef, TableDefImpl>(table, state_, found);
    });
  }
};

class DatabaseImpl final : public HostObject<State, IDaoDatabase> {
 public:
  using HostObject::HostObject;
  HRESULT get_TableDefs(IDaoTableDefs** tables) override {
    return Call("Database.TableDefs", [&] { return OutNew<IDaoTableDefs, TableDefsImpl>(tables, state_); });
  }
  HRESULT OpenRecordset(BSTR name, int32_t type, IDaoRecordset** records) override {
    std::string wanted = InText(name);
    return Call("Database.OpenRecordset", wanted + "," + std::to_string(type), [&] {
      OutlineNode* table = state_->Table(wanted);
      // The name is checked before the type, so a missing table is reported even when the type is
      // also refused.
      if (table == nullptr) return DaoFailure("The table '" + wanted + "' does not exist.");
      if (type != kDbOpenTable) return DaoFailure("Only table-type record sets are open here.");
      return OutNew<IDaoRecordset, RecordsetImpl>(records, state_, table);
    });
  }
};

class DoCmdImpl final : public HostObject<State, IAccessDoCmd> {
 public:
  using HostObject::HostObject;
  HRESULT RunCommand(int32_t command) override {
    return Call("DoCmd.RunCommand", std::to_string(command), [&] {
      // The command is only recorded, in call order, for AccessHost::commands(); nothing is run.
      state_->commands.push_back(command);
      return S_OK;
    });
  }
  HRESULT OpenTable(BSTR name, int32_t view, int32_t data_mode) override {
    // The record is built before Call so that its name serves as the call's argument text. It is
    // kept only when the table exists, and a missing table fails with the host's error rather than
    // kDaoError.
    OpenTableRecord record{InText(name), view, data_mode};
    return Call("DoCmd.OpenTable", record.name, [&] {
      if (state_->Table(record.name) == nullptr) {
        return HostFailure("The table '" + record.name + "' does not exist.");
      }
      state_->opened.push_back(record);
      return S_OK;
    });
  }
};

class ApplicationImpl final : public ApplicationObject<State, IAccessApplication> {
 public:
  explicit ApplicationImpl(std::shared_ptr<State> state) : ApplicationObject(std::move(state)) {}
  HRESULT CurrentDb(IDaoDatabase** database) override {
    return Call("Application.CurrentDb", [&] { return OutNew<IDaoDatabase, DatabaseImpl>(database, state_); });
  }
  HRESULT get_DoCmd(IAccessDoCmd** actions) override {
    return Call("Application.DoCmd", [&] { return OutNew<IAccessDoCmd, DoCmdImpl>(actions, state_); });
  }
};

}  // namespace access_objects
}  // namespace

ComPtr<IUnknown> MakeAccessApplication(std::shared_ptr<AccessState> state) {
  ComPtr<IUnknown> unknown;
  // A new application object over the state, handed back as its IUnknown.
  ComPtr<IAccessApplication>(new access_objects::ApplicationImpl(std::move(state))).As(unknown);
  return unknown;
}

}  // namespace office_hosts::memory
