#include "qob/pattern/sgrep.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <mutex>

#include "matcher.h"
#include "program.h"

namespace qob {

namespace pattern_internal {

// A pattern's text and the program compiled from it on first use, in the
// two steps of CompilePattern: the filters' part when a filter or a list's
// keys first ask (most patterns of a list are never matched), the rest when
// the pattern is first matched.
struct LazyProgram {
  explicit LazyProgram(std::string_view text) : source(text) {}

  // The program with the fields ParsePattern writes (all a filter reads);
  // null when it does not compile.
  const Program* Parsed() {
    // The flags spare the calls after the first their pass through
    // call_once: a text is tried on every pattern of an array.
    if (!parsed.load(std::memory_order_acquire)) {
      std::call_once(parse_once, [this] {
        compiled = ParsePattern(source, program, &error);
        parsed.store(true, std::memory_order_release);
      });
    }
    return compiled ? &program : nullptr;
  }

  // The whole program; null when it does not compile.
  const Program* Get() {
    if (!finished.load(std::memory_order_acquire)) {
      if (Parsed() == nullptr) return nullptr;
      std::call_once(finish_once, [this] {
        FinishPattern(program);
        finished.store(true, std::memory_order_release);
      });
    }
    return compiled ? &program : nullptr;
  }

  std::atomic<bool> parsed{false};
  std::atomic<bool> finished{false};
  std::once_flag parse_once;
  std::once_flag finish_once;
  std::string source;
  bool compiled = false;
  Program program;
  std::string error;
};

}  // namespace pattern_internal

using pattern_internal::LazyProgram;
using pattern_internal::PassesGate;
using pattern_internal::Program;
using pattern_internal::RunProgram;

namespace {

const std::string& NoText() {
  static const std::string empty;
  return empty;
}

}  // namespace

PLATFORM_IMPLEMENT_SERIAL(CSGrep, "CSGrep", 1)

std::string_view GrepMatch::Group(std::string_view text, int n) const {
  if (n < 0 || n >= kSlots) return {};
  const size_t s = start[n];
  const size_t e = end[n];
  if (s == kNoPosition || e == kNoPosition || s > e || e > text.size()) return {};
  return text.substr(s, e - s);
}

CSGrep::CSGrep() = default;

CSGrep::CSGrep(std::string_view pattern) { Compile(pattern); }

CSGrep::CSGrep(std::string_view pattern, std::string_view replacement, int id)
    : id_(id), replacement_(replacement) {
  Compile(pattern);
}

CSGrep::~CSGrep() = default;

bool CSGrep::Compile(std::string_view pattern) {
  last_.Clear();
  compiled_ = std::make_shared<LazyProgram>(pattern);
  return compiled_->Parsed() != nullptr;
}

const Program* CSGrep::program() const { return compiled_ ? compiled_->Get() : nullptr; }

const Program* CSGrep::filters() const { return compiled_ ? compiled_->Parsed() : nullptr; }

const std::string& CSGrep::CompileError() const {
  if (!compiled_ || compiled_->Parsed()) return NoText();
  return compiled_->error;
}

const std::string& CSGrep::Pattern() const { return compiled_ ? compiled_->source : NoText(); }

bool CSGrep::Match(std::string_view text, size_t from, GrepMatch& match) const {
  const Program* program = this->program();
  if (!program) {
    match.Clear();
    return false;
  }
  return RunProgram(*program, text, from, 0, match);
}

bool CSGrep::Match(std::string_view text, GrepMatch& match) const { return Match(text, 0, match); }

bool CSGrep::MayOccurIn(const TextBytes& bytes) const {
  const Program* program = filters();
  if (!program) return false;
  if ((program->needs_each & ~bytes.present).any()) return false;
  for (const uint16_t pair : program->needs_pairs) {
    if (!bytes.pairs.test(pair)) return false;
  }
  for (const auto& need : program->needs) {
    if ((need & bytes.present).none()) return false;
  }
  for (const auto& choice : program->needs_any) {
    if (std::none_of(choice.begin(), choice.end(), [&bytes](const auto& keys) {
          return bytes.triples.test(keys.first) && bytes.triples.test(keys.last);
        })) {
      return false;
    }
  }
  return true;
}

namespace {

// Bytes by how often ordinary text holds them, most often first; a byte
// not listed is rarer than all of them.
constexpr std::string_view kCommonBytes =
    " eaosnrtildcumphgbvfyqjzkwx.,'EAOSNRTILDCUMPHGBVFYQJZKWX";

}  // namespace

std::bitset<256> CSGrep::NeededBytes() const {
  const Program* program = filters();
  return program ? program->needs_each : std::bitset<256>();
}

std::vector<uint16_t> CSGrep::PrefilterKeys() const {
  const Program* program = filters();
  if (!program) return {};
  auto choice_keys = [program](size_t max_alternatives) {
    std::vector<uint16_t> keys;
    if (program->needs_any.empty() || program->needs_any.front().size() > max_alternatives) {
      return keys;
    }
    for (const auto& alternative : program->needs_any.front()) {
      keys.push_back(static_cast<uint16_t>(TextBytes::kTripleKeys + alternative.first));
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
  };
  constexpr size_t kShortChoice = 8;
  // Three characters of a literal tell texts apart better than a pair: the
  // rarest three (by kCommonBytes), the last among equals, as a word's
  // ending tells more than its start.
  auto must_key = [program]() -> uint16_t {
    const std::string& must = program->must;
    auto rank = [](char c) { return std::min(kCommonBytes.find(c), kCommonBytes.size()); };
    size_t best = 0, best_score = 0;
    for (size_t i = 0; i + 3 <= must.size(); ++i) {
      const size_t score = rank(must[i]) + rank(must[i + 1]) + rank(must[i + 2]);
      if (score >= best_score) {
        best = i;
        best_score = score;
      }
    }
    const auto* c = reinterpret_cast<const unsigned char*>(must.data() + best);
    return static_cast<uint16_t>(TextBytes::kTripleKeys + TextBytes::TripleBit(c[0], c[1], c[2]));
  };
  // A literal of a few characters has three rarer than any of a short
  // choice's alternatives (often a small word: "the", "my", "el").
  constexpr size_t kLongLiteral = 5;
  if (program->must.size() >= kLongLiteral) return {must_key()};
  if (std::vector<uint16_t> keys = choice_keys(kShortChoice); !keys.empty()) return keys;
  if (program->must.size() >= 3) return {must_key()};
  if (!program->needs_pairs.empty()) return {program->needs_pairs.front()};
  size_t rarest = 256;
  size_t rank = 0;
  for (size_t c = 0; c < 256; ++c) {
    if (!program->needs_each.test(c)) continue;
    const size_t at = std::min(kCommonBytes.find(static_cast<char>(c)), kCommonBytes.size());
    if (rarest == 256 || at > rank) {
      rarest = c;
      rank = at;
    }
  }
  if (rarest < 256) return {static_cast<uint16_t>(TextBytes::kByteKeys + rarest)};
  return choice_keys(std::numeric_limits<size_t>::max());
}

bool CSGrep::Match(std::string_view text) { return Match(text, last_); }

size_t CSGrep::GroupStart(int n) const {
  return n >= 0 && n < GrepMatch::kSlots ? last_.start[n] : GrepMatch::kNoPosition;
}

size_t CSGrep::GroupEnd(int n) const {
  return n >= 0 && n < GrepMatch::kSlots ? last_.end[n] : GrepMatch::kNoPosition;
}

namespace {

// Appends `replacement` with "?n" expanded to the groups of `match` in
// `text`. `out` must not hold `text` or `replacement`.
void AppendExpansion(std::string_view replacement, std::string_view text, const GrepMatch& match,
                     std::string& out) {
  for (size_t i = 0; i < replacement.size(); ++i) {
    const char c = replacement[i];
    const char next = i + 1 < replacement.size() ? replacement[i + 1] : '\0';
    if (c == '?' && next >= '0' && next <= '9') {
      out.append(match.Group(text, next - '0'));
      ++i;
    } else if (c == '\\' && (next == '\\' || next == '?')) {
      out.push_back(next);
      ++i;
    } else {
      out.push_back(c);
    }
  }
}

// out := text before the match + the expanded replacement + text after it.
// `out` must not hold `text`.
void Expand(std::string_view replacement, std::string_view text, const GrepMatch& match,
            std::string& out) {
  out.clear();
  out.append(text.substr(0, match.start[0]));
  AppendExpansion(replacement, text, match, out);
  out.append(text.substr(match.end[0]));
}

}  // namespace

bool CSGrep::Substitute(std::string_view replacement, std::string_view text, const GrepMatch& match,
                        std::string& out) const {
  if (!filters() || !match.Found() || match.end[0] < match.start[0] || match.end[0] > text.size()) {
    return false;
  }
  const bool overlaps = text.data() >= out.data() && text.data() < out.data() + out.size() + 1;
  const bool replacement_overlaps =
      replacement.data() >= out.data() && replacement.data() < out.data() + out.size() + 1;
  if (overlaps || replacement_overlaps) {
    std::string result;
    Expand(replacement, text, match, result);
    out = std::move(result);
  } else {
    Expand(replacement, text, match, out);
  }
  return true;
}

bool CSGrep::Substitute(std::string_view replacement, std::string_view text,
                        std::string& out) const {
  return Substitute(replacement, text, last_, out);
}

bool CSGrep::ReplaceAll(std::string& text, bool once) const {
  bool limit = false;
  return ReplaceAll(text, once, MaxReplaceLength(text.size()), limit);
}

bool CSGrep::ReplaceAll(std::string& text, bool once, size_t max_length, bool& limit) const {
  limit = false;
  const Program* program = this->program();
  if (replacement_ == text || !program) return false;
  // Most texts fail a start-only pattern's gate: no round can match.
  if (program->anchored && !PassesGate(*program, text)) return false;
  // Each round searches from the start of the last replacement and takes
  // only a match that reaches past it: the replacement may be the left
  // context of the next match (a separator a pattern consumed), but is never
  // rewritten on its own, so a replacement that matches again ("a" by "aa")
  // ends, and every round eats into the text not yet searched.
  //
  // The text is `out` (settled, never searched again) followed by the view,
  // which is kept at the back of `work` with room before it, so that a
  // round writes its replacement in front of the unread rest without moving
  // that rest.
  // Each round is linear in what it reads, but a pattern whose preferred
  // alternative runs to the end of the text before it fails reads the rest
  // of the text every round; the steps of all rounds are bounded by the text
  // given and the replacements written (each is read again once), and
  // reaching the bound is reported like the growth bound.
  const uint64_t per_char =
      kReplaceStepsPerState * (static_cast<uint64_t>(program->state_count) + 1);
  uint64_t read = text.size() + kReplaceStepsBase;  // characters a pass may read
  uint64_t steps = 0;
  GrepMatch match;
  // The first round reads the text given; most texts hold no match, and
  // they cost no copy.
  const bool first_found = RunProgram(*program, text, 0, 0, match, &steps);
  if (steps > per_char * read) {
    limit = true;
    return false;
  }
  if (!first_found) return false;
  std::string out;
  std::string work = text;
  size_t vstart = 0;   // the view is work[vstart..]
  size_t min_end = 0;  // in the view: a match must end here or later
  bool changed = false;
  std::string expansion;
  for (bool first = true;; first = false) {
    // "^" holds at the view's start only while nothing was settled; else
    // the matcher is shown one character before the view, so that the
    // view's start is not the text's start.
    const size_t lead = out.empty() ? 0 : 1;
    const std::string_view seen(work.data() + vstart - lead, work.size() - vstart + lead);
    if (!first) {
      const bool found = RunProgram(*program, seen, lead, lead + min_end, match, &steps);
      if (steps > per_char * read) {
        limit = true;
        return false;  // `text` is still the original
      }
      if (!found) break;
    }
    const size_t start = match.start[0] - lead;
    const size_t end = match.end[0] - lead;
    expansion.clear();
    AppendExpansion(replacement_, seen, match, expansion);
    // A round that gives the text back unchanged ends the loop.
    if (seen.substr(match.start[0], end - start) == expansion) break;
    const size_t view_size = work.size() - vstart;
    if (out.size() + start + expansion.size() + (view_size - end) > max_length) {
      limit = true;
      return false;  // `text` is still the original
    }
    out.append(work, vstart, start);
    size_t rest = vstart + end;  // the unread rest starts here in `work`
    if (rest < expansion.size() + 1) {
      // Not room enough before the rest: move it back, leaving room for
      // this replacement and as much again for later ones.
      const size_t room = 2 * (expansion.size() + 1) + (work.size() - rest) / 4;
      std::string grown(room, '\0');
      grown.append(work, rest);
      work.swap(grown);
      rest = room;
    }
    vstart = rest - expansion.size();
    work.replace(vstart, expansion.size(), expansion);
    min_end = expansion.size() + 1;
    read += expansion.size();
    changed = true;
    if (once) break;
  }
  if (changed) {
    out.append(work, vstart);
    text.swap(out);
  }
  return changed;
}

void CSGrep::Serialize(platform::archive::Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteString(Pattern());
    ar.WriteString(replacement_);
    ar.WriteU16(static_cast<uint16_t>(id_));
    return;
  }
  std::string pattern = ar.ReadString();
  replacement_ = ar.ReadString();
  id_ = ar.ReadU16();
  last_.Clear();
  if (ar.ok()) {
    compiled_ = std::make_shared<LazyProgram>(pattern);
  } else {
    compiled_.reset();
  }
}

}  // namespace qob
