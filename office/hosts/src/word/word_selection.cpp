// The selection of a document's window, and its find.
#include <algorithm>

#include "platform/component/conventions.h"
#include "platform/text/case_table.h"
#include "platform/ui/services.h"
#include "word_objects.h"

namespace office_hosts::memory {
namespace {

using platform::component::FromVariantBool;

using DocPtr = std::shared_ptr<WordDocState>;
using StatePtr = std::shared_ptr<WordState>;

// A letter or digit by the platform's case table; whole-word matching tests the characters on both
// sides of a match with it.
bool IsWordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return platform::text::IsLetter(u) || platform::text::IsDigit(u);
}

// The starts of the matches of the find's text within [from, to), in
// order; only the first (forward) or last (backward) unless `all`. When
// `replacing`, only those the replacement may take the place of.
std::vector<int32_t> FindMatches(const WordStory& story, int32_t from, int32_t to, const FindSettings& find,
                                 bool replacing, bool all) {
  const std::string& s = story.text();
  const std::string& what = find.text;
  const auto n = static_cast<int32_t>(what.size());
  // Without match_case, characters are compared through ToLower, so "Cat" matches "cat".
  const auto same = [&](char a, char b) {
    if (find.match_case) return a == b;
    return platform::text::ToLower(static_cast<unsigned char>(a)) == platform::text::ToLower(static_cast<unsigned char>(b));
  };
  const auto matches_at = [&](int32_t i) {
    for (int32_t k = 0; k < n; ++k) {
      if (!same(s[static_cast<size_t>(i + k)], what[static_cast<size_t>(k)])) return false;
    }
    // A whole-word match may not touch a letter or digit on either side: finding "cat" in "cats"
    // fails because 's' follows.
    if (find.whole_word && ((i > 0 && IsWordChar(s[static_cast<size_t>(i - 1)])) ||
                            (i + n < story.length() && IsWordChar(s[static_cast<size_t>(i + n)])))) {
      return false;
    }
    // A match stays in one cell, or outside every table; a replacement
    // never joins a table to the paragraph before it.
    return story.TableAt(i) == story.TableAt(i + n - 1) &&
           (!replacing || story.KeepsTablesApart(i, i + n, find.replacement));
  };
  std::vector<int32_t> out;
  // A single backward find scans from the last start that still fits (to - n) down to `from` and
  // returns the first hit, which is the one nearest `to`.
  if (!find.forward && !all) {
    for (int32_t i = to - n; i >= from; --i) {
      if (matches_at(i)) return {i};
    }
    return out;
  }
  // Forward, or for all matches, the scan goes left to right. With `to` = 10 and n = 3, the last
  // start tried is 7.
  for (int32_t i = from; i + n <= to;) {
    if (!matches_at(i)) {
      ++i;
      continue;
    }
    out.push_back(i);
    if (!all) break;
    // After a match the scan jumps past it, so matches never overlap: "aa" in "aaaa" gives starts
    // 0 and 2, not 0, 1 and 2.
    i += n;
  }
  return out;
}

// Reads and writes the replacement text held in the shared find settings, so every Find object of
// every document sees the same value.
class ReplacementImpl final : public platform::component::Object<IReplacement> {
 public:
  explicit ReplacementImpl(StatePtr state) : Object(HostModule()), state_(std::move(state)) {}
  HRESULT ClearFormatting() override {
    return Member(state_->runtime(), "Replacement.ClearFormatting", {}, [&] { return S_OK; });
  }
  HRESULT get_Text(BSTR* text) override {
    return Member(state_->runtime(), "Replacement.Text", {}, [&] { return OutText(state_->find.replacement, text); });
  }
  HRESULT put_Text(BSTR text) override {
    std::string value = InText(text);
    return Member(state_->runtime(), "Replacement.Text=", value, [&] {
      state_->find.replacement = std::move(value);
      return S_OK;
    });
  }

