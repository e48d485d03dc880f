/*
 * Builds an in-memory word processor host from a fixture file and exposes its state for
 * inspection. Open hands the path and ParseWordFixture to OpenFixtureHost. The constructor wraps
 * the parsed document as the first, active and only open document, with an insertion point at 0 of
 * its main story, then builds the application object over the same shared WordState. DocumentTexts
 * writes each open document back as fixture text, in opening order.
 */
#include "office_hosts/memory/word_host.h"

#include "../host_kinds.h"
#include "../kit/fixture_marks.h"
#include "word_objects.h"

namespace office_hosts::memory {

std::unique_ptr<WordHost> WordHost::Open(const std::string& path, std::string* error) {
  return OpenFixtureHost<WordHost, WordDocument>(path, ParseWordFixture, error);
}

WordHost::WordHost(WordDocument document, std::string folder, std::string name)
    : OfficeHost(WordKind(), document.options), state_(std::make_shared<WordState>()) {
  state_->parts = Parts();
  auto doc = std::make_shared<WordDocState>();
  doc->doc = std::move(document);
  // The document keeps its own name when it has one; otherwise it takes the name passed in.
  if (doc->doc.name.empty()) doc->doc.name = std::move(name);
  doc->folder = folder;
  doc->Select(doc->doc.main, 0, 0);
  state_->first_folder = std::move(folder);
  state_->documents.push_back(doc);
  state_->active = doc;
  application_ = MakeWordApplication(state_);
}

WordHost::~WordHost() { Quit(); }

IUnknown* WordHost::Application() { return application_.Get(); }

std::vector<std::string> WordHost::DocumentTexts() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < state_->documents.size(); ++i) {
    std::string text;
    // The second argument is true for every document after the first.
    for (const auto& line : WriteWordFixture(state_->documents[i]->doc, i > 0)) text += line + "\n";
    out.push_back(std::move(text));
  }
  return out;
}

std::vector<const WordDocument*> WordHost::documents() const {
  std::vector<const WordDocument*> out;
  for (const auto& d : state_->documents) out.push_back(&d->doc);
  return out;
}

std::string WordHost::folder(size_t index) const {
  // An index past the open documents gives the same empty text as a document that was never saved.
  return index < state_->documents.size() ? state_->documents[index]->folder : std::string();
}

}  // namespace office_hosts::memory
