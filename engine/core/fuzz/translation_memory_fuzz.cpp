// CTransMemoryTool::Load on any bytes; a memory that loads is looked up in
// both its dictionaries.
#include <string>

#include "qob/term_database.h"
#include "term_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qob::CTransMemoryTool memory;
  if (!memory.Load(qob::fuzz::InputFile(data, size))) return 0;
  std::string found;
  memory.WordsDictionary.Lookup("word", found);
  memory.DataDictionary.Lookup("hello", found);
  return 0;
}