 private:
  StatePtr state_;
};

// Keeps its settings in WordState::find, which all documents share. Only doc_, the document whose
// selection is searched, belongs to this object.
class FindImpl final : public platform::component::Object<IFind> {
 public:
  FindImpl(StatePtr state, DocPtr doc) : Object(HostModule()), state_(std::move(state)), doc_(std::move(doc)) {}

  HRESULT ClearFormatting() override {
    return Member(state_->runtime(), "Find.ClearFormatting", {}, [&] { return S_OK; });
  }
  HRESULT get_Text(BSTR* text) override {
    return Member(state_->runtime(), "Find.Text", {}, [&] { return OutText(find().text, text); });
  }
  HRESULT put_Text(BSTR text) override {
    std::string value = InText(text);
    return Member(state_->runtime(), "Find.Text=", value, [&] {
      find().text = std::move(value);
      return S_OK;
    });
  }
  HRESULT get_Replacement(IReplacement** replacement) override {
    return Member(state_->runtime(), "Find.Replacement", {}, [&] {
      // Each call makes a new replacement object over the same shared state.
      return OutInterface<IReplacement>(ComPtr<ReplacementImpl>(new ReplacementImpl(state_)), replacement);
    });
  }
  HRESULT put_Forward(VARIANT_BOOL v) override { return Flag("Find.Forward=", v, find().forward); }
  HRESULT put_Format(VARIANT_BOOL v) override { return Flag("Find.Format=", v, find().format); }
  HRESULT put_MatchCase(VARIANT_BOOL v) override { return Flag("Find.MatchCase=", v, find().match_case); }
  HRESULT put_MatchWholeWord(VARIANT_BOOL v) override { return Flag("Find.MatchWholeWord=", v, find().whole_word); }
  HRESULT put_MatchWildcards(VARIANT_BOOL v) override { return Flag("Find.MatchWildcards=", v, find().wildcards); }
  HRESULT put_MatchSoundsLike(VARIANT_BOOL v) override { return Flag("Find.MatchSoundsLike=", v, find().sounds_like); }
  HRESULT put_MatchAllWordForms(VARIANT_BOOL v) override {
    return Flag("Find.MatchAllWordForms=", v, find().all_word_forms);
  }
  HRESULT put_Wrap(int32_t wrap) override {
    return Member(state_->runtime(), "Find.Wrap=", std::to_string(wrap), [&] {
      find().wrap = wrap;
      return S_OK;
    });
  }
  HRESULT get_Found(VARIANT_BOOL* found) override {
    return Member(state_->runtime(), "Find.Found", {}, [&] { return OutBool(find().found, found); });
  }
  HRESULT Execute(int32_t replace, VARIANT_BOOL* found) override {
    return Member(state_->runtime(), "Find.Execute", find().text + (replace != 0 ? " -> " + find().replacement : ""),
                  [&] {
                    if (HRESULT hr = CheckOpen(*doc_); Failed(hr)) return hr;
                    doc_->Clamp();
                    FindSettings& f = find();
                    // Found is cleared before the checks, so a failing check or an empty search
                    // leaves Found false.
                    f.found = false;
                    if (HRESULT hr = Check(replace); Failed(hr)) return hr;
                    if (HRESULT hr = Run(replace); Failed(hr)) return hr;
                    // The out-parameter may be null; Found still records the outcome.
                    return found ? OutBool(f.found, found) : S_OK;
                  });
  }

 private:
  FindSettings& find() { return state_->find; }

  HRESULT Flag(std::string_view member, VARIANT_BOOL value, bool& flag) {
    return Member(state_->runtime(), member, FromVariantBool(value) ? "true" : "false", [&] {
      flag = FromVariantBool(value);
      return S_OK;
    });
  }

