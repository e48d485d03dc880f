// Text boxes: a VML "v:textbox" becomes an RTF shape written where its
// shape stands in the text, with the box's paragraphs and tables inside the
// shape's text group.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "model.h"
#include "style.h"

namespace papyrin {

// The properties of a VML "style" attribute: the text split at every ";",
// each piece at its first ":" into name and value (a piece without ":" is a
// name with an empty value; a later name replaces an earlier one). Names
// and values keep their blanks, as the shape's own reader takes them.
void ParseVmlStyle(std::string_view style, std::map<std::string, std::string>& map);

// One "v:textbox", made by the body-object factory and destroyed when its
// element is done. Opens "{\shp ... {\shptxt " at depth 0, lets the walk
// make the content's paragraphs and tables, and closes the groups at the
// end.
//
// An RTF reader goes back, at the closing "}}", to the formatting in force
// before "{\shp", and starts the shape text with whatever it held there.
// The box therefore starts its text with "\pard\plain" where it resets the
// written style, and puts the written style of "{\shp" back after "}}", so
// that what it and the text after it write is measured against what the
// reader really holds.
class CTextBox : public CDocxObject {
 public:
  bool ReadElement(const std::string& name, const XmlNode* node, std::string& out,
                   CDocxContext& ctx, bool& descend) override;
  void OnEnd(std::string& out, CDocxContext& ctx) override;

 private:
  void Open(const XmlNode* node, std::string& out, CDocxContext& ctx);

  std::unique_ptr<CStyle> m_pSavedWritten;  // the written style at "{\shp"
  bool m_bOpened = false;
};

}  // namespace papyrin
