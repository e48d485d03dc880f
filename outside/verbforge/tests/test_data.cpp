/*
 * Test helpers that find the data folder, load each bundled language at most once per process
 * under a lock, and convert between the UTF-8 text of test sources and the Windows-1252 text the
 * conjugator works in. The Expect functions call Conjugate or Concord for each case and report
 * every mismatch with EXPECT, so one wrong form does not stop the rest.
 */
#include "test_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

#include "concord.h"
#include "conjugator.h"
#include "loader.h"
#include "platform/text/codec.h"

namespace verbforge::testing {

std::string DataRoot() {
  const char* source = std::getenv("QOB_SOURCE_DIR");
  // Without QOB_SOURCE_DIR the root is "./data", relative to the working directory.
  return std::string(source != nullptr ? source : ".") + "/data";
}

const Language& Bundled(const std::string& code) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Language>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  // operator[] inserts a null slot; a failed load leaves it null, so the next call for that code
  // tries again.
  auto& slot = cache[code];
  if (!slot) {
    const LoadResult r = LoadLanguageFolder(DataRoot() + "/verbforge/" + code, -1);
    if (!r.ok()) {
      ADD_FAILURE() << "loading " << code << ": " << r.error;
      // A static empty Language gives the caller a valid reference after a failure.
      static const Language empty;
      return empty;
    }
    slot = r.language;
  }
  return *slot;
}

std::string Cp(std::string_view utf8) { return platform::text::Utf8ToCp1252(utf8); }

std::string U8(std::string_view cp1252) { return platform::text::Cp1252ToUtf8(cp1252); }

void ExpectParadigm(const Language& lang, const char* verb, const std::vector<ExpectedRow>& rows) {
  std::map<int, bool> covered;
  for (const ExpectedRow& row : rows) {
    covered[RowKey(row.mood, row.time)] = true;
    for (size_t slot = 0; slot < row.forms.size(); ++slot) {
      // With six forms, slot 4 gives person 4 % 3 = 1 and number 4 / 3 = 1; a single form asks for
      // person 3, number 2.
      const int person = row.forms.size() == 1 ? 3 : static_cast<int>(slot % 3);
      const int number = row.forms.size() == 1 ? 2 : static_cast<int>(slot / 3);
      const std::string got = Conjugate(lang, Cp(verb), row.mood, row.time, person, number, 0, 0);
      EXPECT_EQ(U8(got), row.forms[slot])
          << verb << " mood " << row.mood << " time " << row.time << " slot " << slot;
    }
  }
  // Only one direction is checked: every tense row needs an expected row, but expected rows the
  // language lacks are not flagged.
  for (const TenseRow& t : lang.tenses) {
    EXPECT_TRUE(covered[RowKey(t.mood, t.time)])
        << verb << ": no expected forms for row " << t.mood << "." << t.time;
  }
}

void ExpectForms(const char* code, const std::vector<FormCase>& cases) {
  const Language& lang = Bundled(code);
  for (const FormCase& f : cases) {
    EXPECT_EQ(U8(Conjugate(lang, Cp(f.verb), f.mood, f.time, f.person, f.number, 0, 0)), f.form)
        << code << " " << f.verb << " " << f.mood << "." << f.time << " p" << f.person << " n"
        << f.number;
  }
}

void ExpectConcord(const char* code, const std::vector<ConcordCase>& cases) {
  const Language& lang = Bundled(code);
  for (const ConcordCase& c : cases) {
    EXPECT_EQ(U8(Concord(lang, Cp(c.word), c.gender, c.number, c.degree).front()), c.form)
        << code << " " << c.word << " g" << c.gender << " n" << c.number << " d" << c.degree;
  }
}

}  // namespace verbforge::testing
