// CTransMemoryTool: its file and its two dictionaries. The file format is
// described in qob/term_database.h.
#include "archive_file.h"
#include "in_memory.h"
#include "qob/archive_util.h"
#include "qob/term_database.h"

namespace qob {

PLATFORM_IMPLEMENT_SERIAL(CTransMemoryTool, "CTransMemoryTool", 1)

CTransMemoryTool::CTransMemoryTool() {
  CreateInMemory(WordsDictionary, kWordsDictionaryName);
  CreateInMemory(DataDictionary, kDataDictionaryName);
}

CTransMemoryTool::~CTransMemoryTool() { Clear(); }

void CTransMemoryTool::Clear() {
  for (std::string& text : Texts) text.clear();
  TextList.clear();
  // The data dictionary's handle may have been lent to a user's MainTmtList
  // with the keep mark, which would keep every CHugeDic, this one too, from
  // ever closing it.
  if (DataDictionary.MainHandle != 0) {
    LbSetProperty(DataDictionary.MainHandle, CHugeDic::kPropertyKeep, "0");
  }
  WordsDictionary.Close();
  DataDictionary.Close();
}

bool CTransMemoryTool::Load(const std::string& path) {
  Clear();
  // A memory always stores both its dictionaries.
  if (LoadArchiveFile(path, *this) && WordsDictionary.MainHandle != 0 &&
      DataDictionary.MainHandle != 0) {
    DataDictionary.Name = kDataDictionaryName;
    return true;
  }
  Clear();
  return false;
}

void CTransMemoryTool::Serialize(platform::archive::Archive& ar) {
  for (std::string& text : Texts) ar.Transfer(text);
  TransferTextList(ar, TextList);
  WordsDictionary.Serialize(ar);
  DataDictionary.Serialize(ar);
}

}  // namespace qob
