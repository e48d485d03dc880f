// The publication host's state, which the host and its objects share: the
// outline of its pages (the model itself) and the selection.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../kit/host_objects.h"
#include "office_hosts/memory/outline.h"
#include "office_hosts/memory/publisher_host.h"

namespace office_hosts::memory {

struct PubSelection {
  int32_t kind = kPbSelectionNone;
  int32_t page = 0;
  // Shapes: the shapes; text: its shape; cells: the table; group: the group.
  std::vector<OutlineNode*> shapes;
  std::vector<OutlineNode*> cells;  // cells: the selected cell lines
  size_t start = 0, length = 0;     // text: the characters, from 0
};

struct PublisherState : HostBasics {
  OutlineNode root;  // page and option lines
  HostOptions options;
  int32_t documents = 1;
  PubSelection selection;
  std::vector<PubSaveAsRecord> save_as;
  // The page lines, listed once read (the host adds and removes none).
  std::vector<OutlineNode*> pages;
};

// A shape line's type; whether it has a text frame; whether it is a group.
int32_t PublisherShapeType(const OutlineNode& shape);
bool PublisherHasTextFrame(const OutlineNode& shape);
bool PublisherIsGroup(const OutlineNode& shape);

ComPtr<IUnknown> MakePublisherApplication(std::shared_ptr<PublisherState> state);

}  // namespace office_hosts::memory
