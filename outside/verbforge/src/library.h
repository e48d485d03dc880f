// The process-wide state behind the exported functions: the data path, the
// open languages with their reference counts, and the user handles.
//
// Languages are loaded once and shared as immutable objects; a call holds
// its own reference, so closing a language while another thread conjugates
// with it is safe. User handles are numbers counted up from 1, never
// reused, looked up among the live ones, so a stale handle finds nothing.
// Every member is thread-safe (one mutex guards the tables; the work of a
// call runs outside it).
#pragma once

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

  // Loads the language (or counts one more reference); false when its data
  // cannot be loaded. last_error() then says why.
  bool Open(int id);
  void Close(int id);
  std::shared_ptr<const Language> Get(int id) const;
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

  struct Loaded {
    std::shared_ptr<const Language> language;
    std::unique_ptr<qob::CHugeDic> separable;  // dictionary 14, may be null
    int references = 0;
  };

  mutable std::mutex mutex_;
  std::string data_path_;
  std::string reg_path_;
  std::string last_error_;
  std::map<int, Loaded> languages_;
  std::map<intptr_t, std::shared_ptr<User>> users_;
  intptr_t next_user_ = 1;
};

// "0".."5" -> the language number; false for anything else.
bool ParseLanguageId(const char* text, int& id);

}  // namespace verbforge
