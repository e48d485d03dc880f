// Where the automation server finds the suite's shared files.
#pragma once

#include <string>
#include <string_view>

namespace lingoport {

// The suite's settings file: "VlmSettings.ini" in the folder "Velmora" of
// the shell folder "Common Documents".
std::string GetSettingsFilePath();

// The interface language CallUrl uses: "User_Language" of section
// "Options" of the settings file at `path`, as atol reads it; 1 (English)
// when the value is empty or missing or the file cannot be read.
int ReadCallUrlLanguage(const std::string& path);

}  // namespace lingoport
