// qob_databuilder: builds the binary data files of the bundled languages and
// pairs from their text sources.
//
//   qob_databuilder [--language CODE]... [--pair PAIR]... [--spell CODE]... SOURCE OUTPUT
//
// Without --language, --pair or --spell every language and pair folder of
// SOURCE is built, then every language folder of SOURCE/spell. Each fault is printed as "file:line: message"; the exit status is
// 0 when everything was built, 1 on a fault, 2 on a wrong command line.
#include <cstdio>
#include <string>
#include <vector>

#include "databuilder/data_builder.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: qob_databuilder [--language CODE]... [--pair PAIR]... [--spell CODE]... "
               "SOURCE OUTPUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> languages, pairs, spellings, folders;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--language" || arg == "--pair" || arg == "--spell") && i + 1 < argc) {
      (arg == "--language" ? languages : arg == "--pair" ? pairs : spellings).push_back(argv[++i]);
    } else if (arg.starts_with("--")) {
      return Usage();
    } else {
      folders.push_back(arg);
    }
  }
  if (folders.size() != 2) return Usage();

  databuilder::DataBuilder builder(folders[0], folders[1]);
  bool ok = true;
  if (languages.empty() && pairs.empty() && spellings.empty()) {
    ok = builder.BuildAll();
  } else {
    for (const std::string& language : languages) ok = builder.BuildLanguage(language) && ok;
    for (const std::string& pair : pairs) ok = builder.BuildPair(pair) && ok;
    for (const std::string& code : spellings) ok = builder.BuildSpell(code) && ok;
  }
  for (const databuilder::SourceError& error : builder.Errors()) {
    std::fprintf(stderr, "%s\n", error.ToString().c_str());
  }
  return ok ? 0 : 1;
}
