// CHugeDic: navigation across parts as one list sorted by key.
//
// Each step lists the candidate key of every part in a KeyOrderList and
// makes the part of the winning key current. Nothing is kept between steps:
// a step positions the other parts again by the current key, so changes
// made between steps are seen.
#include "huge_dic_lock.h"
#include "key_order_list.h"
#include "qob/dictionary/huge_dic.h"
#include "storage_io.h"

namespace qob {

using dictionary_internal::CurrentKey;
using dictionary_internal::KeyOrderList;

int CHugeDic::NavigateEnd(bool last) {
  if (PartCount == 0) {
    const int32_t position = last ? LbCount(MainHandle) - 1 : 0;
    return LbSetPosition(MainHandle, position) != 0 ? 1 : 0;
  }
  KeyOrderList list;
  for (int32_t i = 0; i < PartCount; ++i) {
    const int32_t position = last ? LbCount(Parts[i]) - 1 : 0;
    if (LbSetPosition(Parts[i], position) != 0) list.Insert(CurrentKey(Parts[i]), i);
  }
  if (list.Empty()) return 0;
  CurrentPart = last ? list.LastPart() : list.FirstPart();
  return 1;
}

int CHugeDic::First() { return NavigateEnd(false); }

int CHugeDic::Last() { return NavigateEnd(true); }

int CHugeDic::Next() {
  if (PartCount == 0) return LbNext(MainHandle) != 0 ? 1 : 0;
  const std::string current = CurrentKey(CurrentHandle());
  // Past the last entry there is no next one (rather than starting over).
  if (current.empty()) return 0;
  KeyOrderList list;
  for (int32_t i = 0; i < PartCount; ++i) {
    const LbHandle part = Parts[i];
    // A part holding the current key steps past it; one that does not is
    // left on the first greater key.
    if (LbFind(part, current.c_str(), nullptr, 0) != 0) LbNext(part);
    std::string key = CurrentKey(part);
    if (key > current) list.Insert(std::move(key), i);
  }
  if (list.Empty()) return 0;
  CurrentPart = list.FirstPart();
  return 1;
}

int CHugeDic::Previous() {
  if (PartCount == 0) return LbPrevious(MainHandle) != 0 ? 1 : 0;
  const std::string current = CurrentKey(CurrentHandle());
  // From past the last entry the previous one is the last, as for one handle.
  if (current.empty()) return Last();
  KeyOrderList list;
  // From the highest index down: among equal keys the one listed last, the
  // lowest index, is chosen.
  for (int32_t i = PartCount - 1; i >= 0; --i) {
    const LbHandle part = Parts[i];
    LbFind(part, current.c_str(), nullptr, 0);
    if (LbPrevious(part) != 0) list.Insert(CurrentKey(part), i);
  }
  if (list.Empty()) return 0;
  CurrentPart = list.LastPart();
  return 1;
}

void CHugeDic::SelectSmallestCurrent() {
  KeyOrderList list;
  for (int32_t i = 0; i < PartCount; ++i) list.Insert(CurrentKey(Parts[i]), i);
  if (!list.Empty()) CurrentPart = list.FirstPart();
}

int CHugeDic::IsAtEnd(bool last) {
  const int32_t saved_part = CurrentPart;
  const LbHandle saved_handle = CurrentHandle();
  const int32_t saved_position = LbGetPosition(saved_handle);
  const std::string saved_key = CurrentKey(saved_handle);
  NavigateEnd(last);
  const std::string end_key = CurrentKey(CurrentHandle());
  CurrentPart = saved_part;
  if (saved_position >= 0) LbSetPosition(saved_handle, saved_position);
  return saved_key == end_key ? 1 : 0;
}

int CHugeDic::IsFirst() { return IsAtEnd(false); }

int CHugeDic::IsLast() { return IsAtEnd(true); }

int CHugeDic::SetPosition(int32_t position) {
  return LbSetPosition(CurrentHandle(), position) != 0 ? 1 : 0;
}

}  // namespace qob
