// The word processor host: an OfficeHost whose application object answers
// IWordApplication, on one document read from a fixture (word_document.h).
//
// The first document's Path and Name are those of the fixture file (Path
// the native folder); Save writes the fixture form there, atomically, so a
// saved document opens again as a host. Documents.Add makes more; every
// open document is in DocumentTexts, each after the first under its
// #document mark. Copy and Paste use the installed UI bundle's clipboard,
// Quit's question its message box (platform/ui/services.h).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "office_hosts/memory/office_host.h"
#include "office_hosts/memory/word_document.h"

namespace office_hosts::memory {

// What the word processor's objects share with the host; each object keeps
// it alive.
struct WordState;

class WordHost final : public OfficeHost {
 public:
  // Opens the fixture at `path`; null with "file:line: reason".
  static std::unique_ptr<WordHost> Open(const std::string& path, std::string* error);
  // A host on `document`, as if read from `folder` (system text) / `name`.
  WordHost(WordDocument document, std::string folder, std::string name);
  ~WordHost() override;

  IUnknown* Application() override;
  std::vector<std::string> DocumentTexts() const override;

  // The open documents, in opening order (the fixture's first).
  std::vector<const WordDocument*> documents() const;
  // The folder of the open document `index` (0-based); empty while unsaved.
  std::string folder(size_t index) const;

 private:
  std::shared_ptr<WordState> state_;
  ComPtr<IUnknown> application_;
};

}  // namespace office_hosts::memory
