// The programs' help books: each one the build makes is a sound HTML page
// with an anchor for every context topic its program opens, and the server
// of a staged installation takes the book of its interface language.
#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/component/bstr.h"
#include "platform/system/files.h"
#include "platform/ui/desktop.h"
#include "qob_test/staged_install.h"
#include "staged_application.h"

namespace stage {
namespace {

namespace fs = std::filesystem;
using platform::component::Bstr;
using platform::component::S_OK;

constexpr const char* kLanguages[] = {"Es", "En", "It", "De", "Fr"};
constexpr int kContext = 0x20000;  // a dialog's topic is its help id + this
constexpr int32_t kParamHelpFile = 0x4000;

// The context topics each program opens, for interface language `lang`
// (0 to 4): the server's options dialog (123) and its pages; the
// translator's wizard (126) and its pages; the editor (1100 in the
// language's block of 1000) and its entry assistant (102 in the block
// after); the translator assistant's dialog (202); the web translator's
// menu command.
std::vector<int> ContextTopics(const std::string& program, int lang) {
  if (program == "Lingoport") return {kContext + 123, kContext + 125, kContext + 126, kContext + 127};
  if (program == "Tolvane") {
    std::vector<int> topics;
    for (int page : {126, 115, 116, 117, 119, 120, 122, 125, 140}) topics.push_back(kContext + page);
    return topics;
  }
  if (program == "Glossmith") {
    return {kContext + 1000 * lang + 1100, kContext + 1000 * (lang + 1) + 102};
  }
  if (program == "TolvaneOnline") return {kContext + 202};
  if (program == "TolvaneWeb") return {0x200001};
  return {};
}

// Parser messages of a page; the ids of its elements.
struct ParsedPage {
  std::vector<std::string> errors;
  std::set<std::string> ids;
  bool has_body = false;
};

void CollectIds(xmlNode* node, ParsedPage& page) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (xmlStrcmp(node->name, BAD_CAST "body") == 0) page.has_body = true;
    if (xmlChar* id = xmlGetProp(node, BAD_CAST "id")) {
      page.ids.insert(reinterpret_cast<const char*>(id));
      xmlFree(id);
    }
    CollectIds(node->children, page);
  }
}

ParsedPage Parse(const std::string& bytes) {
  ParsedPage page;
  htmlParserCtxtPtr context = htmlNewParserCtxt();
  xmlSetStructuredErrorFunc(&page, [](void* data, auto error) {
    static_cast<ParsedPage*>(data)->errors.push_back(error->message ? error->message : "?");
  });
  // The books say their code page; the parser follows it.
  htmlDocPtr document = htmlCtxtReadMemory(context, bytes.data(), static_cast<int>(bytes.size()),
                                           "book.html", nullptr, HTML_PARSE_NONET);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (document) {
    CollectIds(xmlDocGetRootElement(document), page);
    xmlFreeDoc(document);
  } else {
    page.errors.push_back("no document");
  }
  htmlFreeParserCtxt(context);
  return page;
}

TEST(HelpBooksTest, EveryBookIsAPageWithAnAnchorForEachTopicOfItsProgram) {
  const std::string folder = std::string(QOB_TEST_BINARY_DIR) + "/help";
  int books = 0;
  for (const char* program : {"Lingoport", "Tolvane", "Glossmith", "TolvaneOnline", "TolvaneWeb"}) {
    for (int lang = 0; lang < 5; ++lang) {
      const std::string name = std::string(program) + kLanguages[lang] + ".html";
      SCOPED_TRACE(name);
      std::string bytes;
      ASSERT_TRUE(platform::system::ReadWholeFile(folder + "/" + name, bytes));
      ++books;
      const ParsedPage page = Parse(bytes);
      EXPECT_TRUE(page.errors.empty()) << page.errors.front();
      EXPECT_TRUE(page.has_body);
      EXPECT_EQ(bytes.rfind("<!DOCTYPE html>", 0), 0u);
      for (int topic : ContextTopics(program, lang)) {
        EXPECT_TRUE(page.ids.count("topic-" + std::to_string(topic))) << topic;
      }
    }
  }
  EXPECT_EQ(books, 25);
}

class StagedHelpTest : public qob::test::StagedInstallFixture {};

TEST_F(StagedHelpTest, TheServerTakesTheBookOfItsInterfaceLanguage) {
  constexpr int32_t kItalianInterface = 2;
  const auto app = testing::StagedApplication(kItalianInterface);
  ASSERT_TRUE(app);
  ASSERT_EQ(app->SetAppHelp(Bstr::FromAnsi("Lingoport").Get()), S_OK);
  Bstr help;
  ASSERT_EQ(app->GetParamStr(kParamHelpFile, help.Put()), S_OK);
  // The name the server forms stays the compiled one; its book is the
  // staged Italian one.
  EXPECT_EQ(fs::path(help.ToAnsi()).filename(), "LingoportIt.chm");
  EXPECT_TRUE(fs::equivalent(platform::ui::HelpBookPath(help.ToAnsi()),
                             EngineFile("LingoportIt.html")));
  // The popup topics beside it are staged too.
  EXPECT_TRUE(fs::is_regular_file(EngineFile("PopupTopics.txt")));
  EXPECT_TRUE(fs::is_regular_file(TranslatorFolder() + "/PopupTopics.txt"));
}

}  // namespace
}  // namespace stage
