// CTrdParse: the TrdParse object, one text to translate behind ITrdParse.
//
// It loads a text (a string, a document file through its converter, a file
// address, a web page, the clipboard), keeps what the converter said about the document
// (why it refused it, or which parts it left out; ITrdParseImport), cuts it
// into items with the text parser, takes
// the translations of the items and rebuilds the translated text. A load
// that fails leaves the text, its identifier and its items as they were.
// A text file is read in its own encoding (Windows-1252, UTF-8, UTF-16);
// the characters Windows-1252 lacks are held while the text is parsed and
// translated, and come back in the source and translated texts.
//
// Ownership. The parser, texts and items are the object's own. An attached
// HtmlModify object is borrowed: no reference is taken, and the caller keeps
// it alive while attached. Converter libraries are loaded from the module
// folder for one conversion and unloaded after it.
//
// Used on its creating thread; no locks of its own (text conversions take
// the process-wide lock of converters.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "glosshub/interfaces.h"
#include "glosshub/text_parser.h"
#include "platform/component/object.h"
#include "web_fetch.h"

namespace glosshub {

class CTrdParse final : public platform::component::Object<ITrdParse, ITrdParseImport> {
 public:
  // An object whose converters come from the library's folder.
  explicit CTrdParse(platform::component::ServerModule& module);
  // An object whose converters come from `module_folder` (a folder text
  // ending in its separator).
  CTrdParse(platform::component::ServerModule& module, std::string module_folder);

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  HRESULT Parse(VARIANT_BOOL* ret) override;
  HRESULT GetNumItems(int32_t* count) override;
  HRESULT GetItemText(int32_t index, BSTR* text) override;
  HRESULT GetItemType(int32_t index, uint8_t* type) override;
  HRESULT GetItemTrd(int32_t index, BSTR* translation) override;
  HRESULT SetItemTrd(int32_t index, BSTR translation) override;
  HRESULT GetTrdText(BSTR* text) override;
  HRESULT FindNextTrdItem(int32_t index, int32_t* found) override;
  HRESULT SetText(BSTR text) override;
  HRESULT get_TextFormat(int32_t* format) override;
  HRESULT put_TextFormat(int32_t format) override;
  HRESULT SetTextFromFile(BSTR file_name, VARIANT_BOOL* ret) override;
  HRESULT SetTextFromUrl(BSTR page_url, VARIANT_BOOL* ret) override;
  HRESULT SetTextFromClipboard(VARIANT_BOOL* ret) override;
  HRESULT GetSrcText(BSTR* text) override;
  HRESULT putref_HtmlModify(IHtmlModify* modify) override;
  HRESULT SetNTMarks(BSTR begin_mark, BSTR end_mark) override;
  HRESULT SetTextAndFilter(BSTR file_name, BSTR filter_name, VARIANT_BOOL* ret) override;
  HRESULT GetTextId(BSTR* id) override;
  HRESULT GetValue(int32_t type, int32_t* value) override;
  HRESULT SetValue(int32_t type, int32_t value) override;
  HRESULT AddItem(int32_t index, uint8_t type, BSTR source, BSTR translation) override;
  HRESULT GetImportNote(BSTR* note) override;

  // The SetInfo code that hands the source address to an HtmlModify object.
  static constexpr int32_t kHtmlModifyAddress = 10;

  // The time-outs of the pages SetTextFromUrl fetches (a host that cannot
  // wait minutes, or a test, shortens them).
  void SetFetchLimits(const FetchLimits& limits) { fetch_limits_ = limits; }

 private:
  ~CTrdParse() override = default;

  // The item at `index`, or null outside the list.
  CItem* ItemAt(int32_t index);
  // Loads a document by its first bytes; false leaves everything as it was.
  bool LoadFile(const std::string& file);
  // Converts with the named filter; false leaves everything as it was.
  bool LoadFiltered(const std::string& file, const std::string& filter);
  // The converted text, or nullopt.
  std::optional<std::string> Convert(const std::string& file, const std::string& filter);

  // A text result through `out`: the characters held at import put back.
  HRESULT OutHeld(const std::string& text, BSTR* out) const;

  std::string module_folder_;
  CTextParser parser_;
  // Characters the code page lacks, held when a text file was read (the
  // parser's text holds their placeholders); empty for every other load.
  std::vector<std::string> held_;
  std::string source_address_;
  // What the last load has to say beyond its result (ITrdParseImport):
  // the DOCX converter's reason text; emptied by every load.
  std::string import_note_;
  int32_t counters_[3] = {0, 0, 0};  // values 0, 1 (SetItemTrd calls) and 2
  int32_t proxy_mode_ = kProxyModeSystem;
  FetchLimits fetch_limits_;
  int32_t fetch_status_ = 0;
};

}  // namespace glosshub
