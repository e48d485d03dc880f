// Marked-up texts translated through the component server's parser: the
// mail host's selected mails and the web-page host's page.
#include "vlmtrd_addin/parsed_text_translation.h"

#include <algorithm>

#include "host_calls.h"
#include "office_hosts/frontpage.h"
#include "office_hosts/outlook.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;

namespace {

// An ASCII letter of `text` and one of `lower` (lower case) are alike when
// they differ only in case; other characters must be equal.
bool SameNoCase(char text, char lower) {
  const char folded = text >= 'A' && text <= 'Z' ? static_cast<char>(text - 'A' + 'a') : text;
  return folded == lower;
}

// Where `lower` (lower case) first stands in `text` at or after `from`,
// ignoring the case of ASCII letters; npos when nowhere.
size_t FindNoCase(std::string_view text, std::string_view lower, size_t from) {
  if (from > text.size()) return std::string_view::npos;
  const auto at = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), lower.begin(),
                              lower.end(), SameNoCase);
  return at == text.end() ? std::string_view::npos : static_cast<size_t>(at - text.begin());
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The active explorer; null when the host has none.
ComPtr<IOlExplorer> ActiveExplorer(IUnknown* outlook) {
  ComPtr<IOlExplorer> explorer;
  Ok(Present(As<IOutlookApplication>(outlook).Get())->get_ActiveExplorer(explorer.Put()));
  return explorer;
}

ComPtr<IOlSelection> ExplorerSelection(IUnknown* outlook) {
  ComPtr<IOlSelection> selection;
  Ok(Present(ActiveExplorer(outlook).Get())->get_Selection(selection.Put()));
  return ComPtr<IOlSelection>(Present(selection.Get()));
}

}  // namespace

// --- The mail host -----------------------------------------------------------

int32_t GetSelectedItemCount(IUnknown* outlook) {
  try {
    int32_t count = 0;
    Ok(ExplorerSelection(outlook)->get_Count(&count));
    return std::max(count, 0);
  } catch (const AutomationError&) {
    return 0;
  }
}

bool IsMailFolderCurrent(IUnknown* outlook) {
  try {
    ComPtr<IOlNamespace> mapi;
    Ok(Present(As<IOutlookApplication>(outlook).Get())->GetNamespace(pc::Bstr::FromAnsi("MAPI").Get(), mapi.Put()));
    ComPtr<IOlFolder> folder;
    Ok(Present(ActiveExplorer(outlook).Get())->get_CurrentFolder(folder.Put()));
    if (!folder) return false;
    int32_t type = -1;
    Ok(folder->get_DefaultItemType(&type));
    return type == kOlMailItem;
  } catch (const AutomationError&) {
    return false;
  }
}

// --- The web-page host -------------------------------------------------------

std::string ExtractBodyContent(std::string_view html) {
  const size_t open = FindNoCase(html, "<body", 0);
  if (open == std::string_view::npos) return std::string(html);
  size_t start = html.find('>', open);
  if (start == std::string_view::npos) return std::string(html);
  while (start < html.size() && (html[start] == '>' || IsLineEnd(html[start]))) ++start;
  const size_t close = FindNoCase(html, "</body>", start);
  if (close == std::string_view::npos) return std::string(html);
  // One past the content's last character; the walk back never passes the
  // content's start, so content made only of those characters is empty.
  size_t end = close + 1;
  while (end > start && (html[end - 1] == '<' || IsLineEnd(html[end - 1]))) --end;
  return std::string(html.substr(start, end - start));
}

}  // namespace vlmtrd
