/*
 * Holds one text to translate and takes it through load, parse, translate and rebuild on top of a
 * CTextParser. Each loader (a string, a file chosen by its first bytes, a named converter, a file
 * address or web page, the clipboard) replaces the parser's text and text id and resets held_ and
 * import_note_; SetText clears source_address_ and a web page load sets it. Parse then cuts the
 * text into items, first handing the page address to an attached HtmlModify object. Callers walk
 * the items with FindNextTrdItem, store translations with SetItemTrd and read the result with
 * GetTrdText, which, like GetSrcText, puts back the characters held_ kept at import.
 */
#include "trd_parse.h"

#include "app.h"
#include "conventions.h"
#include "converters.h"
#include "document_import.h"
#include "module.h"
#include "platform/system/clipboard.h"
#include "platform/text/case_table.h"
#include "platform/text/codec.h"
#include "platform/text/held_text.h"

namespace glosshub {

using platform::component::S_OK;

namespace {

// GetValue types.
enum ValueType : int32_t {
  // Values 0 to 2 are also the indices into counters_ that GetValue and SetValue use directly, so
  // they must stay 0, 1 and 2.
  kCounter0 = 0,
  kTrdCalls = 1,
  kCounter2 = 2,
  // Read-only: SetValue ignores this type and kFetchStatus, which only SetTextFromUrl writes.
  kSourceLength = 3,
  kProxyMode = 4,
  kFetchStatus = 5,
};

// The filters SetTextFromFile chooses by the first bytes.
constexpr const char* kPdfFilter = "PDF2RTF.dll";
constexpr const char* kDocxFilter = "Papyrin.dll";
constexpr const char* kCompoundFilter = "CV01.DLL";

// Only FindNextTrdItem uses this test, to pick the items a translator should fill.
bool IsTranslatable(uint8_t type) { return type == kItemSentence || type == kItemAttribute; }

}  // namespace

platform::component::IClassFactory* CTrdParse::ClassObject() {
  // A function-local static, so the factory is built once on the first call and the same one is
  // returned to every later call.
  static platform::component::ClassObject<CTrdParse> factory(CGlosshubModule::Counts());
  return &factory;
}

// Delegates with the application's module folder as the folder the converters come from.
CTrdParse::CTrdParse(platform::component::ServerModule& module)
    : CTrdParse(module, CGlosshubApp::Instance().ModuleFolder()) {}

CTrdParse::CTrdParse(platform::component::ServerModule& module, std::string module_folder)
    : Object(module), module_folder_(std::move(module_folder)) {}

// The pointer goes into the parser's item vector, so it must not be kept across AddItem, whose
// insert may move the items; negative and past-the-end indices give null, e.g. index 3 on three
// items.
CItem* CTrdParse::ItemAt(int32_t index) {
  auto& items = parser_.Items();
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
  return &items[static_cast<size_t>(index)];
}

std::optional<std::string> CTrdParse::Convert(const std::string& file, const std::string& filter) {
  const auto library = ConverterLibraryPath(filter, module_folder_);
  // A filter whose library ConverterLibraryPath cannot resolve fails here, before any conversion
  // starts.
  if (!library) return std::nullopt;
  // Which road: by the filter's path as named, in capitals.
  const std::string named = platform::text::ToUpper(
      filter.find_first_of(":\\/") == std::string::npos ? module_folder_ + filter : filter);
  // A filter with no colon, backslash or slash is a bare name and is put under module_folder_
  // before the test. The capitalised path is searched for PDF first, so a name holding both PDF
  // and PAPYRIN takes the PDF road, and only the PAPYRIN road is given import_note_ to write.
  if (named.find("PDF") != std::string::npos) return ConvertWithPdf(*library, file);
  if (named.find("PAPYRIN") == std::string::npos) return ConvertWithTextConverter(*library, file);
  return ConvertWithDocx(*library, file, import_note_);
}

// The note is cleared before converting, so a reason the converter writes on failure is still
// there for GetImportNote. On success the lowercased file name becomes the text id, and held_ is
// emptied because converted text carries no held characters.
bool CTrdParse::LoadFiltered(const std::string& file, const std::string& filter) {
  import_note_.clear();
  std::optional<std::string> rtf = Convert(file, filter);
  if (!rtf) return false;
  parser_.Load(*rtf, platform::text::ToLower(file));
  held_.clear();
  return true;
}

bool CTrdParse::LoadFile(const std::string& file) {
  import_note_.clear();
  // An unreadable start (nullopt) and plain text both fall through to ReadTextFile, which picks
  // the encoding.
  if (const auto first = FirstBytes(file)) {
    switch (KindOf(*first)) {
      case DocumentKind::kPdf: return LoadFiltered(file, kPdfFilter);
      case DocumentKind::kZip: return LoadFiltered(file, kDocxFilter);
      case DocumentKind::kCompound: return LoadFiltered(file, kCompoundFilter);
      case DocumentKind::kText: break;
    }
  }
  std::optional<ImportedText> text = ReadTextFile(file);
  if (!text) return false;
  parser_.Load(text->text, platform::text::ToLower(file));
  // The held characters pair with placeholders in the loaded text; OutHeld needs them until the
  // next load replaces them.
  held_ = std::move(text->held);
  return true;
}

HRESULT CTrdParse::OutHeld(const std::string& text, BSTR* out) const {
  // With nothing held, or no out pointer, OutText answers as for any text; otherwise the
  // placeholders are swapped back before the UTF-16 conversion.
  if (held_.empty() || !out) return OutText(text, out);
  *out = platform::component::BstrAlloc(
      platform::text::Utf8ToUtf16(platform::text::HeldToUtf8(text, held_)));
  return *out ? S_OK : platform::component::E_OUTOFMEMORY;
}

HRESULT CTrdParse::Parse(VARIANT_BOOL* ret) {
  return Guarded([&] {
    // source_address_ is set only by a web page load, so the HtmlModify object is told an address
    // only for pages.
    if (IHtmlModify* modify = parser_.HtmlModify(); modify && !source_address_.empty()) {
      platform::component::Bstr address = platform::component::Bstr::FromAnsi(source_address_);
      modify->SetInfo(address.Get(), kHtmlModifyAddress);
    }
    parser_.Parse();
    // The counters restart on every Parse, so counter 1 counts the SetItemTrd calls made since the
    // last parse.
    counters_[0] = counters_[1] = counters_[2] = 0;
    return OutBool(true, ret);
  });
}

// Not guarded: it only reads the item count, narrowed to int32_t.
HRESULT CTrdParse::GetNumItems(int32_t* count) {
  return Out(static_cast<int32_t>(parser_.Items().size()), count);
}

HRESULT CTrdParse::GetItemText(int32_t index, BSTR* text) {
  return Guarded([&] {
    const CItem* item = ItemAt(index);
    return OutText(item ? item->source : std::string(), text);
  });
}

HRESULT CTrdParse::GetItemType(int32_t index, uint8_t* type) {
  const CItem* item = ItemAt(index);
  // Type 0 answers an index outside the list.
  return Out(item ? item->type : uint8_t{0}, type);
}

HRESULT CTrdParse::GetItemTrd(int32_t index, BSTR* translation) {
  return Guarded([&] {
    const CItem* item = ItemAt(index);
    return OutText(item ? item->translation : std::string(), translation);
  });
}

HRESULT CTrdParse::SetItemTrd(int32_t index, BSTR translation) {
  return Guarded([&] {
    // A bad index is dropped silently and not counted, and the call still returns S_OK.
    if (CItem* item = ItemAt(index)) {
      item->translation = InText(translation);
      ++counters_[kTrdCalls];
    }
    return S_OK;
  });
}

HRESULT CTrdParse::GetTrdText(BSTR* text) {
  return Guarded([&] { return OutHeld(parser_.Rebuild(), text); });
}

HRESULT CTrdParse::FindNextTrdItem(int32_t index, int32_t* found) {
  const auto& items = parser_.Items();
  // The search includes `index` itself and treats a negative start as 0: with item types other,
  // sentence, other, index 0 or 1 gives 1 and index 2 gives -1, so callers pass the last hit plus
  // one to go on.
  for (size_t i = index < 0 ? 0 : static_cast<size_t>(index); i < items.size(); ++i) {
    if (IsTranslatable(items[i].type)) return Out(static_cast<int32_t>(i), found);
  }
  return Out(-1, found);
}

HRESULT CTrdParse::SetText(BSTR text) {
  return Guarded([&] {
    // Text set from a string gets a fresh clock-based id and drops every trace of an earlier file
    // or page.
    parser_.Load(InText(text), NewClockTextId());
    held_.clear();
    source_address_.clear();
    import_note_.clear();
    return S_OK;
  });
}

HRESULT CTrdParse::get_TextFormat(int32_t* format) {
  return Out(static_cast<int32_t>(parser_.Format()), format);
}

HRESULT CTrdParse::put_TextFormat(int32_t format) {
  // Values outside kFormatPlain to kFormatHtml are ignored without an error.
  if (format >= kFormatPlain && format <= kFormatHtml) {
    parser_.SetFormat(static_cast<TextFormat>(format));
  }
  return S_OK;
}

HRESULT CTrdParse::SetTextFromFile(BSTR file_name, VARIANT_BOOL* ret) {
  return Guarded([&] { return OutBool(LoadFile(InText(file_name)), ret); });
}

HRESULT CTrdParse::SetTextFromUrl(BSTR page_url, VARIANT_BOOL* ret) {
  return Guarded([&] {
    // The status is reset before any work, so a file address, which never fetches, reads back
    // kFetchOk.
    fetch_status_ = kFetchOk;
    const std::string url = InText(page_url);
    const std::optional<std::string> path = FileAddressPath(url);
    if (path) return OutBool(LoadFile(*path), ret);
    // The body is read to its end, however slowly it comes: a page is
    // loaded whole or not at all.
    std::optional<std::string> body = FetchPage(url, proxy_mode_, fetch_limits_, fetch_status_);
    // A failed fetch leaves the old text in place, while fetch_status_ holds what FetchPage
    // reported.
    if (!body) return OutBool(false, ret);
    std::optional<ImportedText> text = DecodeImportedText(std::move(*body));
    if (!text) return OutBool(false, ret);
    // The lowercased address serves both as the text id and, kept in source_address_, as the
    // address Parse hands to HtmlModify.
    std::string address = platform::text::ToLower(url);
    parser_.Load(text->text, address);
    held_ = std::move(text->held);
    import_note_.clear();
    source_address_ = std::move(address);
    return OutBool(true, ret);
  });
}

HRESULT CTrdParse::SetTextFromClipboard(VARIANT_BOOL* ret) {
  return Guarded([&] {
    std::optional<std::string> text = platform::system::ClipboardText();
    // Clipboard text over kMaxImportBytes is refused whole rather than cut.
    if (!text || text->size() > kMaxImportBytes) return OutBool(false, ret);
    parser_.Load(*text, NewClockTextId());
    held_.clear();
    import_note_.clear();
    return OutBool(true, ret);
  });
}

HRESULT CTrdParse::GetSrcText(BSTR* text) {
  return Guarded([&] { return OutHeld(parser_.Text(), text); });
}

HRESULT CTrdParse::putref_HtmlModify(IHtmlModify* modify) {
  parser_.SetHtmlModify(modify);
  return S_OK;
}

HRESULT CTrdParse::SetNTMarks(BSTR begin_mark, BSTR end_mark) {
  return Guarded([&] {
    parser_.SetNotTranslateMarks(InText(begin_mark), InText(end_mark));
    return S_OK;
  });
}

HRESULT CTrdParse::SetTextAndFilter(BSTR file_name, BSTR filter_name, VARIANT_BOOL* ret) {
  return Guarded([&] { return OutBool(LoadFiltered(InText(file_name), InText(filter_name)), ret); });
}

HRESULT CTrdParse::GetTextId(BSTR* id) {
  return Guarded([&] { return OutText(parser_.TextId(), id); });
}

HRESULT CTrdParse::GetValue(int32_t type, int32_t* value) {
  // Unknown types read as 0 and still return S_OK.
  int32_t result = 0;
  switch (type) {
    case kCounter0:
    case kTrdCalls:
    case kCounter2: result = counters_[type]; break;
    case kSourceLength: result = static_cast<int32_t>(parser_.Text().size()); break;
    case kProxyMode: result = proxy_mode_; break;
    case kFetchStatus: result = fetch_status_; break;
    default: break;
  }
  return Out(result, value);
}

HRESULT CTrdParse::SetValue(int32_t type, int32_t value) {
  switch (type) {
    case kCounter0:
    case kTrdCalls:
    case kCounter2: counters_[type] = value; break;
    // Only the counters and the proxy mode are writable; the mode is not checked here and is
    // passed to FetchPage on the next SetTextFromUrl.
    case kProxyMode: proxy_mode_ = value; break;
    default: break;
  }
  return S_OK;
}

HRESULT CTrdParse::GetImportNote(BSTR* note) {
  return Guarded([&] { return OutText(import_note_, note); });
}

HRESULT CTrdParse::AddItem(int32_t index, uint8_t type, BSTR source, BSTR translation) {
  return Guarded([&] {
    auto& items = parser_.Items();
    CItem item;
    item.type = type;
    item.source = InText(source);
    item.translation = InText(translation);
    // Indices 0 to size insert before that position and any other value appends: with three items,
    // index 1 puts the new item at 1, while 3, 7 or -1 put it at 3. The type is stored as given,
    // unchecked.
    const bool inside = index >= 0 && static_cast<size_t>(index) <= items.size();
    items.insert(inside ? items.begin() + index : items.end(), std::move(item));
    return S_OK;
  });
}

}  // namespace glosshub
