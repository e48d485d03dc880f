// The body-object factory of the walk. Text boxes have no object of their
// own yet: their paragraphs are walked as ordinary ones.
#include "model.h"
#include "paragraph.h"
#include "picture.h"
#include "table.h"

namespace papyrin {

std::unique_ptr<CDocxObject> CreateChildObject(const std::string& name) {
  if (name == "w:p") return std::make_unique<CParagraph>();
  if (name == "w:tbl") return std::make_unique<CTable>();
  if (name == "w:drawing") return std::make_unique<CPicture>();
  return nullptr;
}

}  // namespace papyrin
