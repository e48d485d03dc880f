// The source text page loading documents through the real component server
// of a staged installation: a DOCX goes through "Glosshub.TrdParse" and
// the converter link of the program folder into Papyrin; failed
// conversions keep the previous document and state.
#include "source_page_staged_fixture.h"

namespace translator {
namespace {

namespace fs = std::filesystem;

TEST_F(SourcePageStagedTest, DocxLoadsThroughTheProgramFoldersConverterLink) {
  const std::string docx = Write("Letter.docx", Docx("The house is ", "big."));
  Show(docx, program_ + "/libpapyrin.so");
  ASSERT_TRUE(ui_.message_box.calls.empty()) << ui_.message_box.calls.front().text;
  EXPECT_EQ(page_->Editor().Pane().GetText(), "The house is big.");
  page_->Editor().SetSel(13, 17, false);
  EXPECT_TRUE(page_->Editor().Pane().GetSelectionCharFormat().bold);
  EXPECT_FALSE(wizard_->document_changed);
  EXPECT_EQ(wizard_->translated_file, Root() + "/T_Letter.docx");

  // Failed conversions: a converter that was not found, a package the
  // converter refuses, a link that leads out of the engine folder. Each
  // shows 526 and keeps the document, its name and the flags.
  fs::copy_file(EngineFile("libpapyrin.so"), Root() + "/libpapyrin.so");
  fs::create_symlink(Root() + "/libpapyrin.so", program_ + "/libother.so");
  const struct {
    std::string path, converter;
  } failures[] = {
      {Write("Other.docx", Docx("Other", "")), "FIND"},
      {Write("Broken.docx", "PK\x03\x04 not a package"), program_ + "/libpapyrin.so"},
      {Write("Third.docx", Docx("Third", "")), program_ + "/libother.so"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.converter + " " + f.path);
    ui_.message_box.calls.clear();
    wizard_->source_changed = true;
    Show(f.path, f.converter);
    ASSERT_EQ(ui_.message_box.calls.size(), 1u);
    EXPECT_EQ(ui_.message_box.calls[0].text, "526");
    EXPECT_EQ(page_->Editor().Pane().GetText(), "The house is big.");
    EXPECT_TRUE(wizard_->document_changed);
    EXPECT_TRUE(wizard_->source_changed);
    EXPECT_EQ(wizard_->translated_file, Root() + "/T_Letter.docx");
  }
}

}  // namespace
}  // namespace translator
