/*
 * Splits a document's text into alternating copied markup runs and sentence runs for the
 * translation engine. Run drives the loop: MarkupRun gathers tags, control words, marks, non-word
 * bytes and numbering prefixes into one copied item, then SentenceRun reads from the first word
 * byte until a stop rule fires. SentenceRun fills three buffers: sentence_ holds the bytes the
 * engine sees, raw_ the source span of each, and pieces_ the text set aside behind placeholder
 * bytes. These buffers are cleared at each sentence's start and handed to FinishSentence; the
 * preformatted depth and entity_forms_ persist across sentences.
 */
#include "parse_run.h"

#include <algorithm>

#include "char_table.h"

namespace glosshub::parser {
namespace {

// kAppend keeps the stop byte and reads on, kEnd ends the sentence before the byte, and kEndWith
// keeps the byte and then ends.
enum class Stop { kAppend, kEnd, kEndWith };

}  // namespace

void ParseRun::Run() {
  const size_t n = s_.Size();
  size_t i = 0;
  while (i < n) {
    i = MarkupRun(i);
    if (i >= n) break;
    const size_t next = SentenceRun(i);
    // A sentence run that does not advance would repeat forever, so that byte is copied on its own
    // and reading moves one byte on.
    if (next <= i) {
      AddItem(kItemCopy, std::string(1, s_.At(i)));
      ++i;
    } else {
      i = next;
    }
  }
}

size_t ParseRun::MarkupRun(size_t i) {
  const std::string_view text = s_.Text();
  std::string run;
  while (i < text.size()) {
    if (const size_t mark = s_.ConsumeMark(i)) {
      // The marks stay in the text: they keep what they frame from the
      // engine, and are the writer's characters all the same.
      run.append(text.substr(i, mark));
      i += mark;
      continue;
    }
    if (text[i] == '<') {
      Tag tag;
      if (s_.ReadTag(i, tag)) {
        // A VLM tag ends the markup run so that SentenceRun takes it into the sentence.
        if (tag.name == "VLM") break;
        if (s_.Format() == kFormatHtml) {
          if (tag.name == "PRE" || tag.name == "TEXTAREA") {
            // The PRE/TEXTAREA nesting depth never drops below zero: "</PRE><PRE>" goes 0, then 0,
            // then 1.
            kept_white_space_ = tag.end_tag ? std::max(0, kept_white_space_ - 1)
                                            : kept_white_space_ + 1;
          }
          run += s_.TagText(tag);
          i = tag.end;
          continue;
        }
      }
    }
    const Char c = s_.ReadChar(i);
    if (s_.Format() == kFormatRtf && !c.decoded && !c.piece && (c.byte == '\\' || c.byte == '{')) {
      Control control;
      if (s_.ReadControl(i, control)) {
        run.append(text.substr(i, control.end - i));
        i = control.end;
        continue;
      }
    }
    if ((FlagsOf(c.byte) & kWord) == 0) {
      run.append(text.substr(c.start, c.end - c.start));
      i = c.end;
      continue;
    }
    // A word byte starts the sentence unless it begins a numbering prefix. In that case the prefix
    // ("1. " or "a) ") stays markup and the scan goes on, while "Hello" gives kNone and stops
    // here.
    const size_t prefix = NumberingPrefix(i);
    if (prefix == kNone) break;
    run.append(text.substr(i, prefix - i));
    i = prefix;
  }
  AddItem(kItemCopy, std::move(run));
  return i;
}

// Ends a list marker at i, or gives kNone. The marker is a roman numeral in one case, digits with
// periods only between digits, or any single byte, then one of "-.):" (with an optional "-") and a
// space. A tab also closes it, as does a space when the digits held a period. So "1.2 Text" ends
// after the space and "a) x" after the ")" and its space, while "12 apples" and "In" give kNone.
size_t ParseRun::NumberingPrefix(size_t i) {
  const std::string_view t = s_.Text();
  const size_t n = t.size();
  size_t j = i;
  bool inner_period = false;
  auto run_of = [&](std::string_view set) {
    while (j < n && set.find(t[j]) != std::string_view::npos) ++j;
  };
  if (std::string_view("IVX").find(t[i]) != std::string_view::npos) {
    run_of("IVX");
  } else if (std::string_view("ivx").find(t[i]) != std::string_view::npos) {
    run_of("ivx");
  } else if (IsDigit(t[i])) {
    while (j < n && (IsDigit(t[j]) || (t[j] == '.' && j + 1 < n && IsDigit(t[j + 1]) && j > i))) {
      if (t[j] == '.') inner_period = true;
      ++j;
    }
  } else {
    j = i + 1;
  }
  if (j >= n) return kNone;
  // RTF: a run of control words holding a block word ends the prefix.
  const auto block_run = [&](size_t k) {
    if (s_.Format() != kFormatRtf) return kNone;
    bool ends = false;
    const size_t end = s_.ControlRunEnd(k, ends);
    return end > k && ends ? end : kNone;
  };
  if (const size_t end = block_run(j); end != kNone) return end;
  if (std::string_view("-.):").find(t[j]) != std::string_view::npos) {
    size_t k = j + 1;
    if (k < n && t[k] == '-') ++k;
    if (const size_t end = block_run(k); end != kNone) return end;
    return k < n && t[k] == ' ' ? k + 1 : kNone;
  }
  if ((inner_period && t[j] == ' ') || t[j] == '\t') return j + 1;
  return kNone;
}

// Decides whether the period closes an abbreviation, judged by the letters just before it. It does
// for a word at the very start of the text, or a single letter after another period ("e.g."). It
// also does for a capitalised word of at most four letters with no capital between its first and
// last ("Dr.", "Mrs.", but not a mid-text "USA."). Lastly, any word whose preceding non-blank byte
// is an opening bracket, a straight quote or byte 0x93 counts. No letters before the period gives
// false.
bool ParseRun::IsAbbreviation(size_t period) const {
  const std::string_view t = s_.Text();
  size_t start = period;
  while (start > 0 && IsLetter(t[start - 1])) --start;
  const size_t length = period - start;
  if (length == 0) return false;
  if (start == 0) return true;
  if (length == 1 && t[start - 1] == '.') return true;
  if (length <= 4 && IsUpper(t[start])) {
    bool inner_upper = false;
    for (size_t k = start + 1; k + 1 < period; ++k) inner_upper |= IsUpper(t[k]);
    if (!inner_upper) return true;
  }
  size_t k = start;
  while (k > 0 && IsBlank(t[k - 1])) --k;
  if (k == 0) return false;
  const char before = t[k - 1];
  return before == '(' || before == '{' || before == '[' || before == '"' || before == '\'' ||
         before == '\x93';
}

size_t ParseRun::AddressEnd(size_t colon, size_t& start) {
  const std::string_view t = s_.Text();
  const size_t n = t.size();
  // A scheme counts only as a whole word: "xhttp:" is none.
  auto scheme = [&](std::string_view word) {
    if (colon < word.size()) return false;
    const size_t from = colon - word.size();
    for (size_t k = 0; k < word.size(); ++k) {
      if (AsciiLower(t[from + k]) != word[k]) return false;
    }
    return from == 0 || !IsAlnum(t[from - 1]);
  };
  const bool drive = colon >= 1 && IsLetter(t[colon - 1]) &&
                     (colon < 2 || !IsAlnum(t[colon - 2]));
  size_t scheme_length = 0;
  for (std::string_view word : {"https", "http", "ftp", "file", "mailto"}) {
    if (scheme(word)) {
      scheme_length = word.size();
      break;
    }
  }
  const bool url = scheme_length > 0;
  if (!drive && !url) return kNone;
  start = colon - (url ? scheme_length : 1);
  if (colon + 1 >= n) return kNone;
  const char next = t[colon + 1];
  if (!(IsAlnum(next) || next == '\\' || next == '/')) return kNone;
  // The bytes an address holds besides letters and digits; a path has no
  // query, so "?" and ":" end it.
  const std::string_view marks = url ? "-._~/\\:?#@!$&'()*+,;=%" : "-._~/\\$&'()+,;=@%#!";
  // Punctuation at the address's end belongs to the sentence.
  const std::string_view trailing = ".,;:!?'\"";
  size_t k = colon + 1, end = k;
  int open = 0;  // "(" not yet closed inside the address
  while (k < n) {
    const Char c = s_.ReadChar(k);
    if (c.piece || c.nbsp) break;
    if (s_.Format() == kFormatRtf && !c.decoded && (c.byte == '\\' || c.byte == '{')) break;
    if (!IsAlnum(c.byte) && marks.find(c.byte) == std::string_view::npos) break;
    if (c.byte == ')' && open == 0) break;
    if (c.byte == '(') ++open;
    if (c.byte == ')') --open;
    k = c.end;
    if (trailing.find(c.byte) == std::string_view::npos) end = k;
  }
  return end;
}

// Returns the end of blanks kept as written, or i for a plain word space: two or more spaces, or a
// run starting with a tab, where tabs count only in HTML.
size_t ParseRun::KeptBlanksEnd(size_t i) const {
  const std::string_view t = s_.Text();
  const bool tabs = s_.Format() == kFormatHtml;  // a tab ends a sentence in plain text
  size_t k = i;
  while (k < t.size() && (t[k] == ' ' || (tabs && t[k] == '\t'))) ++k;
  return k - i >= 2 || (k > i && t[i] == '\t') ? k : i;
}

// Adds one engine byte with its source span. A multi-byte source form containing the placeholder
// byte becomes a piece instead, so that byte is not mistaken for a placeholder; kRawSelf marks a
// byte with no place in the source.
void ParseRun::Push(char byte, size_t start, size_t end) {
  if (end > start + 1 && start != kRawSelf &&
      s_.Text().substr(start, end - start).find(kPlaceholder) != std::string_view::npos) {
    AppendPiece(std::string(s_.Text().substr(start, end - start)), start);
    return;
  }
  sentence_.push_back(byte);
  raw_.push_back({start, end});
}

// Keeps sentence_ and raw_ the same length: the placeholder gets a kRawPiece entry, and its text
// goes to pieces_ with its source offset.
void ParseRun::AppendPiece(std::string text, size_t source_start) {
  sentence_.push_back(kPlaceholder);
  raw_.push_back({kRawPiece, 0});
  pieces_.push_back({std::move(text), source_start});
}

// With input set, the bytes are verbatim source and each maps to its own offset; otherwise each
// maps to kRawSelf. Placeholder bytes among them become pieces and do not receive the tag mark.
void ParseRun::AppendRaw(std::string_view bytes, size_t source_start, bool input, bool tag) {
  for (size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] == kPlaceholder) {
      AppendPiece(std::string(1, kPlaceholder), source_start + k);
      continue;
    }
    if (input) {
      Push(bytes[k], source_start + k, source_start + k + 1);
    } else {
      Push(bytes[k], kRawSelf, 0);
    }
    raw_.back().tag = tag;
  }
}

