/*
 * Shows a rich-text document in a wxWidgets multiline control by driving its GTK text buffer
 * directly. Each distinct run format and each distinct paragraph format becomes one shared
 * GtkTextTag, and maps lead back from tag to format so the document can be read out again. Callers
 * address text by positions that count each paragraph end as two characters ("\r\n"), while the
 * buffer counts one '\n', so State converts between the two throughout. Edits the pane makes
 * itself raise a counter so the buffer signal handlers ignore them, while the user's own typing
 * and deletions are caught, formatted and recorded as one undo step. Undo swaps the recorded slice
 * back in and keeps what it replaced as the next record, so a second Undo redoes.
 */
#include "translator/wx_rich_pane.h"

#include <gtk/gtk.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "platform/text/codec.h"
#include "translator/pane_formats.h"

namespace translator {
namespace {

using RunKey = std::tuple<bool, bool, bool, bool, int, int, int>;
using ParaKey = std::tuple<int, int, int, int>;

// Packs every field a run tag depends on, so runs that differ in any of them get separate tags
// while equal runs share one.
RunKey KeyOf(const RunFormat& f) {
  return {f.bold, f.italic, f.underline, f.strike, f.font, f.size, f.colour};
}
// The paragraph counterpart: alignment and the three indents are all that a paragraph tag carries.
ParaKey KeyOf(const ParaFormat& f) {
  return {static_cast<int>(f.alignment), f.left_indent, f.right_indent, f.first_indent};
}

// Twips to the control's pixels (96 per inch).
int Pixels(long twips) { return static_cast<int>(twips / 15); }

// The default format of MemoryRichPane: what a new pane types in.
const CharFormat& InitialFormat() {
  // Built once on first use from a default run resolved against an empty document's tables; every
  // State starts from a copy of it.
  static const CharFormat format = ToCharFormat(RichDocument{}, RunFormat{});
  return format;
}

}  // namespace

// Holds the control, its GTK view and buffer, and what every tag means. The signal handlers
// receive a pointer to it, and it keeps one address for the pane's whole life because it lives
// behind the unique_ptr.
struct WxRichPane::State {
  wxTextCtrl* ctrl = nullptr;
  wxWeakRef<wxTextCtrl> alive;  // null once the control's parent destroyed it
  GtkTextView* view = nullptr;
  GtkTextBuffer* buffer = nullptr;
  RichDocument tables;  // fonts and colours the run tags point into
  // run_tags and run_of describe the same set of tags from both sides and are filled and cleared
  // together; para_tags and para_of work the same way.
  std::map<RunKey, GtkTextTag*> run_tags;
  std::map<GtkTextTag*, RunFormat> run_of;
  std::map<ParaKey, GtkTextTag*> para_tags;
  std::map<GtkTextTag*, ParaFormat> para_of;
  ParaFormat end_para;  // the last paragraph's format while it is empty
  RunFormat end_mark;   // the last paragraph's mark
  CharFormat default_format = InitialFormat();
  // The maximum length in positions, so each paragraph end counts as two; LimitText puts it back
  // to 32767 when given zero or less.
  long limit = 32767;
  bool modified = false;
  std::string error;
  // A single level of undo: Undo puts `slice` back over [start, end) and then restores the
  // recorded selection.
  struct Undo {
    long start = 0, end = 0;  // the range the change left
    RichDocument slice;       // what stood there before
    long sel_start = 0, sel_end = 0;
    // True only for records made by typing, which later keystrokes at the record's end extend
    // instead of replacing.
    bool typing = false;
  };
  std::optional<Undo> undo;
  int programmatic = 0;  // >0 while this pane edits the buffer itself
  IRichPaneListener* listener = nullptr;
  long line_width = 0;   // twips; 0 the window, 1 no wrapping
  // Stays -1 outside an insertion; BeforeInsert sets it and AfterInsert reads and clears it, so
  // both handlers must see the same signal.
  long typed_at = -1;    // offset of the user's insertion in progress

