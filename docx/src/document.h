// The document object and the conversion driver.
#pragma once

#include <string>

#include "model.h"
#include "parts.h"

namespace papyrin {

// The object of the whole main part: it never claims an element and always
// descends, so the walk offers every element of the body to the body
// objects.
class CDocxDocument : public CDocxObject {
 public:
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;

  // Converts the package into `output` (emptied first): related parts,
  // the body walk, the font-table part, settings and page words, then the
  // header inserted at the front. 0, or -1 when the styles part does not
  // parse or the main part's root is missing. An output that would pass `max_output` bytes
  // throws ConversionLimit.
  int Convert(const DocxPackage& package, std::string& output, size_t max_output = size_t{1} << 30);

  // Why the last Convert gave -1.
  const std::string& Failure() const { return failure_; }

 private:
  std::string failure_;
};

// Step 2 of Convert: the theme (its major and minor latin typefaces), the
// numbering definitions and the styles part (none: empty styles). False
// when the styles part is there but does not load.
bool LoadRelatedParts(CDocxContext& ctx);

}  // namespace papyrin
