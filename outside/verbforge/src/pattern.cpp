/*
 * Implements letter patterns and the conditions built on them. Parse turns text into items, each
 * either a literal byte or, after "%", a letter class from the ClassTable. MatchEnd tests a word's
 * last bytes against the items and captures the letters the classes matched, and Render fills
 * another pattern's classes with those letters in order. ParseField reads end=, syl=, acc= and
 * flag= into lists of alternatives, and Holds needs each kind that is present to have one
 * alternative that is true.
 */
#include "pattern.h"

#include <algorithm>
#include <charconv>

namespace verbforge {
namespace {

// Splits "a|b|c" into its alternatives (empty ones kept).
std::vector<std::string_view> SplitBar(std::string_view text) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (true) {
    const size_t bar = text.find('|', start);
    // With no bar left, substr takes the rest: "a||b" gives three views with the middle one empty,
    // and "" gives one empty view.
    out.push_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return out;
}

}  // namespace

bool Pattern::Parse(std::string_view text, const ClassTable& classes, Pattern& out,
                    std::string* error) {
  out.items_.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    Item item;
    // Each byte becomes one item, so a multi-byte letter written literally is several items; "%%"
    // is a literal percent.
    if (text[i] != '%') {
      item.literal = static_cast<unsigned char>(text[i]);
    } else {
      if (i + 1 >= text.size()) {
        *error = "a pattern ends with a lone \"%\"";
        return false;
      }
      const char name = text[++i];
      if (name == '%') {
        item.literal = '%';
      } else {
        const auto it = classes.find(name);
        if (it == classes.end()) {
          *error = std::string("unknown letter class \"%") + name + "\"";
          return false;
        }
        item.is_class = true;
        item.members = it->second;
      }
    }
    out.items_.push_back(std::move(item));
  }
  return true;
}

bool Pattern::MatchEnd(std::string_view word, std::string* captured) const {
  // Items match one byte each, so the match covers the word's last items_.size() bytes: pattern
  // "ar" on "hablar" starts at 6 - 2 = 4.
  if (items_.size() > word.size()) return false;
  const size_t base = word.size() - items_.size();
  std::string got;
  for (size_t i = 0; i < items_.size(); ++i) {
    const char c = word[base + i];
    const Item& item = items_[i];
    if (item.is_class) {
      if (item.members.find(c) == std::string::npos) return false;
      got.push_back(c);
    } else if (static_cast<unsigned char>(c) != item.literal) {
      return false;
    }
  }
  // captured changes only on success; a failed match leaves the caller's string as it was.
  if (captured != nullptr) *captured = std::move(got);
  return true;
}

bool Pattern::Render(std::string_view captured, std::string& out) const {
  out.clear();
  size_t next = 0;
  for (const Item& item : items_) {
    if (!item.is_class) {
      out.push_back(static_cast<char>(item.literal));
      continue;
    }
    // False when captured holds fewer letters than the pattern has classes; any letters beyond
    // those are ignored.
    if (next >= captured.size()) return false;
    out.push_back(captured[next++]);
  }
  return true;
}

size_t Pattern::class_count() const {
  return static_cast<size_t>(
      std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.is_class; }));
}

// Returns false only when the field has no "=" or has an unknown name, so the caller may read it
// as something else. A known name with a bad value returns true with *error set, keeping the
// alternatives already added.
bool Conditions::ParseField(std::string_view field, const ClassTable& classes, std::string* error) {
  const size_t eq = field.find('=');
  if (eq == std::string_view::npos) return false;
  const std::string_view name = field.substr(0, eq);
  const std::string_view value = field.substr(eq + 1);
  if (name == "end") {
    for (std::string_view alt : SplitBar(value)) {
      Pattern p;
      if (alt.empty()) {
        *error = "an empty ending in end=";
        return true;
      }
      if (!Pattern::Parse(alt, classes, p, error)) return true;
      endings.push_back(std::move(p));
    }
    return true;
  }
  if (name == "syl") {
    for (std::string_view alt : SplitBar(value)) {
      Syllables s;
      if (!alt.empty() && alt.back() == '+') {
        s.or_more = true;
        alt.remove_suffix(1);
      }
      // The whole alternative must be a number from 0 to 20: "2+" means two or more and "1|3"
      // means one or three, while "", "-1" and "2x" fail.
      const auto [end, ec] = std::from_chars(alt.data(), alt.data() + alt.size(), s.count);
      if (ec != std::errc() || end != alt.data() + alt.size() || s.count < 0 || s.count > 20) {
        *error = "syl= takes numbers such as 1, 2 or 2+";
        return true;
      }
      syllables.push_back(s);
    }
    return true;
  }
  if (name == "acc") {
    for (std::string_view alt : SplitBar(value)) {
      if (alt == "last") {
        accent_mask |= kAccentLast;
      } else if (alt == "none") {
        accent_mask |= kAccentNone;
      } else if (alt == "other") {
        accent_mask |= kAccentOther;
      } else {
        *error = "acc= takes last, none or other";
        return true;
      }
    }
    return true;
  }
  if (name == "flag") {
    if (value.empty()) *error = "flag= needs a name";
    flag = std::string(value);
    return true;
  }
  return false;
}

bool Conditions::Holds(std::string_view word, const Phonology& phonology,
                       const std::vector<std::string>* verb_flags) const {
  if (!endings.empty()) {
    const bool any = std::any_of(endings.begin(), endings.end(),
                                 [&](const Pattern& p) { return p.MatchEnd(word, nullptr); });
    if (!any) return false;
  }
  if (!syllables.empty()) {
    const int n = SyllableCount(word, phonology);
    const bool any = std::any_of(syllables.begin(), syllables.end(), [&](const Syllables& s) {
      return s.or_more ? n >= s.count : n == s.count;
    });
    if (!any) return false;
  }
  // acc= lists the accepted places: acc=last|none holds unless the written accent falls on another
  // syllable.
  if (accent_mask != 0) {
    uint8_t bit = kAccentNone;
    switch (WrittenAccent(word, phonology)) {
      case AccentPlace::kLast: bit = kAccentLast; break;
      case AccentPlace::kOther: bit = kAccentOther; break;
      case AccentPlace::kNone: bit = kAccentNone; break;
    }
    if ((accent_mask & bit) == 0) return false;
  }
  if (!flag.empty()) {
    // A flag condition fails when no verb flags are given.
    if (verb_flags == nullptr) return false;
    if (std::find(verb_flags->begin(), verb_flags->end(), flag) == verb_flags->end()) return false;
  }
  return true;
}

}  // namespace verbforge
