#include "qob/statistics/translation_unit.h"

#include <gtest/gtest.h>

#include "platform/archive/serializable.h"

namespace qob {
namespace {

using platform::archive::ClassRegistry;

// Both units are made by their class names, as the engine's other objects
// are, and a unit made that way holds its six empty sentence units.
TEST(TranslationUnitTest, UnitsAreMadeByTheirClassNames) {
  for (const char* name : {"CSentenceUnit", "CTranslationUnit"}) {
    SCOPED_TRACE(name);
    const platform::archive::ClassInfo* info = ClassRegistry::Find(name);
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->name, name);
  }
  auto object = ClassRegistry::Create("CTranslationUnit");
  auto* unit = dynamic_cast<CTranslationUnit*>(object.get());
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(&unit->GetClass(), &CTranslationUnit::StaticClass());
  for (int language = 0; language < CTranslationUnit::kLanguageCount; ++language) {
    const CSentenceUnit* sentence = unit->Unit(language);
    ASSERT_NE(sentence, nullptr) << language;
    EXPECT_STREQ(sentence->GetClass().name, "CSentenceUnit");
    EXPECT_TRUE(sentence->Text.empty());
    EXPECT_EQ(sentence->Value, 0);
  }
  EXPECT_EQ(unit->Unit(-1), nullptr);
  EXPECT_EQ(unit->Unit(CTranslationUnit::kLanguageCount), nullptr);
}

// Clear empties what the reader filled, each unit keeping its place.
TEST(TranslationUnitTest, ClearEmptiesEveryUnit) {
  CTranslationUnit unit;
  unit.Text = "entry";
  unit.Unit(1)->Text = "the house";
  unit.Unit(1)->Value = 7;
  unit.Unit(0)->Texts[2] = "casa";
  const CSentenceUnit* english = unit.Unit(1);
  unit.Clear();
  EXPECT_EQ(unit.Unit(1), english);
  EXPECT_TRUE(unit.Text.empty());
  EXPECT_TRUE(english->Text.empty());
  EXPECT_EQ(english->Value, 0);
  EXPECT_TRUE(unit.Unit(0)->Texts[2].empty());
}

}  // namespace
}  // namespace qob
