// RibbonXmlBuilder: the office add-in's ribbon for one office host, as the
// host's custom-UI markup, and the pictures of its editing group's buttons.
//
// The builder reads the labels and icons of the interface-language
// catalogue it is given (null: no labels and no icons) and keeps that
// catalogue alive while it lives. Every text taken from the catalogue is
// escaped as an attribute value, so a translation holding & < " or % leaves
// the markup well-formed and can never form a placeholder. The builder keeps
// no picture or icon: each picture it makes belongs to the caller.
//
// Used on one thread; holds no lock.
#pragma once

#include <cstdint>
#include <string>

#include "platform/component/object.h"
#include "platform/component/unknown.h"
#include "platform/ui/catalogue.h"
#include "registration/ribbon_tables.h"

namespace lingoport {

// A control's label and description.
struct RibbonLabel {
  std::string label;
  std::string description;
};

// The label of `control` from `catalogue`: its string split at the first
// "|" (the description empty without one). Empty label and description for
// a control without a label string, a string the catalogue lacks, or no
// catalogue. Texts are as the catalogue holds them, not escaped.
RibbonLabel LoadRibbonLabel(const platform::ui::Catalogue* catalogue, const RibbonControl& control);

class RibbonXmlBuilder {
 public:
  // The ribbon of `office_host` (1 Word ... 9 InfoPath); any other number
  // builds Word's.
  RibbonXmlBuilder(int32_t office_host, platform::ui::CatalogueRef catalogue);

  // The whole markup: head, the host's groups, tail, then each placeholder
  // replaced by its catalogue string where the catalogue has it (left in
  // the text otherwise).
  std::string BuildRibbonXml() const;

  // One group: its opening text, a line for each of its controls on this
  // host, its closing text; the opening and closing texts alone for a
  // group without controls.
  std::string BuildRibbonGroup(RibbonGroup group) const;

  // The picture of the control at the 0-based `position` of this host's
  // editing group, counted in `module`: the IUnknown of a picture object
  // with one reference for the caller. Null for a position outside the
  // list, a control without icon, an icon the catalogue lacks, or an icon
  // file that is not a readable PNG.
  platform::component::ComPtr<platform::component::IUnknown> GetRibbonImagePicture(
      int32_t position, platform::component::ServerModule& module) const;

  // The table index of the host: host number - 1, or 0 (Word) outside 0 to 8.
  int host_index() const { return host_index_; }

 private:
  // The line of one control, its texts escaped.
  std::string ControlLine(const RibbonControl& control) const;

  int host_index_ = 0;
  platform::ui::CatalogueRef catalogue_;
};

}  // namespace lingoport
