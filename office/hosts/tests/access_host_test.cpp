// The database host through the interfaces an add-in uses.
#include "office_hosts/memory/access_host.h"

#include "document_host_support.h"

namespace office_hosts_test {
namespace {

using platform::component::VARIANT_FALSE;
using platform::component::VARIANT_TRUE;

// Each helper checks its call with a non-fatal EXPECT, so a failed call still returns its possibly
// null pointer and the test goes on to fail at its first use.
class AccessHostTest : public DocumentHostTest {
 protected:
  ComPtr<IDaoDatabase> Database(AccessHost& host) {
    ComPtr<IDaoDatabase> db;
    EXPECT_EQ(AppAs<IAccessApplication>(host)->CurrentDb(db.Put()), S_OK);
    return db;
  }
  // Each call asks the application for the database again and opens a table-type recordset
  // positioned on the table's first record.
  ComPtr<IDaoRecordset> Records(AccessHost& host, const char* table) {
    ComPtr<IDaoRecordset> records;
    EXPECT_EQ(Database(host)->OpenRecordset(Bstr::FromAnsi(table).Get(), kDbOpenTable, records.Put()), S_OK);
    return records;
  }
  // The tests pass 1-based positions here: 1 is Name, 2 is Notes and 3 is Visits in kDatabase.
  static ComPtr<IDaoField> Field(IDaoRecordset& records, int32_t index) {
    ComPtr<IDaoFields> fields;
    ComPtr<IDaoField> field;
    EXPECT_EQ(records.get_Fields(fields.Put()), S_OK);
    EXPECT_EQ(fields->Item(index, field.Put()), S_OK);
    return field;
  }
};

// Tab-separated outline: a table line with an optional attributes number, then indented field
// lines (name, type, and a size only for type 10) and record lines. The tests read type 10 back as
// kDbText, 12 as kDbMemo, attributes 0x80000002 as kDbSystemObject and 1 as kDbHiddenObject, and
// Bob's `\0` as a null value.
constexpr const char* kDatabase =
    "table\tCustomers\n"
    "\tfield\tName\t10\t8\n"
    "\tfield\tNotes\t12\n"
    "\tfield\tVisits\t4\n"
    "\trecord\tAnn\tLikes tea\t3\n"
    "\trecord\tBob\t\\0\t4\n"
    "table\tMSysObjects\t0x80000002\n"
    "\tfield\tId\t4\n"
    "table\tSecret\t1\n"
    "table\tOrders\t0\n";

// The four tables come back in fixture order, and a table with no attributes, or with 0, reads as
// 0.
TEST_F(AccessHostTest, HiddenAndSystemTablesCarryTheirBits) {
  auto host = Open<AccessHost>(kDatabase);
  ComPtr<IDaoTableDefs> tables;
  ASSERT_EQ(Database(*host)->get_TableDefs(tables.Put()), S_OK);
  int32_t count = 0;
  ASSERT_EQ(tables->get_Count(&count), S_OK);
  ASSERT_EQ(count, 4);
  const struct {
    const char* name;
    int32_t attributes;
  } expected[] = {{"Customers", 0}, {"MSysObjects", kDbSystemObject}, {"Secret", kDbHiddenObject}, {"Orders", 0}};
  // The collection counts from 1, so expected[i - 1] is the matching row.
  for (int32_t i = 1; i <= count; ++i) {
    ComPtr<IDaoTableDef> table;
    ASSERT_EQ(tables->Item(i, table.Put()), S_OK);
    EXPECT_EQ(TextOf(table.Get(), &IDaoTableDef::get_Name), expected[i - 1].name);
    int32_t attributes = -1;
    EXPECT_EQ(table->get_Attributes(&attributes), S_OK);
    EXPECT_EQ(attributes, expected[i - 1].attributes);
  }
  // The fields of a definition: names, types, the text field's size.
  ComPtr<IDaoTableDef> customers;
  ComPtr<IDaoFields> fields;
  ASSERT_EQ(tables->ItemByName(Bstr::FromAnsi("Customers").Get(), customers.Put()), S_OK);
  ASSERT_EQ(customers->get_Fields(fields.Put()), S_OK);
  // Only the text field carries a size; the memo and number fields report 0.
  const struct {
    const char* name;
    int32_t type, size;
  } columns[] = {{"Name", kDbText, 8}, {"Notes", kDbMemo, 0}, {"Visits", 4, 0}};
  for (int32_t i = 1; i <= 3; ++i) {
    ComPtr<IDaoField> field;
    ASSERT_EQ(fields->Item(i, field.Put()), S_OK);
    int32_t type = 0, size = -1;
    EXPECT_EQ(TextOf(field.Get(), &IDaoField::get_Name), columns[i - 1].name);
    EXPECT_EQ(field->get_Type(&type), S_OK);
    EXPECT_EQ(field->get_Size(&size), S_OK);
    EXPECT_EQ(type, columns[i - 1].type);
    EXPECT_EQ(size, columns[i - 1].size);
    Variant value;
    EXPECT_EQ(field->get_Value(&value), kDaoError);  // a definition holds no values
  }
  // An unknown name gives kBadIndex rather than kDaoError.
  EXPECT_EQ(tables->ItemByName(Bstr::FromAnsi("Nope").Get(), customers.Put()), kBadIndex);
}

TEST_F(AccessHostTest, RecordSetEditsAndUpdatesOneRecord) {
  auto host = Open<AccessHost>(kDatabase);
  auto records = Records(*host, "Customers");
  int32_t count = 0;
  // Two record lines give a count of 2.
  ASSERT_EQ(records->get_RecordCount(&count), S_OK);
  EXPECT_EQ(count, 2);
  auto name = Field(*records.Get(), 1);
  auto visits = Field(*records.Get(), 3);
  const Variant ana = Variant::Text("Ana");
  // Writing outside an edit, and updating without one, fail.
  EXPECT_EQ(name->put_Value(&ana), kDaoError);
  EXPECT_EQ(records->Update(), kDaoError);
  // Edit opens the first record, Ann, for changes.
  ASSERT_EQ(records->Edit(), S_OK);
  ASSERT_EQ(name->put_Value(&ana), S_OK);
  const Variant too_long = Variant::Text("Anastasia");
  EXPECT_EQ(name->put_Value(&too_long), kDaoError);  // more than the field's 8 characters
  const Variant text_visits = Variant::Text("many");
  // Visits holds numbers, so a text value is refused even inside an edit.
  EXPECT_EQ(visits->put_Value(&text_visits), kDaoError);
  Variant value;
  // During the edit a read returns the pending value, not Ann's stored one.
  ASSERT_EQ(name->get_Value(&value), S_OK);
  EXPECT_EQ(value.text(), "Ana");
  ASSERT_EQ(records->Update(), S_OK);
  // The field objects fetched before the move follow the current record, so `visits` now reads
  // Bob's 4.
  ASSERT_EQ(records->MoveNext(), S_OK);
  ASSERT_EQ(visits->get_Value(&value), S_OK);
  EXPECT_EQ(value.type(), kVtNumber);
  EXPECT_EQ(value.number(), 4);
  // An edit dropped by moving on changes nothing.
  ASSERT_EQ(records->Edit(), S_OK);
  // Bob is put in edit and changed, but no Update follows before the move.
  const Variant dropped = Variant::Text("Dropped");
  ASSERT_EQ(name->put_Value(&dropped), S_OK);
  ASSERT_EQ(records->MoveNext(), S_OK);
  VARIANT_BOOL eof = VARIANT_FALSE;
  EXPECT_EQ(records->get_EOF(&eof), S_OK);
  EXPECT_EQ(eof, VARIANT_TRUE);
  EXPECT_EQ(name->get_Value(&value), kDaoError);  // no current record
  // Moving on from EOF fails.
  EXPECT_EQ(records->MoveNext(), kDaoError);
  ASSERT_EQ(records->Close(), S_OK);
  EXPECT_EQ(records->get_RecordCount(&count), kDaoError);
  const std::string text = host->DocumentTexts()[0];
  // The saved text shows Ana committed, Bob's name untouched, and his null still spelled `\0`.
  EXPECT_NE(text.find("\trecord\tAna\tLikes tea\t3\n\trecord\tBob\t\\0\t4\n"), std::string::npos) << text;
}

TEST_F(AccessHostTest, NullValueFailsToReadAsText) {
  auto host = Open<AccessHost>(kDatabase);
  auto records = Records(*host, "Customers");
  // The second record is Bob, whose Notes is written `\0` in the fixture.
  ASSERT_EQ(records->MoveNext(), S_OK);
  Variant value;
  ASSERT_EQ(Field(*records.Get(), 2)->get_Value(&value), S_OK);
  EXPECT_EQ(value.type(), kVtNull);
  // A value missing at the end of a record is null too; a null written
  // back keeps the record as it was given.
  auto short_record = Open<AccessHost>("table\tT\n\tfield\tA\t10\t5\n\tfield\tB\t12\n\trecord\tx\n", "short.txt");
  auto more = Records(*short_record, "T");
  ASSERT_EQ(Field(*more.Get(), 2)->get_Value(&value), S_OK);
  EXPECT_EQ(value.type(), kVtNull);
  ASSERT_EQ(more->Edit(), S_OK);
  const Variant null = Variant::Null();
  ASSERT_EQ(Field(*more.Get(), 2)->put_Value(&null), S_OK);
  ASSERT_EQ(more->Update(), S_OK);
  // Writing the null back leaves the record line without a second value, so the text is unchanged.
  EXPECT_EQ(short_record->DocumentTexts()[0], "table\tT\n\tfield\tA\t10\t5\n\tfield\tB\t12\n\trecord\tx\n");
}

TEST_F(AccessHostTest, DoCmdActionsAreRecordedAndUnknownTablesRefused) {
  auto host = Open<AccessHost>(kDatabase);
  ComPtr<IAccessDoCmd> actions;
  ASSERT_EQ(AppAs<IAccessApplication>(*host)->get_DoCmd(actions.Put()), S_OK);
  EXPECT_EQ(actions->RunCommand(kAcCmdImport), S_OK);
  EXPECT_EQ(actions->OpenTable(Bstr::FromAnsi("Orders").Get(), kAcViewNormal, kAcEdit), S_OK);
  // An unknown table is refused and is not added to opened_tables, which keeps one entry.
  EXPECT_EQ(actions->OpenTable(Bstr::FromAnsi("Nope").Get(), kAcViewNormal, kAcEdit), kHostError);
  EXPECT_EQ(host->commands(), std::vector<int32_t>{kAcCmdImport});
  ASSERT_EQ(host->opened_tables().size(), 1u);
  EXPECT_EQ(host->opened_tables()[0].name, "Orders");
  EXPECT_EQ(host->opened_tables()[0].data_mode, kAcEdit);
  ComPtr<IDaoRecordset> records;
  // An empty table name opens no recordset.
  EXPECT_EQ(Database(*host)->OpenRecordset(Bstr::FromAnsi("").Get(), kDbOpenTable, records.Put()), kDaoError);
}

// Each error starts with the 1-based line where the problem was found. The fifth case shows an
// empty record line being accepted and the field after it being refused.
TEST_F(AccessHostTest, MalformedFixtureIsRefusedWithItsLine) {
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"table\tT\n\tfield\tA\t10\n", "2: a text field takes a size from 1 to 255, and only a text field takes one"},
      {"table\tT\n\tfield\tA\t10\t2\n\trecord\tabc\n", "3: value 1 is longer than its field"},
      {"table\tT\n\tfield\tN\t4\n\trecord\tten\n", "3: value 1 of a field of type 4 is no number"},
      {"table\tT\n\trecord\tx\n", "2: a record has more values than its table has fields"},
      {"table\tT\n\trecord\n\tfield\tA\t12\n", "3: fields come before records"},
      {"table\tT\tsecret\n", "1: table attributes are a number, decimal or 0x hex"},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal("access", c.text), c.error) << c.text;
}

}  // namespace
}  // namespace office_hosts_test
