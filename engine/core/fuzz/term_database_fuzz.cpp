// CTermDataBase::Load on any bytes; a database that loads answers its key
// test and gives its term units.
#include "qob/term_database.h"
#include "term_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qob::CTermDataBase database;
  if (!database.Load(qob::fuzz::InputFile(data, size))) return 0;
  database.IsKey("house");
  qob::CTranslationUnit unit;
  const int32_t count = database.MainDictionary.GetCount();
  for (int32_t i = 0; i < count && i < 64; ++i) database.ReadTermUnit(i, unit);
  return 0;
}
