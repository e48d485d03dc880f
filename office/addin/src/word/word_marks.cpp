// The word processor's mark and unmark commands: the markers typed round
// the selection's core, and taken out of it and from just outside it.
#include <cstdint>
#include <string>
#include <utility>

#include "common/host_calls.h"
#include "common/mark_commands.h"
#include "office_hosts/word.h"
#include "vlmtrd_addin/markers.h"
#include "vlmtrd_addin/utilities.h"
#include "word/word_find.h"

namespace vlmtrd {

namespace {

using namespace office_hosts;
namespace pc = platform::component;

// The characters from `start` to `end` of the document's main story.
std::string DocumentText(IWordDocument& document, int32_t start, int32_t end) {
  ComPtr<IWordRange> range;
  Ok(document.Range(start, end, range.Put()));
  return HostText([&](pc::BSTR* t) { return Present(range.Get())->get_Text(t); });
}

int32_t MainStoryLength(IWordDocument& document) {
  ComPtr<IWordRange> content;
  Ok(document.get_Content(content.Put()));
  int32_t length = 0;
  Ok(Present(content.Get())->get_StoryLength(&length));
  return length;
}

bool IsBlankAt(IWordDocument& document, int32_t position) {
  return FirstCharCode(DocumentText(document, position, position + 1)) <= 32;
}

void MoveBy(ISelection& selection, int32_t count) {
  int32_t moved = 0;
  Ok(count > 0 ? selection.MoveRight(kWdCharacter, count, kWdMove, &moved)
               : selection.MoveLeft(kWdCharacter, -count, kWdMove, &moved));
}

// What the word processor's two commands start from: the active document,
// its selection with the bounds it had, and the markers.
struct WordSelection {
  ComPtr<IWordDocument> document;
  ComPtr<ISelection> selection;
  int32_t start = 0;
  int32_t end = 0;
  std::string begin_marker;
  std::string end_marker;
};

// False when the command has nothing to do: no document, or an insertion
// point (after asking for a selection).
bool OpenWordSelection(IUnknown* host, WordSelection& w) {
  if (HasActiveDocument(host) == 0) return false;
  IWordApplication& word = *Present(As<IWordApplication>(host).Get());
  Ok(word.get_Selection(w.selection.Put()));
  Ok(Present(w.selection.Get())->get_Start(&w.start));
  Ok(w.selection->get_End(&w.end));
  if (w.start == w.end) {
    ShowSelectionRequired();
    return false;
  }
  Ok(word.get_ActiveDocument(w.document.Put()));
  Present(w.document.Get());
  GetMarkers(w.begin_marker, w.end_marker);
  return true;
}

void MarkWordSelection(IUnknown* host) {
  WordSelection w;
  if (!OpenWordSelection(host, w)) return;
  IWordDocument& document = *w.document.Get();
  ISelection& selection = *w.selection.Get();
  int32_t s = w.start, e = w.end;
  const int32_t length = MainStoryLength(document);
  if (e < s) std::swap(s, e);
  Ok(selection.SetRange(s, e));
  MoveBy(selection, 1);  // collapses to the end
  // The trailing blanks stay outside; a selection of blanks only walks on
  // towards the document's start and stops there.
  if (e < length) {
    while (e > 0 && IsBlankAt(document, e - 1)) {
      --e;
      MoveBy(selection, -1);
    }
  }
  PutText(selection, &ISelection::TypeText, w.end_marker);
  Ok(selection.SetRange(s, e));
  MoveBy(selection, -1);  // collapses to the start
  // Likewise the leading blanks, up to the document's end at the most.
  const int32_t grown = MainStoryLength(document);
  while (s < grown && IsBlankAt(document, s)) {
    ++s;
    MoveBy(selection, 1);
  }
  PutText(selection, &ISelection::TypeText, w.begin_marker);
}

// Replaces every `marker` inside the selection by nothing.
void RemoveAllInSelection(ISelection& selection, const std::string& marker) {
  if (marker.empty()) return;  // an empty marker marks nothing
  VARIANT_BOOL found = pc::VARIANT_FALSE;
  Ok(PlainFind(selection, marker, "")->Execute(kWdReplaceAll, &found));
}

// Selects the characters from `start` to `end` and deletes them when they
// are `marker`, whole.
bool DeleteIfMarker(ISelection& selection, int32_t start, int32_t end, const std::string& marker) {
  if (marker.empty()) return false;
  Ok(selection.SetRange(start, end));
  if (HostText([&](pc::BSTR* t) { return selection.get_Text(t); }) != marker) return false;
  Ok(selection.Delete());
  return true;
}

void UnmarkWordSelection(IUnknown* host) {
  WordSelection w;
  if (!OpenWordSelection(host, w)) return;
  const std::string& begin_marker = w.begin_marker;
  const std::string& end_marker = w.end_marker;
  IWordDocument& document = *w.document.Get();
  ISelection& selection = *w.selection.Get();
  RemoveAllInSelection(selection, begin_marker);
  RemoveAllInSelection(selection, end_marker);
  int32_t s = 0, e = 0;
  Ok(selection.get_Start(&s));
  Ok(selection.get_End(&e));
  const int32_t length = MainStoryLength(document);
  // The markers just outside the selection, whole.
  const auto end_size = static_cast<int32_t>(end_marker.size());
  const auto begin_size = static_cast<int32_t>(begin_marker.size());
  if (e < length) DeleteIfMarker(selection, e, e + end_size, end_marker);
  if (s >= begin_size && DeleteIfMarker(selection, s - begin_size, s, begin_marker)) {
    s -= begin_size;
  }
  Ok(selection.SetRange(s, s));
  Ok(document.Activate());
}

}  // namespace

void WordMark(IUnknown* host) {
  Reported("WordMark", [&] { MarkWordSelection(host); });
}

void WordUnMark(IUnknown* host) {
  Reported("WordUnMark", [&] { UnmarkWordSelection(host); });
}

}  // namespace vlmtrd
