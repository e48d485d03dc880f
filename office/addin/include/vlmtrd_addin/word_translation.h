// The word processor's translate command: the user's document (or the
// selected passage) copied into a new document, which is then translated
// in place sentence by sentence, then the text of its shapes, and given
// the target language as its proofing language. The source document is
// only copied: it is neither saved nor changed.
//
// What the command changes of the user's settings it puts back on every
// way out, errors included: the host's ReplaceSelection option and the
// clipboard's content (the copy goes through the clipboard). Host and
// engine failures that it does not handle leave as AutomationError for
// the command's caller to report; the progress window is closed by then.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "office_hosts/word.h"
#include "vlmtrd_addin/state.h"
#include "vlmtrd_addin/translate_frame.h"

namespace vlmtrd {

// The characters a unit may start with, in their order (98, Windows-1252).
extern const std::string_view kWordUnitLetters;

// The clipboard's content as the user left it, kept before the command
// copies through the clipboard and put back by Restore or, at the latest,
// when the keeper goes. Only the first Keep counts.
class ClipboardKeeper {
 public:
  ClipboardKeeper() = default;
  ~ClipboardKeeper();
  ClipboardKeeper(const ClipboardKeeper&) = delete;
  ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;

  void Keep();
  // Puts the kept content back (an empty text when there was none).
  void Restore();

 private:
  bool kept_ = false;
  std::optional<std::string> text_;
  std::optional<std::string> picture_;  // PNG bytes
};

// One run of the command over one host: its routines and the state they
// share (reset by making a new object for each run). The routines throw
// AutomationError on host and engine failures unless they say otherwise.
class WordTranslation {
 public:
  // The missing-object error when `host` is not the word processor.
  explicit WordTranslation(IUnknown* host);

  // An insertion point in a document of fewer than 4 characters.
  bool IsWordDocumentEmpty();
  // The copy of the selection (or of the whole document) in a new
  // document, which becomes the working document, and the document end
  // measured there. When the copy fails the user is asked whether to
  // translate the open document itself: false for No.
  bool PrepareWordCopy();
  // The selection (the whole main story when nothing is selected) on the
  // clipboard, the user's content kept first; the insertion point then at
  // the story's start. Waits ten seconds on the process clock afterwards,
  // pumping messages, so the host settles before the paste.
  void CopyWordContent();
  // The direction chosen from the first 1000 characters; -1 when none.
  int32_t DetectWordLanguage();
  // An insertion point just before the last paragraph mark of the story
  // the selection lies in.
  bool IsAtDocumentEnd();
  // The next unit selected; false when the story ends first.
  bool SelectNextSentence();
  // After a unit: true when the next may start at the insertion point,
  // else one character stepped over (false when that is not possible).
  bool StepAfterSentence();
  // `text` found after the selection and selected.
  bool FindForward(std::string_view text);
  // The text of the working document's shapes and group items.
  void TranslateWordShapes(TranslateWalk& walk);
  void TranslateWordShapeText(office_hosts::IShape& shape, TranslateWalk& walk);
  // The sentence loop over the story the selection lies in, without
  // progress positions; it stops at the user's cancel.
  void TranslateStorySentences(TranslateWalk& walk);
  // The user's clipboard content back in place of the copied document.
  void ResetWordClipboard();

  // The sentence loop over the main story with progress positions.
  void TranslateMainStory(TranslateWalk& walk);
  // The whole main story in `language`, the insertion point at its start.
  void SetStoryLanguage(int32_t language);
  // The working document made active again (before each step that uses
  // the selection); nothing before the copy.
  void ActivateWorkingDocument();
  // The insertion point at the start of the story it lies in.
  void MoveToStoryStart();

  int32_t document_end = 0;  // the main story's end after the copy; 0: not yet measured
  std::string current_text;  // the unit in hand, then its translation
  std::string begin_marker;  // the do-not-translate markers of the run
  std::string end_marker;

 private:
  ComPtr<office_hosts::ISelection> Selection();
  ComPtr<office_hosts::IWordDocument> ActiveDocument();
  // The document the command translates: the copy, else the active one.
  ComPtr<office_hosts::IWordDocument> WorkingDocument();
  // The translated unit typed over the selection in the target language.
  void TypeTranslation();
  // The end of the story the selection lies in, as a position (its length).
  int32_t SelectionStoryEnd();

  IUnknown* host_;
  ComPtr<office_hosts::IWordApplication> word_;
  ComPtr<office_hosts::IWordDocument> working_;
  ClipboardKeeper clipboard_;
};

// The command.
void TranslateWordDocument(IUnknown* host);

}  // namespace vlmtrd
