// The body walk's paragraph and run reader.
#pragma once

#include <memory>
#include <string>

#include "model.h"
#include "style.h"

namespace papyrin {

// One w:p, created by the body-object factory and destroyed when its element
// is done. It pushes the paragraph's style (and each run's) as the current
// style while its element is walked, writes the paragraph break, the
// formatting that changed and the text.
class CParagraph : public CDocxObject {
 public:
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  // End of "w:p": an empty paragraph still writes its formatting; its style
  // is popped; a drop cap writes no break before the next paragraph. End of
  // "w:r": the run's style is popped.
  void OnChild(const std::string& name, const XmlNode* node, std::string& out,
               CDocxContext& ctx) override;

 private:
  // The paragraph's start at depth 0 (style, carried spacing, break).
  void Start(const XmlNode* node, std::string& out, CDocxContext& ctx);

  std::unique_ptr<CStyle> m_pParStyle;
  std::unique_ptr<CStyle> m_pRunStyle;
  bool m_bFormatWritten = false;
  bool m_bDropCap = false;  // joined to the next paragraph
};

// The escaped text of a node (its UTF-16 code units through the one RTF
// escaping routine).
std::string EscapeNodeText(const XmlNode* node);

}  // namespace papyrin
