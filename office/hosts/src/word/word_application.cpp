// The word processor's application with its document collection, Normal
// template, options, windows and macro commands; saving and closing.
#include "../kit/application_base.h"
#include "../kit/fixture_marks.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/case_table.h"
#include "platform/ui/services.h"
#include "word_objects.h"

namespace office_hosts::memory {
namespace {
// Named after the file: its names stay apart from a neighbour's in a unity build.
namespace word_application {

using platform::component::FromVariantBool;

class WindowsImpl final : public platform::component::Object<IWindows> {
 public:
  explicit WindowsImpl(std::shared_ptr<WordState> state) : Object(HostModule()), state_(std::move(state)) {}
  HRESULT get_Count(int32_t* count) override {
    // There is one window for each open document.
    return Member(state_->runtime(), "Windows.Count", {},
                  [&] { return Out(static_cast<int32_t>(state_->documents.size()), count); });
  }

 private:
  std::shared_ptr<WordState> state_;
};

class TemplateImpl final : public platform::component::Object<ITemplate> {
 public:
  explicit TemplateImpl(std::shared_ptr<WordState> state) : Object(HostModule()), state_(std::move(state)) {}
  HRESULT get_FullName(BSTR* full_name) override {
    return Member(state_->runtime(), "Template.FullName", {}, [&] { return OutText(kNormalTemplate, full_name); });
  }

 private:
  std::shared_ptr<WordState> state_;
};

class OptionsImpl final : public platform::component::Object<IWordOptions> {
 public:
  explicit OptionsImpl(std::shared_ptr<WordState> state) : Object(HostModule()), state_(std::move(state)) {}
  HRESULT get_ReplaceSelection(VARIANT_BOOL* replace) override {
    return Member(state_->runtime(), "Options.ReplaceSelection", {},
                  [&] { return OutBool(state_->replace_selection, replace); });
  }
  HRESULT put_ReplaceSelection(VARIANT_BOOL replace) override {
    // The record shows the new value as "true" or "false".
    return Member(state_->runtime(), "Options.ReplaceSelection=", FromVariantBool(replace) ? "true" : "false", [&] {
      state_->replace_selection = FromVariantBool(replace);
      return S_OK;
    });
  }

 private:
  std::shared_ptr<WordState> state_;
};

class DocumentsImpl final : public platform::component::Object<IDocuments> {
 public:
  explicit DocumentsImpl(std::shared_ptr<WordState> state) : Object(HostModule()), state_(std::move(state)) {}
  HRESULT get_Count(int32_t* count) override {
    return Member(state_->runtime(), "Documents.Count", {},
                  [&] { return Out(static_cast<int32_t>(state_->documents.size()), count); });
  }
  HRESULT Item(int32_t index, IWordDocument** document) override {
    return Member(state_->runtime(), "Documents.Item", std::to_string(index), [&] {
      // Indexes are 1-based, and anything outside 1 to the count fails with kBadIndex.
      if (index < 1 || static_cast<size_t>(index) > state_->documents.size()) {
        return SetErrorDescription(kBadIndex, "The requested member of the collection does not exist.");
      }
      return OutInterface<IWordDocument>(
          MakeWordDocument(state_, state_->documents[static_cast<size_t>(index - 1)]), document);
    });
  }
  HRESULT Add(BSTR template_name, VARIANT_BOOL new_template, IWordDocument** document) override {
    const std::string name = InText(template_name);
    return Member(state_->runtime(), "Documents.Add", name, [&] {
      // An empty name or the Normal template, compared without case, is accepted; any other
      // template fails.
      if (!name.empty() && !platform::text::EqualsNoCase(name, kNormalTemplate)) {
        return HostFailure("The template " + name + " cannot be found.");
      }
      if (FromVariantBool(new_template)) return HostFailure("This host makes documents, not templates.");
      auto doc = std::make_shared<WordDocState>();
      // New documents are named Document plus next_new. Each Add raises it by one, so a closed
      // document's name is not reused.
      doc->doc.name = "Document" + std::to_string(state_->next_new++);
      // The new document starts with an empty selection at the start of its main story.
      doc->Select(doc->doc.main, 0, 0);
      state_->documents.push_back(doc);
      state_->active = doc;
      // The out pointer may be null; the document is still added and made active.
      return document ? OutInterface<IWordDocument>(MakeWordDocument(state_, doc), document) : S_OK;
    });
  }

