// What the hosts with files of their own share in their object models: a
// collection of which only the count is asked, and a document's file.
// Conventions as in command_bars.h.
#pragma once

#include <cstdint>

#include "office_hosts/results.h"
#include "platform/component/guid.h"
#include "platform/component/unknown.h"

namespace office_hosts {

// A collection of which the add-in asks only how many it holds (windows,
// explorers, inspectors, documents, a table's rows).
class ICount : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("5C8E2B0A-6A51-4C8B-9F0E-2D6B4E7A1C33");
  virtual HRESULT get_Count(int32_t* count) = 0;

 protected:
  ~ICount() = default;
};

// A presentation's, drawing's or publication's file; each host's document
// interface derives from it and adds its own SaveAs.
class IDocumentFile : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("0E3B7C52-94F1-4E0B-8D9A-7B61C2F4A8D5");
  virtual HRESULT get_Name(BSTR* name) = 0;
  // The folder of the document's file.
  virtual HRESULT get_Path(BSTR* path) = 0;
  virtual HRESULT get_Saved(VARIANT_BOOL* saved) = 0;
  virtual HRESULT put_Saved(VARIANT_BOOL saved) = 0;
  // Writes the document to its file; it is saved afterwards.
  virtual HRESULT Save() = 0;

 protected:
  ~IDocumentFile() = default;
};

}  // namespace office_hosts
