// The web-page host's state, which the host and its objects share: the
// page's text and where it is saved.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "../kit/host_objects.h"
#include "office_hosts/memory/frontpage_host.h"

namespace office_hosts::memory {

struct FrontPageState : HostBasics {
  HostOptions options;
  std::string page;      // lines joined by LF
  std::string pathname;  // system text
  std::string written;   // the page as last read from or written to `pathname`
  // The selection; for kText, a span of the body's text as it is now. An
  // edit of the body's content drops it (the selected text may be gone).
  PageSelection selection = PageSelection::kNone;
  size_t select_start = 0, select_length = 0;
};

// Where an element's tags stand in a page: its start tag from `open` to
// `content` (just past its ">"), its end tag from `close`.
struct ElementSpan {
  size_t open = 0, content = 0, close = 0;
};

// Where the tag "<name" (name lower case, "/body" for an end tag) first
// begins at or after `from`, found ignoring case and followed by ">", "/"
// or white space; npos when nowhere.
size_t FindTag(std::string_view page, std::string_view name, size_t from);

// The first element `name` (lower case) of `page`, found ignoring case;
// false when its start or end tag is missing.
bool FindElement(std::string_view page, std::string_view name, ElementSpan& span);

// The text of markup: tags dropped, the common entities read.
std::string TextOfHtml(std::string_view html);
// The markup between the body's start and end tags (the page always holds
// a body).
std::string_view BodyContent(std::string_view page);

ComPtr<IUnknown> MakeFrontPageApplication(std::shared_ptr<FrontPageState> state);

}  // namespace office_hosts::memory
