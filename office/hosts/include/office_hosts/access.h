// The database host's object model: the members the add-in uses, the
// application's current database through its data-access objects and its
// DoCmd actions.
//
// An object answering IAccessApplication is the database host. Its tables
// hold fields and records; a table-type record set reads and writes one
// table's records in place. Conventions as in command_bars.h; a field's
// value is a Variant (variant.h): a text, a number, or kVtNull.
#pragma once

#include <cstdint>

#include "office_hosts/command_bars.h"
#include "office_hosts/variant.h"

namespace office_hosts {

enum : int32_t {
  // Field types.
  kDbText = 10,  // a text of at most Size characters
  kDbMemo = 12,  // a text without a limit
  // Table attributes.
  kDbHiddenObject = 1,
  kDbSystemObject = static_cast<int32_t>(0x80000002u),
  // Record set types.
  kDbOpenTable = 1,
  // DoCmd.RunCommand's import command; OpenTable's datasheet view and
  // editing mode.
  kAcCmdImport = 257,
  kAcViewNormal = 0,
  kAcEdit = 1,
};

// A data-access failure: no current record, an update without an edit, a
// value that does not fit the field; the description says which.
inline constexpr HRESULT kDaoError = MakeHresult(0x800A0BB9);

class IDaoField : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("7B4E2A19-C6D3-4F85-9A0E-1D8C5B3F7E62");
  virtual HRESULT get_Name(BSTR* name) = 0;
  virtual HRESULT get_Type(int32_t* type) = 0;
  // The most characters of a text field; 0 for the other types.
  virtual HRESULT get_Size(int32_t* size) = 0;
  // The current record's value (a record set's fields only; a table
  // definition's fields have none). kDaoError at the end of the records.
  virtual HRESULT get_Value(Variant* value) = 0;
  // Only while the record set edits its record; a text longer than a text
  // field's Size, or a value of the wrong kind, is kDaoError.
  virtual HRESULT put_Value(const Variant* value) = 0;

 protected:
  ~IDaoField() = default;
};

class IDaoFields : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("E2C9F057-3A8B-4D16-B4E7-0F5A9C2D8B31");
  virtual HRESULT get_Count(int32_t* count) = 0;
  // By position from 1.
  virtual HRESULT Item(int32_t index, IDaoField** field) = 0;
  virtual HRESULT ItemByName(BSTR name, IDaoField** field) = 0;

 protected:
  ~IDaoFields() = default;
};

class IDaoRecordset : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("5A0D8C3E-91F6-4B27-8E5C-D3A7B1F0E649");
  virtual HRESULT get_RecordCount(int32_t* count) = 0;
  virtual HRESULT get_EOF(VARIANT_BOOL* eof) = 0;
  virtual HRESULT MoveNext() = 0;
  // Starts editing the current record; its values are written by Update.
  virtual HRESULT Edit() = 0;
  // Writes the edited record; kDaoError without Edit.
  virtual HRESULT Update() = 0;
  // Ends the record set (an edit not updated is lost); its members fail
  // afterwards.
  virtual HRESULT Close() = 0;
  virtual HRESULT get_Fields(IDaoFields** fields) = 0;

 protected:
  ~IDaoRecordset() = default;
};

class IDaoTableDef : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("C8F16B4A-2E07-4D93-A5C1-7B3E0D9F2A58");
  virtual HRESULT get_Name(BSTR* name) = 0;
  // kDbHiddenObject, kDbSystemObject and other bits.
  virtual HRESULT get_Attributes(int32_t* attributes) = 0;
  virtual HRESULT get_Fields(IDaoFields** fields) = 0;

 protected:
  ~IDaoTableDef() = default;
};

class IDaoTableDefs : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("19D5E7A3-F0C2-4B68-9D4E-A6C3F8B1E027");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IDaoTableDef** table) = 0;
  virtual HRESULT ItemByName(BSTR name, IDaoTableDef** table) = 0;

 protected:
  ~IDaoTableDefs() = default;
};

class IDaoDatabase : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("A3B70E5D-84C1-4F29-B6D8-2E9F5A0C7B14");
  virtual HRESULT get_TableDefs(IDaoTableDefs** tables) = 0;
  // The table `name`'s records; only kDbOpenTable is built. kDaoError for
  // an unknown table.
  virtual HRESULT OpenRecordset(BSTR name, int32_t type, IDaoRecordset** records) = 0;

 protected:
  ~IDaoDatabase() = default;
};

// The application's actions; each is recorded and does nothing more,
// except that OpenTable refuses an unknown table.
class IAccessDoCmd : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("6E2F9B81-D5A4-4C03-8F7B-C1E0A3D6B952");
  virtual HRESULT RunCommand(int32_t command) = 0;
  virtual HRESULT OpenTable(BSTR name, int32_t view, int32_t data_mode) = 0;

 protected:
  ~IAccessDoCmd() = default;
};

class IAccessApplication : public IOfficeApplication {
 public:
  static constexpr IID kIid = MakeGuid("D0A46C2F-7B19-4E85-A3F6-9C2D1E8B5F07");
  virtual HRESULT CurrentDb(IDaoDatabase** database) = 0;
  virtual HRESULT get_DoCmd(IAccessDoCmd** actions) = 0;

 protected:
  ~IAccessApplication() = default;
};

}  // namespace office_hosts
