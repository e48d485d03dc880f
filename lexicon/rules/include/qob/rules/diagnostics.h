// Messages of a rule compile.
//
// The compiler reports what used to be message boxes as diagnostics: one
// per syntax error of a parse (at most one is shown, as before), one per
// undefined name, one per INCLUDE failure, and one per value or count that
// does not fit its 16-bit field. Each carries the system's message text and
// where it arose. A rule dictionary keeps the diagnostics of its last
// compile and hands each to an optional sink as it arises.
#pragma once

#include <string>

#include "qob/rules/api.h"

namespace qob {

enum class DiagnosticKind {
  kSyntaxError,      // "... syntax error actual: [token]"
  kStackOverflow,    // "... yacc stack overflow actual: []"; the parse stops
  kUndefinedName,    // "Error: IDENTIFIER no definido [NAME]"
  kValueOutOfRange,  // a number beyond its 16-bit field
  kTooManyTests,     // an item joining more than three tests
  kTableFull,        // a pool, the keyword entries or a rule's items full
  kIncludePath,      // "Error path del Include"
  kIncludeLoad,      // "Error en carga de \nInclude [..]\n en el file [..]"
  kIncludeUnclosed,  // an INCLUDE without ")" on its line
  kIncludeCycle,     // a file that includes itself, directly or not
  kIncludeOutside,   // an INCLUDE name that leaves the folder of the top file
  kIncludeTooLarge,  // expansion too large or too deep
};

// How the message was shown: with the error icon, or with the framework's
// default (warning) icon.
enum class DiagnosticIcon { kError, kDefault };

struct Diagnostic {
  DiagnosticKind kind = DiagnosticKind::kSyntaxError;
  DiagnosticIcon icon = DiagnosticIcon::kError;
  std::string message;  // the system's text, Windows-1252
  int line = 0;         // line in the text the message is about; 0 when none
  std::string source;   // file the line belongs to; empty for a text compile
};

// Receives diagnostics as they arise. Implementations decide how to show
// them; they must not call back into the compiling dictionary.
class QOB_RULES_API DiagnosticSink {
 public:
  virtual ~DiagnosticSink();
  virtual void Report(const Diagnostic& diagnostic) = 0;
};

}  // namespace qob
