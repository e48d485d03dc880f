// The kinds of host built, for their hosts' constructors.
#pragma once

#include "office_hosts/memory/office_host.h"

namespace office_hosts::memory {

const HostKind& ExcelKind();
const HostKind& PowerPointKind();
const HostKind& OutlookKind();
const HostKind& AccessKind();
const HostKind& FrontPageKind();
const HostKind& VisioKind();
const HostKind& PublisherKind();
const HostKind& InfoPathKind();
const HostKind& WordKind();

}  // namespace office_hosts::memory
