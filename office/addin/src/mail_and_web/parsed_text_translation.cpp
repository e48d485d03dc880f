// Marked-up texts translated through the component server's parser: the
// mail host's selected mails and the web-page host's page.
#include "vlmtrd_addin/parsed_text_translation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "common/host_calls.h"
#include "office_hosts/frontpage.h"
#include "office_hosts/outlook.h"
#include "platform/ui/services.h"
#include "vlmtrd_addin/hookline.h"
#include "vlmtrd_addin/saved_copies.h"
#include "vlmtrd_addin/translate_frame.h"
#include "vlmtrd_addin/unit_texts.h"
#include "vlmtrd_addin/utilities.h"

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
  const auto at = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                              lower.begin(), lower.end(), SameNoCase);
  return at == text.end() ? std::string_view::npos : static_cast<size_t>(at - text.begin());
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The active explorer; null when the host has none.
ComPtr<IOlExplorer> ActiveExplorer(IUnknown* outlook) {
  ComPtr<IOlExplorer> explorer;
  Ok(HostAs<IOutlookApplication>(outlook)->get_ActiveExplorer(explorer.Put()));
  return explorer;
}

ComPtr<IOlSelection> ExplorerSelection(IUnknown* outlook) {
  ComPtr<IOlExplorer> explorer = ActiveExplorer(outlook);
  return ObjectOf<IOlSelection>(
      [&](IOlSelection** s) { return Present(explorer.Get())->get_Selection(s); });
}

ComPtr<IFpDocument> ActivePage(IUnknown* frontpage) {
  ComPtr<IFrontPageApplication> app = HostAs<IFrontPageApplication>(frontpage);
  return ObjectOf<IFpDocument>([&](IFpDocument** d) { return app->get_ActiveDocument(d); });
}

ComPtr<IHtmlElement> PageBody(IFpDocument& page) {
  return ObjectOf<IHtmlElement>([&](IHtmlElement** b) { return page.get_body(b); });
}

std::string BodyHtml(IFpDocument& page) {
  ComPtr<IHtmlElement> body = PageBody(page);
  return HostText([&](pc::BSTR* t) { return body->get_innerHTML(t); });
}

// `path` with `prefix` put before its file name, which starts after the
// path's last separator of either kind (at the start without one): taking
// a backslash before a later slash would prefix a folder of the path and
// save the copy into another folder. The path stays in the host's own
// text: a folder name with characters that Windows-1252 lacks would
// otherwise come back as another folder too.
pc::Bstr CopyPathname(std::u16string_view path, std::string_view prefix) {
  const size_t separator = path.find_last_of(u"\\/");
  const size_t name = separator == std::u16string_view::npos ? 0 : separator + 1;
  const pc::Bstr wide_prefix = pc::Bstr::FromAnsi(prefix);
  std::u16string copy(path.substr(0, name));
  copy += pc::BstrView(wide_prefix.Get());
  copy += path.substr(name);
  return pc::Bstr(copy);
}

// Pages whose body's markup is shorter than this hold nothing to translate.
constexpr size_t kShortestPage = 10;

}  // namespace

bool TranslateParsedText(std::string_view text, std::string& result, int32_t format) {
  result.clear();
  ComPtr<glosshub::ITrdParse> parser = MakeParser();
  Ok(parser->SetText(pc::Bstr::FromAnsi(text).Get()));
  Ok(parser->put_TextFormat(format));
  pc::VARIANT_BOOL parsed = 0;
  Ok(parser->Parse(&parsed));
  int32_t count = 0;
  Ok(parser->GetNumItems(&count));
  SetProgressRange(count);
  int32_t index = 0;
  for (;;) {
    int32_t found = -1;
    Ok(parser->FindNextTrdItem(index, &found));
    // -1 ends the walk, and so does a parser that answers an item before
    // the one asked for, which would never end it.
    if (found < index) break;
    const std::string source = HostText([&](pc::BSTR* t) { return parser->GetItemText(found, t); });
    Ok(parser->SetItemTrd(found, pc::Bstr::FromAnsi(TranslateSelectionText(source)).Get()));
    if (found == INT32_MAX) break;
    index = found + 1;
    SetProgressPos(index);
    if (IsProgressCancelled()) break;
  }
  result = HostText([&](pc::BSTR* t) { return parser->GetTrdText(t); });
  SetProgressPos(count);
  return true;
}

// --- The mail host -----------------------------------------------------------

void TranslateOutlookMail(IUnknown* outlook) {
  if (HasActiveDocument(outlook) == 0 || !ActiveExplorer(outlook)) return;
  if (GetSelectedItemCount(outlook) == 0 || !IsMailFolderCurrent(outlook)) return;
  TranslateSelectedMails(outlook);
}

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
    Ok(HostAs<IOutlookApplication>(outlook)->GetNamespace(pc::Bstr::FromAnsi("MAPI").Get(),
                                                          mapi.Put()));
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