  // ---- offsets (the control's characters) and positions (the pages') ----
  GtkTextIter Iter(long offset) const {
    GtkTextIter it;
    gtk_text_buffer_get_iter_at_offset(buffer, &it, static_cast<gint>(offset));
    return it;
  }
  long CharCount() const { return gtk_text_buffer_get_char_count(buffer); }
  long LineCount() const { return gtk_text_buffer_get_line_count(buffer); }
  long LineStart(long line) const {
    GtkTextIter it;
    gtk_text_buffer_get_iter_at_line(buffer, &it, static_cast<gint>(line));
    return gtk_text_iter_get_offset(&it);
  }
  long LineEnd(long line) const {  // before the newline
    GtkTextIter it;
    gtk_text_buffer_get_iter_at_line(buffer, &it, static_cast<gint>(line));
    if (!gtk_text_iter_ends_line(&it)) gtk_text_iter_forward_to_line_end(&it);
    return gtk_text_iter_get_offset(&it);
  }
  long LineOf(long offset) const {
    const GtkTextIter it = Iter(offset);
    return gtk_text_iter_get_line(&it);
  }
  long PosOf(long offset) const { return offset + LineOf(offset); }
  // Every line but the last ends in one '\n' worth two positions: "ab\ncd" has 5 characters and 2
  // lines, so its length is 6.
  long Length() const { return CharCount() + LineCount() - 1; }
  long OffsetOf(long pos) const {
    pos = std::clamp(pos, 0L, Length());
    long lo = 0, hi = LineCount() - 1;
    while (lo < hi) {  // the last line starting at or before pos
      const long mid = (lo + hi + 1) / 2;
      if (LineStart(mid) + mid <= pos) lo = mid; else hi = mid - 1;
    }
    const long start = LineStart(lo);
    return start + std::min(pos - (start + lo), LineEnd(lo) - start);
  }

  // ---- tags ----
  GtkTextTag* RunTag(const RunFormat& f) {
    // Looks the format up first, so each distinct format creates only one tag; the reference lets
    // a new tag be stored in place.
    auto& tag = run_tags[KeyOf(f)];
    if (tag) return tag;
    tag = gtk_text_buffer_create_tag(buffer, nullptr, nullptr);
    // Font and colour are indexes into `tables`, which RestoreTables keeps in step with the
    // existing tags.
    const FontEntry& font = tables.fonts[static_cast<size_t>(f.font)];
    // Sizes are in half-points, so a size of 24 becomes 12 points; font names are held in
    // Windows-1252 and converted to UTF-8 for Pango.
    g_object_set(tag, "weight", f.bold ? 700 : 400, "style",
                 f.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL, "underline",
                 f.underline ? PANGO_UNDERLINE_SINGLE : PANGO_UNDERLINE_NONE, "strikethrough",
                 f.strike, "size-points", f.size / 2.0, "family",
                 platform::text::Cp1252ToUtf8(font.name).c_str(), nullptr);
    const Colour& c = tables.colours[static_cast<size_t>(f.colour)];
    // An automatic colour sets no foreground, so the view's own text colour shows through.
    if (!c.automatic) {
      const GdkRGBA rgba{c.red / 255.0, c.green / 255.0, c.blue / 255.0, 1.0};
      g_object_set(tag, "foreground-rgba", &rgba, nullptr);
    }
    run_of[tag] = f;
    return tag;
  }
  GtkTextTag* ParaTag(const ParaFormat& f) {
    auto& tag = para_tags[KeyOf(f)];
    if (tag) return tag;
    tag = gtk_text_buffer_create_tag(buffer, nullptr, nullptr);
    // The alignment is masked to two bits below, so any value indexes this four-entry table.
    static constexpr GtkJustification kJustify[] = {GTK_JUSTIFY_LEFT, GTK_JUSTIFY_CENTER,
                                                    GTK_JUSTIFY_RIGHT, GTK_JUSTIFY_FILL};
    // Margins are clamped at zero while the first-line indent may stay negative: 720 twips gives
    // 48 pixels, -240 gives -16.
    g_object_set(tag, "justification", kJustify[static_cast<int>(f.alignment) & 3], "left-margin",
                 std::max(0, Pixels(f.left_indent)), "right-margin",
                 std::max(0, Pixels(f.right_indent)), "indent", Pixels(f.first_indent), nullptr);
    para_of[tag] = f;
    return tag;
  }
  // Removes each tag recorded in run_of and para_of from the buffer's tag table and empties all
  // four maps, so a load starts with no tags.
  void ForgetTags() {
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(buffer);
    for (auto& [tag, f] : run_of) gtk_text_tag_table_remove(table, tag);
    for (auto& [tag, f] : para_of) gtk_text_tag_table_remove(table, tag);
    run_tags.clear();
    run_of.clear();
    para_tags.clear();
    para_of.clear();
  }
  // Copies only the fonts and colours. A tag whose font or colour index no longer fits is dropped
  // from both maps and the tag table, and the next RunTag for that format makes a fresh tag.
  void RestoreTables(const RichDocument& from) {
    tables.fonts = from.fonts;
    tables.colours = from.colours;
    // A tag for an index past the tables would show another font later.
    GtkTextTagTable* table = gtk_text_buffer_get_tag_table(buffer);
    for (auto it = run_of.begin(); it != run_of.end();) {
      const RunFormat& f = it->second;
      if (static_cast<size_t>(f.font) < tables.fonts.size() &&
          static_cast<size_t>(f.colour) < tables.colours.size()) {
        ++it;
        continue;
      }
      run_tags.erase(KeyOf(f));
      gtk_text_tag_table_remove(table, it->first);
      it = run_of.erase(it);
    }
  }
  void Apply(GtkTextTag* tag, long from, long to) {
    if (from >= to) return;
    GtkTextIter a = Iter(from), b = Iter(to);
    gtk_text_buffer_apply_tag(buffer, tag, &a, &b);
  }
  void SetPara(const ParaFormat& f, long from, long to) {
    if (from >= to) return;
    GtkTextIter a = Iter(from), b = Iter(to);
    // Paragraph tags would otherwise stack; clearing every known one over the range first leaves
    // only the new tag there.
    for (auto& [tag, p] : para_of) gtk_text_buffer_remove_tag(buffer, tag, &a, &b);
    Apply(ParaTag(f), from, to);
  }
  std::optional<RunFormat> RunAt(long offset) const {
    return TagOf(offset, run_of);
  }
  std::optional<ParaFormat> ParaAt(long offset) const { return TagOf(offset, para_of); }
  // Offsets at or past the end hold no character and so no tag. GTK lists a character's tags in
  // ascending priority, so when several known tags cover it, the last match, the highest priority,
  // wins.
  template <class F>
  std::optional<F> TagOf(long offset, const std::map<GtkTextTag*, F>& of) const {
    if (offset < 0 || offset >= CharCount()) return std::nullopt;
    const GtkTextIter it = Iter(offset);
    std::optional<F> found;
    GSList* tags = gtk_text_iter_get_tags(&it);
    for (GSList* t = tags; t; t = t->next) {
      const auto hit = of.find(static_cast<GtkTextTag*>(t->data));
      if (hit != of.end()) found = hit->second;
    }
    g_slist_free(tags);
    return found;
  }
  // The pane's default format resolved against its own tables, used wherever a character carries
  // no run tag.
  RunFormat DefaultRun() { return MergeCharFormat(default_format, RunFormat{}, tables); }
  // Paragraph tags cover a paragraph's text and its newline, so an empty paragraph that is not
  // last still has one on its '\n'; only the empty last line has no character, and end_para stands
  // in for it.
  ParaFormat LineFormat(long line) const {
    const long start = LineStart(line);
    if (start < CharCount()) {
      if (auto f = ParaAt(start)) return *f;
    }
    return line + 1 == LineCount() ? end_para : ParaFormat{};
  }
  // A paragraph's mark is the run tag on its '\n'; the last paragraph has no newline, so end_mark
  // holds its mark.
  RunFormat LineMark(long line) {
    if (line + 1 < LineCount()) {
      if (auto f = RunAt(LineEnd(line))) return *f;
      return DefaultRun();
    }
    return end_mark;
  }
  // The format text typed at `offset` takes: the character before it in
  // its paragraph, else the paragraph's first, else the paragraph's mark.
  RunFormat FormatAt(long offset) {
    const long line = LineOf(offset);
    const long start = LineStart(line);
    std::optional<RunFormat> f;
    if (offset > start) f = RunAt(offset - 1);
    else if (LineEnd(line) > start) f = RunAt(start);
    else return LineMark(line);
    // A character without a run tag falls back to the default run.
    return f ? *f : DefaultRun();
  }

