// The page's fixture form (frontpage_host.h) and the finding of its
// elements.
#include "../kit/fixture_marks.h"
#include "frontpage_state.h"
#include "office_hosts/memory/fixture.h"
#include "platform/text/case_table.h"

namespace office_hosts::memory {
// Finds a '<' followed by the name, ignoring case, then one of '>', '/', space, tab or LF. So
// "body" matches "<BODY class=x>" but not "<bodyx>", and "/body" matches "</body>". A name that
// reaches the last byte of the page has no room for the next character and counts as not found.
size_t FindTag(std::string_view page, std::string_view name, size_t from) {
  for (size_t at = page.find('<', from); at != std::string_view::npos; at = page.find('<', at + 1)) {
    const size_t end = at + 1 + name.size();
    if (end >= page.size()) return std::string_view::npos;
    if (!platform::text::EqualsNoCase(page.substr(at + 1, name.size()), name)) continue;
    const char next = page[end];
    if (next == '>' || next == '/' || next == ' ' || next == '\t' || next == '\n') return at;
  }
  return std::string_view::npos;
}

bool FindElement(std::string_view page, std::string_view name, ElementSpan& span) {
  // Only the first opening tag in the page counts, and its close is searched for after that tag's
  // '>'.
  span.open = FindTag(page, name, 0);
  if (span.open == std::string_view::npos) return false;
  const size_t gt = page.find('>', span.open);
  if (gt == std::string_view::npos) return false;
  span.content = gt + 1;
  span.close = FindTag(page, "/" + std::string(name), span.content);
  return span.close != std::string_view::npos;
}

std::shared_ptr<FrontPageState> NewFrontPageState() { return std::make_shared<FrontPageState>(); }

// Tags are dropped up to their '>', and a '<' with no '>' drops the rest. The six listed entities
// are decoded and all others are kept literally. "<b>a&amp;b</b>" becomes "a&b".
std::string TextOfHtml(std::string_view html) {
  static const struct {
    std::string_view entity, text;
  } kEntities[] = {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", "\xA0"}};
  std::string out;
  for (size_t i = 0; i < html.size();) {
    if (html[i] == '<') {
      const size_t gt = html.find('>', i);
      i = gt == std::string_view::npos ? html.size() : gt + 1;
      continue;
    }
    bool read = false;
    for (const auto& e : kEntities) {
      if (html.substr(i).starts_with(e.entity)) {
        out += e.text;
        i += e.entity.size();
        read = true;
        break;
      }
    }
    if (!read) out += html[i++];
  }
  return out;
}

// Callers rely on the page holding a body, which ParseFrontPageFixture checks when the page is
// read.
std::string_view BodyContent(std::string_view page) {
  ElementSpan body;
  FindElement(page, "body", body);
  return page.substr(body.content, body.close - body.content);
}

namespace {

// Reads one mark line of the page's fixture into `state`; the page is
// already read, so a text selection is checked against its body's text.
bool ReadPageMark(const std::string& line, size_t number, FrontPageState& state, std::string& why) {
  const std::vector<std::string_view> items = SplitTabs(line);
  if (items[0] != "#select") {
    why = "unknown mark " + std::string(items[0]);
    return false;
  }
  const std::string_view kind = items.size() > 1 ? items[1] : std::string_view();
  // none and control take exactly one item after the mark; text needs two numbers, as in
  // "#select<TAB>text<TAB>3<TAB>5".
  if ((kind == "none" || kind == "control") && items.size() == 2) {
    state.selection = kind == "none" ? PageSelection::kNone : PageSelection::kControl;
    return true;
  }
  if (kind != "text" || items.size() != 4) {
    why = "#select takes text START LENGTH, control or none";
    return false;
  }
  OutlineNode mark;
  mark.kind = "#select text";
  mark.line = number;
  mark.items.assign(items.begin() + 2, items.end());
  // The start and length are read from mark.items starting at index 0 and checked against the
  // body's visible text.
  if (!ReadTextSpan(mark, 0, TextOfHtml(BodyContent(state.page)), state.select_start,
                    state.select_length, &why)) {
    why = "#select text takes a start and length inside the body's text";
    return false;
  }
  state.selection = PageSelection::kText;
  return true;
}

bool StartsLikeMark(std::string_view line) { return IsMarkLine(line) || line.starts_with("##"); }

}  // namespace

bool ParseFrontPageFixture(std::string_view name, const std::vector<std::string>& lines,
                           FrontPageState& state, std::string* error) {
  // The marks come first; the page starts at the first other line.
  size_t first = 0;
  while (first < lines.size() && IsMarkLine(lines[first])) ++first;
  state.page.clear();
  for (size_t i = first; i < lines.size(); ++i) {
    if (i > first) state.page += '\n';
    // A first page line beginning "##" loses one '#', which undoes the '#' that
    // WriteFrontPageFixture adds to such a line.
    state.page += i == first && lines[i].starts_with("##") ? std::string_view(lines[i]).substr(1) : lines[i];
  }
  ElementSpan body;
  // The body is checked before the marks, because a text selection is measured against the body's
  // text.
  if (!FindElement(state.page, "body", body)) {
    *error = FixtureError(name, lines.size(), "the page has no body element");
    return false;
  }
  // Without a #select mark the page has no selection.
  state.selection = PageSelection::kNone;
  for (size_t i = 0; i < first; ++i) {
    std::string why;
    if (!ReadPageMark(lines[i], i + 1, state, why)) {
      *error = FixtureError(name, i + 1, why);
      return false;
    }
  }
  // The page just read counts as written, so Save(false) does not rewrite an unchanged page.
  state.written = state.page;
  return true;
}

std::vector<std::string> WriteFrontPageFixture(const FrontPageState& state) {
  std::vector<std::string> lines;
  // A page with no selection gets no mark line.
  if (state.selection == PageSelection::kControl) lines.emplace_back("#select\tcontrol");
  if (state.selection == PageSelection::kText) {
    lines.push_back("#select\ttext" +
                    WriteTextSpan(TextOfHtml(BodyContent(state.page)), state.select_start, state.select_length));
  }
  const size_t marks = lines.size();
  std::string_view rest = state.page;
  // One line per LF-separated piece. A trailing LF yields an empty last line, so joining the lines
  // with LF when parsing restores the page exactly.
  for (;;) {
    const size_t lf = rest.find('\n');
    lines.emplace_back(rest.substr(0, lf));
    if (lf == std::string_view::npos) break;
    rest.remove_prefix(lf + 1);
  }
  // The loop always adds at least one line, so lines[marks] exists. A first page line that could
  // be read as a mark gets a leading '#': "##x" is written as "###x" and read back as "##x".
  if (StartsLikeMark(lines[marks])) lines[marks].insert(0, "#");
  return lines;
}

}  // namespace office_hosts::memory
