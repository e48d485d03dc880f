// The objects a user loads from its lists of term databases and
// translation memories.
//
// A user owns the objects it loaded and destroys them whenever their file
// list changes. Their contents and loaders come with the term-database
// tools; until then no user loads any, so the arrays stay empty.
// Not thread-safe.
#pragma once

namespace qob {

// One loaded term database (also used for the frequency term databases).
class CTermDataBase {
 public:
  virtual ~CTermDataBase() = default;
};

// One loaded translation memory.
class CTransMemoryTool {
 public:
  virtual ~CTransMemoryTool() = default;
};

}  // namespace qob
