/*
 * These tests exercise the language-identification object through a fake host, which answers from
 * a shared HostState and records the dialogs and captions it is asked for. The fixture creates the
 * object through its class factory and releases it in TearDown. The object answers -1 until Init
 * hands it a host, and calling Init again builds a new FakeHost, so changes to state_ such as
 * dict_path only take effect after that call. The helpers preset results to 0x5555, so an output
 * the object never writes shows up in the checks. The last test checks the real
 * ApplicationLanguageHost over an application object.
 */
#include "language/vlm_language.h"
#include "directions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "options/direction_list.h"
#include "platform/component/bstr.h"
#include "support/module.h"
#include "test_support.h"

namespace lingoport {
namespace {

using platform::component::Bstr;
using platform::component::E_FAIL;
using platform::component::S_OK;

constexpr const char* kEnglish = "the house of my father is near the school";
constexpr const char* kSpanish =
    "cuando llegamos a la ciudad, el hermano de mi madre nos estaba esperando en su casa";

// What the application and the options answer, and what they were asked.
struct HostState {
  std::string dict_path;
  std::string web_service_url;
  bool dictionaries_ok = true;
  int32_t current = kEn2Es;
  std::set<int32_t> dictionaries;
  std::vector<int32_t> directions;
  int32_t selected = 0x7777;  // what the dialog answers
  int downloads_offered = 0;
  std::vector<int32_t> captions;
  // Each record holds the dialog id, the save flag as 0 or 1, and the proposed direction.
  std::vector<std::vector<int32_t>> dialogs;  // dialog, save, proposed
};

// The host holds only a reference to the state. state_ outlives it because the object that owns
// the host is released in TearDown, which runs before the fixture's members are destroyed.
class FakeHost final : public LanguageHost {
 public:
  explicit FakeHost(HostState& state) : s_(state) {}
  std::string DictPath() override { return s_.dict_path; }
  std::string WebServiceUrl() override { return s_.web_service_url; }
  bool CheckDictionaries() override { return s_.dictionaries_ok; }
  void OfferDownload() override { ++s_.downloads_offered; }
  int32_t CurrentDirection() override { return s_.current; }
  bool DictionaryExists(int32_t trd_lang) override { return s_.dictionaries.count(trd_lang) != 0; }
  std::vector<int32_t> Directions() override { return s_.directions; }
  void SetCaption(int32_t id) override { s_.captions.push_back(id); }
  int32_t SelectDirection(int32_t dialog, bool save, int32_t proposed) override {
    s_.dialogs.push_back({dialog, save ? 1 : 0, proposed});
    return s_.selected;
  }

 private:
  HostState& s_;
};

class VlmLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state_.dict_path = std::string(QOB_TEST_BINARY_DIR) + "/data";
    IUnknown* unknown = nullptr;
    ASSERT_EQ(CVlmLanguage::ClassObject()->CreateInstance(nullptr, IVlmLanguage::kIid,
                                                          reinterpret_cast<void**>(&unknown)),
              S_OK);
    // The output was written as an IVlmLanguage*, so it is read back as that type before the
    // downcast to the class.
    language_ = static_cast<CVlmLanguage*>(reinterpret_cast<IVlmLanguage*>(unknown));
  }
  void TearDown() override {
    if (language_) language_->Release();
  }
  void Init() { language_->InitWithHost(std::make_unique<FakeHost>(state_)); }

  int32_t TextLanguage(const char* text) {
    int32_t result = 0x5555;
    EXPECT_EQ(language_->GetTextLanguage(Bstr::FromAnsi(text).Get(), &result), S_OK);
    return result;
  }
  int32_t TrdLanguage(const char* text) {
    int32_t result = 0x5555;
    EXPECT_EQ(language_->GetTrdLanguage(Bstr::FromAnsi(text).Get(), &result), S_OK);
    return result;
  }
  int32_t SelTrdLanguage(const char* text) {
    int32_t result = 0x5555;
    EXPECT_EQ(language_->SelTrdLanguage(Bstr::FromAnsi(text).Get(), &result), S_OK);
    return result;
  }

  HostState state_;
  CVlmLanguage* language_ = nullptr;
};

TEST_F(VlmLanguageTest, InitTakesTheModelFolderFromTheOptionsElseTheServerFolder) {
  // Init without a host fails.
  EXPECT_EQ(language_->Init(nullptr), E_FAIL);
  Init();
  // With a folder given, that folder is used and five languages are loaded from it. Once the path
  // is cleared, a non-empty default folder is used.
  EXPECT_EQ(language_->Identifier().ModelFolder(), state_.dict_path);
  EXPECT_EQ(language_->Identifier().Languages().size(), 5u);
  state_.dict_path.clear();
  Init();
  EXPECT_FALSE(language_->Identifier().ModelFolder().empty());
}

