// The page's fixture form (frontpage_host.h) and the finding of its
// elements.
#include "frontpage_state.h"
#include "office_hosts/memory/fixture.h"
#include "platform/text/case_table.h"

namespace office_hosts::memory {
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
  span.open = FindTag(page, name, 0);
  if (span.open == std::string_view::npos) return false;
  const size_t gt = page.find('>', span.open);
  if (gt == std::string_view::npos) return false;
  span.content = gt + 1;
  span.close = FindTag(page, "/" + std::string(name), span.content);
  return span.close != std::string_view::npos;
}

std::shared_ptr<FrontPageState> NewFrontPageState() { return std::make_shared<FrontPageState>(); }

bool ParseFrontPageFixture(std::string_view name, const std::vector<std::string>& lines, FrontPageState& state,
                           std::string& error) {
  state.page.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) state.page += '\n';
    state.page += lines[i];
  }
  ElementSpan body;
  if (!FindElement(state.page, "body", body)) {
    error = FixtureError(name, lines.size(), "the page has no body element");
    return false;
  }
  state.written = state.page;
  return true;
}

std::vector<std::string> WriteFrontPageFixture(const FrontPageState& state) {
  std::vector<std::string> lines;
  std::string_view rest = state.page;
  for (;;) {
    const size_t lf = rest.find('\n');
    lines.emplace_back(rest.substr(0, lf));
    if (lf == std::string_view::npos) return lines;
    rest.remove_prefix(lf + 1);
  }
}

}  // namespace office_hosts::memory
