// The word processor host through the interfaces an add-in uses.
#include "component_fixture.h"
#include "host_test_support.h"
#include "office_hosts/memory/fixture.h"
#include "office_hosts/memory/word_host.h"
#include "office_hosts/word.h"
#include "platform/component/error_info.h"
#include "platform/system/paths.h"

namespace office_hosts_test {
namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;
using platform::component::ComPtr;
using platform::component::TakeErrorDescription;
using platform::component::VARIANT_FALSE;
using platform::component::VARIANT_TRUE;
namespace ui = platform::ui;

// The text a member gives through a BSTR.
template <class Getter>
std::string ReadText(Getter&& get) {
  // The pointer starts as null, so that nothing stray is taken over if the getter fails without
  // writing it.
  BSTR text = nullptr;
  EXPECT_EQ(get(&text), S_OK);
  // Attach takes over the string, so it is freed when this function returns.
  auto owned = Bstr::Attach(text);
  return BstrToAnsi(owned.Get());
}

// Word-processor tests. Each test opens its fixture with Open and then drives the host only
// through the interfaces of the application kept in app_.
class WordHostTest : public HostTest {
 protected:
  // A host on the fixture `text`, with its application as its own interface.
  void Open(const std::string& text, const std::string& name = "letter.txt") {
    std::string error;
    // WriteFixture writes `text` to a file of that name in the test folder and gives its path. A
    // later Open in the same test replaces host_.
    host_ = WordHost::Open(WriteFixture(name, text), &error);
    ASSERT_NE(host_, nullptr) << error;
    // The application is queried for the word processor's own interface, and every helper below
    // goes through it.
    ASSERT_EQ(host_->Application()->QueryInterface(IWordApplication::kIid, app_.PutVoid()), S_OK);
  }
  // The selection is fetched again on each call, so it always belongs to whichever document is
  // active at that moment.
  ComPtr<ISelection> Selection() {
    ComPtr<ISelection> selection;
    EXPECT_EQ(app_->get_Selection(selection.Put()), S_OK);
    return selection;
  }
  ComPtr<IWordDocument> Active() {
    ComPtr<IWordDocument> doc;
    EXPECT_EQ(app_->get_ActiveDocument(doc.Put()), S_OK);
    return doc;
  }
  ComPtr<IWordBasic> Basic() {
    ComPtr<IWordBasic> basic;
    EXPECT_EQ(app_->get_WordBasic(basic.Put()), S_OK);
    return basic;
  }
  std::string SelectedText() { return ReadText([&](BSTR* t) { return Selection()->get_Text(t); }); }
  // Both ends start at -1, so a getter that fails without writing shows up in the returned pair.
  std::pair<int32_t, int32_t> SelectedSpan() {
    int32_t s = -1, e = -1;
    auto selection = Selection();
    EXPECT_EQ(selection->get_Start(&s), S_OK);
    EXPECT_EQ(selection->get_End(&e), S_OK);
    return {s, e};
  }
  // The active document's main story, whole.
  std::string Story() {
    ComPtr<IWordRange> content;
    EXPECT_EQ(Active()->get_Content(content.Put()), S_OK);
    return ReadText([&](BSTR* t) { return content->get_Text(t); });
  }
  // The language of [start, end). Judging by the tests, a span that mixes languages gives
  // kWdUndefined.
  int32_t LanguageOf(int32_t start, int32_t end) {
    ComPtr<IWordRange> range;
    EXPECT_EQ(Active()->Range(start, end, range.Put()), S_OK);
    int32_t id = 0;
    EXPECT_EQ(range->get_LanguageID(&id), S_OK);
    return id;
  }
  void Type(const std::string& text) {
    auto b = Bstr::FromAnsi(text);
    ASSERT_EQ(Selection()->TypeText(b.Get()), S_OK);
  }
  // The first match of `what` in the story as the selection.
  void SelectText(const std::string& what) {
    // Offsets in the story string are used directly as character positions. This holds because a
    // paragraph mark is the single character '\r' in both.
    const size_t at = Story().find(what);
    ASSERT_NE(at, std::string::npos) << what;
    ASSERT_EQ(Selection()->SetRange(static_cast<int32_t>(at), static_cast<int32_t>(at + what.size())), S_OK);
  }
  // Every option is reset, so settings left by an earlier search cannot change this one. The
  // search runs forward, stops at the end without wrapping, and leaves every match option off.
  void SetFind(IFind& find, const std::string& text, const std::string& replacement) {
    auto t = Bstr::FromAnsi(text), r = Bstr::FromAnsi(replacement);
    ComPtr<IReplacement> rep;
    ASSERT_EQ(find.ClearFormatting(), S_OK);
    ASSERT_EQ(find.put_Text(t.Get()), S_OK);
    ASSERT_EQ(find.get_Replacement(rep.Put()), S_OK);
    ASSERT_EQ(rep->ClearFormatting(), S_OK);
    ASSERT_EQ(rep->put_Text(r.Get()), S_OK);
    ASSERT_EQ(find.put_Forward(VARIANT_TRUE), S_OK);
    ASSERT_EQ(find.put_Wrap(kWdFindStop), S_OK);
    // A loop over pointers to the put members, each called on `find` with false.
    for (auto put : {&IFind::put_Format, &IFind::put_MatchCase, &IFind::put_MatchWholeWord, &IFind::put_MatchWildcards,
                     &IFind::put_MatchSoundsLike, &IFind::put_MatchAllWordForms}) {
      ASSERT_EQ((find.*put)(VARIANT_FALSE), S_OK);
    }
  }
  ComPtr<IFind> Find() {
    ComPtr<IFind> find;
    EXPECT_EQ(Selection()->get_Find(find.Put()), S_OK);
    return find;
  }
  // All open documents' fixture texts joined in order, which shows what a save would write.
  std::string Dump() {
    std::string out;
    for (const auto& text : host_->DocumentTexts()) out += text;
    return out;
  }

