#include "parse_run.h"

#include "char_table.h"

namespace glosshub::parser {
namespace {

enum class Stop { kAppend, kEnd, kEndWith };

}  // namespace

void ParseRun::Run() {
  const size_t n = s_.Size();
  size_t i = 0;
  while (i < n) {
    i = MarkupRun(i);
    if (i >= n) break;
    const size_t next = SentenceRun(i);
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
      i += mark;  // a markup run drops the marks
      continue;
    }
    if (text[i] == '<') {
      Tag tag;
      if (s_.ReadTag(i, tag)) {
        if (tag.name == "VLM") break;
        if (s_.Format() == kFormatHtml) {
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
    const size_t prefix = NumberingPrefix(i);
    if (prefix == kNone) break;
    run.append(text.substr(i, prefix - i));
    i = prefix;
  }
  AddItem(kItemCopy, std::move(run));
  return i;
}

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

size_t ParseRun::AddressEnd(size_t colon) const {
  const std::string_view t = s_.Text();
  const size_t n = t.size();
  auto preceded_by = [&](std::string_view word) {
    if (colon < word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k) {
      if (AsciiLower(t[colon - word.size() + k]) != word[k]) return false;
    }
    return true;
  };
  const bool drive = colon >= 1 && IsLetter(t[colon - 1]) &&
                     (colon < 2 || !IsAlnum(t[colon - 2]));
  if (!(drive || preceded_by("file") || preceded_by("http") || preceded_by("ftp"))) return kNone;
  if (colon + 1 >= n) return kNone;
  const char next = t[colon + 1];
  if (!(IsAlnum(next) || next == '\\' || next == '/')) return kNone;
  size_t k = colon + 1;
  while (k < n) {
    const char c = t[k];
    if (IsAlnum(c) || c == '\\' || c == '/') {
      ++k;
    } else if (c == '.' && IsAlnum(t[k - 1]) && k + 1 < n && IsAlnum(t[k + 1])) {
      ++k;
    } else {
      break;
    }
  }
  return k;
}

void ParseRun::AppendPiece(std::string text, size_t source_start) {
  sentence_.push_back(kPlaceholder);
  pieces_.push_back({std::move(text), source_start});
}

void ParseRun::AppendRaw(std::string_view bytes, size_t source_start) {
  for (size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] == kPlaceholder) {
      AppendPiece(std::string(1, kPlaceholder), source_start + k);
    } else {
      sentence_.push_back(bytes[k]);
    }
  }
}

size_t ParseRun::SentenceRun(size_t i) {
  const std::string_view t = s_.Text();
  const size_t n = t.size();
  const TextFormat format = s_.Format();
  sentence_.clear();
  pieces_.clear();
  const bool started_inside = s_.Depth() > 0;
  int nbsp_count = 0;
  size_t nbsp_source = 0, nbsp_length = 0, nbsp_pieces = 0;

  while (i < n) {
    if (const size_t mark = s_.ConsumeMark(i)) {
      AppendRaw(t.substr(i, mark), i);  // a sentence run keeps the marks
      i += mark;
      continue;
    }
    if (t[i] == '<') {
      Tag tag;
      if (s_.ReadTag(i, tag)) {
        if (tag.name == "VLM") {
          AppendRaw(s_.TagText(tag), i);
          i = tag.end;
          continue;
        }
        if (format == kFormatHtml) {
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
        sentence_.resize(nbsp_length);
        pieces_.resize(nbsp_pieces);
        i = nbsp_source;
        break;
      }
    } else if (c.byte != ' ') {
      nbsp_count = 0;
    }
    if (c.piece || c.byte == kPlaceholder) {
      // The letter 0xD7 itself would pass for a placeholder: a piece of its own.
      AppendPiece(std::string(t.substr(c.start, c.end - c.start)), i);
      i = c.end;
      continue;
    }
    const uint8_t flags = FlagsOf(c.byte);
    if ((flags & kStop) == 0) {
      sentence_.push_back(c.byte);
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
        if (format == kFormatHtml) {
          if (!sentence_.empty() && sentence_.back() != ' ') sentence_.push_back(' ');
          i = c.end;
          continue;
        }
        if (format == kFormatRtf) {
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
        if (empty_line || k >= n || IsUpper(t[k]) || NumberingPrefix(k) != kNone) break;
        sentence_.push_back(' ');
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
        rule = k >= n || IsUpper(t[k]) || !IsAlnum(t[k]) ? Stop::kEnd : Stop::kAppend;
        break;
      }
      case ':': {
        const size_t address_end = AddressEnd(i);
        if (address_end != kNone) {
          // Appended as read, so RTF escapes inside come in decoded.
          while (i < address_end) {
            const Char a = s_.ReadChar(i);
            if (a.piece || a.byte == kPlaceholder) {
              AppendPiece(std::string(t.substr(a.start, a.end - a.start)), i);
            } else {
              sentence_.push_back(a.byte);
            }
            i = a.end;
          }
          continue;
        }
        break;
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
    sentence_.push_back(c.byte);
    i = c.end;
    if (rule == Stop::kEndWith) break;
  }
  return FinishSentence(i, started_inside);
}

}  // namespace glosshub::parser
