// Lexibase: the suite's dictionary storage library (liblexibase.so).
//
// A dictionary is a set of entries (key, data) kept in key order. Keys are
// zero-terminated byte texts (no zero byte inside), ordered byte by byte as
// unsigned bytes, a shorter key before every longer key it begins. Data is a
// block of bytes passed with its size; callers store texts with their
// terminating zero (size = length + 1), but any byte, zero included, is kept.
// Every entry has a position, 0 to count - 1, in key order.
//
// Handles. A handle (LbHandle, pointer-sized, 0 = none) names one open
// dictionary together with its own current position. One file may be opened
// several times in a process: the handles share the dictionary's contents
// (a change through one is seen through the others) and each keeps its own
// position. A position is an index: a change made through another handle
// can make it name a neighbouring entry. Every handle passed in is looked up
// among the live handles, so 0, a closed or a made-up handle only gives the
// failure result of the operation (listed per function).
//
// Files. A dictionary file is written whole, atomically (a temporary file in
// the same folder, synced, then renamed over the old one), by LbCreate,
// LbFlush and the closing of the last handle of a changed dictionary, so a
// crash leaves either the old or the new contents. Opening maps the file
// (private, read-only pages; a file is only ever replaced, never changed in
// place, so the pages never change underneath) and reads its header and
// block index only (some 40 bytes per block of about a hundred entries),
// copying nothing per entry or block; changes live in the dictionary's own
// memory until written. Each block of
// entries is checked (checksum, order) when an operation first reaches it:
// a damaged file is refused at open (handle 0) when its header or index is
// damaged, and otherwise fails every operation that reaches a damaged
// block with LB_ERR_CORRUPT, never with a wrong answer; such a dictionary
// cannot be written. Files of the library's former format (without a block
// index) still open, checked whole, and the next LbFlush writes them in the
// current format. File names are Windows-1252 texts (converted to the
// UTF-8 names of the file system) of native paths.
//
// Several writers. Writers of one file, in one process or in several, take
// turns under a lock on the file. A flush whose file another writer
// replaced since this dictionary read or wrote it merges: it reads the file
// as it is now, applies its own changes (the keys it added, replaced or
// deleted, and the properties it set; the last writer wins per key), writes
// the result and continues with it, so no writer's keys are lost. Temporary
// files of writers that died are removed when the file is next opened or
// flushed.
//
// Threads. Every function may be called from any thread. Each dictionary
// has its own reader-writer lock: look-ups, reads and navigation run side
// by side (and take no library-wide lock); changes run alone; a flush lets
// readers of its dictionary go on.
// Work on one dictionary never waits for another one (reading or writing a
// file happens outside every lock that other dictionaries need). Nothing
// here throws.
//
// Exports carry ordinals (in brackets below) in the table Lexibase_ExportTable
// (see platform/modules); each is also a plain C symbol.
#pragma once

#include <stdint.h>

#define LEXIBASE_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef intptr_t LbHandle;

// The creation block of LbCreate. The four numbers are kept as properties
// 4, 5, 6 and 7 of the new dictionary (the suite passes 34, 25, 0 and the
// maximum size it expects). Bit 0x10 of `flags` tells callers that the data
// is stored plain. The maximum size is recorded, not enforced.
typedef struct LbCreateBlock {
  const char* file_name;  // Windows-1252 path of the file to create
  int32_t param1;         // property 4
  int32_t param2;         // property 5
  int32_t flags;          // property 6
  int32_t max_size;       // property 7
} LbCreateBlock;

// Library-wide error codes (LbGetLastError).
enum {
  LB_OK = 0,
  LB_ERR_HANDLE = 1,     // 0, closed or unknown handle
  LB_ERR_ARGUMENT = 2,   // null or negative argument
  LB_ERR_NOT_FOUND = 3,  // LbPut of a missing key
  LB_ERR_POSITION = 4,   // position outside 0 .. count - 1
  LB_ERR_IO = 5,         // the file system refused a read or a write
  LB_ERR_CORRUPT = 6,    // a file or stream is not a sound dictionary
  LB_ERR_TOO_LARGE = 7,  // key, data, property or dictionary over its limit
  LB_ERR_NO_MEMORY = 8,
  LB_ERR_LOCKED = 9,   // another handle holds LbLock on the dictionary
  LB_ERR_NO_FILE = 10,  // changes of a dictionary read from a stream have no file
  LB_ERR_CONFLICT = 11,  // the file cannot take the changes (see LbFlush)
  LB_ERR_READ_ONLY = 12  // a change through a handle opened read-only
};

