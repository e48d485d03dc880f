// The database host's state, which the host and its objects share: the
// outline of its tables (the model itself) and the actions asked for.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../kit/host_objects.h"
#include "office_hosts/memory/access_host.h"
#include "office_hosts/memory/outline.h"

namespace office_hosts::memory {

// An item standing for a null value.
inline const std::string kNullItem(1, '\0');

struct AccessState : HostBasics {
  OutlineNode root;  // table and option lines
  HostOptions options;
  std::vector<int32_t> commands;
  std::vector<OpenTableRecord> opened;

  std::vector<OutlineNode*> Tables() const;
  OutlineNode* Table(std::string_view name) const;  // null when none
};

// A table's attributes (checked when read).
int32_t TableAttributes(const OutlineNode& table);

ComPtr<IUnknown> MakeAccessApplication(std::shared_ptr<AccessState> state);

}  // namespace office_hosts::memory