void TranslateSelectedMails(IUnknown* outlook) {
  const int32_t count = GetSelectedItemCount(outlook);
  if (count == 0) return;
  ComPtr<IOlSelection> selection = ExplorerSelection(outlook);
  for (int32_t i = 1; i <= count; ++i) {
    ComPtr<IOlItem> item = ItemOf<IOlItem>(*selection.Get(), i);
    if (HostText([&](pc::BSTR* t) { return item->get_TypeName(t); }) != "MailItem") continue;
    ComPtr<IOlMailItem> mail = As<IOlMailItem>(item.Get());
    if (!mail) continue;
    // The user's mail stays as it is: the translation goes into a copy.
    ComPtr<IOlMailItem> copy =
        ObjectOf<IOlMailItem>([&](IOlMailItem** c) { return mail->Copy(c); });
    TranslateMailItem(outlook, *copy.Get());
    if (IsProgressCancelled()) break;
  }
}

void TranslateMailItem(IUnknown* outlook, IOlMailItem& mail) {
  const SharedState& s = State();
  const std::string subject = HostText([&](pc::BSTR* t) { return mail.get_Subject(t); });
  Ok(mail.put_Subject(pc::Bstr::FromAnsi(s.PrefixTranslationOf + subject).Get()));
  int32_t format = kFormatHtml;
  std::string text = HostText([&](pc::BSTR* t) { return mail.get_HTMLBody(t); });
  if (text.empty()) {
    format = kFormatPlain;
    text = HostText([&](pc::BSTR* t) { return mail.get_Body(t); });
  }
  const int32_t direction = GetTranslatableSample(outlook, text, format);
  if (direction == -1) return;
  StartTranslation(direction);
  ProgressWindow progress;
  std::string result;
  if (TranslateParsedText(text, result, format)) {
    const pc::Bstr translated = pc::Bstr::FromAnsi(result);
    Ok(format == kFormatHtml ? mail.put_HTMLBody(translated.Get())
                             : mail.put_Body(translated.Get()));
    Ok(mail.Save());
    // Not modal: each translated mail opens in a window of its own.
    Ok(mail.Display(pc::ToVariantBool(false)));
  }
  progress.Close();
}

// --- The web-page host -------------------------------------------------------

void TranslateFrontPagePage(IUnknown* frontpage) {
  const SharedState& s = State();
  ComPtr<IFpDocument> page;
  std::string html;
  std::optional<AddInError> unwritten;
  TranslateSteps steps;
  steps.check = [&] {
    page = ActivePage(frontpage);
    html = BodyHtml(*page.Get());
    if (html.size() >= kShortestPage) return true;
    if (platform::ui::MessageBoxService* box = platform::ui::InstalledServices().message_box) {
      box->Show(s.MsgNothingToTranslate, s.AddInTitle, platform::ui::kMbOk);
    }
    return false;
  };
  steps.copy = [&] { return SaveFrontPageCopy(frontpage); };
  steps.direction = [&] {
    return GetTranslatableSample(frontpage, BodyHtml(*page.Get()), kFormatHtml);
  };
  steps.walk = [&](TranslateWalk&) {
    std::string result;
    if (!TranslateParsedText(html, result, kFormatHtml)) return;
    // A body that does not take the translated markup stays as it was:
    // putting the translation beside the source, or the markup in as
    // plain text, would leave a page that is neither.
    const HRESULT hr = PageBody(*page.Get())->put_innerHTML(pc::Bstr::FromAnsi(result).Get());
    if (pc::Failed(hr)) {
      unwritten = ErrorOf(hr);
      return;
    }
    try {
      const std::string title = HostText([&](pc::BSTR* t) { return page->get_title(t); });
      Ok(page->put_title(pc::Bstr::FromAnsi(s.PrefixTranslationOf + title).Get()));
    } catch (const AutomationError&) {
      // The page keeps its title; its body is translated all the same.
    }
  };
  RunTranslateCommand(frontpage, steps);
  // Told once the progress window is closed.
  if (unwritten) ShowAddInError(*unwritten, "TranslateFrontPagePage");
}

bool SaveFrontPageCopy(IUnknown* frontpage) {
  try {
    ComPtr<IFpDocument> page = ActivePage(frontpage);
    Ok(page->Save(pc::ToVariantBool(false)));
    ComPtr<IHtmlLocation> location =
        ObjectOf<IHtmlLocation>([&](IHtmlLocation** l) { return page->get_location(l); });
    pc::BSTR path = nullptr;
    const HRESULT hr = location->get_pathname(&path);
    const pc::Bstr owned = pc::Bstr::Attach(path);
    Ok(hr);
    Ok(location->put_pathname(
        CopyPathname(pc::BstrView(owned.Get()), State().PrefixTranslationOf).Get()));
    Ok(page->Save(pc::ToVariantBool(true)));
    return true;
  } catch (const AutomationError&) {
    return AskTranslateOriginal();
  }
}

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
