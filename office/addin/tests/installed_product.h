// What an installation of the product writes into the shared settings file
// beside the staged files: the product's name, and the add-in switched on
// for every host with its menu and toolbar. Without them the add-in stays
// inert in a host.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/system/files.h"
#include "stage/layout.h"

namespace vlmtrd::test {

inline void WriteInstalledProduct(const std::string& root) {
  namespace sys = platform::system;
  const std::string path = root + "/" + stage::kSettingsFile;
  std::string text;
  ASSERT_TRUE(sys::ReadWholeFile(path, text));
  // The add-in's switches belong to the section that holds the others.
  const std::string section = "[Options]\r\n";
  const size_t options = text.find(section);
  ASSERT_NE(options, std::string::npos);
  text.insert(options + section.size(), "MacroStatus=YYYYYYYYY\r\nMenubarStatus=YES\r\nToolbarStatus=YES\r\n");
  text += "[\\Velmora Office 4.5]\r\nProductName=Velmora Office 4.5\r\n";
  ASSERT_TRUE(sys::WriteFileAtomic(path, text));
}

}  // namespace vlmtrd::test
