// A host program of the engine as a client builds one: it loads the engine
// library by its full path from another folder and translates one sentence
// through the exported functions. It links nothing of the suite, so a copy
// of it runs from any folder.
//
// Usage: qob_engine_client ENGINE_LIBRARY DATA_ROOT SOURCE TARGET SENTENCE
// Prints the translation; exit status 0 when translated, 1 otherwise.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  void* engine = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!engine) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  using SetText = void (*)(const char*);
  using OpenPair = intptr_t (*)(const char*, const char*);
  using OpenUser = intptr_t (*)(intptr_t);
  using SetSentence = void (*)(intptr_t, const char*, int);
  using Translate = void (*)(intptr_t, int);
  using GetSentence = const char* (*)(intptr_t);
  auto set_data_path = reinterpret_cast<SetText>(dlsym(engine, "QobSetDataPath"));
  auto open_pair = reinterpret_cast<OpenPair>(dlsym(engine, "QobOpenTranslationByLanguageName"));
  auto open_user = reinterpret_cast<OpenUser>(dlsym(engine, "QobOpenUser"));
  auto set_sentence = reinterpret_cast<SetSentence>(dlsym(engine, "QobSetUserSentence"));
  auto translate = reinterpret_cast<Translate>(dlsym(engine, "QobTranslateUserSentence"));
  auto get_sentence = reinterpret_cast<GetSentence>(dlsym(engine, "QobGetUserSentence"));
  if (!set_data_path || !open_pair || !open_user || !set_sentence || !translate || !get_sentence) {
    std::fprintf(stderr, "missing exports\n");
    return 1;
  }
  set_data_path(argv[2]);
  const intptr_t pair = open_pair(argv[3], argv[4]);
  if (pair == 0 || pair == -1) {
    std::fprintf(stderr, "the pair does not open\n");
    return 1;
  }
  const intptr_t user = open_user(pair);
  if (user == 0) return 1;
  set_sentence(user, argv[5], 0);
  translate(user, 0);
  const char* out = get_sentence(user);
  std::printf("%s\n", out ? out : "");
  return 0;
}
