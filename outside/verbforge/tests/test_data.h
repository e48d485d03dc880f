// Shared helpers of the Verbforge tests: the bundled data, loaded once, and
// Windows-1252 texts written as UTF-8 in the test sources.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model.h"

namespace verbforge::testing {

// "<source>/data" (from QOB_SOURCE_DIR, set by CTest).
std::string DataRoot();

// The bundled language ("es", "en", "it", "de", "fr"), loaded once; a failed load fails the
// calling test with the loader's message.
const Language& Bundled(const std::string& code);

// UTF-8 text of a test source -> Windows-1252.
std::string Cp(std::string_view utf8);

// Windows-1252 -> UTF-8, for readable failure messages.
std::string U8(std::string_view cp1252);

// One row of a hand-written paradigm: mood, time and its forms in UTF-8
// (one form, or six for 1s 2s 3s 1p 2p 3p).
struct ExpectedRow {
  int mood;
  int time;
  std::vector<const char*> forms;
};

// Checks every form of the rows given, and that they cover every tense row
// of the language.
void ExpectParadigm(const Language& lang, const char* verb, const std::vector<ExpectedRow>& rows);

// One simple form (UTF-8), without negation or further feature.
struct FormCase {
  const char* verb;
  int mood, time, person, number;
  const char* form;
};
void ExpectForms(const char* code, const std::vector<FormCase>& cases);

// One agreement request (UTF-8) and the form expected.
struct ConcordCase {
  const char* word;
  int gender, number, degree;
  const char* form;
};
void ExpectConcord(const char* code, const std::vector<ConcordCase>& cases);

}  // namespace verbforge::testing
