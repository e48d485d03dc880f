// The entry assistant's type and meaning pages over fake controls.
#include "assistant_fixture.h"
#include "fake_application.h"
#include "glossmith/word_trad.h"

namespace glossmith {
namespace {

using test::AssistantFixture;
using test::FakeControls;

class AssistantPagesTest : public AssistantFixture {};

using test::kNext;
using test::Meaning;
// Control ids of the adjective and verb radios on the type page.
constexpr int kAdjectiveChoice = 196, kVerbChoice = 198;

// The mask leaves only the adjective radio enabled. A group already of type 10 keeps it when that
// radio is clicked, and only radio 205 on the adjective page changes it, to 1.
TEST_F(AssistantPagesTest, OnlyAllowedTypesAreOfferedAndAFinerTypeIsKept) {
  Start("red", 1, [](CWordTrad& group) {
    group.allowed_types = kAdjectiveGroup;
    group.type_index = 10;  // a static adjective already
  });
  FakeControls& types = Controls(kPageTypes);
  for (const TypeChoice& choice : CAsistTypes::Choices())
    EXPECT_EQ(types.controls[choice.control].enabled, choice.control == kAdjectiveChoice)
        << choice.control;
  EXPECT_TRUE(types.controls[kAdjectiveChoice].checked);
  // The hint comes from the editor's catalogue, so the test reads it through editor_.Text.
  EXPECT_EQ(types.controls[kTypeHint].text, editor_.Text(kStrTypeDescriptions + 1));
  // The heading shows the headword in capitals.
  EXPECT_EQ(types.controls[kHeading].text,
            "Specify which is the grammar function that is going to play the meaning of word "
            "\"RED\".");
  Click(kPageTypes, kAdjectiveChoice);
  EXPECT_EQ(frame().group()->type_index, 10);

  Press(kNext);
  ASSERT_EQ(Current(), kPageAdjective);
  FakeControls& adjective = Controls(kPageAdjective);
  EXPECT_TRUE(adjective.controls[206].checked);
  EXPECT_FALSE(adjective.controls[205].checked);
  EXPECT_EQ(frame().group()->type_index, 10);
  Click(kPageAdjective, 205);
  EXPECT_EQ(frame().group()->type_index, 1);
}

TEST_F(AssistantPagesTest, VerbChoiceFollowsTheSourceLanguagesInfinitive) {
  struct Case {
    int language;
    const char* headword;  // Windows-1252
    bool verb;
  };
  // Each case pairs a source language and headword with whether the verb radio is enabled; the
  // same word can differ by language, as "parlare" with 2 but not with 0.
  const Case cases[] = {
      {1, "to go", true},     {1, "go", false},        {0, "hablar", true},
      {0, "lavarse", true},   {0, "re\xEDr", true},    {0, "parlare", false},
      {0, "casa", false},     {2, "parlare", true},    {2, "hablar", false},
      {2, "costruire", true}, {2, "porre", true},      {3, "gehen", true},
      {4, "aller", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.headword);
    Start(c.headword, c.language);
    EXPECT_EQ(Controls(kPageTypes).controls[kVerbChoice].enabled, c.verb) << c.language;
    // Never a choice turned off is the one selected.
    if (!c.verb) {
      EXPECT_FALSE(Controls(kPageTypes).controls[kVerbChoice].checked);
    }
    frame().OnCancel();
  }
  // Only verbs allowed and no infinitive: nothing is chosen for the user.
  Start("go", 1, [](CWordTrad& group) {
    group.allowed_types = kVerbGroup;
    group.type_index = 3;
  });
  EXPECT_FALSE(Controls(kPageTypes).controls[kVerbChoice].checked);
}

TEST_F(AssistantPagesTest, EmptiedLineRemovesItsMeaningAndTheNextMoveUp) {
  Start("door", 1, [](CWordTrad& group) {
    group.general = {Meaning("puerta"), Meaning("portal"), Meaning("portezuela")};
    group.general[2].gender = 1;
  });
  Press(kNext);
  FakeControls& lines = Controls(kPageMeanings);
  for (int n = 0; n < kGeneralLines; ++n)
    EXPECT_EQ(lines.controls[kFirstMeaningLine + n].shown, n <= 3) << n;
  EXPECT_EQ(lines.controls[kFirstMeaningLine].limit, kMeaningChars);
  EXPECT_EQ(lines.controls[kHeading].text,
            "Write the possible meanings of the word  <DOOR> as <NOUN.>.");

  Type(kPageMeanings, kFirstMeaningLine + 1, "");
  // Trailing empty lines hide up to the one below the last text.
  for (int n = 0; n < kGeneralLines; ++n)
    EXPECT_EQ(lines.controls[kFirstMeaningLine + n].shown, n <= 3) << n;
  Press(kNext);
  const CWordTrad& group = *frame().group();
  ASSERT_EQ(group.general.size(), 2u);
  EXPECT_EQ(group.general[1].text, "portezuela");
  EXPECT_EQ(group.general[1].gender, 1);

  // Emptying every line leaves no meaning and End off.
  Press(130);
  Type(kPageMeanings, kFirstMeaningLine, "");
  Type(kPageMeanings, kFirstMeaningLine + 2, "");
  // 224 is End, which turns off once no meaning is left.
  EXPECT_FALSE(window_.windows->control(224).enabled);
  EXPECT_FALSE(lines.controls[kFirstMeaningLine + 1].shown);
  EXPECT_TRUE(lines.controls[kFirstMeaningLine].shown);
}

// A forbidden character gives one message when the line is left, and the focus and text both stay
// in the line; valid text gives no message.
TEST_F(AssistantPagesTest, RefusedCharactersKeepTheFocusInTheirLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"ca#sa", "Character '#' is illegal for meanings of a word."},
      {"la \"casa\"", "Character '\"' is illegal for meanings of a word."},
      {"casa}", "Character '}' is illegal for meanings of a word."},
      {"casa{", "Character '{' is illegal for meanings of a word."},
  };
  Start();
  Press(kNext);
  Press(kNext);  // both meaning pages refuse alike
  for (const int page : {kPageMeanings, kPageSubjectMeanings}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      FakeControls& lines = Controls(page);
      lines.messages.clear();
      Type(page, kFirstMeaningLine, c.text);
      LeaveLine(page, kFirstMeaningLine);
      EXPECT_EQ(lines.messages, std::vector<std::string>{c.message});
      EXPECT_EQ(lines.focused, kFirstMeaningLine);
      EXPECT_EQ(lines.controls[kFirstMeaningLine].text, c.text);
    }
    Type(page, kFirstMeaningLine, "casa");
    Controls(page).messages.clear();
    LeaveLine(page, kFirstMeaningLine);
    EXPECT_TRUE(Controls(page).messages.empty());
  }
}

