// The body-object factory of the walk. Tables, pictures and text boxes have
// no objects of their own yet: their paragraphs are walked as ordinary ones.
#include "model.h"
#include "paragraph.h"

namespace papyrin {

std::unique_ptr<CDocxObject> CreateChildObject(const std::string& name) {
  if (name == "w:p") return std::make_unique<CParagraph>();
  return nullptr;
}

}  // namespace papyrin
