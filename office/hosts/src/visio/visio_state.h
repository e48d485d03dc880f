// The drawing host's state, which the host and its objects share: the
// outline of its pages (the model itself) and the window's marks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../kit/host_objects.h"
#include "office_hosts/memory/outline.h"
#include "office_hosts/memory/visio_host.h"

namespace office_hosts::memory {

struct VisioState : HostBasics {
  OutlineNode root;  // page and option lines
  HostOptions options;
  int32_t windows = 1;
  // The text being edited: its shape (null: none), its page and the
  // selected characters.
  OutlineNode* editing = nullptr;
  int32_t editing_page = 0;
  size_t start = 0, length = 0;
  int32_t selection_page = 0;
  std::vector<OutlineNode*> selection;
  std::vector<std::string> save_as;

  // The page lines, listed once read (the host adds and removes none).
  std::vector<OutlineNode*> pages;
};

// A shape line's type (kVisTypePage to kVisTypeDoc), and whether it holds
// text.
int32_t VisioShapeType(const OutlineNode& shape);
bool VisioHoldsText(const OutlineNode& shape);

ComPtr<IUnknown> MakeVisioApplication(std::shared_ptr<VisioState> state);

}  // namespace office_hosts::memory
