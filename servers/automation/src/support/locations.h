// Where the automation server and its clients find things: the shared
// settings file, the shared engine folder, the product folders, a file by
// name, a language-dependent file, an interface variable and a product's
// program.
//
// Every path these look-ups find is absolute: a folder candidate that is
// empty or relative (an empty option, a missing Windows value) is passed
// over, so the current folder never decides which file is used.
#pragma once

#include <string>
#include <string_view>

#include "application/app_context.h"

namespace lingoport {

// The suite's settings file: "VlmSettings.ini" in the folder "Velmora" of
// the shell folder "Common Documents".
std::string GetSettingsFilePath();

// The interface language CallUrl uses: "User_Language" of section
// "Options" of the settings file at `path`, as atol reads it; 1 (English)
// when the value is empty or missing or the file cannot be read.
int ReadCallUrlLanguage(const std::string& path);

// True for "X:\..." and for a native absolute path ("/...").
bool IsAbsolutePathText(std::string_view path);

// The newest shared engine folder "<CommonFilesDir>\Velmora Shared\Qob M.m"
// (10.9 down to 6.0) that exists, with CommonFilesDir from the registry
// only; empty when none exists.
std::string LocateSharedEngineFolder();

// LocateSharedEngineFolder, else the "CommonFilesDir" option of section
// "Options" when it is absolute; else empty.
std::string LocateCommonFilesDir(const AppContext& context);

// Sets the context's ProgramFilesDir (the "ProgramFilesDir" option of the
// find keys when it exists, even empty, else the program folder) and
// CommonFilesDir (LocateCommonFilesDir, else ProgramFilesDir).
void LocateProductFolders(AppContext& context);

// The first existing file `name` beside the server library, the program,
// in the "ProgramFilesDir" and "CommonFilesDir" options, in the shared
// engine folder and in the system folders. False, with `path` = `name`,
// when there is none.
bool LocateFilePath(const AppContext& context, std::string_view name, std::string& path);

// The file of a language-dependent name: `format` filled with the acronym of
// `ifaz_lng` (the context's when below 0), looked for beside the module
// `module_name` (the program for an empty name), then in ProgramFilesDir and
// CommonFilesDir; then the path held by the interface variable
// `reg_var_name`; then beside `alt_path`. When none exists, the path beside
// the module.
std::string GetFileFormatPath(const AppContext& context, std::string_view format, int32_t ifaz_lng,
                              std::string_view module_name, std::string_view reg_var_name,
                              std::string_view alt_path);

// The variable `name` of the first find key that holds it with the suffix
// "Interface<IfazLng>"; empty when none does.
std::string GetInterfaceVar(const AppContext& context, std::string_view name);

// The full path of the program of a product type, from the "ProgramFilesDir"
// of the first installed key of its family (under HKEY_LOCAL_MACHINE,
// through the settings store); empty when none is found.
std::string GetProductPath(const AppContext& context, int32_t app_type);

}  // namespace lingoport
