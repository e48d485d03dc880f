/*
 * Adapts a DocTypeTable to the component calling conventions. Each function converts BSTR inputs
 * with InText, calls the matching table method, and writes the result through Out or OutText
 * inside Guarded. CurrentDocTypeTable builds a table from the application catalogue's strings and
 * the program folder it is given. The other functions take that table by const reference and keep
 * no state of their own.
 */
#include "options/doc_type_methods.h"

#include "platform/component/conventions.h"
#include "support/app.h"

namespace lingoport::doc_types {

namespace {

using platform::component::E_POINTER;
using platform::component::Guarded;
using platform::component::InText;
using platform::component::Out;
using platform::component::OutText;
using platform::component::S_OK;
using platform::component::Succeeded;

// Writes every text or stops at the first failure (an earlier text stays the
// caller's to free).
HRESULT OutTexts(std::initializer_list<std::pair<const std::string*, BSTR*>> texts) {
  for (const auto& [text, out] : texts) {
    // Stops at the first failed write and returns its code, leaving the later outputs unwritten.
    if (const HRESULT hr = OutText(*text, out); !Succeeded(hr)) return hr;
  }
  return S_OK;
}

}  // namespace

DocTypeTable CurrentDocTypeTable(std::string program_folder) {
  return DocTypeTable(DocTypeTable::CatalogueStrings(CLingoportApp::Instance().Catalogue()),
                      std::move(program_folder));
}

HRESULT GetDocTypeData(const DocTypeTable& table, int32_t type, BSTR* doc_type, BSTR* path_cnv,
                       int32_t* save, BSTR* ext) {
  // The pointers are checked before Guarded, so a null output returns E_POINTER without calling
  // the table.
  if (!doc_type || !path_cnv || !save || !ext) return E_POINTER;
  return Guarded([&] {
    const DocTypeData data = table.GetDocTypeData(type);
    *save = data.save;
    return OutTexts({{&data.doc_type, doc_type}, {&data.path_cnv, path_cnv}, {&data.ext, ext}});
  });
}

HRESULT GetDocFilterString(const DocTypeTable& table, int32_t open, BSTR* filter_string) {
  return Guarded([&] { return OutText(table.GetDocFilterString(open), filter_string); });
}

HRESULT GetFilterType(const DocTypeTable& table, int32_t open, int32_t index, int32_t* type) {
  return Guarded([&] { return Out(table.GetFilterType(open, index), type); });
}

HRESULT GetFilterIndex(const DocTypeTable& table, int32_t open, int32_t type, int32_t* index) {
  return Guarded([&] { return Out(table.GetFilterIndex(open, type), index); });
}

HRESULT GetSaveFilter(const DocTypeTable& table, int32_t ini_type, int32_t* save_type) {
  return Guarded([&] { return Out(table.GetSaveFilter(ini_type), save_type); });
}

HRESULT GetSaveFileName(const DocTypeTable& table, int32_t type, BSTR file_name,
                        BSTR* save_file_name) {
  return Guarded(
      [&] { return OutText(table.GetSaveFileName(type, InText(file_name)), save_file_name); });
}

HRESULT SelectFileType(const DocTypeTable& table, BSTR file, int32_t ini_type, BSTR* path_cnv,
                       int32_t* new_text, int32_t* type) {
  // The outputs are checked up front, as in GetDocTypeData, and the two numbers are written before
  // path_cnv.
  if (!path_cnv || !new_text || !type) return E_POINTER;
  return Guarded([&] {
    const FileTypeChoice choice = table.SelectFileType(InText(file), ini_type);
    *new_text = choice.new_text;
    *type = choice.type;
    return OutText(choice.path_cnv, path_cnv);
  });
}

}  // namespace lingoport::doc_types
