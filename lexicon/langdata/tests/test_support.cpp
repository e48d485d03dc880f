/*
 * Shared test helpers. They give the built data root from the compile-time QOB_TEST_BINARY_DIR,
 * private temporary folders removed on destruction, and whole-file reads and writes that report
 * failures as gtest failures. They also copy the bundled data files into a folder. FakeConjugation
 * appends one text line per call to `calls` and returns the configured values, so tests can
 * compare the exact order of calls.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system/files.h"

namespace langdata_test {

namespace fs = std::filesystem;

std::string BuiltDataRoot() { return std::string(QOB_TEST_BINARY_DIR) + "/data"; }

TempFolder::TempFolder() {
  // A failure here is recorded and the test goes on. The destructor skips removal while path_ is
  // empty.
  EXPECT_TRUE(platform::system::MakePrivateTempDirectory("qob-langdata-test-", path_));
}

TempFolder::~TempFolder() {
  // The error_code overload keeps remove_all from throwing in a destructor. A failed removal is
  // ignored.
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

std::string ReadBytes(const std::string& path) {
  std::string bytes;
  // On failure the path is printed with the recorded failure, and the test goes on with the
  // returned string.
  EXPECT_TRUE(platform::system::ReadWholeFile(path, bytes)) << path;
  return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // ASSERT in a void helper returns only from WriteBytes, not from the calling test, so callers
  // keep running after a failed write.
  ASSERT_TRUE(platform::system::WriteFileAtomic(path, bytes)) << path;
}

void CopyBuiltData(const std::string& folder) {
  // Only regular files are copied; subfolders are skipped. copy_file throws if a file of that name
  // already exists in the target folder.
  for (const auto& entry : fs::directory_iterator(BuiltDataRoot())) {
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), fs::path(folder) / entry.path().filename());
  }
}

void FakeConjugation::SetDataPath(const std::string& folder) {
  calls.push_back("SetDataPath " + folder);
}
void FakeConjugation::SetRegPath(const std::string& key_path) {
  calls.push_back("SetRegPath " + key_path);
}
int FakeConjugation::Open(const std::string& language) {
  calls.push_back("Open " + language);
  return open_result;
}
void FakeConjugation::Close(const std::string& language) { calls.push_back("Close " + language); }
intptr_t FakeConjugation::OpenUser() {
  calls.push_back("OpenUser");
  return user_handle;
}
void FakeConjugation::CloseUser(intptr_t user) {
  // The handle is printed in decimal, as in "CloseUser 7".
  calls.push_back("CloseUser " + std::to_string(user));
}
const char* FakeConjugation::ConjugateVerb(intptr_t user, const std::string& language,
                                           const std::string& infinitive, int mood, int time,
                                           int person, int number, int negation, int feature) {
  // The six numbers are joined with no separator. For example, mood 1, time 0, person 3, number 1,
  // negation 0 and feature 0 record "ConjugateVerb 7 Es ser 103100".
  calls.push_back("ConjugateVerb " + std::to_string(user) + " " + language + " " + infinitive +
                  " " + std::to_string(mood) + std::to_string(time) + std::to_string(person) +
                  std::to_string(number) + std::to_string(negation) + std::to_string(feature));
  // Every conjugation and declension call returns the same `answer` pointer.
  return answer;
}
const char* FakeConjugation::DeclineNoun(intptr_t user, const std::string& language,
                                         const std::string& word, int gender, int number,
                                         int grammatical_case) {
  calls.push_back("DeclineNoun " + std::to_string(user) + " " + language + " " + word + " " +
                  std::to_string(gender) + std::to_string(number) +
                  std::to_string(grammatical_case));
  return answer;
}
const char* FakeConjugation::DeclineAdjective(intptr_t user, const std::string& language,
                                              const std::string& word, int gender, int number,
                                              int grammatical_case, int kind) {
  calls.push_back("DeclineAdjective " + std::to_string(user) + " " + language + " " + word + " " +
                  std::to_string(gender) + std::to_string(number) +
                  std::to_string(grammatical_case) + std::to_string(kind));
  return answer;
}
const char* FakeConjugation::ConcordWords(intptr_t user, const std::string& language,
                                          const std::string& word, int gender, int number,
                                          int degree) {
  calls.push_back("ConcordWords " + std::to_string(user) + " " + language + " " + word + " " +
                  std::to_string(gender) + std::to_string(number) + std::to_string(degree));
  return answer;
}

}  // namespace langdata_test
