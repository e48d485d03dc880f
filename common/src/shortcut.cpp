/*
 * Creates, reads and removes shortcut files: .lnk links saved through the platform's link writer
 * and .url internet shortcuts written as INI text. Creation first builds the parent folder tree
 * and, with the SHARED flag, adds a shared reference for the file. Removal goes through
 * RemoveShortcutFile: RESET drops every reference, SHARED keeps the file while references remain,
 * and a deleted .lnk also loses its desktop copy. RemoveLnk and RemoveUrl complete the extension
 * before removal. Two small helpers strip quotes and cut a command after ".exe".
 */
#include "qob/common/shortcut.h"

#include "platform/system/files.h"
#include "platform/system/links.h"
#include "platform/text/case_table.h"
#include "qob/common/command_line.h"
#include "qob/common/file_deletion.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/processes.h"
#include "qob/common/shared_files.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

// Flags are matched as substrings of the upper-cased text, so `word` must be upper case and
// "Shared,Reset" holds both words.
bool HasFlag(std::string_view flags, std::string_view word) {
  return platform::text::ToUpper(flags).find(word) != std::string::npos;
}

// The file a removal names: `extension` appended unless the path ends in
// it (lower or upper case exactly) or in ".*".
std::string RemovalPath(std::string_view path, std::string_view lower, std::string_view upper) {
  std::string file(path);
  // "Menu\\App" becomes "Menu\\App.lnk", while a wildcard such as "Menu\\*.*" is passed on
  // unchanged.
  if (!path.ends_with(lower) && !path.ends_with(upper) && !path.ends_with(".*")) file += lower;
  return file;
}

}  // namespace

CShortCut::CShortCut(std::string_view) {}

CShortCut::~CShortCut() { WaitWithMessages(1000); }

bool CShortCut::CreateLnk(std::string_view link_path, std::string_view target,
                          std::string_view arguments, std::string_view working_folder,
                          std::string_view icon_file, int icon_index,
                          std::optional<std::string_view> description, std::string_view flags) {
  CreateFolderTree(GetParentFolder(link_path));
  // ".lnk" is always appended, so link_path comes without an extension.
  const std::string file = std::string(link_path) + ".lnk";
  std::string program(target), own_arguments;
  SplitCommandLine(program, own_arguments);
  if (program.empty()) return false;

  sys::LinkData data;
  data.target = program;
  data.arguments = own_arguments;
  // The arguments split off the target come first and `arguments` follow after one blank: own "-a"
  // plus "-b" gives "-a -b".
  if (!arguments.empty()) data.arguments += (data.arguments.empty() ? "" : " ") + std::string(arguments);
  // An empty working folder defaults to the program's folder, and an empty icon file defaults to
  // the program, stored as a short path.
  data.working_folder = working_folder.empty() ? GetParentFolder(program) : std::string(working_folder);
  data.icon_file = GetShortPath(icon_file.empty() ? std::string_view(program) : icon_file);
  data.icon_index = icon_index;
  // Without a description the text is "Shortcut to " plus the whole target, arguments included; an
  // empty description that is given stays empty.
  data.description = description ? std::string(*description) : "Shortcut to " + std::string(target);

  std::string native;
  if (!NativePathOf(file, native) || !sys::SaveLink(native, data, SplitArguments(data.arguments)))
    return false;
  // The shared reference is added only after the link was saved.
  if (HasFlag(flags, "SHARED")) AddSharedDllRef(file);
  return true;
}

bool CShortCut::GetLinkInfo(std::string_view link_path, std::string& target, std::string& arguments,
                            std::string& working_folder, std::string& icon_file, int& icon_index,
                            std::string& description) {
  sys::LinkData data;
  std::string native;
  const bool loaded = NativePathOf(ChangeExtension(link_path, ".lnk"), native) && sys::LoadLink(native, data);
  // On failure every output gets the default LinkData fields, so no value from the caller's
  // earlier state remains.
  if (!loaded) data = sys::LinkData{};
  target = data.target;
  arguments = data.arguments;
  working_folder = data.working_folder;
  icon_file = data.icon_file;
  icon_index = data.icon_index;
  description = data.description;
  return loaded;
}

bool CShortCut::CreateUrl(std::string_view path, std::string_view address, std::string_view icon_file,
                          int icon_index, std::string_view flags) {
  const std::string file = std::string(path) + ".url";
  CreateFolderTree(GetParentFolder(path));
  // Lines end in CRLF, and the icon lines are written only when an icon file is given, IconIndex
  // before IconFile.
  std::string text = "[InternetShortcut]\r\nURL=" + std::string(address) + "\r\n";
  if (!icon_file.empty()) {
    text += "IconIndex=" + std::to_string(icon_index) + "\r\n";
    text += "IconFile=" + std::string(icon_file) + "\r\n";
  }
  std::string native;
  if (!NativePathOf(file, native) || !sys::WriteFileAtomic(native, text, 0644)) return false;
  if (HasFlag(flags, "SHARED")) AddSharedDllRef(file);
  return true;
}

bool CShortCut::RemoveShortcutFile(const std::string& path, std::string_view flags) {
  if (HasFlag(flags, "RESET")) {
    DropSharedDllRefs(path);
  } else if (HasFlag(flags, "SHARED") && ReleaseSharedDllRef(path) > 0) {
    // Releasing one reference leaves others, so the file stays and the call counts as done.
    return true;  // another product still uses it
  }
  if (!DeleteFiles(path, kDeleteNormal, nullptr)) return false;
  // A link's menu copy goes with it.
  std::string native;
  // The desktop copy is removed only for a path ending in .lnk in any case, once the file is
  // really gone and a native path exists.
  if (path.size() > 4 && platform::text::EqualsNoCase(std::string_view(path).substr(path.size() - 4), ".lnk") &&
      !FileExists(path) && NativePathOf(path, native))
    sys::RemoveDesktopCopy(native);
  return true;
}

bool CShortCut::RemoveLnk(std::string_view path, std::string_view flags) {
  return RemoveShortcutFile(RemovalPath(path, ".lnk", ".LNK"), flags);
}

bool CShortCut::RemoveUrl(std::string_view path, std::string_view flags) {
  return RemoveShortcutFile(RemovalPath(path, ".url", ".URL"), flags);
}

void StripQuotes(std::string& text) { std::erase(text, '"'); }

void CutAfterExe(std::string& text) {
  // The lower-case ".exe" is searched first, then ".EXE": "C:\\App.exe /s" becomes "C:\\App.exe".
  size_t at = text.find(".exe");
  if (at == std::string::npos) at = text.find(".EXE");
  if (at != std::string::npos) text.resize(at + 4);
}

}  // namespace qob::common
