// The presentation's state, which the host and its objects share: the
// outline of its slides (the model itself) and the window's marks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../kit/host_objects.h"
#include "office_hosts/memory/outline.h"
#include "office_hosts/memory/powerpoint_host.h"

namespace office_hosts::memory {

struct PptSelection {
  int32_t kind = kPpSelectionNone;
  int32_t slide = 0;                 // 1-based; 0 with nothing selected
  std::vector<OutlineNode*> shapes;  // shapes kind: the shapes; text kind: the text's shape
  size_t start = 0, length = 0;      // text kind: characters of the shape's text, from 0
};

struct PowerPointState : HostBasics {
  OutlineNode root;  // notes, slide and option lines
  HostOptions options;
  int32_t windows = 1;
  int32_t view = kPpViewNormal;
  int32_t shown_slide = 1;
  PptSelection selection;
  std::vector<PptSaveAsRecord> save_as;

  // The slide lines, listed once read (the host adds and removes none).
  std::vector<OutlineNode*> slides;
  const std::vector<OutlineNode*>& Slides() const { return slides; }
};

ComPtr<IUnknown> MakePowerPointApplication(std::shared_ptr<PowerPointState> state);

}  // namespace office_hosts::memory
