// A fake engine for the editor's tests: a general part and a user part
// of sorted entries walked as one list, served through the thirteen entry
// points of an EngineTable (plain functions over the one active instance),
// and a flush that records its calls and answers a set result.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "glossmith/engine_table.h"

namespace glossmith::test {

struct FakeEntry {
  std::string types;
  std::string entry;
};

class FakeEngine {
 public:
  std::map<std::string, FakeEntry> general;
  std::map<std::string, FakeEntry> user;
  bool has_user = true;
  int insert_result = 1;
  int flush_result = 1;
  std::string current;
  std::vector<std::string> calls;

  FakeEngine() { active_ = this; }
  ~FakeEngine() { active_ = nullptr; }

  // Every entry point bound to this engine.
  EngineTable Table() const;
  // The flush the dialog is given.
  int Flush(void* dictionary);

  std::map<std::string, FakeEntry> Merged() const {
    std::map<std::string, FakeEntry> all = general;
    for (const auto& [key, value] : user) all[key] = value;
    return all;
  }
  static FakeEngine& Active() { return *active_; }

  std::string word_buffer, type_buffer, trans_buffer;
  int dictionary_token = 0;

 private:
  static inline FakeEngine* active_ = nullptr;
};

inline int First(intptr_t) {
  auto& e = FakeEngine::Active();
  const auto all = e.Merged();
  if (all.empty()) return 0;
  e.current = all.begin()->first;
  return 1;
}
inline int Last(intptr_t) {
  auto& e = FakeEngine::Active();
  const auto all = e.Merged();
  if (all.empty()) return 0;
  e.current = all.rbegin()->first;
  return 1;
}
inline int Next(intptr_t) {
  auto& e = FakeEngine::Active();
  const auto all = e.Merged();
  const auto it = all.upper_bound(e.current);
  if (it == all.end()) return 0;
  e.current = it->first;
  return 1;
}
inline int Previous(intptr_t) {
  auto& e = FakeEngine::Active();
  const auto all = e.Merged();
  auto it = all.lower_bound(e.current);
  if (it == all.begin()) return 0;
  e.current = (--it)->first;
  return 1;
}
inline int Find(intptr_t, const char* word) {
  auto& e = FakeEngine::Active();
  if (!e.Merged().contains(word)) return 0;
  e.current = word;
  return 1;
}
inline const char* GetWord(intptr_t) {
  auto& e = FakeEngine::Active();
  e.word_buffer = e.current;
  return e.word_buffer.c_str();
}
inline const char* GetType(intptr_t) {
  auto& e = FakeEngine::Active();
  const auto all = e.Merged();
  const auto it = all.find(e.current);
  e.type_buffer = it == all.end() ? "" : it->second.types;
  return e.type_buffer.c_str();
}
inline const char* GetTrans(intptr_t) {
  auto& e = FakeEngine::Active();
  const auto all = e.Merged();
  const auto it = all.find(e.current);
  e.trans_buffer = it == all.end() ? "" : it->second.entry;
  return e.trans_buffer.c_str();
}
inline int IsUser(intptr_t) { return FakeEngine::Active().has_user ? 1 : 0; }
inline int Insert(intptr_t, const char* key, const char* types, const char* entry) {
  auto& e = FakeEngine::Active();
  e.calls.push_back(std::string("insert ") + key + " " + types + " " + entry);
  if (!e.insert_result) return 0;
  (e.has_user ? e.user : e.general)[key] = {types, entry};
  e.current = key;
  return e.insert_result;
}
inline int Delete(intptr_t, const char* key) {
  auto& e = FakeEngine::Active();
  e.calls.push_back(std::string("delete ") + key);
  if (!e.user.erase(key)) return 0;
  // Every part stands on the deleted key: the general part's entry, or the
  // next key.
  const auto all = e.Merged();
  const auto it = all.lower_bound(key);
  e.current = it == all.end() ? std::string() : it->first;
  return 1;
}
inline void* WordDict(intptr_t) { return &FakeEngine::Active().dictionary_token; }

inline EngineTable FakeEngine::Table() const {
  EngineTable t;
  t.dic_first = First;
  t.dic_last = Last;
  t.dic_next = Next;
  t.dic_previous = Previous;
  t.dic_find = Find;
  t.dic_get_word = GetWord;
  t.dic_get_type = GetType;
  t.dic_get_trans = GetTrans;
  t.dic_is_user = IsUser;
  t.insert_item = Insert;
  t.delete_item = Delete;
  t.get_word_dict = WordDict;
  return t;
}

inline int FakeEngine::Flush(void* dictionary) {
  calls.push_back(dictionary == &dictionary_token ? "flush" : "flush of another object");
  return flush_result;
}

}  // namespace glossmith::test
