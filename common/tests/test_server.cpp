// A component library for the registration tests: each entry appends its
// name to the file named by QOB_TEST_SERVER_LOG, and fails when
// QOB_TEST_SERVER_FAIL is set.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

long Entry(const char* name) {
  if (const char* log = std::getenv("QOB_TEST_SERVER_LOG")) {
    if (FILE* f = std::fopen(log, "a")) {
      std::fprintf(f, "%s\n", name);
      std::fclose(f);
    }
  }
  return std::getenv("QOB_TEST_SERVER_FAIL") ? static_cast<long>(static_cast<int32_t>(0x80004005u)) : 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) long DllRegisterServer() { return Entry("register"); }
extern "C" __attribute__((visibility("default"))) long DllUnregisterServer() { return Entry("unregister"); }