 private:
  std::shared_ptr<WordState> state_;
};

class WordBasicImpl final : public platform::component::Object<IWordBasic> {
 public:
  explicit WordBasicImpl(std::shared_ptr<WordState> state) : Object(HostModule()), state_(std::move(state)) {}
  HRESULT SentRight(int32_t count, int32_t select, int32_t* result) override {
    return Member(state_->runtime(), "WordBasic.SentRight", std::to_string(count) + "," + std::to_string(select), [&] {
      std::shared_ptr<WordDocState> doc;
      if (HRESULT hr = ActiveDocument(*state_, doc); Failed(hr)) return hr;
      const WordStory& story = *doc->story;
      // When extending, the move starts from the active end of the selection. Otherwise it starts
      // from the selection's end and later collapses there.
      int32_t at = select != 0 ? doc->active : doc->end();
      const int32_t from = at;
      // The move runs count times but at least once, so 0 or a negative count moves one sentence.
      for (int32_t i = 0; i < std::max(count, 1); ++i) at = WordSentenceEnd(story, at);
      // An insertion point never stands past the last paragraph mark.
      if (select == 0) at = std::min(at, story.length() - 1);
      // The selection changes only when the point moved, or when a non-empty selection collapses
      // without moving.
      if (at != from || (select == 0 && doc->start() != doc->end())) {
        doc->Select(doc->story, select != 0 ? doc->anchor : at, at);
      }
      // Returns -1 if the point moved and 0 if it did not.
      return Out(at != from ? -1 : 0, result);
    });
  }
  HRESULT SelInfo(int32_t type, int32_t* result) override {
    return Member(state_->runtime(), "WordBasic.SelInfo", std::to_string(type), [&] {
      // Only type 12 is supported. It reports -1 when the selection starts inside a table of the
      // main story; any other story reports 0.
      if (type != 12) return HostFailure("SelInfo " + std::to_string(type) + " is not available.");
      std::shared_ptr<WordDocState> doc;
      if (HRESULT hr = ActiveDocument(*state_, doc); Failed(hr)) return hr;
      const bool in_table = doc->story == doc->doc.main && doc->story->TableAt(doc->start()) != nullptr;
      return Out(in_table ? -1 : 0, result);
    });
  }

 private:
  std::shared_ptr<WordState> state_;
};

class ApplicationImpl final : public OfficeApplicationBase<IWordApplication> {
 public:
  explicit ApplicationImpl(std::shared_ptr<WordState> state)
      : OfficeApplicationBase(state->parts), state_(std::move(state)) {}

  HRESULT get_Documents(IDocuments** documents) override {
    // Each call makes a new object over the shared state, so every object sees the same documents
    // and options.
    return Give<DocumentsImpl, IDocuments>("Application.Documents", documents);
  }
  HRESULT get_ActiveDocument(IWordDocument** document) override {
    return Member(runtime(), "Application.ActiveDocument", {}, [&] {
      std::shared_ptr<WordDocState> doc;
      if (HRESULT hr = ActiveDocument(*state_, doc); Failed(hr)) return hr;
      return OutInterface<IWordDocument>(MakeWordDocument(state_, doc), document);
    });
  }
  HRESULT get_Windows(IWindows** windows) override {
    return Give<WindowsImpl, IWindows>("Application.Windows", windows);
  }
  HRESULT get_NormalTemplate(ITemplate** normal) override {
    return Give<TemplateImpl, ITemplate>("Application.NormalTemplate", normal);
  }
  HRESULT get_Selection(ISelection** selection) override {
    return Member(runtime(), "Application.Selection", {}, [&] {
      std::shared_ptr<WordDocState> doc;
      if (HRESULT hr = ActiveDocument(*state_, doc); Failed(hr)) return hr;
      return OutInterface<ISelection>(MakeWordSelection(state_, doc), selection);
    });
  }
  HRESULT get_Options(IWordOptions** options) override {
    return Give<OptionsImpl, IWordOptions>("Application.Options", options);
  }
  HRESULT get_WordBasic(IWordBasic** basic) override {
    return Give<WordBasicImpl, IWordBasic>("Application.WordBasic", basic);
  }
  HRESULT Quit(int32_t save_changes) override {
    return Member(runtime(), "Application.Quit", std::to_string(save_changes), [&] {
      // The list is copied because CloseDocuments removes entries from state_->documents while
      // looping over docs.
      const auto docs = state_->documents;
      if (HRESULT hr = CloseDocuments(*state_, docs, save_changes); Failed(hr)) return hr;
      // The quit request comes only after every document is closed. A failed or cancelled close
      // returns first and leaves the host running.
      runtime().RequestQuit();
      return S_OK;
    });
  }

 private:
  template <class Impl, class I>
  HRESULT Give(std::string_view member, I** out) {
    return Member(runtime(), member, {}, [&] { return OutInterface<I>(ComPtr<Impl>(new Impl(state_)), out); });
  }

