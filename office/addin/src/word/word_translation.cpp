// The word processor's translate command.
#include "vlmtrd_addin/word_translation.h"

#include <algorithm>

#include "common/host_calls.h"
#include "platform/system/clock.h"
#include "platform/system/pump.h"
#include "platform/ui/message_box.h"
#include "platform/ui/services.h"
#include "vlmtrd_addin/hookline.h"
#include "vlmtrd_addin/saved_copies.h"
#include "vlmtrd_addin/setup.h"
#include "vlmtrd_addin/unit_texts.h"
#include "vlmtrd_addin/utilities.h"
#include "word/word_find.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;

const std::string_view kWordUnitLetters =
    "A\xC1"
    "\xC0"
    "\xC4"
    "BCDE\xC9"
    "\xC8"
    "\xCB"
    "FGHI\xCD"
    "\xCC"
    "\xCF"
    "JKLMN\xD1"
    "O\xD3"
    "\xD2"
    "\xD6"
    "PQRSTU\xDA"
    "\xD9"
    "\xDC"
    "VWXYZa\xE1"
    "\xE0"
    "\xE4"
    "bcde\xE9"
    "\xE8"
    "\xEB"
    "fghi\xED"
    "\xEC"
    "\xEF"
    "jklmn\xF1"
    "o\xF3"
    "\xF2"
    "\xF6"
    "pqrstu\xFA"
    "\xF9"
    "\xFC"
    "vwxyz{}[]()<>\xBF"
    "?\xA1"
    "!\xAB"
    "\xBB";

namespace {

constexpr uint32_t kCopySettleMs = 10000;
constexpr int32_t kSampleLength = 1000;
constexpr int32_t kSelInfoInTable = 12;

// Waits `ms` on the process clock while the host's messages are pumped, so
// the host is not frozen meanwhile (a test clock passes it at once).
void WaitPumping(uint32_t ms) {
  namespace sys = platform::system;
  const uint64_t start = sys::TickCount64();
  for (uint64_t now = start; now - start < ms; now = sys::TickCount64()) {
    sys::PumpMessages();
    sys::Sleep(static_cast<uint32_t>(std::min<uint64_t>(50, ms - (now - start))));
  }
}

int32_t Position(HRESULT (ISelection::*member)(int32_t*), const ComPtr<ISelection>& selection) {
  int32_t value = 0;
  Ok((selection.Get()->*member)(&value));
  return value;
}

// Moves the insertion point one character right; how far it went (0 at the
// end of the story). The count is read only after the call has written it.
int32_t MoveOneRight(const ComPtr<ISelection>& selection) {
  int32_t moved = 0;
  Ok(selection->MoveRight(kWdCharacter, 1, kWdMove, &moved));
  return moved;
}

std::string SelectionText(const ComPtr<ISelection>& selection) {
  return HostText([&](pc::BSTR* t) { return selection->get_Text(t); });
}

unsigned char FirstByte(std::string_view text) {
  return text.empty() ? 0 : static_cast<unsigned char>(text[0]);
}

// The host's ReplaceSelection option, set on for the command and put back
// when the command ends, however it ends.
class ReplaceSelectionScope {
 public:
  explicit ReplaceSelectionScope(IWordApplication& word) {
    Ok(word.get_Options(options_.Put()));
    Ok(Present(options_.Get())->get_ReplaceSelection(&saved_));
    Ok(options_->put_ReplaceSelection(pc::VARIANT_TRUE));
  }
  ~ReplaceSelectionScope() { options_->put_ReplaceSelection(saved_); }
  ReplaceSelectionScope(const ReplaceSelectionScope&) = delete;
  ReplaceSelectionScope& operator=(const ReplaceSelectionScope&) = delete;

 private:
  ComPtr<IWordOptions> options_;
  VARIANT_BOOL saved_ = pc::VARIANT_FALSE;
};

}  // namespace

// --- The clipboard --------------------------------------------------------

ClipboardKeeper::~ClipboardKeeper() { Restore(); }

void ClipboardKeeper::Keep() {
  if (kept_) return;
  kept_ = true;
  platform::ui::ClipboardService* clipboard = platform::ui::InstalledServices().clipboard;
  if (clipboard == nullptr) return;
  std::string content;
  if (clipboard->GetText(&content)) {
    text_ = std::move(content);
  } else if (clipboard->GetPicture(&content)) {
    picture_ = std::move(content);
  }
}

void ClipboardKeeper::Restore() {
  if (!kept_) return;
  kept_ = false;
  platform::ui::ClipboardService* clipboard = platform::ui::InstalledServices().clipboard;
  if (clipboard == nullptr) return;
  // A clipboard that cannot be opened now is left as it is: the command
  // is ending and has nothing better to offer.
  if (picture_) {
    clipboard->SetPicture(*picture_);
  } else {
    clipboard->SetText(text_.value_or(std::string()));
  }
  text_.reset();
  picture_.reset();
}

