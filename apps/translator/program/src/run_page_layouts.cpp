/*
 * Computes new control rectangles for two resizable pages from the rectangles recorded at the
 * first size and the current size. An id missing from the recorded map is left out of the result.
 * A missing anchor (the begin button and status line, or the separator) stops the layout at that
 * point. Right and bottom edges keep their margins to the window. The bottom-row buttons move down
 * by the height change. Neighbouring controls keep their recorded gaps to the re-centred status
 * line or separator.
 */
#include "translator/run_page_layouts.h"

#include "translator/target_page.h"
#include "translator/translate_page.h"

namespace translator {

namespace {

using wizard::ControlRects;
using wizard::Rect;
using wizard::Size;

// `r` moved to `left`, `top` with its size kept.
Rect MovedTo(const Rect& r, int left, int top) {
  return {left, top, left + r.width(), top + r.height()};
}

// The right edge keeping its margin.
int RightKept(const Rect& r, Size first, Size now) { return now.width - (first.width - r.right); }

}  // namespace

ControlRects ArrangeRunPage(const ControlRects& recorded, Size first, Size now) {
  ControlRects out;
  // For example, a first height of 300 and a current height of 360 give dy 60, and the bottom-row
  // controls move down 60.
  const int dy = now.height - first.height;
  const auto at = [&](int id) -> const Rect* {
    const auto it = recorded.find(id);
    return it == recorded.end() ? nullptr : &it->second;
  };
  for (const int id : {kRunBeginId, kRunEscapeLabelId})
    if (const Rect* r = at(id)) out[id] = MovedTo(*r, r->left, r->top + dy);
  if (const Rect* r = at(kRunDictionaryId))
    out[kRunDictionaryId] = MovedTo(*r, r->left + now.width - first.width, r->top + dy);
  if (const Rect* previous = at(kRunPreviousId)) {
    // The navigation group is centred on the Previous button's width, and the other three keep
    // their offsets from Previous. With a width of 500 and Previous 80 wide at left 40, Previous
    // moves to 210, and a Next at 130 moves to 300.
    const int left = (now.width - previous->width()) / 2;
    for (const int id : {kRunPreviousId, kRunFirstId, kRunNextId, kRunLastId})
      if (const Rect* r = at(id)) out[id] = MovedTo(*r, left + r->left - previous->left, r->top + dy);
  }
  const Rect* begin = at(kRunBeginId);
  const Rect* status = at(kRunStatusId);
  if (!begin || !status) return out;
  const int begin_top = begin->top + dy;
  // Centred in the space above the moved begin button: a begin_top of 400 and a status 20 high
  // give 190.
  const int status_top = (begin_top - status->height()) / 2;
  out[kRunStatusId] = MovedTo(*status, status->left, status_top);
  if (const Rect* bar = at(kRunProgressId)) {
    const int top = (begin_top - bar->height()) / 2;
    out[kRunProgressId] = {bar->left, top, RightKept(*bar, first, now), top + bar->height()};
  }
  // The sentence box ends at its recorded gap above the status line. The translation box starts at
  // its recorded gap below it and keeps its bottom margin.
  if (const Rect* sentence = at(kRunSentenceId)) {
    out[kRunSentenceId] = {sentence->left, sentence->top, RightKept(*sentence, first, now),
                           status_top - (status->top - sentence->bottom)};
  }
  if (const Rect* translation = at(kRunTranslationId)) {
    out[kRunTranslationId] = {translation->left, status_top + (translation->top - status->top),
                              RightKept(*translation, first, now),
                              now.height - (first.height - translation->bottom)};
  }
  return out;
}

ControlRects ArrangeTargetPage(const ControlRects& recorded, Size first, Size now) {
  ControlRects out;
  const auto line = recorded.find(kPaneBottomLineId);
  if (line == recorded.end()) return out;
  const Rect& separator = line->second;
  // Centred in the whole page height: a height of 600 and a separator 4 high give top 298 and
  // bottom 302. The panes and label then keep their recorded gaps to it.
  const int top = (now.height - separator.height()) / 2;
  out[kPaneBottomLineId] = MovedTo(separator, separator.left, top);
  const int bottom = top + separator.height();
  if (const auto it = recorded.find(kSourcePaneId); it != recorded.end()) {
    const Rect& r = it->second;
    out[kSourcePaneId] = {r.left, r.top, RightKept(r, first, now), top - (separator.top - r.bottom)};
  }
  if (const auto it = recorded.find(kTargetLabelId); it != recorded.end()) {
    const Rect& r = it->second;
    const int label_top = bottom + (r.top - separator.bottom);
    out[kTargetLabelId] = {r.left, label_top, RightKept(r, first, now), label_top + r.height()};
  }
  if (const auto it = recorded.find(kTargetPaneId); it != recorded.end()) {
    const Rect& r = it->second;
    out[kTargetPaneId] = {r.left, bottom + (r.top - separator.bottom), RightKept(r, first, now),
                          now.height - (first.height - r.bottom)};
  }
  return out;
}

}  // namespace translator
