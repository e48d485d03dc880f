// A store and its own file: reading it, creating it, and flushing changes
// into it without losing what other writers flushed meanwhile.
//
// Writers of one file take turns under its WriterLock (file_io.h), which
// crosses processes. A flush whose file was replaced since this store read
// or wrote it (another process, or another store of this process on the
// same path) reads the file as it is now, replays this store's change log
// on it (last writer wins per key; keys nobody touched keep the other
// writer's data), writes the result and takes it in as its own contents.
// A file that cannot be read back refuses the flush (LB_ERR_CONFLICT),
// which never drops another writer's keys with a success.
//
// Each function takes the locks it needs (Store::flush_mutex, then the
// file lock, then Store::lock) and no library-wide lock. Thread-safe.
#pragma once

#include <memory>
#include <string>

#include "store.h"

namespace lexibase {

// Reads the dictionary file `path`, which must hold one image and nothing
// more; removes temporary files that dead writers left beside it. No lock
// is needed: files are only ever replaced whole.
int ReadStoreFile(const std::string& path, std::unique_ptr<Store>* out, FileStamp* stamp);

// Writes `store` (not yet shared, or the caller holds its lock shared) as
// the file `path`, under the file's writer lock; `*stamp` receives the
// new file's stamp.
int WriteStoreFile(const Store& store, const std::string& path, bool sync, FileStamp* stamp);

// Writes the store's pending changes into its own file (merging as above).
// LB_OK also when nothing awaits. LB_ERR_NO_FILE for a store read from a
// stream, LB_ERR_CONFLICT for one whose path LbCreate gave to a new
// dictionary, or whose file changed into something unreadable.
int FlushOwnFile(Store& store);

}  // namespace lexibase
