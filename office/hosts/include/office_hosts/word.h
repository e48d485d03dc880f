// The word processor host's object model: the members the add-in uses,
// with the two commands of its macro language the add-in calls.
//
// An object answering IWordApplication is the word processor: the add-in
// tells hosts apart by that question. Positions are 0-based character
// positions in a story (the main text of a document, or the text of one
// shape's text frame); a story always ends with a paragraph mark (code 13)
// and a table cell with its end mark (code 7), each one character. An
// insertion point stands at most just before the story's last paragraph
// mark; a selection may include that mark. Conventions as in
// command_bars.h; objects of a closed document fail with kHostError.
#pragma once

#include <cstdint>

#include "office_hosts/command_bars.h"
#include "office_hosts/excel.h"  // IWindows, the window collection every host shares

namespace office_hosts {

// Units of the moving members, their extend flags, selection types.
enum : int32_t {
  kWdCharacter = 1,
  kWdStory = 6,
  kWdMove = 0,
  kWdExtend = 1,
  kWdSelectionIP = 1,
  kWdSelectionNormal = 2,
};
// What Quit and Close do with unsaved changes.
enum : int32_t {
  kWdDoNotSaveChanges = 0,
  kWdSaveChanges = -1,
  kWdPromptToSaveChanges = -2,
};
// ComputeStatistics' statistics.
enum : int32_t {
  kWdStatisticWords = 0,
  kWdStatisticCharacters = 3,
  kWdStatisticParagraphs = 4,
  kWdStatisticCharactersWithSpaces = 5,
};
// Find's wrap (only stopping at the end is built) and Execute's replace.
enum : int32_t {
  kWdFindStop = 0,
  kWdReplaceNone = 0,
  kWdReplaceOne = 1,
  kWdReplaceAll = 2,
};
// The language of a range whose characters differ in language.
inline constexpr int32_t kWdUndefined = 9999999;

// A stretch of one story, fixed where it was made (it does not follow
// later edits). Text's put replaces the stretch.
class IWordRange : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("E1C37FD8-690A-471C-B7C0-41E095B3ABA4");
  virtual HRESULT get_Start(int32_t* start) = 0;
  virtual HRESULT get_End(int32_t* end) = 0;
  // The characters of the story it lies in.
  virtual HRESULT get_StoryLength(int32_t* length) = 0;
  virtual HRESULT get_Text(BSTR* text) = 0;
  virtual HRESULT put_Text(BSTR text) = 0;
  // kWdUndefined when its characters differ; for an empty range the
  // language of the character before it.
  virtual HRESULT get_LanguageID(int32_t* language) = 0;
  virtual HRESULT put_LanguageID(int32_t language) = 0;
  // Makes the range the selection of its document (its story included).
  virtual HRESULT Select() = 0;

 protected:
  ~IWordRange() = default;
};

class ICharacters : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("F45F188A-D55C-45E8-96C4-0CAEA5234228");
  virtual HRESULT get_Count(int32_t* count) = 0;

 protected:
  ~ICharacters() = default;
};

class IGroupShapes;

class ITextFrame : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("10AF11CF-0236-49B7-9D07-EC1BA9AD7D1A");
  // True when the frame holds a character besides its last paragraph mark.
  virtual HRESULT get_HasText(VARIANT_BOOL* has_text) = 0;
  // The frame's whole story.
  virtual HRESULT get_TextRange(IWordRange** range) = 0;

 protected:
  ~ITextFrame() = default;
};

class IShape : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("03505BF0-459A-496E-B5F9-42A85A0F0A4E");
  // A group's frame has no text.
  virtual HRESULT get_TextFrame(ITextFrame** frame) = 0;
  // A group's items; kHostError for a shape that is no group.
  virtual HRESULT get_GroupItems(IGroupShapes** items) = 0;

 protected:
  ~IShape() = default;
};

class IGroupShapes : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("216BF379-FACC-4664-8917-A74FA6503575");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IShape** shape) = 0;

 protected:
  ~IGroupShapes() = default;
};

class IShapes : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("E3C52BAE-9E53-43AE-A273-AF7B43ABA479");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IShape** shape) = 0;

 protected:
  ~IShapes() = default;
};