// --- The routines ---------------------------------------------------------

WordTranslation::WordTranslation(IUnknown* host)
    : host_(host), word_(HostAs<IWordApplication>(host)) {}

ComPtr<ISelection> WordTranslation::Selection() {
  ComPtr<ISelection> selection;
  Ok(word_->get_Selection(selection.Put()));
  Present(selection.Get());
  return selection;
}

ComPtr<IWordDocument> WordTranslation::ActiveDocument() {
  ComPtr<IWordDocument> document;
  Ok(word_->get_ActiveDocument(document.Put()));
  Present(document.Get());
  return document;
}

ComPtr<IWordDocument> WordTranslation::WorkingDocument() {
  return working_ ? working_ : ActiveDocument();
}

void WordTranslation::MoveToStoryStart() {
  int32_t moved = 0;
  Ok(Selection()->HomeKey(kWdStory, kWdMove, &moved));
}

void WordTranslation::ActivateWorkingDocument() {
  if (working_) Ok(working_->Activate());
}

bool WordTranslation::IsWordDocumentEmpty() {
  ComPtr<ISelection> selection = Selection();
  if (Position(&ISelection::get_Start, selection) != Position(&ISelection::get_End, selection))
    return false;
  ComPtr<ICharacters> characters;
  Ok(ActiveDocument()->get_Characters(characters.Put()));
  int32_t count = 0;
  Ok(Present(characters.Get())->get_Count(&count));
  return count < 4;
}

void WordTranslation::CopyWordContent() {
  ComPtr<ISelection> selection = Selection();
  int32_t moved = 0;
  if (Position(&ISelection::get_Start, selection) == Position(&ISelection::get_End, selection)) {
    Ok(selection->HomeKey(kWdStory, kWdMove, &moved));
    Ok(selection->EndKey(kWdStory, kWdExtend, &moved));
  }
  clipboard_.Keep();
  Ok(selection->Copy());
  Ok(selection->HomeKey(kWdStory, kWdMove, &moved));
  WaitPumping(kCopySettleMs);
}

bool WordTranslation::PrepareWordCopy() {
  // The source is only copied, never saved: the translation goes into a
  // new document, and saving would write the user's unsaved edits over
  // their file without asking.
  try {
    CopyWordContent();
    ComPtr<IDocuments> documents;
    ComPtr<ITemplate> normal;
    Ok(word_->get_Documents(documents.Put()));
    Ok(word_->get_NormalTemplate(normal.Put()));
    const std::string template_name =
        HostText([&](pc::BSTR* t) { return Present(normal.Get())->get_FullName(t); });
    ComPtr<IWordDocument> added;
    Ok(Present(documents.Get())
           ->Add(pc::Bstr::FromAnsi(template_name).Get(), pc::VARIANT_FALSE, added.Put()));
    Ok(Selection()->Paste());
  } catch (const AutomationError&) {
    if (!AskTranslateOriginal()) return false;
  }
  working_ = ActiveDocument();
  ComPtr<ISelection> selection = Selection();
  int32_t moved = 0;
  Ok(selection->EndKey(kWdStory, kWdMove, &moved));
  Ok(selection->MoveLeft(kWdCharacter, 1, kWdMove, &moved));
  Ok(selection->EndKey(kWdStory, kWdExtend, &moved));
  document_end = Position(&ISelection::get_End, selection);
  Ok(selection->HomeKey(kWdStory, kWdMove, &moved));
  return true;
}

int32_t WordTranslation::DetectWordLanguage() {
  ComPtr<ISelection> selection = Selection();
  int32_t moved = 0;
  if (document_end == 0) {
    const int32_t start = Position(&ISelection::get_Start, selection);
    const int32_t end = Position(&ISelection::get_End, selection);
    Ok(selection->EndKey(kWdStory, kWdMove, &moved));
    document_end = Position(&ISelection::get_End, selection);
    Ok(selection->SetRange(start, end));
  }
  Ok(selection->HomeKey(kWdStory, kWdMove, &moved));
  ComPtr<IWordRange> range;
  Ok(ActiveDocument()->Range(0, std::min(document_end, kSampleLength), range.Put()));
  const std::string sample =
      HostText([&](pc::BSTR* t) { return Present(range.Get())->get_Text(t); });
  Ok(selection->HomeKey(kWdStory, kWdMove, &moved));
  return SelectTranslationLanguage(host_, sample);
}

int32_t WordTranslation::SelectionStoryEnd() {
  ComPtr<IWordRange> unit;
  Ok(Selection()->Words(1, unit.Put()));
  int32_t length = 0;
  Ok(Present(unit.Get())->get_StoryLength(&length));
  return length;
}