  // ---- the document in and out ----
  RichDocument ReadSlice(long from_pos, long to_pos) {
    // The end is kept at or after the start, so a reversed range reads as one paragraph with no
    // runs.
    const long a = OffsetOf(from_pos), b = OffsetOf(std::max(from_pos, to_pos));
    RichDocument out;
    // Fonts and colours are copied whole, so the run indexes read from tags stay valid in the
    // slice.
    out.fonts = tables.fonts;
    out.colours = tables.colours;
    out.paragraphs.clear();
    const long first = LineOf(a), last = LineOf(b);
    // Each line touched gives one paragraph, cut at a and b on the first and last; a range ending
    // just after a newline yields a trailing empty paragraph.
    for (long line = first; line <= last; ++line) {
      Paragraph& p = out.paragraphs.emplace_back();
      p.format = LineFormat(line);
      p.mark = LineMark(line);
      long at = line == first ? a : LineStart(line);
      const long to = line == last ? b : LineEnd(line);
      while (at < to) {
        GtkTextIter s = Iter(at), e = s;
        // Steps to the next point where any tag starts or stops, so each piece has one set of
        // tags; if no toggle lies ahead, the guard below jumps to `to`, which keeps the loop
        // finite.
        gtk_text_iter_forward_to_tag_toggle(&e, nullptr);
        long next = std::min<long>(gtk_text_iter_get_offset(&e), to);
        if (next <= at) next = to;
        e = Iter(next);
        gchar* utf8 = gtk_text_buffer_get_slice(buffer, &s, &e, TRUE);
        const std::string text = platform::text::Utf8ToCp1252(utf8);
        g_free(utf8);
        const std::optional<RunFormat> f = RunAt(at);
        // Empty pieces add no run.
        if (!text.empty()) AppendRunText(p, f ? *f : DefaultRun(), text);
        at = next;
      }
    }
    return out;
  }

