/*
 * Builds the text a person reads for a failure result: the code as eight hex digits, then the
 * failing member's own description, a fixed phrase for kUnknownName, or the meaning of a known
 * code.
 */
#include "failure_text.h"

#include <cstdio>

#include "office_hosts/results.h"
#include "platform/component/error_info.h"

namespace office_hosts::memory {

std::string FailureText(platform::component::HRESULT failure) {
  namespace pc = platform::component;
  char code[16];
  // "%08X" pads to eight upper-case digits, so a result of 6 reads "0x00000006"; the cast gives %X
  // the unsigned value it expects.
  std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(failure));
  // Taken before the kUnknownName check, so that case drops whatever description was pending
  // rather than leaving it for a later call.
  std::string text = pc::TakeErrorDescription();
  if (failure == kUnknownName) {
    text = "unknown name";  // a callback the add-in lacks has no description of its own
  } else if (text.empty()) {
    switch (failure) {
      case kMemberNotFound: text = "member not found"; break;
      case kBadIndex: text = "bad index"; break;
      case pc::REGDB_E_CLASSNOTREG: text = "class not registered"; break;
      case pc::CO_E_CLASSSTRING: text = "ProgID not registered"; break;
      case pc::CO_E_DLLNOTFOUND: text = "library not found"; break;
      case pc::E_NOINTERFACE: text = "interface not answered"; break;
      default: text = "automation error"; break;
    }
  }
  return std::string(code) + " " + text;
}

}  // namespace office_hosts::memory
