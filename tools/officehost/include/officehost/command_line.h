// The command line of qob_officehost:
//
//   qob_officehost KIND FIXTURE [--answer BUTTON]... [--press TAG]...
//                  [--ribbon CALLBACK]... [--dump]
//
// KIND names a host ("excel", "word"); FIXTURE its document. The message boxes the
// add-ins show answer the BUTTONs in order (ok, cancel, abort, retry,
// ignore, yes, no, or their numbers 1 to 7), then as a box nobody sees.
// Presses and ribbon callbacks run in the order given; --dump prints every
// open document in its fixture form before the host quits.
#pragma once

#include <string>
#include <vector>

namespace officehost {

// One press or ribbon callback, in command-line order.
struct Action {
  enum Kind { kPress, kRibbon } kind;
  std::string name;  // the tag or the callback (Windows-1252)
};

struct CommandLine {
  std::string kind;
  std::string fixture;
  std::vector<int> answers;
  std::vector<Action> actions;
  bool dump = false;
};

// Reads the arguments after the program's name; false with `error`.
bool ParseCommandLine(const std::vector<std::string>& args, CommandLine& line, std::string* error);

// The usage text.
const char* Usage();

}  // namespace officehost