  // Inserts the paragraphs of `doc` at `offset` with their tags, the first
  // in `first_format`; returns the characters inserted.
  long Insert(long offset, const RichDocument& doc, const ParaFormat& first_format) {
    // The whole text goes in with one insert, paragraphs joined by '\n'; tags are applied
    // afterwards by offset.
    std::string utf8;
    for (size_t k = 0; k < doc.paragraphs.size(); ++k) {
      for (const Run& run : doc.paragraphs[k].runs) utf8 += platform::text::Cp1252ToUtf8(run.text);
      if (k + 1 < doc.paragraphs.size()) utf8 += '\n';
    }
    GtkTextIter it = Iter(offset);
    gtk_text_buffer_insert(buffer, &it, utf8.data(), static_cast<gint>(utf8.size()));
    long at = offset;
    for (size_t k = 0; k < doc.paragraphs.size(); ++k) {
      const Paragraph& p = doc.paragraphs[k];
      const long start = at;
      for (const Run& run : p.runs) {
        // Windows-1252 uses one byte per character, so the byte count is also the number of
        // characters the run takes in the buffer.
        const long n = static_cast<long>(run.text.size());
        Apply(RunTag(run.format), at, at + n);
        at += n;
      }
      if (k + 1 < doc.paragraphs.size()) {
        // The mark is the run tag on the paragraph's newline; the last paragraph gets none, which
        // is why callers track end_mark separately.
        Apply(RunTag(p.mark), at, at + 1);
        ++at;
      }
      // The paragraph tag spans the text and its newline, matching what LineFormat reads back.
      Apply(ParaTag(k == 0 ? first_format : p.format), start, at);
    }
    // Counts the newlines too: paragraphs "ab" and "c" insert 4 characters.
    return at - offset;
  }

  // Replaces [from_pos, to_pos) with `doc` (indexes into `tables`), as the
  // model's Replace does: the first paragraph keeps the format of the one
  // at the start, the last the mark of the one at the end.
  void Replace(long from_pos, long to_pos, const RichDocument& doc) {
    const long a = OffsetOf(from_pos), b = OffsetOf(std::max(from_pos, to_pos));
    const long first_line = LineOf(a);
    // A join happens when the deleted range crosses a paragraph end or the insertion brings
    // paragraph ends of its own; a replacement inside one line keeps its paragraph as it is.
    const bool joins = LineOf(b) != first_line || doc.paragraphs.size() > 1;
    // Read before deleting, since the deletion can remove the character that carries the paragraph
    // tag.
    const ParaFormat first_format = LineFormat(first_line);
    // Raised around the buffer edits so the insert, delete and changed handlers skip them; callers
    // send the change notice themselves.
    ++programmatic;
    GtkTextIter s = Iter(a), e = Iter(b);
    gtk_text_buffer_delete(buffer, &s, &e);
    const long end = a + Insert(a, doc, first_format);
    if (joins) {
      // The rest of the joined line takes the last inserted paragraph's format.
      const ParaFormat last = doc.paragraphs.size() > 1 ? doc.paragraphs.back().format : first_format;
      const long line = LineOf(end);
      const bool has_end = line + 1 < LineCount();
      // The range includes the line's newline when there is one, since paragraph tags cover it;
      // the last line has none, so its format also goes to end_para for when it is empty.
      SetPara(last, LineStart(line), LineEnd(line) + (has_end ? 1 : 0));
      if (!has_end) end_para = last;
    }
    --programmatic;
  }

  // The modified flag is set before the listener hears, so a listener that asks IsModified sees
  // true.
  void Changed() {
    modified = true;
    if (listener) listener->OnChange();
  }
  void SelectOffsets(long start, long end) {
    GtkTextIter a = Iter(start), b = Iter(end);
    // The insert mark, where the caret shows, goes to `end` and the selection bound to `start`.
    gtk_text_buffer_select_range(buffer, &b, &a);
  }