bool WordTranslation::IsAtDocumentEnd() {
  // Measured in the story the selection lies in: a shape's text ends
  // where its own story ends, whatever the length of the main story.
  ComPtr<ISelection> selection = Selection();
  int32_t type = 0;
  Ok(selection->get_Type(&type));
  if (type != kWdSelectionIP) return false;
  return SelectionStoryEnd() == Position(&ISelection::get_End, selection) + 1;
}

bool WordTranslation::FindForward(std::string_view text) {
  ComPtr<IFind> find = PlainFind(*Selection().Get(), text, "");
  VARIANT_BOOL found = pc::VARIANT_FALSE;
  Ok(find->Execute(kWdReplaceNone, &found));
  Ok(find->get_Found(&found));
  return found != pc::VARIANT_FALSE;
}

bool WordTranslation::StepAfterSentence() {
  ComPtr<IWordBasic> basic;
  Ok(word_->get_WordBasic(basic.Put()));
  int32_t in_table = 0;
  Ok(Present(basic.Get())->SelInfo(kSelInfoInTable, &in_table));
  ComPtr<ISelection> selection = Selection();
  const std::string text = SelectionText(selection);
  if (in_table != -1 && !text.empty() && text[0] != '\t' && FirstByte(text) >= 32) return true;
  return MoveOneRight(selection) == 1;
}

bool WordTranslation::SelectNextSentence() {
  ComPtr<ISelection> selection = Selection();
  int32_t empty_at = -1;  // where the last empty unit was met
  for (;;) {
    // 1. On to a character that may start a unit.
    std::string text;
    for (;;) {
      text = SelectionText(selection);
      if (text.empty() ||
          (kWordUnitLetters.find(text) != std::string_view::npos && FirstByte(text) > 32))
        break;
      if (MoveOneRight(selection) == 0) return false;
    }

    // 2. The unit: a bracketed passage up to its first closing character,
    // else the rest of the sentence.
    const char opening = text.empty() ? '\0' : text[0];
    const std::string_view closing = opening == '('   ? ")"
                                     : opening == '{' ? "}"
                                     : opening == '[' ? "]"
                                                      : "";
    bool extended = false;
    if (!closing.empty()) {
      const int32_t start = Position(&ISelection::get_Start, selection);
      if (FindForward(closing)) {
        Ok(selection->SetRange(start, Position(&ISelection::get_End, selection)));
        extended = true;
      }
    }
    if (!extended) {
      ComPtr<IWordBasic> basic;
      Ok(word_->get_WordBasic(basic.Put()));
      int32_t result = 0;
      Ok(Present(basic.Get())->SentRight(1, 1, &result));
    }

    // 3. An empty unit or one that starts with a paragraph mark or the
    // character of code 1 is no unit: step over and look again.
    const int32_t start = Position(&ISelection::get_Start, selection);
    const int32_t end = Position(&ISelection::get_End, selection);
    const std::string unit = start == end ? std::string() : SelectionText(selection);
    if (start != end && FirstByte(unit) != 13 && FirstByte(unit) != 1) {
      // 4. A unit that opens a marked passage without closing it reaches
      // to the closing marker, so the passage is never cut in two.
      const size_t begin_at = unit.find(begin_marker);
      if (begin_at == std::string::npos || unit.find(end_marker) != std::string::npos) return true;
      const int32_t after_begin = start + static_cast<int32_t>(begin_at) + 1;
      Ok(selection->SetRange(after_begin, after_begin));
      const int32_t unit_end =
          FindForward(end_marker) ? Position(&ISelection::get_End, selection) : end;
      Ok(selection->SetRange(start, unit_end));
      return true;
    }
    // A host whose sentence command stands still at the same place twice
    // would keep the walk here for ever.
    if (start == end) {
      if (start == empty_at) return false;
      empty_at = start;
    }
    if (!StepAfterSentence()) return false;
  }
}

void WordTranslation::TypeTranslation() {
  ComPtr<ISelection> selection = Selection();
  current_text = SelectionText(selection);
  current_text = TranslateSelectionText(current_text);
  Ok(selection->TypeText(pc::Bstr::FromAnsi(current_text).Get()));
  Ok(selection->put_LanguageID(State().TargetLcid));
}

void WordTranslation::TranslateMainStory(TranslateWalk& walk) {
  bool go_on = true;
  while (go_on && !IsAtDocumentEnd()) {
    const bool found = SelectNextSentence();
    if (!walk.Step(std::min(document_end, Position(&ISelection::get_End, Selection())))) return;
    go_on = found;
    if (!found) continue;
    TypeTranslation();
    go_on = StepAfterSentence();
  }
}

void WordTranslation::TranslateStorySentences(TranslateWalk& walk) {
  bool go_on = true;
  while (go_on && !IsAtDocumentEnd()) {
    const bool found = SelectNextSentence();
    if (!walk.PollCancel() || !found) return;
    TypeTranslation();
    go_on = StepAfterSentence();
  }
}

