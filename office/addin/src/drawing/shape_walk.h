// The one descent into the groups of drawings and publications. The mark,
// unmark and translate commands and the language samples all go through
// here to reach a group's members, so every walk follows nested groups to
// the same bounded depth: a document that nests deeper ends the descent
// with an AutomationError (the runtime's "out of stack space") instead of
// exhausting the host's stack. What the user then sees is the caller's
// choice, as for any host error: a strict walk ends, a tolerant step passes
// over the group. Not thread-safe (the hosts' objects are single-threaded).
#pragma once

#include <cstdint>

#include "common/host_calls.h"
#include "office_hosts/publisher.h"
#include "office_hosts/visio.h"
#include "vlmtrd_addin/automation_error.h"

namespace vlmtrd {

// The deepest level whose shapes a walk visits; top-level shapes are at 0.
inline constexpr int kMaxGroupDepth = 24;

// Throws the out-of-stack-space error when `depth` is past kMaxGroupDepth.
inline void CheckGroupDepth(int depth) {
  constexpr int32_t kOutOfStackSpace = 28;
  if (depth > kMaxGroupDepth)
    throw AutomationError({kOutOfStackSpace, "Groups are nested too deeply."});
}

// How a walk runs its steps: as they are (a failure ends the walk), or
// passing over each that fails.
struct StrictSteps {
  template <class Step>
  void operator()(Step step) const {
    step();
  }
};
struct TolerantSteps {
  template <class Step>
  void operator()(Step step) const {
    try {
      step();
    } catch (const AutomationError&) {
    }
  }
};

// Calls `visit(member, depth + 1)` with each member of the drawing's
// `group`, which lies at `depth`, in order.
template <class Visit>
void ForEachVisioMember(office_hosts::IVisShape& group, int depth, Visit visit) {
  CheckGroupDepth(depth + 1);
  auto members = ObjectOf<office_hosts::IVisShapes>(
      [&](office_hosts::IVisShapes** s) { return group.get_Shapes(s); });
  const int32_t count = CountOf(*members.Get());
  for (int32_t i = 1; i <= count; ++i) {
    visit(*ItemOf<office_hosts::IVisShape>(*members.Get(), i).Get(), depth + 1);
  }
}

// Calls `visit` with each item of `shapes` in order, each fetched and
// visited as one step of `steps`, until `visit` answers false; false then.
template <class Steps, class Visit>
bool ForEachPublisherItem(office_hosts::IPubShapes& shapes, Steps steps, Visit visit) {
  int32_t count = 0;
  steps([&] { count = CountOf(shapes); });
  for (int32_t i = 1; i <= count; ++i) {
    bool go_on = true;
    steps([&] { go_on = visit(*ItemOf<office_hosts::IPubShape>(shapes, i).Get()); });
    if (!go_on) return false;
  }
  return true;
}

// Calls `visit(item, depth + 1)` with each item of the publication's
// `group`, which lies at `depth`, each as one step of `steps`.
template <class Steps, class Visit>
void ForEachGroupItem(office_hosts::IPubShape& group, int depth, Steps steps, Visit visit) {
  CheckGroupDepth(depth + 1);
  auto items = ObjectOf<office_hosts::IPubShapes>(
      [&](office_hosts::IPubShapes** s) { return group.get_GroupItems(s); });
  ForEachPublisherItem(*items.Get(), steps, [&](office_hosts::IPubShape& item) {
    visit(item, depth + 1);
    return true;
  });
}

}  // namespace vlmtrd