  // ---- the user's own edits ----
  static void BeforeInsert(GtkTextBuffer*, GtkTextIter* where, gchar* text, gint bytes,
                           State* self) {
    // Runs before the buffer's default handler, so it can still refuse the text; the pane's own
    // inserts skip every check.
    if (self->programmatic) return;
    const std::string_view typed(text, static_cast<size_t>(std::max(bytes, 0)));
    const long chars = g_utf8_strlen(text, bytes);
    // Each '\n' becomes two positions, so typing "a\nb" needs 3 + 1 = 4 positions of room.
    const long ends = static_cast<long>(std::count(typed.begin(), typed.end(), '\n'));
    // A carriage return would make the control's lines differ from the
    // paragraphs; text over the limit does not fit.
    if (typed.find('\r') != std::string_view::npos || self->Length() + chars + ends > self->limit) {
      g_signal_stop_emission_by_name(self->buffer, "insert-text");
      return;
    }
    // The offset where the text goes; AfterInsert reads it once the text is in.
    self->typed_at = gtk_text_iter_get_offset(where);
  }
  static void AfterInsert(GtkTextBuffer*, GtkTextIter* end, gchar*, gint, State* self) {
    // Runs after the default handler, when `end` points past the new text; a refused insertion
    // left typed_at at -1 and is skipped.
    if (self->programmatic || self->typed_at < 0) return;
    const long start = self->typed_at, stop = gtk_text_iter_get_offset(end);
    self->typed_at = -1;
    // The tag changes below are the pane's own edit, so they are kept from the handlers.
    ++self->programmatic;
    // Typed text takes the format around it, as the control of old did:
    // the character before it in its paragraph, else the one after it.
    const GtkTextIter at = self->Iter(start);
    const RunFormat run = !gtk_text_iter_starts_line(&at)
                              ? self->RunAt(start - 1).value_or(self->DefaultRun())
                              : self->FormatAtAfter(stop);
    self->Apply(self->RunTag(run), start, stop);
    // The whole insertion, newlines included, takes one paragraph format taken from the line
    // around it.
    self->SetPara(self->LineFormatAround(start, stop), start, stop);
    --self->programmatic;
    const long pos_start = self->PosOf(start), pos_end = self->PosOf(stop);
    // A keystroke that continues right where the last typing record ends extends it, so "x" then
    // "y" undo together; anything else starts a new record with an empty slice, since nothing was
    // removed.
    if (self->undo && self->undo->typing && self->undo->end == pos_start) {
      self->undo->end = pos_end;
    } else {
      self->undo = Undo{pos_start, pos_end, RichDocument{}, pos_start, pos_start, true};
      // The empty slice still carries the tables, so Undo's RestoreTables has them to restore.
      self->undo->slice.fonts = self->tables.fonts;
      self->undo->slice.colours = self->tables.colours;
    }
  }
  RunFormat FormatAtAfter(long stop) {
    // At a paragraph's start: the paragraph's first character, else its mark.
    if (stop < CharCount()) {
      if (auto f = RunAt(stop)) return *f;
    }
    return end_mark;
  }
  // Prefers the paragraph the text went into: the character before, unless it is a newline, then
  // the character after, then end_para for an empty last line.
  ParaFormat LineFormatAround(long start, long stop) {
    if (start > 0) {
      const GtkTextIter it = Iter(start - 1);
      if (gtk_text_iter_get_char(&it) != '\n') {
        if (auto f = ParaAt(start - 1)) return *f;
      }
    }
    if (stop < CharCount()) {
      if (auto f = ParaAt(stop)) return *f;
    }
    return end_para;
  }
  // Records the deleted text before it goes, as an empty range at the deletion's start that Undo
  // fills again, plus the selection as it stood. It replaces any record, and since it is not a
  // typing record, the next keystroke starts a new one.
  static void BeforeDelete(GtkTextBuffer*, GtkTextIter* from, GtkTextIter* to, State* self) {
    if (self->programmatic) return;
    const long a = self->PosOf(gtk_text_iter_get_offset(from));
    const long b = self->PosOf(gtk_text_iter_get_offset(to));
    long s = 0, e = 0;
    self->GetSelPos(s, e);
    self->undo = Undo{std::min(a, b), std::min(a, b), self->ReadSlice(std::min(a, b), std::max(a, b)), s, e, false};
  }
  // Only the user's edits notify here; the pane's own edits call Changed once themselves.
  static void OnChanged(GtkTextBuffer*, State* self) {
    if (!self->programmatic) self->Changed();
  }

  void GetSelPos(long& start, long& end) const {
    GtkTextIter a, b;
    gtk_text_buffer_get_selection_bounds(buffer, &a, &b);
    start = PosOf(gtk_text_iter_get_offset(&a));
    end = PosOf(gtk_text_iter_get_offset(&b));
  }

