// A document and what hangs from it: ranges, characters, shapes, text
// frames and group items.
#include <algorithm>

#include "platform/component/conventions.h"
#include "platform/system/paths.h"
#include "word_objects.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace word_document_objects {

using platform::component::FromVariantBool;

using DocPtr = std::shared_ptr<WordDocState>;
using StatePtr = std::shared_ptr<WordState>;

// The members of an object of one document: recorded, then refused once
// the document is closed.
template <class Body>
HRESULT DocMember(const WordState& state, const WordDocState& doc, std::string_view name, std::string detail,
                  Body&& body) {
  // The open check runs inside the callable handed to Member, so a call on a closed document still
  // goes to Member under its name and detail, and the body runs only after CheckOpen succeeds.
  return Member(state.runtime(), name, std::move(detail), [&]() -> HRESULT {
    if (HRESULT hr = CheckOpen(doc); Failed(hr)) return hr;
    return body();
  });
}

// A range keeps its story and two offsets rather than a copy of the text, so it sees later edits;
// each member reads the offsets through Clamped.
class RangeImpl final : public platform::component::Object<IWordRange> {
 public:
  // The ends are stored without checks; Document.Range checks their order, but later edits can
  // still leave them past the story's end.
  RangeImpl(StatePtr state, DocPtr doc, std::shared_ptr<WordStory> story, int32_t start, int32_t end)
      : Object(HostModule()), state_(std::move(state)), doc_(std::move(doc)), story_(std::move(story)),
        start_(start), end_(end) {}

  HRESULT get_Start(int32_t* start) override {
    return On("Range.Start", {}, [&] { return Out(Clamped().first, start); });
  }
  HRESULT get_End(int32_t* end) override {
    return On("Range.End", {}, [&] { return Out(Clamped().second, end); });
  }
  HRESULT get_StoryLength(int32_t* length) override {
    return On("Range.StoryLength", {}, [&] { return Out(story_->length(), length); });
  }
  HRESULT get_Text(BSTR* text) override {
    return On("Range.Text", {}, [&] {
      const auto [s, e] = Clamped();
      // Clamped guarantees 0 <= s <= e <= length, so the substr cannot go out of bounds. Example:
      // length 10, start 4, end 20 gives characters 4 to 10, six of them.
      return OutText(std::string_view(story_->text()).substr(static_cast<size_t>(s), static_cast<size_t>(e - s)), text);
    });
  }
  HRESULT put_Text(BSTR text) override {
    // The text is converted before On so the recorded detail is the new value.
    const std::string value = InText(text);
    return On("Range.Text=", value, [&] {
      const auto [s, e] = Clamped();
      std::string why;
      // The replacement takes the typing language of the stretch it replaces; on failure the
      // reason becomes the host error and end_ is left as it was.
      if (!story_->Replace(s, e, value, story_->TypingLanguage(s, e), &why)) {
        return HostFailure(why);
      }
      // Only the end moves, so the range now spans exactly the inserted text. Example: a range
      // 2..5 set to a four-character value becomes 2..6.
      end_ = s + static_cast<int32_t>(value.size());
      Touch(*doc_);
      return S_OK;
    });
  }
  HRESULT get_LanguageID(int32_t* language) override {
    return On("Range.LanguageID", {}, [&] {
      const auto [s, e] = Clamped();
      // The answer is computed by StretchLanguage over the clamped stretch, not stored on the
      // range.
      return Out(StretchLanguage(*story_, s, e), language);
    });
  }
  HRESULT put_LanguageID(int32_t language) override {
    return On("Range.LanguageID=", std::to_string(language), [&] {
      const auto [s, e] = Clamped();
      story_->SetLanguage(s, e, language);
      Touch(*doc_);
      return S_OK;
    });
  }
  HRESULT Select() override {
    return On("Range.Select", {}, [&] {
      const auto [s, e] = Clamped();
      // Only the document's selection changes; the active document stays as it is.
      doc_->Select(story_, s, e);
      return S_OK;
    });
  }

 private:
  template <class Body>
  HRESULT On(std::string_view name, std::string detail, Body&& body) {
    // Every Range member goes through here, so all of them are refused once the range's document
    // is closed.
    return DocMember(*state_, *doc_, name, std::move(detail), std::forward<Body>(body));
  }
  // The story may have shrunk since the range was made.
  std::pair<int32_t, int32_t> Clamped() const {
    // The start is clamped first and the end is kept at or after it. Example: start 8, end 3,
    // length 5 gives 5..5, an empty range at the story's end.
    const int32_t s = std::clamp(start_, 0, story_->length());
    return {s, std::clamp(end_, s, story_->length())};
  }

  StatePtr state_;
  DocPtr doc_;
  // Either the main story or a shape's own story; holding it here keeps it alive as long as the
  // range.
  std::shared_ptr<WordStory> story_;
  int32_t start_, end_;
};

