// What the language data tests share: the built data root, private folders,
// file helpers and recording stand-ins for the outside libraries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qob/langdata/outside_libraries.h"

namespace langdata_test {

// <build>/data, where the build puts the bundled data.
std::string BuiltDataRoot();

// A private folder, removed with its contents.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
// Copies the files (not the folders) of the built data root into `folder`.
void CopyBuiltData(const std::string& folder);

// A conjugation library that records every call ("Open 0", "CloseUser 7")
// and answers as configured.
class FakeConjugation : public qob::ConjugationLibrary {
 public:
  int open_result = 1;
  intptr_t user_handle = 7;
  const char* answer = "answer";
  std::vector<std::string> calls;

  void SetDataPath(const std::string& folder) override;
  void SetRegPath(const std::string& key_path) override;
  int Open(const std::string& language) override;
  void Close(const std::string& language) override;
  intptr_t OpenUser() override;
  void CloseUser(intptr_t user) override;
  const char* ConjugateVerb(intptr_t user, const std::string& language,
                            const std::string& infinitive, int mood, int time, int person,
                            int number, int negation, int feature) override;
  const char* DeclineNoun(intptr_t user, const std::string& language, const std::string& word,
                          int gender, int number, int grammatical_case) override;
  const char* DeclineAdjective(intptr_t user, const std::string& language, const std::string& word,
                               int gender, int number, int grammatical_case, int kind) override;
  const char* ConcordWords(intptr_t user, const std::string& language, const std::string& word,
                           int gender, int number, int degree) override;
};

// A word reduction library that records its calls.
class FakeReduction : public qob::WordReductionLibrary {
 public:
  int open_result = 1;
  std::vector<std::string> calls;

  void SetDataPath(const std::string& folder) override { calls.push_back("SetDataPath " + folder); }
  void SetRegPath(const std::string& key_path) override {
    calls.push_back("SetRegPath " + key_path);
  }
  int Open(const std::string& language) override {
    calls.push_back("Open " + language);
    return open_result;
  }
  void Close(const std::string& language) override { calls.push_back("Close " + language); }
};

}  // namespace langdata_test
