// Lingoport's translation object over a staged installation: the real
// engine and dictionaries behind "Lingoport.VlmApplication", created by
// ProgID as a client does it.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "lingoport/interfaces.h"
#include "platform/component/bstr.h"
#include "platform/modules/locator.h"
#include "qob/engine_binding.h"
#include "qob_test/staged_install.h"
#include "stage/document_job.h"

namespace stage {
namespace {

namespace component = platform::component;
using component::Bstr;

// These are the direction numbers passed to the session's Open and to TranslateWithLingoport,
// English to Spanish.
constexpr int32_t kEnglish = 1;
constexpr int32_t kSpanish = 0;

// The fixture sets up the staged installation and then opens one English-to-Spanish session per
// test. Teardown goes the other way, so the session closes while its installation still exists.
class LingoportTranslationTest : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    // If the staged installation failed, no session is opened and session_ stays empty.
    if (HasFatalFailure()) return;
    std::string error;
    session_.emplace();
    ASSERT_TRUE(session_->Open(kEnglish, kSpanish, &error)) << error;
    // translation_ is borrowed from session_ and is not released here; it is only valid while
    // session_ holds a value.
    translation_ = session_->Translation();
    ASSERT_NE(translation_, nullptr);
  }
  void TearDown() override {
    // The pointer is cleared first because it points into the session that is reset next.
    translation_ = nullptr;
    session_.reset();  // CloseTranslate, before the installation goes
    StagedInstallFixture::TearDown();
  }

  using Call = bool (LingoportSession::*)(const std::string&, LingoportResult&, std::string*);
  // Run calls the chosen member through the pointer, passes back the result's ret_code and returns
  // its translation; a failed call is recorded but does not stop the test.
  std::string Run(Call call, const std::string& text, int32_t& ret_code) {
    LingoportResult result;
    std::string error;
    EXPECT_TRUE(((*session_).*call)(text, result, &error)) << error;
    ret_code = result.ret_code;
    return result.translation;
  }

  std::optional<LingoportSession> session_;
  lingoport::IVlmTranslation* translation_ = nullptr;  // session_'s
};

// Each case needs ret_code 1, a Spanish word in the output and no "house" left over, so a text
// that passed through untranslated fails.
TEST_F(LingoportTranslationTest, SentencesAndTextsTranslate) {
  struct Case {
    const char* what;
    Call call;
    std::string source;
    std::string expected;  // a piece of the translation
  };
  const Case cases[] = {
      {"sentence", &LingoportSession::TranslateSentence, "The house is big.", "casa"},
      {"plain text", &LingoportSession::TranslateText,
       "The house is big.\nThe dog sleeps in the kitchen.\n", "perro"},
      {"RTF", &LingoportSession::TranslateText,
       "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 The house is big.\\par The dog sleeps.\\par}",
       "casa"},
  };
  for (const Case& c : cases) {
    int32_t ret_code = 0;
    const std::string translated = Run(c.call, c.source, ret_code);
    EXPECT_EQ(ret_code, 1) << c.what;
    EXPECT_NE(translated.find(c.expected), std::string::npos) << c.what << ": " << translated;
    EXPECT_EQ(translated.find("house"), std::string::npos) << c.what << ": " << translated;
  }
  // The RTF stays RTF.
  int32_t ret_code = 0;
  // The RTF case is run again to check the form of the output: the "{\rtf1" header first and the
  // "\par" breaks kept.
  const std::string rtf = Run(&LingoportSession::TranslateText, cases[2].source, ret_code);
  EXPECT_TRUE(rtf.starts_with("{\\rtf1")) << rtf;
  EXPECT_NE(rtf.find("\\par"), std::string::npos) << rtf;
}

// The installation carries the language models beside the engine, so the
// language object proposes a direction from the text itself.
TEST_F(LingoportTranslationTest, ChoosesTheDirectionFromASample) {
  // Two model files, FWord and FSyll, must exist for each of the five languages in the shared
  // engine folder.
  for (const char* language : {"Es", "En", "It", "De", "Fr"}) {
    for (const char* model : {"FWord", "FSyll"}) {
      const std::string name = std::string(model) + language + ".dic";
      EXPECT_TRUE(std::filesystem::is_regular_file(Root() +
                                                   "/Common Files/Velmora Shared/Qob 7.0/" + name))
          << name;
    }
  }
  int32_t chosen = 0;
  std::string error;
  ASSERT_TRUE(session_->ChooseDirection(
      "The house is big and the dog sleeps in the kitchen of the family.", chosen, &error))
      << error;
  // An English sample must give the English-to-Spanish direction.
  EXPECT_EQ(DirectionName(chosen), "En2Es");
}

TEST_F(LingoportTranslationTest, DictionaryLookUpsSeeTheOpenPair) {
  int32_t direction = -1;
  // The handle is made for the direction the session opened, so the lookups below use that pair.
  ASSERT_EQ(translation_->GetCurrTrdLang(&direction), component::S_OK);
  intptr_t handle = -1;
  ASSERT_EQ(translation_->InitTranslation(direction, &handle), component::S_OK);
  intptr_t current = -1;
  translation_->GetTrdHandle(&current);
  // GetTrdHandle must report the handle that InitTranslation just made.
  EXPECT_EQ(current, handle);
  ASSERT_NE(handle, -1);
  ASSERT_NE(handle, 0);

  Bstr type, trad;
  // A lookup of "house" must give a word type and a translation that contains "casa".
  ASSERT_EQ(translation_->FindWordInDict(Bstr::FromAnsi("house").Get(), type.Put(), trad.Put()),
            component::S_OK);
  EXPECT_FALSE(type.ToAnsi().empty());
  EXPECT_NE(trad.ToAnsi().find("casa"), std::string::npos) << trad.ToAnsi();

  uint64_t gen_dict = 0;
  ASSERT_EQ(translation_->GetPtrGenDict(&gen_dict), component::S_OK);
  EXPECT_NE(gen_dict, 0u);
  // The engine the servers share, the copy already loaded in the process.
  const std::string engine = platform::modules::LocateModule("Qob");
  EXPECT_EQ(engine, EngineFile("libqob.so"));
  const platform::modules::Module module = platform::modules::Module::LoadFile(engine);
  qob::EngineBinding exports;
  ASSERT_TRUE(qob::BindEngine(module, &exports, {"QobGetWordDict"}));
  // The address from GetPtrGenDict is equal only when the server and this test use the same engine
  // instance and handle.
  EXPECT_EQ(gen_dict, reinterpret_cast<uint64_t>(exports.QobGetWordDict(handle)));
}

// The driver step's own function, given the same direction numbers, must give ret_code 1 and
// "casa" too.
TEST_F(LingoportTranslationTest, TheDriverStepTranslatesThroughLingoport) {
  LingoportResult result;
  std::string error;
  ASSERT_TRUE(TranslateWithLingoport("The house is big.\n", kEnglish, kSpanish, result, &error))
      << error;
  EXPECT_EQ(result.ret_code, 1);
  EXPECT_NE(result.translation.find("casa"), std::string::npos) << result.translation;
}

}  // namespace
}  // namespace stage