class IWordDocument : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("800E3B58-9E80-4308-ACA1-C1BE5BB192F6");
  virtual HRESULT get_Name(BSTR* name) = 0;
  // The folder of its file; empty for a document never saved.
  virtual HRESULT get_Path(BSTR* path) = 0;
  // Path and Name joined; the Name alone for a document never saved.
  virtual HRESULT get_FullName(BSTR* full_name) = 0;
  virtual HRESULT get_Saved(VARIANT_BOOL* saved) = 0;
  virtual HRESULT put_Saved(VARIANT_BOOL saved) = 0;
  // Writes the document to its file (a document never saved goes to
  // "Name.txt" in the folder of the host's first document, never over an
  // existing file); it is saved afterwards.
  virtual HRESULT Save() = 0;
  // kWdDoNotSaveChanges, kWdSaveChanges or kWdPromptToSaveChanges.
  virtual HRESULT Close(int32_t save_changes) = 0;
  virtual HRESULT Activate() = 0;
  // The main story, whole.
  virtual HRESULT get_Content(IWordRange** range) = 0;
  // The main story from `start` to `end` (clamped to the story).
  virtual HRESULT Range(int32_t start, int32_t end, IWordRange** range) = 0;
  // Counts every character of the main story, its last paragraph mark too.
  virtual HRESULT get_Characters(ICharacters** characters) = 0;
  virtual HRESULT get_Shapes(IShapes** shapes) = 0;
  // Counts of the main story (footnotes and endnotes: this host has none).
  virtual HRESULT ComputeStatistics(int32_t statistic, VARIANT_BOOL include_footnotes_and_endnotes,
                                    int32_t* count) = 0;

 protected:
  ~IWordDocument() = default;
};

class IDocuments : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("B5449060-59BA-4962-8F58-6EA64D8389AA");
  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT Item(int32_t index, IWordDocument** document) = 0;
  // A new, empty document from `template_name` (empty or the Normal
  // template's FullName), which becomes the active document.
  virtual HRESULT Add(BSTR template_name, VARIANT_BOOL new_template, IWordDocument** document) = 0;

 protected:
  ~IDocuments() = default;
};

// Find's replacement.
class IReplacement : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("9FE20CE6-A1FE-4119-900D-64E66DB2883C");
  virtual HRESULT ClearFormatting() = 0;
  virtual HRESULT get_Text(BSTR* text) = 0;
  virtual HRESULT put_Text(BSTR text) = 0;

 protected:
  ~IReplacement() = default;
};

// The selection's find. Searching within a selection that is not empty
// looks inside it; from an insertion point it looks towards the story's
// end (Forward) or start, and stops there. Match case off compares through
// the one case table. Formatting, wildcards, sounds-like and all word
// forms, and a wrap other than kWdFindStop, are not built: Execute fails
// while any of them is asked for.
class IFind : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("B9CA2642-E88F-450F-B33D-80B20C8DBD4A");
  virtual HRESULT ClearFormatting() = 0;
  virtual HRESULT get_Text(BSTR* text) = 0;
  virtual HRESULT put_Text(BSTR text) = 0;
  virtual HRESULT get_Replacement(IReplacement** replacement) = 0;
  virtual HRESULT put_Forward(VARIANT_BOOL forward) = 0;
  virtual HRESULT put_Wrap(int32_t wrap) = 0;
  virtual HRESULT put_Format(VARIANT_BOOL format) = 0;
  virtual HRESULT put_MatchCase(VARIANT_BOOL match) = 0;
  virtual HRESULT put_MatchWholeWord(VARIANT_BOOL match) = 0;
  virtual HRESULT put_MatchWildcards(VARIANT_BOOL match) = 0;
  virtual HRESULT put_MatchSoundsLike(VARIANT_BOOL match) = 0;
  virtual HRESULT put_MatchAllWordForms(VARIANT_BOOL match) = 0;
  // kWdReplaceNone selects what it found; kWdReplaceOne replaces it and
  // selects the replacement; kWdReplaceAll replaces every match inside the
  // selection (or from the insertion point on), and the selection then
  // covers the changed stretch. *found: whether anything matched.
  virtual HRESULT Execute(int32_t replace, VARIANT_BOOL* found) = 0;
  virtual HRESULT get_Found(VARIANT_BOOL* found) = 0;

 protected:
  ~IFind() = default;
};