  std::shared_ptr<WordState> state_;
};

}  // namespace word_application
}  // namespace

ComPtr<IUnknown> MakeWordApplication(std::shared_ptr<WordState> state) {
  ComPtr<IWordApplication> app(new word_application::ApplicationImpl(std::move(state)));
  ComPtr<IUnknown> unknown;
  app.As(unknown);
  return unknown;
}

// The selection is clamped before any caller uses the active document.
HRESULT ActiveDocument(const WordState& state, std::shared_ptr<WordDocState>& doc) {
  if (!state.active) return HostFailure("This command is not available because no document is open.");
  doc = state.active;
  doc->Clamp();
  return S_OK;
}

HRESULT CheckOpen(const WordDocState& doc) {
  // Objects of a document closed by CloseDocuments fail here.
  return doc.closed ? HostFailure("The object has been deleted: its document is closed.") : S_OK;
}

HRESULT SaveDocument(WordState& state, WordDocState& doc) {
  if (HRESULT hr = CheckOpen(doc); Failed(hr)) return hr;
  namespace sys = platform::system;
  std::string folder = doc.folder, name = doc.doc.name;
  // An empty folder means the document was never saved.
  if (folder.empty()) {
    // Never saved: the name the save dialog would offer, in the folder of
    // the host's first document, never over a file already there.
    folder = state.first_folder;
    name += ".txt";
    std::string native;
    // The existing-file check runs only when the path converts to a native one.
    if (sys::ToNativePath(sys::JoinPath(folder, name), native) && sys::PathExists(native)) {
      return HostFailure("Cannot save " + name + ": a file of that name exists already.");
    }
  }
  // The file holds the document as saved: no "#saved no" in it.
  const bool was_saved = doc.doc.saved;
  // The flag is set before writing so the file records the document as saved. It is restored if
  // the write fails.
  doc.doc.saved = true;
  if (HRESULT hr = WriteFixtureLines(WriteWordFixture(doc.doc, false), sys::JoinPath(folder, name)); Failed(hr)) {
    doc.doc.saved = was_saved;
    return hr;
  }
  // The folder and name are committed only after a successful write, so a failed first save keeps
  // the name without ".txt".
  doc.folder = std::move(folder);
  doc.doc.name = std::move(name);
  return S_OK;
}

HRESULT CloseDocuments(WordState& state, const std::vector<std::shared_ptr<WordDocState>>& docs,
                       int32_t save_changes) {
  // kWdDoNotSaveChanges, kWdSaveChanges and kWdPromptToSaveChanges are the only accepted values.
  if (save_changes != kWdDoNotSaveChanges && save_changes != kWdSaveChanges &&
      save_changes != kWdPromptToSaveChanges) {
    return SetErrorDescription(E_INVALIDARG, "SaveChanges takes 0, -1 or -2.");
  }
  std::vector<std::shared_ptr<WordDocState>> to_save;
  for (const auto& doc : docs) {
    // Documents that are already closed or already saved are skipped, and no document is saved
    // when the caller chose not to save.
    if (doc->closed || doc->doc.saved || save_changes == kWdDoNotSaveChanges) continue;
    if (save_changes == kWdPromptToSaveChanges) {
      namespace ui = platform::ui;
      const int answer = ui::InstalledServices().message_box->Show(
          "Do you want to save the changes to " + doc->doc.name + "?", state.parts.app_name,
          ui::kMbYesNoCancel | ui::kMbIconWarning);
      // Cancel stops everything before any document is saved or closed; No leaves the document
      // unsaved but still closes it.
      if (answer == ui::kIdCancel) return HostFailure("The command was cancelled.");
      if (answer != ui::kIdYes) continue;
    }
    to_save.push_back(doc);
  }
  // Saves run only after every prompt has been answered. A failed save returns with no document
  // closed, though documents saved before it stay saved.
  for (const auto& doc : to_save) {
    if (HRESULT hr = SaveDocument(state, *doc); Failed(hr)) return hr;
  }
  // Every listed document is marked closed and removed, including saved documents and those
  // answered No.
  for (const auto& doc : docs) {
    doc->closed = true;
    std::erase(state.documents, doc);
  }
  if (state.active && state.active->closed) {
    // If the active document was closed, the last remaining document becomes active, or none when
    // all are closed.
    state.active = state.documents.empty() ? nullptr : state.documents.back();
  }
  return S_OK;
}

int32_t StretchLanguage(const WordStory& story, int32_t start, int32_t end) {
  // An empty or reversed range gives the typing language for that position.
  if (start >= end) return story.TypingLanguage(start, end);
  // A range gives its first character's language only when every character shares it; otherwise it
  // gives kWdUndefined. For start 3 and end 6, characters 4 and 5 are compared against character
  // 3.
  const int32_t first = story.LanguageAt(start);
  for (int32_t i = start + 1; i < end; ++i) {
    if (story.LanguageAt(i) != first) return kWdUndefined;
  }
  return first;
}

}  // namespace office_hosts::memory