class CharactersImpl final : public platform::component::Object<ICharacters> {
 public:
  CharactersImpl(StatePtr state, DocPtr doc) : Object(HostModule()), state_(std::move(state)), doc_(std::move(doc)) {}
  HRESULT get_Count(int32_t* count) override {
    // The length is read on each call, so the count follows edits made after the collection was
    // handed out.
    return DocMember(*state_, *doc_, "Characters.Count", {}, [&] { return Out(doc_->doc.main->length(), count); });
  }

 private:
  StatePtr state_;
  DocPtr doc_;
};

class GroupShapesImpl;

class TextFrameImpl final : public platform::component::Object<ITextFrame> {
 public:
  TextFrameImpl(StatePtr state, DocPtr doc, std::shared_ptr<WordShape> shape)
      : Object(HostModule()), state_(std::move(state)), doc_(std::move(doc)), shape_(std::move(shape)) {}
  HRESULT get_HasText(VARIANT_BOOL* has_text) override {
    return DocMember(*state_, *doc_, "TextFrame.HasText", {},
                     [&] { return OutBool(!shape_->group && shape_->story->length() > 1, has_text); });
  }
  HRESULT get_TextRange(IWordRange** range) override {
    return DocMember(*state_, *doc_, "TextFrame.TextRange", {}, [&] {
      if (shape_->group) return HostFailure("A group's frame has no text.");
      // The range spans the whole frame story at this moment, closing mark included; text added
      // later falls outside it.
      return OutInterface<IWordRange>(MakeWordRange(state_, doc_, shape_->story, 0, shape_->story->length()), range);
    });
  }

 private:
  StatePtr state_;
  DocPtr doc_;
  std::shared_ptr<WordShape> shape_;
};

// The shapes of a document or of a group.
class ShapeListImpl final : public platform::component::Object<IShapes, IGroupShapes> {
 public:
  // The vector is bound by reference, not copied, so Count and Item read the live list.
  ShapeListImpl(StatePtr state, DocPtr doc, const std::vector<std::shared_ptr<WordShape>>& shapes, std::string name)
      : Object(HostModule()), state_(std::move(state)), doc_(std::move(doc)), shapes_(shapes), name_(std::move(name)) {}
  HRESULT get_Count(int32_t* count) override {
    // The recorded names come from name_, for example "Shapes.Count" or "GroupItems.Count".
    return DocMember(*state_, *doc_, name_ + ".Count", {},
                     [&] { return Out(static_cast<int32_t>(shapes_.size()), count); });
  }
  HRESULT Item(int32_t index, IShape** shape) override;

 private:
  StatePtr state_;
  DocPtr doc_;
  const std::vector<std::shared_ptr<WordShape>>& shapes_;  // owned by the document or group, kept by doc_
  std::string name_;
};

class ShapeImpl final : public platform::component::Object<IShape> {
 public:
  ShapeImpl(StatePtr state, DocPtr doc, std::shared_ptr<WordShape> shape)
      : Object(HostModule()), state_(std::move(state)), doc_(std::move(doc)), shape_(std::move(shape)) {}
  HRESULT get_TextFrame(ITextFrame** frame) override {
    return DocMember(*state_, *doc_, "Shape.TextFrame", {}, [&] {
      // A new frame object is made on each call, but all frames of one shape share its story.
      return OutInterface<ITextFrame>(ComPtr<TextFrameImpl>(new TextFrameImpl(state_, doc_, shape_)), frame);
    });
  }
  HRESULT get_GroupItems(IGroupShapes** items) override {
    return DocMember(*state_, *doc_, "Shape.GroupItems", {}, [&] {
      // Only a group has items; the list built here reads shape_->items, the group's own vector.
      if (!shape_->group) return HostFailure("This member can only be used on a group.");
      return OutInterface<IGroupShapes>(
          ComPtr<ShapeListImpl>(new ShapeListImpl(state_, doc_, shape_->items, "GroupItems")), items);
    });
  }

 private:
  StatePtr state_;
  DocPtr doc_;
  std::shared_ptr<WordShape> shape_;
};

HRESULT ShapeListImpl::Item(int32_t index, IShape** shape) {
  return DocMember(*state_, *doc_, name_ + ".Item", std::to_string(index), [&] {
    // Indexes are one-based. Example: with 3 shapes, Item(3) reads element 2 and Item(4) or
    // Item(0) fails with kBadIndex.
    if (index < 1 || static_cast<size_t>(index) > shapes_.size()) {
      return SetErrorDescription(kBadIndex, "The requested member of the collection does not exist.");
    }
    return OutInterface<IShape>(
        ComPtr<ShapeImpl>(new ShapeImpl(state_, doc_, shapes_[static_cast<size_t>(index - 1)])), shape);
  });
}

class DocumentImpl final : public platform::component::Object<IWordDocument> {
 public:
  DocumentImpl(StatePtr state, DocPtr doc) : Object(HostModule()), state_(std::move(state)), doc_(std::move(doc)) {}

