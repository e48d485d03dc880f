// Visibility of the platform library's public symbols.
//
// Every deliverable builds with hidden visibility; only what is marked with
// PLATFORM_API leaves libqobplatform.so. The library is shared (not static)
// because some of its state must exist once per process: the named-mutex
// table, the message-pump hook, the clock, the tables of live handles and the
// registry store's cache.
#pragma once

#define PLATFORM_API __attribute__((visibility("default")))
