// The body-object factory of the walk.
#include "model.h"
#include "paragraph.h"
#include "picture.h"
#include "table.h"
#include "text_box.h"

namespace papyrin {

// Maps an element name to a new body object; any other name gives null, and ReadNamed then
// continues without a child object.
std::unique_ptr<CDocxObject> CreateChildObject(const std::string& name) {
  if (name == "w:p") return std::make_unique<CParagraph>();
  if (name == "w:tbl") return std::make_unique<CTable>();
  if (name == "w:drawing") return std::make_unique<CPicture>();
  if (name == "v:textbox") return std::make_unique<CTextBox>();
  return nullptr;
}

}  // namespace papyrin
