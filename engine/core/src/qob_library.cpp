// The library Qob: its export table and its application object's life.
//
// Every export is defined (as a plain C symbol) with the engine; this file
// makes the export table from their one list (qob/export_list.h), and runs
// the application object's start-up and shutdown when the library is loaded
// and unloaded.
#include "platform/modules/export_table.h"
#include "qob/app.h"
#include "qob/export_list.h"

PLATFORM_DEFINE_EXPORT_TABLE(Qob, QOB_EXPORTS)

namespace {

// Starts the application object when the library is loaded and shuts it
// down when it is unloaded.
struct LibraryLifetime {
  LibraryLifetime() { qob::TheApp().InitInstance(); }
  ~LibraryLifetime() { qob::TheApp().ExitInstance(); }
};

const LibraryLifetime library_lifetime;

}  // namespace
