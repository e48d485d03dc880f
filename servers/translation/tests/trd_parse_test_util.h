// Helpers of the TrdParse tests: objects over a module folder of the test's
// own, converter plug-ins copied into it, and calls that give plain values.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dict_test_util.h"
#include "module.h"
#include "platform/system/files.h"
#include "trd_parse.h"
#include "zip_writer.h"

namespace glosshub::testing {

// The bytes of a DOCX package holding one paragraph per text.
// `relationships` are more Relationship elements of the main part;
// `styles`, when given, the styles part in place of an empty one; `parts`
// more entries (the parts the relationships name).
inline std::string DocxPackage(const std::vector<std::string>& paragraphs,
                               const std::string& relationships = "",
                               const std::string& styles = "",
                               const std::vector<papyrin::testing::ZipEntry>& parts = {}) {
  const std::string ns =
      " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
      " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
  const std::string rels = "http://schemas.openxmlformats.org/package/2006/relationships";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  std::string body;
  for (const auto& p : paragraphs) body += "<w:p><w:r><w:t>" + p + "</w:t></w:r></w:p>";
  std::vector<papyrin::testing::ZipEntry> entries = {
      {"word/_rels/document.xml.rels",
       "<Relationships xmlns=\"" + rels + "\"><Relationship Id=\"rId1\" Type=\"" + rel +
           "styles\" Target=\"styles.xml\"/>" + relationships + "</Relationships>"},
      {"word/styles.xml", styles.empty() ? "<w:styles" + ns + "></w:styles>" : styles}};
  entries.insert(entries.end(), parts.begin(), parts.end());
  return papyrin::testing::WriteDocx(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document" + ns + "><w:body>" + body +
          "</w:body></w:document>",
      entries);
}

// An HtmlModify object that records what it is given.
class RecordingModify final : public platform::component::Object<IHtmlModify> {
 public:
  RecordingModify() : Object(CGlosshubModule::Counts()) {}
  std::vector<std::pair<std::string, int32_t>> infos;
  HRESULT SetOptions(int32_t) override { return platform::component::S_OK; }
  HRESULT SetInfo(BSTR info, int32_t sw) override {
    infos.emplace_back(platform::component::BstrToAnsi(info), sw);
    return platform::component::S_OK;
  }
  HRESULT AddTrdDomain(BSTR) override { return platform::component::S_OK; }
  HRESULT AddChgBase(BSTR, BSTR) override { return platform::component::S_OK; }
  HRESULT AddRE(BSTR, BSTR, BSTR) override { return platform::component::S_OK; }
  HRESULT ClearSetting() override { return platform::component::S_OK; }
  HRESULT Initialize() override { return platform::component::S_OK; }
  HRESULT ModifyTag(BSTR, BSTR*, VARIANT_BOOL) override { return platform::component::S_OK; }

 private:
  ~RecordingModify() override = default;
};

class TrdParseFixture : public ::testing::Test {
 protected:
  // The module folder, with its separator.
  std::string ModuleFolder() const { return folder_.path() + "/"; }
  std::string Path(const std::string& name) const { return folder_.path() + "/" + name; }

  ComPtr<ITrdParse> MakeParse() const {
    auto* object = new CTrdParse(CGlosshubModule::Counts(), ModuleFolder());
    ComPtr<ITrdParse> out;
    object->QueryInterface(ITrdParse::kIid, out.PutVoid());
    return out;
  }

  // Copies the built library `built` (as "libcvecho.so") into the module
  // folder as `name`.
  void Install(const std::string& built, const std::string& name) const {
    std::filesystem::copy_file(platform::system::testing::ProgramFolder() + "/" + built, Path(name),
                               std::filesystem::copy_options::overwrite_existing);
  }

  std::string WriteFile(const std::string& name, std::string_view bytes) const {
    EXPECT_TRUE(platform::system::WriteFileAtomic(Path(name), bytes));
    return Path(name);
  }

  static std::string Src(ITrdParse* p) {
    BSTR out = nullptr;
    p->GetSrcText(&out);
    return Take(out);
  }
  static std::string Id(ITrdParse* p) {
    BSTR out = nullptr;
    p->GetTextId(&out);
    return Take(out);
  }
  static std::string Trd(ITrdParse* p) {
    BSTR out = nullptr;
    p->GetTrdText(&out);
    return Take(out);
  }
  static bool FromFile(ITrdParse* p, const std::string& path) {
    VARIANT_BOOL ret = 5;
    EXPECT_EQ(p->SetTextFromFile(B(path).Get(), &ret), platform::component::S_OK);
    return ret == -1;
  }
  static bool Filtered(ITrdParse* p, const std::string& path, const std::string& filter) {
    VARIANT_BOOL ret = 5;
    p->SetTextAndFilter(B(path).Get(), B(filter).Get(), &ret);
    return ret == -1;
  }
  static int32_t Value(ITrdParse* p, int32_t type) {
    int32_t v = -99;
    p->GetValue(type, &v);
    return v;
  }

 private:
  platform::system::testing::TempFolder folder_;
};

}  // namespace glosshub::testing
