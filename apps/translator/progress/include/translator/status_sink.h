// Progress reporting of the desktop translator's long operations.
//
// The splitter, the translation run, the export worker and the rich-text
// document report progress to whichever page shows it through this one
// interface; each code keeps the meaning of the translator's progress
// message. A receiver divides positions by the last range it was given and
// must treat a range of 0 as "no divisor" (a run over one item sends 0).
#pragma once

#include <cstdint>
#include <string>

namespace translator {

// The progress codes; any other value is ignored by receivers.
enum class StatusCode : int {
  kText = 1,    // a status text: range becomes 100, bar shown
  kEnd = 2,     // bar at 100, status text emptied, bar hidden
  kRange = 4,   // the total of the positions that follow
  kPos = 5,     // the current position, shown as position * 100 / range
  kTextId = 6,  // a string id: the text becomes that string, then as kText
};

// Receives progress. Implementations are called on the thread doing the
// work; they must not throw.
class IStatusSink {
 public:
  virtual ~IStatusSink() = default;
  // A code with a numeric value (kEnd, kRange, kPos, kTextId).
  virtual void Status(StatusCode code, std::int64_t value) = 0;
  // kText with its text (Windows-1252).
  virtual void StatusText(const std::string& text) = 0;
};

}  // namespace translator