  // What this host does not search with fails rather than searching wrong.
  HRESULT Check(int32_t replace) {
    const FindSettings& f = find();
    if (f.format || f.wildcards || f.sounds_like || f.all_word_forms) {
      return HostFailure("Formatting, wildcards, sounds-like and word forms are not available in this host.");
    }
    // Any wrap other than stopping at the end fails here; no search goes past the range that Run
    // computes.
    if (f.wrap != kWdFindStop) return HostFailure("Only a find that stops at the end is available in this host.");
    if (replace < kWdReplaceNone || replace > kWdReplaceAll) return SetErrorDescription(E_INVALIDARG, "Replace takes 0, 1 or 2.");
    if (f.text.empty()) return HostFailure("Find needs a text.");
    // A text holding a cell end is refused, because FindMatches only accepts matches that stay
    // within one cell.
    const auto has_cell_end = [](const std::string& t) { return t.find(kCellEnd) != std::string::npos; };
    if (has_cell_end(f.text) || (replace != kWdReplaceNone && has_cell_end(f.replacement))) {
      return HostFailure("A table cell's end cannot be found or replaced.");
    }
    return S_OK;
  }

  HRESULT Run(int32_t replace) {
    FindSettings& f = find();
    WordDocState& doc = *doc_;
    WordStory& story = *doc.story;
    // A non-empty selection is searched alone, in either direction. An insertion point at 5
    // searches [5, length) forward and [0, 5) backward.
    const int32_t s = doc.start(), e = doc.end();
    const bool inside = s != e;
    const int32_t from = inside || f.forward ? s : 0;
    const int32_t to = inside || !f.forward ? (inside ? e : s) : story.length();
    const auto n = static_cast<int32_t>(f.text.size());
    // For a single replace, only the first forward match (or the last backward one) is found and
    // replaced.
    const std::vector<int32_t> at = FindMatches(story, from, to, f, replace != kWdReplaceNone, replace == kWdReplaceAll);
    if (at.empty()) return S_OK;
    f.found = true;
    if (replace == kWdReplaceNone) {
      // Without replacing, the match becomes the selection, so the next forward Execute starts at
      // its start.
      doc.Select(doc.story, at[0], at[0] + n);
      return S_OK;
    }
    std::string why;
    // ReplaceMatches rejects only a story that would grow past its limit, and then changes
    // nothing.
    if (!story.ReplaceMatches(at, n, f.replacement, &why)) return HostFailure(why);
    Touch(doc);
    const auto r = static_cast<int32_t>(f.replacement.size());
    if (replace == kWdReplaceOne) {
      // After one replacement the selection covers the new text.
      doc.Select(doc.story, at[0], at[0] + r);
    } else if (inside) {
      // After Replace All inside a selection, the selection grows by the change in length of each
      // match. For [0, 20) with three "cat" → "tiger" matches, the end moves by 2 × 3, to 26.
      // Without a selection, the insertion point is left where it was.
      doc.Select(doc.story, s, e + (r - n) * static_cast<int32_t>(at.size()));
    }
    return S_OK;
  }

  StatePtr state_;
  DocPtr doc_;
};

// The window selection of one document. Every member goes through On, which fails on a closed
// document and clamps the selection first. Editing members then set a collapsed selection and mark
// the document unsaved.
class SelectionImpl final : public platform::component::Object<ISelection> {
 public:
  SelectionImpl(StatePtr state, DocPtr doc) : Object(HostModule()), state_(std::move(state)), doc_(std::move(doc)) {}