// Mode bit of LbCreate: a temporary dictionary, kept in memory. No file is
// written when it is made or closed, only when LbFlush asks (then without
// syncing it to disk; a missing folder of the file is made first, one level,
// owner-only); LbOpen does not find it by its name.
enum { LB_MODE_TEMPORARY = 0x10000 };

// Mode bit of LbOpen: a read-only handle. LbAdd, LbPut, LbDelete,
// LbSetProperty (but for property 17, the handle's own), LbLock and
// LbSetModified through it fail with LB_ERR_READ_ONLY, and so does LbFlush
// of its own file while changes await (with nothing awaiting it succeeds).
// Other handles of the same dictionary are not affected: installed data
// that every user reads is opened this way, so no user's call writes it.
enum { LB_MODE_READ_ONLY = 0x20000 };

// Limits: a key holds up to 65535 bytes, data up to 64 MiB, a property text
// up to 4096 bytes; property selectors run from 0 to 63.
enum {
  LB_MAX_KEY_SIZE = 65535,
  LB_MAX_DATA_SIZE = 64 * 1024 * 1024,
  LB_MAX_PROPERTY_SIZE = 4096,
  LB_PROPERTY_COUNT = 64
};

// [1] Creates the file `block->file_name` as a new empty dictionary (an
// existing file of that name is replaced) and opens it. `mode` is accepted
// for the suite's callers and has no effect, except the bit
// LB_MODE_TEMPORARY (see there), with which nothing is written yet and the
// folder need not be checked. A dictionary still open on the
// former file of that name keeps its entries for its handles but can no
// longer write them (LbFlush and LbClose report LB_ERR_CONFLICT when it has
// changes). Handle, or 0.
LEXIBASE_API LbHandle LbCreate(const LbCreateBlock* block, int32_t mode);

// [2] Opens an existing dictionary file, positioned on its first entry.
// `mode` and `flags` are accepted and have no effect, except the bit
// LB_MODE_READ_ONLY of `mode` (see there). Handle, or 0 when the file is
// missing, unreadable or damaged.
LEXIBASE_API LbHandle LbOpen(const char* file_name, int32_t mode, int32_t flags);

// [3] Reads a dictionary written by LbSaveToFile from the open file
// descriptor `file` at its current offset and leaves the offset just after
// it (on failure the offset is put back where it was, when the file can
// seek). The dictionary has no file of its own. Handle, or 0.
LEXIBASE_API LbHandle LbOpenFromFile(intptr_t file);

// [10] Writes the dictionary. With `path` null: to its own file when changes
// await, merged with what other writers flushed meanwhile (see above); 1
// also when nothing awaits. 0 for a changed dictionary read by
// LbOpenFromFile, which has no file (LB_ERR_NO_FILE); 0 with
// LB_ERR_CONFLICT when LbCreate has since made a new dictionary of the same
// name (its file is no longer this one's), or when the file another writer
// left cannot be read. With a path: a copy to that file, which does not
// clear the changed state unless it is the dictionary's own file. 1 / 0.
LEXIBASE_API int32_t LbFlush(LbHandle handle, const char* path);

// [11] Writes the dictionary into the open file descriptor `file` at its
// current offset and leaves the offset just after it, for LbOpenFromFile.
// 1 / 0.
LEXIBASE_API int32_t LbSaveToFile(LbHandle handle, intptr_t file);

// [20] Closes the handle (property 17 is the callers' rule, not checked
// here). The last handle of a changed dictionary writes its file first, as
// LbFlush does. 1, or 0 for an unknown handle or when that write failed
// (the handle is closed all the same).
LEXIBASE_API int32_t LbClose(LbHandle handle);

// [30] Stores (key, data of `size` bytes): a new entry, or new data for an
// existing key. The handle is positioned on the entry. 1 / 0.
LEXIBASE_API int32_t LbAdd(LbHandle handle, const char* key, const void* data, int32_t size);

// [32] Replaces the data of an existing key and positions the handle on it;
// 0 when the key is missing (nothing stored, position unchanged).
LEXIBASE_API int32_t LbPut(LbHandle handle, const char* key, const void* data, int32_t size);

// [40] Looks the key up. Found: the handle is positioned on it, up to `size`
// bytes of its data are copied into `data` when given (see LbRead), 1.
// Missing: the handle is positioned on the first greater key (on count when
// there is none), the buffer is untouched, 0.
LEXIBASE_API int32_t LbFind(LbHandle handle, const char* key, void* data, int32_t size);