bool ParseRun::EngineTagsOnly(size_t from, size_t to) const {
  bool any = false;
  for (size_t p = from; p < to; ++p) {
    any |= raw_[p].tag;
    if (sentence_[p] == '<' && !raw_[p].tag) return false;
  }
  return any;
}

// Attaches source bytes to what precedes them without adding an engine byte. They go onto the last
// piece's text, onto the last byte's span when it ends exactly at start, or else into a new piece.
void ParseRun::Absorb(size_t start, size_t end) {
  const std::string_view bytes = s_.Text().substr(start, end - start);
  if (!raw_.empty() && raw_.back().start == kRawPiece && !pieces_.empty()) {
    pieces_.back().text.append(bytes);
  } else if (!raw_.empty() && raw_.back().start != kRawSelf && raw_.back().end == start) {
    raw_.back().end = end;
  } else {
    AppendPiece(std::string(bytes), start);
  }
}

size_t ParseRun::SentenceRun(size_t i) {
  const std::string_view t = s_.Text();
  const size_t n = t.size();
  const TextFormat format = s_.Format();
  // Plain text, and HTML inside PRE, show their white space as written:
  // line breaks and runs of blanks become pieces the engine does not see.
  const bool keep_white_space =
      format == kFormatPlain || (format == kFormatHtml && kept_white_space_ > 0);
  sentence_.clear();
  raw_.clear();
  pieces_.clear();
  const bool started_inside = s_.Depth() > 0;
  int nbsp_count = 0;
  // Records where the first of consecutive non-breaking spaces began in the source, the sentence
  // and the pieces, so that a second one can cut back to that point.
  size_t nbsp_source = 0, nbsp_length = 0, nbsp_pieces = 0;

  while (i < n) {
    if (const size_t mark = s_.ConsumeMark(i)) {
      AppendRaw(t.substr(i, mark), i, true);  // a sentence run keeps the marks
      i += mark;
      continue;
    }
    if (t[i] == '<') {
      Tag tag;
      if (s_.ReadTag(i, tag)) {
        if (tag.name == "VLM") {
          const std::string text = s_.TagText(tag);
          AppendRaw(text, i, text == t.substr(i, tag.end - i), true);
          i = tag.end;
          continue;
        }
        if (format == kFormatHtml) {
          // A non-inline HTML tag ends the sentence and is left for the next markup run.
          if (!IsInlineTag(tag.name)) break;
          // A run of inline tags, with the blanks between them, is one piece.
          std::string piece;
          size_t after = i;
          for (Tag current = tag;;) {
            piece += s_.TagText(current);
            after = current.end;
            size_t k = after;
            while (k < n && IsBlank(t[k])) ++k;
            Tag next;
            if (k < n && s_.ReadTag(k, next) && IsInlineTag(next.name)) {
              piece.append(t.substr(after, k - after));
              current = next;
              continue;
            }
            break;
          }
          AppendPiece(std::move(piece), i);
          i = after;
          continue;
        }
      }
    }
    const Char c = s_.ReadChar(i);
    if (c.nbsp) {
      if (nbsp_count == 0) {
        nbsp_source = i;
        nbsp_length = sentence_.size();
        nbsp_pieces = pieces_.size();
      }
      if (++nbsp_count >= 2) {
        // Two non-breaking spaces in a row end the sentence before the first.
        Truncate(nbsp_length, nbsp_pieces);
        i = nbsp_source;
        break;
      }
      // One stays a non-breaking space: a piece, so the page keeps it.
      AppendPiece(std::string(t.substr(c.start, c.end - c.start)), i);
      i = c.end;
      continue;
    }
    if (c.byte != ' ') nbsp_count = 0;
    if (c.piece || c.byte == kPlaceholder) {
      // The letter 0xD7 itself would pass for a placeholder: a piece of its own.
      AppendPiece(std::string(t.substr(c.start, c.end - c.start)), i);
      i = c.end;
      continue;
    }
    if (keep_white_space && !c.decoded && (c.byte == ' ' || c.byte == '\t')) {
      if (const size_t blanks = KeptBlanksEnd(i); blanks > i) {
        AppendPiece(std::string(t.substr(i, blanks - i)), i);
        i = blanks;
        continue;
      }
    }
    const uint8_t flags = FlagsOf(c.byte);
    if ((flags & kStop) == 0) {
      if (c.decoded && format == kFormatHtml && static_cast<unsigned char>(c.byte) >= 0x80) {
        // The first source spelling of each decoded HTML byte at or above 0x80 is remembered,
        // indexed from 0x80, and later spellings never replace it.
        std::string& form = entity_forms_[static_cast<unsigned char>(c.byte) - 0x80];
        if (form.empty()) form.assign(t.substr(c.start, c.end - c.start));
      }
      Push(c.byte, c.start, c.end);
      i = c.end;
      continue;
    }

    Stop rule = Stop::kEnd;
    const auto next_after_spaces = [&](size_t k) {
      while (k < n && t[k] == ' ') ++k;
      return k;
    };
    switch (c.byte) {
      case '\n':
      case '\r': {
        if (format == kFormatRtf || (format == kFormatHtml && !keep_white_space)) {
          // HTML: a space; RTF: nothing (a line break there is no text).
          if (format == kFormatHtml && !sentence_.empty() && sentence_.back() != ' ') {
            Push(' ', c.start, c.end);
          } else {
            Absorb(c.start, c.end);
          }
          i = c.end;
          continue;
        }
        size_t k = i + 1;
        if (k < n && (t[k] == '\n' || t[k] == '\r') && t[k] != t[i]) ++k;
        bool empty_line = false;
        while (k < n && IsBlank(t[k])) {
          empty_line |= t[k] == '\n' || t[k] == '\r';
          ++k;
        }
        // The sentence ends before the break at an empty line, at the text's end, or before a
        // capital or a numbering prefix; otherwise the break stays inside the sentence.
        if (empty_line || k >= n || IsUpper(t[k]) || NumberingPrefix(k) != kNone) break;
        // The line break with its indentation is a piece, written back as it
        // stood; the engine sees a word boundary there.
        AppendPiece(std::string(t.substr(i, k - i)), i);
        i = k;
        continue;
      }
      case '\t':
        if (format == kFormatHtml) {
          rule = Stop::kAppend;
        } else if (format == kFormatRtf) {
          size_t k = i + 1;
          while (k < n && IsBlank(t[k])) ++k;
          rule = k < n && IsUpper(t[k]) ? Stop::kEnd : Stop::kAppend;
        }
        break;
      case '.': {
        const char prev = i > 0 ? t[i - 1] : '\0';
        if (IsUpper(prev) && IsUpper(s_.At(i + 1))) {
          rule = Stop::kAppend;
          break;
        }
        if (next_after_spaces(i + 1) >= n) break;  // the text's last period ends it
        std::string letters;
        for (size_t k = i + 1; k < n && IsLetter(t[k]); ++k) letters.push_back(AsciiLower(t[k]));
        if (IsFileExtension(letters) || IsAbbreviation(i)) {
          rule = Stop::kAppend;
          break;
        }
        const size_t k = next_after_spaces(i + 1);
        // A kEnd period is never pushed, so it falls to the next markup run as a non-word byte;
        // only the "!", "?" and quote rules keep a stop byte in the sentence.
        rule = k >= n || IsUpper(t[k]) || !IsAlnum(t[k]) ? Stop::kEnd : Stop::kAppend;
        break;
      }
      case ':': {
        size_t address_start = i;
        const size_t address_end = AddressEnd(i, address_start);
        // Without an address, the colon is a stop byte under the default kEnd and ends the
        // sentence before it.
        if (address_end == kNone) break;
        // An address is one unit that no translation touches: a piece, its
        // scheme (or drive letter), already in the sentence, taken back.
        const size_t scheme = i - address_start;
        // The scheme letters can be taken back only when they are the sentence's last bytes, each
        // copied one-to-one from its own source byte. A letter spelled as an entity, for instance,
        // fails the test, and then the address is pushed byte by byte from the colon.
        bool taken = sentence_.size() >= scheme;
        for (size_t k = 0; taken && k < scheme; ++k) {
          const Raw& r = raw_[sentence_.size() - scheme + k];
          taken = r.start == address_start + k && r.end == r.start + 1;
        }
        if (taken) {
          Truncate(sentence_.size() - scheme, pieces_.size());
          AppendPiece(std::string(t.substr(address_start, address_end - address_start)),
                      address_start);
          pieces_.back().unit = true;
          i = address_end;
          continue;
        }
        while (i < address_end) {
          const Char a = s_.ReadChar(i);
          Push(a.byte, a.start, a.end);
          i = a.end;
        }
        continue;
      }
      case '!':
        rule = sentence_.empty() ? Stop::kAppend : Stop::kEndWith;
        break;
      case '?':
        rule = Stop::kEndWith;
        break;
      case '\xBF':
        rule = sentence_.empty() ? Stop::kAppend : Stop::kEnd;
        break;
      case '"':
      case '\x94': {
        if (sentence_.empty()) {
          rule = Stop::kAppend;
        } else {
          const size_t k = next_after_spaces(c.end);
          // A closing quote followed by a letter or digit stays inside the sentence; otherwise it
          // is kept and ends it.
          rule = k < n && IsAlnum(t[k]) ? Stop::kAppend : Stop::kEndWith;
        }
        break;
      }
      case '\\':
      case '{':
      case '}': {
        if (format != kFormatRtf || c.decoded) break;
        // A run of inline control words and groups is one piece; a block
        // word, a tab before a capital or no control word ends the sentence.
        bool ends = false;
        const size_t run_end = s_.ControlRunEnd(i, ends);
        if (run_end == i || ends) break;
        AppendPiece(std::string(t.substr(i, run_end - i)), i);
        i = run_end;
        continue;
      }
      default:
        break;
    }
    if (rule == Stop::kEnd) break;
    Push(c.byte, c.start, c.end);
    i = c.end;
    if (rule == Stop::kEndWith) break;
  }
  return FinishSentence(i, started_inside);
}

}  // namespace glosshub::parser