  // line_width 1 turns wrapping off and 0 wraps at the window; larger values wrap at that many
  // twips, so a 700-pixel client area with 7200 twips (480 pixels) gets a 220-pixel right margin.
  void ApplyWrap() {
    if (line_width == 1) {
      gtk_text_view_set_wrap_mode(view, GTK_WRAP_NONE);
      gtk_text_view_set_right_margin(view, 0);
      return;
    }
    gtk_text_view_set_wrap_mode(view, GTK_WRAP_WORD);
    int margin = 0;
    if (line_width > 1) {
      // The printed line is narrower than the window: the rest becomes
      // margin, so the lines break where the printer's will.
      const int width = ctrl->GetClientSize().x;
      // The margin depends on the window width, which is why the size handler calls ApplyWrap
      // again.
      margin = std::max(0, width - Pixels(line_width));
    }
    gtk_text_view_set_right_margin(view, margin);
  }
};

WxRichPane::WxRichPane(wxWindow* parent, int id) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.ctrl = new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                          wxTE_MULTILINE | wxTE_RICH2 | wxTE_NOHIDESEL | wxVSCROLL);
  // The weak reference clears itself if the control is destroyed elsewhere, which the destructor
  // checks.
  s.alive = s.ctrl;
  // The GTK widget behind the wx control; the pane works on its buffer directly.
  s.view = GTK_TEXT_VIEW(s.ctrl->GetConnectWidget());
  s.buffer = gtk_text_view_get_buffer(s.view);
  s.end_mark = s.DefaultRun();
  // Each handler gets the State's address as user data, which is also how the destructor finds and
  // disconnects them.
  g_signal_connect(s.buffer, "insert-text", G_CALLBACK(&State::BeforeInsert), &s);
  // Connected after, so AfterInsert runs once the default handler has inserted the text.
  g_signal_connect_after(s.buffer, "insert-text", G_CALLBACK(&State::AfterInsert), &s);
  g_signal_connect(s.buffer, "delete-range", G_CALLBACK(&State::BeforeDelete), &s);
  g_signal_connect(s.buffer, "changed", G_CALLBACK(&State::OnChanged), &s);
  // The clipboard goes through the pane, so pasted text is normalised and
  // takes the format at the caret.
  s.ctrl->Bind(wxEVT_TEXT_PASTE, [this](wxClipboardTextEvent&) { Paste(); });
  s.ctrl->Bind(wxEVT_TEXT_COPY, [this](wxClipboardTextEvent&) { Copy(); });
  s.ctrl->Bind(wxEVT_TEXT_CUT, [this](wxClipboardTextEvent&) { Cut(); });
  // Right clicks go to the listener with coordinates in the control; this handler does not call
  // Skip, unlike the focus handlers.
  s.ctrl->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
    if (state_->listener) state_->listener->OnRightClick(event.GetX(), event.GetY());
  });
  s.ctrl->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    if (state_->listener) state_->listener->OnFocus(true);
    event.Skip();
  });
  s.ctrl->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    if (state_->listener) state_->listener->OnFocus(false);
    event.Skip();
  });
  s.ctrl->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    state_->ApplyWrap();
    event.Skip();
  });
}

WxRichPane::~WxRichPane() {
  State& s = *state_;
  // The control goes with the pane, so it never calls back into a pane
  // that is gone; when its parent destroyed it first, nothing is left.
  if (wxTextCtrl* ctrl = s.alive.get()) {
    // Disconnected before Destroy so no buffer signal reaches the State while it is being freed.
    g_signal_handlers_disconnect_by_data(s.buffer, &s);
    ctrl->Destroy();
  }
}

wxTextCtrl* WxRichPane::Control() const { return state_->ctrl; }

void WxRichPane::GetSel(long& start, long& end) const { state_->GetSelPos(start, end); }

void WxRichPane::SetSel(long start, long end) {
  const long length = TextLength();
  // Clamped in positions first, then each end is converted; a position inside a paragraph end
  // lands before the newline.
  ClampSelection(length, start, end);
  state_->SelectOffsets(state_->OffsetOf(start), state_->OffsetOf(end));
}

void WxRichPane::ScrollCaret() {
  gtk_text_view_scroll_mark_onscreen(state_->view, gtk_text_buffer_get_insert(state_->buffer));
}

long WxRichPane::TextLength() const { return state_->Length(); }

std::string WxRichPane::GetText() const { return GetTextRange(0, -1); }

std::string WxRichPane::GetTextRange(long start, long end) const {
  const long length = TextLength();
  // A negative or too large end means the end of the text; start is clamped to [0, end].
  if (end < 0 || end > length) end = length;
  start = std::clamp(start, 0L, end);
  // Whole lines, their ends made "\r\n", then cut as the pages count, so
  // a range may start or end inside a paragraph end.
  State& st = *state_;
  const long first = st.LineOf(st.OffsetOf(start)), last = st.LineOf(st.OffsetOf(end));
  const long from = st.LineStart(first);
  GtkTextIter a = st.Iter(from), b = st.Iter(last + 1 < st.LineCount() ? st.LineStart(last + 1) : st.CharCount());
  gchar* utf8 = gtk_text_buffer_get_slice(st.buffer, &a, &b, TRUE);
  const std::string lines = platform::text::Utf8ToCp1252(utf8);
  g_free(utf8);
  std::string text;
  text.reserve(lines.size() + static_cast<size_t>(last - first + 1));
  for (const char c : lines) {
    if (c == '\n') text += '\r';
    text += c;
  }
  // from + first is the position of the first line's start, so skip is where `start` falls in the
  // converted text: for "ab\ncd", range 3 to 5 reads both lines as "ab\r\ncd", skips 3 and returns
  // "\nc".
  const size_t skip = static_cast<size_t>(start - (from + first));
  return text.substr(std::min(skip, text.size()), static_cast<size_t>(end - start));
}

