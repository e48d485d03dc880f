// A host program of the engine as a client builds one: it loads the engine
// library by its full path from another folder and translates one sentence
// through the exported functions (the engine's typed binding, filled through
// dlsym). It links nothing of the suite, so a copy of it runs from any folder.
//
// Usage: qob_engine_client ENGINE_LIBRARY DATA_ROOT SOURCE TARGET SENTENCE
// Prints the translation; exit status 0 when translated, 1 otherwise.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "qob/engine_binding.h"

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  void* engine = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!engine) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  qob::EngineBinding e;
  const auto find = [&](std::string_view name) { return dlsym(engine, std::string(name).c_str()); };
  if (!qob::BindEngineWith(
          find, &e,
          {"QobSetDataPath", "QobOpenTranslationByLanguageName", "QobOpenUser",
           "QobSetUserSentence", "QobTranslateUserSentence", "QobGetUserSentence"})) {
    std::fprintf(stderr, "missing exports\n");
    return 1;
  }
  e.QobSetDataPath(argv[2]);
  const intptr_t pair = e.QobOpenTranslationByLanguageName(argv[3], argv[4]);
  if (pair == 0 || pair == -1) {
    std::fprintf(stderr, "the pair does not open\n");
    return 1;
  }
  const intptr_t user = e.QobOpenUser(pair);
  if (user == 0) return 1;
  e.QobSetUserSentence(user, argv[5], 0);
  e.QobTranslateUserSentence(user, 0);
  const char* out = e.QobGetUserSentence(user);
  std::printf("%s\n", out ? out : "");
  return 0;
}
