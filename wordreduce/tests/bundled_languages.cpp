/*
 * Opens the conjugation library's five languages from the source tree once per test program, and
 * keeps each requested reduction slot open in a static map, built on its first request.
 */
#include "bundled_languages.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "test_support.h"
#include "verbforge/verbforge.h"

namespace stemora::test {

void OpenBundledConjugation() {
  // The static initializer runs once: a language that fails to open is recorded as a test failure
  // without aborting, and later calls never retry.
  static const bool opened = [] {
    VfSetDataPath((std::string(QOB_TEST_SOURCE_DIR) + "/data").c_str());
    bool all = true;
    for (const char* language : {"0", "1", "2", "3", "4"}) {
      if (VfOpen(language) != 1) {
        ADD_FAILURE() << "the conjugation library does not open language " << language;
        all = false;
      }
    }
    return all;
  }();
  (void)opened;
}

CStmDicRef& BundledSlot(int slot) {
  OpenBundledConjugation();
  static std::map<int, std::unique_ptr<CStmDicRef>> slots;
  std::unique_ptr<CStmDicRef>& dic_ref = slots[slot];
  if (dic_ref == nullptr) {
    dic_ref = std::make_unique<CStmDicRef>(slot, DataDir());
    EXPECT_TRUE(dic_ref->Open()) << dic_ref->LastError();
  }
  return *dic_ref;
}

}  // namespace stemora::test