int WxRichPane::StreamIn(StreamFormat format, const StreamReader& reader) {
  State& s = *state_;
  RichDocument loaded;
  // Parsing goes into `loaded` first, so on any error the buffer and its tags stay as they were.
  const int result = ReadStreamInput(format, reader, s.default_format, s.limit, loaded, &s.error);
  if (result != kStreamOk) return result;
  // The counter and Freeze span the clear and rebuild, so no handler or redraw sees the half-built
  // text.
  ++s.programmatic;
  s.ctrl->Freeze();
  gtk_text_buffer_set_text(s.buffer, "", 0);
  // The old tags index the old tables, so they go before the tables are replaced.
  s.ForgetTags();
  s.tables = loaded;
  // Only the fonts and colours are kept here; the paragraphs live in the buffer.
  s.tables.paragraphs.clear();
  s.Insert(0, loaded, loaded.paragraphs.front().format);
  // The last paragraph has no newline to carry tags, so its format and mark go to end_para and
  // end_mark.
  s.end_para = loaded.paragraphs.back().format;
  s.end_mark = loaded.paragraphs.back().mark;
  s.SelectOffsets(0, 0);
  s.ctrl->Thaw();
  --s.programmatic;
  // A load clears undo and sends exactly one change notice.
  s.undo.reset();
  s.Changed();
  return kStreamOk;
}

int WxRichPane::StreamOut(StreamFormat format, const StreamWriter& writer) const {
  // Reads the whole text through ReadSlice, so the written fonts and colours are the pane's full
  // tables.
  const RichDocument document = state_->ReadSlice(0, TextLength());
  return WriteStreamOutput(format, document, writer);
}

std::string WxRichPane::LastStreamError() const { return state_->error; }
bool WxRichPane::IsModified() const { return state_->modified; }
void WxRichPane::SetModified(bool modified) { state_->modified = modified; }
bool WxRichPane::CanUndo() const { return state_->undo.has_value(); }
void WxRichPane::EmptyUndoBuffer() { state_->undo.reset(); }

void WxRichPane::Undo() {
  State& s = *state_;
  if (!s.undo) return;
  State::Undo record = std::move(*s.undo);
  long sel_start = 0, sel_end = 0;
  GetSel(sel_start, sel_end);
  // The redo record covers the range the slice will fill and holds the text there now, so a second
  // Undo reverses this one.
  State::Undo redo{record.start, record.start + DocumentLength(record.slice),
                   s.ReadSlice(record.start, record.end), sel_start, sel_end, false};
  s.Replace(record.start, record.end, record.slice);
  // The font and colour tables go back too, so the RTF is the one before
  // the change (tables only grow between loads: one is a prefix of the
  // other).
  s.RestoreTables(record.slice);
  s.undo = std::move(redo);
  SetSel(record.sel_start, record.sel_end);
  s.Changed();
}

void WxRichPane::Copy() {
  long start = 0, end = 0;
  GetSel(start, end);
  // An empty selection copies nothing, and if the clipboard cannot be opened the copy is dropped;
  // paragraph ends reach the clipboard as "\r\n" through GetTextRange.
  if (start == end || !wxTheClipboard->Open()) return;
  wxTheClipboard->SetData(
      new wxTextDataObject(wxString::FromUTF8(platform::text::Cp1252ToUtf8(GetTextRange(start, end)))));
  wxTheClipboard->Close();
}

void WxRichPane::Cut() {
  long start = 0, end = 0;
  GetSel(start, end);
  if (start == end) return;
  // Copy runs first; the deletion then goes through ReplaceSel, so it can be undone.
  Copy();
  ReplaceSel("", true);
}

void WxRichPane::Paste() {
  if (!wxTheClipboard->Open()) return;
  wxTextDataObject data;
  const bool got = wxTheClipboard->GetData(data);
  wxTheClipboard->Close();
  // Clipboard text is converted to Windows-1252 before insertion; if GetData fails nothing
  // changes.
  if (got) ReplaceSel(platform::text::Utf8ToCp1252(data.GetText().utf8_string()), true);
}