  HRESULT get_Start(int32_t* start) override { return On("Selection.Start", {}, [&] { return Out(doc().start(), start); }); }
  HRESULT get_End(int32_t* end) override { return On("Selection.End", {}, [&] { return Out(doc().end(), end); }); }
  HRESULT get_Type(int32_t* type) override {
    return On("Selection.Type", {},
              [&] { return Out(doc().start() == doc().end() ? kWdSelectionIP : kWdSelectionNormal, type); });
  }
  HRESULT get_Text(BSTR* text) override {
    return On("Selection.Text", {}, [&] {
      const int32_t s = doc().start();
      // For an insertion point, Text gives the one character after it (none at the story's end),
      // not an empty string.
      const int32_t e = s == doc().end() ? std::min(s + 1, story().length()) : doc().end();
      return OutText(std::string_view(story().text()).substr(static_cast<size_t>(s), static_cast<size_t>(e - s)), text);
    });
  }
  HRESULT Words(int32_t index, IWordRange** word) override {
    return On("Selection.Words", std::to_string(index), [&] {
      // Indexes start at 1; 0 or a negative index fails like an index past the end.
      if (index < 1) return SetErrorDescription(kBadIndex, "The requested member of the collection does not exist.");
      auto unit = WordUnitAt(story(), doc().start());
      for (int32_t i = 1; i < index; ++i) {
        // Later words must start inside the selection. An insertion point counts as one character
        // wide, so for it only Words(1), the word around the point, succeeds.
        if (unit.second >= std::max(doc().end(), doc().start() + 1) || unit.second >= story().length()) {
          return SetErrorDescription(kBadIndex, "The requested member of the collection does not exist.");
        }
        unit = WordUnitAt(story(), unit.second);
      }
      return OutInterface<IWordRange>(MakeWordRange(state_, doc_, doc().story, unit.first, unit.second), word);
    });
  }
  HRESULT get_LanguageID(int32_t* language) override {
    return On("Selection.LanguageID", {}, [&] {
      // A language put on an insertion point is reported until the selection changes; Select
      // clears it.
      if (doc().start() == doc().end() && doc().pending_language) return Out(*doc().pending_language, language);
      return Out(StretchLanguage(story(), doc().start(), doc().end()), language);
    });
  }
  HRESULT put_LanguageID(int32_t language) override {
    return On("Selection.LanguageID=", std::to_string(language), [&] {
      // With nothing selected, the language is kept only for text typed next, and the story is not
      // touched or marked unsaved.
      if (doc().start() == doc().end()) {
        doc().pending_language = language;
      } else {
        story().SetLanguage(doc().start(), doc().end(), language);
        Touch(doc());
      }
      return S_OK;
    });
  }
  HRESULT SetRange(int32_t start, int32_t end) override {
    return On("Selection.SetRange", std::to_string(start) + "," + std::to_string(end), [&] {
      const int32_t n = story().length();
      // Reversed ends are swapped and both are clamped to the story.
      int32_t s = std::clamp(std::min(start, end), 0, n), e = std::clamp(std::max(start, end), 0, n);
      // With n = 10, SetRange(12, 15) clamps to 10 and then collapses to 9, in front of the final
      // paragraph mark.
      if (s == e) s = e = std::min(s, n - 1);  // no insertion point past the last paragraph mark
      doc().Select(doc().story, s, e);
      return S_OK;
    });
  }
  HRESULT MoveRight(int32_t unit, int32_t count, int32_t extend, int32_t* moved) override {
    return On("Selection.MoveRight", Detail(unit, count, extend), [&] { return Move(unit, count, extend, moved); });
  }
  HRESULT MoveLeft(int32_t unit, int32_t count, int32_t extend, int32_t* moved) override {
    return On("Selection.MoveLeft", Detail(unit, count, extend), [&] {
      // Negating INT32_MIN would overflow, so it becomes INT32_MAX, the largest rightward count.
      return Move(unit, count == INT32_MIN ? INT32_MAX : -count, extend, moved);
    });
  }
  HRESULT HomeKey(int32_t unit, int32_t extend, int32_t* moved) override {
    return On("Selection.HomeKey", Detail(unit, 1, extend), [&] { return Jump(unit, 0, extend, moved); });
  }
  HRESULT EndKey(int32_t unit, int32_t extend, int32_t* moved) override {
    return On("Selection.EndKey", Detail(unit, 1, extend), [&] {
      // Moving puts the insertion point before the final paragraph mark; extending reaches past it
      // and takes that mark in.
      return Jump(unit, extend == kWdExtend ? story().length() : story().length() - 1, extend, moved);
    });
  }
  HRESULT TypeText(BSTR text) override {
    const std::string value = InText(text);
    return On("Selection.TypeText", value, [&] {
      const int32_t s = doc().start();
      // When replace_selection is off, typing inserts at the start and keeps the selected text.
      const int32_t e = state_->replace_selection ? doc().end() : s;
      const int32_t language =
          doc().pending_language && s == doc().end() ? *doc().pending_language : story().TypingLanguage(s, e);
      std::string why;
      if (!story().Replace(s, e, value, language, &why)) return HostFailure(why);
      // WordStory::Replace never edits past the final paragraph mark, so the start is clamped the
      // same way before adding the typed length. Typing "ab" at 9 in a story of 10 leaves the
      // point at 11.
      const int32_t at = std::min(s, story().length() - 1) + static_cast<int32_t>(value.size());
      doc().Select(doc().story, at, at);
      Touch(doc());
      return S_OK;
    });
  }
  HRESULT Delete() override {
    return On("Selection.Delete", {}, [&] {
      const int32_t s = doc().start();
      // With nothing selected, the character after the point is deleted. At the final paragraph
      // mark, Replace clamps the stretch to empty and nothing goes.
      const int32_t e = s == doc().end() ? s + 1 : doc().end();
      std::string why;
      if (!story().Replace(s, e, {}, story().TypingLanguage(s, s), &why)) return HostFailure(why);
      doc().Select(doc().story, s, s);
      Touch(doc());
      return S_OK;
    });
  }
  HRESULT Copy() override {
    return On("Selection.Copy", {}, [&] {
      if (doc().start() == doc().end()) {
        return HostFailure("This method or property is not available because no text is selected.");
      }
      WordFragment fragment = story().Copy(doc().start(), doc().end());
      // Only a copy of the whole main story carries the document's shapes, as deep copies.
      if (doc().story == doc().doc.main && doc().start() == 0 && doc().end() == story().length()) {
        for (const auto& shape : doc().doc.shapes) fragment.shapes.push_back(CloneWordShape(*shape));
      }
      std::string text;
      // The clipboard text writes each paragraph mark as "\r\n" and each cell end as a tab.
      for (const char c : fragment.text) {
        if (c == kParagraphMark) {
          text += "\r\n";
        } else {
          text += c == kCellEnd ? '\t' : c;
        }
      }
      auto* clipboard = platform::ui::InstalledServices().clipboard;
      if (clipboard == nullptr || !clipboard->SetText(text)) return HostFailure("The clipboard cannot be opened.");
      // The host's own copy is stored only after the clipboard has taken the text. A failed copy
      // leaves any earlier copy in place.
      state_->copied = std::move(fragment);
      state_->copied_text = std::move(text);
      return S_OK;
    });
  }
  HRESULT Paste() override {
    return On("Selection.Paste", {}, [&] {
      auto* clipboard = platform::ui::InstalledServices().clipboard;
      std::string text;
      if (clipboard == nullptr || !clipboard->GetText(&text)) return HostFailure("The clipboard holds no text.");
      const int32_t s = doc().start(), e = doc().end();
      WordFragment fragment;
      // Clipboard text equal to the host's last copied text is treated as that copy, so its
      // tables, languages and shapes come back too.
      if (state_->copied && text == state_->copied_text) {
        fragment = *state_->copied;  // our own copy: its structure too
      } else {
        // Foreign text maps "\r\n" and a lone '\n' to one paragraph mark and drops cell ends, so
        // it can never build table cells.
        for (size_t i = 0; i < text.size(); ++i) {
          if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
          const char c = text[i] == '\n' ? kParagraphMark : text[i];
          if (c != kCellEnd) fragment.text += c;
        }
        // Every pasted character gets the language that typing at the selection would use.
        fragment.language.assign(fragment.text.size(), story().TypingLanguage(s, e));
      }
      int32_t length = 0;
      std::string why;
      if (!story().Paste(s, e, fragment, length, &why)) return HostFailure(why);
      // Shapes arrive only in the main story; a paste into a shape's story drops them.
      if (doc().story == doc().doc.main) {
        for (const auto& shape : fragment.shapes) doc().doc.shapes.push_back(CloneWordShape(*shape));
      }
      // Paste reports the length it inserted, which may be one shorter than the fragment; the
      // point lands after it.
      const int32_t at = std::min(s, story().length() - 1) + length;
      doc().Select(doc().story, at, at);
      Touch(doc());
      return S_OK;
    });
  }
  HRESULT get_Find(IFind** find) override {
    return On("Selection.Find", {},
              [&] { return OutInterface<IFind>(ComPtr<FindImpl>(new FindImpl(state_, doc_)), find); });
  }

