// The objects a user loads from its lists of term databases and
// translation memories.
//
// A user owns the objects it loaded and destroys them whenever their file
// list changes. Their contents and loaders come with the term-database
// tools; until then no user loads any, so the arrays stay empty.
// Not thread-safe.
#pragma once

#include <string>

namespace qob {

// One loaded term database (also used for the frequency term databases).
class CTermDataBase {
 public:
  virtual ~CTermDataBase() = default;
  // True when `text` is one of the database's keys (word translation asks
  // the frequency term databases this of a reading's meaning).
  virtual bool IsKey(const std::string& /*text*/) const { return false; }
};

// One loaded translation memory.
class CTransMemoryTool {
 public:
  virtual ~CTransMemoryTool() = default;
};

}  // namespace qob
