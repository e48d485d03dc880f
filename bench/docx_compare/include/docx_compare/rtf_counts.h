// The structure of an RTF text as a reader sees it, counted the same way for
// every producer's output (ours and the peers'), so that converters are
// compared on one measure.
#pragma once

#include <string_view>

namespace qob::bench {

struct RtfCounts {
  int tables = 0;      // runs of rows, nested tables each on their own
  int cells = 0;       // \cell and \nestcell
  int list_items = 0;  // list-number groups: \listtext and \pntext
  int pictures = 0;    // \pict groups, those of a \nonshppict alternative left out
  int text_boxes = 0;  // shape groups holding shape text (\shptxt)

  bool operator==(const RtfCounts&) const = default;
};

// Reads control words and groups only; text, binary data after \binN and
// escaped characters are skipped. Linear in the text; group depth beyond
// what the stack can hold is still counted, as the text at that depth.
RtfCounts CountRtf(std::string_view rtf);

}  // namespace qob::bench
