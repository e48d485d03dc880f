// The generated documents: the same seed gives the same bytes, and every
// document converts through qob_docx2rtf into what the generator put in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "docx_compare/generator.h"
#include "platform/system/files.h"
#include "platform/system/process.h"

namespace qob::bench {
namespace {

namespace fs = std::filesystem;

TEST(DocxGeneratorTest, SameSeedSameBytes) {
  GeneratedDocument a, b, c;
  ASSERT_TRUE(GenerateDocument("page", 7, a));
  ASSERT_TRUE(GenerateDocument("page", 7, b));
  ASSERT_TRUE(GenerateDocument("page", 8, c));
  EXPECT_EQ(a.bytes, b.bytes);
  EXPECT_EQ(a.words, b.words);
  EXPECT_NE(a.bytes, c.bytes);
  EXPECT_FALSE(GenerateDocument("no such set", 7, a));
  // The page's text box words are among its words, in the same order.
  ASSERT_FALSE(b.text_box_words.empty());
  EXPECT_NE(std::search(b.words.begin(), b.words.end(), b.text_box_words.begin(), b.text_box_words.end()),
            b.words.end());

  const MarkdownPage ma = GenerateMarkdown(7, a), mb = GenerateMarkdown(7, b), mc = GenerateMarkdown(8, c);
  EXPECT_EQ(ma.text, mb.text);
  EXPECT_EQ(ma.files, mb.files);
  EXPECT_EQ(a.words, b.words);
  EXPECT_NE(ma.text, mc.text);
  EXPECT_EQ(a.counts, (RtfCounts{1, 9, 6, 2, 0}));
}

TEST(DocxGeneratorTest, EveryDocumentConvertsToWhatWasPutIn) {
  std::string folder;
  ASSERT_TRUE(platform::system::MakePrivateTempDirectory("docx-gen-", folder));
  std::vector<std::string> argv{std::string(QOB_TEST_BINARY_DIR) + "/bin/qob_docx2rtf"};
  std::vector<GeneratedDocument> docs;
  for (const std::string& set : GeneratedSets()) {
    docs.emplace_back();
    ASSERT_TRUE(GenerateDocument(set, 1, docs.back()));
    const std::string path = folder + "/" + set + ".docx";
    ASSERT_TRUE(platform::system::WriteFileAtomic(path, docs.back().bytes));
    argv.push_back(path);
  }
  // pandoc's own documents, where pandoc is installed.
  GeneratedDocument from_pandoc;
  std::string error;
  if (GeneratePandocDocument(1, folder, from_pandoc, &error)) {
    argv.push_back(folder + "/" + from_pandoc.name + ".docx");
    docs.push_back(std::move(from_pandoc));
  } else {
    std::printf("pandoc-page left out: %s\n", error.c_str());
  }
  ASSERT_EQ(platform::system::RunProgram(argv, 300000, &error), 0) << error;
  for (const GeneratedDocument& doc : docs) {
    std::string rtf;
    ASSERT_TRUE(platform::system::ReadWholeFile(folder + "/" + doc.name + ".rtf", rtf)) << doc.name;
    const RtfCounts got = CountRtf(rtf);
    EXPECT_EQ(got.tables, doc.counts.tables) << doc.name;
    EXPECT_EQ(got.cells, doc.counts.cells) << doc.name;
    EXPECT_EQ(got.list_items, doc.counts.list_items) << doc.name;
    EXPECT_EQ(got.pictures, doc.counts.pictures) << doc.name;
    EXPECT_EQ(got.text_boxes, doc.counts.text_boxes) << doc.name;
    // Every word stands in the text (the last of the document checked in order).
    size_t at = 0;
    for (const std::string& word : doc.words) {
      at = rtf.find(word, at);
      ASSERT_NE(at, std::string::npos) << doc.name << ": " << word;
    }
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace qob::bench
