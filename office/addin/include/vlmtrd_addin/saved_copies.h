// The translation copies of the spreadsheet, presentation, drawing and
// publication hosts: the open document is saved, then saved again under
// "<folder>\<PrefixTranslationOf><name><extension>", which the host then
// shows as the open document, so the translation lands in the copy and the
// user's file keeps what was saved.
//
// Each routine takes the host's application object and answers true to go
// on, false to stop. When the copy cannot be made (the save left the
// document unsaved, say because the user cancelled it, or the host
// failed), the user is asked whether to translate the open document itself
// (MsgOverwriteOriginal under MsgCopyError): Yes goes on in it, No stops.
#pragma once

#include <string>
#include <string_view>

#include "vlmtrd_addin/state.h"

namespace vlmtrd {

bool SaveExcelCopy(IUnknown* excel);
bool SavePowerPointCopy(IUnknown* powerpoint);
bool SaveVisioCopy(IUnknown* visio);
bool SavePublisherCopy(IUnknown* publisher);

// The copy's path: JoinPath of the folder and the prefixed name, with the
// host's extension ensured ("Book1.xlsx" gives "...Book1.xlsx.xls").
std::string TranslationCopyPath(std::string_view folder, std::string_view name, std::string_view extension);

// The question asked when no copy can be made: true for Yes. No without a
// message box.
bool AskTranslateOriginal();

}  // namespace vlmtrd
