// The mail host's state, which the host and its objects share: the
// outline of its items (the model itself) and the windows' marks.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../kit/host_objects.h"
#include "office_hosts/memory/outline.h"
#include "office_hosts/memory/outlook_host.h"

namespace office_hosts::memory {

struct OutlookState : HostBasics {
  OutlineNode root;  // mail, meeting and option lines
  HostOptions options;
  int32_t explorers = 1;
  int32_t inspectors = 0;
  std::optional<int32_t> folder_type = kOlMailItem;  // none: no current folder
  std::vector<OutlineNode*> selection;
  std::vector<std::string> displayed;

  // The mail and meeting lines, in order: the folder's items (Copy
  // appends to them).
  std::vector<OutlineNode*> items;
  const std::vector<OutlineNode*>& Items() const { return items; }
};

ComPtr<IUnknown> MakeOutlookApplication(std::shared_ptr<OutlookState> state);

}  // namespace office_hosts::memory