void WxRichPane::ReplaceSel(const std::string& text, bool can_undo) {
  State& s = *state_;
  long start = 0, end = 0;
  GetSel(start, end);
  // Room is the limit minus what stays outside the selection: with limit 10 and all 15 positions
  // selected, room is 10, so "0123456789abc" inserts "0123456789".
  const long room = std::max(0L, s.limit - (TextLength() - (end - start)));
  const std::string_view fitting =
      std::string_view(text).substr(0, std::min(text.size(), static_cast<size_t>(room)));
  // The format at the caret by default; a non-empty selection lends the format of its first run
  // instead.
  RunFormat format = s.FormatAt(s.OffsetOf(start));
  RichDocument selected;
  if (start < end) {
    selected = s.ReadSlice(start, end);
    if (!selected.paragraphs.front().runs.empty()) format = selected.paragraphs.front().runs.front().format;
  }
  // The insertion is built with the paragraph format of the line at the selection's start.
  const RichDocument insert =
      PlainInsertion(s.tables, fitting, format, s.LineFormat(s.LineOf(s.OffsetOf(start))));
  const long inserted = DocumentLength(insert);
  if (can_undo) {
    if (start == end) {
      selected.fonts = s.tables.fonts;
      selected.colours = s.tables.colours;
    }
    // The record spans the inserted text and keeps what was selected; an empty selection still
    // stores the tables.
    s.undo = State::Undo{start, start + inserted, std::move(selected), start, end, false};
  } else {
    s.undo.reset();
  }
  s.Replace(start, end, insert);
  // The caret ends right after the inserted text.
  SetSel(start + inserted, start + inserted);
  s.Changed();
}

CharFormat WxRichPane::GetSelectionCharFormat() const {
  State& s = *state_;
  long start = 0, end = 0;
  GetSel(start, end);
  if (start != end) {
    // Without a common format across the selection, the format at its start is reported.
    if (auto common = CommonCharFormat(s.ReadSlice(start, end))) return *common;
  }
  return ToCharFormat(s.tables, s.FormatAt(s.OffsetOf(start)));
}

bool WxRichPane::SetSelectionCharFormat(const CharFormat& format) {
  State& s = *state_;
  long start = 0, end = 0;
  GetSel(start, end);
  if (start == end) {
    // An empty paragraph shows its mark's format.
    const long line = s.LineOf(s.OffsetOf(start));
    // A caret inside text changes nothing and still returns true; only an empty paragraph's mark
    // can be set this way.
    if (s.LineEnd(line) > s.LineStart(line)) return true;
    const RunFormat mark = MergeCharFormat(format, s.LineMark(line), s.tables);
    // The last paragraph keeps its mark in end_mark; any other empty paragraph has it as the tag
    // on its newline, replaced below.
    if (line + 1 == s.LineCount()) {
      s.end_mark = mark;
    } else {
      // This path records no undo and sends no change notice.
      ++s.programmatic;
      const long at = s.LineEnd(line);
      GtkTextIter a = s.Iter(at), b = s.Iter(at + 1);
      for (auto& [tag, f] : s.run_of) gtk_text_buffer_remove_tag(s.buffer, tag, &a, &b);
      s.Apply(s.RunTag(mark), at, at + 1);
      --s.programmatic;
    }
    return true;
  }
  // The selection is read, reformatted and put back with Replace, and the old slice becomes the
  // undo record.
  RichDocument before = s.ReadSlice(start, end);
  const RichDocument changed = ReformatSlice(before, format, s.tables);
  s.undo = State::Undo{start, end, std::move(before), start, end, false};
  s.Replace(start, end, changed);
  SetSel(start, end);
  s.Changed();
  return true;
}

bool WxRichPane::SetDefaultCharFormat(const CharFormat& format) {
  State& s = *state_;
  RichDocument scratch;
  // Merged against a scratch document, so the pane's own font and colour tables are left
  // unchanged.
  const RunFormat merged =
      MergeCharFormat(format, MergeCharFormat(s.default_format, RunFormat{}, scratch), scratch);
  s.default_format = ToCharFormat(scratch, merged);
  // An empty pane shows the new default at once, through the last paragraph's mark.
  if (TextLength() == 0) s.end_mark = s.DefaultRun();
  return true;
}

void WxRichPane::LimitText(long limit) { state_->limit = limit > 0 ? limit : 32767; }
long WxRichPane::GetLimitText() const { return state_->limit; }

void WxRichPane::SetTargetDevice(IPrintDevice* /*device*/, long line_width) {
  state_->line_width = line_width;
  state_->ApplyWrap();
}

long WxRichPane::FormatRange(IPrintDevice& device, const TwipsRect& /*page*/,
                             const TwipsRect& area, long first, bool render) {
  // Only the text length, the area and the first position decide where the page ends; with render
  // false the call only measures.
  const long next = EstimatePageEnd(TextLength(), area, first);
  // Nothing is drawn when the page would make no progress.
  if (render && next > first) device.DrawPageText(GetTextRange(first, next), area);
  return next;
}

void WxRichPane::SetListener(IRichPaneListener* listener) { state_->listener = listener; }

}  // namespace translator
