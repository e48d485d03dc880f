// The process-wide state behind the exported functions: the data path, the
// open languages with their reference counts, and the user handles.
//
// Languages are loaded once and shared as immutable objects; a call holds
// its own reference, so closing a language while another thread conjugates
// with it is safe. User handles are numbers counted up from 1, never
// reused, looked up among the live ones, so a stale handle finds nothing.
// Every member is thread-safe (one mutex guards the tables; the work of a
// call runs outside it).
//
// Opening a language only finds its folder: its files are read once, by
// the first call that needs them, whichever thread makes it (a German
// language is some ten thousand nouns, and a pair opens both its languages
// whether it conjugates in them or not).
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "model.h"

namespace qob {
class CHugeDic;
}

namespace verbforge {

// One user of the library: it owns the text of its last result.
struct User {
  std::string result;
};

class Library {
 public:
  static Library& Instance();

  void SetDataPath(std::string folder);
  void SetRegPath(std::string key_path);

  // Opens the language (or counts one more reference): false when no data
  // root is set or the root has no language.txt for it; last_error() then
  // says why. The files are read by the first Get or Dictionary.
  bool Open(int id);
  void Close(int id);
  // The open language, read from its folder by the first call; null when it
  // is not open or its data does not load (last_error() says why).
  std::shared_ptr<const Language> Get(int id) const;
  // Get, the answer kept by the calling thread until a language is opened
  // anew or closed for good (by any thread): every conjugation asks for its
  // language, and the tables' mutex and look-up cost more than most forms.
  std::shared_ptr<const Language> GetKept(int id) const;
  // A dictionary the open language owns (14: its separable verbs); null
  // when it has none by that number. Valid until the language's last Close.
  qob::CHugeDic* Dictionary(int id, int number) const;
  std::string last_error() const;

  intptr_t OpenUser();
  void CloseUser(intptr_t handle);
  std::shared_ptr<User> FindUser(intptr_t handle) const;

  // The folder of a language's files below a data root.
  static std::string LanguageFolder(const std::string& root, int id);

 private:
  Library() = default;
  ~Library();
  // The data root now in effect (native path); empty when none is set.
  std::string DataRoot() const;

  // An open language: `once` reads `folder` into `language` and
  // `separable`, which do not change after it. Shared, so that a reader
  // keeps it while another thread closes the language.
  struct Loaded {
    int id = -1;
    std::string folder;  // where Open found the language's files
    std::once_flag once;
    std::shared_ptr<const Language> language;  // null when the files did not load
    std::unique_ptr<qob::CHugeDic> separable;  // dictionary 14, may be null
  };
  struct Opened {
    std::shared_ptr<Loaded> loaded;
    int references = 0;
  };
  // The open language `id`, its files read now if no call read them yet;
  // null when it is not open.
  std::shared_ptr<Loaded> Read(int id) const;

  mutable std::mutex mutex_;
  std::string data_path_;
  std::string reg_path_;
  mutable std::string last_error_;  // a failed read sets it too
  std::map<int, Opened> languages_;
  // Counts the changes of languages_ that change what Get answers (an entry
  // added or removed); written under the mutex.
  std::atomic<uint64_t> changes_{0};
  std::map<intptr_t, std::shared_ptr<User>> users_;
  intptr_t next_user_ = 1;
};

// "0".."5" -> the language number; false for anything else.
bool ParseLanguageId(const char* text, int& id);

}  // namespace verbforge
