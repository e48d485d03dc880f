// The two exports of the converter. No exception leaves them: a failure
// inside gives -1.
#include <new>

#include "convert.h"
#include "papyrin/papyrin.h"

extern "C" {

int DocxToRtf(const char* path, RtfResult** result) {
  try {
    return papyrin::ConvertFile(path, result, nullptr);
  } catch (...) {
    return -1;
  }
}

int FreeRtf(RtfResult* result) {
  delete static_cast<papyrin::RtfRecord*>(result);
  return 0;
}

}  // extern "C"
