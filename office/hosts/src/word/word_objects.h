// The word processor's objects over the state they share with the host.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <algorithm>

#include "../kit/members.h"
#include "office_hosts/memory/word_document.h"
#include "office_hosts/word.h"

namespace office_hosts::memory {

// One document the host opened or made, with its window's selection. The
// objects handed out for it keep it alive; once closed their members fail.
struct WordDocState {
  WordDocument doc;
  std::string folder;  // Path (system text); empty while never saved
  bool closed = false;
  // The selection: its story (the main story or a shape's) and its two
  // ends; `active` is the end that extending moves.
  std::shared_ptr<WordStory> story;
  int32_t anchor = 0, active = 0;
  // The language put on the insertion point, for what is typed there next;
  // gone when the selection changes.
  std::optional<int32_t> pending_language;

  // Keeps the selection inside its story, which edits through ranges may
  // have shortened; every member that reads the selection calls it first.
  void Clamp() {
    anchor = std::clamp(anchor, 0, story->length());
    active = std::clamp(active, 0, story->length());
  }
  int32_t start() const { return std::min(anchor, active); }
  int32_t end() const { return std::max(anchor, active); }
  void Select(std::shared_ptr<WordStory> in, int32_t from, int32_t to) {
    story = std::move(in);
    anchor = from;
    active = to;
    pending_language.reset();
  }
};

struct FindSettings {
  std::string text, replacement;
  bool forward = true, format = false, match_case = false, whole_word = false;
  bool wildcards = false, sounds_like = false, all_word_forms = false;
  int32_t wrap = kWdFindStop;
  bool found = false;
};

struct WordState {
  ApplicationParts parts;
  std::vector<std::shared_ptr<WordDocState>> documents;  // open, in opening order
  std::shared_ptr<WordDocState> active;                  // null while none is open
  std::string first_folder;  // where a document never saved is saved
  bool replace_selection = true;
  int32_t next_new = 1;      // the number of the next "DocumentN"
  // The host's own last copy, and the clipboard text it put there.
  std::optional<WordFragment> copied;
  std::string copied_text;
  FindSettings find;

  HostRuntime& runtime() const { return *parts.runtime; }
};

inline constexpr const char* kNormalTemplate = "C:\\Templates\\Normal.dot";

// The application object.
ComPtr<IUnknown> MakeWordApplication(std::shared_ptr<WordState> state);
ComPtr<IWordDocument> MakeWordDocument(std::shared_ptr<WordState> state, std::shared_ptr<WordDocState> doc);
ComPtr<IWordRange> MakeWordRange(std::shared_ptr<WordState> state, std::shared_ptr<WordDocState> doc,
                                 std::shared_ptr<WordStory> story, int32_t start, int32_t end);
ComPtr<ISelection> MakeWordSelection(std::shared_ptr<WordState> state, std::shared_ptr<WordDocState> doc);

// The active document (its selection clamped); kHostError while none is
// open.
HRESULT ActiveDocument(const WordState& state, std::shared_ptr<WordDocState>& doc);
// kHostError for a closed document.
HRESULT CheckOpen(const WordDocState& doc);
// Writes the document to its file; it is saved afterwards.
HRESULT SaveDocument(WordState& state, WordDocState& doc);
// Closes `docs` after saving them as `save_changes` says (asking through
// the installed message box for kWdPromptToSaveChanges); a Cancel or a
// failing save closes none and fails.
HRESULT CloseDocuments(WordState& state, const std::vector<std::shared_ptr<WordDocState>>& docs,
                       int32_t save_changes);
// The language of the stretch: kWdUndefined when its characters differ,
// for an empty one that of the character before it (after it at 0).
int32_t StretchLanguage(const WordStory& story, int32_t start, int32_t end);
// The document's story changed: it is no longer saved.
inline void Touch(WordDocState& doc) { doc.doc.saved = false; }

}  // namespace office_hosts::memory
