// A test library built like a deliverable: hidden visibility and its own
// copy of the dictionary object. Built twice (a and b), so each copy of
// qob_hugedic records into the one table of live objects.
#include "platform/modules/live_objects.h"
#include "qob/dictionary/huge_dic.h"

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

PROBE_EXPORT void* ProbeNewDict() { return new qob::CHugeDic; }

PROBE_EXPORT void ProbeDeleteDict(void* dict) { delete static_cast<qob::CHugeDic*>(dict); }

PROBE_EXPORT int ProbeIsLiveDict(const void* dict) {
  return platform::modules::IsLiveObject(platform::modules::LiveKind::kDictionary, dict) ? 1 : 0;
}