// [41] Copies the key and the data of the entry at `position` (the handle's
// own position does not move). The key is cut to key_size - 1 bytes and
// zero-terminated. For the data, min(data size, data_size) bytes are copied
// and a zero byte follows when there is room; data cut short ends with a
// zero byte in its last place. Either buffer may be null. 1 / 0.
LEXIBASE_API int32_t LbRead(LbHandle handle, int32_t position, char* key, int32_t key_size,
                            void* data, int32_t data_size);

// [42] 2 when the key exists, 1 when some key begins with it, 0 otherwise;
// the handle is positioned as by LbFind (on the key, or on the first
// greater key, which is the first key beginning with it when there is one).
LEXIBASE_API int32_t LbFindPartial(LbHandle handle, const char* key);

// [51] Deletes the entry at `position`. The handle stays on the same entry
// when it stood after it, else on the entry that followed the deleted one.
// 1 / 0.
LEXIBASE_API int32_t LbDelete(LbHandle handle, int32_t position);

// [70] Gives back the memory of replaced and deleted data. 1 / 0.
LEXIBASE_API int32_t LbPack(LbHandle handle, int32_t reserved);

// [80] Number of entries; 0 on failure.
LEXIBASE_API int32_t LbCount(LbHandle handle);

// [81] Deleted entries not yet packed: always 0 (deleting removes at once);
// 0 on failure.
LEXIBASE_API int32_t LbGetDeletedCount(LbHandle handle);

// [90] The last error of the library (any thread, any handle); LB_OK after
// LbResetError. A miss of LbFind or the end of navigation is no error.
LEXIBASE_API int32_t LbGetLastError(void);

// [91] Sets the last error to LB_OK.
LEXIBASE_API void LbResetError(void);

// [100] The handle's position: 0 to count - 1 on an entry, count after the
// last one (a miss past every key); -1 on failure.
LEXIBASE_API int32_t LbGetPosition(LbHandle handle);

// [101] Size in bytes of the data of the entry at the handle's position;
// 0 on failure or when the handle stands on no entry.
LEXIBASE_API int32_t LbGetDataSize(LbHandle handle);

// Every function that reads entries may fail with LB_ERR_CORRUPT when the
// entry lies in a damaged block of the file (see Files above).
//
// [102] Moves the handle to `position` when 0 <= position < count. 1 / 0.
LEXIBASE_API int32_t LbSetPosition(LbHandle handle, int32_t position);

// [120] 1 when changes await a flush, else 0; 0 on failure.
LEXIBASE_API int32_t LbIsModified(LbHandle handle);

// [121] Sets (nonzero) or clears the changed state. 1 / 0.
LEXIBASE_API int32_t LbSetModified(LbHandle handle, int32_t flag);

// [122] Moves to the next entry; 1 when moved, 0 (unmoved) at the last one.
LEXIBASE_API int32_t LbNext(LbHandle handle);

// [123] Moves to the previous entry; 1 when moved, 0 (unmoved) at the first.
// From the position after the last entry it moves onto the last.
LEXIBASE_API int32_t LbPrevious(LbHandle handle);

// [132] `lock` nonzero: reserves changes of the dictionary to this handle
// (changes through its other handles fail with LB_ERR_LOCKED until it
// unlocks or closes); 0: releases. 1, or 0 when another handle holds it.
LEXIBASE_API int32_t LbLock(LbHandle handle, int32_t lock);

// [133] The text of property `selector` (0 .. 63), "" when never set; null
// on failure. 4 to 7 are the creation numbers; 6 is the flags (bit 0x10:
// data stored plain) and 15 "DW" also means plain; 17 belongs to the handle
// (bit 0x100, written "256": callers must not close it). The text stays
// valid until the dictionary's last handle (for 17: this handle) closes.
LEXIBASE_API const char* LbGetProperty(LbHandle handle, int32_t selector);

// [134] Sets property `selector` to `text`. Every property but 17 belongs to
// the dictionary, is saved in its file and marks it changed. 1 / 0.
LEXIBASE_API int32_t LbSetProperty(LbHandle handle, int32_t selector, const char* text);

// [140] A count of the changes of every dictionary of the process: it grows
// once an entry was added, replaced or deleted, a property set, a handle
// opened or closed, or a flush ran, through any handle. A count read before
// a series of reads that is still the count after them says that no
// dictionary changed in between: keepers of answers compare counts rather
// than watch each dictionary. Never fails.
LEXIBASE_API int64_t LbChangeCount(void);

#ifdef __cplusplus
}  // extern "C"
#endif
