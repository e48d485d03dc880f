// Any bytes as the data of one entry, read through a homophone handle and
// its getters: no crash, the counts agree with the getters, and an index at
// the count gives nothing. The first byte chooses a plain or a complemented
// dictionary; the data ends at its first zero byte, as stored data does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_folder.h"
#include "lexibase/lexibase.h"
#include "orthokit/orthokit.h"
#include "qob/dictionary/huge_dic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string& dir = orthokit::fuzz::PrivateFolder(
      "orthokit_homophones_fuzz", "[\\Orthokit\\Language1]\nDict=$/homof.dic\n");
  const bool plain = (data[0] & 1) != 0;
  std::string entry(reinterpret_cast<const char*>(data + 1), size - 1);
  entry = entry.substr(0, entry.find('\0'));
  {
    qob::CHugeDic dic;
    if (dic.Create(dir + "/homof.dic", 2, 1 << 20) != 1) std::abort();
    if (plain) {
      LbSetProperty(dic.MainHandle, qob::CHugeDic::kPropertyPlainMark, "DW");
      dic.ReadPlainFlag();
    }
    dic.AddEntry("w", entry);
    dic.AddEntry("x", "#Tw,y#Em");
    dic.Flush();
  }
  const intptr_t handle = OtOpenHomof("1", 0);
  if (!handle) std::abort();
  for (const char* word : {"w", "W", "x", "X"}) {
    if (OtIsHomof(handle, word) != 1) std::abort();
    const int32_t count = OtGetHomofNumber(handle);
    if (count < 1) std::abort();
    for (int32_t i = 0; i < count; ++i) {
      if (!OtGetHomof(handle, i)) std::abort();
      OtGetHomofMeaning(handle, i);
    }
    if (OtGetHomof(handle, count) || OtGetHomofMeaning(handle, count)) std::abort();
  }
  OtCloseHomof(handle);
  return 0;
}
