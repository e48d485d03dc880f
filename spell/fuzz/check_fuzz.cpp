// Any word through the check, in both suggestion modes, over a small
// dictionary with a change table, rules and an alphabet: no crash, answers
// 0 to 2, a change-list answer has exactly one suggestion, and long words
// get none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz_folder.h"
#include "orthokit/orthokit.h"
#include "qob/dictionary/huge_dic.h"
#include "spell_checker.h"
#include "suggestions.h"

namespace {

// Opens one spell object in a private folder, once per process.
intptr_t OpenChecker() {
  const std::string& dir = orthokit::fuzz::PrivateFolder(
      "orthokit_check_fuzz",
      "[\\Orthokit\\Language1]\nDict=$/main.dic\nCTable=$/ct.txt\nRules=$/rules.txt\n"
      "Alphabet=aehst\xE9\n");
  {
    qob::CHugeDic dic;
    if (dic.Create(dir + "/main.dic", 2, qob::CHugeDic::kDefaultPartSize) != 1) std::abort();
    for (const char* word : {"the", "phase", "fase", "casa", "a", "", "\xE9l"}) dic.AddEntry(word, "");
    dic.Flush();
  }
  std::ofstream(dir + "/ct.txt", std::ios::binary) << "ph,f,v\ns,z\n ,x\ne,,\n";
  std::ofstream(dir + "/rules.txt", std::ios::binary) << "^ph\n^f\nie\ny\n$\ne$\n";
  const intptr_t handle = OtOpen("1", 0);
  if (!handle) std::abort();
  OtAddWordToChangeList(handle, "teh", "The");
  OtAddWordToIgnoreList(handle, "Xq");
  return handle;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const intptr_t handle = OpenChecker();
  // The check takes a zero-terminated text: the input up to its first zero.
  const std::string word(reinterpret_cast<const char*>(data), size);
  const std::string text = word.substr(0, word.find('\0'));
  for (const int options : {1, 3}) {
    OtOptions(handle, options);
    const int result = OtCheckWord(handle, text.c_str());
    const unsigned count = OtGetSuggestionNumber(handle);
    if (result < 0 || result > 2) std::abort();
    if (result == 2 && count != 1) std::abort();
    if (result == 1 && count != 0) std::abort();
    if (result == 0 && text.size() > orthokit::kMaxSuggestedWordBytes && count != 0) std::abort();
    if (options == 3 && result == 0 && count > 1) std::abort();
    for (unsigned i = 0; i < count; ++i)
      if (!OtGetSuggestion(handle, i)) std::abort();
  }
  return 0;
}