// Typing 70 characters keeps kMeaningChars of them, while a 70-character meaning from the group is
// stored whole on both pages because its line was never typed in.
TEST_F(AssistantPagesTest, TypedTextIsCutButAnUntouchedLongMeaningSurvives) {
  const std::string long_meaning(70, 'a');
  Start("door", 1, [&](CWordTrad& group) {
    group.general = {Meaning(long_meaning)};
    group.subject = {Meaning(long_meaning)};
  });
  Press(kNext);
  Type(kPageMeanings, kFirstMeaningLine + 1, std::string(70, 'b'));
  Press(kNext);
  const CWordTrad& group = *frame().group();
  ASSERT_EQ(group.general.size(), 2u);
  EXPECT_EQ(group.general[0].text, long_meaning);
  EXPECT_EQ(group.general[1].text, std::string(kMeaningChars, 'b'));
  Press(kNext);  // the subject page alike
  ASSERT_EQ(group.subject.size(), 1u);
  EXPECT_EQ(group.subject[0].text, long_meaning);
}

// Checks the subject page: a number edit and a defines check per line, and the list that links
// numbers to names.
TEST_F(AssistantPagesTest, SpecialityNumbersAndTheSubjectList) {
  test::FakeApplication application;
  application.specialities = {"MD", "LW", "CO"};
  editor_.SetApplication(&application);
  Start("door", 1, [](CWordTrad& group) {
    group.subject = {Meaning("cura"), Meaning("juicio")};
    group.subject[0].set_unlisted_field("ZZ");
    group.subject[1].set_speciality_index(2);
    group.subject[1].defines_type = 1;
  });
  Press(kNext);
  Type(kPageMeanings, kFirstMeaningLine, "puerta");
  Press(kNext);
  ASSERT_EQ(Current(), kPageSubjectMeanings);
  FakeControls& page = Controls(kPageSubjectMeanings);
  // Names by number from 0: the fake has none for 0, so the list is empty
  // and no number selects.
  EXPECT_TRUE(page.controls[kSubjectList].items.empty());
  EXPECT_EQ(page.controls[kFirstNumberEdit + 1].text, "2");
  EXPECT_TRUE(page.controls[kFirstDefinesCheck + 1].checked);
  EXPECT_EQ(page.controls[kFirstNumberEdit].limit, kNumberChars);
  for (int n = 0; n < kSubjectLines; ++n)
    EXPECT_EQ(page.controls[kFirstLineRadio + n].shown, n <= 2) << n;

  // Filled by hand so that list items line up with speciality numbers 0 to 3.
  page.controls[kSubjectList].items = {"General", "Medicine", "Law", "Computing"};
  // A choice in the list goes into the line whose radio is checked.
  Click(kPageSubjectMeanings, kFirstLineRadio + 1);
  EXPECT_EQ(page.focused, kFirstMeaningLine + 1);
  EXPECT_EQ(page.controls[kSubjectList].selection, 2);
  page.controls[kSubjectList].selection = 3;
  Page(kPageSubjectMeanings).OnControl(kSubjectList, ControlEvent::kSelection);
  // Choosing item 3 writes 3 into the line whose radio is checked, and the other radio clears.
  EXPECT_EQ(page.controls[kFirstNumberEdit + 1].text, "3");
  EXPECT_FALSE(page.controls[kFirstLineRadio].checked);

  // A number that is not one: message, no selection, and 0 when left.
  Type(kPageSubjectMeanings, kFirstMeaningLine + 2, "vista");
  Type(kPageSubjectMeanings, kFirstNumberEdit + 2, "x1");
  EXPECT_EQ(page.messages, std::vector<std::string>{"Incorrect value.\nSpecialty must be a number."});
  EXPECT_EQ(page.controls[kSubjectList].selection, -1);
  Type(kPageSubjectMeanings, kFirstNumberEdit + 2, "");
  // An empty number selects item 0, and 7 has no item.
  EXPECT_EQ(page.controls[kSubjectList].selection, 0);
  Type(kPageSubjectMeanings, kFirstNumberEdit + 2, "7");
  EXPECT_EQ(page.controls[kSubjectList].selection, -1);
  // Left as "x1", the number is stored as 0, as subject[2] shows.
  Type(kPageSubjectMeanings, kFirstNumberEdit + 2, "x1");

  Press(kNext);
  const CWordTrad& group = *frame().group();
  ASSERT_EQ(group.subject.size(), 3u);
  // The field the list lacked stays while its number stays 0.
  EXPECT_EQ(group.subject[0].unlisted_field(), "ZZ");
  EXPECT_EQ(group.subject[1].speciality_index(), 3);
  EXPECT_EQ(group.subject[1].defines_type, 1);
  EXPECT_EQ(group.subject[2].text, "vista");
  EXPECT_EQ(group.subject[2].speciality_index(), 0);
  // Detached so that the editor holds no pointer to the local application after the test.
  editor_.SetApplication(nullptr);
}

}  // namespace
}  // namespace glossmith
