// The ribbon XML an add-in gives: which callbacks it names, and for which
// controls.
//
// Read with libxml2: no network, no entities substituted, a DOCTYPE
// refused before its declarations are read, at most kMaxRibbonXmlBytes and
// kMaxRibbonControls controls. The host needs only the names: layout and
// labels are not kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace office_hosts::memory {

inline constexpr size_t kMaxRibbonXmlBytes = size_t{1} << 20;
inline constexpr size_t kMaxRibbonControls = 10000;

// One element that carries an id (a button, a group, a tab).
struct RibbonControl {
  std::string id;
  std::string tag;
  std::string image;  // its "image" attribute, for the image loader
  // (attribute, callback name) for each "on..." and "get..." attribute.
  std::vector<std::pair<std::string, std::string>> callbacks;
};

struct RibbonMarkup {
  std::string on_load;     // the root's onLoad
  std::string load_image;  // the root's loadImage
  std::vector<RibbonControl> controls;
};

// Reads `xml` (UTF-8 text; names and values become Windows-1252). False
// with `error` for text that is no well-formed ribbon (its root is not
// customUI), holds a DOCTYPE or passes a limit.
bool ReadRibbonXml(std::string_view xml, RibbonMarkup& markup, std::string* error);

}  // namespace office_hosts::memory