  HRESULT get_Name(BSTR* name) override {
    return On("Document.Name", {}, [&] { return OutText(doc_->doc.name, name); });
  }
  HRESULT get_Path(BSTR* path) override {
    return On("Document.Path", {}, [&] { return OutText(doc_->folder, path); });
  }
  HRESULT get_FullName(BSTR* full_name) override {
    return On("Document.FullName", {}, [&] {
      // With no folder, the full name is the bare name; otherwise it is the folder and name joined
      // by JoinPath.
      return OutText(doc_->folder.empty() ? doc_->doc.name : platform::system::JoinPath(doc_->folder, doc_->doc.name),
                     full_name);
    });
  }
  HRESULT get_Saved(VARIANT_BOOL* saved) override {
    return On("Document.Saved", {}, [&] { return OutBool(doc_->doc.saved, saved); });
  }
  HRESULT put_Saved(VARIANT_BOOL saved) override {
    return On("Document.Saved=", FromVariantBool(saved) ? "true" : "false", [&] {
      // Only the flag changes; nothing is written out.
      doc_->doc.saved = FromVariantBool(saved);
      return S_OK;
    });
  }
  HRESULT Save() override {
    return On("Document.Save", {}, [&] { return SaveDocument(*state_, *doc_); });
  }
  HRESULT Close(int32_t save_changes) override {
    // The document is passed alone in the list; save_changes goes to CloseDocuments unread here.
    return On("Document.Close", std::to_string(save_changes),
              [&] { return CloseDocuments(*state_, {doc_}, save_changes); });
  }
  HRESULT Activate() override {
    return On("Document.Activate", {}, [&] {
      // Activation goes through On, so a closed document cannot become the active one.
      state_->active = doc_;
      return S_OK;
    });
  }
  HRESULT get_Content(IWordRange** range) override {
    return On("Document.Content", {}, [&] {
      // The end is fixed at the current length, so text later appended to the main story lies
      // outside this range.
      return OutInterface<IWordRange>(MakeWordRange(state_, doc_, doc_->doc.main, 0, doc_->doc.main->length()), range);
    });
  }
  HRESULT Range(int32_t start, int32_t end, IWordRange** range) override {
    return On("Document.Range", std::to_string(start) + "," + std::to_string(end), [&] {
      // Only a negative start or reversed ends are refused; an end past the story is accepted and
      // clamped on each use. Example: Range(2, 1000) on a 50-character story reads 2..50.
      if (start < 0 || end < start) return SetErrorDescription(E_INVALIDARG, "The range's ends are out of order.");
      return OutInterface<IWordRange>(MakeWordRange(state_, doc_, doc_->doc.main, start, end), range);
    });
  }
  HRESULT get_Characters(ICharacters** characters) override {
    return On("Document.Characters", {}, [&] {
      return OutInterface<ICharacters>(ComPtr<CharactersImpl>(new CharactersImpl(state_, doc_)), characters);
    });
  }
  HRESULT get_Shapes(IShapes** shapes) override {
    return On("Document.Shapes", {}, [&] {
      return OutInterface<IShapes>(ComPtr<ShapeListImpl>(new ShapeListImpl(state_, doc_, doc_->doc.shapes, "Shapes")),
                                   shapes);
    });
  }
  HRESULT ComputeStatistics(int32_t statistic, VARIANT_BOOL include_footnotes_and_endnotes, int32_t* count) override {
    (void)include_footnotes_and_endnotes;  // the host has no footnotes or endnotes
    return On("Document.ComputeStatistics", std::to_string(statistic), [&] {
      int32_t n = 0;
      // The statistic is taken over the main story only; an unknown number fails and count is not
      // written.
      if (!WordStatistic(*doc_->doc.main, statistic, n)) {
        return HostFailure("The statistic " + std::to_string(statistic) + " is not available.");
      }
      return Out(n, count);
    });
  }

 private:
  template <class Body>
  HRESULT On(std::string_view name, std::string detail, Body&& body) {
    // This is the same as the range's helper, so every document member is refused once the
    // document is closed.
    return DocMember(*state_, *doc_, name, std::move(detail), std::forward<Body>(body));
  }

  StatePtr state_;
  DocPtr doc_;
};

}  // namespace word_document_objects
}  // namespace

ComPtr<IWordDocument> MakeWordDocument(std::shared_ptr<WordState> state, std::shared_ptr<WordDocState> doc) {
  // Each call makes a new object; several objects for one document share its state through doc.
  return ComPtr<IWordDocument>(new word_document_objects::DocumentImpl(std::move(state), std::move(doc)));
}

ComPtr<IWordRange> MakeWordRange(std::shared_ptr<WordState> state, std::shared_ptr<WordDocState> doc,
                                 std::shared_ptr<WordStory> story, int32_t start, int32_t end) {
  // The ends are passed through unchecked; RangeImpl clamps them whenever they are read.
  return ComPtr<IWordRange>(
      new word_document_objects::RangeImpl(std::move(state), std::move(doc), std::move(story), start, end));
}

}  // namespace office_hosts::memory