// The active document's selection, in the story it lies in.
class ISelection : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("2478A1A9-1AB0-465B-A9AF-C8BB84D35F84");
  virtual HRESULT get_Start(int32_t* start) = 0;
  virtual HRESULT get_End(int32_t* end) = 0;
  // kWdSelectionIP or kWdSelectionNormal.
  virtual HRESULT get_Type(int32_t* type) = 0;
  // The selected text; for an insertion point the character after it
  // (empty at the story's end).
  virtual HRESULT get_Text(BSTR* text) = 0;
  // The `index`th word unit from the selection's start: a run of letters
  // and digits, or one other character, with the blanks behind it.
  virtual HRESULT Words(int32_t index, IWordRange** word) = 0;
  // As IWordRange; on an insertion point put sets the language of what is
  // typed next there.
  virtual HRESULT get_LanguageID(int32_t* language) = 0;
  virtual HRESULT put_LanguageID(int32_t language) = 0;
  virtual HRESULT SetRange(int32_t start, int32_t end) = 0;
  // By kWdCharacter, `count` times, kWdMove or kWdExtend. Moving collapses
  // a selection to its end (right) or start (left) as its first step.
  // *moved: the characters moved (0 at the story's end).
  virtual HRESULT MoveRight(int32_t unit, int32_t count, int32_t extend, int32_t* moved) = 0;
  virtual HRESULT MoveLeft(int32_t unit, int32_t count, int32_t extend, int32_t* moved) = 0;
  // By kWdStory: to the story's start, or its end (move: just before its
  // last paragraph mark; extend: past it). *moved as above.
  virtual HRESULT HomeKey(int32_t unit, int32_t extend, int32_t* moved) = 0;
  virtual HRESULT EndKey(int32_t unit, int32_t extend, int32_t* moved) = 0;
  // Replaces the selection when Options.ReplaceSelection is on, else
  // inserts before it; the insertion point then stands after the text. The
  // new text takes the language of the first character it replaces (else
  // of the character before it), or the one put on the insertion point.
  virtual HRESULT TypeText(BSTR text) = 0;
  // Removes the selection (an insertion point: the character after it).
  virtual HRESULT Delete() = 0;
  // The selection to the clipboard as text (paragraph marks as CR LF, cell
  // ends as tabs); the host keeps its structure for its own Paste while
  // the clipboard still holds that text.
  virtual HRESULT Copy() = 0;
  // The clipboard's content in place of the selection.
  virtual HRESULT Paste() = 0;
  virtual HRESULT get_Find(IFind** find) = 0;

 protected:
  ~ISelection() = default;
};

class IWordOptions : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("38A575F3-E9FA-4B46-A44D-74802E2F3537");
  virtual HRESULT get_ReplaceSelection(VARIANT_BOOL* replace) = 0;
  virtual HRESULT put_ReplaceSelection(VARIANT_BOOL replace) = 0;

 protected:
  ~IWordOptions() = default;
};

class ITemplate : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("62C78337-D57D-43C3-A61D-19E328D9E53A");
  virtual HRESULT get_FullName(BSTR* full_name) = 0;

 protected:
  ~ITemplate() = default;
};

// The macro language's commands, on the active document's selection.
class IWordBasic : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("F567E537-0AC1-44E3-96B7-1A6B96264E97");
  // Moves (select 0) or extends (select 1) the selection's active end to
  // the end of the sentence it stands in, `count` times; *result -1 when
  // it moved, 0 when not. The sentence rule is WordSentenceEnd's
  // (memory/word_document.h).
  virtual HRESULT SentRight(int32_t count, int32_t select, int32_t* result) = 0;
  // Type 12: -1 when the selection's start lies in a table, else 0. Other
  // types are not built.
  virtual HRESULT SelInfo(int32_t type, int32_t* result) = 0;

 protected:
  ~IWordBasic() = default;
};

class IWordApplication : public IOfficeApplication {
 public:
  static constexpr IID kIid = MakeGuid("E978273D-D3BE-4B3A-B846-636B9DE518DD");
  virtual HRESULT get_Documents(IDocuments** documents) = 0;
  // kHostError while no document is open (so is Selection).
  virtual HRESULT get_ActiveDocument(IWordDocument** document) = 0;
  // One window per open document.
  virtual HRESULT get_Windows(IWindows** windows) = 0;
  virtual HRESULT get_NormalTemplate(ITemplate** normal) = 0;
  virtual HRESULT get_Selection(ISelection** selection) = 0;
  virtual HRESULT get_Options(IWordOptions** options) = 0;
  virtual HRESULT get_WordBasic(IWordBasic** basic) = 0;
  // Closes every document and ends the host once the add-in's call
  // returns. kWdPromptToSaveChanges asks through the installed message box
  // for each unsaved document (Yes saves, No does not, Cancel ends the
  // Quit with kHostError and closes nothing); a failing save ends it the
  // same way.
  virtual HRESULT Quit(int32_t save_changes) = 0;

 protected:
  ~IWordApplication() = default;
};

}  // namespace office_hosts
