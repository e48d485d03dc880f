// Which host an application object is, whether it has a document, and the
// user's selection in each host.
#include <algorithm>

#include "common/host_calls.h"
#include "office_hosts/access.h"
#include "office_hosts/excel.h"
#include "office_hosts/frontpage.h"
#include "office_hosts/outlook.h"
#include "office_hosts/powerpoint.h"
#include "office_hosts/publisher.h"
#include "office_hosts/visio.h"
#include "office_hosts/word.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/utilities.h"

namespace vlmtrd {

namespace pc = platform::component;
using namespace office_hosts;

namespace {

// The count of the collection that the host's `member` gives.
template <class App, class Collection>
int16_t CountMember(IUnknown* host, HRESULT (App::*member)(Collection**)) {
  // The host is asked for App through As, which gives an empty pointer when it does not answer
  // App, and Present guards that case. The count is capped at INT16_MAX before the cast, so 40000
  // windows give 32767 rather than a wrapped negative number. CountOf has already turned negative
  // counts into 0.
  ComPtr<Collection> items;
  Ok((Present(As<App>(host).Get())->*member)(items.Put()));
  return static_cast<int16_t>(std::min<int32_t>(CountOf(*Present(items.Get())), INT16_MAX));
}

// When start differs from end, the selection covers text and its own text is returned. When they
// are equal there is only an insertion point, so the text of the first item of the selection's
// Words collection is read instead.
std::string WordSelectedText(IWordApplication& word) {
  ComPtr<ISelection> selection;
  Ok(word.get_Selection(selection.Put()));
  int32_t start = 0, end = 0;
  Ok(Present(selection.Get())->get_Start(&start));
  Ok(selection->get_End(&end));
  if (start != end) return HostText([&](pc::BSTR* t) { return selection->get_Text(t); });
  ComPtr<IWordRange> unit;
  Ok(selection->Words(1, unit.Put()));
  return HostText([&](pc::BSTR* t) { return Present(unit.Get())->get_Text(t); });
}

// Only the active cell is read. A value that is not text gives an empty string, and so does a text
// value produced by a formula.
std::string ExcelSelectedText(IExcelApplication& excel) {
  ComPtr<IRange> cell;
  Ok(excel.get_ActiveCell(cell.Put()));
  Variant value;
  Ok(Present(cell.Get())->get_Value(&value));
  if (value.type() != kVtText) return {};
  VARIANT_BOOL formula = 0;
  Ok(cell->get_HasFormula(&formula));
  return formula ? std::string() : value.text();
}

// Text is read only when the active window's selection is of the text type. Any other selection
// type gives an empty string without asking for a text range.
std::string PowerPointSelectedText(IPowerPointApplication& ppt) {
  ComPtr<IPptDocumentWindow> window;
  ComPtr<IPptSelection> selection;
  Ok(ppt.get_ActiveWindow(window.Put()));
  Ok(Present(window.Get())->get_Selection(selection.Put()));
  int32_t type = 0;
  Ok(Present(selection.Get())->get_Type(&type));
  if (type != kPpSelectionText) return {};
  ComPtr<IPptTextRange> range;
  Ok(selection->get_TextRange(range.Put()));
  return HostText([&](pc::BSTR* t) { return Present(range.Get())->get_Text(t); });
}

// Characters are read only while the active window is editing text; otherwise the result is empty.
std::string VisioSelectedText(IVisioApplication& visio) {
  ComPtr<IVisWindow> window;
  Ok(visio.get_ActiveWindow(window.Put()));
  VARIANT_BOOL editing = 0;
  Ok(Present(window.Get())->get_IsEditingText(&editing));
  if (!editing) return {};
  ComPtr<IVisCharacters> characters;
  Ok(window->get_SelectedText(characters.Put()));
  return HostText([&](pc::BSTR* t) { return Present(characters.Get())->get_Text(t); });
}

// Every selection type except none goes on to read the text range. If get_TextRange fails, Ok
// throws, and GetSelectedText's catch turns that into an empty string.
std::string PublisherSelectedText(IPublisherApplication& publisher) {
  ComPtr<IPubDocument> document;
  ComPtr<IPubSelection> selection;
  Ok(publisher.get_ActiveDocument(document.Put()));
  Ok(Present(document.Get())->get_Selection(selection.Put()));
  int32_t type = 0;
  Ok(Present(selection.Get())->get_Type(&type));
  if (type == kPbSelectionNone) return {};
  ComPtr<IPubTextRange> range;
  Ok(selection->get_TextRange(range.Put()));
  return HostText([&](pc::BSTR* t) { return Present(range.Get())->get_Text(t); });
}

std::string FrontPageSelectedText(IFrontPageApplication& frontpage) {
  ComPtr<IFpDocument> document;
  ComPtr<IHtmlSelectionObject> selection;
  Ok(frontpage.get_ActiveDocument(document.Put()));
  Ok(Present(document.Get())->get_selection(selection.Put()));
  // The selection's type string must equal "Text" exactly, case included; any other type gives an
  // empty string.
  if (HostText([&](pc::BSTR* t) { return Present(selection.Get())->get_type(t); }) != "Text")
    return {};
  ComPtr<IHtmlTxtRange> range;
  Ok(selection->createRange(range.Put()));
  return HostText([&](pc::BSTR* t) { return Present(range.Get())->get_text(t); });
}

// A host that does not answer the Word interface counts as an empty selection. GetSelectedWord
// therefore cuts the text of every other host at its first blank.
bool IsWordSelectionEmpty(IUnknown* host) {
  ComPtr<IWordApplication> word = As<IWordApplication>(host);
  if (!word) return true;
  ComPtr<ISelection> selection;
  Ok(word->get_Selection(selection.Put()));
  int32_t start = 0, end = 0;
  Ok(Present(selection.Get())->get_Start(&start));
  Ok(selection->get_End(&end));
  return start == end;
}

}  // namespace

// The interfaces are tried in this order and the first one answered decides. A null host or an
// unknown host gives 0.
int16_t IdentifyHost(IUnknown* host) {
  if (host == nullptr) return 0;
  if (As<IWordApplication>(host)) return kHostWord;
  if (As<IExcelApplication>(host)) return kHostExcel;
  if (As<IPowerPointApplication>(host)) return kHostPowerPoint;
  if (As<IAccessApplication>(host)) return kHostAccess;
  if (As<IOutlookApplication>(host)) return kHostOutlook;
  if (As<IFrontPageApplication>(host)) return kHostFrontPage;
  if (As<IVisioApplication>(host)) return kHostVisio;
  if (As<IPublisherApplication>(host)) return kHostPublisher;
  return 0;
}

// The window count, or the document count for the publishing host, serves as the answer, and 0
// means no document. The database, mail and web hosts report 1 without asking. Any AutomationError
// also gives 0.
int16_t HasActiveDocument(IUnknown* host) {
  try {
    switch (IdentifyHost(host)) {
      case kHostWord:
        return CountMember(host, &IWordApplication::get_Windows);
      case kHostExcel:
        return CountMember(host, &IExcelApplication::get_Windows);
      case kHostPowerPoint:
        return CountMember(host, &IPowerPointApplication::get_Windows);
      case kHostVisio:
        return CountMember(host, &IVisioApplication::get_Windows);
      case kHostPublisher:
        return CountMember(host, &IPublisherApplication::get_Documents);
      case kHostAccess:
      case kHostOutlook:
      case kHostFrontPage:
        return 1;
      default:
        return 0;
    }
  } catch (const AutomationError&) {
    return 0;
  }
}

// Dereferencing the result of As is sound here because IdentifyHost has just found that interface.
// The temporary ComPtr keeps the object alive until the call returns. A failed host call and an
// empty selection both come back as an empty string.
std::string GetSelectedText(IUnknown* host) {
  try {
    switch (IdentifyHost(host)) {
      case kHostWord:
        return WordSelectedText(*As<IWordApplication>(host).Get());
      case kHostExcel:
        return ExcelSelectedText(*As<IExcelApplication>(host).Get());
      case kHostPowerPoint:
        return PowerPointSelectedText(*As<IPowerPointApplication>(host).Get());
      case kHostVisio:
        return VisioSelectedText(*As<IVisioApplication>(host).Get());
      case kHostPublisher:
        return PublisherSelectedText(*As<IPublisherApplication>(host).Get());
      case kHostFrontPage:
        return FrontPageSelectedText(*As<IFrontPageApplication>(host).Get());
      // The database and mail hosts have no selected text.
      default:
        return {};
    }
  } catch (const AutomationError&) {
    return {};
  }
}

std::string GetSelectedWord(IUnknown* host) {
  std::string word;
  try {
    // Emptiness is checked before the text is read, because it decides whether the text is cut at
    // its first blank. Example: an insertion point whose text reads "hello there," is cut to
    // "hello", while a covered selection keeps its blanks.
    const bool empty_selection = IsWordSelectionEmpty(host);
    word = GetSelectedText(host);
    if (word.empty()) return word;
    if (empty_selection) {
      const size_t blank = word.find(' ');
      if (blank != std::string::npos) word.resize(blank);
    }
    word = TrimTrailingPunctuation(word);
    // A single character left over that is a control character, a blank or punctuation is not
    // taken as a word.
    if (word.size() == 1 && (static_cast<unsigned char>(word[0]) <= 32 || IsPunctuation(word[0])))
      word.clear();
  } catch (const AutomationError&) {
  }
  // An AutomationError from IsWordSelectionEmpty leaves the word empty.
  return word;
}

}  // namespace vlmtrd
