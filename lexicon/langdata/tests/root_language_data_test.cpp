/*
 * Tests that CRootLanguageData builds file paths from a language name, a root folder and a file
 * stem, opens dictionaries, loads pattern files, saves and loads its archive, and flushes
 * dictionaries. Tests that touch files get their own TempFolder, so files they write are removed
 * when the test ends.
 */
#include "qob/langdata/root_language_data.h"

#include <gtest/gtest.h>

#include "platform/system/files.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/pattern/sgrep_array.h"
#include "test_support.h"

namespace qob {
namespace {

using langdata_test::ReadBytes;
using langdata_test::TempFolder;
using langdata_test::WriteBytes;

// Each row gives the inputs of BuildPath and the path it must return. The rows show these rules: a
// trailing separator on the root is not doubled, and a root that uses backslashes keeps them. An
// empty root gives a leading backslash. `after` puts the name behind the stem ("StmData" + "De").
// A stem equal to the extension is not repeated ("Es2En.DIC"). An extension without a dot gets one
// ("RE" gives ".RE"). A dot inside a folder name is not taken for an extension.
TEST(RootLanguageData, BuildPath) {
  const struct {
    const char* name;
    const char* root;
    const char* file;
    bool before, after;
    const char* extension;
    const char* expected;
  } cases[] = {
      {"Es", "/srv/data", "Data", true, false, ".dat", "/srv/data/EsData.dat"},
      {"Es", "/srv/data/", "Data", true, false, ".dat", "/srv/data/EsData.dat"},
      {"Es", "", "Data", true, false, ".dat", "\\EsData.dat"},
      {"Es", "C:\\Data", "Data", true, false, ".dat", "C:\\Data\\EsData.dat"},
      {"Es", "C:\\Data\\", "Data", true, false, ".dat", "C:\\Data\\EsData.dat"},
      {"Es", "/srv", "PNoun", true, false, ".DIC", "/srv/EsPNoun.DIC"},
      {"De", "/srv", "StmData", false, true, ".dat", "/srv/StmDataDe.dat"},
      {"Es2En", "/srv", "", true, false, ".dat", "/srv/Es2En.dat"},
      {"Es2En", "/srv", ".DIC", true, false, ".DIC", "/srv/Es2En.DIC"},
      {"Es", "/srv", "Contraction", true, false, "RE", "/srv/EsContraction.RE"},
      {"Es", "/srv/data.old", "Data", true, false, ".dat", "/srv/data.old/EsData.dat"},
      // File names never follow the caller's letter case.
      {"es", "/srv", "Data", true, false, ".dat", "/srv/EsData.dat"},
      {"es2EN", "/srv", "", true, false, ".dat", "/srv/Es2En.dat"},
      {"es2EN", "/srv", ".DIC", true, false, ".DIC", "/srv/Es2En.DIC"},
  };
  // Each case uses a fresh object, so no case depends on an earlier one.
  for (const auto& c : cases) {
    CRootLanguageData data(c.name, c.root);
    // The streamed name, root and stem show which row failed.
    EXPECT_EQ(data.BuildPath(c.file, c.before, c.after, c.extension), c.expected)
        << c.name << " " << c.root << " " << c.file;
  }
  // The name itself stays as given.
  EXPECT_EQ(CRootLanguageData("es2EN", "/srv").GetName(), "es2EN");
}

// Only the text form exists at first, so this open must build the dictionary file from it.
TEST(RootLanguageData, OpenDictionaryImportsTheTextFormWhenTheFileIsMissing) {
  TempFolder folder;
  CRootLanguageData data("es", folder.path());
  // Each word line is followed by the line of its entry.
  WriteBytes(folder.File("EsPNoun.TXT"), "Londres\n#TNP\nPedro\n#TNP\n");
  {
    // The inner scope ends this dictionary's life before the file check and the second open.
    CHugeDic dictionary;
    ASSERT_TRUE(data.OpenDictionary(dictionary, "PNoun", 6, false));
    // The name is the dictionary path, even though only the text file existed.
    EXPECT_EQ(dictionary.Name, folder.File("EsPNoun.DIC"));
    std::string entry;
    EXPECT_EQ(dictionary.Lookup("Pedro", entry), 1);
    EXPECT_EQ(entry, "#TNP");
  }
  // The import made the dictionary file, which the next open reads.
  ASSERT_TRUE(platform::system::PathExists(folder.File("EsPNoun.DIC")));
  // With the text form gone, the second open can only succeed by reading the built dictionary
  // file.
  platform::system::RemovePath(folder.File("EsPNoun.TXT"));
  CHugeDic again;
  ASSERT_TRUE(data.OpenDictionary(again, "PNoun", 6, false));
  // Both imported words, Londres and Pedro, are in it.
  EXPECT_EQ(again.GetCount(), 2);

  CHugeDic missing;
  // Neither a dictionary nor a text form exists for "Other", so the open fails and leaves no
  // handle.
  EXPECT_FALSE(data.OpenDictionary(missing, "Other", 6, false));
  EXPECT_EQ(missing.MainHandle, 0);
}

TEST(RootLanguageData, SetDictionaryFileNameOpensNothing) {
  CRootLanguageData pair("Es2En", "/nowhere");
  CHugeDic dictionary;
  // This succeeds even under a folder that does not exist, because it only sets the name.
  EXPECT_TRUE(pair.SetDictionaryFileName(dictionary, ".DIC", 6, false));
  EXPECT_EQ(dictionary.Name, "/nowhere/Es2En.DIC");
  EXPECT_EQ(dictionary.MainHandle, 0);
}

TEST(RootLanguageData, LoadPatternArrayReadsTheLanguagesPatternFile) {
  TempFolder folder;
  // The first line is the number that a match on the next line's pattern reports.
  WriteBytes(folder.File("EnTest.RE"), "7\n^a+$\n");
  CRootLanguageData data("En", folder.path());
  std::unique_ptr<CSGrepArray> patterns = data.LoadPatternArray("Test", false, true);
  ASSERT_NE(patterns, nullptr);
  EXPECT_FALSE(patterns->Error());
  EXPECT_EQ(patterns->FindFirstMatch("aaa"), 7);
  // A missing file still yields an array object, so the result is dereferenced and the failure is
  // read from Error().
  EXPECT_TRUE(data.LoadPatternArray("Missing", false, true)->Error());
}

TEST(RootLanguageData, ArchiveFilesFailCleanly) {
  TempFolder folder;
  CRootLanguageData data("Es", folder.path());
  EXPECT_FALSE(data.LoadArchive(folder.File("missing.dat")));
  // The load error names the file that could not be read.
  EXPECT_NE(data.LastError().find("missing.dat"), std::string::npos);

  // The base stores nothing, so an empty file is the whole archive, and any
  // byte more is left over.
  ASSERT_TRUE(data.SaveArchive(folder.File("empty.dat")));
  EXPECT_EQ(ReadBytes(folder.File("empty.dat")), "");
  EXPECT_TRUE(data.LoadArchive(folder.File("empty.dat")));
  WriteBytes(folder.File("extra.dat"), "x");
  // The single extra byte is reported as data after the last member.
  EXPECT_FALSE(data.LoadArchive(folder.File("extra.dat")));
  EXPECT_NE(data.LastError().find("follow the last member"), std::string::npos);

  // A folder that does not exist: nothing is written, the error says where.
  EXPECT_FALSE(data.SaveArchive(folder.File("no/such/folder/x.dat")));
  EXPECT_FALSE(data.LastError().empty());
}

// FlushIfModified returns 1 when it wrote pending changes and 0 when there were none.
TEST(RootLanguageData, FlushIfModifiedWritesPendingChangesOnly) {
  TempFolder folder;
  CRootLanguageData data("Es", folder.path());
  // The dictionary is created with mode 6 and is open before any flush.
  CHugeDic dictionary(folder.File("d.DIC"), 6, CHugeDic::kDefaultPartSize);
  ASSERT_NE(dictionary.MainHandle, 0);
  EXPECT_EQ(data.FlushIfModified(dictionary), 0);
  ASSERT_EQ(dictionary.AddEntry("k", "v"), 1);
  EXPECT_EQ(data.FlushIfModified(dictionary), 1);
  // The earlier flush cleared the pending changes, so nothing is written again.
  EXPECT_EQ(data.FlushIfModified(dictionary), 0);
  CHugeDic reread;
  reread.Name = folder.File("d.DIC");
  // A separate object reads the file, which shows that the flushed entry reached the disk.
  ASSERT_EQ(reread.Open(6, 0), 1);
  EXPECT_EQ(reread.GetCount(), 1);
}

}  // namespace
}  // namespace qob
