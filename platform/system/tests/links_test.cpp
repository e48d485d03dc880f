// Link files: every field back as saved, entries written by others read from
// their standard keys, and the ".desktop" copy that menus list.
#include "platform/system/links.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "test_support.h"

namespace platform::system {
namespace {

using testing::TempFolder;

// Each case goes through SaveLink and LoadLink and must come back equal. The cases cover Windows
// paths, a Windows-1252 byte, quotes, percent signs, backslashes, blanks at the ends, CR LF and
// tabs in the description, and icon indexes of -3 and INT_MAX.
TEST(DesktopLinkTest, EveryFieldRoundTrips) {
  TempFolder dir;
  const std::string path = dir.path() + "/App.lnk";
  const std::vector<LinkData> cases = {
      {"/opt/velmora/bin/tolvane", "", "/opt/velmora/bin", "/opt/velmora/bin/tolvane", 0, ""},
      {"C:\\Program Files\\Velmora\\Tolv\xE9ne.exe", "/x \"a b\" 50% k=v C:\\D\\",
       "C:\\Program Files\\Velmora", "C:\\Icons\\app.ico", -3,
       "Translate \"quoted\" text \xE9 100% a=b back\\slash"},
      {"/opt/a b/$HOME`x`", "  lead and trail  ", " ", "", 2147483647,
       "two\r\nlines\tand a tab "},
  };
  for (const LinkData& data : cases) {
    // The same word list serves every case, yet the arguments come back as each case's own string,
    // so the loaded arguments are not rebuilt from the words.
    ASSERT_TRUE(SaveLink(path, data, {"/x", "a b", "50%", "C:\\D\\"}));
    LinkData back;
    ASSERT_TRUE(LoadLink(path, back)) << data.target;
    EXPECT_EQ(back, data) << data.target;
  }
}

TEST(DesktopLinkTest, ExecLineQuotedForDesktops) {
  // Mapping C lets FormatLink turn the Windows target into a native path for Exec; the mapping is
  // cleared right after so other tests do not see it.
  SetDriveFolder('C', "/srv/c");
  const LinkData data{"C:\\Velmora\\run me.exe", "-f \"x y\"", "", "", 0, ""};
  const std::string text = FormatLink(data, "Run Me.lnk", {"-f", "x y", "100%"});
  SetDriveFolder('C', "");
  EXPECT_NE(text.find("\nName=Run Me\n"), std::string::npos) << text;
  // The target is quoted for its blank, and the words, not the arguments string, follow it. "100%"
  // is written "100%%" because "%" starts a field code in Exec.
  EXPECT_NE(text.find("\nExec=\"/srv/c/Velmora/run me.exe\" -f \"x y\" 100%%\n"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("\nComment="), std::string::npos) << text;  // no description, no comment
}

TEST(DesktopLinkTest, DocumentsAndFoldersOpenWithTheDesktopsOpener) {
  TempFolder dir;
  const std::string document = dir.path() + "/Read me 100%.txt";
  const std::string program = dir.path() + "/tool";
  ASSERT_TRUE(WriteFileAtomic(document, "text", 0644));
  ASSERT_TRUE(WriteFileAtomic(program, "#!/bin/sh\n", 0755));
  // A target that exists as a plain file or a folder is opened with xdg-open. An executable, or a
  // path that does not exist yet, is run directly, with the words after it.
  const struct {
    std::string target, exec;
  } cases[] = {
      // Quoted for its blank, its "%" doubled as a field code's sign.
      {document, "xdg-open \"" + dir.path() + "/Read me 100%%.txt\""},
      {dir.path(), "xdg-open " + dir.path()},
      {program, program + " -v"},
      // Not there (yet): taken for a program, as before it is made.
      {dir.path() + "/later", dir.path() + "/later -v"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const LinkData data{c.target, "-v", "", "", 0, ""};
    const std::string link = dir.path() + "/Link.lnk";
    ASSERT_TRUE(SaveDesktopCopy(link, data, {"-v"}));
    std::ifstream in(DesktopCopyPath(link));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\nExec=" + c.exec + "\n"), std::string::npos) << text;
    LinkData back;
    // Loading the copy maps the opener form back to the saved target and arguments.
    ASSERT_TRUE(LoadLink(DesktopCopyPath(link), back));
    EXPECT_EQ(back, data);
    // The entry is validated only when desktop-file-validate is on the PATH.
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0) {
      EXPECT_EQ(std::system(("desktop-file-validate '" + DesktopCopyPath(link) + "'").c_str()), 0);
    }
  }
  // Written by hand with the opener: the document is the target.
  LinkData data;
  ASSERT_TRUE(ParseLink("[Desktop Entry]\nType=Application\nName=D\nExec=xdg-open \"/srv/a b.txt\"\n", data));
  EXPECT_EQ(data.target, "/srv/a b.txt");
  EXPECT_EQ(data.arguments, "");
}

TEST(DesktopLinkTest, ReadsStandardKeysAndRefusesOtherText) {
  LinkData data;
  // The comment line before the group and the keys of other groups are ignored, and blanks around
  // "=" are trimmed. In Exec, the four backslashes lose one level to string escaping and one to
  // quoting, leaving "a \b"; %U is dropped and %% becomes %. In Comment, "\s" becomes a blank and
  // the UTF-8 é becomes the single byte \xE9.
  ASSERT_TRUE(ParseLink("# made by hand\n[Desktop Entry]\nType=Application\nName=Ed\n"
                        "Exec=\"/opt/my ed/ed\" --new \"a \\\\\\\\b\" %U 5%%\n"
                        "Path = /home/u\nIcon=/opt/my ed/ed.png\nComment=Caf\xC3\xA9 \\s\n"
                        "[Other Group]\nExec=/bin/false\n",
                        data));
  EXPECT_EQ(data.target, "/opt/my ed/ed");
  EXPECT_EQ(data.arguments, "--new \"a \\b\" 5%");
  EXPECT_EQ(data.working_folder, "/home/u");
  EXPECT_EQ(data.icon_file, "/opt/my ed/ed.png");
  EXPECT_EQ(data.icon_index, 0);
  EXPECT_EQ(data.description, "Caf\xE9  ");

  // Each of these is refused: empty text, a key outside any group, a group without Exec, an
  // unclosed quote, an Exec holding only a field code, a non-numeric icon index, a line without
  // "=", and a repeated group.
  for (const char* bad : {"", "Exec=/bin/true\n", "[Desktop Entry]\nName=x\n",
                          "[Desktop Entry]\nExec=\"/bin/true\n", "[Desktop Entry]\nExec=%U\n",
                          "[Desktop Entry]\nX-Velmora-Target=/bin/true\nX-Velmora-IconIndex=1x\n",
                          "[Desktop Entry]\nno key here\n",
                          "[Desktop Entry]\nExec=/a\n[Desktop Entry]\nExec=/b\n"})
    EXPECT_FALSE(ParseLink(bad, data)) << bad;
  // Text over kMaxLinkBytes is refused even when it is otherwise valid.
  EXPECT_FALSE(ParseLink("[Desktop Entry]\nExec=/a\n#" + std::string(kMaxLinkBytes, 'x'), data));

  TempFolder dir;
  EXPECT_FALSE(LoadLink(dir.path() + "/missing.lnk", data));
  EXPECT_FALSE(LoadLink(dir.path(), data));  // a folder
}

TEST(DesktopLinkTest, DesktopCopyBesideTheLink) {
  TempFolder dir;
  const std::string link = dir.path() + "/Tolvane En.lnk";
  const LinkData data{"/opt/velmora/bin/tolv\xE9ne", "--lang en \"50% a\\b\"", "/opt/velmora suite",
                      "/opt/velmora/tolvane.png", 0, "Translate \"documents\" \xE9 100%"};
  const std::vector<std::string> words = {"--lang", "en", "50% a\\b"};
  ASSERT_TRUE(SaveLink(link, data, words));
  ASSERT_TRUE(SaveDesktopCopy(link, data, words));
  // The copy has the link's name with ".desktop" in place of ".lnk", in the same folder.
  const std::string copy = dir.path() + "/Tolvane En.desktop";
  EXPECT_EQ(DesktopCopyPath(link), copy);
  LinkData back;
  ASSERT_TRUE(LoadLink(copy, back));
  EXPECT_EQ(back, data);
  if (std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("desktop-file-validate '" + copy + "'").c_str()), 0);
  } else {
    GTEST_LOG_(INFO) << "desktop-file-validate is not installed; the entry is not validated";
  }
  // Only the copy is removed; the link stays, and removing a copy that is already gone still
  // succeeds.
  EXPECT_TRUE(RemoveDesktopCopy(link));
  EXPECT_FALSE(PathExists(copy));
  EXPECT_TRUE(PathExists(link));
  EXPECT_TRUE(RemoveDesktopCopy(link));  // already gone
}

}  // namespace
}  // namespace platform::system