  // Recreated by each Open, and destroyed after the test body ends unless a test resets it itself.
  std::unique_ptr<WordHost> host_;
  // Kept in step with host_ by Open.
  ComPtr<IWordApplication> app_;
};

TEST_F(WordHostTest, AnswersAsTheWordProcessorAndSharesTheKit) {
  Open("Hello.\n");
  auto office = ComPtr<IOfficeApplication>();
  ASSERT_EQ(app_->QueryInterface(IOfficeApplication::kIid, office.PutVoid()), S_OK);
  EXPECT_EQ(ReadText([&](BSTR* t) { return office->get_Name(t); }), "Microsoft Word");
  ComPtr<IExcelApplication> excel;
  // The word processor's application does not answer to the spreadsheet's interface.
  EXPECT_NE(app_->QueryInterface(IExcelApplication::kIid, excel.PutVoid()), S_OK);
  EXPECT_EQ(host_->kind().number, 1);
  ComPtr<ICommandBar> menu;
  auto name = Bstr::FromAnsi("Menu Bar");
  // The command bars reached through the host already hold one named "Menu Bar".
  ASSERT_EQ(host_->CommandBars()->ItemByName(name.Get(), menu.Put()), S_OK);
  ComPtr<ITemplate> normal;
  ASSERT_EQ(app_->get_NormalTemplate(normal.Put()), S_OK);
  EXPECT_FALSE(ReadText([&](BSTR* t) { return normal->get_FullName(t); }).empty());
}

TEST_F(WordHostTest, SentRightEndsEachKindOfSentence) {
  Open("Hello there. How are you?  Fine!\n\nNo stop here\n#table\nCell one. More\tx\n#end-table\n");
  const struct {
    const char* from;  // the selection starts where this text does
    const char* sentence;
  } cases[] = {
      {"there", "there. "},
      {"How", "How are you?  "},
      {"Fine", "Fine!"},
      {"\r\rNo", "\r"},  // a paragraph mark alone, before a paragraph mark
      {"\rNo", "\r"},    // the empty paragraph
      {"No stop", "No stop here"},
      {"More", "More"},  // stops at the cell's end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    // The selection is placed as an insertion point where the case's text starts. Because Story()
    // uses '\r' for paragraph marks, "\r\rNo" finds the mark that ends "Fine!".
    const auto at = static_cast<int32_t>(Story().find(c.from));
    ASSERT_EQ(Selection()->SetRange(at, at), S_OK);
    int32_t result = 0;
    // SentRight(1, 1) extends over one sentence and answers -1. Cases show that a sentence takes
    // its trailing blanks along, and that a sentence ending at a paragraph mark or a cell end
    // stops there.
    ASSERT_EQ(Basic()->SentRight(1, 1, &result), S_OK);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(SelectedText(), c.sentence);
    // Extending never moves the start of the selection.
    EXPECT_EQ(SelectedSpan().first, at);
  }
  // Moving (select 0) leaves an insertion point after the sentence.
  ASSERT_EQ(Selection()->SetRange(0, 0), S_OK);
  int32_t result = 0;
  ASSERT_EQ(Basic()->SentRight(1, 0, &result), S_OK);
  // "Hello there. " is 13 characters, so the insertion point lands at 13. Its text is the next
  // character, the "H" of "How".
  EXPECT_EQ(SelectedSpan(), std::make_pair(13, 13));
  EXPECT_EQ(SelectedText(), "H");
}

TEST_F(WordHostTest, SelInfoTellsWhetherTheSelectionIsInATable) {
  Open("Before\n#table\na\tb\nc\td\n#end-table\nAfter\n");
  int32_t info = 0;
  // Each case selects the first match of its text. "b" and "d" lie in cells, while "Before" and
  // "After" lie outside the table.
  for (const auto& [text, in_table] : {std::pair{"Before", 0}, {"b", -1}, {"d", -1}, {"After", 0}}) {
    SelectText(text);
    // Queried with 12, SelInfo answers -1 inside a table and 0 outside it.
    ASSERT_EQ(Basic()->SelInfo(12, &info), S_OK);
    EXPECT_EQ(info, in_table) << text;
  }
  // An info number the host does not build fails and leaves an error description behind.
  EXPECT_EQ(Basic()->SelInfo(13, &info), kHostError);
  EXPECT_FALSE(TakeErrorDescription().empty());
}

TEST_F(WordHostTest, TypeTextReplacesTheSelectionAndTheLanguageFollowsTheEdit) {
  // The fixture gives "there", characters 6 to 11 of the main story, language 3082. All other text
  // has the language 1033 that the expectations below show.
  Open("#text-language\tmain\t6\t11\t3082\nHello there and more.\n");
  SelectText("there");
  Type("everybody");
  EXPECT_EQ(Story(), "Hello everybody and more.\r");
  // Typing "everybody" over [6, 11) leaves an insertion point at 6 + 9 = 15.
  EXPECT_EQ(SelectedSpan(), std::make_pair(15, 15));
  EXPECT_EQ(LanguageOf(6, 15), 3082);  // the new text, all of it
  EXPECT_EQ(LanguageOf(15, 25), 1033);  // and nothing behind it
  EXPECT_EQ(LanguageOf(0, 6), 1033);
  // A range spanning both languages has no single language.
  EXPECT_EQ(LanguageOf(0, 25), kWdUndefined);

  // A language put on an insertion point is that of the next text typed.
  auto selection = Selection();
  ASSERT_EQ(selection->put_LanguageID(1036), S_OK);
  Type("!");
  // "!" goes in at 15 with the language set on the insertion point, and the blank after it keeps
  // its own.
  EXPECT_EQ(LanguageOf(15, 16), 1036);
  EXPECT_EQ(LanguageOf(16, 17), 1033);
  SelectText("more");
  ASSERT_EQ(selection->put_LanguageID(1031), S_OK);
  // "Hello everybody! and " is 21 characters, so "more" spans 21 to 25.
  EXPECT_EQ(LanguageOf(21, 25), 1031);
  // The new language run is written back as its own fixture line.
  EXPECT_NE(Dump().find("#text-language\tmain\t21\t25\t1031"), std::string::npos) << Dump();

  // With ReplaceSelection off, typing goes in before the selection.
  ComPtr<IWordOptions> options;
  ASSERT_EQ(app_->get_Options(options.Put()), S_OK);
  ASSERT_EQ(options->put_ReplaceSelection(VARIANT_FALSE), S_OK);
  SelectText("Hello");
  Type("Oh, ");
  // "Oh, " goes in at 0, and "Hello" stays after it untouched.
  EXPECT_EQ(Story(), "Oh, Hello everybody! and more.\r");
  VARIANT_BOOL saved = VARIANT_TRUE;
  ASSERT_EQ(Active()->get_Saved(&saved), S_OK);
  // Any edit marks the document as not saved.
  EXPECT_EQ(saved, VARIANT_FALSE);
}

TEST_F(WordHostTest, MovesAnswerHowFarTheyWent) {
  Open("Abc\n");  // the story: "Abc" and its paragraph mark
  auto selection = Selection();
  int32_t moved = -1, type = 0;
  EXPECT_EQ(SelectedText(), "A");  // an insertion point's text: the character after it
  ASSERT_EQ(selection->get_Type(&type), S_OK);
  EXPECT_EQ(type, kWdSelectionIP);

  ASSERT_EQ(selection->EndKey(kWdStory, kWdMove, &moved), S_OK);
  // The end of the story is before its final paragraph mark, three characters from 0.
  EXPECT_EQ(moved, 3);
  EXPECT_EQ(SelectedSpan(), std::make_pair(3, 3));  // just before the last paragraph mark
  ASSERT_EQ(selection->MoveRight(kWdCharacter, 1, kWdMove, &moved), S_OK);
  // The final paragraph mark cannot be passed, so the move goes nowhere and reports 0.
  EXPECT_EQ(moved, 0);
  ASSERT_EQ(selection->EndKey(kWdStory, kWdMove, &moved), S_OK);
  EXPECT_EQ(moved, 0);

  ASSERT_EQ(selection->HomeKey(kWdStory, kWdMove, &moved), S_OK);
  ASSERT_EQ(selection->EndKey(kWdStory, kWdExtend, &moved), S_OK);
  // Extending to the end of the story does include the final mark, unlike moving there.
  EXPECT_EQ(SelectedSpan(), std::make_pair(0, 4));
  EXPECT_EQ(SelectedText(), "Abc\r");
  ASSERT_EQ(selection->get_Type(&type), S_OK);
  EXPECT_EQ(type, kWdSelectionNormal);

  // Moving from a selection collapses it first, and that counts.
  ASSERT_EQ(selection->SetRange(1, 2), S_OK);
  ASSERT_EQ(selection->MoveRight(kWdCharacter, 1, kWdMove, &moved), S_OK);
  // Collapsing the selection 1 to 2 onto its end at 2 counts as the one move requested.
  EXPECT_EQ(moved, 1);
  EXPECT_EQ(SelectedSpan(), std::make_pair(2, 2));
  ASSERT_EQ(selection->MoveLeft(kWdCharacter, 5, kWdMove, &moved), S_OK);
  // Only two characters lie left of 2, so a request of 5 reports 2.
  EXPECT_EQ(moved, 2);
  ASSERT_EQ(selection->MoveLeft(kWdCharacter, 1, kWdMove, &moved), S_OK);
  EXPECT_EQ(moved, 0);
  ASSERT_EQ(selection->MoveRight(kWdCharacter, 2, kWdExtend, &moved), S_OK);
  EXPECT_EQ(moved, 2);
  EXPECT_EQ(SelectedText(), "Ab");
  // A unit number the host does not build fails rather than moving by some other unit.
  EXPECT_EQ(selection->MoveRight(5, 1, kWdMove, &moved), kHostError);  // a unit not built
  // HomeKey takes only units such as the story. With a character unit it fails.
  EXPECT_EQ(selection->HomeKey(kWdCharacter, kWdMove, &moved), kHostError);
}

TEST_F(WordHostTest, SelectionStaysInsideAStoryShortenedUnderIt) {
  Open("A long first paragraph.\n");
  // Characters 15 to 22 exist only in the longer story.
  ASSERT_EQ(Selection()->SetRange(15, 22), S_OK);
  ComPtr<IWordRange> content;
  ASSERT_EQ(Active()->get_Content(content.Put()), S_OK);
  auto shorter = Bstr::FromAnsi("Hi");
  // The whole story is replaced by "Hi", which leaves the selection's old offsets past the new
  // end.
  ASSERT_EQ(content->put_Text(shorter.Get()), S_OK);
  EXPECT_EQ(Story(), "Hi\r");
  EXPECT_EQ(SelectedText(), "");
  int32_t id = 0, moved = -1, result = 0;
  // After the story shrinks, members that read or move the selection still succeed instead of
  // reaching past the new end.
  EXPECT_EQ(Selection()->get_LanguageID(&id), S_OK);
  EXPECT_EQ(Selection()->MoveLeft(kWdCharacter, 1, kWdMove, &moved), S_OK);
  EXPECT_EQ(Basic()->SentRight(1, 1, &result), S_OK);
  ComPtr<IWordRange> word;
  EXPECT_EQ(Selection()->Words(1, word.Put()), S_OK);
}

TEST_F(WordHostTest, WordsGivesTheWordUnitWithTheBlanksBehindIt) {
  // The positions are: "Say" 0-2, "don't" 4-8, two blanks 9-10, "stop" 11-14, "," 15, a blank 16,
  // "now" 17-19 and the paragraph mark 20.
  Open("Say don't  stop, now\n");
  const struct {
    int32_t start, end;
    const char* word;
  } cases[] = {
      {5, 5, "don't  "},     // an insertion point inside a word
      {4, 12, "don't  "},   // a selection: its first word
      {13, 13, "stop"},     // no blank behind it
      {15, 15, ", "},        // a character of its own
      {19, 19, "now"},       // the last word, before the paragraph mark
      {20, 20, "\r"},
  };
  for (const auto& c : cases) {
    // Words(1) gives the first word unit touching the selection. It includes the blanks after the
    // word, the apostrophe stays inside its word, and a comma forms a unit of its own.
    ASSERT_EQ(Selection()->SetRange(c.start, c.end), S_OK);
    ComPtr<IWordRange> word;
    ASSERT_EQ(Selection()->Words(1, word.Put()), S_OK);
    EXPECT_EQ(ReadText([&](BSTR* t) { return word->get_Text(t); }), c.word) << c.start;
  }
}

TEST_F(WordHostTest, FindStopsAtTheEndAndReplaceAllKeepsToTheSelection) {
  // In the story, "[a] [b] [c]" runs from 0 to 10 and its paragraph mark is at 11. The second
  // paragraph starts at 12.
  Open("[a] [b] [c]\nÉcole and ecole\n");
  auto find = Find();
  SetFind(*find.Get(), "[", "");
  VARIANT_BOOL found = VARIANT_FALSE;

  // From an insertion point: the next match, selected.
  ASSERT_EQ(Selection()->SetRange(1, 1), S_OK);
  ASSERT_EQ(find->Execute(kWdReplaceNone, &found), S_OK);
  EXPECT_EQ(found, VARIANT_TRUE);
  // The first "[" after position 1 is the one at 4, and the match becomes the selection.
  EXPECT_EQ(SelectedSpan(), std::make_pair(4, 5));
  // Past the last match it stops: no wrapping to the start.
  ASSERT_EQ(Selection()->SetRange(9, 9), S_OK);
  ASSERT_EQ(find->Execute(kWdReplaceNone, &found), S_OK);
  EXPECT_EQ(found, VARIANT_FALSE);
  // The last "[" is at 8, before the insertion point at 9. Nothing is found, and the selection
  // stays where it was.
  EXPECT_EQ(SelectedSpan(), std::make_pair(9, 9));

  // Replace-all inside "[b] [c" changes only that stretch.
  ASSERT_EQ(Selection()->SetRange(4, 10), S_OK);
  ASSERT_EQ(find->Execute(kWdReplaceAll, &found), S_OK);
  EXPECT_EQ(found, VARIANT_TRUE);
  // Both "[" in 4 to 10 are removed, at 4 and at 8. The literal is split after "\xC9" so that the
  // hex escape does not take in the "c" that follows.
  EXPECT_EQ(Story(), "[a] b] c]\r\xC9" "cole and ecole\r");
  // The selection keeps covering the replaced stretch, shortened by the two removed characters
  // from 10 to 8.
  EXPECT_EQ(SelectedSpan(), std::make_pair(4, 8));

  // Match case off compares through the case table, whole words too.
  SetFind(*find.Get(), "\xC9" "COLE", "school");
  ASSERT_EQ(Selection()->SetRange(10, 25), S_OK);
  ASSERT_EQ(find->Execute(kWdReplaceAll, &found), S_OK);
  // The first word of the second paragraph matches without regard to case, while "ecole" does not
  // match.
  EXPECT_EQ(Story(), "[a] b] c]\rschool and ecole\r");
  SetFind(*find.Get(), "col", "");
  ASSERT_EQ(find->put_MatchWholeWord(VARIANT_TRUE), S_OK);
  ASSERT_EQ(Selection()->SetRange(0, 0), S_OK);
  ASSERT_EQ(find->Execute(kWdReplaceNone, &found), S_OK);
  // "col" occurs only inside longer words, so matching whole words finds nothing.
  EXPECT_EQ(found, VARIANT_FALSE);

  // What the host does not search with fails rather than searching wrong.
  ASSERT_EQ(find->put_MatchWholeWord(VARIANT_FALSE), S_OK);
  ASSERT_EQ(find->put_MatchWildcards(VARIANT_TRUE), S_OK);
  // Wildcard matching is not built, so Execute fails instead of searching literally.
  EXPECT_EQ(find->Execute(kWdReplaceNone, &found), kHostError);
  EXPECT_FALSE(TakeErrorDescription().empty());
}

TEST_F(WordHostTest, EditsThatWouldBreakATableAreRefused) {
  Open("Intro\n#table\none\ttwo\n#end-table\nEnd\n");
  SelectText("one");
  Type("uno y");  // inside a cell: fine
  // Inside the story, "uno y" runs from 6 to 10 with a cell end at 11, "two" from 12 to 14 with a
  // cell end at 15, and "End" from 16 to 18 with its paragraph mark at 19.
  EXPECT_EQ(Story(), "Intro\runo y\atwo\aEnd\r");
  ASSERT_EQ(Selection()->SetRange(3, 8), S_OK);  // "ro\runo": enters the table
  auto b = Bstr::FromAnsi("x");
  EXPECT_EQ(Selection()->TypeText(b.Get()), kHostError);
  ASSERT_EQ(Selection()->SetRange(8, 13), S_OK);  // over a cell's end
  EXPECT_EQ(Selection()->TypeText(b.Get()), kHostError);
  ASSERT_EQ(Selection()->SetRange(3, 6), S_OK);  // "ro" and the paragraph mark before the table
  EXPECT_EQ(Selection()->TypeText(b.Get()), kHostError);
  auto find = Find();
  SetFind(*find.Get(), "o\r", "");
  VARIANT_BOOL found = VARIANT_TRUE;
  ASSERT_EQ(Selection()->SetRange(0, 0), S_OK);
  // The only "o\r" ends "Intro", and replacing it would join that paragraph to the table. Execute
  // therefore succeeds, reports nothing found, and leaves the story unchanged.
  ASSERT_EQ(find->Execute(kWdReplaceAll, &found), S_OK);
  EXPECT_EQ(found, VARIANT_FALSE);
  EXPECT_EQ(Story(), "Intro\runo y\atwo\aEnd\r");

  // A copied table goes in only where a paragraph starts.
  ASSERT_EQ(Selection()->SetRange(6, 16), S_OK);
  // 6 to 16 covers the whole row, both cells with their cell ends.
  ASSERT_EQ(Selection()->Copy(), S_OK);
  ASSERT_EQ(Selection()->SetRange(17, 17), S_OK);  // inside "End"
  EXPECT_EQ(Selection()->Paste(), kHostError);
  ASSERT_EQ(Selection()->SetRange(16, 16), S_OK);
  // Position 16 starts the paragraph "End", so the copied row goes in there as a table of its own.
  ASSERT_EQ(Selection()->Paste(), S_OK);
  EXPECT_EQ(Story(), "Intro\runo y\atwo\auno y\atwo\aEnd\r");
  ASSERT_EQ(Selection()->SetRange(0, 0), S_OK);
  // The pasted row is written as a separate table before "End".
  EXPECT_EQ(Dump(), "#saved\tno\nIntro\n#table\nuno y\ttwo\n#end-table\n#table\nuno y\ttwo\n#end-table\nEnd\n");
}

TEST_F(WordHostTest, ACopyOfTheWholeStoryTakesTheShapesAlongAsCopies) {
  Open("#shape\tIn a box.\n#group\tA\tB\nBody.\n");
  ComPtr<ITemplate> normal;
  ASSERT_EQ(app_->get_NormalTemplate(normal.Put()), S_OK);
  auto normal_name = Bstr::FromAnsi(ReadText([&](BSTR* t) { return normal->get_FullName(t); }));
  ComPtr<IDocuments> documents;
  ASSERT_EQ(app_->get_Documents(documents.Put()), S_OK);
  // Each call copies [start, end) from document 1 and pastes it into a new document made from the
  // normal template, which then becomes the active one.
  const auto copy_into_new = [&](int32_t start, int32_t end) {
    ComPtr<IDocuments> docs;
    ComPtr<IWordDocument> added, first;
    ASSERT_EQ(app_->get_Documents(docs.Put()), S_OK);
    ASSERT_EQ(docs->Item(1, first.Put()), S_OK);
    ASSERT_EQ(first->Activate(), S_OK);
    ASSERT_EQ(Selection()->SetRange(start, end), S_OK);
    ASSERT_EQ(Selection()->Copy(), S_OK);
    ASSERT_EQ(docs->Add(normal_name.Get(), VARIANT_FALSE, added.Put()), S_OK);
    ASSERT_EQ(Selection()->Paste(), S_OK);
  };
  // Only a copy of the whole main story carries the document's shapes along with it.
  copy_into_new(0, 6);  // "Body.\r", the whole story
  EXPECT_EQ(host_->DocumentTexts().back(), "#document\tDocument1\n#saved\tno\n#shape\tIn a box.\n#group\tA\tB\nBody.\n");
  copy_into_new(0, 4);  // "Body": part of it
  // A partial copy brings only its text, and the new document is numbered after the one before.
  EXPECT_EQ(host_->DocumentTexts().back(), "#document\tDocument2\n#saved\tno\nBody\n");

  // The copies' texts are their own.
  const auto docs = host_->documents();
  ASSERT_EQ(docs.size(), 3u);
  ASSERT_EQ(docs[1]->shapes.size(), 2u);
  // The copied shapes point to stories of their own, not to the first document's, so an edit to
  // one does not show in the other.
  EXPECT_NE(docs[1]->shapes[0]->story, docs[0]->shapes[0]->story);
  EXPECT_NE(docs[1]->shapes[1]->items[0]->story, docs[0]->shapes[1]->items[0]->story);
}

TEST_F(WordHostTest, CopyThenPasteIntoANewDocumentKeepsTheParagraphs) {
  Open("First line.\n#table\na\tb\n#end-table\nLast line.\n");
  auto selection = Selection();
  int32_t moved = 0;
  // The whole story, as the translate command copies it.
  ASSERT_EQ(selection->HomeKey(kWdStory, kWdMove, &moved), S_OK);
  ASSERT_EQ(selection->EndKey(kWdStory, kWdExtend, &moved), S_OK);
  ASSERT_EQ(selection->Copy(), S_OK);
  // On the clipboard, each paragraph mark becomes "\r\n" and each cell end becomes a tab.
  EXPECT_EQ(ui_.clipboard.text, "First line.\r\na\tb\tLast line.\r\n");

  ComPtr<ITemplate> normal;
  ASSERT_EQ(app_->get_NormalTemplate(normal.Put()), S_OK);
  auto normal_name = Bstr::FromAnsi(ReadText([&](BSTR* t) { return normal->get_FullName(t); }));
  ComPtr<IDocuments> documents;
  ComPtr<IWordDocument> added;
  ASSERT_EQ(app_->get_Documents(documents.Put()), S_OK);
  // A new document made from the normal template's full name becomes the active one and is named
  // Document1.
  ASSERT_EQ(documents->Add(normal_name.Get(), VARIANT_FALSE, added.Put()), S_OK);
  int32_t count = 0;
  ASSERT_EQ(documents->get_Count(&count), S_OK);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(ReadText([&](BSTR* t) { return Active()->get_Name(t); }), "Document1");
  ASSERT_EQ(Selection()->Paste(), S_OK);
  // The paste uses the host's own copy rather than the clipboard's plain text, so the table
  // survives.
  EXPECT_EQ(Story(), "First line.\ra\ab\aLast line.\r");  // the table kept, no extra paragraph
  const std::string texts = host_->DocumentTexts().back();
  EXPECT_EQ(texts, "#document\tDocument1\n#saved\tno\nFirst line.\n#table\na\tb\n#end-table\nLast line.\n");

  // Text another program put on the clipboard arrives as paragraphs.
  ui_.clipboard.text = "one\r\ntwo";
  // The insertion point is still before the final mark after the earlier paste. The foreign "\r\n"
  // becomes a paragraph mark.
  ASSERT_EQ(Selection()->Paste(), S_OK);
  EXPECT_EQ(Story(), "First line.\ra\ab\aLast line.one\rtwo\r");
  ComPtr<IWindows> windows;
  ASSERT_EQ(app_->get_Windows(windows.Put()), S_OK);
  ASSERT_EQ(windows->get_Count(&count), S_OK);
  // One window for each open document.
  EXPECT_EQ(count, 2);

  // Nothing selected: nothing to copy.
  ASSERT_EQ(Selection()->SetRange(0, 0), S_OK);
  // An insertion point has nothing to copy, and Copy fails.
  EXPECT_EQ(Selection()->Copy(), kHostError);
  auto other = Bstr::FromAnsi("C:\\Elsewhere\\Letters.dot");
  // Only the normal template's name is accepted as a template.
  EXPECT_EQ(documents->Add(other.Get(), VARIANT_FALSE, added.Put()), kHostError);
}

TEST_F(WordHostTest, ComputeStatisticsCountsTheWords) {
  // Ten words: a lone hyphen counts, as a run of printing characters, and
  // so do the words of table cells.
  Open("One two three four five.\nSix - seven\n#table\neight\tnine\n#end-table\n");
  int32_t words = 0;
  ASSERT_EQ(Active()->ComputeStatistics(kWdStatisticWords, VARIANT_TRUE, &words), S_OK);
  // The count is five, three in "Six - seven", then "eight" and "nine".
  EXPECT_EQ(words, 10);
  int32_t paragraphs = 0;
  ASSERT_EQ(Active()->ComputeStatistics(kWdStatisticParagraphs, VARIANT_TRUE, &paragraphs), S_OK);
  EXPECT_EQ(paragraphs, 3);  // two, and the one after the table
  EXPECT_EQ(Active()->ComputeStatistics(2, VARIANT_TRUE, &words), kHostError);  // pages: not built
}

TEST_F(WordHostTest, QuitAsksForEachUnsavedDocument) {
  // The answer is given once as No and once as Yes. Each run uses a file named after its answer,
  // so the first run's file cannot affect the second.
  for (const int answer : {ui::kIdNo, ui::kIdYes}) {
    SCOPED_TRACE(answer);
    Open("#saved\tno\nChanged.\n", "q" + std::to_string(answer) + ".txt");
    ComPtr<IDocuments> documents;
    ASSERT_EQ(app_->get_Documents(documents.Put()), S_OK);
    // A new, never-saved document becomes the active one, so "New text." goes into it.
    ASSERT_EQ(documents->Add(nullptr, VARIANT_FALSE, nullptr), S_OK);
    Type("New text.");
    ui_.message_box.calls.clear();
    ui_.message_box.answers = {answer, answer};
    ASSERT_EQ(app_->Quit(kWdPromptToSaveChanges), S_OK);
    // Both documents are unsaved, so there is one question for each. The second question names the
    // new document.
    ASSERT_EQ(ui_.message_box.calls.size(), 2u);
    EXPECT_NE(ui_.message_box.calls[1].text.find("Document"), std::string::npos);
    const std::string first = Folder() + "/q" + std::to_string(answer) + ".txt";
    const std::string added = Folder() + "/Document1.txt";
    std::string data;
    ASSERT_TRUE(sys::ReadWholeFile(first, data));
    // Saving writes the file without its "#saved\tno" mark, while No leaves the file as the
    // fixture wrote it.
    EXPECT_EQ(data, answer == ui::kIdYes ? "Changed.\n" : "#saved\tno\nChanged.\n");
    // Yes saves the new document under its name in the test folder.
    EXPECT_EQ(sys::PathExists(added), answer == ui::kIdYes);
    int32_t count = -1;
    ASSERT_EQ(documents->get_Count(&count), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(host_->runtime().quit_requested());
    ComPtr<IWordDocument> none;
    // After Quit, every document is closed and there is no active document to give.
    EXPECT_EQ(app_->get_ActiveDocument(none.Put()), kHostError);
    host_.reset();
    // Removed so that later tests find no Document1.txt they did not write.
    std::remove(added.c_str());
  }

  // Cancel closes nothing; a document once saved is not asked about.
  Open("#saved\tno\nChanged.\n");
  ui_.message_box.answers = {ui::kIdCancel};
  // Cancel makes Quit fail, and no quit is requested.
  EXPECT_EQ(app_->Quit(kWdPromptToSaveChanges), kHostError);
  EXPECT_FALSE(host_->runtime().quit_requested());
  ASSERT_EQ(Active()->Save(), S_OK);
  ui_.message_box.calls.clear();
  ASSERT_EQ(app_->Quit(kWdPromptToSaveChanges), S_OK);
  // Saved documents cause no question.
  EXPECT_TRUE(ui_.message_box.calls.empty());
}

// A button's handler that quits the application, as the human-translation
// command does, and looks at its own control afterwards.
class QuitOnClick final : public platform::component::Object<ICommandBarButtonEvents> {
 public:
  // `app_` is only a reference, so the application must outlive this handler.
  QuitOnClick(platform::component::ServerModule& module, IWordApplication& app) : Object(module), app_(app) {}
  // It quits first and then asks its own control for its tag. A successful get_Tag shows the
  // control still exists while the click runs.
  HRESULT Click(ICommandBarControl* control, VARIANT_BOOL*) override {
    quit = app_.Quit(kWdDoNotSaveChanges);
    BSTR tag = nullptr;
    control_alive = control->get_Tag(&tag) == S_OK;
    // Freed after either outcome; the tag stays null if get_Tag failed without writing it.
    platform::component::BstrFree(tag);
    return S_OK;
  }
  // Starts as E_FAIL, so a click that never reached this handler shows up as a failure.
  HRESULT quit = platform::component::E_FAIL;
  bool control_alive = false;

 private:
  IWordApplication& app_;
};

TEST_F(WordHostTest, QuitFromAButtonEndsTheHostOnceTheClickReturns) {
  Open("#saved\tno\nUnsaved.\n");
  platform::component::ServerModule module;
  ComPtr<ICommandBar> bar;
  ComPtr<ICommandBarControls> controls;
  ComPtr<ICommandBarControl> button;
  auto name = Bstr::FromAnsi("Translate"), tag = Bstr::FromAnsi("TrdHuman");
  ASSERT_EQ(host_->CommandBars()->Add(name.Get(), kBarPositionTop, VARIANT_TRUE, bar.Put()), S_OK);
  ASSERT_EQ(bar->get_Controls(controls.Put()), S_OK);
  ASSERT_EQ(controls->Add(kControlButton, nullptr, VARIANT_TRUE, button.Put()), S_OK);
  ASSERT_EQ(button->put_Tag(tag.Get()), S_OK);
  // `module` is declared earlier in the test, so it is destroyed after the handler.
  ComPtr<QuitOnClick> sink(new QuitOnClick(module, *app_.Get()));
  uint32_t cookie = 0;
  ASSERT_EQ(button->Advise(sink.Get(), &cookie), S_OK);

  // Press fires every control with the tag and returns how many fired, here the one button.
  EXPECT_EQ(host_->Press("TrdHuman"), 1u);
  EXPECT_EQ(sink->quit, S_OK);
  EXPECT_TRUE(sink->control_alive);  // the host had not shut down inside the click
  // Once the click has returned, the quit has taken effect, so no control with the tag remains.
  EXPECT_EQ(host_->Press("TrdHuman"), 0u);  // it has now
  ComPtr<ICommandBar> gone;
  EXPECT_EQ(host_->CommandBars()->ItemByName(name.Get(), gone.Put()), kBadIndex);
  EXPECT_TRUE(host_->DocumentTexts().empty());
  std::string data;
  ASSERT_TRUE(sys::ReadWholeFile(Folder() + "/letter.txt", data));
  // kWdDoNotSaveChanges closed the document, and its file still has the fixture's text and unsaved
  // mark.
  EXPECT_EQ(data, "#saved\tno\nUnsaved.\n");  // closed without saving
}

TEST_F(WordHostTest, SaveFailuresReachTheCaller) {
  Open("Text.\n");
  // The next call of the member named "Document.Save" returns the given code, and its error
  // description is the given text.
  host_->runtime().InjectFailure("Document.Save", kHostError, "The disk is full.");
  EXPECT_EQ(Active()->Save(), kHostError);
  EXPECT_EQ(TakeErrorDescription(), "The disk is full.");

  // A document never saved does not overwrite a file of its name.
  WriteFixture("Document1.txt", "Someone else's.\n");
  ComPtr<IDocuments> documents;
  ComPtr<IWordDocument> added;
  ASSERT_EQ(app_->get_Documents(documents.Put()), S_OK);
  ASSERT_EQ(documents->Add(nullptr, VARIANT_FALSE, added.Put()), S_OK);
  // A document that was never saved has no file of its own, so Save fails instead of writing over
  // Document1.txt.
  EXPECT_EQ(added->Save(), kHostError);
  std::string data;
  ASSERT_TRUE(sys::ReadWholeFile(Folder() + "/Document1.txt", data));
  EXPECT_EQ(data, "Someone else's.\n");

  // A closed document's objects fail; the other document is active again.
  ASSERT_EQ(added->Close(kWdDoNotSaveChanges), S_OK);
  int32_t n = 0;
  ComPtr<ICharacters> characters;
  // Objects asked of a closed document fail.
  EXPECT_EQ(added->get_Characters(characters.Put()), kHostError);
  ASSERT_EQ(Active()->get_Characters(characters.Put()), S_OK);
  ASSERT_EQ(characters->get_Count(&n), S_OK);
  // The active document again is the first one, whose story "Text.\r" has six characters.
  EXPECT_EQ(n, 6);
}

TEST_F(WordHostTest, ShapesTextFramesAndGroupItemsAreReachableAndWritable) {
  // In the fixture, the first shape has text, the second none, and the third is a group of two
  // items. "\\r" writes a paragraph mark inside the second item's text.
  Open("#shape\tIn a box.\n#shape\n#group\tFirst item\tSecond\\ritem\nBody.\n");
  ComPtr<IShapes> shapes;
  ASSERT_EQ(Active()->get_Shapes(shapes.Put()), S_OK);
  int32_t count = 0;
  ASSERT_EQ(shapes->get_Count(&count), S_OK);
  ASSERT_EQ(count, 3);
  const auto frame_of = [](IShape& shape) {
    ComPtr<ITextFrame> frame;
    EXPECT_EQ(shape.get_TextFrame(frame.Put()), S_OK);
    return frame;
  };
  ComPtr<IShape> box, empty, group, item;
  ASSERT_EQ(shapes->Item(1, box.Put()), S_OK);
  ASSERT_EQ(shapes->Item(2, empty.Put()), S_OK);
  ASSERT_EQ(shapes->Item(3, group.Put()), S_OK);
  // Index 4 lies past the three shapes.
  EXPECT_EQ(shapes->Item(4, item.Put()), kBadIndex);
  VARIANT_BOOL has = VARIANT_FALSE;
  ASSERT_EQ(frame_of(*box.Get())->get_HasText(&has), S_OK);
  EXPECT_EQ(has, VARIANT_TRUE);
  for (auto* no_text : {empty.Get(), group.Get()}) {
    ASSERT_EQ(frame_of(*no_text)->get_HasText(&has), S_OK);
    EXPECT_EQ(has, VARIANT_FALSE);
  }
  ComPtr<IGroupShapes> items;
  // A shape that is not a group has no group items.
  EXPECT_EQ(box->get_GroupItems(items.Put()), kHostError);
  ASSERT_EQ(group->get_GroupItems(items.Put()), S_OK);
  ASSERT_EQ(items->get_Count(&count), S_OK);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(items->Item(2, item.Put()), S_OK);
  ComPtr<IWordRange> range;
  ASSERT_EQ(frame_of(*item.Get())->get_TextRange(range.Put()), S_OK);
  // A frame's story ends with its own paragraph mark.
  EXPECT_EQ(ReadText([&](BSTR* t) { return range->get_Text(t); }), "Second\ritem\r");

  // A selection in the frame walks the frame's story only.
  ASSERT_EQ(range->Select(), S_OK);
  auto selection = Selection();
  int32_t moved = 0;
  ASSERT_EQ(selection->HomeKey(kWdStory, kWdMove, &moved), S_OK);
  ASSERT_EQ(selection->MoveRight(kWdCharacter, 100, kWdMove, &moved), S_OK);
  // The frame's story has 12 characters, and the move stops before its final mark, after 11.
  EXPECT_EQ(moved, 11);
  ASSERT_EQ(selection->MoveRight(kWdCharacter, 1, kWdMove, &moved), S_OK);
  EXPECT_EQ(moved, 0);
  int32_t info = 1;
  // The frame's story is not a table.
  ASSERT_EQ(Basic()->SelInfo(12, &info), S_OK);
  EXPECT_EQ(info, 0);
  ASSERT_EQ(selection->HomeKey(kWdStory, kWdMove, &moved), S_OK);
  ASSERT_EQ(selection->SetRange(0, 6), S_OK);
  // "Second" at 0 to 6 of the frame's story becomes "Zweites", 7 characters.
  Type("Zweites");
  ASSERT_EQ(selection->SetRange(0, 7), S_OK);
  ASSERT_EQ(selection->put_LanguageID(1031), S_OK);
  ComPtr<IWordRange> box_range;
  ASSERT_EQ(frame_of(*box.Get())->get_TextRange(box_range.Put()), S_OK);
  auto text = Bstr::FromAnsi("In a frame.");
  ASSERT_EQ(box_range->put_Text(text.Get()), S_OK);
  // Edits in frames leave the main story as it was.
  EXPECT_EQ(Story(), "Body.\r");
  // A language run in a frame's story is written under a story name built from its shape and item,
  // "3.2".
  EXPECT_EQ(Dump(),
            "#saved\tno\n#shape\tIn a frame.\n#shape\n#group\tFirst item\tZweites\\ritem\n"
            "#text-language\t3.2\t0\t7\t1031\nBody.\n");
}

TEST_F(WordHostTest, EveryMemberFailsOnDemandByName) {
  Open("Text here.\n");
  const struct {
    const char* member;
    std::function<HRESULT()> call;
  } cases[] = {
      {"Selection.TypeText", [&] { auto b = Bstr::FromAnsi("x"); return Selection()->TypeText(b.Get()); }},
      {"WordBasic.SentRight", [&] { int32_t r; return Basic()->SentRight(1, 1, &r); }},
      {"Document.Saved", [&] { VARIANT_BOOL s; return Active()->get_Saved(&s); }},
      {"Application.Quit", [&] { return app_->Quit(kWdDoNotSaveChanges); }},
      {"Find.Execute", [&] { VARIANT_BOOL f; return Find()->Execute(kWdReplaceNone, &f); }},
  };
  // Each member fails with the injected code and description when called next by its name.
  for (const auto& c : cases) {
    host_->runtime().InjectFailure(c.member, platform::component::E_FAIL, "injected");
    EXPECT_EQ(c.call(), platform::component::E_FAIL) << c.member;
    EXPECT_EQ(TakeErrorDescription(), "injected");
  }
  // None of the failed calls changed the story, and the failed Quit requested no quit.
  EXPECT_EQ(Story(), "Text here.\r");
  EXPECT_FALSE(host_->runtime().quit_requested());
}

TEST_F(WordHostTest, FixtureReadsBackUnchangedOrIsRefusedWithItsLine) {
  const char* kept[] = {
      "Dear Sir,\n\n\tThank you for your letter.\n##1 is a heading\nYours,\n",
      "#saved\tno\n#language\t3082\n#shape\tA\\tB \\\\ C\n#text-language\tmain\t0\t4\t1036\nCeci\n#table\n"
      "x\\ry\t\n#end-table\n\n",
  };
  for (const char* text : kept) {
    Open(text);
    // WriteWordFixture writes the first document back as fixture lines, and joined they must equal
    // the text that was read. Escapes, marks and empty lines all survive the round trip.
    EXPECT_EQ(JoinFixtureLines(WriteWordFixture(*host_->documents()[0], false)), text);
  }
  const struct {
    const char* text;
    const char* error;
  } refused[] = {
      {"a\n#table\nx\n", ":3: a table without #end-table"},
      {"#table\n#end-table\n", ":2: a table without rows"},
      {"#table\nx\n#saved\tno\n#end-table\n", ":3: a mark inside a table"},
      {"#shape\tbad \\q\n", ":1: a backslash starts none of"},
      {"#text-language\tmain\t0\t9\t1036\nabc\n", ":1: past the end of story main"},
      {"#text-language\t2\t0\t1\t1036\n#shape\tx\n", ":1: no story 2"},
      {"bell \a here\n", ":1: holds a cell-end character"},
      {"#colour\tred\n", ":1: unknown mark"},
  };
  for (const auto& c : refused) {
    std::string error;
    EXPECT_EQ(WordHost::Open(WriteFixture("bad.txt", c.text), &error), nullptr) << c.text;
    // Each error carries ":<line>:" for the line of the fixture where reading stopped.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(WordHostTest, DriverDumpsTheLetterUnchanged) {
  const std::string letter = "Dear Ana,\n\nThe meeting is on Monday. Bring the report!\nRegards,\nLuis\n";
  WriteFixture("letter.txt", letter);
  const auto result =
      component_test::RunChild(BuiltFile("qob_officehost"), {"word", Folder() + "/letter.txt", "--dump"},
                               Folder() + "/output");
  EXPECT_EQ(result.status, 0) << result.output;
  // The exit status is 0, and the dump gives back the letter exactly as it was written.
  EXPECT_EQ(result.output, letter);  // stdout and stderr together: nothing else is said
}

}  // namespace
}  // namespace office_hosts_test
