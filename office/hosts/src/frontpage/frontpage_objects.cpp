// The web-page host's objects: application, document, body element,
// location and selection over the shared state.
#include <algorithm>

#include "frontpage_state.h"
#include "platform/text/case_table.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace frontpage_objects {

using State = FrontPageState;

// Escapes only &, < and >, which is enough for text inside an element: "a<b" becomes "a&lt;b".
std::string EscapeHtml(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Markup the page can take inside its body: its line ends made LF (the
// page's lines end with LF alone), and nothing that would start or end a
// body of its own, which would move the body the page is read by.
HRESULT Insertable(std::string_view html, std::string& out) {
  // Both CRLF and a lone CR become one LF: "a\r\nb\rc" becomes "a\nb\nc".
  out.clear();
  for (size_t i = 0; i < html.size(); ++i) {
    if (html[i] == '\0') return HostFailure("The markup holds a NUL.");
    if (html[i] == '\r') {
      out += '\n';
      if (i + 1 < html.size() && html[i + 1] == '\n') ++i;
    } else {
      out += html[i];
    }
  }
  // A tag at the very end would run into what follows it in the page.
  const std::string padded = out + " ";
  // FindTag ignores case, so "<BODY>" and "</Body " are refused as well.
  if (FindTag(padded, "body", 0) != std::string::npos || FindTag(padded, "/body", 0) != std::string::npos) {
    return HostFailure("Markup inside the body cannot start or end a body.");
  }
  return S_OK;
}

// Works on the span between the end of the body's opening tag and the start of its closing tag in
// state_->page. Every write passes through Insertable first.
class BodyImpl final : public HostObject<State, IHtmlElement> {
 public:
  using HostObject::HostObject;
  HRESULT get_innerHTML(BSTR* html) override {
    return Call("body.innerHTML", [&] { return OutText(Content(), html); });
  }
  HRESULT put_innerHTML(BSTR html) override {
    std::string value = InText(html);
    return Call("body.innerHTML=", value, [&] { return Replace(value); });
  }
  HRESULT get_innerText(BSTR* text) override {
    return Call("body.innerText", [&] { return OutText(TextOfHtml(Content()), text); });
  }
  HRESULT put_innerText(BSTR text) override {
    std::string value = InText(text);
    // The text is escaped, so it appears literally on the page. Reading innerText decodes it back:
    // "a<b" is stored as "a&lt;b" and read as "a<b".
    return Call("body.innerText=", value, [&] { return Replace(EscapeHtml(value)); });
  }
  HRESULT insertAdjacentHTML(BSTR where, BSTR html) override {
    std::string place = InText(where), value = InText(html);
    return Call("body.insertAdjacentHTML", place, [&] {
      std::string markup;
      if (const HRESULT hr = Insertable(value, markup); Failed(hr)) return hr;
      const ElementSpan body = Body();
      // The '>' of the closing body tag. When there is none, afterend falls back to the end of the
      // page.
      const size_t gt = state_->page.find('>', body.close);
      // beforebegin is the '<' of the opening body tag, afterbegin is just past its '>', beforeend
      // is the '<' of the closing tag, and afterend is just past that tag's '>'.
      const struct {
        const char* name;
        size_t at;
      } kPlaces[] = {{"beforebegin", body.open},
                     {"afterbegin", body.content},
                     {"beforeend", body.close},
                     {"afterend", gt == std::string::npos ? state_->page.size() : gt + 1}};
      for (const auto& p : kPlaces) {
        // The place is matched without regard to case, so "BeforeEnd" works.
        if (!platform::text::EqualsNoCase(place, p.name)) continue;
        state_->page.insert(p.at, markup);
        // Inside the body the selected text may have moved.
        if (p.at == body.content || p.at == body.close) state_->selection = PageSelection::kNone;
        return S_OK;
      }
      // An unknown place leaves the page untouched and names the place in the error.
      return SetErrorDescription(E_INVALIDARG, "Invalid argument: " + place + ".");
    });
  }

 private:
  ElementSpan Body() const {
    ElementSpan body;
    FindElement(state_->page, "body", body);  // the page always holds one
    return body;
  }
  std::string Content() const { return std::string(BodyContent(state_->page)); }
  HRESULT Replace(const std::string& html) {
    std::string markup;
    if (const HRESULT hr = Insertable(html, markup); Failed(hr)) return hr;
    const ElementSpan body = Body();
    // Replaces everything between the tags. The text selection can no longer be trusted, so the
    // selection is cleared.
    state_->page.replace(body.content, body.close - body.content, markup);
    state_->selection = PageSelection::kNone;
    return S_OK;
  }
};

class LocationImpl final : public HostObject<State, IHtmlLocation> {
 public:
  using HostObject::HostObject;
  HRESULT get_pathname(BSTR* path) override {
    return Call("location.pathname", [&] { return OutText(state_->pathname, path); });
  }
  HRESULT put_pathname(BSTR path) override {
    std::string value = InText(path);
    return Call("location.pathname=", value, [&] {
      if (value.empty()) return SetErrorDescription(E_INVALIDARG, "A page needs a path.");
      state_->pathname = std::move(value);
      // Save skips writing while written equals the page. Clearing it makes the next Save(false)
      // write to the new path, because a page always holds a body and is never empty.
      state_->written.clear();  // nothing was written there yet
      return S_OK;
    });
  }
};

class TextRangeImpl final : public HostObject<State, IHtmlTxtRange> {
 public:
  using HostObject::HostObject;
  HRESULT get_text(BSTR* text) override {
    return Call("TextRange.text", [&] {
      // A control selection has no text and fails; no selection gives empty text.
      if (state_->selection == PageSelection::kControl) {
        return SetErrorDescription(kMemberNotFound, "A control range has no text.");
      }
      if (state_->selection == PageSelection::kNone) return OutText("", text);
      const std::string body = TextOfHtml(BodyContent(state_->page));
      // The start is clamped to the body text, and substr clamps the length: with body text
      // "hello", start 3 and length 10 give "lo".
      const size_t start = std::min(state_->select_start, body.size());
      return OutText(body.substr(start, state_->select_length), text);
    });
  }
};

class SelectionImpl final : public HostObject<State, IHtmlSelectionObject> {
 public:
  using HostObject::HostObject;
  HRESULT get_type(BSTR* type) override {
    return Call("selection.type", [&] {
      static const char* const kTypes[] = {"None", "Text", "Control"};
      return OutText(kTypes[static_cast<int>(state_->selection)], type);
    });
  }
  HRESULT createRange(IHtmlTxtRange** range) override {
    // The range reads the selection when its text is asked, not when it is created.
    return Call("selection.createRange", [&] { return OutNew<IHtmlTxtRange, TextRangeImpl>(range, state_); });
  }
};

class DocumentImpl final : public HostObject<State, IFpDocument> {
 public:
  using HostObject::HostObject;
  HRESULT get_body(IHtmlElement** body) override {
    return Call("Document.body", [&] { return OutNew<IHtmlElement, BodyImpl>(body, state_); });
  }
  HRESULT get_title(BSTR* title) override {
    return Call("Document.title", [&] {
      ElementSpan span;
      if (!FindElement(state_->page, "title", span)) return OutText("", title);
      // The title's text is decoded by TextOfHtml. A page without a title reads as empty.
      return OutText(TextOfHtml(state_->page.substr(span.content, span.close - span.content)), title);
    });
  }
  HRESULT put_title(BSTR title) override {
    std::string value = InText(title);
    return Call("Document.title=", value, [&] {
      std::string text;
      // After escaping, the text holds no tags. Insertable still refuses a NUL and turns CR into
      // LF.
      if (const HRESULT hr = Insertable(EscapeHtml(value), text); Failed(hr)) return hr;
      ElementSpan span, body;
      FindElement(state_->page, "body", body);
      // A title only counts if it closes before the body opens; otherwise a new title is inserted
      // just before the opening body tag.
      if (FindElement(state_->page, "title", span) && span.close < body.open) {
        state_->page.replace(span.content, span.close - span.content, text);
      } else {
        state_->page.insert(body.open, "<title>" + text + "</title>\n");
      }
      return S_OK;
    });
  }
  HRESULT get_location(IHtmlLocation** location) override {
    return Call("Document.location", [&] { return OutNew<IHtmlLocation, LocationImpl>(location, state_); });
  }
  HRESULT get_selection(IHtmlSelectionObject** selection) override {
    return Call("Document.selection", [&] { return OutNew<IHtmlSelectionObject, SelectionImpl>(selection, state_); });
  }
  HRESULT Save(VARIANT_BOOL force) override {
    const bool always = platform::component::FromVariantBool(force);
    return Call("Document.Save", always ? "true" : "false", [&] {
      // Save(false) does nothing when the page matches what was last read or written.
      if (!always && state_->written == state_->page) return S_OK;
      const HRESULT hr = WriteFixtureLines(WriteFrontPageFixture(*state_), state_->pathname);
      if (Failed(hr)) return hr;
      // Updated only after a successful write, so a failed Save is tried again next time.
      state_->written = state_->page;
      return S_OK;
    });
  }
};

class ApplicationImpl final : public ApplicationObject<State, IFrontPageApplication> {
 public:
  explicit ApplicationImpl(std::shared_ptr<State> state) : ApplicationObject(std::move(state)) {}
  HRESULT get_ActiveDocument(IFpDocument** document) override {
    return Call("Application.ActiveDocument", [&] { return OutNew<IFpDocument, DocumentImpl>(document, state_); });
  }
};

}  // namespace frontpage_objects
}  // namespace

ComPtr<IUnknown> MakeFrontPageApplication(std::shared_ptr<FrontPageState> state) {
  ComPtr<IUnknown> unknown;
  ComPtr<IFrontPageApplication>(new frontpage_objects::ApplicationImpl(std::move(state))).As(unknown);
  return unknown;
}

}  // namespace office_hosts::memory