 private:
  WordDocState& doc() { return *doc_; }
  WordStory& story() { return *doc_->story; }

  template <class Body>
  HRESULT On(std::string_view name, std::string detail, Body&& body) {
    return Member(state_->runtime(), name, std::move(detail), [&]() -> HRESULT {
      if (HRESULT hr = CheckOpen(*doc_); Failed(hr)) return hr;
      doc_->Clamp();
      return body();
    });
  }

  static std::string Detail(int32_t unit, int32_t count, int32_t extend) {
    return std::to_string(unit) + "," + std::to_string(count) + "," + std::to_string(extend);
  }
  static HRESULT CheckExtend(int32_t extend) {
    return extend == kWdMove || extend == kWdExtend ? S_OK
                                                     : SetErrorDescription(E_INVALIDARG, "Extend takes 0 or 1.");
  }

  // By characters: right for a positive count, left for a negative one.
  HRESULT Move(int32_t unit, int32_t count, int32_t extend, int32_t* moved) {
    if (unit != kWdCharacter) return HostFailure("Only the character unit moves by a count here.");
    if (HRESULT hr = CheckExtend(extend); Failed(hr)) return hr;
    const int32_t n = story().length();
    int32_t done = 0;
    if (extend == kWdExtend) {
      // Extending moves only the active end, with 64-bit sums so a count near INT32_MAX cannot
      // overflow. The end is clamped to [0, length], and `moved` reports the distance actually
      // covered.
      const int64_t target = std::clamp<int64_t>(int64_t{doc().active} + count, 0, n);
      done = static_cast<int32_t>(target > doc().active ? target - doc().active : doc().active - target);
      doc().Select(doc().story, doc().anchor, static_cast<int32_t>(target));
      return Out(done, moved);
    }
    // A plain move first collapses toward its direction: rightward from the end, leftward from the
    // start.
    int32_t at = count >= 0 ? doc().end() : doc().start();
    int64_t left = count >= 0 ? int64_t{count} : -int64_t{count};
    if (doc().start() != doc().end() && left > 0) {
      // Selection [3, 7) with MoveRight count 2: collapsing to 7 is one step, then 7 → 8, so
      // `moved` is 2.
      done = 1;  // collapsing counts as the first step
      --left;
    }
    // A plain move never passes the final paragraph mark, so the largest position is n - 1.
    const int64_t target = std::clamp<int64_t>(count >= 0 ? at + left : at - left, 0, n - 1);
    done += static_cast<int32_t>(target > at ? target - at : at - target);
    at = static_cast<int32_t>(target);
    doc().Select(doc().story, at, at);
    return Out(done, moved);
  }

  HRESULT Jump(int32_t unit, int32_t target, int32_t extend, int32_t* moved) {
    if (unit != kWdStory) return HostFailure("Only the story unit is available to HomeKey and EndKey here.");
    if (HRESULT hr = CheckExtend(extend); Failed(hr)) return hr;
    // The distance is measured from the active end. Extending keeps the anchor; moving collapses
    // the selection onto the target.
    const int32_t from = doc().active;
    const int32_t done = target > from ? target - from : from - target;
    doc().Select(doc().story, extend == kWdExtend ? doc().anchor : target, target);
    return Out(done, moved);
  }

  StatePtr state_;
  DocPtr doc_;
};

}  // namespace

ComPtr<ISelection> MakeWordSelection(StatePtr state, DocPtr doc) {
  return ComPtr<ISelection>(new SelectionImpl(std::move(state), std::move(doc)));
}

}  // namespace office_hosts::memory
