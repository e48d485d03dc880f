// The entry assistant's frame over the editor's logic: the page path by
// type group, the buttons, End and Cancel handing the group back, help.
#include "assistant_fixture.h"

namespace glossmith {
namespace {

using test::AssistantFixture;

class EntryAssistantTest : public AssistantFixture {};

using test::kEnd;
using test::kNext;
using test::kPrevious;

TEST_F(EntryAssistantTest, PathGoesThroughTheFinerPageOfTheTypeGroup) {
  struct Case {
    const char* word;
    int choice;      // control of the type page
    int finer_page;  // -1: straight to the meanings
  };
  const Case cases[] = {{"door", 195, -1}, {"to go", 198, kPageVerb}, {"red", 196, kPageAdjective},
                        {"eaten", 201, kPageParticiple}, {"eating", 202, kPageGerund},
                        {"then", 197, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    Start(c.word);
    EXPECT_EQ(Current(), kPageTypes);
    EXPECT_FALSE(ButtonEnabled(kPrevious));
    Click(kPageTypes, c.choice);
    Press(kNext);
    if (c.finer_page >= 0) {
      EXPECT_EQ(Current(), c.finer_page);
      EXPECT_TRUE(ButtonEnabled(kPrevious));
      Press(kNext);
    }
    EXPECT_EQ(Current(), kPageMeanings);
    Press(kPrevious);
    EXPECT_EQ(Current(), c.finer_page >= 0 ? c.finer_page : kPageTypes);
    window_.assistant->OnCancel();
  }
}

TEST_F(EntryAssistantTest, ButtonsFollowThePageAndEndWaitsForAGeneralMeaning) {
  Start();
  EXPECT_FALSE(ButtonEnabled(kEnd));
  Press(kNext);
  ASSERT_EQ(Current(), kPageMeanings);
  EXPECT_FALSE(ButtonEnabled(kEnd));
  Type(kPageMeanings, kFirstMeaningLine, "puerta");
  EXPECT_TRUE(ButtonEnabled(kEnd));
  for (int page : {kPageSubjectMeanings, kPageGenderNumber, kPageCommands}) {
    Press(kNext);
    EXPECT_EQ(Current(), page);
    EXPECT_TRUE(ButtonEnabled(kEnd)) << page;
  }
  EXPECT_FALSE(ButtonEnabled(kNext));
  Press(kNext);  // stays on the commands page
  EXPECT_EQ(Current(), kPageCommands);
  EXPECT_FALSE(ButtonEnabled(kNext));
  Press(kPrevious);
  EXPECT_EQ(Current(), kPageGenderNumber);
  EXPECT_TRUE(ButtonEnabled(kNext));

  // Help follows the page shown: its template, in the English block.
  frame().ShowContextHelp(0);
  frame().ShowContextHelp(7);
  EXPECT_EQ(help_, (std::vector<std::string>{"15:" + std::to_string(0x20000 + 2111),
                                             "14:7"}));
}

TEST_F(EntryAssistantTest, EndRightAfterTypingHandsOverWhatWasTyped) {
  // On the general meanings page, and on the subject meanings page.
  for (const bool subject : {false, true}) {
    SCOPED_TRACE(subject);
    Start();
    Press(kNext);
    Type(kPageMeanings, kFirstMeaningLine, "puerta");
    Type(kPageMeanings, kFirstMeaningLine + 1, "portal");
    if (subject) {
      Press(kNext);
      Type(kPageSubjectMeanings, kFirstMeaningLine, "compuerta");
      Type(kPageSubjectMeanings, kFirstNumberEdit, "3");
    }
    const size_t before = editor_.groups().size();
    Press(kEnd);
    EXPECT_EQ(frame().result(), 1);
    EXPECT_EQ(frame().group(), nullptr);
    EXPECT_EQ(window_.assistant_ends, 1);
    EXPECT_TRUE(window_.enabled);
    ASSERT_EQ(editor_.groups().size(), before + 1);
    const CWordTrad& added = LastGroup();
    EXPECT_EQ(added.type_index, 0);
    ASSERT_EQ(added.general.size(), 2u);
    EXPECT_EQ(added.general[1].text, "portal");
    if (subject) {
      ASSERT_EQ(added.subject.size(), 1u);
      EXPECT_EQ(added.subject[0].text, "compuerta");
      EXPECT_EQ(added.subject[0].speciality_index(), 3);
    }
    // The working group is freed: nothing reaches it any more, whatever
    // the window still reports (the sanitizers watch).
    const int page = Current();
    Type(page, kFirstMeaningLine, "tarde");
    LeaveLine(page, kFirstMeaningLine);
    Press(kEnd);
    Press(kPrevious);
    frame().OnCancel();
    frame().OnDestroy();
    EXPECT_EQ(editor_.groups().size(), before + 1);
    EXPECT_EQ(window_.assistant_ends, 1);
    window_.assistant_ends = 0;
  }
}

TEST_F(EntryAssistantTest, CancelHandsOverNothing) {
  Start();
  Press(kNext);
  Type(kPageMeanings, kFirstMeaningLine, "puerta");
  Press(kAssistantCancel);
  EXPECT_EQ(frame().result(), 2);
  EXPECT_TRUE(editor_.groups().empty());
  EXPECT_EQ(editor_.edited_group(), nullptr);
  EXPECT_TRUE(window_.enabled);
  Press(kEnd);
  EXPECT_TRUE(editor_.groups().empty());
}

}  // namespace
}  // namespace glossmith
