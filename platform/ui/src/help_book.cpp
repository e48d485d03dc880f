// The mapping of the programs' help-file names to the HTML books that ship
// (see desktop.h).
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/ascii.h"
#include "platform/text/url_escape.h"
#include "platform/ui/desktop.h"

namespace platform::ui {
namespace {

// Matched without regard to letter case, so "TolvaneEn.CHM" maps to "TolvaneEn.html" too.
constexpr std::string_view kCompiled = ".chm";
constexpr std::string_view kBook = ".html";

}  // namespace

// Only a trailing compiled extension is swapped: "Glossmith.chm" loses its 4 characters and gains
// ".html", while "a.chm.txt", "chm" and "" come back unchanged.
std::string HelpBookPath(std::string_view help_file) {
  if (!text::EndsWithNoCase(help_file, kCompiled)) return std::string(help_file);
  help_file.remove_suffix(kCompiled.size());
  return std::string(help_file) + std::string(kBook);
}

// True only for a non-empty name whose book converts to a native path that exists and is not a
// directory; the compiled file itself is never looked at.
bool HelpBookExists(std::string_view help_file) {
  std::string native;
  return !help_file.empty() && platform::system::ToNativePath(HelpBookPath(help_file), native) &&
         platform::system::PathExists(native) && !platform::system::IsDirectory(native);
}

std::string HelpTopicAddress(std::string_view native_book, long topic) {
  // Every byte but "/" may be escaped, so blanks, "#" and "%" in the path cannot end it early or
  // be read as the anchor.
  return "file://" + platform::text::PercentEncodeUtf8(native_book, "/") + "#topic-" + std::to_string(topic);
}

}  // namespace platform::ui
