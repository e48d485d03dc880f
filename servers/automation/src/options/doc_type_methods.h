// The seven document-type methods of IAppOptions, written once over a
// DocTypeTable: the options object builds the table of the current
// catalogue and the calling program's folder (CurrentDocTypeTable) and hands
// each call here. Results follow the component conventions: S_OK with the
// [out] arguments written, E_POINTER (nothing written) when one is null.
#pragma once

#include <cstdint>
#include <string>

#include "options/doc_type_table.h"
#include "platform/component/bstr.h"
#include "platform/component/hresult.h"

namespace lingoport::doc_types {

using platform::component::BSTR;
using platform::component::HRESULT;

// The table of the server's loaded catalogue (empty when none is loaded),
// its converters looked for in `program_folder`.
DocTypeTable CurrentDocTypeTable(std::string program_folder);

HRESULT GetDocTypeData(const DocTypeTable& table, int32_t type, BSTR* doc_type, BSTR* path_cnv,
                       int32_t* save, BSTR* ext);
HRESULT GetDocFilterString(const DocTypeTable& table, int32_t open, BSTR* filter_string);
HRESULT GetFilterType(const DocTypeTable& table, int32_t open, int32_t index, int32_t* type);
HRESULT GetFilterIndex(const DocTypeTable& table, int32_t open, int32_t type, int32_t* index);
HRESULT GetSaveFilter(const DocTypeTable& table, int32_t ini_type, int32_t* save_type);
HRESULT GetSaveFileName(const DocTypeTable& table, int32_t type, BSTR file_name,
                        BSTR* save_file_name);
HRESULT SelectFileType(const DocTypeTable& table, BSTR file, int32_t ini_type, BSTR* path_cnv,
                       int32_t* new_text, int32_t* type);

}  // namespace lingoport::doc_types