TEST_F(VlmLanguageTest, GatesGiveMinusOne) {
  EXPECT_EQ(TextLanguage(kSpanish), -1);  // not initialised
  Init();
  EXPECT_EQ(TextLanguage(kSpanish), kEs);
  // An empty text still yields a language, not -1.
  EXPECT_EQ(TextLanguage(""), kEs);  // an empty text: the first language

  state_.web_service_url = "https://translate.example/api";
  // A web-service address in the options alone disables detection.
  EXPECT_EQ(TextLanguage(kSpanish), -1);
  state_.web_service_url.clear();

  state_.dictionaries_ok = false;
  // When the dictionary check fails the answer is -1, yet no download is offered.
  EXPECT_EQ(TextLanguage(kSpanish), -1);
  state_.dictionaries_ok = true;
  EXPECT_EQ(state_.downloads_offered, 0);

  platform::system::testing::TempFolder empty;
  state_.dict_path = empty.path();
  // Init must run again so that the identifier reloads from the empty folder. Finding no models
  // gives -1 and offers exactly one download.
  Init();
  EXPECT_EQ(TextLanguage(kSpanish), -1);
  EXPECT_EQ(state_.downloads_offered, 1);

  // Once detached from its application the object answers as never set up.
  state_.dict_path = std::string(QOB_TEST_BINARY_DIR) + "/data";
  Init();
  language_->Detach();
  EXPECT_EQ(TextLanguage(kSpanish), -1);
  EXPECT_EQ(TrdLanguage(kSpanish), -1);
  EXPECT_EQ(SelTrdLanguage(kSpanish), -1);
  EXPECT_TRUE(state_.dialogs.empty());
}

// For English text the current direction stands. For Spanish text the reverse of the current
// direction is preferred. Failing that, the first direction in list order that starts from Spanish
// and has a dictionary is taken, otherwise the current one. Text that cannot be identified gives
// -1.
TEST_F(VlmLanguageTest, ProposesADirectionForTheText) {
  Init();
  state_.current = kEn2Es;
  state_.directions = {kEs2It, kEn2Es, kEs2En};
  state_.dictionaries = {kEn2Es, kEs2En, kEs2It};
  EXPECT_EQ(TrdLanguage(kEnglish), kEn2Es);
  EXPECT_EQ(TrdLanguage(kSpanish), kEs2En);  // the current one reversed
  state_.dictionaries = {kEn2Es, kEs2It};
  EXPECT_EQ(TrdLanguage(kSpanish), kEs2It);  // the first listed from Spanish
  state_.dictionaries = {kEn2Es};
  EXPECT_EQ(TrdLanguage(kSpanish), kEn2Es);  // none fits: the current one
  state_.current = kIt2Es;
  state_.dictionaries = {kIt2Es};
  EXPECT_EQ(TrdLanguage(kEnglish), kIt2Es);
  EXPECT_EQ(TrdLanguage(" ;; "), -1);
}

// SetSelLangDialog(105) applies only to the next SelTrdLanguage. The records show 1403 for both
// later calls, including the one after 77 was set. The save flag is always 1, the dialog's answer
// is returned unchanged (including -1 on cancel) and each call sets caption -1.
TEST_F(VlmLanguageTest, SelectionDialogLastsForOneCall) {
  Init();
  state_.current = kEn2Es;
  state_.dictionaries = {kEn2Es, kEs2En};
  EXPECT_EQ(language_->SetSelLangDialog(105), S_OK);
  EXPECT_EQ(SelTrdLanguage(kSpanish), 0x7777);
  EXPECT_EQ(SelTrdLanguage(" ;; "), 0x7777);  // undecided: the current one proposed
  EXPECT_EQ(language_->SetSelLangDialog(77), S_OK);
  state_.selected = -1;  // cancelled
  EXPECT_EQ(SelTrdLanguage(kEnglish), -1);
  EXPECT_EQ(state_.dialogs, (std::vector<std::vector<int32_t>>{
                                {105, 1, kEs2En}, {1403, 1, kEn2Es}, {1403, 1, kEn2Es}}));
  EXPECT_EQ(state_.captions, (std::vector<int32_t>{-1, -1, -1}));
}

TEST_F(VlmLanguageTest, IsAClassOfTheServer) {
  // The class must appear in the module's class table with a class object, and an instance must
  // also answer for IAppCompanion. The reference that QueryInterface adds is released.
  const LingoportClass* row = CLingoportModule::Find(CLSID_VlmLanguage);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->class_object, nullptr);
  IUnknown* companion = nullptr;
  EXPECT_EQ(language_->QueryInterface(IAppCompanion::kIid, reinterpret_cast<void**>(&companion)),
            S_OK);
  ASSERT_NE(companion, nullptr);
  companion->Release();
}

// The host over a real application object hands over the options'
// dictionary folder and the web-service address (the texts of [out] calls
// read after the call).
class LanguageHostTest : public testing::AppFixture {};

TEST_F(LanguageHostTest, HostReadsTheDictionaryFolderAndWebServiceOfTheApplication) {
  // Set before the application is made, so that the fake options report this folder when the host
  // asks through them.
  Log().dict_path = Path("dictionaries");
  WriteSettings("[Options]\r\nWebServiceUrl = https://ws.example.com\r\n");
  ComPtr<IVlmApplication> app = NewApp();
  Identify(app, 2, 1);
  ComPtr<IAppOptions> options;
  ASSERT_EQ(app->GetIAppOptions(options.Put()), S_OK);
  ApplicationLanguageHost host(app.Get(), options.Get());
  EXPECT_EQ(host.DictPath(), Path("dictionaries"));
  EXPECT_EQ(host.WebServiceUrl(), "https://ws.example.com");
}

}  // namespace
}  // namespace lingoport