void WordTranslation::TranslateWordShapeText(IShape& shape, TranslateWalk& walk) {
  ComPtr<ITextFrame> frame;
  Ok(shape.get_TextFrame(frame.Put()));
  VARIANT_BOOL has_text = pc::VARIANT_FALSE;
  Ok(Present(frame.Get())->get_HasText(&has_text));
  if (!has_text) return;
  ComPtr<IWordRange> range;
  Ok(frame->get_TextRange(range.Put()));
  Ok(Present(range.Get())->Select());
  int32_t start = 0;
  Ok(range->get_Start(&start));
  Ok(Selection()->SetRange(start, start));
  TranslateStorySentences(walk);
}

void WordTranslation::TranslateWordShapes(TranslateWalk& walk) {
  if (walk.cancelled()) return;
  ComPtr<IShapes> shapes;
  Ok(WorkingDocument()->get_Shapes(shapes.Put()));
  int32_t count = 0;
  Ok(Present(shapes.Get())->get_Count(&count));
  for (int32_t i = 1; i <= count; ++i) {
    if (walk.cancelled()) break;
    // A shape the host cannot give or translate is passed over.
    try {
      ComPtr<IShape> shape;
      Ok(shapes->Item(i, shape.Put()));
      IShape& s = *Present(shape.Get());
      ComPtr<ITextFrame> frame;
      Ok(s.get_TextFrame(frame.Put()));
      VARIANT_BOOL has_text = pc::VARIANT_FALSE;
      Ok(Present(frame.Get())->get_HasText(&has_text));
      if (has_text) {
        TranslateWordShapeText(s, walk);
        continue;
      }
      ComPtr<IGroupShapes> items;
      Ok(s.get_GroupItems(items.Put()));
      int32_t item_count = 0;
      Ok(Present(items.Get())->get_Count(&item_count));
      for (int32_t j = 1; j <= item_count && !walk.cancelled(); ++j) {
        ComPtr<IShape> item;
        Ok(items->Item(j, item.Put()));
        TranslateWordShapeText(*Present(item.Get()), walk);
      }
    } catch (const AutomationError&) {
    }
  }
  try {
    MoveToStoryStart();
  } catch (const AutomationError&) {
  }
}

void WordTranslation::ResetWordClipboard() {
  // The user's own content comes back rather than a character of the
  // document: the copy only served to make the new document.
  clipboard_.Restore();
  MoveToStoryStart();
}

void WordTranslation::SetStoryLanguage(int32_t language) {
  // The selection may still stand in a shape's text: the main story is
  // selected through the document, whole.
  ComPtr<IWordRange> content;
  Ok(WorkingDocument()->get_Content(content.Put()));
  Ok(Present(content.Get())->Select());
  ComPtr<ISelection> selection = Selection();
  int32_t moved = 0;
  Ok(selection->HomeKey(kWdStory, kWdMove, &moved));
  Ok(selection->EndKey(kWdStory, kWdExtend, &moved));
  Ok(selection->put_LanguageID(language));
  Ok(selection->HomeKey(kWdStory, kWdMove, &moved));
}

// --- The command ----------------------------------------------------------

void TranslateWordDocument(IUnknown* host) {
  if (HasActiveDocument(host) == 0) return;
  WordTranslation run(host);
  std::optional<ReplaceSelectionScope> option;

  TranslateSteps steps;
  steps.check = [&] {
    ComPtr<IWordApplication> word = HostAs<IWordApplication>(host);
    option.emplace(*word.Get());
    run.document_end = 0;
    if (!run.IsWordDocumentEmpty()) return true;
    ShowAddInMessage(State().MsgNothingToTranslate, platform::ui::kMbOk);
    return false;
  };
  steps.markers = MarkerRead::kAfterCopy;
  steps.copy = [&] { return run.PrepareWordCopy(); };
  steps.order = StepOrder::kCopyThenProgressThenLanguage;
  steps.direction = [&] {
    run.ActivateWorkingDocument();
    return run.DetectWordLanguage();
  };
  steps.progress_steps = [&] {
    run.ActivateWorkingDocument();
    run.MoveToStoryStart();
    return run.document_end;
  };
  steps.walk = [&](TranslateWalk& walk) {
    run.begin_marker = walk.begin_marker;
    run.end_marker = walk.end_marker;
    run.ActivateWorkingDocument();
    run.TranslateMainStory(walk);
    if (!walk.cancelled()) run.TranslateWordShapes(walk);
    run.ResetWordClipboard();
  };
  if (RunTranslateCommand(host, steps)) {
    run.ActivateWorkingDocument();
    run.SetStoryLanguage(State().TargetLcid);
  }
}

}  // namespace vlmtrd
