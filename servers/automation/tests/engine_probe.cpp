// A stand-in engine library with some of the dictionary entry points (no
// QobDicClearEsps, QobDicSetUser or QobSetDataPath): the translation object
// must skip the steps of the missing ones. Calls are logged for the test.
#include <cstdint>
#include <cstring>
#include <string>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
std::string g_log;
}

PROBE_EXPORT const char* ProbeLog() { return g_log.c_str(); }
PROBE_EXPORT void QobSetBeginNFMark(intptr_t pair, const char* mark) {
  g_log += "begin " + std::to_string(pair) + " " + mark + ";";
}
PROBE_EXPORT void QobSetEndNFMark(intptr_t pair, const char* mark) {
  g_log += "end " + std::to_string(pair) + " " + mark + ";";
}
PROBE_EXPORT int QobDicAddEsp(intptr_t, const char* file) {
  g_log += std::string("esp ") + file + ";";
  return 1;
}
PROBE_EXPORT int QobDicFind(intptr_t, const char* word) { return std::strcmp(word, "house") == 0; }
PROBE_EXPORT const char* QobDicGetType(intptr_t) { return "N"; }
PROBE_EXPORT const char* QobDicGetTrans(intptr_t) { return "casa"; }
PROBE_EXPORT void* QobGetWordDict(intptr_t pair) { return reinterpret_cast<void*>(pair * 2); }
