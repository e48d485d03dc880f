// Stands in for the suite's register tool in these tests, with its command
// line and exit statuses: [/u] [/s] LIBRARY; 0 the entry succeeded, 1 a
// wrong command line, 3 the library does not load, 4 it lacks the entry, 5
// the entry failed.
#include <dlfcn.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  bool unregister = false, silent = false;
  std::string library;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "/u" || a == "/U") unregister = true;
    else if (a == "/s" || a == "/S") silent = true;
    else if (library.empty()) library = a;
    else return 1;
  }
  if (library.empty()) return 1;
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return 3;
  using Entry = long (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(handle, unregister ? "DllUnregisterServer" : "DllRegisterServer"));
  if (!entry) return 4;
  const long result = entry();
  if (!silent) std::printf("%s: %ld\n", library.c_str(), result);
  return result < 0 ? 5 : 0;
}
