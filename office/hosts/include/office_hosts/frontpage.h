// The web-page host's object model: the members the add-in uses, its
// active page through the HTML document's members.
//
// An object answering IFrontPageApplication is the web-page host. Its one
// page is HTML text held by the host; the body element's members read and
// write the part between the body's start and end tags. Conventions as in
// command_bars.h.
#pragma once

#include <cstdint>

#include "office_hosts/command_bars.h"

namespace office_hosts {

class IHtmlElement : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("4E8C1A7F-B209-4D53-96E1-2F7B0C9D5A38");
  virtual HRESULT get_innerHTML(BSTR* html) = 0;
  // The markup replaces the element's content; markup that would end the
  // body is refused.
  virtual HRESULT put_innerHTML(BSTR html) = 0;
  // The content without its tags, the common entities read.
  virtual HRESULT get_innerText(BSTR* text) = 0;
  // The text, escaped, replaces the content.
  virtual HRESULT put_innerText(BSTR text) = 0;
  // "beforeBegin", "afterBegin", "beforeEnd" or "afterEnd" (any case).
  virtual HRESULT insertAdjacentHTML(BSTR where, BSTR html) = 0;

 protected:
  ~IHtmlElement() = default;
};

class IHtmlLocation : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("B19F6E24-8C3A-4071-A5D2-E4C07B3F9A61");
  // The page's file, where Save writes it.
  virtual HRESULT get_pathname(BSTR* path) = 0;
  virtual HRESULT put_pathname(BSTR path) = 0;

 protected:
  ~IHtmlLocation() = default;
};

// A stretch of the page's text.
class IHtmlTxtRange : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("5A2D8E61-C37B-4F09-8E14-A6B9D0C2F473");
  virtual HRESULT get_text(BSTR* text) = 0;

 protected:
  ~IHtmlTxtRange() = default;
};

// The user's selection on the page. Its type is "None", "Text" (a stretch
// of the body's text) or "Control" (an element such as a picture, which
// has no text).
class IHtmlSelectionObject : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("C8F1B03A-6D54-4E2B-9A7C-3E05D8B16F92");
  virtual HRESULT get_type(BSTR* type) = 0;
  // A text range over the selected text: empty for no selection; the range
  // of a control selection has no text member (kMemberNotFound).
  virtual HRESULT createRange(IHtmlTxtRange** range) = 0;

 protected:
  ~IHtmlSelectionObject() = default;
};

class IFpDocument : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("73D0A5C8-1E6B-4F92-B834-9C5E2A0F7D16");
  virtual HRESULT get_body(IHtmlElement** body) = 0;
  virtual HRESULT get_title(BSTR* title) = 0;
  virtual HRESULT put_title(BSTR title) = 0;
  virtual HRESULT get_location(IHtmlLocation** location) = 0;
  virtual HRESULT get_selection(IHtmlSelectionObject** selection) = 0;
  // Writes the page to its pathname: with `force`, always; without, only
  // when it changed since it was last written there.
  virtual HRESULT Save(VARIANT_BOOL force) = 0;

 protected:
  ~IFpDocument() = default;
};

class IFrontPageApplication : public IOfficeApplication {
 public:
  static constexpr IID kIid = MakeGuid("E05B7D39-4A81-4C6E-9F27-1B8D3E6A0C54");
  virtual HRESULT get_ActiveDocument(IFpDocument** document) = 0;

 protected:
  ~IFrontPageApplication() = default;
};

}  // namespace office_hosts
